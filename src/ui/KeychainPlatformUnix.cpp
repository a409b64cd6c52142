// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeychainPlatform.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

// A function rather than a QString constant: a global object's construction order is not defined.
QString secretServiceName()
{
    return QStringLiteral("org.freedesktop.secrets");
}

} // namespace

bool secretServiceRuns()
{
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
}

QString storeKey(const QString& key)
{
    return key;
}

std::optional<QString> keyringRefusal(QDeadlineTimer deadline)
{
    // Only a Secret Service is asked; its default collection tells whether a read or write would need an unlock
    // prompt. The question itself starts a service that is installed but not running yet (the bus starts it by name),
    // which asks nothing. A service that does not answer in time is as good as locked here.
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto remaining = [&] { return static_cast<int>(qMax<qint64>(1, deadline.remainingTime())); };
    auto failed = [&](const QDBusError& error) {
        if (error.type() == QDBusError::ServiceUnknown)
            // KWallet alone: QtKeychain would open the wallet, which may ask in a window.
            return QCoreApplication::translate("KeychainStore",
                                               "no Secret Service runs here, and KWallet is not asked from the "
                                               "command line, since it may open a window");
        if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout || deadline.hasExpired())
            return QCoreApplication::translate("KeychainStore", "the secret service did not answer");
        return error.message();
    };
    QDBusMessage alias =
        QDBusMessage::createMethodCall(secretServiceName(), QStringLiteral("/org/freedesktop/secrets"),
                                       QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> path = bus.call(alias, QDBus::Block, remaining());
    if (!path.isValid())
        return failed(path.error());
    if (path.value().path() == u"/")
        return std::nullopt; // no default collection yet: a write makes one, a read finds nothing
    QDBusMessage get =
        QDBusMessage::createMethodCall(secretServiceName(), path.value().path(),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusReply<QDBusVariant> locked = bus.call(get, QDBus::Block, remaining());
    if (!locked.isValid())
        return failed(locked.error());
    if (locked.value().variant().toBool())
        return QCoreApplication::translate("KeychainStore", "the keyring is locked");
    if (deadline.hasExpired())
        return QCoreApplication::translate("KeychainStore", "the secret service did not answer");
    return std::nullopt;
}
