// SPDX-License-Identifier: GPL-3.0-or-later
// The real secret store against the desktops it meets: no session bus, a bus without a secret service, and a service
// that refuses every request (a locked or broken keyring). A private bus (dbus-daemon) stands for the session's; the
// refusing service is a name owned on it that answers every call with an error.

#include "ui/KeychainStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestKeychainStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noSessionBus();
    void busWithoutSecretService();
    void serviceThatRefuses();

private:
    QProcess m_bus;
    QByteArray m_address;
};

void TestKeychainStore::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed: no private session bus to test on");
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(m_bus.waitForReadyRead(10000));
    m_address = m_bus.readLine().trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestKeychainStore::cleanupTestCase()
{
    m_bus.kill();
    m_bus.waitForFinished();
}

void TestKeychainStore::noSessionBus()
{
    // Runs first: the session bus is opened once per process, and only the later functions may open it.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    KeychainStore store;
    QVERIFY(!store.isAvailable());
    QCOMPARE(store.read(QStringLiteral("password")), std::nullopt);
    QVERIFY(!store.write(QStringLiteral("password"), QStringLiteral("pw")));
}

void TestKeychainStore::busWithoutSecretService()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QVERIFY(!KeychainStore().isAvailable());
}

void TestKeychainStore::serviceThatRefuses()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
    // A name with no objects behind it: every call to it ends in an error, as a locked keyring's would.
    QVERIFY(QDBusConnection::sessionBus().registerService(QStringLiteral("org.freedesktop.secrets")));
    KeychainStore store;
    QVERIFY(store.isAvailable());
    QVERIFY(!store.write(QStringLiteral("password"), QStringLiteral("pw")));
    QCOMPARE(store.read(QStringLiteral("password")), std::nullopt);
    QVERIFY(QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.freedesktop.secrets")));
}

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "TestKeychainStore.moc"
