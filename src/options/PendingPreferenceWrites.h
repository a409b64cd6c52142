// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini/IniFile.h"
#include "ini/files/FileSystem.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// For the window's preference writes only: their failure already reached the window's notice through the active
// queue's failed(), so the caller has nothing to add. Everything else must look at the result itself.
void toldByTheWindow(const IniResult& result);

struct PreferenceWrite {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// The window's preference writes, the one way into the preference file while the window is open. They never wait
// and never drop a value:
// - a write that cannot take the lock at once (a stopped tolvo-ini, a script) is kept and tried again in the
//   background;
// - a write that fails for another reason (a full disk, a read-only file or folder) is kept too, reported through
//   failed(), and tried again with the next write, since the user may mend the cause meanwhile.
// A later value of a key replaces the kept one, and reads through the preference store see the kept values.
//
// One queue is active per process, set by the window; without one (tolvo-ini, tolvo --set) a write waits for the
// lock as long as the file layer does, then fails with the reason.
class PendingPreferenceWrites : public QObject {
    Q_OBJECT
public:
    enum class State { Stored, Busy, Failed };

    explicit PendingPreferenceWrites(QObject* parent = nullptr);
    // A last attempt, with the usual wait, for what is still kept: the program may end without a closed window.
    ~PendingPreferenceWrites() override;

    static PendingPreferenceWrites* active();
    // How the preference file is read: without waiting for another program's lock while a queue is active (the
    // window must not freeze; every write reads the file again under the lock), else as any file is.
    static ReadLock readLock() { return active() ? ReadLock::None : ReadLock::Shared; }
    void activate();

    // Written at once together with whatever is kept for that file, when the lock is free; else kept (Busy, with
    // the reason). A failure keeps the values as well and returns the reason.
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
    QList<QByteArray> keptKeys(const QString& file, const QByteArray& section) const;
    // The keys of everything kept, each once, in the order first written: what a failure leaves unsaved.
    QStringList keptNames() const;
    bool hasKept() const { return !m_kept.isEmpty(); }
    bool isBusy() const { return m_state == State::Busy; }
    State state() const { return m_state; }
    // The reason of the last failure or of the wait; empty once everything is stored.
    const QString& reason() const { return m_reason; }

    // Writes what is kept, waiting for the lock up to `timeoutMs`: true when nothing is left; else `error` says why
    // and the values stay kept.
    [[nodiscard]] bool flush(QString* error, int timeoutMs);
    // Forgets what is kept, once the user chose to let it go.
    void discard();
    // The wait of the last attempt when the program ends without the window asking (10 seconds, as any writer).
    int lastWait() const { return m_lastWait; }
    void setLastWait(int ms) { m_lastWait = ms; }

signals:
    // Stored: nothing is kept. Busy: another program holds the file. Failed: the file refused the write (reason()).
    void stateChanged(PendingPreferenceWrites::State state);
    // A write failed for another reason than the lock; `reason` says why. The values stay kept.
    void failed(const QString& reason);

private:
    struct Kept {
        QString file;
        QByteArray section;
        QByteArray key;
        QByteArray value;
    };

    void keep(const QString& file, const QList<PreferenceWrite>& writes);
    IniResult storeKept(const QString& file, int timeoutMs);
    void retry();
    void setState(State state, const QString& reason);

    QList<Kept> m_kept; // in the order written, one per key
    QTimer m_retry;
    int m_lastWait = kLockWaitMs;
    QByteArray m_mirror;
    State m_state = State::Stored;
    QString m_reason;
};
