// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameFolder.h"

#include <QDir>

QString defaultGameFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Varnok\\");
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    return QDir::cleanPath(prefix + QStringLiteral("/drive_c/Varnok")) + u'/';
#endif
}

namespace {

QString withSeparator(const QString& folder)
{
    const QString clean = QDir::toNativeSeparators(QDir::cleanPath(folder));
    return clean.endsWith(QDir::separator()) ? clean : clean + QDir::separator();
}

} // namespace

QStringList usualGameFolders(const QString& programFolder)
{
    QStringList folders;
    auto add = [&](const QString& folder) {
        if (folder.isEmpty())
            return;
        const QString f = withSeparator(folder);
        if (!folders.contains(f))
            folders.append(f);
    };
    add(programFolder);
    add(QDir::currentPath());
#ifdef Q_OS_WIN
    add(defaultGameFolder());
#else
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        add(prefix + QStringLiteral("/drive_c/Varnok"));
    add(QDir::homePath() + QStringLiteral("/.wine/drive_c/Varnok"));
#endif
    return folders;
}

QString gameSearchStart()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    const QString driveC = QDir::cleanPath(prefix + QStringLiteral("/drive_c"));
    return QDir(driveC).exists() ? driveC : QDir::homePath();
#endif
}
