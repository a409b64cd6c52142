// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/files/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

// Files this form creates get the Default access.
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error)
{
    return writeFileAtomically(path, content, error, NewFileAccess::Default);
}

bool FileWriteLock::isLocked() const
{
    // Any one counts: the lock file's descriptor, the file's own descriptor (locked even where no
    // lock file could be made), or a held QLockFile.
    return m_fd >= 0 || m_fileFd >= 0 || (m_lock && m_lock->isLocked());
}

QString findNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // The exact name is tried before the folder is listed, so it wins over names differing only in
    // case.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // Hidden entries are listed too, so a name such as ".config" can match.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString resolveNoCase(const QString& base, const QString& relative)
{
    QString current = base;
    // Both separators are accepted and empty parts skipped: "a\\b//c" gives a, b and c.
    const QStringList parts = QDir::fromNativeSeparators(relative).split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString found = findNoCase(current, part);
        // A missing part keeps its spelling, and later parts are looked up below it.
        current = found.isEmpty() ? QDir(current.isEmpty() ? QStringLiteral(".") : current).filePath(part) : found;
    }
    return current;
}
