// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Host.h"

#include <QDir>

Host hostPlatform()
{
    return Host::Unix;
}

QString configBaseFolder()
{
    const QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        return QDir::homePath() + QStringLiteral("/.config");
    return base;
}

bool isBareFileName(const QString& file)
{
    return !file.contains(u'/');
}

QString launcherFileTitle()
{
    return QStringLiteral("Save as .sh File");
}

QString launcherFilePattern()
{
    return QStringLiteral("*.sh");
}

QString hostPath(const QString& path)
{
    return path;
}
