// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/files/FileSystem.h"
#include "ini/files/FileSystemDetail.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile> // the lock file of other platforms, a member of FileWriteLock
#include <QRandomGenerator>
#include <QSaveFile>

#include <optional>

#include <io.h>
#include <string>
#include <windows.h>

using namespace filesystem_detail;

namespace {

QString finalTarget(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 32; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymbolicLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

// How long a read or a save waits for another program that has the file open (a reader, a replacing writer).
constexpr int kReplaceWaitMs = 2000;

enum class Replace { Done, Failed, NoTemporaryFile };

// Writes `content` to a new file with a short name in the target's folder and moves it over the target. A short name,
// not the target's name with something added: a name near the 255 characters a file name may have must still save.
// Every write is checked and the file flushed before the move; on any failure the temporary file goes and the
// target stays as it was. Windows refuses to replace a file while another program has it open, as a reader does for
// a moment: the move is tried again for a short while before it fails.
Replace replaceFile(const QString& target, const QByteArray& content, QString* error)
{
    const QString folder = QFileInfo(target).absolutePath();
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        const QString name = QStringLiteral(".~tolvo%1.tmp")
                                 .arg(static_cast<uint>(QRandomGenerator::global()->generate()), 8, 16, QChar(u'0'));
        temporary = QDir::toNativeSeparators(QDir(folder).filePath(name)).toStdWString();
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return Replace::NoTemporaryFile;
    }
    if (handle == INVALID_HANDLE_VALUE)
        return Replace::NoTemporaryFile;
    auto failed = [&](DWORD code) {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        DeleteFileW(temporary.c_str());
        setError(error, qt_error_string(static_cast<int>(code)));
        return Replace::Failed;
    };
    for (qsizetype done = 0; done < content.size();) {
        const DWORD chunk = static_cast<DWORD>(qMin<qsizetype>(content.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(handle, content.constData() + done, chunk, &written, nullptr))
            return failed(GetLastError());
        if (written == 0)
            return failed(ERROR_DISK_FULL);
        done += written;
    }
    if (!FlushFileBuffers(handle))
        return failed(GetLastError());
    const HANDLE closing = handle;
    handle = INVALID_HANDLE_VALUE;
    if (!CloseHandle(closing))
        return failed(GetLastError());
    const std::wstring destination = QDir::toNativeSeparators(target).toStdWString();
    for (LockWait pause(kReplaceWaitMs);;) {
        if (MoveFileExW(temporary.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return Replace::Done;
        const DWORD code = GetLastError();
        if (pause.hasExpired() || (code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION))
            return failed(code);
        pause.wait(nullptr, target);
    }
}

// Writes through QSaveFile, unbuffered so that every write reports its own failure (a buffered one would fail only
// in commit's flush); the reason when it fails.
std::optional<QString> saveWithQSaveFile(const QString& path, const QByteArray& content, bool directWriteFallback)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(directWriteFallback);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

ReadStatus readWholeFile(const QString& path, QByteArray* content, QString* error, ReadLock readLock)
{
    content->clear();
    // A writer holds the lock file open without sharing: while it does, opening it fails, and the read waits.
    if (readLock == ReadLock::Shared) {
        const QString lockPath = finalTarget(path) + QStringLiteral(".lock");
        const std::wstring name = QDir::toNativeSeparators(lockPath).toStdWString();
        for (LockWait pause(kReadLockWaitMs);;) {
            const HANDLE probe = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            if (probe != INVALID_HANDLE_VALUE)
                CloseHandle(probe);
            else if (GetLastError() == ERROR_SHARING_VIOLATION) {
                if (!pause.wait(error, lockPath))
                    return ReadStatus::Failed;
                continue;
            }
            break;
        }
    }
    const QFileInfo info(path);
    if (!info.exists())
        return ReadStatus::Missing;
    if (!info.isFile()) {
        setError(error, cannotRead(path, info.isDir()
                                             ? QCoreApplication::translate("FileSystem", "it is a folder")
                                             : QCoreApplication::translate("FileSystem", "it is not a regular file")));
        return ReadStatus::Failed;
    }
    QFile file(path);
    // A file is not readable for the moment another writer replaces it: wait for that a little, as for a lock.
    for (LockWait pause(kReplaceWaitMs); !file.open(QIODevice::ReadOnly);) {
        if (pause.hasExpired() || !QFileInfo(path).isFile()) {
            setError(error, cannotRead(path, file.errorString()));
            return ReadStatus::Failed;
        }
        pause.wait(nullptr, path);
    }
    if (file.size() > kMaxFileSize) {
        setError(error, cannotRead(path, QCoreApplication::translate("FileSystem", "the file is too large")));
        return ReadStatus::Failed;
    }
    // One byte more than the file's size: enough to see it grow meanwhile, without a buffer of the largest size.
    *content = file.read(file.size() + 1);
    if (file.error() != QFileDevice::NoError || content->size() > kMaxFileSize) {
        setError(error, cannotRead(path, content->size() > kMaxFileSize
                                             ? QCoreApplication::translate("FileSystem", "the file is too large")
                                             : file.errorString()));
        content->clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

void removeStaleTemporaries(const QString&) {}

bool restrictToOwner(const QString&, QString*)
{
    return true;
}

bool startPrivateFile(const QString& path, QString* error)
{
    // Below the user's own profile a file is private already; no other user can plant a link there.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return setError(error,
                        cannotWrite(path, QCoreApplication::translate("FileSystem", "cannot create its folder")));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return setError(error, cannotWrite(path, file.errorString()));
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error, NewFileAccess access)
{
    const QString target = finalTarget(path);
    const QFileInfo existing(target);
    const bool existed = existing.exists();
    const QFileDevice::Permissions permissions = existed ? existing.permissions() : QFileDevice::Permissions();
    auto fail = [&](const QString& why) { return setError(error, cannotWrite(path, why)); };
    if (content.size() > kMaxFileSize)
        return fail(QCoreApplication::translate("FileSystem",
                                                "the file would grow beyond the largest size that can be read back"));
    if (existed && existing.isDir())
        return fail(QCoreApplication::translate("FileSystem", "it is a folder"));
    if (existed && !existing.isFile())
        return fail(QCoreApplication::translate("FileSystem", "it is not a regular file"));
    if (existed && !existing.isWritable())
        return fail(QCoreApplication::translate("FileSystem", "the file is read-only"));
    switch (replaceFile(target, content, error)) {
    case Replace::Done:
        break;
    case Replace::Failed:
        if (error)
            *error = cannotWrite(path, *error);
        return false;
    case Replace::NoTemporaryFile:
        // A folder where no file can be made (a shared game installation): QSaveFile writes the file in place.
        if (const std::optional<QString> why = saveWithQSaveFile(target, content, true))
            return fail(*why);
        break;
    }
    if (existed && QFileInfo(target).permissions() != permissions)
        QFile::setPermissions(target, permissions);
    if ((!existed && access != NewFileAccess::Default) || access == NewFileAccess::Secret)
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool writeOwnFile(const QString& path, const QByteArray& content, const QString& like, QString* error)
{
    auto fail = [&](const QString& why) { return setError(error, cannotWrite(path, why)); };
    // A link (or junction) planted at the name is removed, not written through: the new file takes its name.
    const QFileInfo existing(path);
    if ((existing.isSymLink() || existing.isJunction()) && !QFile::remove(path))
        return fail(QCoreApplication::translate("FileSystem", "a link has the name and cannot be removed"));
    if (existing.isDir() && !existing.isSymLink() && !existing.isJunction())
        return fail(QCoreApplication::translate("FileSystem", "it is a folder"));
    if (const std::optional<QString> why = saveWithQSaveFile(path, content, false))
        return fail(*why);
    QFile::setPermissions(path, QFileInfo::exists(like) ? QFile::permissions(like)
                                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

FileWriteLock::FileWriteLock(const QString& path)
{
    const QString target = finalTarget(path);
    if (!target.isEmpty())
        m_path = target + QStringLiteral(".lock");
}

FileWriteLock::~FileWriteLock()
{
    // Closing the handles releases both locks; the lock file goes with its handle (delete on close).
    if (m_fileFd >= 0)
        _close(m_fileFd);
    if (m_fd >= 0)
        _close(m_fd);
}

namespace {

// Impossible: no lock file may be made in the folder (the file is then written in place and locked itself); Skipped:
// no lock file can have that name (a name near the limit of 255 characters), and the file is replaced unlocked.
enum class Take { Taken, Held, Impossible, Skipped };

// The lock file, opened with no sharing at all: a second writer's open fails until the first closes it, and the
// system closes it when its holder dies. QLockFile was used before, but it judges a held lock stale when the
// holder's process name differs from the application name the holder wrote into it (a program without a
// QCoreApplication, or one named "Tolvo" running as tolvo.exe), and a writer then took the lock from a live holder.
Take takeLockFile(const QString& lockPath, int* fd)
{
    const std::wstring name = QDir::toNativeSeparators(lockPath).toStdWString();
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
            return Take::Held;
        // A lock file on its way out (its holder just closed it) refuses access for a moment too.
        if (code == ERROR_ACCESS_DENIED && QFileInfo::exists(lockPath))
            return Take::Held;
        // A folder where we may not create files: the write goes in place, and the lock on the file itself keeps
        // writers apart. Otherwise (a name too long for ".lock" to be added) the file is replaced, which Windows
        // refuses while the file is open, so it must not be locked itself.
        return code == ERROR_ACCESS_DENIED ? Take::Impossible : Take::Skipped;
    }
    *fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (*fd < 0) {
        CloseHandle(handle);
        return Take::Impossible;
    }
    return Take::Taken;
}

// A lock on the file itself, for writers in a folder where no lock file can be made (they write in place).
// Windows byte-range locks are mandatory, so the locked byte lies far beyond any end the file can have: reads and
// writes of the content are never blocked by it. The file is opened with full sharing for the same reason.
Take takeFileLock(const QString& file, int* fd)
{
    const std::wstring name = QDir::toNativeSeparators(file).toStdWString();
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Take::Impossible; // no file yet (or not ours to open): nothing to lock
    OVERLAPPED where = {};
    where.Offset = 0;
    where.OffsetHigh = 0xFFFFFFFFu;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
        const DWORD code = GetLastError();
        CloseHandle(handle);
        return code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING ? Take::Held : Take::Impossible;
    }
    *fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (*fd < 0) {
        CloseHandle(handle);
        return Take::Impossible;
    }
    return Take::Taken;
}

} // namespace

bool FileWriteLock::acquire(QString* error, int timeoutMs)
{
    if (m_path.isEmpty() || isLocked())
        return true;
    const QString file = m_path.chopped(5);
    LockWait pause(timeoutMs);
    for (;;) {
        const Take lockFile = m_fd >= 0 ? Take::Taken : takeLockFile(m_path, &m_fd);
        if (lockFile == Take::Held) {
            if (!pause.wait(error, m_path))
                return false;
            continue;
        }
        // With the lock file held, the file itself stays unlocked: a save replaces it, and Windows refuses to
        // replace a file that is open, whatever sharing it was opened with.
        if (lockFile == Take::Taken || lockFile == Take::Skipped)
            return true;
        const Take own = takeFileLock(file, &m_fileFd);
        if (own != Take::Held)
            return true;
        if (!pause.waitForFile(error, file))
            return false;
    }
}
