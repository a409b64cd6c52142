// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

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

QString launcherFileTitle()
{
    return QCoreApplication::translate("Host", "Save as .bat File");
}

QString launcherFilePattern()
{
    return QStringLiteral("*.bat");
}

QString hostPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void writeUserText(FILE* stream, const QString& text)
{
    const HANDLE handle = ::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // A window program started from a shortcut or Explorer: no one would ever read its standard error.
        if (stream == stderr) {
            ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
                          reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                          MB_OK | MB_ICONERROR);
        }
        return;
    }
    std::fflush(stream);
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        // A console shows every character written in UTF-16, whatever its code page.
        DWORD written = 0;
        ::WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    DWORD written = 0;
    ::WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

QString printLaunchHelp()
{
    return QCoreApplication::translate("ProgramOptions",
                                       "Print the whole command a launch runs, as the saved .bat runs it: "
                                       "the change into the game's folder, then the game and its words.");
}

bool offersExec()
{
    return false;
}

int batchCodePage()
{
    return static_cast<int>(::GetOEMCP());
}

std::optional<QByteArray> encodeForBatch(const QString& text, QString* missing)
{
    const UINT codePage = ::GetOEMCP();
    QByteArray out;
    QString lacking;
    // One character (or surrogate pair) at a time, so that the ones the code page lacks can be named; no best fit,
    // which would turn a letter into a look-alike.
    for (qsizetype i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const auto* character = reinterpret_cast<const wchar_t*>(text.utf16() + i);
        char bytes[8];
        BOOL usedDefault = FALSE;
        const int written = ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, character, length, bytes,
                                                  sizeof bytes, nullptr, codePage == CP_UTF8 ? nullptr : &usedDefault);
        if (written <= 0 || usedDefault)
            lacking += text.mid(i, length);
        else
            out.append(bytes, written);
        i += length;
    }
    if (missing)
        *missing = lacking;
    if (!lacking.isEmpty())
        return std::nullopt;
    return out;
}

QStringList desktopLanguages()
{
    // The user's display languages as Windows orders them (GetUserPreferredUILanguages), in BCP 47 form.
    QStringList languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages << QString(language).replace(u'-', u'_');
    return languages;
}
