// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the platform halves of the file layer; not part of its interface.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QString>
#include <QThread>

namespace filesystem_detail {

inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

inline QString cannotRead(const QString& path, const QString& why)
{
    return QCoreApplication::translate("FileSystem", "cannot read %1: %2").arg(native(path), why);
}

inline QString cannotWrite(const QString& path, const QString& why)
{
    return QCoreApplication::translate("FileSystem", "cannot write %1: %2").arg(native(path), why);
}

inline bool setError(QString* error, QString text)
{
    if (error)
        *error = std::move(text);
    return false;
}

// The pause between attempts to take a write lock held by another writer, up to a deadline.
class LockWait {
public:
    explicit LockWait(int timeoutMs) : m_deadline(timeoutMs) {}

    bool hasExpired() const { return m_deadline.hasExpired(); }

    // Sleeps a little and returns true, or, once the deadline has passed, gives the reason and returns false.
    bool wait(QString* error, const QString& lockPath)
    {
        return waitOr(error, [&] {
            return QCoreApplication::translate("FileSystem",
                                               "cannot write %1: another program is still writing it (lock file %2)")
                .arg(native(lockPath.chopped(5)), native(lockPath));
        });
    }

    // The same for a lock on the file itself (the file has no lock file of its own, or is shared by hard links).
    bool waitForFile(QString* error, const QString& file)
    {
        return waitOr(error, [&] {
            return QCoreApplication::translate(
                       "FileSystem",
                       "cannot write %1: another program is still writing it (it holds a lock on the file)")
                .arg(native(file));
        });
    }

private:
    template <typename Reason> bool waitOr(QString* error, Reason reason)
    {
        if (m_deadline.hasExpired())
            return setError(error, reason());
        QThread::msleep(static_cast<unsigned long>(m_pause));
        m_pause = qMin(m_pause * 2, 20);
        return true;
    }

    QDeadlineTimer m_deadline;
    int m_pause = 1; // writers hold the lock for a few milliseconds: poll often at first
};

} // namespace filesystem_detail
