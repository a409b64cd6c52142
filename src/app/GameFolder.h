// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// GameFolderUnix.cpp and GameFolderWin.cpp hold what differs per host.

// Where the game is looked for first: C:\Varnok\ on Windows; elsewhere the same folder in the default Wine prefix
// ($WINEPREFIX, else ~/.wine). Ends with the host's separator.
QString defaultGameFolder();

// The folders the game is installed to by default, best first: C:\Varnok\ on Windows; elsewhere drive_c/Varnok of
// $WINEPREFIX (when set) and of ~/.wine.
QStringList installFolders();

// Where the game usually is, in the order looked at on a first start: the folder Tolvo runs from, the current folder,
// then the default folder (outside Windows: $WINEPREFIX's and ~/.wine's drive_c/Varnok). Each ends with the host's
// separator; no folder twice.
QStringList usualGameFolders(const QString& programFolder);

// Where the locate dialog starts: the Wine prefix's drive_c outside Windows (C:\ on Windows), or the home folder
// when there is none.
QString gameSearchStart();
