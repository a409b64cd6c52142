// SPDX-License-Identifier: GPL-3.0-or-later
// The real window and the real secret store on a desktop whose secret service never answers (a locked keyring whose
// prompt nobody answers): the window must come up at once, typing must never wait nor lose a key, and the user is
// asked once, when the service has given no answer, where the password goes for the rest of the run.

#include "PrivateBus.h"
#include "TestFiles.h"
#include "TestWindow.h"

#include "ini/IniAccess.h"
#include "ui/KeychainStore.h"
#include "ui/StartUp.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestSecretServiceWindow : public QObject, protected WindowFixture {
    Q_OBJECT

public:
    explicit TestSecretServiceWindow(bool busReady) : m_busReady(busReady) {}

private slots:
    void initTestCase()
    {
        if (!m_busReady)
            QSKIP("dbus-daemon is not installed: no private session bus to test on");
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void typingNeverWaitsForAServiceThatDoesNotAnswer_data();
    void typingNeverWaitsForAServiceThatDoesNotAnswer();

private:
    QString prefPath() const { return resolveIniPath(QStringLiteral("win.ini")); }
    QString pref(const char* key) const { return QString::fromUtf8(ReadIniValue("Tolvo", key, prefPath())); }

    bool m_busReady = false;
};

void TestSecretServiceWindow::typingNeverWaitsForAServiceThatDoesNotAnswer_data()
{
    QTest::addColumn<int>("answer"); // 0: keep in the preference file, 1: for this run only
    QTest::newRow("kept in the preference file") << 0;
    QTest::newRow("kept for this run only") << 1;
}

void TestSecretServiceWindow::typingNeverWaitsForAServiceThatDoesNotAnswer()
{
    QFETCH(int, answer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString game = dir.filePath(QStringLiteral("game")) + u'/';
    QVERIFY(QDir().mkpath(game + QStringLiteral("System")));
    writeBytes(game + QStringLiteral("System/Varnok.exe"), "MZ");
    QVERIFY(QDir().mkpath(configFolder()));
    // A password the service keeps: the window asks for it as it starts.
    writeBytes(prefPath(), "[Tolvo]\nVarnokPath=" + game.toUtf8() + "\nPasswordInSecretService=1\n");

    KeychainStore secrets;
    QVERIFY(secrets.isAvailable());
    secrets.setAnswerTimeout(1500);
    makeWindow(&secrets);
    m_prompts->askAnswers = {answer};
    QVERIFY(startUp(*m_window));
    QVERIFY(showActive());
    // Up before the service answered: nothing asked yet, the field still empty.
    QVERIFY(m_prompts->calls.isEmpty());
    auto* password = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("password")));
    QVERIFY(password->text().isEmpty());

    // Every key reaches the field, none a prompt.
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("abcdefgh"));
    QCOMPARE(password->text(), QStringLiteral("abcdefgh"));
    QVERIFY(m_prompts->calls.isEmpty());

    // Once the service has not answered, the user is told once where the password is kept now.
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->calls.size(), 1, 10000);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("ask"));
    QVERIFY2(m_prompts->calls[0].text.contains(u"for this run only"), qPrintable(m_prompts->calls[0].text));
    QCOMPARE(password->text(), QStringLiteral("abcdefgh"));
    QCOMPARE(pref("password"), answer == 0 ? QStringLiteral("abcdefgh") : QString());

    // Not asked again, and the service is not waited for again.
    QTest::keyClicks(password, QStringLiteral("ij"));
    QTest::qWait(1200);
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(password->text(), QStringLiteral("abcdefghij"));
    QCOMPARE(pref("password"), answer == 0 ? QStringLiteral("abcdefghij") : QString());
    if (answer == 0) {
        QVERIFY(QFileInfo(prefPath()).permissions() & QFileDevice::ReadOwner);
        QVERIFY(!(QFileInfo(prefPath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }
    QVERIFY(m_window->close());
    removeWindow();
    QFile::remove(prefPath());
}

int main(int argc, char** argv)
{
    // Before the application object, which may open the session bus as it starts.
    PrivateBus bus;
    const bool ready = !bus.address().isEmpty() && bus.startStandIn(QStringLiteral(TOLVO_SECRET_STANDIN));
    QApplication app(argc, argv);
    TestSecretServiceWindow test(ready);
    return QTest::qExec(&test, argc, argv);
}

#include "TestSecretServiceWindow.moc"
