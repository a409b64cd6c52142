// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/IniAccess.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"
#include "options/Profiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "TestFiles.h"

// Profiles in the preference file: which keys they hold, their names, and save, rename and delete on a file that
// also holds things written by hand, of which nothing may be lost.
class TestProfiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keysOfAProfile();
    void names_data();
    void names();
    void saveInUse();
    void renameKeepsEveryKey();
    void removeTakesOnlyTheSection();
    void namesMatchAsSectionsDo();
    void writesGoThroughToTheActiveProfile();

private:
    QString path() const { return resolveIniPath(QStringLiteral("win.ini")); }
    std::unique_ptr<QTemporaryDir> m_config;
};

// Each test gets its own empty temporary config folder; assigning the new QTemporaryDir destroys
// the previous one, which deletes that folder and everything the last test wrote.
void TestProfiles::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // The variable is set before configFolder() is created, and path() is only called after init,
    // so every file a test writes lands in this test's own folder.
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    QVERIFY(QDir().mkpath(configFolder()));
}

// QCOMPARE on the lists checks order as well as content, so a key moved in profileKeys() fails
// here too.
void TestProfiles::keysOfAProfile()
{
    // The Command Line tab's keys, the game folder, the runner and the opened settings file; not CloseOnLaunch.
    const QStringList expected =
        QStringLiteral("server_site_name_com levelname teleportername name password team SkinPack skin "
                       "defaultplayer game listen profile nosound nodsound noddraw nohard log firstrun "
                       "nologwin conflicts nok6 nommx noreplace make makeh editor server silent strict "
                       "nobind showdep nogc alladmin LOGfile INIfile READINIfile PORT MULTIHOME "
                       "VarnokPath WineCommand WinePrefix LaunchEnvironment LaunchWrapper OpenedINIFile")
            .split(u' ');
    QCOMPARE(profileKeys(), expected);
    // Lookup ignores ASCII case: "varnokpath" and "PROFILE" both match keys spelled differently in
    // the list.
    QVERIFY(isProfileKey("varnokpath"));
    QVERIFY(!isProfileKey("CloseOnLaunch"));
    // ActiveProfile sits in [Tolvo] to name the active profile, so it must never be treated as a
    // profile's own key.
    QVERIFY(!isProfileKey("ActiveProfile"));
    QVERIFY(isProfileKey("PROFILE")); // the -profile switch
}

// Each row gives what the user typed, the name expected to be stored, and a piece of the refusal
// message; an empty stored name means the save must be refused.
void TestProfiles::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("problem");

    QTest::newRow("plain") << QStringLiteral("LAN") << QStringLiteral("LAN") << QString();
    QTest::newRow("inner blanks kept") << QStringLiteral("LAN  with bots") << QStringLiteral("LAN  with bots")
                                       << QString();
    // Leading and trailing whitespace, including tab and form feed, is trimmed. Whitespace inside
    // the name is kept as typed.
    QTest::newRow("outer blanks trimmed")
        << QStringLiteral(" \tPractice \f") << QStringLiteral("Practice") << QString();
    QTest::newRow("non-ASCII letters") << QStringLiteral("Übung ĳ 練習") << QStringLiteral("Übung ĳ 練習") << QString();
    // An opening bracket or a single quote is allowed. Only ']' and a name wrapped in quotes are
    // refused, further down.
    QTest::newRow("brackets before the end") << QStringLiteral("[x") << QStringLiteral("[x") << QString();
    QTest::newRow("one quote") << QStringLiteral("\"x") << QStringLiteral("\"x") << QString();
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("needs a name");
    QTest::newRow("only blanks") << QStringLiteral(" \t ") << QString() << QStringLiteral("needs a name");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QString() << QStringLiteral("line break");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QString() << QStringLiteral("line break");
    QTest::newRow("closing bracket") << QStringLiteral("a]b") << QString() << QStringLiteral("']'");
    QTest::newRow("in quotes") << QStringLiteral("'x'") << QString() << QStringLiteral("quotes");
    // A desktop entry with them fails its validators while the shortcut would be said to be made.
    QTest::newRow("tab inside") << QStringLiteral("a\tb") << QString() << QStringLiteral("control characters");
    QTest::newRow("escape") << QStringLiteral("a\x1b[31mb") << QString() << QStringLiteral("control characters");
    QTest::newRow("delete") << QStringLiteral("a\x7f") << QString() << QStringLiteral("control characters");
    // Bytes that are not UTF-8 arrive as U+FFFD: \xfe and \xff would become one profile.
    QTest::newRow("not UTF-8") << QString::fromUtf8("a\xfe") << QString() << QStringLiteral("valid text");
}

void TestProfiles::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, problem);
    // The seeded [Tolvo] gives the save a value to copy, and lets a refusal be checked byte for
    // byte.
    writeBytes(path(), "[Tolvo]\nname=Ann\n");
    Profiles profiles;
    // The second argument makes the saved profile the active one.
    const IniResult saved = profiles.saveInUse(typed, true, 0);
    if (stored.isEmpty()) {
        QCOMPARE(saved.status, IniResult::Refused);
        QVERIFY2(saved.message.contains(problem), qPrintable(saved.message));
        // The standalone name check must report a problem for exactly the names that saveInUse
        // refuses.
        QVERIFY(profileNameProblem(typed));
        // A refused name writes nothing, not even an empty section.
        QCOMPARE(readBytes(path()), QByteArray("[Tolvo]\nname=Ann\n"));
        return;
    }
    QVERIFY2(saved.ok(), qPrintable(saved.message));
    QCOMPARE(profiles.names(), QStringList{stored});
    QCOMPARE(profiles.active()->name, stored);
    // Read back by the engine as any tool would: the section and the active name.
    QCOMPARE(ReadIniValue(QByteArrayLiteral("Tolvo Profile ") + stored.toUtf8(), "name", path()), QByteArray("Ann"));
    QCOMPARE(ReadIniValue("Tolvo", "ActiveProfile", path()), stored.toUtf8());
}

void TestProfiles::saveInUse()
{
    // The file mixes a comment, non-profile keys such as CloseOnLaunch, and another section, all
    // of which must survive byte for byte.
    writeBytes(path(), "; mine\n[Tolvo]\nname=Ann\nnosound=1\nVarnokPath=/g/\nCloseOnLaunch=True\n"
                       "WineCommand=wine64\n\n[Other]\nx=1\n");
    Profiles profiles;
    QVERIFY(profiles.saveInUse(QStringLiteral("LAN"), false, 0).ok());
    // Taking the text after the last '[' isolates the new section, which is appended at the end;
    // this works only because "LAN" holds no bracket.
    const QByteArray section = readBytes(path()).split('[').last();
    // Keys are written in profileKeys() order, and keys missing from [Tolvo] are still written,
    // with empty values.
    QVERIFY2(section.startsWith("Tolvo Profile LAN]\nserver_site_name_com=\nlevelname=\n"), section.constData());
    // listen is stored as 0 even though [Tolvo] has no listen key.
    QVERIFY(section.contains("\nname=Ann\n") && section.contains("\nnosound=1\n") && section.contains("\nlisten=0\n") &&
            section.contains("\nVarnokPath=/g/\n") && section.contains("\nWineCommand=wine64\n") &&
            section.endsWith("\nOpenedINIFile=\n"));
    QVERIFY(!section.contains("CloseOnLaunch"));
    QVERIFY(!profiles.active()); // saved, not made active
    QCOMPARE(ReadIniValue("Tolvo", "ActiveProfile", path()), QByteArray());

    // Saved again over itself: the new values replace the old, a key added by hand stays, and it becomes active.
    QVERIFY(WriteIniValue("Tolvo Profile LAN", "MyNote", "keep me", path()).ok());
    QVERIFY(WriteIniValue("Tolvo", "name", "Bob", path()).ok());
    // "lan" matches the existing "LAN" section, ignoring ASCII case, so that section is
    // overwritten in place rather than a second one being added.
    QVERIFY(profiles.saveInUse(QStringLiteral("lan"), true, 0).ok());
    QCOMPARE(ReadIniValue("Tolvo Profile LAN", "name", path()), QByteArray("Bob"));
    QCOMPARE(ReadIniValue("Tolvo Profile LAN", "MyNote", path()), QByteArray("keep me"));
    QCOMPARE(ReadIniValue("Tolvo", "ActiveProfile", path()), QByteArray("LAN")); // the stored spelling
    QCOMPARE(profiles.names(), QStringList{QStringLiteral("LAN")});
    // [Tolvo] keeps its comment and key order. ActiveProfile is added as its last key, before the
    // blank line, and the profile stays after [Other].
    QVERIFY(
        readBytes(path()).startsWith("; mine\n[Tolvo]\nname=Bob\nnosound=1\nVarnokPath=/g/\nCloseOnLaunch=True\n"
                                     "WineCommand=wine64\nActiveProfile=LAN\n\n[Other]\nx=1\n[Tolvo Profile LAN]\n"));
}

void TestProfiles::renameKeepsEveryKey()
{
    // CRLF line endings must be kept by the rewrite.
    const QByteArray before = "[Tolvo]\r\nname=Ann\r\nActiveProfile=Server\r\n"
                              "[Tolvo Profile Server]\r\nname=Srv\r\n; a note\r\nMyNote = kept\r\nserver=1\r\n"
                              "[Tolvo Profile Practice]\r\nname=P\r\n";
    writeBytes(path(), before);
    Profiles profiles;
    // The old name matches ignoring case, and the new name is trimmed before use.
    QVERIFY(profiles.rename(QStringLiteral("server"), QStringLiteral(" Dedicated Übung "), 0).ok());
    // The renamed section moves to the end of the file, "MyNote = kept" is rewritten without the
    // spaces, the comment line is not carried over, and ActiveProfile follows the new name.
    QCOMPARE(readBytes(path()),
             QByteArray("[Tolvo]\r\nname=Ann\r\nActiveProfile=Dedicated Übung\r\n"
                        "[Tolvo Profile Practice]\r\nname=P\r\n"
                        "[Tolvo Profile Dedicated Übung]\r\nname=Srv\r\nMyNote=kept\r\nserver=1\r\n"));
    QCOMPARE(profiles.active()->name, QStringLiteral("Dedicated Übung"));

    // Onto another profile's name: refused, nothing written. A change of letter case only is a rename.
    const QByteArray now = readBytes(path());
    // "PRACTICE" clashes with "Practice" because ASCII case is ignored. The message names the
    // existing spelling.
    const IniResult clash = profiles.rename(QStringLiteral("Dedicated Übung"), QStringLiteral("PRACTICE"), 0);
    QCOMPARE(clash.status, IniResult::Refused);
    QVERIFY(clash.message.contains(u"Practice"));
    QCOMPARE(profiles.rename(QStringLiteral("nothing"), QStringLiteral("x"), 0).status, IniResult::Refused);
    QCOMPARE(readBytes(path()), now);
    // Renaming to a different case of its own name is not a clash, since the only match is the
    // profile itself.
    QVERIFY(profiles.rename(QStringLiteral("practice"), QStringLiteral("PRACTICE"), 0).ok());
    // PRACTICE now comes last because a rename moves its section to the end of the file.
    QCOMPARE(profiles.names(), (QStringList{QStringLiteral("Dedicated Übung"), QStringLiteral("PRACTICE")}));
    QCOMPARE(profiles.active()->name, QStringLiteral("Dedicated Übung")); // not the renamed one
}

void TestProfiles::removeTakesOnlyTheSection()
{
    // ActiveProfile is in lower case, and a second header in different case names the same
    // profile.
    const QByteArray before = "[Tolvo]\nname=Ann\nActiveProfile=lan\n"
                              "[Tolvo Profile LAN]\nname=L\n; note\n\n"
                              "[Tolvo Profile Practice]\nname=P\n"
                              "[tolvo profile lan]\nname=second copy\n";
    writeBytes(path(), before);
    Profiles profiles;
    QVERIFY(profiles.remove(QStringLiteral("Practice"), 0).ok());
    // After removing another profile, the active one is still found, and it reports the spelling
    // of its first section.
    QCOMPARE(profiles.active()->name, QStringLiteral("LAN"));
    // The active one, with a second section of its name left by hand: both go, and none is active.
    QVERIFY(profiles.remove(QStringLiteral("LAN"), 0).ok());
    // Both LAN sections go, along with their comment and blank line. ActiveProfile is emptied
    // rather than deleted.
    QCOMPARE(readBytes(path()), QByteArray("[Tolvo]\nname=Ann\nActiveProfile=\n"));
    QVERIFY(!profiles.active());
    const IniResult unknown = profiles.remove(QStringLiteral("LAN"), 0);
    QCOMPARE(unknown.status, IniResult::Refused);
    // When no profiles remain, the message says so instead of listing names.
    QCOMPARE(unknown.message, QStringLiteral("unknown profile 'LAN'; there are no profiles"));
}

void TestProfiles::namesMatchAsSectionsDo()
{
    // Headers missing a name ("Tolvo Profile") or with a longer prefix word ("Tolvo Profiles x")
    // are not profiles.
    writeBytes(path(), "[Tolvo]\nActiveProfile=Gone\n[Tolvo Profile Übung]\nname=1\n[Tolvo Profile übung]\nname=2\n"
                       "[ TOLVO PROFILE  Spaced ]\nname=3\n[Tolvo Profile]\n[Tolvo Profiles x]\n[Other]\n");
    const Profiles profiles;
    // ASCII letters without regard to case, others as they are; a header's blanks around the name do not count.
    QCOMPARE(profiles.names(),
             (QStringList{QStringLiteral("Übung"), QStringLiteral("übung"), QStringLiteral("Spaced")}));
    // The typed name is trimmed. The returned section keeps the header's inner double blank,
    // because only blanks around the whole header are dropped.
    QCOMPARE(profiles.find(QStringLiteral("spaced "))->section, QByteArray("TOLVO PROFILE  Spaced"));
    // "ü" must match exactly while "BUNG" matches ignoring case, so this finds "übung" and not
    // "Übung".
    QCOMPARE(profiles.find(QStringLiteral("üBUNG"))->name, QStringLiteral("übung"));
    QVERIFY(!profiles.active()); // "ActiveProfile" names a profile that is gone
    // Known names are listed in file order, separated by commas.
    QCOMPARE(profiles.unknownMessage(QStringLiteral("x")),
             QStringLiteral("unknown profile 'x'; known profiles: Übung, übung, Spaced"));
}

void TestProfiles::writesGoThroughToTheActiveProfile()
{
    writeBytes(path(), "[Tolvo]\nActiveProfile=LAN\n[Tolvo Profile LAN]\nname=Old\nMyNote=1\n");
    PendingPreferenceWrites pending;
    // Once active with a mirror section, the store writes each profile key to [Tolvo] and also to
    // that section.
    pending.activate();
    pending.setMirrorSection("Tolvo Profile LAN");
    const PreferenceStore store;
    QVERIFY(store.writeText(QStringLiteral("name"), QStringLiteral("New")).ok());
    QVERIFY(store.writeCloseOnLaunch(true).ok()); // not a profile key: [Tolvo] only
    // Batch writes are mirrored the same way as single ones.
    QVERIFY(store
                .writeTexts({{QStringLiteral("WineCommand"), QStringLiteral("wine64")},
                             {QStringLiteral("WinePrefix"), QStringLiteral("/p")}})
                .ok());
    // Mirrored values replace existing keys in place, new ones are appended, and the hand-added
    // MyNote stays.
    QCOMPARE(readBytes(path()),
             QByteArray("[Tolvo]\nActiveProfile=LAN\nname=New\nCloseOnLaunch=True\nWineCommand=wine64\n"
                        "WinePrefix=/p\n[Tolvo Profile LAN]\nname=New\nMyNote=1\n"
                        "WineCommand=wine64\nWinePrefix=/p\n"));
    // A profile's own store is not mirrored anywhere.
    QVERIFY(PreferenceStore(QStringLiteral("win.ini"), "Tolvo Profile LAN")
                .writeText(QStringLiteral("team"), QStringLiteral("Red"))
                .ok());
    // The write went only to the profile's own section, so [Tolvo] has no team key.
    QCOMPARE(ReadIniValue("Tolvo", "team", path()), QByteArray());
    // With the mirror cleared, writes reach [Tolvo] only, and the profile keeps "New".
    pending.setMirrorSection({});
    QVERIFY(store.writeText(QStringLiteral("name"), QStringLiteral("Alone")).ok());
    QCOMPARE(ReadIniValue("Tolvo Profile LAN", "name", path()), QByteArray("New"));
}

QTEST_GUILESS_MAIN(TestProfiles)
#include "TestProfiles.moc"
