// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameFolder.h"

#include <QDir>

QString defaultGameFolder()
{
    // An unset or empty WINEPREFIX falls back to ~/.wine.
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    // cleanPath removes doubled or trailing slashes, so /games/wine/ gives
    // /games/wine/drive_c/Varnok, and exactly one slash is then appended.
    return QDir::cleanPath(prefix + QStringLiteral("/drive_c/Varnok")) + u'/';
}

QStringList installFolders()
{
    QStringList folders;
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    // A set prefix comes first, ~/.wine after it; neither is cleaned nor given a trailing slash,
    // which usualGameFolders adds.
    if (!prefix.isEmpty())
        folders.append(prefix + QStringLiteral("/drive_c/Varnok"));
    folders.append(QDir::homePath() + QStringLiteral("/.wine/drive_c/Varnok"));
    return folders;
}

QString gameSearchStart()
{
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    const QString driveC = QDir::cleanPath(prefix + QStringLiteral("/drive_c"));
    // Falls back to the home folder when drive_c does not exist.
    return QDir(driveC).exists() ? driveC : QDir::homePath();
}
