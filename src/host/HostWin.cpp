#include "host/Host.h"

#include <QDir>
#include <QStringDecoder>

#include <windows.h>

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
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike ("a" for "\u0101"): a different password or name,
    // silently. A character the code page lacks becomes "?", as the user was told it would.
    if (text.isEmpty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    // A UTF-8 code page holds every character and takes neither the flag nor a default character.
    const bool utf8 = ::GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* fallback = utf8 ? nullptr : "?";
    const int size = ::WideCharToMultiByte(CP_ACP, flags, wide, length, nullptr, 0, fallback, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    ::WideCharToMultiByte(CP_ACP, flags, wide, length, bytes.data(), size, fallback, nullptr);
    return bytes;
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
