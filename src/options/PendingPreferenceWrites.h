// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini/FileSystem.h"
#include "ini/IniFile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

struct PreferenceWrite {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// The window's preference writes, which must not wait for a lock that another program holds (a stopped tolvo-ini, a
// script): a write that cannot take the lock at once is kept and tried again in the background, and a later value of
// the same key replaces the kept one. Reads through the preference store see the kept values.
//
// One queue is active per process, set by the window; without one (tolvo-ini, tolvo --set) a write waits for the
// lock as long as the file layer does, then fails with the reason.
class PendingPreferenceWrites : public QObject {
    Q_OBJECT
public:
    explicit PendingPreferenceWrites(QObject* parent = nullptr);
    // A last attempt, with the usual wait, for what is still kept: the program may end without a closed window.
    ~PendingPreferenceWrites() override;

    static PendingPreferenceWrites* active();
    // How the preference file is read: without waiting for another program's lock while a queue is active (the
    // window must not freeze; every write reads the file again under the lock), else as any file is.
    static ReadLock readLock() { return active() ? ReadLock::None : ReadLock::Shared; }
    void activate();

    // Written at once when the lock is free and nothing is kept for that file; else kept (Busy, with the reason).
    IniResult write(const QString& file, const QByteArray& section, const QByteArray& key, const QByteArray& value);
    // Several writes into one file, stored together in one write of the file, or kept together.
    IniResult write(const QString& file, const QList<PreferenceWrite>& writes);

    // While a profile is active, every write of one of its keys into the options in use goes to the profile's
    // section as well, in the same write of the file (kept and retried with it): the profile is always what the
    // user last saw in it. Empty: no profile.
    void setMirrorSection(const QByteArray& section) { m_mirror = section; }
    const QByteArray& mirrorSection() const { return m_mirror; }
    // The value kept for that key, when one is.
    std::optional<QByteArray> kept(const QString& file, const QByteArray& section, const QByteArray& key) const;
    bool isBusy() const { return !m_kept.isEmpty(); }

    // Writes what is kept, waiting for the lock up to `timeoutMs`: true when nothing is left (a write that failed for
    // another reason than the lock is given up and reported by failed()); else `error` says why.
    bool flush(QString* error, int timeoutMs);
    // Forgets what is kept, once the user has been told that it could not be stored.
    void discard();
    // The wait of the last attempt when the window closes (10 seconds, as any writer waits).
    int lastWait() const { return m_lastWait; }
    void setLastWait(int ms) { m_lastWait = ms; }

signals:
    // The preference file is held by another program (true), or every kept write is stored (false).
    void busyChanged(bool busy);
    // Kept writes were given up for a reason other than the lock (a full disk, a file that cannot be read), which no
    // retry mends: `reason` says why. Nobody connected: a warning on the console.
    void failed(const QString& reason);

private:
    struct Kept {
        QString file;
        QByteArray section;
        QByteArray key;
        QByteArray value;
    };

    void retry();
    void setBusy(bool busy);

    QList<Kept> m_kept; // in the order written, one per key
    QTimer m_retry;
    int m_lastWait = kLockWaitMs;
    QByteArray m_mirror;
    bool m_busy = false;
};
