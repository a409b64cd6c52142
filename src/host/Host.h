// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules that differ between Windows and the other hosts: HostWin.cpp and HostUnix.cpp implement them, chosen in
// CMake. Two live with their own concern: the game's code page in ini/TextCodec (gameCodePage) and the game folders
// looked at in app/GameFolder.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How the host starts a program and which file a launcher script must be: Windows passes a command line as it
// stands and runs .bat files; elsewhere a program gets a list of words, Windows executables run through wine, and
// the script is a shell script.
enum class Host { Windows, Unix };
Host hostPlatform();

// The folder below which the program keeps its own configuration folder: %APPDATA% on Windows, $XDG_CONFIG_HOME
// (else ~/.config) elsewhere.
QString configBaseFolder();

// Whether `file` names a file without any folder, so that it belongs in the configuration folder.
bool isBareFileName(const QString& file);

// The launcher file the host runs: its kind for the save dialog's title ("Save as .bat File") and its pattern.
QString launcherFileTitle();
QString launcherFilePattern();

// A path as the host's user reads and types it: backslashes on Windows, unchanged elsewhere.
QString hostPath(const QString& path);
