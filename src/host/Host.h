// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules that differ between Windows and the other hosts: HostWin.cpp and HostUnix.cpp implement them, chosen in
// CMake. The game folders looked at live with their own concern, in app/GameFolderWin.cpp and GameFolderUnix.cpp.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdio>
#include <functional>
#include <optional>

// How the host starts a program and which file a launcher script must be: Windows passes a command line as it
// stands and runs .bat files; elsewhere a program gets a list of words, Windows executables run through wine, and
// the script is a shell script.
enum class Host { Windows, Unix };
Host hostPlatform();

// The folder below which the program keeps its own configuration folder: %APPDATA% on Windows, $XDG_CONFIG_HOME
// (else ~/.config) elsewhere.
QString configBaseFolder();

// The folder below which the program keeps what it records of its runs (the launch log): %LOCALAPPDATA% on Windows,
// $XDG_STATE_HOME (else ~/.local/state) elsewhere. An environment variable that holds no absolute path is passed over.
QString stateBaseFolder();

// Whether `file` names a file without any folder, so that it belongs in the configuration folder.
bool isBareFileName(const QString& file);

// The launcher file the host runs: its kind for the save dialog's title ("Save as .bat File") and its pattern.
QString launcherFileTitle();
QString launcherFilePattern();

// A path as the host's user reads and types it: backslashes on Windows, unchanged elsewhere.
QString hostPath(const QString& path);

// A saved .bat is read by cmd line by line in the console's code page, which starts as the OEM one (437 or 850, not
// the ANSI one), and Wine's cmd reads it in the OEM code page whatever the console says. So the file is written in the
// OEM code page and sets the console to it. On Windows the system's OEM code page; elsewhere, where a .bat is made
// only by tests, 437.
int batchCodePage();
// `text` in that code page; nothing when it holds characters that the code page lacks, which `missing` then lists.
std::optional<QByteArray> encodeForBatch(const QString& text, QString* missing = nullptr);

// `text` in the system's ANSI code page. On Windows without best-fit look-alikes: a character that the code page
// lacks becomes "?".
QByteArray toAnsiCodePage(QStringView text);

// Makes standard input give its bytes as they are: Windows' text mode would end it at a Ctrl-Z byte and drop CRs.
void readStandardInputAsBytes();

// Text for the user on standard output or error (`stream` is stdout or stderr). On Windows a console gets it as
// Unicode, so that no name turns into a look-alike of another, a file or pipe as UTF-8, and an error of a window
// program with nowhere to print (started from a shortcut) is shown in a message box. Elsewhere it goes out in UTF-8.
void writeUserText(FILE* stream, const QString& text);

// Words of the program's own --help and messages that differ per platform.
// How --print-launch prints the command: for the shell elsewhere, as the .bat line on Windows.
QString printLaunchHelp();
// Whether the program offers --exec (becoming the game, for a service manager): not on Windows, which cannot.
bool offersExec();

// The languages the desktop asks programs to speak, most wanted first, as locale names without code set or modifier
// ("de_DE", "ru", "pt_BR"); empty when it asks for none. On Windows the user's display languages; elsewhere the
// environment in the order gettext reads it (messageLanguages).
QStringList desktopLanguages();
// Defined elsewhere than on Windows only: the languages that LANGUAGE, LC_ALL, LC_MESSAGES and LANG ask for, each
// read through `variable`: the messages locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; unless it is
// C or POSIX (the portable output that scripts rely on), LANGUAGE's colon-separated list comes first.
QStringList messageLanguages(const std::function<QString(const char*)>& variable);
