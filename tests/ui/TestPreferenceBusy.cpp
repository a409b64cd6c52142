// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file's lock held by another program (a stopped tolvo-ini, a script), or the file refused by the file
// system: the window must stay responsive and as it was, keep what the user changes, say so in its lasting notice
// (and once per reason in a message), store it once it can, and ask what to do with it when it closes. The test
// process itself holds the lock, with the same lock that every writer takes.

#include "TestFiles.h"
#include "TestWindow.h"

#include "ini/IniAccess.h"
#include "ini/files/FileSystem.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"
#include "ui/MainWindow.h"
#include "ui/PreferenceBusyNotice.h"
#include "ui/StartUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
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
    void valueTypedOnceFreeWinsOverKeptOne();
    void closingWhileBusyAsks_data();
    void closingWhileBusyAsks();
    void keptChangesThatCannotBeStoredAreReported();
    void refusedWriteIsToldOnceAndRetried();
    void runnerSettingsChosenWhileBusyAreUsed();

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
    QLabel* notice() const { return m_window->findChild<QLabel*>(QStringLiteral("PreferenceNotice")); }
    bool showsBusy() const { return notice() && notice()->isVisible() && notice()->text().contains(u"busy"); }
    bool showsFailure() const { return notice() && notice()->isVisible() && notice()->text().contains(u"not saved"); }
    // A folder in the file's place: no write can go through, whoever runs the test (root too).
    void blockFile()
    {
        QVERIFY(QFile::rename(prefPath(), prefPath() + QStringLiteral(".moved")));
        QVERIFY(QDir().mkdir(prefPath()));
    }
    void unblockFile()
    {
        QVERIFY(QDir().rmdir(prefPath()));
        QVERIFY(QFile::rename(prefPath() + QStringLiteral(".moved"), prefPath()));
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
    // The busy moment left the window as it was: its size free, the status bar there for the next message.
    QCOMPARE(m_window->height(), height);
    QVERIFY(m_window->minimumHeight() < m_window->maximumHeight());
    QVERIFY(statusBar()->isVisible());
    statusBar()->showMessage(QStringLiteral("Saved the game settings to x."));
    QVERIFY(statusBar()->isVisible());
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

void TestPreferenceBusy::closingWhileBusyAsks_data()
{
    QTest::addColumn<int>("answer"); // 0 wait, 1 close without, 2 go back
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("wait until the file is free") << 0 << true << QStringLiteral("Bea");
    QTest::newRow("close without the changes") << 1 << true << QStringLiteral("Old");
    QTest::newRow("go back to the window") << 2 << false << QStringLiteral("Old");
}

void TestPreferenceBusy::closingWhileBusyAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QString, stored);
    holdLock();
    auto* name = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("playername")));
    name->setText(QStringLiteral("Bea"));
    QVERIFY(showsBusy());
    m_prompts->askAnswers = {answer};
    if (answer == 0)
        m_prompts->waitAnswers = {true};
    // The other program lets go while the user waits.
    if (answer == 0)
        QTimer::singleShot(300, [this] { releaseLock(); });
    QCOMPARE(m_window->close(), closed);
    // Asked at once, not after a wait of its own.
    QCOMPARE(m_prompts->calls.value(0).kind, QStringLiteral("ask"));
    QVERIFY2(m_prompts->calls[0].text.contains(u"busy"), qPrintable(m_prompts->calls[0].text));
    QCOMPARE(m_prompts->calls[0].buttons.size(), 3);
    if (answer == 0) {
        QCOMPARE(m_prompts->calls.value(1).kind, QStringLiteral("wait"));
        QCOMPARE(m_prompts->calls.size(), 2);
    } else {
        QCOMPARE(m_prompts->calls.size(), 1);
    }
    releaseLock();
    QCOMPARE(pref("name"), stored);
    QCOMPARE(m_window->isVisible(), !closed);
    if (!closed) {
        // Back in the window, the change is still kept and goes in once the file is free.
        QCOMPARE(name->text(), QStringLiteral("Bea"));
        QTRY_COMPARE(pref("name"), QStringLiteral("Bea"));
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
    blockFile();
    releaseLock();
    QTRY_COMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QVERIFY2(m_prompts->calls[0].text.contains(QStringLiteral("could not be saved")) &&
                 m_prompts->calls[0].text.contains(QStringLiteral("it is a folder")),
             qPrintable(m_prompts->calls[0].text));
    QVERIFY(showsFailure());
    // Kept, and stored with the next change once the file can take it.
    QCOMPARE(PreferenceStore().readText(QStringLiteral("name")), QStringLiteral("Cid"));
    unblockFile();
    m_window->control(QStringLiteral("nosound"))->setProperty("checked", true);
    QCOMPARE(pref("name"), QStringLiteral("Cid"));
    QCOMPARE(pref("nosound"), QStringLiteral("1"));
    QVERIFY(!notice()->isVisible());
}

void TestPreferenceBusy::refusedWriteIsToldOnceAndRetried()
{
    // A write the file system refuses at once used to be dropped without a word.
    const int minimumWidth = m_window->minimumSizeHint().width();
    blockFile();
    auto* name = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("playername")));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Dee"));
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QVERIFY2(m_prompts->calls[0].text.contains(QStringLiteral("it is a folder")), qPrintable(m_prompts->calls[0].text));
    QVERIFY(showsFailure());
    QVERIFY(notice()->text().contains(u"it is a folder"));
    // The notice's full path, far wider than the window, does not widen it; it is told in full to whoever asks.
    // (The status bar asked for the whole text's width: the notice, cut off, pushed the bar past the window's edge.)
    QVERIFY(notice()->fontMetrics().horizontalAdvance(notice()->text()) > minimumWidth);
    QCOMPARE(m_window->minimumSizeHint().width(), minimumWidth);
    QVERIFY(statusBar()->minimumSizeHint().width() <= qMin(minimumWidth, m_window->minimumWidth()));
    QTRY_VERIFY(notice()->width() > 0 && notice()->width() <= statusBar()->width());
    QCOMPARE(notice()->toolTip(), notice()->text());
    QCOMPARE(notice()->accessibleName(), notice()->text());
    // The value stays in the field, and what reads the preferences sees it.
    QCOMPARE(name->text(), QStringLiteral("Dee"));
    QCOMPARE(PreferenceStore().readText(QStringLiteral("name")), QStringLiteral("Dee"));
    // Closing asks before the change is lost; going back keeps the window.
    m_prompts->calls.clear();
    QVERIFY(!m_window->close());
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("ask"));
    QVERIFY(m_prompts->calls[0].text.contains(u"it is a folder"));
    unblockFile();
    m_prompts->calls.clear();
    m_window->control(QStringLiteral("nosound"))->setProperty("checked", true);
    QCOMPARE(pref("name"), QStringLiteral("Dee"));
    QVERIFY(!notice()->isVisible());
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestPreferenceBusy::runnerSettingsChosenWhileBusyAreUsed()
{
#ifdef Q_OS_WIN
    QSKIP("the runner settings (wine, a wrapper, the environment) belong to the Unix launch");
#endif
    // Chosen while the file was busy, the runner settings used to be ignored by the launch, the saved script and the
    // dialog opened again.
    holdLock();
    m_window->action(QStringLiteral("Runner"))->trigger();
    auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("RunnerDialog"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("LaunchWrapper"))->setText(QStringLiteral("env"));
    dialog->accept();
    QTRY_VERIFY(!m_window->findChild<QDialog*>(QStringLiteral("RunnerDialog")));
    QVERIFY(showsBusy());
    m_window->action(QStringLiteral("Runner"))->trigger();
    dialog = m_window->findChild<QDialog*>(QStringLiteral("RunnerDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("LaunchWrapper"))->text(), QStringLiteral("env"));
    dialog->reject();
    m_window->action(QStringLiteral("LaunchVarnok"))->trigger();
    QCOMPARE(m_launcher->plans.size(), 1);
    QCOMPARE(m_launcher->plans[0].wrapper, QStringList{QStringLiteral("env")});
    QCOMPARE(pref("LaunchWrapper"), QString());
    releaseLock();
    QTRY_COMPARE(pref("LaunchWrapper"), QStringLiteral("env"));
}

QTEST_MAIN(TestPreferenceBusy)
#include "TestPreferenceBusy.moc"
