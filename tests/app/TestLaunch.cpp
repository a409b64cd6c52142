#include "TestFiles.h"

#include "app/BatchExport.h"
#include "app/LaunchPlan.h"
#include "app/Launcher.h"
#include "options/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Writes its arguments, each ended by a NUL, next to itself; the file appears whole or not at all.
const QByteArray kRecorder = "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n";

QStringList recorded(const QString& recorder)
{
    QStringList words = QString::fromUtf8(readBytes(recorder + QStringLiteral(".args"))).split(QChar(0));
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    return words;
}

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
    LaunchOptions options;
    options.setText(QStringLiteral("levelname"), QStringLiteral("DM-Deck 16"));
    options.setText(QStringLiteral("playername"), QStringLiteral("Ann"));
    options.setText(QStringLiteral("password"), QStringLiteral("p&ss'w"));
    options.setChecked(QStringLiteral("nosound"), true);
    options.setText(QStringLiteral("LOGfile"), QStringLiteral("a.log"));
    return options;
}

const QStringList kSampleWords = {QStringLiteral("DM-Deck"), QStringLiteral("16?name=Ann?password=p&ss'w"),
                                  QStringLiteral("-nosound"), QStringLiteral("LOG=a.log")};

} // namespace

class TestLaunch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unixPlanSplitsAtBlanks();
    void windowsPlanKeepsTheRest();
    void batchLine_data();
    void batchLine();
    void shellScript();
    void launchStartsTheGame_data();
    void launchStartsTheGame();
    void cannotStart_data();
    void cannotStart();
    void earlyEnd_data();
    void earlyEnd();
    void scriptStartsWhatLaunchStarts_data();
    void scriptStartsWhatLaunchStarts();
    void failedWriteKeepsTheEarlierFile();
    void logTail();

private:
    void useWindowsGame();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // the game folder, with a blank in its name and a trailing separator
    QString m_game;
    QString m_bin; // holds the stand-in wine, put first on PATH
    QByteArray m_path;
};

void TestLaunch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("Game Folder")) + u'/';
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("System")));
    m_game = m_folder + QStringLiteral("System/Varnok.exe");
    makeExecutable(m_game, kRecorder);
    m_bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_bin));
    makeExecutable(m_bin + QStringLiteral("/wine"), kRecorder);
    m_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_bin) + ':' + m_path);
}

void TestLaunch::cleanup()
{
    qputenv("PATH", m_path);
    m_dir.reset();
}

void TestLaunch::useWindowsGame()
{
    QFile::remove(m_game);
    writeBytes(m_game, QByteArray("MZ\x90\0\3\0\0\0", 8));
}

void TestLaunch::unixPlanSplitsAtBlanks()
{
    LaunchOptions options = sampleOptions();
    options.setText(QStringLiteral("playername"), QStringLiteral("A   B"));
    const LaunchPlan plan = planLaunch(composeCommandLine(options, m_folder, u'/'), m_folder, Host::Unix);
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

    QVERIFY(QDir(m_folder).rename(QStringLiteral("SYSTEM"), QStringLiteral("System")));
    useWindowsGame();
    const LaunchPlan wine = planLaunch(composeCommandLine(sampleOptions(), m_folder, u'/'), m_folder, Host::Unix);
    QVERIFY(wine.throughWine);
    QCOMPARE(wine.program, QStringLiteral("wine"));
    QCOMPARE(wine.arguments, QStringList{m_game} + kSampleWords);
}

void TestLaunch::windowsPlanKeepsTheRest()
{
    const QString folder = QStringLiteral("C:\\My Games\\Varnok\\");
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), folder, u'\\'), folder, Host::Windows);
    QCOMPARE(plan.program, QStringLiteral("C:\\My Games\\Varnok\\System\\Varnok.exe"));
    QCOMPARE(plan.nativeArguments, QStringLiteral("DM-Deck 16?name=Ann?password=p&ss'w -nosound LOG=a.log "));
    QVERIFY(plan.arguments.isEmpty());
}

void TestLaunch::batchLine_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("nothing set") << QStringLiteral("C:\\Varnok\\") << QString()
                                 << QByteArray("\"C:\\Varnok\\System\\Varnok.exe\"  \r\n");
    QTest::newRow("folder with blanks, cmd characters")
        << QStringLiteral("C:\\My Games\\") << QStringLiteral("a&b%c^d|e<f>g")
        << QByteArray("\"C:\\My Games\\System\\Varnok.exe\" ?password=a^&b%%c^^d^|e^<f^>g \r\n");
    QTest::newRow("quoted stretch") << QStringLiteral("C:\\V\\") << QStringLiteral("\"x&y\"&z%")
                                    << QByteArray("\"C:\\V\\System\\Varnok.exe\" ?password=\"x&y\"^&z%% \r\n");
    QTest::newRow("cmd characters in the folder")
        << QStringLiteral("C:\\R&D 100%\\") << QString() << QByteArray("\"C:\\R&D 100%%\\System\\Varnok.exe\"  \r\n");
}

void TestLaunch::batchLine()
{
    QFETCH(QString, folder);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    LaunchOptions options;
    options.setText(QStringLiteral("password"), password);
    const LaunchPlan plan = planLaunch(composeCommandLine(options, folder, u'\\'), folder, Host::Windows);
    QCOMPARE(launcherFileContent(plan), expected);
}

void TestLaunch::shellScript()
{
    const QString folder = QStringLiteral("/nowhere/My Game/");
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), folder, u'/'), folder, Host::Unix);
    QCOMPARE(launcherFileContent(plan), QByteArray("#!/bin/sh\nexec '/nowhere/My Game/System/Varnok.exe' 'DM-Deck' "
                                                   "'16?name=Ann?password=p&ss'\\''w' '-nosound' 'LOG=a.log'\n"));
}

void TestLaunch::launchStartsTheGame_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("watched");
    QTest::newRow("native, watched") << false << true;
    QTest::newRow("native, left alone") << false << false;
    QTest::newRow("Windows executable through wine") << true << true;
}

void TestLaunch::launchStartsTheGame()
{
    QFETCH(bool, windows);
    QFETCH(bool, watched);
    if (windows)
        useWindowsGame();
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    int earlyEnds = 0;
    Launcher::EarlyEnd watch;
    if (watched)
        watch = [&](int, bool) { ++earlyEnds; };
    QObject context;
    const std::optional<QString> problem = launcher.start(plan, &context, watch);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    const QString recorder = windows ? m_bin + QStringLiteral("/wine") : m_game;
    QTRY_VERIFY(QFileInfo::exists(recorder + QStringLiteral(".args")));
    QCOMPARE(recorded(recorder), windows ? QStringList{m_game} + kSampleWords : kSampleWords);
    QCOMPARE(earlyEnds, 0);
}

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

void TestLaunch::cannotStart()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, reason);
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
    if (setup == u"nowine")
        qputenv("PATH", QFile::encodeName(m_dir->filePath(QStringLiteral("empty"))));

    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    for (const bool watched : {false, true}) {
        QObject context;
        Launcher::EarlyEnd watch;
        if (watched)
            watch = [](int, bool) {};
        const std::optional<QString> problem = launcher.start(plan, &context, watch);
        QVERIFY(problem);
        QVERIFY2(problem->contains(m_game), qPrintable(*problem));
        for (const QString& words : reason)
            QVERIFY2(problem->contains(words), qPrintable(*problem));
    }
}

void TestLaunch::earlyEnd_data()
{
    QTest::addColumn<QByteArray>("game");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("crashed");
    QTest::newRow("status 3") << QByteArray("#!/bin/sh\nexit 3\n") << 3 << false;
    QTest::newRow("crash") << QByteArray("#!/bin/sh\nkill -SEGV $$\n") << 0 << true;
}

void TestLaunch::earlyEnd()
{
    QFETCH(QByteArray, game);
    QFETCH(int, status);
    QFETCH(bool, crashed);
    makeExecutable(m_game, game);
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    QObject context;
    QList<std::pair<int, bool>> ends;
    QVERIFY(!launcher.start(plan, &context, [&](int s, bool c) { ends.append({s, c}); }));
    QTRY_COMPARE(ends.size(), 1);
    if (!crashed)
        QCOMPARE(ends.first().first, status);
    QCOMPARE(ends.first().second, crashed);
}

void TestLaunch::scriptStartsWhatLaunchStarts_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("through wine") << true;
}

void TestLaunch::scriptStartsWhatLaunchStarts()
{
    QFETCH(bool, windows);
    if (windows)
        useWindowsGame();
    const QString recorder = windows ? m_bin + QStringLiteral("/wine") : m_game;
    const LaunchPlan plan = planLaunch(composeCommandLine(sampleOptions(), m_folder, u'/'), m_folder, Host::Unix);
    ProcessLauncher launcher;
    QVERIFY(!launcher.start(plan));
    QTRY_VERIFY(QFileInfo::exists(recorder + QStringLiteral(".args")));
    const QStringList launched = recorded(recorder);
    QCOMPARE(launched, windows ? QStringList{m_game} + kSampleWords : kSampleWords);
    QVERIFY(QFile::remove(recorder + QStringLiteral(".args")));

    // Saved over an earlier, longer file, which must be gone entirely.
    const QString script = m_dir->filePath(QStringLiteral("start game.sh"));
    writeBytes(script, QByteArray(4096, 'x'));
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(writeLauncherFile(script, plan), std::nullopt);
    QCOMPARE(readBytes(script), launcherFileContent(plan));
    // Mode 0755: the owner reads, writes and runs it, everyone else reads and runs it.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther;
    const QFileDevice::Permissions unixBits = mode | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QCOMPARE(QFileInfo(script).permissions() & unixBits, mode);
    QCOMPARE(QProcess::execute(script, {}), 0);
    QCOMPARE(recorded(recorder), launched);

    // A line that carries the password is the owner's alone: 0700, also for a file that was readable before.
    QCOMPARE(writeLauncherFile(script, plan, true), std::nullopt);
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QCOMPARE(QFileInfo(script).permissions() & unixBits, owner);
    const QString fresh = m_dir->filePath(QStringLiteral("fresh.sh"));
    QCOMPARE(writeLauncherFile(fresh, plan, true), std::nullopt);
    QCOMPARE(QFileInfo(fresh).permissions() & unixBits, owner);
}

void TestLaunch::failedWriteKeepsTheEarlierFile()
{
    const QString name = QStringLiteral("start.sh");
    const QString path = m_dir->filePath(name);
    writeBytes(path, "earlier\n");
    const LaunchPlan plan = planLaunch(composeCommandLine({}, m_folder, u'/'), m_folder, Host::Unix);
    std::optional<QString> error;
    {
        // The new script does not fit, as on a full disk.
        const FileSizeLimit limit(4);
        error = writeLauncherFile(path, plan);
    }
    QVERIFY(error);
    QVERIFY2(error->contains(name), qPrintable(*error));
    QCOMPARE(readBytes(path), QByteArray("earlier\n"));
}

void TestLaunch::logTail()
{
    QCOMPARE(gameLogPath(m_folder, {}), m_folder + QStringLiteral("System/Varnok.log"));
    QCOMPARE(gameLogPath(m_folder, QStringLiteral("x.log")), m_folder + QStringLiteral("System/x.log"));
    QCOMPARE(gameLogPath(m_folder, QStringLiteral("/tmp/y.log")), QStringLiteral("/tmp/y.log"));

    const QString log = m_folder + QStringLiteral("System/Varnok.log");
    QByteArray content;
    for (int i = 1; i <= 12; ++i)
        content += "line " + QByteArray::number(i) + "\r\n";
    writeBytes(log, content + "caf\xe9\r\n\r\n");
    QCOMPARE(lastLines(log, 3),
             (QStringList{QStringLiteral("line 11"), QStringLiteral("line 12"), QStringLiteral("caf\u00e9")}));
    QVERIFY(lastLines(log + QStringLiteral(".none"), 3).isEmpty());
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "TestLaunch.moc"
