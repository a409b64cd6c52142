// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/Host.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What a launch starts, and what a saved launcher starts the same way.
struct LaunchPlan {
    Host host = Host::Unix;
    QString game;             // the game's executable, as found below the game folder
    QString program;          // what is started: the game, or "wine" for a Windows executable elsewhere
    QStringList arguments;    // elsewhere: the rest of the line split at blanks, after the game when through wine
    QString nativeArguments;  // on Windows: the rest of the line exactly as composed
    bool throughWine = false; // elsewhere: the game begins with the Windows executable signature "MZ"
    QString workingDirectory; // the game's System folder: the game names its other files relative to it
    // Set from the runner settings (Runner.h) elsewhere than on Windows:
    QStringList wrapper;                            // words started before the program, such as "gamemoderun"
    QList<std::pair<QString, QString>> environment; // variables set for the game, in order, over the inherited ones
    QString runnerProblem;                          // why the runner settings cannot be used; empty when they can
    QString runnerProblemKey;                       // the preference key of the setting that runnerProblem is about
};

// Everything that is started, in order: the wrapper's words, the program, its arguments.
QStringList commandWords(const LaunchPlan& plan);

// Where the user puts a setting right: the window's menus, or the program's own command line (`tolvo --set`).
enum class Remedies { Window, CommandLine };

// The sentence that says how to change the preference `key` (a runner setting or the game folder).
QString settingRemedy(const QString& key, Remedies remedies);

// plan.runnerProblem, followed by how to change the setting it is about.
QString runnerProblemText(const LaunchPlan& plan, Remedies remedies = Remedies::Window);

// The game's executable below `gameFolder` is "System" + separator + "Varnok.exe", taken as a whole so that a folder
// holding blanks stays one path; the rest of `commandLine` is the arguments. Elsewhere than on Windows the file is
// found without regard to letter case, made absolute (the game starts in its own folder), and its first two bytes
// decide whether wine starts it.
LaunchPlan planLaunch(const QString& commandLine, const QString& gameFolder, Host host = hostPlatform());

// Why the plan cannot start, checked before starting so that the user learns the cause rather than a bare failure:
// a missing file, a folder, a file that is neither a Windows program nor executable, wine missing. Names the file and
// says what helps, in the words of `remedies`. Nothing when the plan can be tried.
std::optional<QString> launchProblem(const LaunchPlan& plan, Remedies remedies = Remedies::Window);

// Where a program named without a folder is found: in the PATH that the plan's environment sets, where it sets one,
// else in Tolvo's own; a name with a folder in it stands as it is. The one rule of the launch, --exec, the saved
// script and --print-launch, whose shell looks it up in the PATH given before it. Empty when it is not found.
QString findProgram(const LaunchPlan& plan, const QString& name);

// The game's log: the LOG= file when one is given (relative to the System folder, where the game runs), else
// System/Varnok.log. Matched without regard to letter case.
QString gameLogPath(const QString& gameFolder, const QString& logOption);

// The last `count` lines of a text file in the game's 8-bit encoding; nothing when it cannot be read.
QStringList lastLines(const QString& path, int count);
