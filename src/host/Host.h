#pragma once

// The rules that differ between Windows and the other hosts, in one place: HostWin.cpp and HostUnix.cpp implement
// them, chosen in CMake.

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

// Where the game is looked for first: C:\Varnok\ on Windows; elsewhere the same folder in the default Wine prefix
// ($WINEPREFIX, else ~/.wine). Ends with the host's separator.
QString defaultGameFolder();

// The game's 8-bit text: the system's ANSI code page on Windows (the game reads it so there), Windows-1252
// elsewhere.
QString fromGameBytes(QByteArrayView bytes);
QByteArray toGameBytes(QStringView text);
QString gameCodePageName();

// The launcher file the host runs: its kind for the save dialog's title ("Save as .bat File") and its pattern.
QString launcherFileTitle();
QString launcherFilePattern();

// A path as the host's user reads and types it: backslashes on Windows, unchanged elsewhere.
QString hostPath(const QString& path);
