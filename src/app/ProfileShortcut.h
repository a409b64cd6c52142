// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The shortcut that starts a profile's game, "tolvo --profile NAME --launch", in the host's own form: a desktop entry
// for the freedesktop menus (ProfileShortcutUnix.cpp), a .lnk in the Start menu on Windows (ProfileShortcutWin.cpp).
// Whether this host makes them (not on macOS, where the command serves a shortcut made by hand).
bool hostMakesProfileShortcuts();
// Where the shortcut of profile `name` lies.
QString profileShortcutPath(const QString& name);
// Writes it (replacing one there), starting `program`; nothing on success, else the reason.
std::optional<QString> writeProfileShortcut(const QString& name, const QString& program);
// The program a shortcut starts: this very one, or "tolvo" where PATH finds it (a desktop entry); on Windows the
// window program's full path, so that a shortcut opens no console.
QString profileShortcutProgram();
// Where the user finds the shortcut, for the message after it was made: "the desktop's menu", "the Start menu".
QString profileShortcutPlace();

// A desktop entry that starts a profile's game from the desktop's menu: "tolvo --profile NAME --launch".

// The folder of the user's desktop entries: $XDG_DATA_HOME/applications, else ~/.local/share/applications.
QString userApplicationsFolder();

// "org.example.Tolvo.profile-NAME.desktop". The name's characters outside [A-Za-z0-9-] are written as "_" and the
// two hex digits of each of their UTF-8 bytes ("LAN Übung" gives "LAN_20_C3_9Cbung"), so that every name has a file
// name of its own that is a valid desktop file ID; a long name is cut and ends in a hash of the whole name instead.
QString profileShortcutFileName(const QString& name);

// One argument of an Exec line as the Desktop Entry rules want it: in double quotes when it holds a reserved
// character, with ", `, $ and \ escaped inside them; "%" doubled. The string escape of the value (a backslash
// doubled again) is left to profileDesktopEntry.
QString quoteExecArgument(const QString& argument);

// The whole entry, UTF-8. `program` is the path of tolvo (or "tolvo" when that is what PATH finds).
QByteArray profileDesktopEntry(const QString& name, const QString& program);
