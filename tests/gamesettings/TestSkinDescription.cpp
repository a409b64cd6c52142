// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesettings/SkinDescription.h"

#include <QTest>

class TestSkinDescription : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fileName_data();
    void fileName();
    void readsFromGameFolder();
};

// The rows pin the cut each line gets: the 40-character line of 13 + 12 + 15 loses its first 13
// and last 15 characters and leaves the 12-character name; a line of 28 loses both and is empty,
// lines of 20 and 27 lose only the head, and the short lines here (up to 9) are kept whole.
void TestSkinDescription::parse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("skins");
    const QByteArray line40 = "Object=(Name=" + QByteArray("Male3Blue123") + ",Class=Texture)"; // 13 + 12 + 15
    // The "[public]" header line gives no skin, but the empty line after it gives an empty name;
    // only the exact lowercase header at the start of a line is skipped, as the two rows below
    // show.
    QTest::newRow("public, 40 characters, empty line")
        << QByteArray("[public]\r\n" + line40 + "\r\n\r\n") << QStringList({QStringLiteral("Male3Blue123"), QString()});
    // A lone CR ends a line as CRLF does, and a final line end adds no empty entry.
    QTest::newRow("CR only") << QByteArray("[public]\r" + line40 + "\r")
                             << QStringList({QStringLiteral("Male3Blue123")});
    QTest::newRow("no final line end") << QByteArray(line40) << QStringList({QStringLiteral("Male3Blue123")});
    QTest::newRow("exactly 28 gives empty") << QByteArray(28, 'x') << QStringList({QString()});
    QTest::newRow("20 gives the last 7") << QByteArray("abcdefghijklmNOPQRST")
                                         << QStringList({QStringLiteral("NOPQRST")});
    QTest::newRow("27 loses only the head")
        << QByteArray("abcdefghijklm12345678901234") << QStringList({QStringLiteral("12345678901234")});
    QTest::newRow("short taken whole") << QByteArray("Male1") << QStringList({QStringLiteral("Male1")});
    QTest::newRow("[PUBLIC] is a skin line") << QByteArray("[PUBLIC]") << QStringList({QStringLiteral("[PUBLIC]")});
    QTest::newRow(" [public] is a skin line") << QByteArray(" [public]") << QStringList({QStringLiteral(" [public]")});
    QTest::newRow("LF alone does not end a line, and is dropped")
        << QByteArray("abc\ndef\n") << QStringList({QStringLiteral("abcdef")});
    // One line of 91 characters, cut as one ("[public]" LF "Obje" ... "Class=Texture)" LF); then its LF goes, so
    // that no skin name can break the command line.
    QTest::newRow("LF-only file") << QByteArray("[public]\n" + line40 + "\n" + line40 + "\n")
                                  << QStringList({QStringLiteral("ct=(Name=Male3Blue123,Class=Texture)"
                                                                 "Object=(Name=Male3Blue123,")});
    QTest::newRow("order and duplicates kept")
        << QByteArray("b\r\na\r\nb\r\n")
        << QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")});
    // Bytes decode as Windows-1252: 0xE9 becomes é and 0x80 becomes the euro sign, which Latin-1
    // would not give.
    QTest::newRow("Windows-1252") << QByteArray("Object=(Name=Ren\xE9\x80,Class=Texture)")
                                  << QStringList({QStringLiteral("Ren\u00E9\u20AC")});
    // An empty file yields no names at all, unlike an empty line, which yields one empty name.
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestSkinDescription::parse()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, skins);
    QCOMPARE(parseSkinDescription(content), skins);
}

// The description name is the package name with its last three characters replaced by "int", so
// "abc" becomes "int"; a name under three characters has none.
void TestSkinDescription::fileName_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("description");
    QTest::newRow("vtx") << QStringLiteral("Female1Red.vtx") << QStringLiteral("Female1Red.int");
    QTest::newRow("three characters") << QStringLiteral("abc") << QStringLiteral("int");
    QTest::newRow("too short") << QStringLiteral("ab") << QStringLiteral("<none>");
}

void TestSkinDescription::fileName()
{
    QFETCH(QString, package);
    QFETCH(QString, description);
    QCOMPARE(skinDescriptionFileName(package).value_or(QStringLiteral("<none>")), description);
}

// The package name is matched in any letter case; a missing package, or a name too short to give a
// description name, yields an empty list.
void TestSkinDescription::readsFromGameFolder()
{
    const QString game = QStringLiteral(TOLVO_TEST_DATA "/game/");
    QCOMPARE(readSkinList(game, u"Male3Blue.vtx"),
             QStringList({QStringLiteral("Male3Blue"), QStringLiteral("Male3Dark")}));
    QCOMPARE(readSkinList(game, u"MALE3BLUE.VTX"), readSkinList(game, u"Male3Blue.vtx")); // any letter case
    QCOMPARE(readSkinList(game, u"Missing.vtx"), QStringList());
    QCOMPARE(readSkinList(game, u"x"), QStringList());
}

QTEST_GUILESS_MAIN(TestSkinDescription)
#include "TestSkinDescription.moc"
