// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeychainStore.h"

#include "app/AppInfo.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#endif

namespace {

// A service that answers at all answers within this; a hung one must not hang the window.
constexpr int kJobTimeoutMs = 5000;

bool secretServiceRuns()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // No address means no session bus; connecting anyway would make libdbus try to launch one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QStringList services = {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd5"),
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

// Runs a job to its end and hands it to `done` while it still exists; false when it failed or did not finish in
// time. A job that times out is left to finish and delete itself.
template <typename Job, typename Done> bool runJob(Job* job, Done done)
{
    QEventLoop loop;
    bool finished = false;
    bool ok = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        ok = job->error() == QKeychain::NoError;
        if (ok)
            done(*job);
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job->start(); // the job deletes itself once it has finished
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && ok;
}

} // namespace

KeychainStore::KeychainStore() : m_available(secretServiceRuns()) {}

namespace {

// QtKeychain names a Windows credential by its key alone: "password" would be any program's. The title makes it ours.
QString storeKey(const QString& key)
{
#ifdef Q_OS_WIN
    return AppInfo::title() + u'/' + key;
#else
    return key;
#endif
}

} // namespace

std::optional<QString> KeychainStore::read(const QString& key)
{
    if (!m_available)
        return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(AppInfo::title());
    job->setKey(storeKey(key));
    QString value;
    if (!runJob(job, [&](QKeychain::ReadPasswordJob& j) { value = j.textData(); }))
        return std::nullopt;
    return value;
}

bool KeychainStore::write(const QString& key, const QString& value)
{
    if (!m_available)
        return false;
    auto* job = new QKeychain::WritePasswordJob(AppInfo::title());
    job->setKey(storeKey(key));
    job->setTextData(value);
    return runJob(job, [](QKeychain::WritePasswordJob&) {});
}
