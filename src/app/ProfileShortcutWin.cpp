// SPDX-License-Identifier: GPL-3.0-or-later
// Profile shortcuts as .lnk files in the user's Start menu (see ProfileShortcut.h).
#include "app/ProfileShortcut.h"

#include "app/AppInfo.h"
#include "host/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// The Start menu's folder below %APPDATA%, which the program follows for its preferences too.
QString startMenuFolder()
{
    return configBaseFolder() + QStringLiteral("/Microsoft/Windows/Start Menu/Programs");
}

// One argument as the C runtime splits a command line: in double quotes when it holds a blank or a quote, a quote
// escaped with a backslash and the backslashes before one doubled.
QString quotedArgument(const QString& argument)
{
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t') && !argument.contains(u'"'))
        return argument;
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
        } else if (c == u'"') {
            out += QString(backslashes * 2 + 1, u'\\');
            backslashes = 0;
            out += c;
            continue;
        } else {
            backslashes = 0;
        }
        out += c;
    }
    out += QString(backslashes, u'\\'); // doubled before the closing quote
    return out + u'"';
}

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// Releases a COM interface however the function ends.
template <typename T> struct Released {
    T* p = nullptr;
    ~Released()
    {
        if (p)
            p->Release();
    }
};

} // namespace

bool hostMakesProfileShortcuts()
{
    return true;
}

QString profileShortcutPath(const QString& name)
{
    // Characters that a file name cannot hold become "_"; the name stays readable in the Start menu.
    QString file = name;
    for (QChar& c : file) {
        if (c < u' ' || QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'_';
    }
    return startMenuFolder() + u'/' + AppInfo::title() + QStringLiteral(" - ") + file + QStringLiteral(".lnk");
}

std::optional<QString> writeProfileShortcut(const QString& name, const QString& program)
{
    const QString path = profileShortcutPath(name);
    if (!QDir().mkpath(startMenuFolder()))
        return QDir::toNativeSeparators(startMenuFolder());
    const HRESULT initialised = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool uninitialise = SUCCEEDED(initialised);
    auto failed = [&](HRESULT result) {
        if (uninitialise)
            ::CoUninitialize();
        return QCoreApplication::translate("ProfileShortcut", "%1: the shell did not make the shortcut (error 0x%2)")
            .arg(QDir::toNativeSeparators(path))
            .arg(static_cast<quint32>(result), 8, 16, QChar(u'0'));
    };
    HRESULT result = S_OK;
    {
        Released<IShellLinkW> link;
        result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    reinterpret_cast<void**>(&link.p));
        if (FAILED(result))
            return failed(result);
        const QString native = QDir::toNativeSeparators(program);
        const QString arguments = QStringLiteral("--profile ") + quotedArgument(name) + QStringLiteral(" --launch");
        const QString description = QCoreApplication::translate("ProfileShortcut", "Start Varnok with the profile %1")
                                        .arg(name)
                                        .left(INFOTIPSIZE - 1);
        link.p->SetPath(wide(native));
        link.p->SetArguments(wide(arguments));
        link.p->SetWorkingDirectory(wide(QDir::toNativeSeparators(QFileInfo(native).path())));
        link.p->SetIconLocation(wide(native), 0);
        link.p->SetDescription(wide(description));
        Released<IPersistFile> file;
        result = link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p));
        if (SUCCEEDED(result))
            result = file.p->Save(wide(QDir::toNativeSeparators(path)), TRUE);
    }
    if (FAILED(result))
        return failed(result);
    if (uninitialise)
        ::CoUninitialize();
    return std::nullopt;
}

QString profileShortcutProgram()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString profileShortcutPlace()
{
    return QCoreApplication::translate("ProfileShortcut", "The Start menu");
}
