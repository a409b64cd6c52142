#include "host/Host.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>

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

QString defaultGameFolder()
{
    return QStringLiteral("C:\\Varnok\\");
}

QString fromGameBytes(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::System);
    return decoder.decode(bytes);
}

QByteArray toGameBytes(QStringView text)
{
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

QString gameCodePageName()
{
    return QStringLiteral("the system's ANSI code page");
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
