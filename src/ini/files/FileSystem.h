// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

enum class ReadStatus { Ok, Missing, Failed };

// Files larger than this are refused rather than read into memory: no INI or text file of the game comes near it.
inline constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

// Missing: nothing is there (or a symbolic link names a file not created yet). Failed, with the reason: something is
// there and cannot be read, including anything that is not a regular file (a folder, a device, a FIFO, a socket),
// which is refused before it is opened, and a loop of links.
//
// A file that a writer is writing in place could be read half old, half new: a plain read waits (on Unix, by a shared
// lock on the file itself) while a writer holds the file's lock, at most kReadLockWaitMs, and then fails saying that
// another program is still writing the file, rather than read it torn or keep a window waiting longer. A read made
// while the caller holds the file's FileWriteLock passes HeldByCaller: it would otherwise wait for itself. None reads
// without the lock: for the window's own preference file, which must not keep the window waiting, is written in place
// only in the rare cases below, and whose writes read it again under the lock before they change it.
enum class ReadLock { Shared, HeldByCaller, None };
inline constexpr int kReadLockWaitMs = 2000;
ReadStatus readWholeFile(const QString& path, QByteArray* content, QString* error = nullptr,
                         ReadLock lock = ReadLock::Shared);

// Who may read a file that a write creates; an existing file keeps its own owner, group and mode, except a Secret
// one: that file is the owner's alone before its first byte is written, whatever mode the file had before (a launcher
// that holds a password, saved over a readable one).
enum class NewFileAccess { Default, OwnerOnly, Secret };

// Replaces the file so that a crash or a full disk leaves either the old or the new content: the new content goes
// to a temporary file in the same folder, is flushed and checked, takes the old file's owner, group and mode, and
// replaces the file in one rename. Any failure cancels the save and leaves the old file whole; `error` then says
// why ("No space left on device").
//
// A symbolic link is followed and its target replaced; a link to a file not created yet creates that file when its
// folder exists. Anything but a regular file is refused. The folder is not created.
//
// The file is written in place instead (every byte checked, space reserved first, the old content put back on a
// failure where it can be) where a replacement would do harm: a file with more than one hard link (every name must
// see the change), a writable file in a folder where the user may not create files (a shared game installation), and
// a file whose owner and group a replacement could not keep (another user's file), and a file mounted over another
// (a bind mount), which no rename may replace.
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);
bool writeFileAtomically(const QString& path, const QByteArray& content, QString* error, NewFileAccess access);

// Writes `content` as a new file of our own named `path`, readable by whoever may read the file `like` (only by its
// owner when that is not us, or when it cannot be read): a temporary file that takes that mode before its first byte,
// then renamed over the name. Whatever has the name already is replaced, never written through: a symbolic link
// planted there (in a folder others may write) is replaced itself, its target left alone. For a backup copy.
bool writeOwnFile(const QString& path, const QByteArray& content, const QString& like, QString* error = nullptr);

// Creates `path` or empties it, as a file that only its owner may read, in a folder that only its owner may enter,
// both created where missing. For a log that others must neither read nor redirect: on Unix a link at the file's
// name or in the folder's place is refused, not followed, as is a file or folder of another user; the file's mode is
// set on its open descriptor before its first byte. False, with the reason, when that cannot be done.
bool startPrivateFile(const QString& path, QString* error = nullptr);

// Makes an existing file readable by its owner alone before a secret goes into it: on Unix the group's and others'
// access bits are cleared and nothing else about the file changes (a link is followed). A missing file is left to
// be created private. False, with the reason, when the access cannot be narrowed (another user's file). On Windows
// a file below the user's own profile is private already and nothing is done.
bool restrictToOwner(const QString& path, QString* error = nullptr);

// Serialises the read-modify-write of one file across processes: an advisory lock on a lock file named after the file
// with ".lock" added, beside it (beside the target of a link), removed again when the lock is released. Where no lock
// file can be made (a read-only folder) the write goes ahead without that one.
//
// On Unix the lock is flock() on that file: the system releases it when its holder dies, so a lock file left behind
// holds nobody up, and taking it costs no write to the disk (QLockFile syncs its lock file to disk on every lock,
// which doubled the cost of writing one preference). An existing file is also locked itself (flock on its own
// descriptor), after the lock file: the lock file goes by name, but two hard-link names are one file, and a folder
// where no lock file can be made still has the file. The holder removes the temporary files of that name that a
// writer killed mid-save left behind. On Windows the lock file is opened without sharing (the system closes it
// when its holder dies and removes it on close); where none can be made, an existing file is locked itself with
// LockFileEx on a byte far beyond its end (Windows byte-range locks are mandatory: the content stays readable and
// writable). Not both: Windows refuses to replace a file that is open.

// Removes the temporary files of `path` (its name as given, no link followed) that a writer killed mid-save left
// behind; only files of ours, named exactly as the writers name them, go. Only while holding the lock under which
// every write of `path` is made (a backup's: the lock of the file it copies). Nothing on Windows.
void removeStaleTemporaries(const QString& path);

// How long a writer waits for another to release a file's lock before it gives up.
inline constexpr int kLockWaitMs = 10000;

class FileWriteLock {
public:
    explicit FileWriteLock(const QString& path);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Waits while another writer holds the lock; false, with the reason, only when it still does after `timeoutMs`.
    bool acquire(QString* error, int timeoutMs = kLockWaitMs);
    // Whether a lock is held: false before acquire() and where none could be made.
    bool isLocked() const;

private:
    QString m_path;
    QByteArray m_name; // the lock file's name as bytes (Unix): a name that is not UTF-8 must not change
    int m_fd = -1;     // the lock file's descriptor (Unix)
    int m_fileFd = -1; // the file's own descriptor, locked itself (Unix)
    std::unique_ptr<QLockFile> m_lock;
};

// The existing entry of `folder` whose name equals `name` without regard to letter case (the exact name first),
// as a full path; the empty text when there is none. The game matches its files that way on every platform.
QString findNoCase(const QString& folder, const QString& name);

// `relative` below `base`, each part matched without regard to case; parts that do not exist are kept as given.
QString resolveNoCase(const QString& base, const QString& relative);
