// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeychainStore.h"

#include "app/AppInfo.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <utility>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#endif

namespace {

// A function rather than a QString constant: a global object's construction order is not defined.
QString secretServiceName()
{
    return QStringLiteral("org.freedesktop.secrets");
}

bool secretServiceRuns()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // No address means no session bus; connecting anyway would make libdbus try to launch one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList services = {secretServiceName(), QStringLiteral("org.kde.kwalletd5"),
                                  QStringLiteral("org.kde.kwalletd6")};
    for (const QString& service : services) {
        if (bus.interface()->isServiceRegistered(service))
            return true;
    }
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    if (activatable.isValid()) {
        for (const QString& service : services) {
            if (activatable.value().contains(service))
                return true;
        }
    }
    return false;
#else
    // The Windows credential store and the macOS keychain are always there. A test takes it away from the program it
    // starts, as it unsets the session bus elsewhere, to see the password kept in the file instead.
    return qEnvironmentVariableIsEmpty("TOLVO_TEST_NO_CREDENTIAL_STORE");
#endif
}

// QtKeychain names a Windows credential by its key alone: "password" would be any program's. The title makes it ours.
QString storeKey(const QString& key)
{
#ifdef Q_OS_WIN
    return AppInfo::title() + u'/' + key;
#else
    return key;
#endif
}

// Starts `job` and hands its outcome to `done` on `context`: the job itself when it succeeded, else the reason; a
// job without an answer in `timeoutMs` ends as failed, and its late answer is dropped. The job deletes itself once
// it has finished; one that never finishes is left to the end of the program.
template <typename Job, typename Done> void startJob(Job* job, QObject* context, int timeoutMs, Done done)
{
    auto answered = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, answered, done] {
        if (*answered)
            return;
        *answered = true;
        done(job, job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound ? QString()
                                                                                                 : job->errorString());
    });
    QTimer::singleShot(timeoutMs, context, [answered, done, timeoutMs] {
        if (*answered)
            return;
        *answered = true;
        const int seconds = (timeoutMs + 999) / 1000;
        done(static_cast<Job*>(nullptr),
             QCoreApplication::translate("KeychainStore", "the secret service did not answer within %n second(s)",
                                         nullptr, seconds));
    });
    job->start();
}

} // namespace

KeychainStore::KeychainStore() : m_available(secretServiceRuns()) {}

void KeychainStore::giveUp(const QString& why)
{
    m_error = why;
    m_gaveUp = true;
}

bool KeychainStore::lockedKeyring(QDeadlineTimer deadline)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Only a Secret Service is asked; its default collection tells whether a read or write would need an unlock
    // prompt. The question itself starts a service that is installed but not running yet (the bus starts it by name),
    // which asks nothing. A service that does not answer in time is as good as locked here.
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto remaining = [&] { return static_cast<int>(qMax<qint64>(1, deadline.remainingTime())); };
    auto failed = [&](const QDBusError& error) {
        if (error.type() == QDBusError::ServiceUnknown)
            // KWallet alone: QtKeychain would open the wallet, which may ask in a window.
            giveUp(QCoreApplication::translate("KeychainStore",
                                               "no Secret Service runs here, and KWallet is not asked from the "
                                               "command line, since it may open a window"));
        else
            giveUp(error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout || deadline.hasExpired()
                       ? QCoreApplication::translate("KeychainStore", "the secret service did not answer")
                       : error.message());
        return true;
    };
    QDBusMessage alias =
        QDBusMessage::createMethodCall(secretServiceName(), QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> path = bus.call(alias, QDBus::Block, remaining());
    if (!path.isValid())
        return failed(path.error());
    if (path.value().path() == u"/")
        return false; // no default collection yet: a write makes one, a read finds nothing
    QDBusMessage get =
        QDBusMessage::createMethodCall(secretServiceName(), path.value().path(),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusReply<QDBusVariant> locked = bus.call(get, QDBus::Block, remaining());
    if (!locked.isValid())
        return failed(locked.error());
    if (locked.value().variant().toBool()) {
        giveUp(QCoreApplication::translate("KeychainStore", "the keyring is locked"));
        return true;
    }
    if (deadline.hasExpired()) {
        giveUp(QCoreApplication::translate("KeychainStore", "the secret service did not answer"));
        return true;
    }
    return false;
#else
    Q_UNUSED(deadline);
    return false;
#endif
}

std::optional<QString> KeychainStore::read(const QString& key)
{
    // One deadline for every step: the lock's question and the read itself.
    const QDeadlineTimer deadline(m_timeoutMs);
    if (!isAvailable() || lockedKeyring(deadline))
        return std::nullopt;
    std::optional<QString> value;
    QEventLoop loop;
    const int full = std::exchange(m_timeoutMs, static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    readLater(key, &loop, [&](std::optional<QString> answer) {
        value = std::move(answer);
        loop.quit();
    });
    m_timeoutMs = full;
    loop.exec();
    return value;
}

bool KeychainStore::write(const QString& key, const QString& value)
{
    const QDeadlineTimer deadline(m_timeoutMs);
    if (!isAvailable() || lockedKeyring(deadline))
        return false;
    bool stored = false;
    QEventLoop loop;
    const int full = std::exchange(m_timeoutMs, static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    writeLater(key, value, &loop, [&](bool ok) {
        stored = ok;
        loop.quit();
    });
    m_timeoutMs = full;
    loop.exec();
    return stored;
}

void KeychainStore::readLater(const QString& key, QObject* context, ReadDone done)
{
    if (!isAvailable()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(AppInfo::title());
    job->setKey(storeKey(key));
    startJob(job, context, m_timeoutMs, [this, done](QKeychain::ReadPasswordJob* finished, const QString& error) {
        // A job that timed out comes without itself, and always with a reason.
        if (!error.isEmpty() || !finished) {
            giveUp(error);
            done(std::nullopt);
            return;
        }
        m_error.clear();
        done(finished->error() == QKeychain::EntryNotFound ? QString() : finished->textData());
    });
}

void KeychainStore::writeLater(const QString& key, const QString& value, QObject* context, WriteDone done)
{
    if (!isAvailable()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(false); });
        return;
    }
    auto outcome = [this, done](auto*, const QString& error) {
        if (!error.isEmpty()) {
            giveUp(error);
            done(false);
            return;
        }
        m_error.clear();
        done(true);
    };
    // An empty password leaves no entry behind rather than an empty one.
    if (value.isEmpty()) {
        auto* job = new QKeychain::DeletePasswordJob(AppInfo::title());
        job->setKey(storeKey(key));
        startJob(job, context, m_timeoutMs, outcome);
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(AppInfo::title());
    job->setKey(storeKey(key));
    job->setTextData(value);
    startJob(job, context, m_timeoutMs, outcome);
}
