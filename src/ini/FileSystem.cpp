/*
 * Reads a whole file into memory with a size cap, telling a missing file from one that cannot be
 * read, and writes a file through QSaveFile so the old content survives a failed write. Before
 * writing, it follows symbolic links to the final target, and afterwards puts back that target's
 * earlier permissions. findNoCase looks up one name in a folder without regard to letter case.
 * resolveNoCase walks a relative path one part at a time through findNoCase.
 */
#include "ini/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ReadStatus readWholeFile(const QString& path, QByteArray* content, QString* error)
{
    // Cleared first so that every return other than Ok leaves `content` empty; `error` is filled
    // only when the caller passed one.
    content->clear();
    QFile file(path);
    // Missing is reported only when nothing exists at the path; anything that exists but cannot be
    // opened or read is Failed.
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return ReadStatus::Failed;
    }
    // The size is checked once the file is open, against kMaxFileSize (256 MiB), before any byte
    // is read.
    if (file.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("cannot read %1: the file is too large").arg(QDir::toNativeSeparators(path));
        return ReadStatus::Failed;
    }
    *content = file.readAll();
    // readAll gives no status of its own, so a read error is seen through error(), and the partial
    // bytes are dropped.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        content->clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

namespace {

// Stops at the first name that is not a link, or after 32 hops. For a -> b -> c where c does not
// exist, c is returned, so the write creates c.
QString finalTarget(const QString& path)
{
    QString target = path;
    // Follow a chain of links by hand so that a dangling link still names the file to create.
    for (int hops = 0; hops < 32; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymbolicLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error)
{
    // Checks and the write go to the final target, while messages name the path as the caller gave
    // it.
    const QString target = finalTarget(path);
    const QFileInfo existing(target);
    const bool existed = existing.exists();
    // Read before the write so they can be put back once commit has replaced the file.
    const QFileDevice::Permissions permissions = existed ? existing.permissions() : QFileDevice::Permissions();
    QSaveFile file(target);
    // Fills `error` and discards the temporary file, so the target is left as it was.
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
        file.cancelWriting();
        return false;
    };
    if (existed && existing.isDir())
        return fail(QStringLiteral("it is a folder"));
    if (existed && !existing.isWritable())
        return fail(QStringLiteral("the file is read-only"));
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(content) != content.size())
        return fail(file.errorString());
    // Only a successful commit replaces the target; its failure is reported with QSaveFile's
    // reason.
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // Only a file that existed gets its permissions back, and only when they differ; a new file
    // keeps what it was created with.
    if (existed && QFileInfo(target).permissions() != permissions)
        QFile::setPermissions(target, permissions);
    return true;
}

QString findNoCase(const QString& folder, const QString& name)
{
    // An empty folder means the current directory.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // The exact name is tried first, so on a case-sensitive system an exact match wins over other
    // spellings.
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Hidden and system entries are included; the first case-insensitive match in listing order is
    // returned. For example, "Win.INI" in folder "cfg" holding "win.ini" gives "cfg/win.ini".
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString resolveNoCase(const QString& base, const QString& relative)
{
    QString current = base;
    // Native separators are converted and empty parts skipped, so "a\\b" and "a//b" both give the
    // parts a and b.
    const QStringList parts = QDir::fromNativeSeparators(relative).split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString found = findNoCase(current, part);
        // A part that is not found is kept as given, and later parts go below it. With base "/g",
        // an existing "data" folder and relative "Data/Game.ini" with no such file, the result is
        // "/g/data/Game.ini".
        current = found.isEmpty() ? QDir(current.isEmpty() ? QStringLiteral(".") : current).filePath(part) : found;
    }
    return current;
}
