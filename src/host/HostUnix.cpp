#include "host/Host.h"

#include "ini/TextCodec.h"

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

QString defaultGameFolder()
{
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    return QDir::cleanPath(prefix + QStringLiteral("/drive_c/Varnok")) + u'/';
}

QString fromGameBytes(QByteArrayView bytes)
{
    return decodeWindows1252(bytes);
}

QByteArray toGameBytes(QStringView text)
{
    return encodeWindows1252(text);
}

QString gameCodePageName()
{
    return QStringLiteral("Windows-1252");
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
