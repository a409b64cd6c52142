// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/IniAccess.h"
#include "ini/IniFile.h"
#include "ini/files/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

class TestIni : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void refusedWriteLeavesFile_data();
    void refusedWriteLeavesFile();
    void unchangedValueDoesNotRewrite();
    void missingFileAndFolder();
    void noCachingAndLongValues();
    void utf16FileStaysUtf16();
    void bareNameUsesConfigFolder();
    void atomicReplaceKeepsPermissionsAndFollowsLinks();
    void unreadableOrUnwritableTargetIsReported();
    void batchMatchesSingleCalls();
    void removeSection_data();
    void removeSection();
    void removalsInBatchMatchSingleCalls();
    void batchRemovalAppliesToNewerContent();
    void sectionNamesAndKeys();
    void garbageNeverCrashes();
};

// Each row gives the raw file bytes, the section and key to look up, and the expected value. An
// empty expected value covers both a missing key and an empty one, because QByteArray compares
// null and empty arrays as equal.
void TestIni::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    // These three rows and the next one show that CR, LF and CRLF each end a line, and that blank
    // lines and a missing final line end do not disturb lookup.
    QTest::newRow("CR line ends") << QByteArray("[s]\rk=v\r") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    QTest::newRow("LF line ends") << QByteArray("[s]\nk=v\n") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    QTest::newRow("CRLF line ends") << QByteArray("[s]\r\nk=v\r\n") << QByteArray("s") << QByteArray("k")
                                    << QByteArray("v");
    QTest::newRow("no final line end, blank lines")
        << QByteArray("\r\n[s]\r\n\r\nk=v") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    // Blanks are trimmed on both sides of '=' but kept inside the value, so "  k  =  v  w  " gives
    // key "k" and value "v  w".
    QTest::newRow("blanks trimmed, inner kept")
        << QByteArray("[s]\n  k  =  v  w  \n") << QByteArray("s") << QByteArray("k") << QByteArray("v  w");
    QTest::newRow("tab, vt, ff, ctrl-z are blanks")
        << QByteArray("[s]\n\tk\v=\fv\x1A\n") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    // A header name runs from '[' to the first ']' and is trimmed, and anything after the ']' is
    // ignored, so "[ s ] junk" names section "s".
    QTest::newRow("header trimmed, junk after ]")
        << QByteArray("[ s ] junk\nk=v\n") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    QTest::newRow("header to first ]") << QByteArray("[a]b]\nk=v\n") << QByteArray("a") << QByteArray("k")
                                       << QByteArray("v");
    // A header line with no ']' still opens a section, here "t".
    QTest::newRow("header without ]") << QByteArray("[t\nk=v\n") << QByteArray("t") << QByteArray("k")
                                      << QByteArray("v");
    // A line starting with ';' is a comment, so looking up the key ";k" finds nothing.
    QTest::newRow("comment never matches")
        << QByteArray("[s]\n;k=v\n") << QByteArray("s") << QByteArray(";k") << QByteArray();
    QTest::newRow("hash is ordinary") << QByteArray("[s]\n#h=1\n") << QByteArray("s") << QByteArray("#h")
                                      << QByteArray("1");
    // A ';' after the '=' belongs to the value, so the value is "v ;c".
    QTest::newRow("no comment after value")
        << QByteArray("[s]\nk=v ;c\n") << QByteArray("s") << QByteArray("k") << QByteArray("v ;c");
    // Only the first '=' splits the line: "k=a=b" gives key "k" and value "a=b".
    QTest::newRow("first = splits") << QByteArray("[s]\nk=a=b\n") << QByteArray("s") << QByteArray("k")
                                    << QByteArray("a=b");
    QTest::newRow("empty value") << QByteArray("[s]\nk=\n") << QByteArray("s") << QByteArray("k") << QByteArray("");
    QTest::newRow("line without =") << QByteArray("[s]\nk\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    // Entries above the first header belong to no section, so they are never found.
    QTest::newRow("above first header invisible")
        << QByteArray("k=top\n[s]\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    QTest::newRow("case-insensitive names")
        << QByteArray("[s]\nk=V\n") << QByteArray("S") << QByteArray("K") << QByteArray("V");
    // The second "[s]" is not merged into the first. Lookups see only the first "[s]", which has
    // no "b".
    QTest::newRow("duplicate section not merged")
        << QByteArray("[s]\na=1\n[t]\n[s]\nb=2\n") << QByteArray("s") << QByteArray("b") << QByteArray();
    // Key names match regardless of letter case, so "K=2" duplicates "k" and the earlier line
    // wins.
    QTest::newRow("duplicate key: first wins")
        << QByteArray("[s]\nk=1\nK=2\n") << QByteArray("s") << QByteArray("k") << QByteArray("1");
    QTest::newRow("arguments trimmed") << QByteArray("[s]\nk=v\n") << QByteArray(" s ") << QByteArray(" k ")
                                       << QByteArray("v");
    QTest::newRow("missing section") << QByteArray("[s]\nk=v\n") << QByteArray("x") << QByteArray("k") << QByteArray();
    // '[' only starts a header at the start of a trimmed line. "k=[x]" is a value and "a[b]" is an
    // ordinary key.
    QTest::newRow("[ inside a value is no header")
        << QByteArray("[s]\nk=[x]\n a[b]=1\n") << QByteArray("s") << QByteArray("a[b]") << QByteArray("1");
    QTest::newRow("indented header") << QByteArray("x=1\n \t[s]\nk=v") << QByteArray("s") << QByteArray("k")
                                     << QByteArray("v");
    QTest::newRow("utf-8 BOM skipped") << QByteArray("\xEF\xBB\xBF[s]\nk=\xC3\xA9\n") << QByteArray("s")
                                       << QByteArray("k") << QByteArray("\xC3\xA9");
    // The eight quote cases.
    const QList<std::pair<const char*, const char*>> quotes = {
        {"\"  v  \"", "  v  "}, {"'v'", "v"},         {"\"v'", "\"v'"}, {"\"v", "\"v"},
        {"\"\"", ""},           {"\"a\"b\"", "a\"b"}, {"\"", "\""},     {"'\"x\"'", "\"x\""},
    };
    // Quote rows: a matching pair of '"' or '\'' around the trimmed value is stripped once and the
    // text inside is kept with its blanks. A mismatched pair or a lone quote is left as it stands,
    // and "\"a\"b\"" becomes a"b because only the outer pair goes.
    for (const auto& [raw, expected] : quotes) {
        // The row name carries the raw quoted text, and the file holds that text as the value of
        // "k" in "[s]".
        QTest::addRow("quotes %s", raw) << (QByteArray("[s]\nk=") + raw + "\n") << QByteArray("s") << QByteArray("k")
                                        << QByteArray(expected);
    }
}

// Each row is checked twice: parsed from memory with IniFile::fromBytes, and read back from a real
// file through ReadIniValue. Both paths must give the same answer.
void TestIni::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QCOMPARE(IniFile::fromBytes(file).value(section, key), expected);

    // The temporary folder and the file in it are removed when dir goes out of scope at the end of
    // the row.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    writeBytes(path, file);
    QCOMPARE(ReadIniValue(section, key, path), expected);
}

// Each row gives the file before, the section, key and value written, and the exact bytes expected
// afterwards.
void TestIni::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");

    // The key matches whatever its letter case, and the existing line keeps its own spelling
    // "Key". Only the value is replaced.
    QTest::newRow("rewrite keeps key spelling")
        << QByteArray("[S]\r\nKey=v\r\n") << QByteArray("s") << QByteArray("KEY") << QByteArray("w")
        << QByteArray("[S]\r\nKey=w\r\n");
    // The matched line is rewritten as key=value with no spacing, while every other line,
    // including the spaced "other" line, stays byte for byte.
    QTest::newRow("rewrite drops spacing of its own line only")
        << QByteArray("; top\r\n[s]\r\n  k  =  v  \r\n  other = 1\r\n") << QByteArray("s") << QByteArray("k")
        << QByteArray("w") << QByteArray("; top\r\n[s]\r\nk=w\r\n  other = 1\r\n");
    // A new key goes straight after the last entry of its section, before trailing comments and
    // blank lines, so "b=2" lands between "a=1" and ";c".
    QTest::newRow("new key after last entry")
        << QByteArray("[s]\r\na=1\r\n;c\r\n\r\n[t]") << QByteArray("s") << QByteArray("b") << QByteArray("2")
        << QByteArray("[s]\r\na=1\r\nb=2\r\n;c\r\n\r\n[t]");
    // With no entry in the section, the new key goes directly under the header.
    QTest::newRow("new key in empty section")
        << QByteArray("[s]\r\n;c\r\n[t]\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("v")
        << QByteArray("[s]\r\nk=v\r\n;c\r\n[t]\r\n");
    // A missing section is appended at the end of the file. If the last line has no line end, one
    // is added before the new header.
    QTest::newRow("new section, final line end") << QByteArray("[s]\r\nk=v\r\n") << QByteArray("t") << QByteArray("x")
                                                 << QByteArray("y") << QByteArray("[s]\r\nk=v\r\n[t]\r\nx=y\r\n");
    QTest::newRow("new section, no final line end") << QByteArray("[s]\r\nk=v") << QByteArray("t") << QByteArray("x")
                                                    << QByteArray("y") << QByteArray("[s]\r\nk=v\r\n[t]\r\nx=y\r\n");
    // New lines copy the file's line-end style, so an LF file gets LF lines.
    QTest::newRow("LF file stays LF") << QByteArray("[s]\nk=v\n") << QByteArray("s") << QByteArray("k2")
                                      << QByteArray("w") << QByteArray("[s]\nk=v\nk2=w\n");
    QTest::newRow("last line without end gets one") << QByteArray("[s]\r\nk=v") << QByteArray("s") << QByteArray("k")
                                                    << QByteArray("w") << QByteArray("[s]\r\nk=w\r\n");
    // A rewritten line keeps the line end it had, here LF inside an otherwise CRLF file.
    QTest::newRow("line keeps its own line end")
        << QByteArray("[s]\r\na=1\nb=2\r\n") << QByteArray("s") << QByteArray("a") << QByteArray("9")
        << QByteArray("[s]\r\na=9\nb=2\r\n");
    QTest::newRow("only the first of duplicates")
        << QByteArray("[s]\r\nk=1\r\n[s]\r\nk=2\r\n") << QByteArray("s") << QByteArray("k") << QByteArray("3")
        << QByteArray("[s]\r\nk=3\r\n[s]\r\nk=2\r\n");
    // Section and key are trimmed, but the value is written exactly, spaces and ';' included.
    QTest::newRow("value written exactly") << QByteArray("[s]\r\n") << QByteArray(" s ") << QByteArray(" k ")
                                           << QByteArray(" v ; x ") << QByteArray("[s]\r\nk= v ; x \r\n");
    QTest::newRow("line without = gains value") << QByteArray("[s]\r\nk\r\n") << QByteArray("s") << QByteArray("k")
                                                << QByteArray("") << QByteArray("[s]\r\nk=\r\n");
    QTest::newRow("UTF-8 BOM kept") << QByteArray("\xEF\xBB\xBF[s]\r\n") << QByteArray("s") << QByteArray("k")
                                    << QByteArray("v") << QByteArray("\xEF\xBB\xBF[s]\r\nk=v\r\n");
    // With no line end in the file to copy, CRLF is used, as in the empty-file row.
    QTest::newRow("text without header, no final end") << QByteArray("junk") << QByteArray("s") << QByteArray("k")
                                                       << QByteArray("v") << QByteArray("junk\r\n[s]\r\nk=v\r\n");
    QTest::newRow("LF file, new section") << QByteArray("[s]\nk=v") << QByteArray("t") << QByteArray("x")
                                          << QByteArray("y") << QByteArray("[s]\nk=v\n[t]\nx=y\n");
    // A CR-only file gets CR line ends, and the final "x=1" gains a CR before "y=2" follows.
    QTest::newRow("CR file, key in last section")
        << QByteArray("[s]\rk=v\r[t]\rx=1") << QByteArray("t") << QByteArray("y") << QByteArray("2")
        << QByteArray("[s]\rk=v\r[t]\rx=1\ry=2\r");
    QTest::newRow("empty file") << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("")
                                << QByteArray("[s]\r\nk=\r\n");
    // An unusual layout must survive: text above the headers, indented comments, spacing in
    // headers and keys, a commented-out ";k2=old", and a header ending in a lone CR. The new key
    // goes after "k1" and before the blank line.
    QTest::newRow("comments, blanks, odd spacing survive")
        << QByteArray("junk before\r\n ; note\r\n\r\n[ a ]  x\r\n  k1 = 1 \r\n\t\r\n;k2=old\r\n[b]\rz=9\r\n")
        << QByteArray("a") << QByteArray("k2") << QByteArray("new")
        << QByteArray("junk before\r\n ; note\r\n\r\n[ a ]  x\r\n  k1 = 1 \r\nk2=new\r\n\t\r\n;k2=old\r\n[b]\rz=9\r\n");
}

// Writes into a real file and compares the exact bytes. It then reads the value back, expecting
// value.trimmed() because reading trims the value while writing does not.
void TestIni::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    writeBytes(path, before);
    QVERIFY(WriteIniValue(section, key, value, path).ok());
    QCOMPARE(readBytes(path), after);
    QCOMPARE(ReadIniValue(section, key, path), value.trimmed());
}

// Each row holds a character that would change the file's structure if written: a line break, a
// NUL, ']' in a section name, '=' in a key, or a key starting with '[' or ';'.
void TestIni::refusedWriteLeavesFile_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("LF in value") << QByteArray("s") << QByteArray("k") << QByteArray("v\n[x]");
    QTest::newRow("CR in key") << QByteArray("s") << QByteArray("k\r") << QByteArray("v");
    // The explicit length of 3 keeps the NUL. Without it the array would stop at "a".
    QTest::newRow("NUL in value") << QByteArray("s") << QByteArray("k") << QByteArray("a\0b", 3);
    QTest::newRow("] in section") << QByteArray("s]x") << QByteArray("k") << QByteArray("v");
    QTest::newRow("= in key") << QByteArray("s") << QByteArray("a=b") << QByteArray("v");
    QTest::newRow("key starting with [") << QByteArray("s") << QByteArray("[x") << QByteArray("v");
    QTest::newRow("key starting with ;") << QByteArray("s") << QByteArray(";x") << QByteArray("v");
}

// A refused write must report Refused with a message and leave the file byte for byte as it was.
void TestIni::refusedWriteLeavesFile()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    const QByteArray before("[s]\r\nk=v\r\n");
    writeBytes(path, before);
    const IniResult result = WriteIniValue(section, key, value, path);
    QCOMPARE(result.status, IniResult::Refused);
    QVERIFY(!result.message.isEmpty());
    QCOMPARE(readBytes(path), before);
}

// The stored value " v " trims to "v", so writing "v" counts as no change. The file is left alone,
// which the old modification date proves.
void TestIni::unchangedValueDoesNotRewrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    writeBytes(path, "[s]\r\nk = v \r\n");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // QFile::setFileTime needs an open file. The modification time is moved to a fixed past
        // day so that any rewrite would show.
        QVERIFY(f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    const IniResult result = WriteIniValue("s", "k", "v", path);
    QCOMPARE(result.status, IniResult::Unchanged);
    QCOMPARE(readBytes(path), QByteArray("[s]\r\nk = v \r\n"));
    // Only the date is compared, which avoids clock and time-zone rounding.
    QCOMPARE(QFileInfo(path).lastModified().date(), QDate(2001, 1, 1));
}

// A missing file reads as no value, and the first write creates it with just the new section.
void TestIni::missingFileAndFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.ini"));
    QCOMPARE(ReadIniValue("s", "k", path), QByteArray());
    QVERIFY(!QFile::exists(path)); // reading never creates a file
    QVERIFY(WriteIniValue("s", "k", "", path).ok());
    QCOMPARE(readBytes(path), QByteArray("[s]\r\nk=\r\n"));
    QCOMPARE(ReadIniValue("s", "k", path), QByteArray());

    // The parent folder of this path does not exist. The write fails, and it must not create the
    // folder.
    const QString inMissingFolder = dir.filePath(QStringLiteral("nope/x.ini"));
    const IniResult result = WriteIniValue("s", "k", "v", inMissingFolder);
    QCOMPARE(result.status, IniResult::Failed);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nope"))));
}

// Every call reads the file afresh rather than from a kept copy, and values longer than 254 bytes
// are written and read in full.
void TestIni::noCachingAndLongValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    const QByteArray longValue(300, 'x');
    QVERIFY(WriteIniValue("s", "k", longValue, path).ok());
    QCOMPARE(ReadIniValue("s", "k", path), longValue); // read back whole, not cut at 254
    // Overwriting the long value with a short one must leave no tail of the old value.
    QVERIFY(WriteIniValue("s", "k", "second", path).ok());
    QCOMPARE(ReadIniValue("s", "k", path), QByteArray("second"));
    // A change made behind our back is seen by the next call.
    writeBytes(path, "[s]\r\nk=third\r\n");
    QCOMPARE(ReadIniValue("s", "k", path), QByteArray("third"));
}

// For a UTF-16LE file, reads return UTF-8 by default, or an 8-bit encoding when one is asked for.
// Values written as UTF-8 are stored back as UTF-16LE.
void TestIni::utf16FileStaysUtf16()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.ini"));
    writeBytes(path, utf16le(QStringLiteral("[s]\r\nname=Zo\u00EB\r\n")));
    QCOMPARE(ReadIniValue("s", "name", path), QStringLiteral("Zo\u00EB").toUtf8());
    // With Windows1252 each character comes back as a single byte, so the last letter is one byte
    // instead of the two-byte UTF-8 form.
    QCOMPARE(ReadIniValue("s", "name", path, EightBit::Windows1252), QByteArray("Zo\xEB"));
    QVERIFY(WriteIniValue("s", "team", "\xC3\xA9quipe", path).ok());
    QCOMPARE(readBytes(path), utf16le(QStringLiteral("[s]\r\nname=Zo\u00EB\r\nteam=\u00E9quipe\r\n")));
}

// A bare file name is placed in a "Tolvo" folder under the configured base. A name with a folder
// part such as "./win.ini" is used as given.
void TestIni::bareNameUsesConfigFolder()
{
    QTemporaryDir dir;
    // setConfigBase sets shared state for later calls; it is set back to an empty value at the end
    // of this test.
    setConfigBase(dir.path());
    const QString expected = dir.filePath(QStringLiteral("Tolvo/win.ini"));
    QCOMPARE(resolveIniPath(QStringLiteral("win.ini")), expected);
    QCOMPARE(resolveIniPath(QStringLiteral("./win.ini")), QStringLiteral("./win.ini"));
    // Our own folder is created on first write.
    QVERIFY(WriteIniValue("Tolvo", "name", "Ann", QStringLiteral("win.ini")).ok());
    QCOMPARE(readBytes(expected), QByteArray("[Tolvo]\r\nname=Ann\r\n"));
#ifdef Q_OS_UNIX
    // It may hold a password: private to the user.
    QCOMPARE(QFileInfo(expected).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("Tolvo"))).permissions() & 0x0077, QFileDevice::Permissions());
#endif
    QCOMPARE(ReadIniValue("Tolvo", "name", QStringLiteral("win.ini")), QByteArray("Ann"));
    setConfigBase({});
}

// Writing through a symbolic link must change the target file, keep the link a link, keep the
// target's mode bits, and leave no temporary file behind.
void TestIni::atomicReplaceKeepsPermissionsAndFollowsLinks()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need a privilege on Windows, and QFile::link makes a shortcut there");
#endif
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    writeBytes(target, "[s]\r\nk=v\r\n");
    // Owner read/write plus group read differs from a usual default mode, so a replaced file that
    // lost its mode would show.
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, perms));
    QVERIFY(QFile::link(target, link));

    QVERIFY(WriteIniValue("s", "k", "w", link).ok());
    // Had the link been replaced by a regular file, this would fail and the target would keep its
    // old bytes.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("[s]\r\nk=w\r\n"));
    // The user bits are masked out because QFileInfo reports them for the running user; they
    // mirror the owner bits and are not part of perms.
    QCOMPARE(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), perms);
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A folder sits where the file should be, so it can be neither read nor written as a file.
void TestIni::unreadableOrUnwritableTargetIsReported()
{
    QTemporaryDir dir;
    // A folder where the file should be cannot be written or read as a file.
    const QString folder = dir.filePath(QStringLiteral("x.ini"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(WriteIniValue("s", "k", "v", folder).status, IniResult::Failed);
    // The failed write must leave the folder in place and not turn it into a file.
    QVERIFY(QFileInfo(folder).isDir());

    // An IniBatch on the same path reads no value, and its commit fails just as a single write
    // does.
    IniBatch batch(folder);
    QCOMPARE(batch.read("s", "k"), QByteArray());
    QCOMPARE(batch.commit().status, IniResult::Failed);
}

// The same sequence of writes, made by single calls on one file and through an IniBatch on a copy,
// must give identical bytes. The ops repeat keys, vary the section's letter case, add sections,
// and write "2" over "Y = 2", so ok() must also hold for an Unchanged result.
void TestIni::batchMatchesSingleCalls()
{
    const QByteArray start("; settings\r\n[a]\r\nx=1\r\n\r\n[b]\r\nY = 2\r\n;end");
    struct Op {
        const char* section;
        const char* key;
        const char* value;
    };
    const QList<Op> ops = {{"a", "x", "10"}, {"a", "new", "n"}, {"B", "y", "2"}, {"c", "k", "v"},
                           {"a", "x", "11"}, {"c", "k2", "v2"}, {"b", "z", ""},  {"a", "new", "m"}};
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.ini"));
    const QString many = dir.filePath(QStringLiteral("many.ini"));
    writeBytes(one, start);
    writeBytes(many, start);
    for (const Op& op : ops)
        QVERIFY(WriteIniValue(op.section, op.key, op.value, one).ok());
    IniBatch batch(many);
    for (const Op& op : ops)
        QVERIFY(batch.write(op.section, op.key, op.value).ok());
    // Before commit, the batch already sees its own pending writes: the later "m" replaced the
    // earlier "n".
    QCOMPARE(batch.read("a", "new"), QByteArray("m"));
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(many), readBytes(one));
}

// Each row gives the file bytes, the section name to remove, and the bytes expected after removal.
void TestIni::removeSection_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("expected");

    // Removal takes the header and every line up to the next header, including the section's
    // comments and blank lines.
    QTest::newRow("middle, with its comments and blank lines")
        << QByteArray("; top\r\n[a]\r\nx=1\r\n[p]\r\n; note\r\nk=v\r\n\r\n[b]\r\ny=2\r\n") << QByteArray("p")
        << QByteArray("; top\r\n[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
    QTest::newRow("last, without a final line end")
        << QByteArray("[a]\nx=1\n[p]\nk=v") << QByteArray("p") << QByteArray("[a]\nx=1\n");
    // The lines above the first header are not part of any section, so "top=1" stays.
    QTest::newRow("first: the lines above every header stay")
        << QByteArray("top=1\r[p]\rk=v\r[a]\r") << QByteArray("p") << QByteArray("top=1\r[a]\r");
    // The name is trimmed and matched regardless of letter case against the trimmed header text up
    // to ']', so " tolvo profile X\t" matches "[ Tolvo Profile x ] junk".
    QTest::newRow("name trimmed, letter case ignored") << QByteArray("[a]\n[ Tolvo Profile x ] junk\nk=v\n")
                                                       << QByteArray(" tolvo profile X\t") << QByteArray("[a]\n");
    QTest::newRow("indented header") << QByteArray("[a]\n  [p]\nk\n[b]\n") << QByteArray("p")
                                     << QByteArray("[a]\n[b]\n");
    QTest::newRow("only the first of two")
        << QByteArray("[p]\nk=1\n[a]\n[p]\nk=2\n") << QByteArray("p") << QByteArray("[a]\n[p]\nk=2\n");
    QTest::newRow("missing section: nothing changes")
        << QByteArray("[a]\r\nx=1\r\n") << QByteArray("p") << QByteArray("[a]\r\nx=1\r\n");
    // Removing the only section leaves an empty file.
    QTest::newRow("the only section") << QByteArray("[p]\r\nk=v\r\n") << QByteArray("p") << QByteArray("");
    QTest::newRow("section names in values are no headers")
        << QByteArray("[p]\nk=[a]\n[a]\nx=1\n") << QByteArray("p") << QByteArray("[a]\nx=1\n");
}

// Besides the status and bytes, the IniFile left after removal must behave like a fresh parse of
// its own output: same section names, same lookups, and the same result for a later setValue.
void TestIni::removeSection()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, expected);
    IniFile ini = IniFile::fromBytes(file);
    const IniResult result = ini.removeSection(section);
    // The status is Unchanged exactly when the expected bytes equal the input, which is the
    // missing-section row.
    QCOMPARE(result.status, file == expected ? IniResult::Unchanged : IniResult::Written);
    QCOMPARE(ini.toBytes(), expected);
    // After the removal the file reads as the bytes written would read.
    const IniFile reread = IniFile::fromBytes(expected);
    QCOMPARE(ini.sectionNames(), reread.sectionNames());
    QCOMPARE(ini.value("p", "k"), reread.value("p", "k"));
    // A key written into the removed name starts a new section at the end, as it would in the file written.
    IniFile rewritten = IniFile::fromBytes(expected);
    // Writing into the removed name must append a new section at the end, as it would in a fresh
    // parse, rather than reuse the removed one.
    QVERIFY(ini.setValue(section, "n", "1").ok());
    QVERIFY(rewritten.setValue(section, "n", "1").ok());
    QCOMPARE(ini.toBytes(), rewritten.toBytes());

    // UTF-16 files lose the same lines.
    IniFile wide = IniFile::fromBytes(utf16le(QString::fromLatin1(file)));
    QVERIFY(wide.removeSection(section).ok());
    QCOMPARE(wide.toBytes(), utf16le(QString::fromLatin1(expected)));
}

// Removals and writes are interleaved. After every op, the IniFile kept in memory must match a
// fresh IniFile parsed from the previous op's output.
void TestIni::removalsInBatchMatchSingleCalls()
{
    const QByteArray start("; settings\r\n[a]\r\nx=1\r\n\r\n[b]\r\nY = 2\r\n;end\r\n[c]\r\nz=3");
    struct Op {
        const char* section;
        const char* key; // null: remove the section
        const char* value;
    };
    const QList<Op> ops = {{"b", nullptr, nullptr}, {"c", "k", "v"}, {"d", "k", "1"},         {"c", nullptr, nullptr},
                           {"a", "x", "2"},         {"b", "y", "3"}, {"d", nullptr, nullptr}, {"c", "k", "4"}};
    QByteArray single = start;
    IniFile many = IniFile::fromBytes(start);
    for (const Op& op : ops) {
        IniFile one = IniFile::fromBytes(single);
        QVERIFY((op.key ? one.setValue(op.section, op.key, op.value) : one.removeSection(op.section)).ok());
        single = one.toBytes();
        QVERIFY((op.key ? many.setValue(op.section, op.key, op.value) : many.removeSection(op.section)).ok());
        QCOMPARE(many.toBytes(), single);
    }
    // Removing "[b]" also drops the ";end" line below it, so ";end" is gone. "[b]" comes back
    // later at the end holding only "y=3", while "[d]" is added and then removed.
    QCOMPARE(single, QByteArray("; settings\r\n[a]\r\nx=2\r\n\r\n[b]\r\ny=3\r\n[c]\r\nk=4\r\n"));
    // A name holding ']' or a line break is refused.
    QCOMPARE(IniFile::fromBytes(start).removeSection("a]").status, IniResult::Refused);
    QCOMPARE(IniFile::fromBytes(start).removeSection("a\nb").status, IniResult::Refused);
}

// A batch removal is applied to the file as it is at commit time. Keys another writer added to
// "[p]" go with it, while that writer's new "[b]" section stays.
void TestIni::batchRemovalAppliesToNewerContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("win.ini"));
    writeBytes(path, "[a]\nx=1\n[p]\nk=v\n");
    IniBatch batch(path);
    QVERIFY(batch.removeSection("p").ok());
    QVERIFY(batch.write("a", "y", "2").ok());
    // Another program adds a key to the section meanwhile: the removal still takes the whole section.
    QVERIFY(WriteIniValue("p", "other", "1", path).ok());
    QVERIFY(WriteIniValue("b", "z", "3", path).ok());
    QVERIFY(batch.commit().ok());
    QCOMPARE(readBytes(path), QByteArray("[a]\nx=1\ny=2\n[b]\nz=3\n"));
}

// Section names come back in file order, listed once regardless of letter case, trimmed, and
// including "" for "[]". Keys come from the first matching section in their stored spelling:
// comments and the later case-duplicate "k" are skipped, and a line without '=' still counts as a
// key.
void TestIni::sectionNamesAndKeys()
{
    const IniFile file = IniFile::fromBytes("top=1\n[a]\nK=1\n;c=2\nk=3\n  novalue\n\n j = 4\n[ b ] x\n[A]\nz=1\n[]\n");
    QCOMPARE(file.sectionNames(), (QList<QByteArray>{"a", "b", ""}));
    QCOMPARE(file.keys("A"), (QList<QByteArray>{"K", "novalue", "j"}));
    QCOMPARE(file.keys("b"), QList<QByteArray>());
    QCOMPARE(file.keys("missing"), QList<QByteArray>());
    // Names in a UTF-16LE file are returned as UTF-8.
    const IniFile wide = IniFile::fromBytes(utf16le(QStringLiteral("[\u00e9t\u00e9]\r\n\u00fc=1\r\n")));
    QCOMPARE(wide.sectionNames(), (QList<QByteArray>{"\xC3\xA9t\xC3\xA9"}));
    QCOMPARE(wide.keys("\xC3\xA9t\xC3\xA9"), (QList<QByteArray>{"\xC3\xBC"}));
}

// Arbitrary bytes followed by one 100000-character line of '=' must parse, take a write and read
// back without failing.
void TestIni::garbageNeverCrashes()
{
    QByteArray garbage;
    // A fixed formula gives the same varied bytes on every run, so any failure can be repeated.
    for (int i = 0; i < 20000; ++i)
        garbage.append(char((i * 7919) % 256));
    garbage.append(QByteArray(100000, '='));
    IniFile file = IniFile::fromBytes(garbage);
    (void)file.value("s", "k");
    QVERIFY(file.setValue("s", "k", "v").ok());
    // The write keeps every original byte as a prefix and only appends after it.
    QVERIFY(file.toBytes().startsWith(garbage));
    QCOMPARE(IniFile::fromBytes(file.toBytes()).value("s", "k"), QByteArray("v"));
    // An odd-length UTF-16 file keeps its last byte.
    const QByteArray odd = utf16le(QStringLiteral("[s]\r\n")) + 'x';
    QCOMPARE(IniFile::fromBytes(odd).toBytes(), odd);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestIni)
#include "TestIni.moc"
