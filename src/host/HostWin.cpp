// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

Host hostPlatform()
{
    return Host::Windows;
}

QString configBaseFolder()
{
    return qEnvironmentVariable("APPDATA", QDir::homePath());
}

QString stateBaseFolder()
{
    // %LOCALAPPDATA% as the environment gives it, as the preference file follows %APPDATA%: Qt asks the shell for the
    // profile's folder and ignores the variable.
    const QString state = qEnvironmentVariable("LOCALAPPDATA");
    if (!QDir::isAbsolutePath(state))
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return state;
}

QByteArray toAnsiCodePage(QStringView text)
{
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike ("a" for "\u0101"): a different password or name,
    // silently. A character the code page lacks becomes "?", as the user is told it will. A UTF-8 code page holds
    // every character and takes neither the flag nor a default character.
    if (text.isEmpty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    const bool utf8 = ::GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* fallback = utf8 ? nullptr : "?";
    const int size = ::WideCharToMultiByte(CP_ACP, flags, wide, length, nullptr, 0, fallback, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    ::WideCharToMultiByte(CP_ACP, flags, wide, length, bytes.data(), size, fallback, nullptr);
    return bytes;
}

void readStandardInputAsBytes()
{
    _setmode(_fileno(stdin), _O_BINARY);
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
