// SPDX-License-Identifier: GPL-3.0-or-later
// The real secret store against the desktops it meets: no session bus, a bus without a secret service, a service that
// refuses every request (a broken keyring) and one that never answers (a locked keyring whose prompt nobody answers).
// A private bus whose configuration has no service folders stands for the session's, so that no real secret service
// can be started on it by name, whatever the machine has installed.

#include "PrivateBus.h"

#include "ui/KeychainStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

class TestKeychainStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noSessionBus();
    void busWithoutSecretService();
    void serviceThatRefuses();
    void commandLineLeavesKWalletAlone();
    void serviceThatNeverAnswers();
    void commandLineGivesUpOnTheService();

private:
    PrivateBus* m_bus = nullptr;
};

void TestKeychainStore::initTestCase()
{
    m_bus = new PrivateBus;
    if (m_bus->address().isEmpty())
        QSKIP("dbus-daemon is not installed: no private session bus to test on");
}

void TestKeychainStore::cleanupTestCase()
{
    delete m_bus;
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
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QVERIFY(!KeychainStore().isAvailable());
}

void TestKeychainStore::serviceThatRefuses()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
    // Names with no objects behind them: every call ends in an error, as a broken keyring's would.
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd5"})
        QVERIFY(bus.registerService(QString::fromLatin1(name)));
    KeychainStore store;
    QVERIFY(store.isAvailable());
    QVERIFY(!store.write(QStringLiteral("password"), QStringLiteral("pw")));
    QVERIFY(!store.lastError().isEmpty());
    // Given up for the run: not asked again.
    QVERIFY(!store.isAvailable());
    QCOMPARE(store.read(QStringLiteral("password")), std::nullopt);
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd5"})
        QVERIFY(bus.unregisterService(QString::fromLatin1(name)));
}

void TestKeychainStore::commandLineLeavesKWalletAlone()
{
    // KWallet alone may open a window when its wallet is opened: the command line's way does not ask it at all.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address());
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerService(QStringLiteral("org.kde.kwalletd5")));
    KeychainStore store;
    QVERIFY(store.isAvailable());
    QCOMPARE(store.read(QStringLiteral("password")), std::nullopt);
    QVERIFY2(store.lastError().contains(u"KWallet"), qPrintable(store.lastError()));
    QVERIFY(!store.isAvailable());
    QVERIFY(bus.unregisterService(QStringLiteral("org.kde.kwalletd5")));
}

void TestKeychainStore::serviceThatNeverAnswers()
{
    QVERIFY(m_bus->startStandIn(QStringLiteral(TOLVO_SECRET_STANDIN)));
    KeychainStore store;
    QVERIFY(store.isAvailable());
    store.setAnswerTimeout(400);

    // The window's way returns at once and the answer comes as "none" once the wait is over.
    std::optional<std::optional<QString>> answer;
    QObject context;
    store.readLater(QStringLiteral("password"), &context, [&](std::optional<QString> value) { answer = value; });
    QVERIFY(!answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    QCOMPARE(*answer, std::nullopt);
    // Which error depends on the QtKeychain backend the machine has (libsecret waits for the answer, which never
    // comes, until the store gives up; without it the backend fails at once): either way the store has given up.
    QVERIFY(!store.lastError().isEmpty());
    QVERIFY(!store.isAvailable());

    // No further attempt in this run: the next request is answered in the next turns of the event loop, without
    // waiting for the service.
    std::optional<bool> written;
    store.writeLater(QStringLiteral("password"), QStringLiteral("pw"), &context, [&](bool ok) { written = ok; });
    for (int i = 0; i < 5 && !written; ++i)
        QCoreApplication::processEvents();
    QVERIFY(written.has_value());
    QCOMPARE(*written, false);

    // The command line's way gives up after the same short wait, without a window.
    KeychainStore again;
    again.setAnswerTimeout(400);
    QCOMPARE(again.read(QStringLiteral("password")), std::nullopt);
    QVERIFY2(again.lastError().contains(u"did not answer"), qPrintable(again.lastError()));
}

void TestKeychainStore::commandLineGivesUpOnTheService()
{
    // The program itself, on a desktop whose service never answers (the stand-in started above): the masked line asks
    // nothing; --show-password gives up after a short wait, says why on standard error, and prints the line without.
    QTemporaryDir config;
    QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("Tolvo"))));
    QFile prefs(config.filePath(QStringLiteral("Tolvo/win.ini")));
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write("[Tolvo]\nVarnokPath=/g/\nname=Ann\nPasswordInSecretService=1\n");
    prefs.close();
    auto run = [&](const QStringList& args) {
        QProcess tolvo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_bus->address()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tolvo.setProcessEnvironment(env);
        tolvo.start(QStringLiteral(TOLVO_EXECUTABLE), args);
        if (!tolvo.waitForFinished(30000))
            tolvo.kill();
        return std::tuple{tolvo.exitCode(), QString::fromLocal8Bit(tolvo.readAllStandardOutput()),
                          QString::fromLocal8Bit(tolvo.readAllStandardError())};
    };
    auto [status, out, err] = run({QStringLiteral("--print-command-line")});
    QCOMPARE(status, 0);
    QVERIFY2(out.contains(u"?name=Ann?password=******"), qPrintable(out));
    // Qt may warn of its own setup here (runtime folder, platform plugin); only a word about the password matters.
    QVERIFY2(!err.contains(u"password") && !err.contains(u"secret service") && !err.contains(u"tolvo:"),
             qPrintable(err));

    std::tie(status, out, err) = run({QStringLiteral("--print-command-line"), QStringLiteral("--show-password")});
    QCOMPARE(status, 0);
    QVERIFY2(err.contains(u"warning") && err.contains(u"did not answer"), qPrintable(err));
    QVERIFY2(out.contains(u"?name=Ann ") && !out.contains(u"password"), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "TestKeychainStore.moc"
