// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/CommandLine.h"

#include <QTest>

namespace {

// One option to set: the control's name and its text.
struct Setting {
    const char* control;
    const char* value; // nullptr checks a check box
};

// A non-null value sets the control's text; a null value checks the control instead.
LaunchOptions optionsOf(std::initializer_list<Setting> settings)
{
    LaunchOptions options;
    for (const Setting& s : settings) {
        if (s.value)
            options.setText(QString::fromLatin1(s.control), QString::fromLatin1(s.value));
        else
            options.setChecked(QString::fromLatin1(s.control), true);
    }
    return options;
}

// Options shared by every workedExamples row except the empty one: a local level, a player name, a
// skin, a game, listen, two switches and two file options.
const std::initializer_list<Setting> kWorkedExample = {
    {"levelname", "Index.vnk"}, {"playername", "Ann"}, {"skin", "Male3Blue"}, {"game", "VarnokI.DeathMatchGame"},
    {"listen", nullptr},        {"nosound", nullptr},  {"log", nullptr},      {"LOGfile", "a.log"},
    {"INIfile", "b.ini"},
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void compose_data();
    void compose();
    void workedExamples_data();
    void workedExamples();
};

// The folder is "/g/" and the separator '/'. Each expected line is the folder, the executable path
// and a blank, then the URL part, then each switch as " -x", then each key option as " K=v", then
// a closing blank.
void TestCommandLine::compose_data()
{
    QTest::addColumn<LaunchOptions>("options");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    const QString folder = QStringLiteral("/g/");
    const QString exe = QStringLiteral("/g/System/Varnok.exe ");

    // With nothing set the URL part is empty, so the blank after the executable and the closing
    // blank meet as two blanks.
    QTest::newRow("nothing set") << LaunchOptions() << folder << exe + u' ';
    // With an empty folder the path starts at "System".
    QTest::newRow("empty folder") << LaunchOptions() << QString() << QStringLiteral("System/Varnok.exe  ");
    // A skin starting with "Female1" puts a class item, in lower case, before the skin item.
    QTest::newRow("Female1 skin") << optionsOf({{"skin", "Female1Red"}}) << folder
                                  << exe + QStringLiteral("?class=varnoki.femaleone?skin=Female1Red ");
    // The skin prefix match is case-sensitive: "female1" selects no class.
    QTest::newRow("lower-case skin gets no class")
        << optionsOf({{"skin", "female1Red"}}) << folder << exe + QStringLiteral("?skin=female1Red ");
    // This prefix gives a class name with capitals, unlike the lower-case classes of the other
    // skins.
    QTest::newRow("ZhTrooper class capitalised") << optionsOf({{"skin", "ZhTrooperX"}}) << folder
                                                 << exe + QStringLiteral("?class=Varnoki.ZhorrPlayer?skin=ZhTrooperX ");
    // "Femal" is shorter than any prefix, so no class is added.
    QTest::newRow("short skin") << optionsOf({{"skin", "Femal"}}) << folder << exe + QStringLiteral("?skin=Femal ");
    // A teleporter name with no level still yields "#T1".
    QTest::newRow("teleporter only") << optionsOf({{"teleportername", "T1"}}) << folder << exe + QStringLiteral("#T1 ");
    // Nothing is quoted: the blank inside the name goes straight into the command line.
    QTest::newRow("blank inside a name, unquoted")
        << optionsOf({{"playername", "A B"}}) << folder << exe + QStringLiteral("?name=A B ");
    // A text of only blanks counts as set: "?team=" is followed by its two blanks and then the
    // closing blank.
    QTest::newRow("a text of blanks is set")
        << optionsOf({{"team", "  "}}) << folder << exe + QStringLiteral("?team=   ");
    // "make" gives "-make" and "makeh" gives "-make -h", so checking both yields "-make" twice.
    QTest::newRow("make and makeh") << optionsOf({{"make", nullptr}, {"makeh", nullptr}}) << folder
                                    << exe + QStringLiteral(" -make -make -h ");
    // Each file option drops "file" from its name: LOGfile becomes LOG=, INIfile INI= and
    // READINIfile READINI=.
    QTest::newRow("three file options") << optionsOf({{"LOGfile", "a"}, {"INIfile", "b"}, {"READINIfile", "c"}})
                                        << folder << exe + QStringLiteral(" LOG=a INI=b READINI=c ");
    // Every field set, each to a text of its own, pins the whole order: URL items, switches, key options.
    const std::initializer_list<Setting> everyField = {
        {"levelname", "L"},
        {"teleportername", "T"},
        {"playername", "P"},
        {"password", "W"},
        {"team", "M"},
        {"SkinPack", "S.vtx"},
        {"skin", "Female2Red"},
        {"defaultplayer", "D"},
        {"game", "G"},
        {"listen", nullptr},
        {"profile", nullptr},
        {"nosound", nullptr},
        {"nodsound", nullptr},
        {"noddraw", nullptr},
        {"nohard", nullptr},
        {"log", nullptr},
        {"firstrun", nullptr},
        {"nologwin", nullptr},
        {"conflicts", nullptr},
        {"nok6", nullptr},
        {"nommx", nullptr},
        {"noreplace", nullptr},
        {"make", nullptr},
        {"makeh", nullptr},
        {"editor", nullptr},
        {"server", nullptr},
        {"silent", nullptr},
        {"strict", nullptr},
        {"nobind", nullptr},
        {"showdep", nullptr},
        {"nogc", nullptr},
        {"alladmin", nullptr},
        {"LOGfile", "a.log"},
        {"INIfile", "b.ini"},
        {"READINIfile", "c.ini"},
        {"PORT", "7777"},
        {"MULTIHOME", "1.2.3.4"},
    };
    // For a local level the URL part holds the level, "#teleporter", then name, password, team,
    // class, skin, defaultplayer, game and "?listen". The server check becomes "-server", and PORT
    // and MULTIHOME follow the file options.
    QTest::newRow("every field set, local level")
        << optionsOf(everyField) << folder
        << exe + QStringLiteral("L#T?name=P?password=W?team=M?class=varnoki.femaletwo?skin=Female2Red?defaultplayer=D"
                                "?game=G?listen -profile -nosound -nodsound -noddraw -nohard -log -firstrun -nologwin "
                                "-conflicts -nok6 -nommx -noreplace -make -make -h -editor -server -silent -strict "
                                "-nobind -showdep -nogc -alladmin LOG=a.log INI=b.ini READINI=c.ini PORT=7777 "
                                "MULTIHOME=1.2.3.4 ");
    // The same options with a server address added, to show what the address removes.
    LaunchOptions withServer = optionsOf(everyField);
    withServer.setText(QStringLiteral("server_site_name_com"), QStringLiteral("H"));
    // The address and '/' come before the level. Defaultplayer, game, listen, -server, PORT and
    // MULTIHOME are dropped, while the other switches, SkinPack's absence from the line and the
    // file options stay as in the local row.
    QTest::newRow("every field set, server address")
        << withServer << folder
        << exe + QStringLiteral("H/L#T?name=P?password=W?team=M?class=varnoki.femaletwo?skin=Female2Red -profile "
                                "-nosound -nodsound -noddraw -nohard -log -firstrun -nologwin -conflicts -nok6 -nommx "
                                "-noreplace -make -make -h -editor -silent -strict -nobind -showdep -nogc -alladmin "
                                "LOG=a.log INI=b.ini READINI=c.ini ");
    // Of these settings only the address and "-silent" survive; the rest are server-side and are
    // dropped.
    QTest::newRow("server address drops the server settings") << optionsOf({{"server_site_name_com", "host"},
                                                                            {"listen", nullptr},
                                                                            {"server", nullptr},
                                                                            {"PORT", "1"},
                                                                            {"MULTIHOME", "m"},
                                                                            {"defaultplayer", "d"},
                                                                            {"game", "g"},
                                                                            {"silent", nullptr}})
                                                              << folder << exe + QStringLiteral("host/ -silent ");
    // CR and LF are removed from every text and from the folder. "A\r\nB" becomes "AB", "/g\n/"
    // becomes "/g/", and a log file of just "\r" still emits "LOG=" with an empty value.
    QTest::newRow("no line break, wherever it comes from")
        << optionsOf({{"playername", "A\r\nB"}, {"skin", "Male3\nBlue"}, {"LOGfile", "\r"}, {"nosound", nullptr}})
        << QStringLiteral("/g\n/")
        << QStringLiteral("/g/System/Varnok.exe ?name=AB?class=varnoki.malethree?skin=Male3Blue -nosound LOG= ");
}

void TestCommandLine::compose()
{
    QFETCH(LaunchOptions, options);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    // Every compose row uses '/' as the separator.
    QCOMPARE(composeCommandLine(options, folder, u'/'), expected);
}

// The separator joins the folder, "System" and the executable, so the Windows rows use backslashes
// throughout.
void TestCommandLine::workedExamples_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("local, Windows") << QString() << QStringLiteral("C:\\Varnok\\") << QChar(u'\\')
                                    << QStringLiteral("C:\\Varnok\\System\\Varnok.exe Index.vnk?name=Ann?class=varnoki."
                                                      "malethree?skin=Male3Blue?game=VarnokI.DeathMatchGame?listen "
                                                      "-nosound -log LOG=a.log INI=b.ini ");
    QTest::newRow("server, Windows") << QStringLiteral("10.0.0.5") << QStringLiteral("C:\\Varnok\\") << QChar(u'\\')
                                     << QStringLiteral("C:\\Varnok\\System\\Varnok.exe 10.0.0.5/Index.vnk?name=Ann?"
                                                       "class=varnoki.malethree?skin=Male3Blue -nosound -log "
                                                       "LOG=a.log INI=b.ini ");
    QTest::newRow("local, POSIX") << QString() << QStringLiteral("/home/ann/.wine/drive_c/Varnok/") << QChar(u'/')
                                  << QStringLiteral("/home/ann/.wine/drive_c/Varnok/System/Varnok.exe Index.vnk?name="
                                                    "Ann?class=varnoki.malethree?skin=Male3Blue?game=VarnokI."
                                                    "DeathMatchGame?listen -nosound -log LOG=a.log INI=b.ini ");
    QTest::newRow("nothing set, Windows") << QStringLiteral("<none>") << QStringLiteral("C:\\Varnok\\") << QChar(u'\\')
                                          << QStringLiteral("C:\\Varnok\\System\\Varnok.exe  ");
}

// An empty server column runs the worked example locally; any other text except the marker is set
// as the server address.
void TestCommandLine::workedExamples()
{
    QFETCH(QString, server);
    QFETCH(QString, folder);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    LaunchOptions options = server == u"<none>" ? LaunchOptions() : optionsOf(kWorkedExample);
    if (!server.isEmpty() && server != u"<none>")
        options.setText(QStringLiteral("server_site_name_com"), server);
    QCOMPARE(composeCommandLine(options, folder, separator), expected);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
