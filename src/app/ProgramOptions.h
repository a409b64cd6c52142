// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The main program's own command line: --help, --version, --set, --print-command-line, --print-launch, --launch,
// --exec. These run without a window and without a display.

// Whether the arguments ask for the command line rather than the window. Only options written with two dashes (and
// -h, -? and -v) count: the window leaves single-dash options such as -platform or -style to Qt.
bool asksForCommandLine(const QStringList& arguments);

// Runs the command line and returns the exit status: 0 done, 1 refused or failed, 2 bad usage. `arguments` starts
// with the program's name. Needs a QCoreApplication. The password is kept in `secrets` where it answers, else in
// the preference file, as the window keeps it.
int runProgramOptions(const QStringList& arguments, SecretStore* secrets = nullptr);

// For main(): when the arguments ask for the command line, runs it inside a QCoreApplication and returns its exit
// status; otherwise returns nothing and the window is to open.
// `makeSecrets` gives the desktop's secret service, made once the application object exists.
std::optional<int>
runProgramOptionsWithoutWindow(int& argc, char** argv,
                               const std::function<std::unique_ptr<SecretStore>()>& makeSecrets = {});
