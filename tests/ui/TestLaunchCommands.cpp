#include "Fakes.h"
#include "TestFiles.h"

#include "options/PreferenceStore.h"
#include "ui/LaunchCommands.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestLaunchCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void launch_data();
    void launch();
    void unsavedEditsCancelTheLaunch();
    void failureRestoresAndExplains();
    void earlyEndShowsTheLog_data();
    void earlyEndShowsTheLog();
    void saveScript();
    void saveScriptCancelledOrFailing();
    void closeOnLaunchStored();

private:
    QAction* action(const char* name) const { return m_window->action(QString::fromLatin1(name)); }
    void setText(const char* control, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(m_window->control(QString::fromLatin1(control)));
        QVERIFY(edit);
        edit->setText(text);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // the game folder: its name holds a blank
    FakePrompts* m_prompts = nullptr;
    FakeLauncher* m_launcher = nullptr;
    MainWindow* m_window = nullptr;
};

void TestLaunchCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("Game Folder")) + u'/';
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("System")));
    writeBytes(m_folder + QStringLiteral("System/Varnok.exe"), "#!/bin/sh\n");
    QFile::remove(PreferenceStore().file());

    m_prompts = new FakePrompts;
    m_launcher = new FakeLauncher;
    m_window = new MainWindow(*m_prompts, *m_launcher);
    setText("VarnokPath", m_folder);
    m_window->show();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestLaunchCommands::cleanup()
{
    delete m_window;
    delete m_prompts;
    delete m_launcher;
    m_dir.reset();
}

void TestLaunchCommands::launch_data()
{
    QTest::addColumn<bool>("closeOnLaunch");
    QTest::newRow("stays open") << false;
    QTest::newRow("close on launch") << true;
}

void TestLaunchCommands::launch()
{
    QFETCH(bool, closeOnLaunch);
    action("CloseOnLaunch")->setChecked(closeOnLaunch);
    setText("levelname", QStringLiteral("DM-Deck 16"));
    setText("password", QStringLiteral("p&ss'w"));
    qobject_cast<QCheckBox*>(m_window->control(QStringLiteral("nosound")))->setChecked(true);
    // The save offer stands for the opened settings file; it must come before the start.
    qsizetype startedWhenOffered = -1;
    m_window->launchCommands()->setHooks(
        {.offerSaveBeforeLaunch = [&] { startedWhenOffered = m_launcher->started.size(); }});

    QTest::keyClick(m_window, Qt::Key_U, Qt::ControlModifier);

    const QStringList expected = {m_folder + QStringLiteral("System/Varnok.exe"), QStringLiteral("DM-Deck"),
                                  QStringLiteral("16?password=p&ss'w"), QStringLiteral("-nosound")};
    QCOMPARE(m_launcher->started, QList<QStringList>{expected});
    QCOMPARE(startedWhenOffered, closeOnLaunch ? 0 : -1);
    QVERIFY(m_window->isMinimized());
    QCOMPARE(m_window->isVisible(), !closeOnLaunch);
    // Only a Tolvo that stays can tell about a game that fails at once.
    QCOMPARE(bool(m_launcher->onFailure), !closeOnLaunch);
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestLaunchCommands::unsavedEditsCancelTheLaunch()
{
    action("CloseOnLaunch")->setChecked(true);
    int asked = 0;
    m_window->launchCommands()->setHooks({.confirmUnsavedEdits = [&] { return ++asked, false; }});
    action("LaunchVarnok")->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(m_launcher->started.isEmpty());
    QVERIFY(!m_window->isMinimized());
    QVERIFY(m_window->isVisible());
}

void TestLaunchCommands::failureRestoresAndExplains()
{
    action("CloseOnLaunch")->setChecked(true);
    m_launcher->answers = {QStringLiteral("/x/System/Varnok.exe is a Windows program. Install wine to run it.")};
    action("LaunchVarnok")->trigger();
    QCOMPARE(m_launcher->started.size(), 1);
    QVERIFY(!m_window->isMinimized());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QVERIFY(m_prompts->calls[0].text.contains(QStringLiteral("/x/System/Varnok.exe")));
    QVERIFY(m_prompts->calls[0].text.contains(QStringLiteral("Install wine")));
}

void TestLaunchCommands::earlyEndShowsTheLog_data()
{
    QTest::addColumn<QString>("logOption");
    QTest::addColumn<QString>("logFile"); // below the System folder, or empty for none
    QTest::newRow("default log") << QString() << QStringLiteral("Varnok.log");
    QTest::newRow("LOG= file") << QStringLiteral("mine.log") << QStringLiteral("mine.log");
    QTest::newRow("no log") << QString() << QString();
}

void TestLaunchCommands::earlyEndShowsTheLog()
{
    QFETCH(QString, logOption);
    QFETCH(QString, logFile);
    setText("LOGfile", logOption);
    if (!logFile.isEmpty()) {
        QByteArray log;
        for (int i = 1; i <= 30; ++i)
            log += "entry " + QByteArray::number(i) + "\r\n";
        writeBytes(m_folder + QStringLiteral("System/") + logFile, log);
    }
    action("LaunchVarnok")->trigger();
    QVERIFY(m_window->isMinimized());
    QVERIFY(m_launcher->onFailure);
    m_launcher->onFailure(3, false);

    QVERIFY(!m_window->isMinimized());
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    const QString text = m_prompts->calls[0].text;
    QVERIFY2(text.contains(QStringLiteral("status 3")), qPrintable(text));
    QCOMPARE(text.contains(QStringLiteral("entry 30")), !logFile.isEmpty());
    QCOMPARE(text.contains(QStringLiteral("entry 21\n")), !logFile.isEmpty());
    QVERIFY(!text.contains(QStringLiteral("entry 20\n")));
    if (!logFile.isEmpty())
        QVERIFY2(text.contains(logFile), qPrintable(text));
}

void TestLaunchCommands::saveScript()
{
    setText("password", QStringLiteral("p&ss'w"));
    const QString script = m_dir->filePath(QStringLiteral("start.sh"));
    m_prompts->fileAnswers = {script};
    QTest::keyClick(m_window, Qt::Key_B, Qt::ControlModifier);

    QCOMPARE(m_prompts->calls.size(), 1);
    const Prompts::FileRequest& request = m_prompts->calls[0].request;
    QCOMPARE(request.title, QStringLiteral("Save as .sh File"));
    QCOMPARE(request.pattern, QStringLiteral("*.sh"));
    QCOMPARE(request.mode, Prompts::FileMode::Save);
    QCOMPARE(QDir(request.folder), QDir(m_folder + QStringLiteral("System")));
    QCOMPARE(readBytes(script),
             "#!/bin/sh\nexec '" + m_folder.toUtf8() + "System/Varnok.exe' '?password=p&ss'\\''w'\n");
    QVERIFY(QFileInfo(script).isExecutable());
}

void TestLaunchCommands::saveScriptCancelledOrFailing()
{
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    action("Batch")->trigger();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QDir(m_folder + QStringLiteral("System")).entryList(QDir::Files),
             QStringList{QStringLiteral("Varnok.exe")});

    // The new script does not fit, as on a full disk; the earlier one stays whole.
    const QString name = QStringLiteral("start.sh");
    const QString target = m_dir->filePath(name);
    writeBytes(target, "earlier\n");
    m_prompts->fileAnswers = {target};
    {
        const FileSizeLimit limit(4);
        action("Batch")->trigger();
    }
    QCOMPARE(m_prompts->calls.size(), 3);
    QCOMPARE(m_prompts->calls[2].kind, QStringLiteral("critical"));
    QVERIFY(m_prompts->calls[2].text.contains(name));
    QCOMPARE(readBytes(target), QByteArray("earlier\n"));
}

void TestLaunchCommands::closeOnLaunchStored()
{
    const PreferenceStore store;
    QAction* close = action("CloseOnLaunch");
    close->trigger();
    QVERIFY(close->isChecked());
    QCOMPARE(store.readText(QStringLiteral("CloseOnLaunch")), QStringLiteral("True"));
    close->trigger();
    QVERIFY(!close->isChecked());
    QCOMPARE(store.readText(QStringLiteral("CloseOnLaunch")), QStringLiteral("False"));
}

QTEST_MAIN(TestLaunchCommands)
#include "TestLaunchCommands.moc"
