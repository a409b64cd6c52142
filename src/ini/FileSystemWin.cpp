/*
 * Windows-side file access. readWholeFile checks what kind of entry a path names before opening it
 * and reads at most one byte past the size it saw. writeFileAtomically writes through QSaveFile
 * with a direct-write fallback and can narrow a file to owner-only access. writeOwnFile replaces
 * any link or junction at a name with a new file instead of writing through it. FileWriteLock
 * serialises writers through a ".lock" file beside the final target. Callers take that lock, read
 * with ReadLock::HeldByCaller, and only then write. removeStaleTemporaries does nothing, and
 * restrictToOwner does nothing and reports success.
 */
#include "ini/FileSystem.h"
#include "ini/FileSystemDetail.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

using namespace filesystem_detail;

namespace {

QString finalTarget(const QString& path)
{
    QString target = path;
    // At most 32 hops, and the first name that is not a link ends the walk. A dangling link
    // therefore yields the name to create.
    for (int hops = 0; hops < 32; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymbolicLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

} // namespace

ReadStatus readWholeFile(const QString& path, QByteArray* content, QString* error, ReadLock)
{
    content->clear();
    const QFileInfo info(path);
    if (!info.exists())
        return ReadStatus::Missing;
    // Folders and other non-regular entries fail before any open, each with a reason saying which
    // one it is.
    if (!info.isFile()) {
        setError(error, cannotRead(path, info.isDir() ? QStringLiteral("it is a folder")
                                                      : QStringLiteral("it is not a regular file")));
        return ReadStatus::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, cannotRead(path, file.errorString()));
        return ReadStatus::Failed;
    }
    if (file.size() > kMaxFileSize) {
        setError(error, cannotRead(path, QStringLiteral("the file is too large")));
        return ReadStatus::Failed;
    }
    // One byte more than the file's size: enough to see it grow meanwhile, without a buffer of the largest size.
    *content = file.read(file.size() + 1);
    // A file of exactly 256 MiB passes the size check. If it grew meanwhile, the extra byte comes
    // back, the content is larger than kMaxFileSize, and the read fails as too large.
    if (file.error() != QFileDevice::NoError || content->size() > kMaxFileSize) {
        setError(error, cannotRead(path, content->size() > kMaxFileSize ? QStringLiteral("the file is too large")
                                                                        : file.errorString()));
        content->clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

void removeStaleTemporaries(const QString&) {}

bool restrictToOwner(const QString&, QString*)
{
    // Always succeeds.
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error, NewFileAccess access)
{
    const QString target = finalTarget(path);
    const QFileInfo existing(target);
    const bool existed = existing.exists();
    const QFileDevice::Permissions permissions = existed ? existing.permissions() : QFileDevice::Permissions();
    auto fail = [&](const QString& why) { return setError(error, cannotWrite(path, why)); };
    // Refused up front so that no file is written that readWholeFile would later refuse to read.
    if (content.size() > kMaxFileSize)
        return fail(QStringLiteral("the file would grow beyond the largest size that can be read back"));
    if (existed && existing.isDir())
        return fail(QStringLiteral("it is a folder"));
    // Devices and other non-regular entries are refused, as in readWholeFile.
    if (existed && !existing.isFile())
        return fail(QStringLiteral("it is not a regular file"));
    if (existed && !existing.isWritable())
        return fail(QStringLiteral("the file is read-only"));
    QSaveFile file(target);
    // When no temporary file can be made in the folder, QSaveFile writes the target directly,
    // giving up the all-or-nothing replacement for a write that can still succeed.
    file.setDirectWriteFallback(true);
    // Unbuffered: every write reports its own failure, where a buffered one would fail only in commit's flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // The reason is taken before cancelWriting, so the message gives the write's own failure.
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    // An existing target keeps its earlier permissions.
    if (existed && QFileInfo(target).permissions() != permissions)
        QFile::setPermissions(target, permissions);
    // A new file is made owner-only unless access is Default, and Secret does this even to an
    // existing file. For example, an existing file written with OwnerOnly keeps its old
    // permissions, while with Secret it becomes owner read/write.
    if ((!existed && access != NewFileAccess::Default) || access == NewFileAccess::Secret)
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool writeOwnFile(const QString& path, const QByteArray& content, const QString& like, QString* error)
{
    auto fail = [&](const QString& why) { return setError(error, cannotWrite(path, why)); };
    // A link (or junction) planted at the name is removed, not written through: the new file takes its name.
    const QFileInfo existing(path);
    // If the link cannot be removed, nothing is written.
    if ((existing.isSymLink() || existing.isJunction()) && !QFile::remove(path))
        return fail(QStringLiteral("a link has the name and cannot be removed"));
    // A real folder is refused; a link to a folder was already removed above.
    if (existing.isDir() && !existing.isSymLink() && !existing.isJunction())
        return fail(QStringLiteral("it is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    // Permissions are always set after commit: copied from `like` when it exists, otherwise owner
    // read/write only.
    QFile::setPermissions(path, QFileInfo::exists(like) ? QFile::permissions(like)
                                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// The lock sits beside the final target, so two links to one file share a lock. An empty target
// leaves m_path empty and disables locking.
FileWriteLock::FileWriteLock(const QString& path)
{
    const QString target = finalTarget(path);
    if (!target.isEmpty())
        m_path = target + QStringLiteral(".lock");
}

// The lock, when held, is released as m_lock's QLockFile is destroyed.
FileWriteLock::~FileWriteLock() = default;

bool FileWriteLock::acquire(QString* error, int timeoutMs)
{
    // No lock path, or a lock already held, counts as success, so repeated calls are harmless.
    if (m_path.isEmpty() || isLocked())
        return true;
    LockWait pause(timeoutMs);
    auto wait = [&] { return pause.wait(error, m_path); };
    auto lock = std::make_unique<QLockFile>(m_path);
    for (;;) {
        // tryLock(0) does not block; pacing between attempts and the overall limit come from
        // `pause`, and when it reports false, acquire fails.
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
        // Any failure other than another holder, such as a folder where no lock file can be
        // created, lets the write go ahead without a lock.
        if (lock->error() != QLockFile::LockFailedError)
            return true; // no lock file can be made here: write without one
        if (!wait())
            return false;
    }
}
