// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Host.h"

#include <QDir>

Host hostPlatform()
{
    return Host::Windows;
}

QString configBaseFolder()
{
    return qEnvironmentVariable("APPDATA", QDir::homePath());
}

bool isBareFileName(const QString& file)
{
    return !file.contains(u'/') && !file.contains(u'\\') && !file.contains(u':');
}

QString launcherFileTitle()
{
    return QStringLiteral("Save as .bat File");
}

QString launcherFilePattern()
{
    return QStringLiteral("*.bat");
}

QString hostPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
