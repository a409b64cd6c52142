// SPDX-License-Identifier: GPL-3.0-or-later
// Profile shortcuts as desktop entries in the user's applications folder (see ProfileShortcut.h).
#include "app/ProfileShortcut.h"

#include "ini/files/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool hostMakesProfileShortcuts()
{
    return true;
}

QString profileShortcutPath(const QString& name)
{
    return userApplicationsFolder() + u'/' + profileShortcutFileName(name);
}

std::optional<QString> writeProfileShortcut(const QString& name, const QString& program)
{
    const QString folder = userApplicationsFolder();
    QString error;
    // When the folder cannot be made, its path is returned as the reason.
    if (!QDir().mkpath(folder))
        return folder;
    // If writeFileAtomically leaves no message, the folder is named instead.
    if (!writeFileAtomically(profileShortcutPath(name), profileDesktopEntry(name, program), &error))
        return error.isEmpty() ? folder : error;
    return std::nullopt;
}

QString profileShortcutProgram()
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tolvo"));
    // "tolvo" only when the PATH lookup and this program resolve, through symlinks, to the same
    // file; otherwise the absolute path, so the shortcut starts this very binary.
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == self)
        return QStringLiteral("tolvo");
    return self;
}

QString profileShortcutPlace()
{
    return QCoreApplication::translate("ProfileShortcut", "The desktop's menu");
}
