// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include "app/BatchExport.h"
#include "app/LaunchLine.h"
#include "app/LaunchLog.h"
#include "app/LaunchPlan.h"
#include "app/Launcher.h"
#include "app/Runner.h"
#include "options/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Writes its arguments, each ended by a NUL, next to itself; the file appears whole or not at all.
const QByteArray kRecorder = "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n";

// Reads the .args file that kRecorder leaves beside the recording script and splits it at NULs.
// printf ends every word with a NUL, so the split yields one empty entry after the last word. For
// example, "a\0b\0" gives ["a","b",""].
QStringList recorded(const QString& recorder)
{
    QStringList words = QString::fromUtf8(readBytes(recorder + QStringLiteral(".args"))).split(QChar(0));
    // Only the final entry is checked and dropped, so an empty word recorded within the list keeps
    // its place.
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    return words;
}

// Adds the execute bits for owner, group and others on top of the permissions the new file got, so
// a script written here can be started through its shebang line.
void makeExecutable(const QString& path, const QByteArray& content)
{
    writeBytes(path, content);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                    QFileDevice::ExeOther);
}

// The options of the line that the tests launch: a level name and a password that hold a blank, an ampersand and
// a quote, a switch and a key option.
LaunchOptions sampleOptions()
{
    // These options feed every launch that compares against kSampleWords, so changing one value
    // here means changing those expected words as well.
    LaunchOptions options;
    // The blank in the level name is where a Unix plan splits the line: "DM-Deck" becomes one word
    // and "16?..." starts the next.
    options.setText(QStringLiteral("levelname"), QStringLiteral("DM-Deck 16"));
    options.setText(QStringLiteral("playername"), QStringLiteral("Ann"));
    // The ampersand needs escaping for cmd and the quote needs escaping for sh; shellScript
    // expects the quote written as '\'' inside single quotes.
    options.setText(QStringLiteral("password"), QStringLiteral("p&ss'w"));
    // A checked switch reaches the game as its own word, -nosound.
    options.setChecked(QStringLiteral("nosound"), true);
    // The LOGfile option reaches the game as the word LOG=a.log.
    options.setText(QStringLiteral("LOGfile"), QStringLiteral("a.log"));
    return options;
}

// Turns a list of UTF-8 literals into a QStringList, for the expected columns of runnerText_data.
QStringList words(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

// What a wrapper does after recording: drops its own options and runs the rest.
const QByteArray kPassOn = "while [ \"${1#-}\" != \"$1\" ]; do shift; done\nexec \"$@\"\n";

// The words the game gets from sampleOptions' line on a Unix host. Through wine, the game's path
// comes before them, as several tests compare.
const QStringList kSampleWords = {QStringLiteral("DM-Deck"), QStringLiteral("16?name=Ann?password=p&ss'w"),
                                  QStringLiteral("-nosound"), QStringLiteral("LOG=a.log")};

} // namespace

// Exercises the launch path end to end. composeCommandLine builds the line from options, and
// planLaunch or planRun turns it into a LaunchPlan. ProcessLauncher then starts that plan, or
// writeLauncherFile saves it as a script. The game and wine are recording scripts, so what a
// launch passed on can be read back afterwards.
class TestLaunch : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before each test function and cleanup after it, so every test and every
    // data row gets a fresh folder and environment.
    void init();
    void cleanup();
    void launchLogFollowsTheEnvironment();

    void unixPlanSplitsAtBlanks();
    void windowsPlanKeepsTheRest();
    void batchLine_data();
    void batchLine();
    void batchRefusesWhatItsCodePageLacks();
    void shellScript();
    void launchStartsTheGame_data();
    void launchStartsTheGame();
    void cannotStart_data();
    void cannotStart();
    void failure_data();
    void failure();
    void runnerText_data();
    void runnerText();
    void runnerPrograms();
    void prefixNeedsItsRegistry();
    void prefixFolderAndRunner_data();
    void prefixFolderAndRunner();
    void scriptFromAnotherFolder();
    void scriptStartsWhatLaunchStarts_data();
    void scriptStartsWhatLaunchStarts();
    void failedWriteKeepsTheEarlierFile();
    void logTail();
    void plantedLaunchLogIsNotFollowed_data();
    void plantedLaunchLogIsNotFollowed();
    void echoGivesUpOnAFullStandardError();
    void wrapperFoundInTheGivenPath();

private:
    // Replaces the game with a non-script file carrying a fixed header, which the Unix plan sends
    // through wine.
    void useWindowsGame();
#ifdef Q_OS_WIN
    // The mingw stand-in as the game, doing `behaviour` (see RecordingGame.cpp) after it has recorded its words.
    void useStandIn(const QByteArray& behaviour = {});
    // Reads back the words recorded by the program that useStandIn copies in; it returns nothing
    // until that program has written its record.
    QStringList standInWords();
#endif
    // A Windows game in its own Wine prefix, as wine installs it: PREFIX/drive_c/Varnok/. Returns the game folder.
    QString gameInPrefix();

    // Owns the whole temporary tree. cleanup resets it only after the environment that points into
    // it has been restored.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // the game folder, with a blank in its name and a trailing separator
    QString m_game;
    QString m_bin; // holds the stand-in wine, put first on PATH
    // PATH as it was before init prepended m_bin; cleanup puts it back.
    QByteArray m_path;
    // LOCALAPPDATA as it was before init redirected it; only Windows builds save and restore it.
    QByteArray m_localAppData;
    // The working folder before the test; prefixFolderAndRunner changes it, and cleanup restores
    // it.
    QString m_cwd;
};

// Builds a game folder whose name holds a blank, puts a recording Varnok.exe and a recording wine
// in place, and redirects PATH and the state folder into the temporary tree.
void TestLaunch::init()
{
    // A fresh QTemporaryDir per test, so files recorded by one test cannot satisfy another's wait.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The trailing '/' matches how the tests pass the folder to composeCommandLine and planLaunch;
    // game paths are then m_folder + "System/...".
    m_folder = m_dir->filePath(QStringLiteral("Game Folder")) + u'/';
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("System")));
    m_game = m_folder + QStringLiteral("System/Varnok.exe");
    // As a recording script, a native launch leaves the game's words in Varnok.exe.args.
    makeExecutable(m_game, kRecorder);
    m_bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_bin));
    // A launch through wine runs this recorder, which writes wine.args with the game's path first
    // and the words after it.
    makeExecutable(m_bin + QStringLiteral("/wine"), kRecorder);
    // Saved before changing PATH, so that cleanup can restore it and tests can build a PATH from
    // the original.
    m_path = qgetenv("PATH");
    m_cwd = QDir::currentPath();
    // With m_bin first, a bare "wine" or "mywrap" resolves to the scripts written there before any
    // installed program.
    qputenv("PATH", QFile::encodeName(m_bin) + ':' + m_path);
    // Sends the launch log to state/Tolvo/launch.log inside the temporary tree, the path that
    // failure compares.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
#ifdef Q_OS_WIN
    m_localAppData = qgetenv("LOCALAPPDATA");
    // The Windows counterpart of XDG_STATE_HOME for the launch log's folder.
    qputenv("LOCALAPPDATA", QFile::encodeName(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("state")))));
#endif
    // An inherited WINEPREFIX would change which prefix the tests expect; prefixFolderAndRunner
    // and scriptFromAnotherFolder set it themselves when a case needs one.
    qunsetenv("WINEPREFIX");
}

// Undoes what init and the tests changed, then deletes the temporary tree.
void TestLaunch::cleanup()
{
    qputenv("PATH", m_path);
    // Runs before m_dir.reset(), because prefixFolderAndRunner leaves the current folder inside
    // the tree that is about to be deleted.
    QDir::setCurrent(m_cwd);
    qunsetenv("XDG_STATE_HOME");
#ifdef Q_OS_WIN
    qputenv("LOCALAPPDATA", m_localAppData);
#endif
    // Tests such as scriptFromAnotherFolder set WINEPREFIX, so it is cleared again here.
    qunsetenv("WINEPREFIX");
    // Destroying the QTemporaryDir removes the folder with everything the test wrote.
    m_dir.reset();
}

// Lays out PREFIX/drive_c/Varnok/System/Varnok.exe with PREFIX = Games/var nok, the blank testing
// quoting, and returns the game folder with a trailing '/'.
QString TestLaunch::gameInPrefix()
{
    const QString folder = m_dir->filePath(QStringLiteral("Games/var nok/drive_c/Varnok")) + u'/';
    // QVERIFY returns from the function it is written in, and a lambda returning void can take
    // that return. On failure the lambda is left, the failure stays recorded, and the folder is
    // still returned.
    [&] {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("System")));
        // The same eight header bytes that useWindowsGame writes, so this game is also started
        // through wine.
        writeBytes(folder + QStringLiteral("System/Varnok.exe"), QByteArray("MZ\x90\0\3\0\0\0", 8));
        // The registry file is what makes Games/var nok count as a prefix; prefixNeedsItsRegistry
        // shows that drive_c alone does not.
        writeBytes(m_dir->filePath(QStringLiteral("Games/var nok/system.reg")), "WINE REGISTRY Version 2\n");
    }();
    return folder;
}

// The file is removed first, so the header is written to a new file rather than into the
// executable script.
void TestLaunch::useWindowsGame()
{
    QFile::remove(m_game);
    writeBytes(m_game, QByteArray("MZ\x90\0\3\0\0\0", 8));
}

#ifdef Q_OS_WIN
// Copies the program built as TOLVO_RECORDING_GAME over the game; behaviour.txt beside it holds
// the steps it runs after recording.
void TestLaunch::useStandIn(const QByteArray& behaviour)
{
    QFile::remove(m_game);
    QVERIFY(QFile::copy(QStringLiteral(TOLVO_RECORDING_GAME), m_game));
    const QString steps = m_folder + QStringLiteral("System/behaviour.txt");
    // An earlier test's steps would otherwise remain when this call passes none.
    QFile::remove(steps);
    if (!behaviour.isEmpty())
        writeBytes(steps, behaviour);
    // An old record must go, or standInWords could return the words of an earlier launch before
    // this one writes.
    QFile::remove(m_folder + QStringLiteral("System/record.txt"));
}

// Returns an empty list while the record is missing, so QTRY_COMPARE keeps polling until the
// launched program has written it.
QStringList TestLaunch::standInWords()
{
    const QString record = m_folder + QStringLiteral("System/record.txt");
    if (!QFileInfo::exists(record))
        return {};
    QStringList lines = QString::fromUtf8(readBytes(record)).split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst(); // the folder it ran in
    return lines;
}
#endif

// A Unix plan splits the composed line at blanks into separate arguments and starts a native game
// directly, or a Windows one through wine.
void TestLaunch::unixPlanSplitsAtBlanks()
{
#ifdef Q_OS_WIN
    QSKIP("a Unix host's plan finds the game without regard to letter case, which the Windows file system does itself");
#endif
    LaunchOptions options = sampleOptions();
    // Three blanks between A and B still make a single break: the words become "16?name=A" and
    // "B?password=...", with no empty words between them.
    options.setText(QStringLiteral("playername"), QStringLiteral("A   B"));
    const LaunchPlan plan = planLaunch(composeCommandLine(options, m_folder, u'/'), m_folder, Host::Unix);
    // A script game needs no wine, so it is both the game and the program started.
    QCOMPARE(plan.game, m_game);
    QCOMPARE(plan.program, m_game);
    QVERIFY(!plan.throughWine);
    const QStringList expected = {QStringLiteral("DM-Deck"), QStringLiteral("16?name=A"),
                                  QStringLiteral("B?password=p&ss'w"), QStringLiteral("-nosound"),
                                  QStringLiteral("LOG=a.log")};
    QCOMPARE(plan.arguments, expected);

    // A game found in other letter case is the one started.
    QVERIFY(QDir(m_folder).rename(QStringLiteral("System"), QStringLiteral("SYSTEM")));
    QVERIFY(
        QFile::rename(m_folder + QStringLiteral("SYSTEM/Varnok.exe"), m_folder + QStringLiteral("SYSTEM/varnok.EXE")));
    QCOMPARE(planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix).program,
             m_folder + QStringLiteral("SYSTEM/varnok.EXE"));

    // The original case is restored first, so useWindowsGame writes to the m_game path.
    QVERIFY(QDir(m_folder).rename(QStringLiteral("SYSTEM"), QStringLiteral("System")));
    useWindowsGame();
    // With a Windows executable the program is "wine", and the game's full path becomes the first
    // argument, ahead of kSampleWords.
    const LaunchPlan wine = planLaunch(composeCommandLine(sampleOptions(), m_folder, u'/'), m_folder, Host::Unix);
    QVERIFY(wine.throughWine);
    QCOMPARE(wine.program, QStringLiteral("wine"));
    QCOMPARE(wine.arguments, QStringList{m_game} + kSampleWords);
}

// A Windows plan does not split the line: everything after the program is kept as one native
// argument string, trailing blank included, and the word list stays empty.
void TestLaunch::windowsPlanKeepsTheRest()
{
    const QString folder = QStringLiteral("C:\\My Games\\Varnok\\");
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), folder, u'\\'), folder, Host::Windows);
    QCOMPARE(plan.program, QStringLiteral("C:\\My Games\\Varnok\\System\\Varnok.exe"));
    QCOMPARE(plan.nativeArguments, QStringLiteral("DM-Deck 16?name=Ann?password=p&ss'w -nosound LOG=a.log "));
    QVERIFY(plan.arguments.isEmpty());
}

// Each row gives the game folder, a password and the one line of the .bat that changes folder and
// starts the game.
void TestLaunch::batchLine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    // With no option set, the game's quoted path is still followed by the blanks of the empty
    // composed line.
    QTest::newRow("nothing set") << QStringLiteral("C:\\Varnok\\") << QString()
                                 << QByteArray("cd /d \"C:\\Varnok\\System\" && \"C:\\Varnok\\System\\Varnok.exe\"  ");
    // Outside quotes, each of & ^ | < > gets a caret before it and % is doubled. For example,
    // a&b%c^d|e<f>g becomes a^&b%%c^^d^|e^<f^>g.
    QTest::newRow("folder with blanks, cmd characters")
        << QStringLiteral("C:\\My Games\\") << QStringLiteral("a&b%c^d|e<f>g")
        << QByteArray("cd /d \"C:\\My Games\\System\" && \"C:\\My Games\\System\\Varnok.exe\" "
                      "?password=a^&b%%c^^d^|e^<f^>g ");
    // Between double quotes the ampersand is left as it is, after the closing quote it is escaped,
    // and % is doubled in both places.
    QTest::newRow("quoted stretch")
        << QStringLiteral("C:\\V\\") << QStringLiteral("\"x&y\"&z%")
        << QByteArray("cd /d \"C:\\V\\System\" && \"C:\\V\\System\\Varnok.exe\" ?password=\"x&y\"^&z%% ");
    // Inside the quoted folder the ampersand stays as it is, but % is still doubled, since cmd
    // expands % even within quotes.
    QTest::newRow("cmd characters in the folder")
        << QStringLiteral("C:\\R&D 100%\\") << QString()
        << QByteArray("cd /d \"C:\\R&D 100%%\\System\" && \"C:\\R&D 100%%\\System\\Varnok.exe\"  ");
    // In the console's OEM code page (437 here and under Wine, 850 on many Windows machines: the same bytes for these).
    QTest::newRow("letters of the OEM code page")
        << QStringLiteral("C:\\Varn\u00f6k \u00dcn\u00ef\\") << QStringLiteral("Zo\u00eb")
        << QByteArray("cd /d \"C:\\Varn\x94k \x9an\x8b\\System\" && \"C:\\Varn\x94k \x9an\x8b\\System\\Varnok.exe\" "
                      "?password=Zo\x89 ");
}

// Compares the whole .bat content. It saves the console's code page, switches to batchCodePage()
// for the game's line, keeps the game's errorlevel and switches back before exiting with it.
void TestLaunch::batchLine()
{
    QFETCH(QString, folder);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    LaunchOptions options;
    options.setText(QStringLiteral("password"), password);
    // The plan is built before the code-page check, so this part also runs on machines where the
    // comparison is skipped.
    const LaunchPlan plan = planLaunch(composeCommandLine(options, folder, u'\\'), folder, Host::Windows);
    // The OEM row's expected bytes are the encoding of 437 and 850, so any other console code page
    // skips the row.
    if (batchCodePage() != 437 && batchCodePage() != 850)
        QSKIP("the expected bytes are those of code pages 437 and 850");
    // Nothing echoed (the password would show), the console set to the file's code page for the game's line and back
    // after it, the game's exit status kept.
    QCOMPARE(
        launcherFileContent(plan),
        "@echo off\r\nsetlocal\r\nfor /f \"tokens=2 delims=:.\" %%c in ('chcp') do set \"tolvo_codepage=%%c\"\r\n"
        "chcp " +
            QByteArray::number(batchCodePage()) + " >nul 2>nul\r\n" + expected +
            "\r\nset \"tolvo_status=%errorlevel%\"\r\nif defined tolvo_codepage chcp %tolvo_codepage% >nul 2>nul\r\n"
            "exit /b %tolvo_status%\r\n");
}

// What the .bat's code page cannot hold is refused with the letters named, rather than written as look-alikes that
// would start the game with other words than Launch (or not at all, for a folder).
void TestLaunch::batchRefusesWhatItsCodePageLacks()
{
    // Under UTF-8 every letter can be encoded, so no refusal could happen.
    if (batchCodePage() == 65001)
        QSKIP("the OEM code page is UTF-8 on this system: it holds everything");
    // Ł is missing from code pages 437 and 850, ó is in both, and ź is not checked.
    const QString folder = QStringLiteral("C:\\Games\\\u0141\u00f3d\u017a\\");
    LaunchOptions options;
    // A character outside every OEM code page, placed in the player name so the refusal also
    // covers the options and not only the folder.
    options.setText(QStringLiteral("playername"), QStringLiteral("\U0001F3AE"));
    const LaunchPlan plan = planLaunch(composeCommandLine(options, folder, u'\\'), folder, Host::Windows);
    const QString batch = m_dir->filePath(QStringLiteral("start.bat"));
    // Content written beforehand shows that a refused write leaves the existing file untouched.
    writeBytes(batch, "earlier");
    const std::optional<QString> error = writeLauncherFile(batch, plan);
    QVERIFY(error);
    // The message names the characters it cannot write and the code page number that lacks them.
    QVERIFY2(error->contains(QStringLiteral("\U0001F3AE")) && error->contains(QString::number(batchCodePage())),
             qPrintable(*error));
    // Only the letters the code page lacks are named, so ó, which 437 and 850 hold, must not
    // appear.
    QVERIFY2(error->contains(u'\u0141') && !error->contains(u'\u00f3'), qPrintable(*error)); // 437 and 850 have \u00f3
    QCOMPARE(readBytes(batch), QByteArray("earlier"));
}

// A Unix plan saved as a shell script. Every word is single-quoted, the cd is followed by "|| exit
// 1" so the game never starts in another folder, and exec replaces the shell with the game.
void TestLaunch::shellScript()
{
#ifdef Q_OS_WIN
    QSKIP("a Unix host's script: on Windows every folder of the plan is a Windows path");
#endif
    // The folder does not exist, so the plan falls back to the folder's System/Varnok.exe as
    // written.
    const QString folder = QStringLiteral("/nowhere/My Game/");
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), folder, u'/'), folder, Host::Unix);
    QCOMPARE(launcherFileContent(plan),
             QByteArray("#!/bin/sh\ncd '/nowhere/My Game/System' || exit 1\nexec '/nowhere/My Game/System/Varnok.exe' "
                        "'DM-Deck' '16?name=Ann?password=p&ss'\\''w' '-nosound' 'LOG=a.log'\n"));

    // The wrapper comes first; the variables are exported, so that the game sees them.
    LaunchPlan wrapped = plan;
    // The RunnerSettings fields are, in order, the wine command, the prefix, the environment text
    // and the wrapper text, as planRun's calls show; only the last two are set here.
    applyRunner(wrapped, {QString(), QString(), QStringLiteral("DXVK_HUD=1 MESA_GL_VERSION_OVERRIDE=\"4.5 compat\""),
                          QStringLiteral("gamescope -f --")});
    // Each variable is exported with its value single-quoted, and the wrapper's words come before
    // the game's path.
    QCOMPARE(launcherFileContent(wrapped),
             QByteArray("#!/bin/sh\ncd '/nowhere/My Game/System' || exit 1\nexport DXVK_HUD='1'\n"
                        "export MESA_GL_VERSION_OVERRIDE='4.5 compat'\nexec 'gamescope' '-f' '--' "
                        "'/nowhere/My Game/System/Varnok.exe' 'DM-Deck' '16?name=Ann?password=p&ss'\\''w' "
                        "'-nosound' 'LOG=a.log'\n"));
    // The one-line form for a command prompt uses "&&" in place of "|| exit 1" and writes the
    // variables as assignments before the command.
    QCOMPARE(shellCommand(wrapped),
             QStringLiteral("cd '/nowhere/My Game/System' && DXVK_HUD='1' MESA_GL_VERSION_OVERRIDE='4.5 compat' "
                            "'gamescope' '-f' '--' '/nowhere/My Game/System/Varnok.exe' 'DM-Deck' "
                            "'16?name=Ann?password=p&ss'\\''w' '-nosound' 'LOG=a.log'"));

    // Text stored by hand that cannot be read writes nothing.
    LaunchPlan broken = plan;
    // An environment entry without '=' is refused by parseEnvironment (see runnerText), so the
    // plan cannot be written.
    applyRunner(broken, {QString(), QString(), QStringLiteral("DXVK_HUD"), QString()});
    const QString script = m_dir->filePath(QStringLiteral("broken.sh"));
    // The error names the entry it could not read, and no file is created at the script's path.
    const std::optional<QString> error = writeLauncherFile(script, broken);
    QVERIFY(error);
    QVERIFY2(error->contains(QStringLiteral("DXVK_HUD")), qPrintable(*error));
    QVERIFY(!QFileInfo::exists(script));
}

void TestLaunch::launchStartsTheGame_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("watched");
    QTest::newRow("native, watched") << false << true;
    QTest::newRow("native, left alone") << false << false;
    QTest::newRow("Windows executable through wine") << true << true;
}

// The real ProcessLauncher starts the plan, and the test reads back what the started program
// received.
void TestLaunch::launchStartsTheGame()
{
    QFETCH(bool, windows);
    QFETCH(bool, watched);
#ifdef Q_OS_WIN
    if (windows)
        QSKIP("wine is how a Unix host starts a Windows program");
    useStandIn();
    // On Windows the plan is built with the defaults for separator and host.
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), m_folder), m_folder);
#else
    if (windows)
        useWindowsGame();
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), m_folder, u'/'), m_folder, Host::Unix);
#endif
    ProcessLauncher launcher;
    int failures = 0;
    // In the "left alone" row no callback is set; start must then succeed without reporting an
    // end.
    Launcher::Ended watch;
    if (watched)
        watch = [&](int status, bool crashed) { failures += status != 0 || crashed; };
    QObject context;
    // A nullopt result means the program was started; otherwise the result is the reason it could
    // not be.
    const std::optional<QString> problem = launcher.start(plan, &context, watch);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
#ifdef Q_OS_WIN
    // Polls for up to 20 seconds until the program has recorded the words it received.
    QTRY_COMPARE_WITH_TIMEOUT(standInWords(), kSampleWords, 20000);
#else
    // Through wine, the args file belongs to the wine recorder on PATH rather than to the game.
    const QString recorder = windows ? m_bin + QStringLiteral("/wine") : m_game;
    // The recorder renames its temporary file into place, so once the .args file exists it is
    // complete.
    QTRY_VERIFY(QFileInfo::exists(recorder + QStringLiteral(".args")));
    QCOMPARE(recorded(recorder), windows ? QStringList{m_game} + kSampleWords : kSampleWords);
#endif
    // Only ends already reported by this point are counted; no row may report a failed end.
    QCOMPARE(failures, 0);
}

// Each setup leaves m_game in a state that start must refuse, and each reason lists the words that
// the refusal text must contain.
void TestLaunch::cannotStart_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("reason"); // what the reason must say besides the program's path
    QTest::newRow("no such file") << "missing" << QStringList{QStringLiteral("does not exist")};
    QTest::newRow("a folder") << "folder" << QStringList{QStringLiteral("is a folder")};
    QTest::newRow("a pipe") << "fifo" << QStringList{QStringLiteral("not a regular file")};
    QTest::newRow("not executable") << "plain" << QStringList{QStringLiteral("chmod +x")};
    QTest::newRow("wine missing") << "nowine"
                                  << QStringList{QStringLiteral("Windows program"), QStringLiteral("Install wine")};
    QTest::newRow("interpreter missing") << "badscript" << QStringList{QStringLiteral("could not be started")};
}

// Every refusal has to come from start itself, before any process runs, and has to name the game's
// path.
void TestLaunch::cannotStart()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, reason);
#ifdef Q_OS_WIN
    // On Windows only the missing file and the folder can be set up this way.
    if (setup != u"missing" && setup != u"folder")
        QSKIP("pipes, modes, wine and interpreters are how a Unix host starts the game");
#endif
    // Each setup starts from no file at all; the "missing" row leaves it like that.
    QFile::remove(m_game);
    if (setup == u"folder")
        QVERIFY(QDir().mkdir(m_game));
    else if (setup == u"fifo")
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {m_game}), 0);
    else if (setup == u"plain")
        writeBytes(m_game, "#!/bin/sh\n");
    else if (setup == u"nowine")
        useWindowsGame();
    else if (setup == u"badscript")
        makeExecutable(m_game, "#!/no/such/interpreter\n");
    // PATH points at a folder that was never created, so wine cannot be found; cleanup restores
    // PATH.
    if (setup == u"nowine")
        qputenv("PATH", QFile::encodeName(m_dir->filePath(QStringLiteral("empty"))));

    // A plan with no options is enough, since the reason lies in the program and not in the line.
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    // The same refusal is expected whether or not a callback is passed.
    for (const bool watched : {false, true}) {
        QObject context;
        Launcher::Ended watch;
        if (watched)
            watch = [](int, bool) {};
        const std::optional<QString> problem = launcher.start(plan, &context, watch);
        QVERIFY(problem);
        // The path is compared in the host's form, which is how the message names it.
        QVERIFY2(problem->contains(hostPath(m_game)), qPrintable(*problem));
        for (const QString& words : reason)
            QVERIFY2(problem->contains(words), qPrintable(*problem));
    }
}

// Each row gives a game that ends in a set way, the status and crash flag its end must report, and
// the exact text the launch log must hold.
void TestLaunch::failure_data()
{
    QTest::addColumn<QByteArray>("game"); // a shell script, or on Windows the stand-in's steps
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QByteArray>("logged"); // what the launch log must hold afterwards
#ifdef Q_OS_WIN
    QTest::newRow("status 3 at once") << QByteArray("out starting\nexit 3\n") << 3 << false << QByteArray("starting\n");
    // An access violation's status, as Windows ends a program that crashed.
    QTest::newRow("crash") << QByteArray("exit -1073741819\n") << 0 << true << QByteArray();
    // The error line comes two seconds after the first output, so the launch has to keep
    // collecting after its start.
    QTest::newRow("late failure on stderr") << QByteArray("out out\nsleep 2000\nerr it failed late\nexit 1\n") << 1
                                            << false << QByteArray("out\nit failed late\n");
    QTest::newRow("success") << QByteArray("err fine\n") << 0 << false << QByteArray("fine\n");
#else
    QTest::newRow("status 3 at once") << QByteArray("#!/bin/sh\necho starting\nexit 3\n") << 3 << false
                                      << QByteArray("starting\n");
    QTest::newRow("crash") << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << 0 << true << QByteArray();
    // Well after the start, as wine reports a missing part only once it has prepared the prefix.
    QTest::newRow("late failure on stderr")
        << QByteArray("#!/bin/sh\necho out\nsleep 2\necho 'it looks like wine32 is missing' >&2\nexit 1\n") << 1
        << false << QByteArray("out\nit looks like wine32 is missing\n");
    // The window comes back from minimised when the game ends, so an end without failure is reported as well.
    QTest::newRow("success") << QByteArray("#!/bin/sh\necho fine >&2\n") << 0 << false << QByteArray("fine\n");
#endif
}

// Each user's own, and each test's: the folder comes from the environment, as the preference file's does.
void TestLaunch::launchLogFollowsTheEnvironment()
{
#ifdef Q_OS_WIN
    // The launch log's folder comes from LOCALAPPDATA on Windows.
    const char* variable = "LOCALAPPDATA";
#else
    const char* variable = "XDG_STATE_HOME";
#endif
    // The variable is set only around the call and then restored, so tests that follow still use
    // the state folder from init.
    const QByteArray before = qgetenv(variable);
    qputenv(variable, QFile::encodeName(QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("own")))));
    const QString path = launchLogPath();
    qputenv(variable, before);
    // launchLogPath appends Tolvo/launch.log to the folder the variable names.
    QCOMPARE(path, m_dir->filePath(QStringLiteral("own/Tolvo/launch.log")));
}

// Starts games that end in different ways, and checks the reported end, the captured output and
// the log file's permissions. It then checks that a second launch replaces the log.
void TestLaunch::failure()
{
    QFETCH(QByteArray, game);
    QFETCH(int, status);
    QFETCH(bool, crashed);
    QFETCH(QByteArray, logged);
#ifdef Q_OS_WIN
    useStandIn(game);
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder), m_folder);
#else
    makeExecutable(m_game, game);
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
#endif
    ProcessLauncher launcher;
    QObject context;
    QList<std::pair<int, bool>> ends;
    // The callback records each reported end with its status and crash flag.
    QVERIFY(!launcher.start(plan, &context, [&](int s, bool c) { ends.append({s, c}); }));
    // This path follows from init's XDG_STATE_HOME, or LOCALAPPDATA on Windows.
    const QString log = m_dir->filePath(QStringLiteral("state/Tolvo/launch.log"));
    QCOMPARE(launchLogPath(), log);
    // Exactly one end must be reported for one launch.
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);
    // A crash's status is not compared, since the code is not fixed by the row.
    if (!crashed)
        QCOMPARE(ends.first().first, status);
    QCOMPARE(ends.first().second, crashed);
    // Standard output and standard error both go into the log in the order written. For example,
    // the late-failure row gives "out\n" and then the stderr line.
    QCOMPARE(readBytes(log), logged);
#ifdef Q_OS_WIN
    // Each launch starts the log afresh.
    useStandIn("out second\nexit 2\n");
#else
    // The log is the user's alone, in a folder of the user's alone: a game may print what its command line carries.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Neither the group nor others may read the log.
    QCOMPARE(QFileInfo(log).permissions() & others, QFileDevice::Permissions());
    // The log's folder must also deny the group and others both reading and entering.
    QCOMPARE(QFileInfo(QFileInfo(log).path()).permissions() & (others | QFileDevice::ExeGroup | QFileDevice::ExeOther),
             QFileDevice::Permissions());

    // Each launch starts the log afresh.
    makeExecutable(m_game, "#!/bin/sh\necho second\nexit 2\n");
#endif
    // The same plan started again, with the game now printing "second"; the log must hold only
    // this run's output.
    QVERIFY(!launcher.start(plan, &context, [&](int s, bool c) { ends.append({s, c}); }));
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 2, 20000);
    QCOMPARE(readBytes(log), QByteArray("second\n"));
}

// Each row plants a different link where the launch log or its folder is expected, aimed at a file
// outside the state folder.
void TestLaunch::plantedLaunchLogIsNotFollowed_data()
{
    QTest::addColumn<int>("planted"); // 0: a link at the log's name, 1: in the folder's place, 2: a hard link
    QTest::newRow("link at the log's name") << 0;
    QTest::newRow("link in the folder's place") << 1;
    QTest::newRow("hard link at the log's name") << 2;
}

// startLaunchLog must refuse a log path that leads elsewhere through a link, and the game must
// still start.
void TestLaunch::plantedLaunchLogIsNotFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("links planted by other users in a shared folder are a POSIX matter");
#else
    // With a shared state folder another user's link made Tolvo empty and narrow a file of the user's.
    QFETCH(int, planted);
    // A file outside the state folder whose content and mode must survive the launch.
    const QString victim = m_dir->filePath(QStringLiteral("victim/launch.log"));
    QVERIFY(QDir().mkpath(QFileInfo(victim).path()));
    writeBytes(victim, "precious\n");
    const QFileDevice::Permissions mode = QFileInfo(victim).permissions();
    const QString folder = m_dir->filePath(QStringLiteral("state/Tolvo"));
    // Only the state folder is created here; the Tolvo folder inside it is either the planted link
    // or a real folder.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("state"))));
    if (planted == 1) {
        // In this row state/Tolvo itself is a symbolic link, so state/Tolvo/launch.log would be
        // the victim file.
        QVERIFY(QFile::link(QFileInfo(victim).path(), folder));
    } else {
        QVERIFY(QDir().mkpath(folder));
        // The log's path in the form the POSIX calls take.
        const QByteArray at = QFile::encodeName(folder + QStringLiteral("/launch.log"));
        if (planted == 0)
            QVERIFY(QFile::link(victim, QFile::decodeName(at)));
        else
            QVERIFY(::link(QFile::encodeName(victim).constData(), at.constData()) == 0);
    }
    // startLaunchLog returns an empty path when it refuses, and fills why with the reason.
    QString why;
    QCOMPARE(startLaunchLog(&why), QString());
    // The reason has to mention a link.
    QVERIFY2(why.contains(u"link"), qPrintable(why));

    // The game starts all the same; the file behind the link is left as it was.
    makeExecutable(m_game, "#!/bin/sh\necho out\nexit 3\n");
    // A game that prints a line and ends with status 3: if logging followed the link, "out" would
    // land in the victim file.
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    QObject context;
    QList<int> ends;
    // The launch succeeds even though its log was refused.
    QVERIFY(!launcher.start(plan, &context, [&](int s, bool) { ends.append(s); }));
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);
    QCOMPARE(readBytes(victim), QByteArray("precious\n"));
    // Unchanged permissions show that the victim file was not narrowed to the owner either.
    QCOMPARE(QFileInfo(victim).permissions(), mode);
#endif
}

// echoToStandardError must return -1 once its time limit passes without room in a full, blocking
// stderr, and must write again once the pipe is drained.
void TestLaunch::echoGivesUpOnAFullStandardError()
{
#ifdef Q_OS_WIN
    QSKIP("a wait with a limit on standard error needs poll(), a POSIX call");
#else
    // A standard error that nobody reads: the echo used to block in stdio, holding stdio's lock on stderr, so that
    // every warning of the window's thread waited behind it. It now gives up after its wait and writes again once
    // the pipe takes bytes.
    int fds[2];
    // The test's own pipe stands for stderr, so that it can be filled and drained here.
    QVERIFY(::pipe(fds) == 0);
    // Non-blocking only while filling, so the loop below stops when the pipe is full instead of
    // waiting.
    QVERIFY(::fcntl(fds[1], F_SETFL, O_NONBLOCK) == 0);
    const QByteArray chunk(4096, 'x');
    // Writes 4096-byte chunks until write fails, which happens once the pipe's buffer is full.
    while (::write(fds[1], chunk.constData(), static_cast<size_t>(chunk.size())) > 0) {
    }
    // Blocking again, so a plain write to the full pipe would wait without end.
    QVERIFY(::fcntl(fds[1], F_SETFL, 0) == 0); // blocking, as a terminal's pipe is
    // The real stderr is kept, to be restored before the checks.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    // The last argument is the time limit; on a full pipe nothing can go out in time, so -1 is
    // expected.
    const qint64 whenFull = echoToStandardError("x", 1, 50);
    // One read of up to 1 MiB, to make room in the pipe for the next echo.
    QByteArray drained(1 << 20, Qt::Uninitialized);
    const ssize_t got = ::read(fds[0], drained.data(), static_cast<size_t>(drained.size()));
    // With room in the pipe, the echo returns a positive count for the chunk it wrote.
    const qint64 whenFree = echoToStandardError(chunk.constData(), chunk.size(), 50);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(fds[0]);
    ::close(fds[1]);
    // The checks come after stderr is restored, so that a failure's message reaches the real
    // stderr and not the pipe.
    QVERIFY(got > 0);
    QCOMPARE(whenFull, -1);
    QVERIFY(whenFree > 0);
#endif
}

// The wrapper is looked up in the PATH that the environment setting gives. A script of the same
// name in the test's own PATH must not run.
void TestLaunch::wrapperFoundInTheGivenPath()
{
#ifdef Q_OS_WIN
    QSKIP("the wrapper belongs to Linux and macOS");
#else
    // Launch and --exec looked the wrapper up in Tolvo's own PATH, the saved script and --print-launch in the given
    // one: two different programs. All four now take the given one.
    const QString own = m_dir->filePath(QStringLiteral("own"));
    // Two mywrap scripts: one in "own", which the given PATH names, and one in m_bin, which is
    // first on the test's own PATH. Each leaves a .ran file beside itself.
    QVERIFY(QDir().mkpath(own));
    makeExecutable(own + QStringLiteral("/mywrap"), "#!/bin/sh\necho given > \"$0.ran\"\nexec \"$@\"\n");
    makeExecutable(m_bin + QStringLiteral("/mywrap"), "#!/bin/sh\necho tolvo > \"$0.ran\"\nexec \"$@\"\n");
    const QString line = composeCommandLine({}, m_folder, u'/');
    // The environment setting's PATH puts "own" before the original PATH, which does not contain
    // m_bin.
    const LaunchPlan plan =
        planRun(line, m_folder,
                {QString(), QString(), QStringLiteral("PATH=") + own + u':' + QString::fromLocal8Bit(m_path),
                 QStringLiteral("mywrap")},
                Host::Unix);
    QVERIFY2(plan.runnerProblem.isEmpty(), qPrintable(plan.runnerProblem));
    // findProgram resolves the name through the plan's PATH, not the process's.
    QCOMPARE(findProgram(plan, QStringLiteral("mywrap")), own + QStringLiteral("/mywrap"));
    // launchProblem returns nothing when the plan can start.
    QVERIFY(!launchProblem(plan));
    ProcessLauncher launcher;
    QObject context;
    QList<int> ends;
    QVERIFY(!launcher.start(plan, &context, [&](int s, bool) { ends.append(s); }));
    // Only the wrapper in the given PATH may leave its marker.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(own + QStringLiteral("/mywrap.ran")), 20000);
    QVERIFY(!QFileInfo::exists(m_bin + QStringLiteral("/mywrap.ran")));
    // The game ends before the test does, so that nothing of its run is left behind.
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);

    // Not found in the given PATH: refused, even though Tolvo's own has one.
    const LaunchPlan missing =
        planRun(line, m_folder, {QString(), QString(), QStringLiteral("PATH=/nonexistent"), QStringLiteral("mywrap")},
                Host::Unix);
    // With the given PATH naming a folder that does not exist, the wrapper is not found and the
    // launch is refused.
    QVERIFY(launchProblem(missing));
#endif
}

// Each row is either wrapper text for splitCommandWords or environment text for parseEnvironment,
// with the result expected or the words that the refusal must name.
void TestLaunch::runnerText_data()
{
    QTest::addColumn<bool>("wrapper"); // split as the wrapper, else parsed as the environment
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // words, or KEY and VALUE alternately
    QTest::addColumn<QString>("error");        // what the refusal must name; empty when accepted

    // Blanks around and between pairs are ignored, and the double quotes keep the blank inside the
    // value.
    QTest::newRow("environment") << false << QStringLiteral(" DXVK_HUD=1  MESA_GL_VERSION_OVERRIDE=\"4.5 compat\" ")
                                 << words({"DXVK_HUD", "1", "MESA_GL_VERSION_OVERRIDE", "4.5 compat"}) << QString();
    // A= and B="" both give empty values. C's value keeps its inner '=', the escaped quotes become
    // plain quotes, and $HOME stays as text, not expanded.
    QTest::newRow("empty values, quote and = inside")
        << false << QStringLiteral("A= B=\"\" C=x=\"a \\\"q\\\" b\"$HOME")
        << words({"A", "", "B", "", "C", "x=a \"q\" b$HOME"}) << QString();
    // Blank text is accepted and gives no variables.
    QTest::newRow("nothing") << false << QStringLiteral("  ") << QStringList{} << QString();
    // One bad entry refuses the whole text, even after a good one, A=1.
    QTest::newRow("no equals sign") << false << QStringLiteral("A=1 DXVK_HUD") << QStringList{}
                                    << QStringLiteral("'DXVK_HUD' is not KEY=VALUE");
    // An empty key is refused as not being a variable name.
    QTest::newRow("no key") << false << QStringLiteral("=1") << QStringList{} << QStringLiteral("variable name");
    // A key must be a variable name: letters, digits and underscores, not starting with a digit,
    // as this row and the next show.
    QTest::newRow("key with a dash") << false << QStringLiteral("A-B=1") << QStringList{}
                                     << QStringLiteral("'A-B' is not a variable name");
    QTest::newRow("key starting with a digit")
        << false << QStringLiteral("1X=1") << QStringList{} << QStringLiteral("'1X' is not a variable name");
    // A quote left open refuses the text.
    QTest::newRow("open quote") << false << QStringLiteral("MESA=\"4.5 compat") << QStringList{}
                                << QStringLiteral("not closed");

    // Runs of blanks between words give no empty words.
    QTest::newRow("wrapper words") << true << QStringLiteral("gamescope -f  --") << words({"gamescope", "-f", "--"})
                                   << QString();
    // Quoted and unquoted parts join into one word ("x y"z gives "x yz"), a backslash keeps a
    // blank, \$ inside double quotes gives $, nothing is expanded, and ~/x is kept as written.
    QTest::newRow("wrapper quoting") << true << QStringLiteral("'/opt/my tool' \"x y\"z a\\ b \"\\$HOME\" '$HOME' ~/x")
                                     << words({"/opt/my tool", "x yz", "a b", "$HOME", "$HOME", "~/x"}) << QString();
    QTest::newRow("wrapper open single quote")
        << true << QStringLiteral("run 'x") << QStringList{} << QStringLiteral("single quote is not closed");
    QTest::newRow("wrapper open double quote")
        << true << QStringLiteral("run \"x") << QStringList{} << QStringLiteral("double quote is not closed");
}

// Checks the parse itself, then that runnerValueProblem refuses the same text under the preference
// key it would be stored under.
void TestLaunch::runnerText()
{
    QFETCH(bool, wrapper);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(QString, error);
    QString why;
    QStringList got;
    bool accepted = false;
    // Wrapper rows go through splitCommandWords; the other rows go through parseEnvironment, whose
    // pairs are flattened into key, value, key, value.
    if (wrapper) {
        const std::optional<QStringList> words = splitCommandWords(text, &why);
        accepted = words.has_value();
        got = words.value_or(QStringList());
    } else if (const auto variables = parseEnvironment(text, &why)) {
        accepted = true;
        for (const auto& [key, value] : *variables)
            got << key << value;
    }
    // A row is accepted exactly when it expects no error.
    QCOMPARE(accepted, error.isEmpty());
    if (accepted) {
        QCOMPARE(got, expected);
    } else {
        QVERIFY2(why.contains(error), qPrintable(why));
        // The same text is refused where it would be stored.
        const QString key = QString::fromLatin1(wrapper ? kLaunchWrapperKey : kLaunchEnvironmentKey);
        // The same rule is applied at the point of storing, and its message has to name both the
        // key and the reason.
        const std::optional<QString> problem = runnerValueProblem(key, text);
        QVERIFY(problem);
        QVERIFY2(problem->contains(key) && problem->contains(error), qPrintable(*problem));
    }
}

// A program named with ~/ or as a bare name, or as an absolute path, is accepted. A relative path
// with a folder in it is refused both when stored and when planned.
void TestLaunch::runnerPrograms()
{
    // "~/" names the home folder in the wrapper's program as in the wine command; a relative path with a folder in
    // it is found neither in PATH nor from the game's folder, and is refused where it is stored and at the launch.
    const QString wrapperKey = QString::fromLatin1(kLaunchWrapperKey);
    const QString wineKey = QString::fromLatin1(kWineCommandKey);
    // ~/ is accepted for the wrapper's program.
    QVERIFY(!runnerValueProblem(wrapperKey, QStringLiteral("~/bin/mywrap -f")));
    // A bare name is accepted, to be looked up in PATH.
    QVERIFY(!runnerValueProblem(wrapperKey, QStringLiteral("gamemoderun")));
    // An absolute wine command is accepted.
    QVERIFY(!runnerValueProblem(wineKey, QStringLiteral("/opt/wine/bin/wine")));
    for (const auto& [key, value] :
         {std::pair{wrapperKey, QStringLiteral("bin/mywrap -f")}, std::pair{wrapperKey, QStringLiteral("./mywrap")},
          std::pair{wineKey, QStringLiteral("wine-9/bin/wine")}}) {
        // Each refusal starts with the key and asks for a full path.
        const std::optional<QString> problem = runnerValueProblem(key, value);
        QVERIFY2(problem && problem->contains(QStringLiteral("give a full path")) && problem->startsWith(key),
                 qPrintable(value));
    }
    // A Windows game, so that the plan also uses the wine command setting.
    useWindowsGame();
    const QString line = composeCommandLine(sampleOptions(), m_folder, u'/');
    LaunchPlan plan =
        planRun(line, m_folder, {QString(), QString(), QString(), QStringLiteral("~/bin/mywrap -f")}, Host::Unix);
    QVERIFY2(plan.runnerProblem.isEmpty(), qPrintable(plan.runnerProblem));
    // The plan splits the wrapper into words and replaces ~ with the home folder.
    QCOMPARE(plan.wrapper, (QStringList{QDir::homePath() + QStringLiteral("/bin/mywrap"), QStringLiteral("-f")}));
    // Written into the preference file by hand, the relative path stops the launch with the reason.
    plan = planRun(line, m_folder, {QString(), QString(), QString(), QStringLiteral("bin/mywrap")}, Host::Unix);
    QVERIFY2(plan.runnerProblem.contains(QStringLiteral("give a full path")), qPrintable(plan.runnerProblem));
    // The same holds for the wine command, the first RunnerSettings field.
    plan = planRun(line, m_folder, {QStringLiteral("wine-9/bin/wine"), QString(), QString(), QString()}, Host::Unix);
    QVERIFY2(plan.runnerProblem.contains(QStringLiteral("give a full path")), qPrintable(plan.runnerProblem));
}

// winePrefixHolding finds the prefix that holds a game. A folder named drive_c counts only if its
// parent has a prefix's marker.
void TestLaunch::prefixNeedsItsRegistry()
{
    // A copy of the game kept in a folder named drive_c is no prefix: wine would build a new one around it.
    const QString backup = m_dir->filePath(QStringLiteral("backup"));
    const QString game = backup + QStringLiteral("/drive_c/Varnok/System/Varnok.exe");
    QVERIFY(QDir().mkpath(backup + QStringLiteral("/drive_c/Varnok/System")));
    // Without a marker, no prefix is found.
    QCOMPARE(winePrefixHolding(game), QString());
    // Inside a real prefix, the copy belongs to that one.
    const QString outer = m_dir->filePath(QStringLiteral("prefix"));
    // dosdevices marks "prefix" as a prefix, so a nested drive_c without its own marker belongs to
    // the outer one.
    QVERIFY(QDir().mkpath(outer + QStringLiteral("/dosdevices")));
    QVERIFY(QDir().mkpath(outer + QStringLiteral("/drive_c/backup/drive_c/Varnok")));
    QCOMPARE(winePrefixHolding(outer + QStringLiteral("/drive_c/backup/drive_c/Varnok/System/Varnok.exe")), outer);
    // Once system.reg is in "backup", that folder is the game's prefix, returned in cleaned form.
    writeBytes(backup + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    QCOMPARE(winePrefixHolding(game), QDir::cleanPath(backup));
}

void TestLaunch::prefixFolderAndRunner_data()
{
    QTest::addColumn<bool>("inPrefix");      // the game lies in PREFIX/drive_c/
    QTest::addColumn<bool>("windows");       // the game is a Windows executable
    QTest::addColumn<QString>("inherited");  // WINEPREFIX in Tolvo's environment, or empty for none
    QTest::addColumn<QString>("configured"); // the WinePrefix setting
    QTest::addColumn<QString>("expected");   // the game's WINEPREFIX: "<prefix>" for the one holding it
    QTest::newRow("the game's prefix wins over an inherited one")
        << true << true << QStringLiteral("/elsewhere/.wine") << QString() << QStringLiteral("<prefix>");
    QTest::newRow("the game's prefix, nothing inherited")
        << true << true << QString() << QString() << QStringLiteral("<prefix>");
    // The WinePrefix setting comes before both the game's prefix and the inherited one.
    QTest::newRow("the configured prefix wins") << true << true << QStringLiteral("/elsewhere/.wine")
                                                << QStringLiteral("/chosen/prefix") << QStringLiteral("/chosen/prefix");
    // A ~ at the start of the setting becomes the home folder; the blank in the name stays.
    QTest::newRow("a configured prefix below the home folder")
        << true << true << QStringLiteral("/elsewhere/.wine") << QStringLiteral("~/prefixes/var nok")
        << QStringLiteral("<home>/prefixes/var nok");
    // With no prefix holding the game and none configured, the inherited WINEPREFIX passes
    // through.
    QTest::newRow("no prefix holds the game: inherited one kept")
        << false << true << QStringLiteral("/elsewhere/.wine") << QString() << QStringLiteral("/elsewhere/.wine");
    // No placeholder replacement is done for "<unset>"; it is compared as it stands.
    QTest::newRow("no prefix anywhere: wine's default")
        << false << true << QString() << QString() << QStringLiteral("<unset>");
    // A native game ignores the configured prefix, and the inherited value reaches it unchanged.
    QTest::newRow("a native game gets no prefix")
        << false << false << QStringLiteral("/elsewhere/.wine") << QStringLiteral("/chosen/prefix")
        << QStringLiteral("/elsewhere/.wine");
}

// The real launcher with a stand-in wine and wrapper on PATH, started from a folder that is not the game's.
void TestLaunch::prefixFolderAndRunner()
{
#ifndef Q_OS_UNIX
    QSKIP("wine and the runner settings are how a Unix host starts a Windows game; Windows starts it itself");
#else
    QFETCH(bool, inPrefix);
    QFETCH(bool, windows);
    QFETCH(QString, inherited);
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    // A game in a prefix is always a Windows one here; otherwise only the Windows rows need
    // useWindowsGame.
    QString folder = m_folder;
    if (inPrefix)
        folder = gameInPrefix();
    else if (windows)
        useWindowsGame();
    const QString game = folder + QStringLiteral("System/Varnok.exe");
    // A native game is made a recording script, so it records its folder, environment and
    // arguments.
    if (!windows)
        makeStandIn(game);
    // The same folder that gameInPrefix creates the prefix in.
    const QString prefix = m_dir->filePath(QStringLiteral("Games/var nok"));
    if (expected == u"<prefix>")
        expected = prefix;
    // Both placeholders in the expected value are replaced here.
    expected.replace(QStringLiteral("<home>"), QDir::homePath());
    if (!inherited.isEmpty())
        qputenv("WINEPREFIX", inherited.toUtf8());
    // Through wine, this recording script is what gets started.
    makeStandIn(m_bin + QStringLiteral("/wine"));
    const QString wrapper = m_bin + QStringLiteral("/my wrapper");
    // The blank in the wrapper's name tests quoting. kPassOn drops the wrapper's own "--flag" and
    // runs the rest, so the program after it still starts.
    makeStandIn(wrapper, kPassOn);

    // The wrapper's path is single-quoted because of its blank; splitCommandWords turns it back
    // into one word.
    const RunnerSettings runner{QString(), configured,
                                QStringLiteral("DXVK_HUD=1 MESA_GL_VERSION_OVERRIDE=\"4.5 compat\""),
                                QStringLiteral("'") + wrapper + QStringLiteral("' --flag")};
    const LaunchPlan plan = planRun(composeCommandLine(sampleOptions(), folder, u'/'), folder, runner, Host::Unix);
    // The current folder is set to m_dir, so the game's folder has to come from the plan and not
    // be inherited.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    ProcessLauncher launcher;
    QObject context;
    QVERIFY(!launcher.start(plan, &context, [](int, bool) {}));

    // Through wine, the wine script's record holds what the game would receive.
    const QString started = windows ? m_bin + QStringLiteral("/wine") : game;
    QTRY_VERIFY_WITH_TIMEOUT(standInRun(started).ran, 20000);
    const StandInRun run = standInRun(started);
    // Compared in canonical form, so that links in the temporary path do not make the check fail.
    QCOMPARE(run.cwd, QFileInfo(folder + QStringLiteral("System")).canonicalFilePath());
    QCOMPARE(run.var(QStringLiteral("WINEPREFIX")), expected);
    QCOMPARE(run.var(QStringLiteral("DXVK_HUD")), QStringLiteral("1"));
    QCOMPARE(run.var(QStringLiteral("MESA_GL_VERSION_OVERRIDE")), QStringLiteral("4.5 compat"));
    QCOMPARE(run.args, windows ? QStringList{game} + kSampleWords : kSampleWords);

    QTRY_VERIFY_WITH_TIMEOUT(standInRun(wrapper).ran, 20000);
    // The wrapper receives its own option, then the program (wine or the game), then that
    // program's arguments.
    const QStringList wrapperArgs = QStringList{QStringLiteral("--flag"), windows ? QStringLiteral("wine") : game};
    QCOMPARE(standInRun(wrapper).args, wrapperArgs + run.args);
#endif
}

// The saved script does what a launch does, wherever it is run from and without WINEPREFIX of its own.
void TestLaunch::scriptFromAnotherFolder()
{
#ifndef Q_OS_UNIX
    QSKIP("wine and the runner settings are how a Unix host starts a Windows game; Windows starts it itself");
#else
    const QString folder = gameInPrefix();
    const QString game = folder + QStringLiteral("System/Varnok.exe");
    // A full path for the wine command, as runnerPrograms requires.
    const QString wine = m_bin + QStringLiteral("/wine-build");
    makeStandIn(wine);
    const QString wrapper = m_bin + QStringLiteral("/wrap");
    makeStandIn(wrapper, kPassOn);
    // This WINEPREFIX exists only while the plan is made; the game's own prefix has to win over
    // it.
    qputenv("WINEPREFIX", "/elsewhere/.wine");
    // "wrap" is a bare name, found through PATH with m_bin first. The apostrophe in X's value
    // tests the script's quoting.
    const RunnerSettings runner{wine, QString(), QStringLiteral("X=\"it's here\""), QStringLiteral("wrap -v")};
    const LaunchPlan plan = planRun(composeCommandLine(sampleOptions(), folder, u'/'), folder, runner, Host::Unix);
    const QString script = m_dir->filePath(QStringLiteral("start.sh"));
    // nullopt means the script was written.
    QCOMPARE(writeLauncherFile(script, plan), std::nullopt);

    QProcess sh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The script gets no WINEPREFIX from its environment, so the expected prefix has to be written
    // into the script.
    env.remove(QStringLiteral("WINEPREFIX"));
    sh.setProcessEnvironment(env);
    sh.setWorkingDirectory(m_dir->path());
    sh.start(script, {});
    QVERIFY(sh.waitForFinished(20000));
    // The script exits with the status of what it runs last through exec, 0 for the recorder here.
    QCOMPARE(sh.exitCode(), 0);
    const StandInRun run = standInRun(wine);
    QVERIFY(run.ran);
    QCOMPARE(run.cwd, QFileInfo(folder + QStringLiteral("System")).canonicalFilePath());
    // The prefix holding the game, which the script set itself.
    QCOMPARE(run.var(QStringLiteral("WINEPREFIX")), m_dir->filePath(QStringLiteral("Games/var nok")));
    QCOMPARE(run.var(QStringLiteral("X")), QStringLiteral("it's here"));
    QCOMPARE(run.args, QStringList{game} + kSampleWords);
    // The wrapper receives -v, the wine command's path, the game and the words, in that order.
    const QStringList wrapperArgs = QStringList{QStringLiteral("-v"), wine, game} + kSampleWords;
    QCOMPARE(standInRun(wrapper).args, wrapperArgs);
#endif
}

void TestLaunch::scriptStartsWhatLaunchStarts_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("through wine") << true;
}

// Compares the words a launch passes with those the saved script passes, and checks the script's
// mode with and without a password.
void TestLaunch::scriptStartsWhatLaunchStarts()
{
#ifdef Q_OS_WIN
    QSKIP("a shell script against a Unix launch; test_batchfile checks the .bat on Windows");
#endif
    QFETCH(bool, windows);
    if (windows)
        useWindowsGame();
    const QString recorder = windows ? m_bin + QStringLiteral("/wine") : m_game;
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    // Started without a context or a callback.
    QVERIFY(!launcher.start(plan));
    QTRY_VERIFY(QFileInfo::exists(recorder + QStringLiteral(".args")));
    const QStringList launched = recorded(recorder);
    QCOMPARE(launched, windows ? QStringList{m_game} + kSampleWords : kSampleWords);
    // The record is removed, so the check after running the script sees only the script's run.
    QVERIFY(QFile::remove(recorder + QStringLiteral(".args")));

    // Saved over an earlier, longer file, which must be gone entirely.
    const QString script = m_dir->filePath(QStringLiteral("start game.sh"));
    // A longer earlier file with mode 0600: the new content must replace it entirely and still get
    // the new mode.
    writeBytes(script, QByteArray(4096, 'x'));
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(writeLauncherFile(script, plan), std::nullopt);
    QCOMPARE(readBytes(script), launcherFileContent(plan));
    // Mode 0755: the owner reads, writes and runs it, everyone else reads and runs it.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther;
    // The group and others' write bits are included in the mask, so the check also proves them
    // cleared.
    const QFileDevice::Permissions unixBits = mode | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QCOMPARE(QFileInfo(script).permissions() & unixBits, mode);
    // Running the saved script must record the same words as the launch did.
    QCOMPARE(QProcess::execute(script, {}), 0);
    QCOMPARE(recorded(recorder), launched);

    // A line that carries the password is the owner's alone: 0700, also for a file that was readable before.
    QCOMPARE(writeLauncherFile(script, plan, true), std::nullopt);
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QCOMPARE(QFileInfo(script).permissions() & unixBits, owner);
    const QString fresh = m_dir->filePath(QStringLiteral("fresh.sh"));
    // A new file written the same way is created with 0700 too.
    QCOMPARE(writeLauncherFile(fresh, plan, true), std::nullopt);
    QCOMPARE(QFileInfo(fresh).permissions() & unixBits, owner);
}

// When the new script cannot be written in full, or cannot replace the old one, the error names
// the file and the old content is left as it was.
void TestLaunch::failedWriteKeepsTheEarlierFile()
{
    const QString name = QStringLiteral("start.sh");
    const QString path = m_dir->filePath(name);
    writeBytes(path, "earlier\n");
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
    std::optional<QString> error;
    {
        // The new script does not fit, as on a full disk.
#ifdef Q_OS_UNIX
        const FileSizeLimit limit(4);
#else
        // A busy file: the replacement is written but cannot take the old one's place.
        const FileHeldOpen busy(path);
        QVERIFY(busy.isOpen());
#endif
        // Written inside the block, so the limit or the open handle ends before the file is read
        // back.
        error = writeLauncherFile(path, plan);
    }
    QVERIFY(error);
    // The error message names the file.
    QVERIFY2(error->contains(name), qPrintable(*error));
    // The earlier content is still there, whole.
    QCOMPARE(readBytes(path), QByteArray("earlier\n"));
}

// gameLogPath resolves the game's log name against its System folder; lastLines reads the last
// non-empty lines of a log.
void TestLaunch::logTail()
{
    // With no name given, the log defaults to System/Varnok.log.
    QCOMPARE(gameLogPath(m_folder, {}), m_folder + QStringLiteral("System/Varnok.log"));
    // A relative name is taken from the System folder.
    QCOMPARE(gameLogPath(m_folder, QStringLiteral("x.log")), m_folder + QStringLiteral("System/x.log"));
    // An absolute path is kept as given.
    QCOMPARE(gameLogPath(m_folder, QStringLiteral("/tmp/y.log")), QStringLiteral("/tmp/y.log"));

    const QString log = m_folder + QStringLiteral("System/Varnok.log");
    QByteArray content;
    // Twelve CRLF-ended lines, then a line holding a byte that is not valid UTF-8, then an empty
    // line.
    for (int i = 1; i <= 12; ++i)
        content += "line " + QByteArray::number(i) + "\r\n";
    writeBytes(log, content + "caf\xe9\r\n\r\n");
    // The trailing empty line is skipped, the carriage returns are removed, and the byte \xe9 is
    // read as é.
    QCOMPARE(lastLines(log, 3),
             (QStringList{QStringLiteral("line 11"), QStringLiteral("line 12"), QStringLiteral("caf\u00e9")}));
    // A log that does not exist gives an empty list.
    QVERIFY(lastLines(log + QStringLiteral(".none"), 3).isEmpty());
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestLaunch)
#include "TestLaunch.moc"
