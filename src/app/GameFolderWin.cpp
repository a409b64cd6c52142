// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameFolder.h"

// Fixed Windows locations for the game and the locate dialog, independent of the environment.
QString defaultGameFolder()
{
    return QStringLiteral("C:\\Varnok\\");
}

QStringList installFolders()
{
    return {defaultGameFolder()};
}

QString gameSearchStart()
{
    return QStringLiteral("C:\\");
}
