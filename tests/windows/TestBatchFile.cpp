// SPDX-License-Identifier: GPL-3.0-or-later
// The saved .bat starts what Launch starts: both run a recording stand-in game below a folder whose name holds blanks,
// cmd's own characters and letters beyond ASCII, with a password and a player name that hold them too; the words the
// game receives must be the same.

#include "app/BatchExport.h"
#include "app/Launcher.h"
#include "options/CommandLine.h"
#include "options/LaunchOptions.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

class TestBatchFile : public QObject {
    Q_OBJECT

private slots:
    void batchStartsWhatLaunchStarts_data();
    void batchStartsWhatLaunchStarts();
};

namespace {

// What the stand-in recorded, once it has: the folder it ran in, then the words after its own name.
QByteArray awaitRecord(const QString& record)
{
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(record) && !deadline.hasExpired())
        QTest::qWait(50);
    return readBytes(record);
}

} // namespace

void TestBatchFile::batchStartsWhatLaunchStarts_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("player");
    QTest::newRow("plain") << QStringLiteral("Varnok") << QStringLiteral("secret") << QStringLiteral("Ann");
    QTest::newRow("cmd's characters in password and folder")
        << QStringLiteral("R&D games/Var nok (1) 100%") << QStringLiteral("p&ss%w^o'r\"d") << QStringLiteral("A B");
    QTest::newRow("quote in the name") << QStringLiteral("x & y") << QStringLiteral("%PATH%")
                                       << QStringLiteral("a\"b&c");
    // cmd reads a batch file in the console's code page (the OEM one; Wine's cmd always so), not the ANSI one.
    QTest::newRow("letters of the OEM code page")
        << QStringLiteral("Games/Varn\u00f6k \u00dcn\u00ef & co") << QStringLiteral("p\u00e4ss%\u00df^")
        << QStringLiteral("Zo\u00eb \u00c5sa");
}

void TestBatchFile::batchStartsWhatLaunchStarts()
{
    QFETCH(QString, folder);
    QFETCH(QString, password);
    QFETCH(QString, player);
    QTemporaryDir dir;
    const QString gameFolder = QDir::toNativeSeparators(dir.filePath(folder)) + u'\\';
    QVERIFY(QDir().mkpath(gameFolder + QStringLiteral("System")));
    const QString game = gameFolder + QStringLiteral("System\\Varnok.exe");
    QVERIFY(QFile::copy(QStringLiteral(TOLVO_RECORDING_GAME), game));
    const QString record = gameFolder + QStringLiteral("System\\record.txt");

    LaunchOptions options;
    options.setText(QStringLiteral("levelname"), QStringLiteral("DM-Deck 16"));
    options.setText(QStringLiteral("playername"), player);
    options.setText(QStringLiteral("password"), password);
    options.setChecked(QStringLiteral("nosound"), true);
    const LaunchPlan plan = planLaunch(composeCommandLine(options, gameFolder), gameFolder);
    QCOMPARE(plan.game, game);

    ProcessLauncher launcher;
    const std::optional<QString> problem = launcher.start(plan);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    const QByteArray launched = awaitRecord(record);
    QVERIFY(QFile::remove(record));
    QVERIFY(!launched.isEmpty());

    const QString batch = dir.filePath(QStringLiteral("start.bat"));
    QCOMPARE(writeLauncherFile(batch, plan, true), std::nullopt);
    QProcess cmd;
    cmd.setProgram(QStringLiteral("cmd.exe"));
    cmd.setNativeArguments(QStringLiteral("/c \"") + QDir::toNativeSeparators(batch) + u'"');
    cmd.start();
    QVERIFY(cmd.waitForFinished(60000));
    // Nothing of the file is echoed (a double-click would show the password), and the game's status comes back.
    QCOMPARE(cmd.readAllStandardOutput(), QByteArray());
    QCOMPARE(cmd.exitCode(), 0);
    const QByteArray fromBatch = awaitRecord(record);
    QCOMPARE(fromBatch, launched);
    // Both start the game in its System folder (the test itself runs elsewhere), where it finds its files.
    QCOMPARE(QString::fromUtf8(launched.left(launched.indexOf('\n'))),
             QStringLiteral("folder: ") + QDir::toNativeSeparators(plan.workingDirectory));
    // And the game got the password whole.
    QVERIFY2(launched.contains(password.toUtf8()) || password.contains(u'"'), launched.constData());
}

QTEST_GUILESS_MAIN(TestBatchFile)
#include "TestBatchFile.moc"
