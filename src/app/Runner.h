// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"
#include "options/LaunchOptions.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class PreferenceStore;

// How a game is run on Linux and macOS: which wine, in which prefix, with which extra variables, behind which
// wrapper command. Stored beside the options in the preference file (keys in options/LaunchOptions.h); none of them
// is part of the game's own line.

struct RunnerSettings {
    QString wineCommand; // empty: "wine" from PATH
    QString winePrefix;  // empty: the prefix that holds the game, else wine's own choice
    QString environment; // KEY=VALUE words, as the user wrote them
    QString wrapper;     // a command put before everything, as the user wrote it

    bool operator==(const RunnerSettings&) const = default;
};

// The four keys in the order the dialog shows them.
QStringList runnerKeys();
RunnerSettings readRunnerSettings(const PreferenceStore& store);
// Why `value` cannot be stored under the runner key `key`; nothing when it can.
std::optional<QString> runnerValueProblem(const QString& key, const QString& value);

using EnvironmentVariable = std::pair<QString, QString>;

// KEY=VALUE words separated by blanks; double quotes keep blanks inside a value and are removed (a backslash inside
// them keeps a quote or a backslash literal). Keys are shell variable names, so that a saved script can export
// them. Nothing else is interpreted: no $, no ~. Malformed text gives nothing and the reason in `error`.
std::optional<QList<EnvironmentVariable>> parseEnvironment(const QString& text, QString* error = nullptr);

// Splits a command into words as a shell would split it, without running one: blanks separate words, single
// quotes keep everything literally, double quotes keep blanks (a backslash inside them keeps " \ $ ` literal), a
// backslash outside quotes keeps the next character. Nothing is expanded. An open quote gives nothing and the
// reason in `error`.
std::optional<QStringList> splitCommandWords(const QString& text, QString* error = nullptr);

// The Wine prefix that holds `path`: the folder above the nearest "drive_c" among its folders (letter case ignored)
// that has system.reg or dosdevices beside it, as a prefix has. Empty when the path lies in no prefix.
QString winePrefixHolding(const QString& path);

// The plan of planLaunch() completed with the runner settings: the wine command, WINEPREFIX (the configured prefix,
// else the one that holds the game, which wins over an inherited one), the extra variables and the wrapper. Wine's
// settings touch only a game run through wine; the wrapper and the variables apply to every game. Text that cannot
// be parsed (stored by hand) goes to `plan.runnerProblem`, which stops the launch with a message.
void applyRunner(LaunchPlan& plan, const RunnerSettings& runner);

// The plan for `commandLine` as it will really be run.
LaunchPlan planRun(const QString& commandLine, const QString& gameFolder, const RunnerSettings& runner,
                   Host host = hostPlatform());
