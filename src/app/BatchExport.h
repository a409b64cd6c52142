// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The file that starts what the plan starts. On Windows a .bat with CRLF line ends: @echo off, a switch of the console
// to the OEM code page (batchCodePage), the line of batchCommandLine in it, then the console's earlier code page again
// and the game's exit status. Elsewhere a shell script: "#!/bin/sh", a change to the game's folder
// that stops the script when it fails, an export line per variable, and one exec line of the wrapper, the program
// and its arguments, each word quoted for the shell.
QByteArray launcherFileContent(const LaunchPlan& plan);

// Writes the launcher file in one piece, so that a failed write leaves an earlier file whole; a shell script gets
// mode 0755, or 0700 when `holdsSecret` (the line carries the player's password, which others must not read).
// Nothing on success, else the file and the reason (also the plan's runner problem, or the characters that a .bat's
// code page cannot hold, before anything is written).
std::optional<QString> writeLauncherFile(const QString& path, const LaunchPlan& plan, bool holdsSecret = false);
