// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/files/FileFaults.h"
#include "ini/files/FileSystem.h"
#include "ini/files/FileSystemDetail.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace filesystem_detail;

namespace {

QString describe(int err)
{
    if (err < 0)
        return QCoreApplication::translate(
            "FileSystem", "it is another user's link in a folder that everyone may write, which is not followed");
    return qt_error_string(err);
}

// Reading a device or a FIFO may never end (or never begin), and replacing one would put a regular file in its place.
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileSystem", "it is a folder");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("FileSystem", "it is a character device, not a regular file");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("FileSystem", "it is a block device, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileSystem", "it is a FIFO (named pipe), not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileSystem", "it is a socket, not a regular file");
    return QCoreApplication::translate("FileSystem", "it is not a regular file");
}

int openFile(const char* name, int flags, mode_t mode = 0)
{
    if (injectedFileFault(FileCall::Open, name))
        return -1;
    int fd;
    do
        fd = ::open(name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The system calls below that a test may make fail (FileFaults.h); each behaves as the call it wraps.
int closeFile(int fd)
{
    if (injectedFileFault(FileCall::Close, nullptr)) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return ::close(fd);
}

int renameFile(const char* from, const char* to)
{
    return injectedFileFault(FileCall::Rename, to) ? -1 : ::rename(from, to);
}

int changeOwner(int fd, uid_t uid, gid_t gid)
{
    return injectedFileFault(FileCall::Mode, nullptr) ? -1 : ::fchown(fd, uid, gid);
}

int changeMode(int fd, mode_t mode)
{
    return injectedFileFault(FileCall::Mode, nullptr) ? -1 : ::fchmod(fd, mode);
}

int truncateFile(int fd, off_t size)
{
    return injectedFileFault(FileCall::Write, nullptr) ? -1 : ::ftruncate(fd, size);
}

int lockFile(int fd, int operation)
{
    return injectedFileFault(FileCall::Lock, nullptr) ? -1 : ::flock(fd, operation);
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // A failed close can be the first report of a failed write (on a network file system).
    int close()
    {
        const int fd = std::exchange(m_fd, -1);
        return closeFile(fd) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int m_fd;
};

// Writes all of `size` bytes at `offset`: 0, or the error number of the write that failed.
int writeAll(int fd, const char* data, qint64 size, off_t offset)
{
    while (size > 0) {
        if (const int err = injectedFileFault(FileCall::Write, nullptr))
            return err;
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(qMin<qint64>(size, 1 << 30)), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

// Some file systems cannot sync a file at all; that is no failure of the write.
int syncFile(int fd)
{
    if (const int err = injectedFileFault(FileCall::Sync, nullptr))
        return err;
    if (::fsync(fd) == 0)
        return 0;
    return errno == EINVAL || errno == ENOTSUP || errno == ENOSYS || errno == EINTR ? 0 : errno;
}

QByteArray folderOf(const QByteArray& target);

// Returned by followLinks for a link that the kernel's protected_symlinks rule would not follow.
constexpr int kUntrustedLink = -1;

// The kernel follows a link in a sticky folder that others may write (/tmp) only when the link is the follower's own
// or the folder owner's: another user's link there is a trap. Following links by hand must keep that rule.
bool untrustedLink(const QByteArray& link, const struct stat& st)
{
    const QByteArray folder = folderOf(link);
    struct stat dir;
    if (::stat(folder.isEmpty() ? "." : folder.constData(), &dir) != 0)
        return false;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return shared && st.st_uid != ::geteuid() && st.st_uid != dir.st_uid;
}

// The file that `path` finally names, as the bytes of its name. The links are followed by hand so that a dangling
// link still names the file to create; a relative link is read from the link's own folder. The names stay bytes: a
// link to a name that is not valid UTF-8 would not survive decoding and would name another file. 0, or ELOOP for a
// loop of links, kUntrustedLink for a link that the kernel would refuse to follow.
int followLinks(const QString& path, QByteArray* target)
{
    QByteArray current = QFile::encodeName(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (current.isEmpty() || ::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = current;
            return 0;
        }
        if (untrustedLink(current, st))
            return kUntrustedLink;
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(current.constData(), link.data(), static_cast<size_t>(link.size()));
        if (n <= 0) { // gone meanwhile: opening it reports what is there now
            *target = current;
            return 0;
        }
        link.truncate(n);
        if (link.startsWith('/')) {
            current = link;
        } else {
            const qsizetype slash = current.lastIndexOf('/');
            current = slash < 0 ? link : current.left(slash + 1) + link;
        }
    }
    return ELOOP;
}

// Gives the copy the file's extended attributes (its access control list among them, which is one): false when one
// of them cannot be copied, so that the file is written in place instead of losing it.
bool copyAttributes(const QByteArray& from, int to)
{
    ssize_t size = ::llistxattr(from.constData(), nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP || errno == ENODATA;
    QByteArray names(size, Qt::Uninitialized);
    size = ::llistxattr(from.constData(), names.data(), static_cast<size_t>(names.size()));
    if (size < 0)
        return false;
    names.truncate(size);
    for (const QByteArray& attr : names.split('\0')) {
        if (attr.isEmpty())
            continue;
        const ssize_t length = ::lgetxattr(from.constData(), attr.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, Qt::Uninitialized);
        const ssize_t got = ::lgetxattr(from.constData(), attr.constData(), value.data(), static_cast<size_t>(length));
        if (got < 0)
            return false;
        // A security label the policy will not let us set is the folder's anyway (SELinux gives a new file that).
        if (::fsetxattr(to, attr.constData(), value.constData(), static_cast<size_t>(got), 0) != 0 &&
            !attr.startsWith("security."))
            return false;
    }
    return true;
}

enum class Replaced { Done, Failed, InPlace };

struct TempFile {
    QByteArray name; // removed on destruction unless cleared
    int fd = -1;
    TempFile() = default;
    // A copy would close the descriptor and remove the file twice.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
};

// The temporary name must fit where the file's own does (255 bytes): at most 100 bytes of that name, cut before a
// character's continuation bytes.
constexpr qsizetype kTempBaseMax = 100;

QByteArray tempBase(const QByteArray& target, bool* cut = nullptr)
{
    QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    if (cut)
        *cut = base.size() > kTempBaseMax;
    if (base.size() > kTempBaseMax) {
        qsizetype at = kTempBaseMax;
        while (at > 0 && (static_cast<unsigned char>(base[at]) & 0xC0) == 0x80)
            --at;
        base.truncate(at);
    }
    return base;
}

QByteArray folderOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray() : target.left(slash + 1);
}

// A new private file beside `target`, named ".NAME.tolvo-XXXX": 0, or the error number.
int createTemp(const QByteArray& target, mode_t mode, TempFile* temp)
{
    const QByteArray prefix = folderOf(target) + '.' + tempBase(target) + ".tolvo-";
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp->name = prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        temp->fd = openFile(temp->name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (temp->fd >= 0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    const int err = errno;
    temp->name.clear();
    return err;
}

// A rename is a change of the folder, which fsync on the file does not make durable: without this, a power cut soon
// after a save that was reported done can bring back the old file. 0, or the error of a failing disk: the rename has
// happened, but it may not last, and a save must not be reported done. Some file systems cannot sync a folder, and a
// folder that we may write but not read cannot be opened to sync it; neither is a failure.
int syncFolder(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const char* name = folder.isEmpty() ? "." : folder.constData();
    int fd;
    do
        fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return 0;
    int err = injectedFileFault(FileCall::FolderSync, name);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    ::close(fd);
    return err == EINVAL || err == ENOTSUP || err == ENOSYS || err == EINTR || err == EROFS ? 0 : err;
}

// The atomic path: a temporary file in the same folder that takes the old file's owner, group and mode, then one
// rename. InPlace: a replacement cannot be made here or would change the file's owner.
Replaced replaceFile(const QByteArray& target, const QByteArray& content, const struct stat* old, NewFileAccess access,
                     QString* why)
{
    // An existing file's copy stays private until it takes the file's own mode; a new file gets the usual mode.
    const mode_t mode = old || access != NewFileAccess::Default ? 0600 : 0666;
    // A secret keeps only the owner's part of the old mode, so it never takes a wider one at the rename.
    const mode_t keep = access == NewFileAccess::Secret ? 0700 : 07777;
    TempFile temp;
    if (const int err = createTemp(target, mode, &temp)) {
        // A folder where the user may not create files, such as a shared game installation: the file itself may
        // still be writable.
        if (old && (err == EACCES || err == EPERM))
            return Replaced::InPlace;
        *why = describe(err);
        return Replaced::Failed;
    }
    int err = 0;
    if (old) {
        struct stat now;
        if (::fstat(temp.fd, &now) != 0) {
            *why = describe(errno);
            return Replaced::Failed;
        }
        if ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
            changeOwner(temp.fd, old->st_uid, old->st_gid) != 0) {
            err = errno;
            // Another user's file: a replacement would become ours and could shut its owner out.
            if (err == EPERM)
                return Replaced::InPlace;
            *why = describe(err);
            return Replaced::Failed;
        }
    }
    if ((err = writeAll(temp.fd, content.constData(), content.size(), 0)) != 0 || (err = syncFile(temp.fd)) != 0) {
        *why = describe(err);
        return Replaced::Failed;
    }
    // After the content and the owner: both clear the set-user-ID and set-group-ID bits.
    if (old && changeMode(temp.fd, old->st_mode & keep) != 0) {
        *why = describe(errno);
        return Replaced::Failed;
    }
    // After the mode, which would change an access control list's mask. A secret takes none: an access control list
    // could let others read it.
    if (old && access != NewFileAccess::Secret && !copyAttributes(target, temp.fd))
        return Replaced::InPlace;
    const int fd = std::exchange(temp.fd, -1);
    if (closeFile(fd) != 0 && errno != EINTR) {
        *why = describe(errno);
        return Replaced::Failed;
    }
    if (renameFile(temp.name.constData(), target.constData()) != 0) {
        err = errno;
        // Another user's file in a folder with the sticky bit (/tmp) may be written but not replaced, and nor may a
        // file mounted over another (a container's bind mount of one settings file): EBUSY.
        if (old && (err == EACCES || err == EPERM || err == EBUSY))
            return Replaced::InPlace;
        *why = describe(err);
        return Replaced::Failed;
    }
    temp.name.clear();
    if (const int err = syncFolder(target)) {
        *why = QCoreApplication::translate("FileSystem",
                                           "the file was replaced, but the change may not last a power cut (%1)")
                   .arg(describe(err));
        return Replaced::Failed;
    }
    return Replaced::Done;
}

// Writes over the file's own bytes, for the cases where it may not be replaced. The space is reserved before the
// first byte changes, so a full disk leaves the file as it was; a later failure puts the old content back.
// `expected` is the file as it was checked: the name is opened without following a link and must still be that
// file, so that nobody who can write the folder gets the write redirected (to a file of root's, say) in between.
// `setMode`, when given, is the mode the file takes before its first byte changes (a backup copy written in place).
bool writeInPlace(const QByteArray& name, const QByteArray& content, const struct stat& expected, NewFileAccess access,
                  QString* why, const mode_t* setMode = nullptr)
{
    // O_NONBLOCK: should a FIFO have taken the file's place, opening it must not wait for a reader.
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    bool restorable = true;
    int raw = openFile(name.constData(), O_RDWR | kFlags);
    if (raw < 0 && errno == EACCES) {
        restorable = false;
        raw = openFile(name.constData(), O_WRONLY | kFlags);
    }
    if (raw < 0) {
        *why = errno == ELOOP ? QCoreApplication::translate("FileSystem",
                                                            "the file was replaced by a link while it was being saved")
                              : describe(errno);
        return false;
    }
    Fd fd(raw);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        *why = describe(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = notRegular(st.st_mode);
        return false;
    }
    if (st.st_dev != expected.st_dev || st.st_ino != expected.st_ino) {
        *why = QCoreApplication::translate("FileSystem", "the file was replaced by another while it was being saved");
        return false;
    }
    // A secret must not go into a file that others may read, and this file keeps its place: narrow it first.
    if (access == NewFileAccess::Secret && (st.st_mode & 077) != 0) {
        if (changeMode(fd.get(), st.st_mode & 0700) != 0) {
            *why = QCoreApplication::translate("FileSystem",
                                               "others may read the file and its mode cannot be narrowed (%1)")
                       .arg(describe(errno));
            return false;
        }
        st.st_mode &= ~mode_t(07077);
    }
    if (setMode && (st.st_mode & 07777) != *setMode) {
        if (changeMode(fd.get(), *setMode) != 0) {
            *why = describe(errno);
            return false;
        }
        st.st_mode = (st.st_mode & ~mode_t(07777)) | *setMode;
    }
    QByteArray old;
    if (restorable) {
        old.resize(static_cast<qsizetype>(st.st_size));
        qsizetype used = 0;
        while (used < old.size()) {
            const ssize_t n = ::pread(fd.get(), old.data() + used, static_cast<size_t>(old.size() - used), used);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            used += n;
        }
        restorable = used == old.size();
    }
    const off_t newSize = static_cast<off_t>(content.size());
    auto failWith = [&](int err) {
        if (restorable && writeAll(fd.get(), old.constData(), old.size(), 0) == 0)
            (void)!truncateFile(fd.get(), st.st_size);
        *why = describe(err);
        return false;
    };
    if (newSize > st.st_size) {
        int err = injectedFileFault(FileCall::Write, nullptr);
        if (err == 0)
            err = ::posix_fallocate(fd.get(), 0, newSize);
        if (err == ENOSPC || err == EFBIG || err == EDQUOT || err == EIO) {
            (void)!truncateFile(fd.get(), st.st_size); // a partial reservation may have grown it
            *why = describe(err);
            return false;
        }
        // Any other answer means the file system cannot reserve space; the writes below are still checked.
    }
    if (const int err = writeAll(fd.get(), content.constData(), content.size(), 0))
        return failWith(err);
    if (newSize < st.st_size && truncateFile(fd.get(), newSize) != 0)
        return failWith(errno);
    if (const int err = syncFile(fd.get()))
        return failWith(err);
    // A write by anyone but root clears the set-ID bits; the owner can put them back, others need not.
    struct stat after;
    if (::fstat(fd.get(), &after) == 0 && (after.st_mode & 07777) != (st.st_mode & 07777))
        (void)changeMode(fd.get(), st.st_mode & 07777);
    if (const int err = fd.close()) {
        *why = describe(err);
        return false;
    }
    return true;
}

} // namespace

ReadStatus readWholeFile(const QString& path, QByteArray* content, QString* error, ReadLock lock)
{
    content->clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0) {
        const int err = name.isEmpty() ? ENOENT : errno;
        // A dangling link reads as a missing file: it names the file to create.
        if (err == ENOENT || err == ENOTDIR)
            return ReadStatus::Missing;
        setError(error, cannotRead(path, describe(err)));
        return ReadStatus::Failed;
    }
    // Refused before it is opened: opening a FIFO waits for a writer, and a device never ends.
    if (!S_ISREG(st.st_mode)) {
        setError(error, cannotRead(path, notRegular(st.st_mode)));
        return ReadStatus::Failed;
    }
    Fd fd(openFile(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        const int err = errno;
        if (err == ENOENT)
            return ReadStatus::Missing;
        setError(error, cannotRead(path, describe(err)));
        return ReadStatus::Failed;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, cannotRead(path, S_ISREG(st.st_mode) ? describe(errno) : notRegular(st.st_mode)));
        return ReadStatus::Failed;
    }
    // Writers lock the file itself (FileWriteLock) while they write it, in place among others. The shared lock is
    // given back with the descriptor; the size is taken again below, once the writer is done.
    if (lock == ReadLock::Shared) {
        QDeadlineTimer deadline(kReadLockWaitMs);
        int pause = 1;
        while (lockFile(fd.get(), LOCK_SH | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                break; // a file system without locks: read as before
            if (deadline.hasExpired()) {
                setError(error, cannotRead(path, QCoreApplication::translate(
                                                     "FileSystem", "another program is still writing it (it holds a "
                                                                   "lock on the file)")));
                return ReadStatus::Failed;
            }
            QThread::msleep(static_cast<unsigned long>(pause));
            pause = qMin(pause * 2, 20);
        }
        if (::fstat(fd.get(), &st) != 0) {
            setError(error, cannotRead(path, describe(errno)));
            return ReadStatus::Failed;
        }
    }
    auto tooLarge = [&] {
        setError(error, cannotRead(path, QCoreApplication::translate("FileSystem", "the file is too large")));
        return ReadStatus::Failed;
    };
    if (st.st_size > kMaxFileSize)
        return tooLarge();
    // One byte more than the file's size, so that a single read also sees its end.
    QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > kMaxFileSize)
                return tooLarge();
            bytes.resize(qMin<qint64>(bytes.size() * 2, kMaxFileSize + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + used, static_cast<size_t>(bytes.size() - used));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, cannotRead(path, describe(errno)));
            return ReadStatus::Failed;
        }
        if (n == 0)
            break;
        used += n;
    }
    bytes.truncate(used);
    *content = std::move(bytes);
    return ReadStatus::Ok;
}

bool startPrivateFile(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray folder = folderOf(name);
    folder.chop(1); // the trailing slash
    if (folder.isEmpty())
        return setError(error, cannotWrite(path, QCoreApplication::translate("FileSystem", "not a full path")));
    // The folders above are the user's usual ones (~/.local/state), made as any program makes them; the last is ours.
    const QString above = QFile::decodeName(folderOf(folder));
    if (!QFileInfo(above).isDir() && !QDir().mkpath(above))
        return setError(error,
                        QCoreApplication::translate("FileSystem", "cannot create the folder %1").arg(native(above)));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return setError(error, QCoreApplication::translate("FileSystem", "cannot create %1: %2")
                                   .arg(native(QFile::decodeName(folder)), describe(errno)));
    // The folder itself: ours and private, so that nobody else can put a link at the file's name afterwards.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return setError(error, QCoreApplication::translate("FileSystem", "cannot use %1: %2")
                                   .arg(native(QFile::decodeName(folder)),
                                        errno == ELOOP || errno == ENOTDIR
                                            ? QCoreApplication::translate(
                                                  "FileSystem", "a link or a file stands in the folder's place")
                                            : describe(errno)));
    struct stat st {};
    if (::fstat(dir, &st) != 0 || st.st_uid != ::geteuid() || ::fchmod(dir, 0700) != 0) {
        ::close(dir);
        return setError(error,
                        QCoreApplication::translate("FileSystem", "cannot use %1: the folder belongs to another user")
                            .arg(native(QFile::decodeName(folder))));
    }
    const QByteArray base = name.mid(name.lastIndexOf('/') + 1);
    const int fd =
        ::openat(dir, base.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
    const int openError = errno;
    ::close(dir);
    if (fd < 0)
        return setError(error, cannotWrite(path, openError == ELOOP ? QCoreApplication::translate(
                                                                          "FileSystem", "a link stands at its name")
                                                                    : describe(openError)));
    QString why;
    if (::fstat(fd, &st) != 0)
        why = describe(errno);
    else if (!S_ISREG(st.st_mode))
        why = notRegular(st.st_mode);
    else if (st.st_uid != ::geteuid())
        why = QCoreApplication::translate("FileSystem", "the file belongs to another user");
    // A hard link planted at the name would be one of the user's own files under another name: emptied and narrowed.
    else if (st.st_nlink != 1)
        why = QCoreApplication::translate("FileSystem", "it has other names (hard links)");
    // Private before the first byte, then emptied: a game may print what its command line carries.
    if (why.isEmpty() && (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0))
        why = describe(errno);
    ::close(fd);
    if (!why.isEmpty())
        return setError(error, cannotWrite(path, why));
    return true;
}

bool restrictToOwner(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT ||
               setError(error, QCoreApplication::translate("FileSystem", "cannot make %1 private: %2")
                                   .arg(native(path), describe(errno)));
    if ((st.st_mode & 077) == 0)
        return true;
    if (::chmod(name.constData(), st.st_mode & 07700) != 0)
        return setError(
            error,
            QCoreApplication::translate("FileSystem", "cannot make %1 private: %2").arg(native(path), describe(errno)));
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error, NewFileAccess access)
{
    auto fail = [&](const QString& why) { return setError(error, cannotWrite(path, why)); };
    // A file too large to be read back would lock every later read and write out.
    if (content.size() > kMaxFileSize)
        return fail(QCoreApplication::translate("FileSystem",
                                                "the file would grow beyond the largest size that can be read back"));
    QByteArray name;
    if (const int err = followLinks(path, &name))
        return fail(describe(err));
    if (name.isEmpty())
        return fail(QCoreApplication::translate("FileSystem", "no file name given"));
    struct stat st;
    bool existed = true;
    if (::stat(name.constData(), &st) != 0) {
        if (errno != ENOENT)
            return fail(describe(errno));
        existed = false;
    }
    if (existed) {
        if (!S_ISREG(st.st_mode))
            return fail(notRegular(st.st_mode));
        if (::access(name.constData(), W_OK) != 0)
            return fail(errno == EACCES ? QCoreApplication::translate("FileSystem", "the file is read-only")
                                        : describe(errno));
    }
    QString why;
    // Every name of a file with several hard links must see the change: a replacement would split them.
    if (!existed || st.st_nlink <= 1) {
        switch (replaceFile(name, content, existed ? &st : nullptr, access, &why)) {
        case Replaced::Done:
            return true;
        case Replaced::Failed:
            return fail(why);
        case Replaced::InPlace:
            break;
        }
    }
    // Only an existing file is written in place: a new one always goes through a replacement.
    if (!writeInPlace(name, content, st, access, &why))
        return fail(why);
    return true;
}

bool writeOwnFile(const QString& path, const QByteArray& content, const QString& like, QString* error)
{
    auto fail = [&](const QString& why) { return setError(error, cannotWrite(path, why)); };
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return fail(QCoreApplication::translate("FileSystem", "no file name given"));
    // Whoever could read the file may read its copy; a file of another owner or group gives its copy to us, so only
    // the owner's part of its mode stays.
    mode_t mode = 0600;
    struct stat st;
    if (::stat(QFile::encodeName(like).constData(), &st) == 0) {
        mode = st.st_mode & 0777;
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
            mode &= 0700;
    }
    TempFile temp;
    if (const int err = createTemp(name, 0600, &temp)) {
        // A folder where we may not create files (a shared game installation) can still hold a backup of our own from
        // before: written in place, as long as the name is that plain file of ours and no link (never followed).
        struct stat own;
        if ((err == EACCES || err == EPERM) && ::lstat(name.constData(), &own) == 0 && S_ISREG(own.st_mode) &&
            own.st_uid == ::geteuid() && own.st_nlink == 1) {
            QString why;
            return writeInPlace(name, content, own, NewFileAccess::Default, &why, &mode) || fail(why);
        }
        return fail(describe(err));
    }
    int err = 0;
    // The mode goes on our own descriptor before the first byte: umask does not narrow it, and it reaches nothing
    // but our file.
    if (changeMode(temp.fd, mode) != 0 || (err = writeAll(temp.fd, content.constData(), content.size(), 0)) != 0 ||
        (err = syncFile(temp.fd)) != 0)
        return fail(describe(err ? err : errno));
    const int fd = std::exchange(temp.fd, -1);
    if (closeFile(fd) != 0 && errno != EINTR)
        return fail(describe(errno));
    // The rename replaces the name itself: a link planted there goes, its target stays as it was.
    if (renameFile(temp.name.constData(), name.constData()) != 0)
        return fail(describe(errno));
    temp.name.clear();
    if (const int err = syncFolder(name))
        return fail(QCoreApplication::translate("FileSystem",
                                                "the file was replaced, but the change may not last a power cut (%1)")
                        .arg(describe(err)));
    return true;
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes what writers killed between creating their temporary file and the rename left behind: the regular files of
// ours named exactly as the temporary files of `target` are. Only the holder of the lock may do it, as no one else
// writes that file meanwhile. A name cut short for its temporary files might share them with another file: left alone.
// A temporary name cut to 100 bytes may be that of another file whose name begins with the same bytes, and whose save,
// under its own lock, may be under way. Such a name is taken for `target`'s only when no other file of the folder
// shares the cut name, and only once it is older than any save takes.
bool cutNameIsOurs(DIR* dir, const QByteArray& target, const QByteArray& base, const struct stat& temp)
{
    constexpr time_t kOldEnough = time_t{10} * 60;
    if (::time(nullptr) - temp.st_mtime < kOldEnough)
        return false;
    const QByteArray own = target.mid(target.lastIndexOf('/') + 1);
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The file's own lock file shares it too.
        if (name != own && name != own + ".lock" && name.startsWith(base))
            return false;
    }
    return true;
}

void removeStaleTempsOf(const QByteArray& target)
{
    bool cut = false;
    const QByteArray base = tempBase(target, &cut);
    const QByteArray prefix = '.' + base + ".tolvo-";
    const QByteArray folder = folderOf(target);
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return;
    QList<QByteArray> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (!entryName.startsWith(prefix) || entryName.size() == prefix.size())
            continue;
        // Exactly as createTemp makes them: a 64-bit number in base 36, lower case, without leading zeros.
        const QByteArray suffix = entryName.mid(prefix.size());
        bool number = false;
        const qulonglong value = suffix.toULongLong(&number, 36);
        const bool ours = number && QByteArray::number(value, 36) == suffix;
        struct stat st;
        if (ours && ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            stale.append(entryName);
    }
    // Removed after the listing: checking a cut name lists the folder anew.
    for (const QByteArray& name : std::as_const(stale)) {
        struct stat st;
        if (cut && (::fstatat(::dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
                    !cutNameIsOurs(dir, target, base, st)))
            continue;
        (void)::unlinkat(::dirfd(dir), name.constData(), 0);
    }
    ::closedir(dir);
}

} // namespace

void removeStaleTemporaries(const QString& path)
{
    removeStaleTempsOf(QFile::encodeName(path));
}

FileWriteLock::FileWriteLock(const QString& path)
{
    QByteArray target;
    if (followLinks(path, &target) != 0 || target.isEmpty())
        return; // a loop of links: the write fails anyway
    m_name = target + ".lock";
    m_path = QFile::decodeName(m_name);
}

FileWriteLock::~FileWriteLock()
{
    if (m_fileFd >= 0)
        ::close(m_fileFd);
    if (m_fd >= 0) {
        // Removed while still held: a writer waiting on this file finds its name gone and locks a new one.
        ::unlink(m_name.constData());
        ::close(m_fd);
    }
}

bool FileWriteLock::acquire(QString* error, int timeoutMs)
{
    if (m_path.isEmpty() || isLocked())
        return true;
    LockWait pause(timeoutMs);
    const QByteArray& name = m_name;
    const QByteArray target = name.chopped(5);
    const QString file = QFile::decodeName(target);
    // Gives the lock file back when the file itself stays locked by another writer.
    auto giveUp = [this] {
        if (m_fd >= 0) {
            ::unlink(m_name.constData());
            ::close(std::exchange(m_fd, -1));
        }
        return false;
    };
    for (;;) {
        const int fd =
            openFile(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0666);
        if (fd < 0)
            break; // no lock file can be made here: the file itself is still locked below
        if (lockFile(fd, LOCK_EX | LOCK_NB) == 0) {
            // The lock counts only on the file that the name still has: the previous holder removes its file.
            struct stat held;
            struct stat named;
            const bool own = ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && sameFile(held, named);
            if (own && S_ISREG(held.st_mode)) {
                m_fd = fd;
                break;
            }
            ::close(fd);
            if (own)
                break; // something else than a file has that name: only the file itself is locked
            if (pause.hasExpired())
                return pause.wait(error, m_path);
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK && err != EINTR)
            break; // a file system without locks
        if (!pause.wait(error, m_path))
            return false;
    }
    // The file itself, shared by all its names. Only a regular file is opened: opening a device may act on it.
    for (;;) {
        struct stat named;
        if (::stat(target.constData(), &named) != 0 || !S_ISREG(named.st_mode))
            break; // not created yet (a new file has no other name), or the write refuses it
        constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
        int fd = openFile(target.constData(), O_RDONLY | kFlags);
        if (fd < 0 && errno == EACCES)
            fd = openFile(target.constData(), O_WRONLY | kFlags); // a file we may write but not read
        if (fd < 0)
            break; // the write reports why it cannot open the file
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            break;
        }
        if (lockFile(fd, LOCK_EX | LOCK_NB) == 0) {
            // A writer that replaced the file meanwhile left this lock on a file that no longer has the name.
            if (::stat(target.constData(), &named) == 0 && sameFile(held, named)) {
                m_fileFd = fd;
                break;
            }
            ::close(fd);
            if (pause.hasExpired()) {
                pause.waitForFile(error, file); // gives the reason
                return giveUp();
            }
            continue;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK && err != EINTR)
            break; // a file system without locks
        if (!pause.waitForFile(error, file))
            return giveUp();
    }
    if (isLocked())
        removeStaleTempsOf(target);
    return true;
}
