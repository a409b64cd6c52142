// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/IniAccess.h"
#include "options/LaunchOptions.h"
#include "options/OptionEdits.h"
#include "options/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void tableIsComplete();
    void restoreOrderIsStartUps();
    void applyOptionEdit_data();
    void applyOptionEdit();
    void checkStoredForms_data();
    void checkStoredForms();
    void closeOnLaunchStoredForms_data();
    void closeOnLaunchStoredForms();
    void storeRoundTrip();
    void emptyStoreGivesDefaults();
    void relativeConfigHomeIsIgnored();

private:
    // Owned by a unique_ptr so that replacing it in init() deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_config;
};

// Runs before each test slot. Pointing the preference storage at a new empty folder means each
// test starts with no preference file, which emptyStoreGivesDefaults relies on.
void TestOptions::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    setConfigBase(m_config->path());
}

// Prints each table entry as control, kind and preference key, and compares the list with the one
// written out. Only playername has a key ("name") that differs from its control name.
void TestOptions::tableIsComplete()
{
    // The options in order: control, kind, preference key. Written out once; the table must say the same.
    const QStringList expected =
        QStringLiteral(
            "server_site_name_com text server_site_name_com|levelname text levelname|teleportername text "
            "teleportername|"
            "playername text name|password text password|team text team|SkinPack text SkinPack|skin combo skin|"
            "defaultplayer combo defaultplayer|game combo game|listen check listen|profile check profile|"
            "nosound check nosound|nodsound check nodsound|noddraw check noddraw|nohard check nohard|log check log|"
            "firstrun check firstrun|nologwin check nologwin|conflicts check conflicts|nok6 check nok6|"
            "nommx check nommx|noreplace check noreplace|make check make|makeh check makeh|editor check editor|"
            "server check server|silent check silent|strict check strict|nobind check nobind|showdep check showdep|"
            "nogc check nogc|alladmin check alladmin|LOGfile text LOGfile|INIfile text INIfile|"
            "READINIfile text READINIfile|PORT text PORT|MULTIHOME text MULTIHOME")
            .split(u'|');
    // Indexed by int(f.kind); the expected list pins which kind each number stands for.
    const char* const kinds[] = {"text", "combo", "check"};
    QStringList table;
    for (const LaunchField& f : launchFields()) {
        table.append(f.controlName() + u' ' + QLatin1StringView(kinds[int(f.kind)]) + u' ' + f.keyName());
        // The lookup must return the address of this very table entry, so every control name finds
        // its own entry.
        QCOMPARE(findLaunchField(f.controlName()), &f);
    }
    QCOMPARE(table, expected);
    // Both fixed choice lists are checked in full, in order.
    QCOMPARE(defaultPlayerChoices(),
             QStringList({QStringLiteral("Varnoki.FemaleOne"), QStringLiteral("Varnoki.FemaleTwo"),
                          QStringLiteral("Varnoki.MaleOne"), QStringLiteral("Varnoki.MaleTwo"),
                          QStringLiteral("Varnoki.MaleThree"), QStringLiteral("Varnoki.ZhorrPlayer"),
                          QStringLiteral("Varnoki.VarnokSpectator")}));
    QCOMPARE(gameChoices(), QStringList({QStringLiteral("VarnokI.DeathMatchGame"), QStringLiteral("VarnokI.TeamGame"),
                                         QStringLiteral("VarnokI.CoopGame"), QStringLiteral("VarnokI.KingOfTheHill"),
                                         QStringLiteral("VarnokI.DarkMatch")}));
}

// Unlike table order, the restore order moves skin after listen. A bracketed tag shows which
// choice list is filled before that field is restored.
void TestOptions::restoreOrderIsStartUps()
{
    // Start-up's steps: the URL and player fields, the two server lists (each filled first), listen, the skin after
    // its list is read from the package, the 22 switches in composition order, then the five key options.
    const QStringList expected =
        QStringLiteral("server_site_name_com levelname teleportername playername password team SkinPack "
                       "defaultplayer[DefaultPlayers] game[Games] listen skin[PackageSkins] profile nosound nodsound "
                       "noddraw nohard log firstrun nologwin conflicts nok6 nommx noreplace make makeh editor server "
                       "silent strict nobind showdep nogc alladmin LOGfile INIfile READINIfile PORT MULTIHOME")
            .split(u' ');
    // Indexed by int(f->list); the empty string marks fields with no choice list.
    const char* const lists[] = {"", "[DefaultPlayers]", "[Games]", "[PackageSkins]"};
    QStringList order;
    for (const LaunchField* f : restoreOrder())
        order.append(f->controlName() + QLatin1StringView(lists[int(f->list)]));
    QCOMPARE(order, expected);
    // The two built-in lists match the choice functions; the package skin list has no fixed
    // entries.
    QCOMPARE(fixedChoices(ChoiceList::DefaultPlayers), defaultPlayerChoices());
    QCOMPARE(fixedChoices(ChoiceList::Games), gameChoices());
    QCOMPARE(fixedChoices(ChoiceList::PackageSkins), QStringList());
}

namespace {

// Options written as "control=text" and "+control" (checked), joined by '|'.
LaunchOptions optionsFrom(const QString& text)
{
    LaunchOptions options;
    // Skipping empty parts makes "" yield no options. The control name runs up to the first '=',
    // and the text is everything after it, including any further '='.
    for (const QString& item : text.split(u'|', Qt::SkipEmptyParts)) {
        if (item.startsWith(u'+'))
            options.setChecked(item.mid(1), true);
        else
            options.setText(item.section(u'=', 0, 0), item.section(u'=', 1));
    }
    return options;
}

// The same notation back, in table order, leaving out empty texts and clear boxes.
QString optionsText(const LaunchOptions& options)
{
    QStringList items;
    // Walks the table in order, so two options objects print the same whatever order they were set
    // in. Controls not in the table are never printed.
    for (const LaunchField& f : launchFields()) {
        if (f.kind == FieldKind::Check && options.isChecked(f.controlName()))
            items.append(u'+' + f.controlName());
        else if (f.kind != FieldKind::Check && !options.text(f.controlName()).isEmpty())
            items.append(f.controlName() + u'=' + options.text(f.controlName()));
    }
    return items.join(u'|');
}

} // namespace

// The "written" column lists, separated by blanks and in order, the names applyOptionEdit returns;
// an empty column means nothing was stored.
void TestOptions::applyOptionEdit_data()
{
    // The edit reactions' rules: every change stores its field; a new server address (emptying it too) first puts
    // "Index.vnk" into the level name, whose key is stored first even when it held that already; checking "?listen"
    // or "-server" clears the other, stored after it; clearing either leaves the other; no change runs nothing.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("written");

    QTest::newRow("text field") << ""
                                << "team"
                                << "Red" << false << "team=Red"
                                << "team";
    QTest::newRow("same text runs nothing") << "team=Red"
                                            << "team"
                                            << "Red" << false << "team=Red"
                                            << "";
    QTest::newRow("emptied text") << "team=Red"
                                  << "team"
                                  << "" << false << ""
                                  << "team";
    QTest::newRow("combo field") << ""
                                 << "game"
                                 << "VarnokI.TeamGame" << false << "game=VarnokI.TeamGame"
                                 << "game";
    // A new address resets the level to the default and stores the level before the address.
    QTest::newRow("address resets the level") << "levelname=Lvl2.vnk"
                                              << "server_site_name_com"
                                              << "ab" << false << "server_site_name_com=ab|levelname=Index.vnk"
                                              << "levelname server_site_name_com";
    // Emptying the address also resets the level; afterwards the address is gone from the options.
    QTest::newRow("emptied address resets the level") << "server_site_name_com=ab|levelname=Lvl2.vnk"
                                                      << "server_site_name_com"
                                                      << "" << false << "levelname=Index.vnk"
                                                      << "levelname server_site_name_com";
    // The level is stored again even though its text does not change.
    QTest::newRow("level already Index.vnk is stored again")
        << "levelname=Index.vnk"
        << "server_site_name_com"
        << "a" << false << "server_site_name_com=a|levelname=Index.vnk"
        << "levelname server_site_name_com";
    // Changing the level leaves the address alone, and only the level is stored.
    QTest::newRow("level leaves the address") << "server_site_name_com=ab"
                                              << "levelname"
                                              << "Lvl2.vnk" << false << "server_site_name_com=ab|levelname=Lvl2.vnk"
                                              << "levelname";
    // Checking listen clears server; both are stored, listen first.
    QTest::newRow("listen clears server") << "+server"
                                          << "listen"
                                          << "" << true << "+listen"
                                          << "listen server";
    // A server box that was already clear is still stored.
    QTest::newRow("listen stores a clear server") << ""
                                                  << "listen"
                                                  << "" << true << "+listen"
                                                  << "listen server";
    QTest::newRow("server clears listen") << "+listen"
                                          << "server"
                                          << "" << true << "+server"
                                          << "server listen";
    // Clearing one of the pair stores only that one.
    QTest::newRow("clearing listen leaves server") << "+listen|+server"
                                                   << "listen"
                                                   << "" << false << "+server"
                                                   << "listen";
    QTest::newRow("clearing server leaves listen") << "+listen|+server"
                                                   << "server"
                                                   << "" << false << "+listen"
                                                   << "server";
    QTest::newRow("switch") << ""
                            << "nosound"
                            << "" << true << "+nosound"
                            << "nosound";
    QTest::newRow("same state runs nothing") << "+nosound"
                                             << "nosound"
                                             << "" << true << "+nosound"
                                             << "";
    // Control names are case-sensitive: "Team" matches no field, so nothing changes and nothing is
    // stored.
    QTest::newRow("unknown control") << "team=Red"
                                     << "Team"
                                     << "Blue" << false << "team=Red"
                                     << "";
}

void TestOptions::applyOptionEdit()
{
    QFETCH(QString, before);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, checked);
    QFETCH(QString, after);
    QFETCH(QString, written);

    LaunchOptions options = optionsFrom(before);
    // The leading :: reaches the free function that this slot shares its name with. The brace list
    // builds the edit from control, text and checked.
    const QStringList stored = ::applyOptionEdit(options, {control, text, checked});
    // Comparing through optionsText means only table fields with non-empty texts or ticked boxes
    // count.
    QCOMPARE(optionsText(options), optionsText(optionsFrom(after)));
    QCOMPARE(stored, written.split(u' ', Qt::SkipEmptyParts));
}

// A stored check is read as a leading number and then rounded half to even; only a result of 1
// counts as checked. So "1.4" and " 1abc" give 1, "1.5" gives 2, and "True" gives 0.
void TestOptions::checkStoredForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("True is not a number") << QStringLiteral("True") << false;
    QTest::newRow("1.4 rounds to 1") << QStringLiteral("1.4") << true;
    QTest::newRow("0.5 rounds to 0") << QStringLiteral("0.5") << false;
    QTest::newRow("1.5 rounds to 2") << QStringLiteral("1.5") << false;
    QTest::newRow("2") << QStringLiteral("2") << false;
    QTest::newRow("-1") << QStringLiteral("-1") << false;
    QTest::newRow(" 1 with text") << QStringLiteral(" 1abc") << true;
}

void TestOptions::checkStoredForms()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QCOMPARE(checkFromStored(stored), checked);
    // Whatever the row, the forms written for true and false must read back as the same state.
    QCOMPARE(checkFromStored(checkStoredForm(true)), true);
    QCOMPARE(checkFromStored(checkStoredForm(false)), false);
}

// Only the exact, case-sensitive "True" means checked, and the written forms are "True" and
// "False".
void TestOptions::closeOnLaunchStoredForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("true") << QStringLiteral("true") << false;
    QTest::newRow("1") << QStringLiteral("1") << false;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestOptions::closeOnLaunchStoredForms()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QCOMPARE(closeOnLaunchFromStored(stored), checked);
    QCOMPARE(closeOnLaunchStoredForm(checked), checked ? QStringLiteral("True") : QStringLiteral("False"));
}

// Writes go to win.ini in a program folder under the config base, in one section. Keys appear in
// the order written, with CRLF endings and UTF-8 text.
void TestOptions::storeRoundTrip()
{
    const PreferenceStore store;
    // The ë is stored as the UTF-8 bytes C3 AB.
    QVERIFY(store.writeText(QStringLiteral("name"), QStringLiteral("Zo\u00EB")).ok());
    QVERIFY(store.writeChecked(QStringLiteral("nosound"), true).ok());
    QVERIFY(store.writeChecked(QStringLiteral("log"), false).ok());
    QVERIFY(store.writeCloseOnLaunch(true).ok());
    // A plain text write to a check's key stores "True", which the check reader later rejects.
    QVERIFY(store.writeText(QStringLiteral("listen"), QStringLiteral("True")).ok());

    QFile file(m_config->filePath(QStringLiteral("Tolvo/win.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Tolvo]\r\nname=Zo\xC3\xAB\r\nnosound=1\r\nlog=0\r\nCloseOnLaunch=True\r\n"
                                        "listen=True\r\n"));

    const LaunchOptions options = store.readOptions();
    // The stored key "name" reads back into the playername control.
    QCOMPARE(options.text(QStringLiteral("playername")), QStringLiteral("Zo\u00EB"));
    QVERIFY(options.isChecked(QStringLiteral("nosound")));
    QVERIFY(!options.isChecked(QStringLiteral("log")));
    QVERIFY(!options.isChecked(QStringLiteral("listen"))); // "True" is not the stored form of a check box
    QVERIFY(store.readCloseOnLaunch());
}

// With no preference file, reading gives defaults and must not create the file.
void TestOptions::emptyStoreGivesDefaults()
{
    const PreferenceStore store;
    const LaunchOptions options = store.readOptions();
    LaunchOptions empty;
    for (const LaunchField& f : launchFields()) {
        // The expected value sets every text and combo field to an empty text and leaves checks
        // untouched. Equality shows that readOptions fills in each non-check field even when
        // nothing is stored.
        if (f.kind != FieldKind::Check)
            empty.setText(f.controlName(), QString());
    }
    QCOMPARE(options, empty);
    QVERIFY(!store.readCloseOnLaunch());
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("Tolvo/win.ini"))));
}

// Windows skips this test. Elsewhere a relative XDG_CONFIG_HOME must be ignored in favour of the
// home folder's .config.
void TestOptions::relativeConfigHomeIsIgnored()
{
#ifdef Q_OS_WIN
    QSKIP("XDG_CONFIG_HOME is the Unix rule; Windows keeps the preferences below %APPDATA%");
#else
    // The XDG rules: a relative path in XDG_CONFIG_HOME is invalid and ignored. Taken as it stands it would name a
    // folder below wherever the program was started, a different preference file each time.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // The variable is restored before the comparison, so a failing QCOMPARE, which returns at
    // once, cannot leave it changed for later tests.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    const QString folder = configFolder();
    qputenv("XDG_CONFIG_HOME", saved);
    // The fallback is the home folder's .config with the program's own folder below it.
    QCOMPARE(folder, QDir::homePath() + QStringLiteral("/.config/Tolvo"));
#endif
}

QTEST_GUILESS_MAIN(TestOptions)
#include "TestOptions.moc"
