// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file's lock held by another program (a stopped tolvo-ini, a script): the window must stay
// responsive, keep what the user changes, store it once the lock is free, and make a last attempt when it closes.
// The test process itself holds the lock, with the same lock that every writer takes.

#include "TestFiles.h"
#include "TestWindow.h"

#include "ini/FileSystem.h"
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

#include <memory>

class TestPreferenceBusy : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void busyFileKeepsChangesAndStoresThemWhenFree();
    void closingMakesALastAttempt_data();
    void closingMakesALastAttempt();
    void keptChangesThatCannotBeStoredAreReported();

private:
    QString prefPath() const { return resolveIniPath(QStringLiteral("win.ini")); }
    // Read past the lock that the test itself holds, which a plain read would wait for.
    QString pref(const char* key) const
    {
        QByteArray content;
        QString error;
        if (readWholeFile(prefPath(), &content, &error, ReadLock::HeldByCaller) != ReadStatus::Ok)
            return error;
        for (QByteArray line : content.split('\n')) {
            line = line.trimmed();
            if (line.startsWith(QByteArray(key) + '='))
                return QString::fromUtf8(line.mid(qstrlen(key) + 1));
        }
        return QString();
    }
    // Takes the preference file's lock as another writer would.
    void holdLock()
    {
        m_lock = std::make_unique<FileWriteLock>(prefPath());
        QString error;
        QVERIFY2(m_lock->acquire(&error, 0), qPrintable(error));
        QVERIFY(m_lock->isLocked());
    }
    void releaseLock() { m_lock.reset(); }
    QStatusBar* statusBar() const { return m_window->findChild<QStatusBar*>(); }
    bool showsBusy() const
    {
        return statusBar() && statusBar()->isVisible() && statusBar()->currentMessage().contains(u"busy");
    }

    QTemporaryDir* m_dir = nullptr;
    std::unique_ptr<FileWriteLock> m_lock;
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
