// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file's lock held by another program (a stopped tolvo-ini, a script): the window must stay
// responsive, keep what the user changes, store it once the lock is free, and make a last attempt when it closes.
// The test process itself holds the lock, as the other program would (flock on win.ini.lock).

#include "TestFiles.h"
#include "TestWindow.h"

#include "ini/IniAccess.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"
#include "ui/MainWindow.h"
#include "ui/PreferenceBusyNotice.h"
#include "ui/StartUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class TestPreferenceBusy : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void busyFileKeepsChangesAndStoresThemWhenFree();
    void valueTypedOnceFreeWinsOverKeptOne();
    void closingMakesALastAttempt_data();
    void closingMakesALastAttempt();
    void keptChangesThatCannotBeStoredAreReported();

private:
    QString prefPath() const { return resolveIniPath(QStringLiteral("win.ini")); }
    QString pref(const char* key) const { return QString::fromUtf8(ReadIniValue("Tolvo", key, prefPath())); }
    // Takes the preference file's lock as another writer would.
    void holdLock()
    {
        m_lockFd = ::open(QFile::encodeName(prefPath() + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(m_lockFd >= 0);
        QVERIFY(::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0);
    }
    void releaseLock()
    {
        if (m_lockFd >= 0)
            ::close(m_lockFd);
        m_lockFd = -1;
    }
    QStatusBar* statusBar() const { return m_window->findChild<QStatusBar*>(); }
    bool showsBusy() const
    {
        return statusBar() && statusBar()->isVisible() && statusBar()->currentMessage().contains(u"busy");
    }

    QTemporaryDir* m_dir = nullptr;
    int m_lockFd = -1;
};

void TestPreferenceBusy::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    const QString game = m_dir->filePath(QStringLiteral("game")) + u'/';
    QDir().mkpath(game + QStringLiteral("System"));
    writeBytes(game + QStringLiteral("System/Varnok.exe"), "MZ");
    QDir().mkpath(configFolder());
    writeBytes(prefPath(), "[Tolvo]\nVarnokPath=" + game.toUtf8() + "\nname=Old\n");
    makeWindow();
    QVERIFY(startUp(*m_window));
    m_window->show();
    m_prompts->calls.clear();
}

void TestPreferenceBusy::cleanup()
{
    releaseLock();
    removeWindow();
    delete m_dir;
    QFile::remove(prefPath());
}

void TestPreferenceBusy::busyFileKeepsChangesAndStoresThemWhenFree()
{
    const int height = m_window->height();
    holdLock();
    auto* name = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("playername")));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Ann"));
    m_window->control(QStringLiteral("nosound"))->setProperty("checked", true);
    // Nothing reached the file, the window says why, and reads see what the user chose.
    QCOMPARE(pref("name"), QStringLiteral("Old"));
    QVERIFY(showsBusy());
    QCOMPARE(PreferenceStore().readText(QStringLiteral("name")), QStringLiteral("Ann"));
    // The event loop runs on while the lock stays held: a timer fires and the kept writes are still waiting.
    bool ran = false;
    QTimer::singleShot(300, m_window, [&] { ran = true; });
    QTRY_VERIFY(ran);
    QCOMPARE(pref("name"), QStringLiteral("Old"));
    QVERIFY(showsBusy());

    releaseLock();
    QTRY_COMPARE(pref("name"), QStringLiteral("Ann"));
    QCOMPARE(pref("nosound"), QStringLiteral("1"));
    QTRY_VERIFY(!showsBusy());
    QCOMPARE(m_window->height(), height);
    // The later values replaced the earlier ones: one line for the key, and the file's other lines as they were.
    const QList<QByteArray> lines = readBytes(prefPath()).split('\n');
    QCOMPARE(lines.count("name=Ann"), 1);
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("name="); }), 1);
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestPreferenceBusy::valueTypedOnceFreeWinsOverKeptOne()
{
    // The file is freed, and the user types again before the next retry: that value is the latest, and the value kept
    // from before must not be stored over it when the retry comes.
    holdLock();
    auto* name = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("playername")));
    name->setText(QStringLiteral("Ann"));
    QVERIFY(showsBusy());
    releaseLock();
    name->setText(QStringLiteral("Bob"));
    QCOMPARE(PreferenceStore().readText(QStringLiteral("name")), QStringLiteral("Bob"));
    QTRY_VERIFY(!showsBusy());
    // Past another retry's time: nothing older comes after.
    QTest::qWait(600);
    QCOMPARE(pref("name"), QStringLiteral("Bob"));
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestPreferenceBusy::closingMakesALastAttempt_data()
{
    QTest::addColumn<bool>("freeAtClose");
    QTest::newRow("lock free when the window closes") << true;
    QTest::newRow("lock still held") << false;
}

void TestPreferenceBusy::closingMakesALastAttempt()
{
    QFETCH(bool, freeAtClose);
    holdLock();
    auto* name = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("playername")));
    name->setText(QStringLiteral("Bea"));
    QVERIFY(showsBusy());
    auto* notice = m_window->findChild<PreferenceBusyNotice*>();
    QVERIFY(notice);
    // The real wait is 10 seconds; the test need not sit through it.
    QCOMPARE(notice->writes().lastWait(), 10000);
    notice->writes().setLastWait(200);
    // Released without a turn of the event loop, so that only the attempt at closing can store the value.
    if (freeAtClose)
        releaseLock();
    QVERIFY(m_window->close());
    if (freeAtClose) {
        QCOMPARE(pref("name"), QStringLiteral("Bea"));
        QVERIFY(m_prompts->calls.isEmpty());
    } else {
        QCOMPARE(pref("name"), QStringLiteral("Old"));
        QCOMPARE(m_prompts->calls.size(), 1);
        QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
        QVERIFY2(m_prompts->calls[0].text.contains(QStringLiteral("win.ini.lock")),
                 qPrintable(m_prompts->calls[0].text));
        // Said once: the way out does not wait for the lock again.
        QVERIFY(!notice->writes().isBusy());
    }
}

void TestPreferenceBusy::keptChangesThatCannotBeStoredAreReported()
{
    // Kept while the file was busy, the change then fails for another reason: the busy notice used to go away as if
    // it had been stored, with only a warning on the console.
    holdLock();
    auto* name = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("playername")));
    name->setText(QStringLiteral("Cid"));
    QVERIFY(showsBusy());
    // A folder in the file's place cannot be read, however long the retries go on.
    QVERIFY(QFile::rename(prefPath(), prefPath() + QStringLiteral(".moved")));
    QVERIFY(QDir().mkdir(prefPath()));
    releaseLock();
    QTRY_COMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QVERIFY2(m_prompts->calls[0].text.contains(QStringLiteral("could not be saved")) &&
                 m_prompts->calls[0].text.contains(QStringLiteral("it is a folder")),
             qPrintable(m_prompts->calls[0].text));
    QVERIFY(!showsBusy());
    QVERIFY(QDir().rmdir(prefPath()));
    QVERIFY(QFile::rename(prefPath() + QStringLiteral(".moved"), prefPath()));
}

QTEST_MAIN(TestPreferenceBusy)
#include "TestPreferenceBusy.moc"
