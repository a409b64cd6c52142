// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeychainStore.h"

#include "app/AppInfo.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#endif

namespace {

const QString kSecretService = QStringLiteral("org.freedesktop.secrets");

bool secretServiceRuns()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // No address means no session bus; connecting anyway would make libdbus try to launch one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList services = {kSecretService, QStringLiteral("org.kde.kwalletd5"),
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
        done(static_cast<Job*>(nullptr),
             QCoreApplication::translate("KeychainStore", "the secret service did not answer within %n second(s)",
                                         nullptr, (timeoutMs + 999) / 1000));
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

bool KeychainStore::lockedKeyring()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Only a Secret Service is asked; its default collection tells whether a read or write would need an unlock
    // prompt. A service that does not answer is as good as locked here.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.interface() || !bus.interface()->isServiceRegistered(kSecretService))
        return false;
    QDBusMessage alias =
        QDBusMessage::createMethodCall(kSecretService, QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> path = bus.call(alias, QDBus::Block, m_timeoutMs);
    if (!path.isValid()) {
        giveUp(path.error().type() == QDBusError::NoReply || path.error().type() == QDBusError::Timeout
                   ? QCoreApplication::translate("KeychainStore", "the secret service did not answer")
                   : path.error().message());
        return true;
    }
    if (path.value().path() == u"/")
        return false; // no default collection yet: a write makes one, a read finds nothing
    QDBusMessage get = QDBusMessage::createMethodCall(
        kSecretService, path.value().path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusReply<QDBusVariant> locked = bus.call(get, QDBus::Block, m_timeoutMs);
    if (locked.isValid() && locked.value().variant().toBool()) {
        giveUp(QCoreApplication::translate("KeychainStore", "the keyring is locked"));
        return true;
    }
    return false;
#else
    return false;
#endif
}

std::optional<QString> KeychainStore::read(const QString& key)
{
    if (!isAvailable() || lockedKeyring())
        return std::nullopt;
    std::optional<QString> value;
    QEventLoop loop;
    readLater(key, &loop, [&](std::optional<QString> answer) {
        value = std::move(answer);
        loop.quit();
    });
    loop.exec();
    return value;
}

bool KeychainStore::write(const QString& key, const QString& value)
{
    if (!isAvailable() || lockedKeyring())
        return false;
    bool stored = false;
    QEventLoop loop;
    writeLater(key, value, &loop, [&](bool ok) {
        stored = ok;
        loop.quit();
    });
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
        if (!error.isEmpty()) {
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
