// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "TestWindow.h"

#include "app/LaunchLog.h"
#include "ini/IniAccess.h"
#include "options/PreferenceStore.h"
#include "ui/LaunchCommands.h"
#include "ui/MainWindow.h"
#include "ui/RunnerDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

class TestLaunchCommands : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void launch_data();
    void launch();
    void unsavedEditsCancelTheLaunch();
    void failureRestoresAndExplains();
    void gameEndBringsTheWindowBack_data();
    void gameEndBringsTheWindowBack();
    void windowBackWhenTheLastGameEnds();
    void failureShowsTheLogs_data();
    void failureShowsTheLogs();
    void lateFailureThroughWine();
    void gameEndUnderAWindowManager();
    void runnerDialog();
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
};

void TestLaunchCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("Game Folder")) + u'/';
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("System")));
    writeBytes(m_folder + QStringLiteral("System/Varnok.exe"), "#!/bin/sh\n");
    // Every row starts from no preferences at all, runner settings included.
    QFile::remove(configFolder() + QStringLiteral("/win.ini"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));

    makeWindow();
    setText("VarnokPath", m_folder);
    QVERIFY(showActive());
}

void TestLaunchCommands::cleanup()
{
    removeWindow();
    qunsetenv("XDG_STATE_HOME");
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

    const QStringList expected = {hostPath(m_folder + QStringLiteral("System/Varnok.exe")), QStringLiteral("DM-Deck"),
                                  QStringLiteral("16?password=p&ss'w"), QStringLiteral("-nosound")};
    QCOMPARE(m_launcher->started, QList<QStringList>{expected});
    QCOMPARE(startedWhenOffered, closeOnLaunch ? 0 : -1);
    QVERIFY(m_window->isMinimized());
    QCOMPARE(m_window->isVisible(), !closeOnLaunch);
    // Only a Tolvo that stays can tell about a game that fails.
    QCOMPARE(bool(m_launcher->onEnd), !closeOnLaunch);
    // The game runs in its System folder.
    QCOMPARE(m_launcher->plans.constFirst().workingDirectory, hostPath(m_folder + QStringLiteral("System")));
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

void TestLaunchCommands::gameEndBringsTheWindowBack_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised stays maximised") << true;
}

// Without a task bar a window left minimised seems gone: it comes back when the game ends, as it was, and tells
// nothing when the game ended well.
void TestLaunchCommands::gameEndBringsTheWindowBack()
{
    QFETCH(bool, maximized);
    m_window->show();
    if (maximized)
        m_window->showMaximized();
    action("LaunchVarnok")->trigger();
    QVERIFY(m_window->isMinimized());
    QVERIFY(m_launcher->onEnd);
    m_launcher->onEnd(0, false);
    QVERIFY(!m_window->isMinimized());
    QCOMPARE(m_window->isMaximized(), maximized);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_prompts->calls.isEmpty());
}

// Two games launched from here: the first to end well leaves the window minimised for the other, the last brings it
// back; a failure is told at once, whatever else runs.
void TestLaunchCommands::windowBackWhenTheLastGameEnds()
{
    m_window->show();
    action("LaunchVarnok")->trigger();
    const Launcher::Ended first = m_launcher->onEnd;
    action("LaunchVarnok")->trigger();
    const Launcher::Ended second = m_launcher->onEnd;
    action("LaunchVarnok")->trigger();
    const Launcher::Ended third = m_launcher->onEnd;
    QVERIFY(first && second && third);
    first(0, false);
    QVERIFY(m_window->isMinimized());
    second(1, false);
    QVERIFY(!m_window->isMinimized());
    QCOMPARE(m_prompts->calls.size(), 1);
    m_window->showMinimized();
    third(0, false);
    QVERIFY(!m_window->isMinimized());
    // A launch that could not start is not waited for.
    m_launcher->answers.append(QStringLiteral("no such file"));
    action("LaunchVarnok")->trigger();
    action("LaunchVarnok")->trigger();
    m_launcher->onEnd(0, false);
    QVERIFY(!m_window->isMinimized());
    QCOMPARE(m_prompts->calls.size(), 2);
    QCOMPARE(m_prompts->calls.last().kind, QStringLiteral("critical"));
}

void TestLaunchCommands::failureShowsTheLogs_data()
{
    QTest::addColumn<QString>("logOption");
    QTest::addColumn<QString>("logFile"); // below the System folder, or empty for none
    QTest::addColumn<bool>("writtenByThisRun");
    QTest::newRow("default log") << QString() << QStringLiteral("Varnok.log") << true;
    QTest::newRow("LOG= file") << QStringLiteral("mine.log") << QStringLiteral("mine.log") << true;
    QTest::newRow("log of an earlier run") << QString() << QStringLiteral("Varnok.log") << false;
    QTest::newRow("no log") << QString() << QString() << false;
}

void TestLaunchCommands::failureShowsTheLogs()
{
    QFETCH(QString, logOption);
    QFETCH(QString, logFile);
    QFETCH(bool, writtenByThisRun);
    setText("LOGfile", logOption);
    QByteArray log;
    for (int i = 1; i <= 30; ++i)
        log += "entry " + QByteArray::number(i) + "\r\n";
    const QString gameLog = m_folder + QStringLiteral("System/") + logFile;
    if (!logFile.isEmpty() && !writtenByThisRun)
        writeBytes(gameLog, log);
    action("LaunchVarnok")->trigger();
    QVERIFY(m_window->isMinimized());
    QVERIFY(m_launcher->onEnd);
    if (!logFile.isEmpty() && writtenByThisRun)
        writeBytes(gameLog, log);
    QVERIFY(QDir().mkpath(QFileInfo(launchLogPath()).path()));
    writeBytes(launchLogPath(), "wine: starting\nerr:module:import_dll Library MSVCRT.dll not found\n");
    m_launcher->onEnd(3, false);

    QVERIFY(!m_window->isMinimized());
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    const QString text = m_prompts->calls[0].text;
    QVERIFY2(text.contains(QStringLiteral("status 3")), qPrintable(text));
    QVERIFY2(text.contains(hostPath(m_folder + QStringLiteral("System/Varnok.exe"))), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("run through wine")), qPrintable(text)); // a native game here
    QVERIFY2(text.contains(hostPath(launchLogPath())) && text.contains(QStringLiteral("Library MSVCRT.dll not found")),
             qPrintable(text));
    QCOMPARE(text.contains(QStringLiteral("entry 30")), writtenByThisRun);
    QCOMPARE(text.contains(QStringLiteral("entry 21\n")), writtenByThisRun);
    QVERIFY(!text.contains(QStringLiteral("entry 20\n")));
    if (writtenByThisRun)
        QVERIFY2(text.contains(logFile), qPrintable(text));
}

// The real launcher, a Windows game in its own prefix and a stand-in wine that fails well after the start, as wine
// does when a part of it is missing: the window comes back and tells it in wine's words.
void TestLaunchCommands::lateFailureThroughWine()
{
#ifndef Q_OS_UNIX
    QSKIP("wine and the runner settings belong to Linux and macOS");
#else
    const QString prefix = m_dir->filePath(QStringLiteral("prefix"));
    const QString folder = prefix + QStringLiteral("/drive_c/Varnok/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("System")));
    writeBytes(prefix + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    writeBytes(folder + QStringLiteral("System/Varnok.exe"), QByteArray("MZ\x90\0", 4));
    const QString bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    makeStandIn(bin + QStringLiteral("/wine"), "sleep 2\necho 'it looks like wine32 is missing' >&2\nexit 1\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    FakePrompts prompts;
    ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    qobject_cast<QLineEdit*>(window.control(QStringLiteral("VarnokPath")))->setText(folder);
    window.show();
    window.action(QStringLiteral("LaunchVarnok"))->trigger();
    QVERIFY(prompts.calls.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(standInRun(bin + QStringLiteral("/wine")).ran, 20000);
    QCOMPARE(standInRun(bin + QStringLiteral("/wine")).var(QStringLiteral("WINEPREFIX")), prefix);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.calls.size(), 1, 20000);
    QCOMPARE(prompts.calls[0].kind, QStringLiteral("critical"));
    const QString text = prompts.calls[0].text;
    for (const QString& part : {folder + QStringLiteral("System/Varnok.exe"), QStringLiteral("run through wine"),
                                QStringLiteral("status 1"), QStringLiteral("it looks like wine32 is missing")})
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(!window.isMinimized());
#endif
}

// On a real desktop the window manager iconifies the window and maps it again: a stand-in game that runs for a
// moment and ends well must bring the window back on the screen, not only clear Qt's flag.
void TestLaunchCommands::gameEndUnderAWindowManager()
{
#ifndef Q_OS_UNIX
    QSKIP("the stand-in game is a shell script");
#else
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X server with a window manager: runs as test_launchcommands_xcb");
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty())
        QSKIP("openbox is not installed (make test installs it)");
    removeWindow();
    QProcess wm;
    wm.start(openbox, {QStringLiteral("--sm-disable")});
    QVERIFY(wm.waitForStarted());
    const auto stopWm = qScopeGuard([&wm] {
        wm.terminate();
        wm.waitForFinished();
    });
    // The stand-in game runs until the test has seen the window minimised and says so with a file, which a test
    // that fails earlier leaves too; never longer than half a minute, so that nothing hangs.
    const QString game = m_folder + QStringLiteral("System/Varnok.exe");
    const QString seen = game + QStringLiteral(".go");
    makeStandIn(game, "i=0\nwhile [ ! -e \"$0.go\" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n");
    const auto release = qScopeGuard([&seen] { static_cast<void>(QFile(seen).open(QIODevice::WriteOnly)); });

    FakePrompts prompts;
    ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    qobject_cast<QLineEdit*>(window.control(QStringLiteral("VarnokPath")))->setText(m_folder);
    window.show();
    // The window manager has taken the window once it draws a frame around it; a loaded machine (the sanitizers) may
    // take long to start it.
    QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry() != window.geometry(), 30000);
    QTRY_VERIFY(window.windowHandle()->isExposed());
    window.action(QStringLiteral("LaunchVarnok"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!window.windowHandle()->isExposed(), 10000);
    QVERIFY(window.isMinimized());
    writeBytes(seen, "");
    QTRY_VERIFY_WITH_TIMEOUT(standInRun(game).ran, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window.windowHandle()->isExposed(), 10000);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QVERIFY(prompts.calls.isEmpty());
#endif
}

void TestLaunchCommands::runnerDialog()
{
#ifndef Q_OS_UNIX
    QSKIP("wine and the runner settings belong to Linux and macOS");
#else
    writeBytes(m_folder + QStringLiteral("System/Varnok.exe"), QByteArray("MZ\x90\0", 4));
    setText("password", QStringLiteral("s3cret"));
    auto* commandLine = m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine"));
    QVERIFY(commandLine);
    const QString line = commandLine->toPlainText();
    action("Runner")->trigger();
    auto* dialog = m_window->findChild<RunnerDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());

    // Every field has a label that names it and takes it the focus from the keyboard.
    const QStringList keys = {QStringLiteral("WineCommand"), QStringLiteral("WinePrefix"),
                              QStringLiteral("LaunchEnvironment"), QStringLiteral("LaunchWrapper")};
    QHash<QString, QLineEdit*> fields;
    for (const QString& key : keys) {
        fields.insert(key, dialog->findChild<QLineEdit*>(key));
        QVERIFY2(fields.value(key), qPrintable(key));
    }
    auto* command = dialog->findChild<QPlainTextEdit*>(QStringLiteral("RunnerCommand"));
    QVERIFY(command);
    QSet<QWidget*> labelled;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy()) {
            QVERIFY2(label->text().contains(u'&'), qPrintable(label->text()));
            labelled.insert(label->buddy());
        }
    }
    for (QLineEdit* field : fields)
        QVERIFY2(labelled.contains(field) && (field->focusPolicy() & Qt::TabFocus), qPrintable(field->objectName()));
    QVERIFY(labelled.contains(command) && (command->focusPolicy() & Qt::TabFocus));

    // The whole command follows the fields.
    const QString game = m_folder + QStringLiteral("System/Varnok.exe");
    fields.value(QStringLiteral("WineCommand"))->setText(QStringLiteral("/opt/wine 9/bin/wine"));
    fields.value(QStringLiteral("WinePrefix"))->setText(QStringLiteral("/games/prefix"));
    fields.value(QStringLiteral("LaunchWrapper"))->setText(QStringLiteral("gamemoderun"));
    fields.value(QStringLiteral("LaunchEnvironment"))->setText(QStringLiteral("DXVK_HUD"));
    QVERIFY2(command->toPlainText().contains(QStringLiteral("'DXVK_HUD' is not KEY=VALUE")),
             qPrintable(command->toPlainText()));
    // Malformed text is refused with a message; the dialog stays and nothing is stored.
    dialog->accept();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QVERIFY2(m_prompts->calls[0].text.contains(QStringLiteral("LaunchEnvironment")),
             qPrintable(m_prompts->calls[0].text));
    QVERIFY(dialog->isVisible());
    const PreferenceStore store;
    QCOMPARE(store.readText(QStringLiteral("LaunchWrapper")), QString());

    // The password stays masked in what the dialog shows.
    fields.value(QStringLiteral("LaunchEnvironment"))->setText(QStringLiteral("DXVK_HUD=1 A=\"b c\""));
    QCOMPARE(command->toPlainText(),
             QStringLiteral("cd '%1System' && WINEPREFIX='/games/prefix' DXVK_HUD='1' A='b c' 'gamemoderun' "
                            "'/opt/wine 9/bin/wine' '%2' '?password=******'")
                 .arg(m_folder, game));
    QTest::keyClick(fields.value(QStringLiteral("LaunchWrapper")), Qt::Key_Return);
    QTRY_VERIFY(!m_window->findChild<RunnerDialog*>());
    QCOMPARE(store.readText(QStringLiteral("WineCommand")), QStringLiteral("/opt/wine 9/bin/wine"));
    QCOMPARE(store.readText(QStringLiteral("WinePrefix")), QStringLiteral("/games/prefix"));
    QCOMPARE(store.readText(QStringLiteral("LaunchEnvironment")), QStringLiteral("DXVK_HUD=1 A=\"b c\""));
    QCOMPARE(store.readText(QStringLiteral("LaunchWrapper")), QStringLiteral("gamemoderun"));
    // The command line box keeps the game's own line.
    QCOMPARE(commandLine->toPlainText(), line);

    // Launch starts what the dialog showed.
    action("LaunchVarnok")->trigger();
    QCOMPARE(m_launcher->started.size(), 1);
    const QStringList words = {QStringLiteral("gamemoderun"), QStringLiteral("/opt/wine 9/bin/wine"), game,
                               QStringLiteral("?password=s3cret")};
    QCOMPARE(m_launcher->started[0], words);
    const QList<std::pair<QString, QString>> variables = {
        {QStringLiteral("WINEPREFIX"), QStringLiteral("/games/prefix")},
        {QStringLiteral("DXVK_HUD"), QStringLiteral("1")},
        {QStringLiteral("A"), QStringLiteral("b c")}};
    QCOMPARE(m_launcher->plans[0].environment, variables);
    m_window->showNormal();

    // Opened again, the dialog shows what is stored; Escape leaves it unchanged.
    action("Runner")->trigger();
    dialog = m_window->findChild<RunnerDialog*>();
    QVERIFY(dialog);
    const RunnerSettings stored{QStringLiteral("/opt/wine 9/bin/wine"), QStringLiteral("/games/prefix"),
                                QStringLiteral("DXVK_HUD=1 A=\"b c\""), QStringLiteral("gamemoderun")};
    QCOMPARE(dialog->settings(), stored);
    auto* wrapper = dialog->findChild<QLineEdit*>(QStringLiteral("LaunchWrapper"));
    wrapper->setText(QStringLiteral("mangohud"));
    QTest::keyClick(wrapper, Qt::Key_Escape);
    QTRY_VERIFY(!m_window->findChild<RunnerDialog*>());
    QCOMPARE(store.readText(QStringLiteral("LaunchWrapper")), QStringLiteral("gamemoderun"));
#endif
}

void TestLaunchCommands::saveScript()
{
    setText("password", QStringLiteral("p&ss'w"));
#ifdef Q_OS_WIN
    const QString script = m_dir->filePath(QStringLiteral("start.bat"));
#else
    const QString script = m_dir->filePath(QStringLiteral("start.sh"));
#endif
    m_prompts->fileAnswers = {script};
    QTest::keyClick(m_window, Qt::Key_B, Qt::ControlModifier);

    QCOMPARE(m_prompts->calls.size(), 1);
    const Prompts::FileRequest& request = m_prompts->calls[0].request;
    QCOMPARE(request.mode, Prompts::FileMode::Save);
    QCOMPARE(QDir(request.folder), QDir(m_folder + QStringLiteral("System")));
#ifdef Q_OS_WIN
    QCOMPARE(request.title, QStringLiteral("Save as .bat File"));
    QCOMPARE(request.pattern, QStringLiteral("*.bat"));
    // Into the game's folder, then the game quoted whole, cmd's own characters outside quotes escaped (tests/windows
    // runs such a file for real).
    const QByteArray system = hostPath(m_folder + QStringLiteral("System")).toUtf8();
    const QByteArray batch = readBytes(script);
    QVERIFY(batch.startsWith("@echo off\r\n"));
    QVERIFY2(batch.contains(" >nul 2>nul\r\ncd /d \"" + system + "\" && \"" + system +
                            "\\Varnok.exe\" ?password=p^&ss'w \r\n"),
             batch.constData());
#else
    QCOMPARE(request.title, QStringLiteral("Save as .sh File"));
    QCOMPARE(request.pattern, QStringLiteral("*.sh"));
    QCOMPARE(readBytes(script), "#!/bin/sh\ncd '" + m_folder.toUtf8() + "System' || exit 1\nexec '" +
                                    m_folder.toUtf8() + "System/Varnok.exe' '?password=p&ss'\\''w'\n");
    QVERIFY(QFileInfo(script).isExecutable());
    // It holds the password: its owner's alone, as the window saved it.
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(script).permissions() & others, QFile::Permissions());
#endif
    const QString said = m_window->statusBar()->currentMessage();
    QVERIFY2(said.contains(QDir::toNativeSeparators(script)) && said.contains(u"holds the password"), qPrintable(said));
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
#ifdef Q_OS_UNIX
        const FileSizeLimit limit(4);
#else
        // A busy file: the replacement is written but cannot take the old one's place.
        const FileHeldOpen busy(target);
        QVERIFY(busy.isOpen());
#endif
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
