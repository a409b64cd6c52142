// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

namespace {

using Run = ProcessRun;

// Runs the tool built at the path given by the build-time macro, passing the arguments and feeding
// input on standard input. The result carries the exit code and the captured standard output and
// error.
Run runTool(const QStringList& args, const QByteArray& input = {})
{
    return runProcess(QStringLiteral(TOLVO_INI_TOOL), args, input);
}

} // namespace

class TestIniTool : public QObject {
    Q_OBJECT

private slots:
    void getAndSet();
    void batch();
    void errors_data();
    void errors();
};

// The file does not exist yet, so the first set must create it. Later gets show that section and
// key names match regardless of case, and that everything after the first '=' belongs to the
// value.
void TestIniTool::getAndSet()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    Run r =
        runTool({file, QStringLiteral("set"), QStringLiteral("Sec"), QStringLiteral("Key"), QStringLiteral("a b=c")});
    QCOMPARE(r.exitCode, 0);
    // A new file gets the section header, then the entry, both ended with CRLF.
    QCOMPARE(readBytes(file), QByteArray("[Sec]\r\nKey=a b=c\r\n"));
    // Lower-case "sec" and upper-case "KEY" find the "Sec"/"Key" written above.
    r = runTool({file, QStringLiteral("get"), QStringLiteral("sec"), QStringLiteral("KEY")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("a b=c\n"));
    r = runTool({file, QStringLiteral("get"), QStringLiteral("sec"), QStringLiteral("missing")});
    // A missing key prints just a line break; the exit code is not checked for this case.
    QCOMPARE(r.out, QByteArray("\n"));
}

// Batch lines are tab-separated as verb, section, key and value. CRLF and LF endings both work,
// the blank line produces no output, and a value keeps any tabs after the fourth field ("v\twith
// tab").
void TestIniTool::batch()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    const Run r = runTool({file, QStringLiteral("--batch")},
                          "set\ta\tx\t1\r\nget\ta\tx\n\nset\tb\ty\tv\twith tab\nget\tb\ty\nget\ta\tnone\n");
    QCOMPARE(r.exitCode, 0);
    // Three gets give three output lines; the last is empty because "none" is missing.
    QCOMPARE(r.out, QByteArray("1\nv\twith tab\n\n"));
    // Both sets land in the one file, in order, with CRLF endings.
    QCOMPARE(readBytes(file), QByteArray("[a]\r\nx=1\r\n[b]\r\ny=v\twith tab\r\n"));
}

// FILE and DIR in the arguments are placeholders that errors() replaces. The rows expect exit code
// 2 for usage errors and 1 for refused or failed writes.
void TestIniTool::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no arguments") << QStringList() << QByteArray() << 2;
    QTest::newRow("unknown verb") << QStringList({QStringLiteral("FILE"), QStringLiteral("put"), QStringLiteral("a"),
                                                  QStringLiteral("b")})
                                  << QByteArray() << 2;
    QTest::newRow("set without value") << QStringList({QStringLiteral("FILE"), QStringLiteral("set"),
                                                       QStringLiteral("a"), QStringLiteral("b")})
                                       << QByteArray() << 2;
    // A section name containing ']' is refused, with exit code 1.
    QTest::newRow("refused set") << QStringList({QStringLiteral("FILE"), QStringLiteral("set"), QStringLiteral("a]"),
                                                 QStringLiteral("b"), QStringLiteral("v")})
                                 << QByteArray() << 1;
    // The first batch line is a valid set. Because the file must stay unchanged, a later bad line
    // stops the whole batch before anything is written.
    QTest::newRow("bad batch line") << QStringList({QStringLiteral("FILE"), QStringLiteral("--batch")})
                                    << QByteArray("set\ta\tx\t1\nbogus\n") << 2;
    // A key starting with '[' is refused. The valid set before it is also not written, and the
    // exit code is 1.
    QTest::newRow("refused batch line") << QStringList({QStringLiteral("FILE"), QStringLiteral("--batch")})
                                        << QByteArray("set\ta\tx\t1\nset\ta\t[k\tv\n") << 1;
    // The folder does not exist, so the write fails with exit code 1.
    QTest::newRow("missing folder") << QStringList({QStringLiteral("DIR/no/such.ini"), QStringLiteral("set"),
                                                    QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("v")})
                                    << QByteArray() << 1;
}

// The known content is written first so the last check can prove nothing was written, even for
// batches whose first line alone would have succeeded.
void TestIniTool::errors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[a]\r\nx=0\r\n");
    f.close();
    // Each argument has FILE replaced before DIR, so a path produced by the FILE replacement is
    // not scanned for DIR.
    for (QString& arg : args) {
        arg.replace(QStringLiteral("FILE"), file);
        arg.replace(QStringLiteral("DIR"), dir.path());
    }
    const Run r = runTool(args, input);
    QCOMPARE(r.exitCode, exitCode);
    // Every failing row must also print a message on standard error.
    QVERIFY(!r.err.isEmpty());
    QCOMPARE(readBytes(file), QByteArray("[a]\r\nx=0\r\n")); // nothing written
}

QTEST_GUILESS_MAIN(TestIniTool)
#include "TestIniTool.moc"
