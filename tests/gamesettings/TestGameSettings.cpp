// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesettings/SettingsFile.h"
#include "gamesettings/SettingsKeys.h"
#include "host/Host.h"
#include "ini/IniAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "OneByOne.h"
#include "TestFiles.h"

namespace {

// Root of the test data, fixed at build time through TOLVO_TEST_DATA. Several tests read its
// game/System/Varnok.ini directly, and GameFolder copies it by default.
const QString kData = QStringLiteral(TOLVO_TEST_DATA);

// A copy of a game's settings file in a temporary game folder, so that saves may change it.
struct GameFolder {
    // The temporary folder and everything in it are deleted when the GameFolder goes away, so each
    // test starts from a fresh copy.
    QTemporaryDir dir;
    // Ends in '/', the form in which the game folder is handed to saveSettings and keepBackup.
    QString folder() const { return dir.path() + u'/'; }
    // The game's own settings file inside the copy. Saving to exactly this path is the case in
    // which saveSettings reports no copy.
    QString own() const { return dir.filePath(QStringLiteral("System/Varnok.ini")); }
    // The source may be another fixture, as batchMatchesOneByOne does with the benchmark file.
    // That test checks that its source exists before building a folder from it.
    explicit GameFolder(const QString& source = kData + QStringLiteral("/game/System/Varnok.ini"))
    {
        // QFile::copy does not create folders, so System must exist before the copy.
        QDir().mkpath(dir.filePath(QStringLiteral("System")));
        QFile::copy(source, own());
    }
};

// One value for each key in settingKeys(): "0" for truth and box-state controls, empty for the
// rest. A few are then overwritten, so that writes differ from the defaults and touch the edge
// cases: a greyed box, a percentage, bot skins with and without a bot class, a 1252 character and
// the last map index.
SettingsValues sampleValues()
{
    SettingsValues v;
    // settingKeys() holds 171 keys: 14 + 13 + 9 + 8 + 8 in the game sections, 2 + 4×15 = 62 in
    // BotInfo, 2×12 = 24 favorites and 32 + 1 = 33 in the map list. That 171 is the count the read
    // and write tests expect.
    for (const SettingKey& key : settingKeys())
        v.insert(key.control, key.encoding == Encoding::Truth || key.encoding == Encoding::BoxState
                                  ? QStringLiteral("0")
                                  : QString());
    v.insert(QStringLiteral("dmMultiPlayerBots"), QStringLiteral("1"));
    v.insert(QStringLiteral("dmAutoAim"), QStringLiteral("1"));
    // "2" is the greyed state of the box. It is written as is for BoxState and would become False
    // for a Truth key.
    v.insert(QStringLiteral("tAutoAim"), QStringLiteral("2"));
    v.insert(QStringLiteral("dmMaxPlayers"), QStringLiteral("12"));
    v.insert(QStringLiteral("tFriendlyFireScale"), QStringLiteral("25"));
    v.insert(QStringLiteral("BotNames(0)"), QStringLiteral("Dante"));
    v.insert(QStringLiteral("BotSkins(0)"), QStringLiteral("Female2Gold"));
    // The skin is in lower case, which botClassForSkin maps to no class (see botClasses_data), so
    // no BotClasses[1] is written for it.
    v.insert(QStringLiteral("BotSkins(1)"), QStringLiteral("male1Green"));
    // "ZhTrooperA" maps to a class, so saving adds a BotClasses[5] line.
    v.insert(QStringLiteral("BotSkins(5)"), QStringLiteral("ZhTrooperA"));
    // "é" exists in Windows-1252 and is saved as the single byte 0xE9.
    v.insert(QStringLiteral("Aliases(1)"), QStringLiteral("Caf\u00E9"));
    // Index 31 is the last of the 32 map entries in the family.
    v.insert(QStringLiteral("Maps(31)"), QStringLiteral("DMLast.vnk"));
    v.insert(QStringLiteral("MapNum"), QStringLiteral("3"));
    return v;
}

} // namespace

// Covers the key table, conversions between file text and control values in both directions,
// reading and saving a settings file, and the backup kept before a save.
class TestGameSettings : public QObject {
    Q_OBJECT

private slots:
    void keyTableOrder();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void botClasses_data();
    void botClasses();
    void readsFixture();
    void missingFileReadsDefaults();
    void unreadableFileGivesReasonAndNoValues();
    void unwritableCharacters_data();
    void unwritableCharacters();
    void writesInOrderWithClassKeys();
    void saveCopiesGameFileFirst();
    void saveIntoGameFileDoesNotCopy();
    void missingGameFileStillWritesKeys();
    void refusedValueLeavesTargetAsItWas();
    void backupKeepsTheFilesMode_data();
    void backupKeepsTheFilesMode();
    void backupNeverFollowsAPlantedLink_data();
    void backupNeverFollowsAPlantedLink();
    void backupRemovesCopiesLeftByACrash();
    void batchMatchesOneByOne_data();
    void batchMatchesOneByOne();
};

void TestGameSettings::keyTableOrder()
{
    // Each section's keys in processing order, as "key control encoding" (no encoding: text). A family's keys are
    // written once with # for the index and repeated for every index before the section goes on.
    const struct {
        const char* section;
        const char* keys;
        const char* family = "";
        int count = 0;
        const char* tail = "";
    } sections[] = {
        {"VarnokI.DeathMatchGame",
         "bMultiPlayerBots dmMultiPlayerBots truth, bChangeLevels dmChangeLevels truth, bNoMonsters dmNoMonsters "
         "truth, "
         "bMuteSpectators dmMuteSpectators truth, bHumansOnly dmHumansOnly truth, "
         "bAllowRemoteAdmin dmAllowRemoteAdmin truth, bCoopWeaponMode dmCoopWeaponMode truth, AutoAim dmAutoAim state, "
         "MaxPlayers dmMaxPlayers, FragLimit dmFragLimit, TimeLimit dmTimeLimit, InitialBots dmInitialBots, "
         "MaxSpectators dmMaxSpectators, AdminPassword dmAdminPassword"},
        {"VarnokI.TeamGame",
         "bSpawnInTeamArea tSpawnInTeamArea truth, bNoMonsters tNoMonsters truth, bMuteSpectators tMuteSpectators "
         "truth, "
         "bHumansOnly tHumansOnly truth, bAllowRemoteAdmin tAllowRemoteAdmin truth, "
         "bCoopWeaponMode tCoopWeaponMode truth, AutoAim tAutoAim state, MaxSpectators tMaxSpectators, "
         "FriendlyFireScale tFriendlyFireScale percent, GoalTeamScore tGoalTeamScore, MaxTeams tMaxTeams, "
         "MaxTeamSize tMaxTeamSize, AdminPassword tAdminPassword"},
        {"VarnokI.CoopGame",
         "bNoFriendlyFire cNoFriendlyFire truth, bNoMonsters cNoMonsters truth, bMuteSpectators cMuteSpectators truth, "
         "bHumansOnly cHumansOnly truth, bAllowRemoteAdmin cAllowRemoteAdmin truth, "
         "bCoopWeaponMode cCoopWeaponMode truth, AutoAim cAutoAim state, MaxSpectators cMaxSpectators, "
         "AdminPassword cAdminPassword"},
        {"VarnokI.KingOfTheHill",
         "bNoMonsters kNoMonsters truth, bMuteSpectators kMuteSpectators truth, bHumansOnly kHumansOnly truth, "
         "bAllowRemoteAdmin kAllowRemoteAdmin truth, bCoopWeaponMode kCoopWeaponMode truth, AutoAim kAutoAim state, "
         "MaxSpectators kMaxSpectators, AdminPassword kAdminPassword"},
        {"VarnokI.DarkMatch",
         "bNoMonsters dkNoMonsters truth, bMuteSpectators dkMuteSpectators truth, bHumansOnly dkHumansOnly truth, "
         "bAllowRemoteAdmin dkAllowRemoteAdmin truth, bCoopWeaponMode dkCoopWeaponMode truth, AutoAim dkAutoAim state, "
         "MaxSpectators dkMaxSpectators, AdminPassword dkAdminPassword"},
        {"VarnokI.BotInfo", "bAdjustSkill AdjustSkill truth, bRandomOrder RandomOrder truth",
         "BotNames[#] BotNames(#), BotTeams[#] BotTeams(#), BotSkills[#] BotSkills(#), BotSkins[#] BotSkins(#) combo",
         15},
        {"VarnokI.VarnokFavoritesMenu", "", "Aliases[#] Aliases(#), Favorites[#] Favorites(#)", 12},
        {"VarnokI.DMmaplist", "", "Maps[#] Maps(#)", 32, "MapNum MapNum"},
    };
    // SkipEmptyParts turns an empty text into an empty list, so the sections with no plain keys
    // and the sections with no tail add nothing.
    auto split = [](const char* text) {
        return QString::fromLatin1(text).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    };
    // Indexed by int(k.encoding), so the entries must follow the order of the Encoding
    // enumerators' values.
    const char* const encodings[] = {" truth", " state", "", " combo", " percent"};
    QList<SettingKey> rest = settingKeys();
    for (const auto& s : sections) {
        QStringList expected = split(s.keys);
        // For example, BotInfo expands to its 2 plain keys and then "BotNames[0] BotNames(0)"
        // through "BotSkins[14] BotSkins(14) combo": 4 × 15 = 60 more, in index order.
        for (int i = 0; i < s.count; ++i)
            expected += split(s.family).replaceInStrings(QStringLiteral("#"), QString::number(i));
        expected += split(s.tail);
        QStringList actual;
        // Keys are taken only while they belong to this section and only up to the expected count.
        // A missing key therefore shows as a shorter list in QCOMPARE, and an extra key is caught
        // by the check below.
        while (actual.size() < expected.size() && !rest.isEmpty() && rest.first().section == s.section) {
            const SettingKey k = rest.takeFirst();
            actual.append(QString::fromLatin1(k.key) + u' ' + k.control +
                          QLatin1StringView(encodings[int(k.encoding)]));
        }
        QCOMPARE(actual, expected);
        QVERIFY2(rest.isEmpty() || rest.first().section != s.section, s.section); // no more keys than these
    }
    // Nothing may follow the last section of the table.
    QVERIFY(rest.isEmpty());
}

void TestGameSettings::decode_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("control"); // "<keep>": the control keeps its value
    // Truth reads only the exact text "True" as checked. "true" and the empty text both give "0".
    QTest::newRow("truth True") << Encoding::Truth << QStringLiteral("True") << QStringLiteral("1");
    QTest::newRow("truth true") << Encoding::Truth << QStringLiteral("true") << QStringLiteral("0");
    QTest::newRow("truth empty") << Encoding::Truth << QString() << QStringLiteral("0");
    // The rows expect 0.5 to give 0, 0.93 to give 1 and 1.5 to give 2. Any value outside 0 to 2
    // leaves the box as it is.
    QTest::newRow("state 0.5") << Encoding::BoxState << QStringLiteral("0.5") << QStringLiteral("0");
    QTest::newRow("state 0.93") << Encoding::BoxState << QStringLiteral("0.93") << QStringLiteral("1");
    QTest::newRow("state 1.5") << Encoding::BoxState << QStringLiteral("1.5") << QStringLiteral("2");
    QTest::newRow("state 2") << Encoding::BoxState << QStringLiteral("2") << QStringLiteral("2");
    QTest::newRow("state 3") << Encoding::BoxState << QStringLiteral("3") << QStringLiteral("<keep>");
    QTest::newRow("state -1") << Encoding::BoxState << QStringLiteral("-1") << QStringLiteral("<keep>");
    QTest::newRow("state huge") << Encoding::BoxState << QString(400, u'9') << QStringLiteral("<keep>");
    QTest::newRow("state empty") << Encoding::BoxState << QString() << QStringLiteral("0");
    // A percentage is the file's fraction times 100, so ".5" gives 50 and "0.07" gives 7.
    QTest::newRow("percent .5") << Encoding::Percent << QStringLiteral(".5") << QStringLiteral("50");
    QTest::newRow("percent 0.5") << Encoding::Percent << QStringLiteral("0.5") << QStringLiteral("50");
    QTest::newRow("percent 0.07") << Encoding::Percent << QStringLiteral("0.07") << QStringLiteral("7");
    QTest::newRow("percent empty") << Encoding::Percent << QString() << QStringLiteral("0");
    // A value whose percentage is too large to hold keeps the control as it is, instead of giving
    // a wrong number.
    QTest::newRow("percent huge") << Encoding::Percent << QString(308, u'9') << QStringLiteral("<keep>");
    // Text is copied byte for byte, with its spaces and '='.
    QTest::newRow("text as is") << Encoding::Text << QStringLiteral(" a=b ") << QStringLiteral(" a=b ");
}

void TestGameSettings::decode()
{
    QFETCH(Encoding, encoding);
    QFETCH(QString, file);
    QFETCH(QString, control);
    const std::optional<QString> decoded = decodeSetting(encoding, file);
    if (control == u"<keep>")
        QVERIFY(!decoded.has_value());
    else
        QCOMPARE(decoded.value_or(QStringLiteral("<none>")), control);
}

void TestGameSettings::encode_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file"); // "<skip>": the key is not written
    QTest::newRow("truth checked") << Encoding::Truth << QStringLiteral("1") << QStringLiteral("True");
    QTest::newRow("truth clear") << Encoding::Truth << QStringLiteral("0") << QStringLiteral("False");
    // A Truth key can only be True or False, so the greyed state 2 is written as False. BoxState,
    // in the row below, keeps the 2.
    QTest::newRow("truth greyed") << Encoding::Truth << QStringLiteral("2") << QStringLiteral("False");
    QTest::newRow("state greyed") << Encoding::BoxState << QStringLiteral("2") << QStringLiteral("2");
    QTest::newRow("state checked") << Encoding::BoxState << QStringLiteral("1") << QStringLiteral("1");
    // The control's percentage is divided by 100 and written without a leading zero: 50 becomes
    // ".5" and 25 becomes ".25". 100 gives "1" and 0 gives "0".
    QTest::newRow("percent 50") << Encoding::Percent << QStringLiteral("50") << QStringLiteral(".5");
    QTest::newRow("percent 100") << Encoding::Percent << QStringLiteral("100") << QStringLiteral("1");
    QTest::newRow("percent 25") << Encoding::Percent << QStringLiteral("25") << QStringLiteral(".25");
    QTest::newRow("percent 0") << Encoding::Percent << QStringLiteral("0") << QStringLiteral("0");
    // An empty percentage control is written as 0 rather than left out.
    QTest::newRow("percent empty") << Encoding::Percent << QString() << QStringLiteral("0");
    // A percentage too large to convert is not written at all, so the file keeps the value it had.
    QTest::newRow("percent huge") << Encoding::Percent << QString(400, u'9') << QStringLiteral("<skip>");
    QTest::newRow("combo as is") << Encoding::ComboText << QStringLiteral("Male3 ") << QStringLiteral("Male3 ");
}

void TestGameSettings::encode()
{
    QFETCH(Encoding, encoding);
    QFETCH(QString, control);
    QFETCH(QString, file);
    const std::optional<QString> encoded = encodeSetting(encoding, control);
    if (file == u"<skip>")
        QVERIFY(!encoded.has_value());
    else
        QCOMPARE(encoded.value_or(QStringLiteral("<none>")), file);
}

void TestGameSettings::botClasses_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("botClass");
    // The class is chosen by the skin's leading name, with anything after it ignored
    // ("Female1Red", "Male1X"). The match is case sensitive and needs the full name.
    QTest::newRow("Female1") << QStringLiteral("Female1Red") << QStringLiteral("Varnoki.FemaleOneBot");
    QTest::newRow("Female2") << QStringLiteral("Female2") << QStringLiteral("Varnoki.FemaleTwoBot");
    QTest::newRow("Male1") << QStringLiteral("Male1X") << QStringLiteral("Varnoki.MaleOneBot");
    QTest::newRow("Male2") << QStringLiteral("Male2X") << QStringLiteral("Varnoki.MaleTwoBot");
    QTest::newRow("Male3") << QStringLiteral("Male3X") << QStringLiteral("Varnoki.MaleThreeBot");
    QTest::newRow("ZhTrooper") << QStringLiteral("ZhTrooper") << QStringLiteral("Varnoki.ZhorrPlayerBot");
    QTest::newRow("small letters") << QStringLiteral("male1X") << QString();
    QTest::newRow("too short") << QStringLiteral("Male") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestGameSettings::botClasses()
{
    QFETCH(QString, skin);
    QFETCH(QString, botClass);
    QCOMPARE(botClassForSkin(skin), botClass);
}

void TestGameSettings::readsFixture()
{
    const SettingsValues v = readSettings(kData + QStringLiteral("/game/System/Varnok.ini"));
    QCOMPARE(v.value(QStringLiteral("dmMultiPlayerBots")), QStringLiteral("1"));
    QCOMPARE(v.value(QStringLiteral("dmNoMonsters")), QStringLiteral("0"));
    QCOMPARE(v.value(QStringLiteral("dmAutoAim")), QStringLiteral("1"));
    // The file holds 3 for this key.
    QVERIFY(!v.contains(QStringLiteral("tAutoAim")));                           // 3 leaves the box as it was
    QCOMPARE(v.value(QStringLiteral("tSpawnInTeamArea")), QStringLiteral("0")); // "true" is not "True"
    QCOMPARE(v.value(QStringLiteral("tFriendlyFireScale")), QStringLiteral("50"));
    QCOMPARE(v.value(QStringLiteral("dmMaxPlayers")), QStringLiteral("16"));
    QCOMPARE(v.value(QStringLiteral("BotSkins(0)")), QStringLiteral("Male3Blue"));
    QCOMPARE(v.value(QStringLiteral("BotNames(3)")), QStringLiteral("Zek"));
    // The key exists in the file with an empty value, or falls back to its empty default. Either
    // way it maps to an empty string, not a missing one.
    QCOMPARE(v.value(QStringLiteral("BotNames(4)")), QString());
    QVERIFY(v.contains(QStringLiteral("BotNames(14)")));
    QCOMPARE(v.value(QStringLiteral("Aliases(1)")), QStringLiteral("Caf\u00E9 server")); // Windows-1252
    QCOMPARE(v.value(QStringLiteral("MapNum")), QStringLiteral("1"));
    // 171 keys less tAutoAim, which the file's 3 leaves out.
    QCOMPARE(v.size(), 170);
    // Reading key by key through OneByOne.h must give the same map as the batch read.
    QCOMPARE(readSettingsOneByOne(kData + QStringLiteral("/game/System/Varnok.ini")), v);
}

void TestGameSettings::missingFileReadsDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.ini"));
    const SettingsValues v = readSettings(path);
    // With no file, every one of the 171 controls gets its default.
    QCOMPARE(v.size(), 171);
    QCOMPARE(v.value(QStringLiteral("dmAutoAim")), QStringLiteral("0"));
    QCOMPARE(v.value(QStringLiteral("tFriendlyFireScale")), QStringLiteral("0"));
    QCOMPARE(v.value(QStringLiteral("Maps(7)")), QString());
    // Reading never creates the file.
    QVERIFY(!QFile::exists(path));
}

void TestGameSettings::unreadableFileGivesReasonAndNoValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("folder.ini"));
    // A folder at the path cannot be read as a file.
    QVERIFY(QDir().mkpath(path));
    QString error;
    const SettingsValues v = readSettings(path, &error);
    QCOMPARE(v.size(), 0); // every control keeps what it shows
    QVERIFY2(error.contains(hostPath(path)), qPrintable(error));
    // A successful read and a read of a missing file both leave the error text empty, so a missing
    // file does not count as a failure.
    QString none;
    readSettings(kData + QStringLiteral("/game/System/Varnok.ini"), &none);
    readSettings(dir.filePath(QStringLiteral("missing.ini")), &none);
    QCOMPARE(none, QString());
}

void TestGameSettings::unwritableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unwritable");
    QTest::newRow("plain") << QStringLiteral("Dante 7") << QString();
    // The euro sign and "ÿ" both exist in Windows-1252, so nothing is reported.
    QTest::newRow("Latin-1 and the euro sign") << QStringLiteral("Caf\u00E9 \u20AC \u00FF") << QString();
    // The result holds each character with no Windows-1252 byte once, in order of first
    // appearance. The second "Б" adds nothing.
    QTest::newRow("Cyrillic, each once") << QStringLiteral("\u0411\u043E\u0440\u0438\u0441 \u0411")
                                         << QStringLiteral("\u0411\u043E\u0440\u0438\u0441");
    QTest::newRow("mixed") << QStringLiteral("Zo\u00EB \u0416") << QStringLiteral("\u0416");
    // A character outside the basic plane is reported whole (both UTF-16 units), and only once
    // although it appears twice.
    QTest::newRow("outside the basic plane")
        << QStringLiteral("a\U0001F600b\U0001F600") << QStringLiteral("\U0001F600");
}

void TestGameSettings::unwritableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, unwritable);
    QCOMPARE(::unwritableCharacters(text), unwritable);
}

void TestGameSettings::writesInOrderWithClassKeys()
{
    const QList<IniWrite> writes = settingsWrites(sampleValues());
    // 171 + 2 = 173 writes.
    QCOMPARE(writes.size(), 171 + 2); // Female2 and ZhTrooper bots; "male1" in small letters gets none
    QStringList bot0;
    for (const IniWrite& w : writes) {
        if (w.key.endsWith("[0]") && w.section == "VarnokI.BotInfo")
            bot0.append(QString::fromLatin1(w.key) + u'=' + w.value);
    }
    // Within an index, BotClasses comes just before BotSkins. The keys of empty controls are still
    // written, with empty values.
    QCOMPARE(bot0, QStringList({QStringLiteral("BotNames[0]=Dante"), QStringLiteral("BotTeams[0]="),
                                QStringLiteral("BotSkills[0]="), QStringLiteral("BotClasses[0]=Varnoki.FemaleTwoBot"),
                                QStringLiteral("BotSkins[0]=Female2Gold")}));
    QCOMPARE(writes.first().value, QStringLiteral("True"));
    // The class keys only come later in BotInfo, so positions in the first sections follow the key
    // table. Index 7 is the eighth key of DeathMatchGame.
    QCOMPARE(writes[7].value, QStringLiteral("1"));  // dmAutoAim
    // TeamGame starts at index 14, after the 14 DeathMatchGame keys. Its AutoAim is the seventh
    // key (14 + 6 = 20), and FriendlyFireScale the ninth (22).
    QCOMPARE(writes[20].value, QStringLiteral("2")); // tAutoAim greyed
    QCOMPARE(writes[22].value, QStringLiteral(".25"));
    QCOMPARE(writes.last().key, QByteArray("MapNum"));
}

void TestGameSettings::saveCopiesGameFileFirst()
{
    GameFolder game;
    const QString target = game.dir.filePath(QStringLiteral("Server.ini"));
    // The target already has content of its own, which the save must not keep.
    writeBytes(target, "[OnlyInOldTarget]\r\nx=1\r\n");
    // The game's file is copied over the target before the keys are written. Only the keys of the
    // table change, so sections unknown to the program come through with their spacing and
    // comments.
    const SaveOutcome outcome = saveSettings(sampleValues(), target, game.folder());
    QVERIFY(outcome.ok());
    QVERIFY(outcome.copied);
    const QByteArray saved = readBytes(target);
    QVERIFY(!saved.contains("OnlyInOldTarget"));
    QVERIFY(saved.contains("[Tolvo.Unrelated]\r\n; kept exactly as it is\r\nOdd   Spacing   =  yes  \r\n"));
    QVERIFY(saved.contains("BotClasses[1]=Varnoki.OldClassBot\r\n")); // no class for "male1Green": old one stays
    // The new class line goes between BotSkills[5] and BotSkins[5], in table order.
    QVERIFY(saved.contains("BotSkills[5]=\r\nBotClasses[5]=Varnoki.ZhorrPlayerBot\r\nBotSkins[5]=ZhTrooperA\r\n"));
    QVERIFY(saved.contains("Aliases[1]=Caf\xE9\r\n"));
    QCOMPARE(readSettings(target).value(QStringLiteral("tFriendlyFireScale")), QStringLiteral("25"));
    // Copying from the game's file leaves that file untouched.
    QCOMPARE(readBytes(game.own()), readBytes(kData + QStringLiteral("/game/System/Varnok.ini")));
}

void TestGameSettings::saveIntoGameFileDoesNotCopy()
{
    GameFolder game;
    // The texts are compared in lower case, as they stand.
    QVERIFY(
        isGameSettingsFile(QStringLiteral("C:\\Varnok\\"), QStringLiteral("c:\\VARNOK\\system\\varnok.INI"), u'\\'));
    // Same folder, but a different file name.
    QVERIFY(
        !isGameSettingsFile(QStringLiteral("C:\\Varnok\\"), QStringLiteral("C:\\Varnok\\System\\Other.ini"), u'\\'));
    const QString target = game.own();
    const SaveOutcome outcome = saveSettings(sampleValues(), target, game.folder());
    QVERIFY(outcome.ok());
    QVERIFY(!outcome.copied);
    // Without a copy, the keys are written into the game's file itself.
    QCOMPARE(readSettings(game.own()).value(QStringLiteral("dmMaxPlayers")), QStringLiteral("12"));
}

void TestGameSettings::missingGameFileStillWritesKeys()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("new.ini"));
    // The game folder does not exist, so the copy fails.
    const SaveOutcome outcome = saveSettings(sampleValues(), target, dir.path() + QStringLiteral("/nogame/"));
    // ok() is false because of the failed copy, while result.ok() shows that the keys were still
    // written into a new file, in table order.
    QVERIFY(!outcome.ok());
    QVERIFY(!outcome.copyError.isEmpty());
    QVERIFY(outcome.result.ok());
    QVERIFY(readBytes(target).startsWith("[VarnokI.DeathMatchGame]\r\nbMultiPlayerBots=True\r\n"));

    // An unwritable target reports the failure and leaves the game's file alone.
    GameFolder game;
    // A folder at the target path makes the write itself fail.
    const QString folderTarget = game.dir.filePath(QStringLiteral("adir"));
    QDir().mkpath(folderTarget);
    const SaveOutcome failed = saveSettings(sampleValues(), folderTarget, game.folder());
    QCOMPARE(failed.result.status, IniResult::Failed);
    // Nothing is reported as copied when the write fails.
    QVERIFY(!failed.copied);
}

void TestGameSettings::refusedValueLeavesTargetAsItWas()
{
    // A value with a line break cannot be written; the save fails, and the target keeps every byte it had.
    GameFolder game;
    const QString target = game.dir.filePath(QStringLiteral("Mine.ini"));
    writeBytes(target, "[Keep]\r\na=1\r\n");
    SettingsValues values = sampleValues();
    // The line break makes this one value refused, and the whole save fails rather than writing
    // the other values.
    values.insert(QStringLiteral("BotNames(1)"), QStringLiteral("Bob\nby"));
    const SaveOutcome outcome = saveSettings(values, target, game.folder());
    QVERIFY(!outcome.result.ok());
    QCOMPARE(readBytes(target), QByteArray("[Keep]\r\na=1\r\n"));
}

void TestGameSettings::batchMatchesOneByOne_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("test game") << kData + QStringLiteral("/game/System/Varnok.ini");
    // 3,000 lines, about 120 sections, written by the benchmark's fixture script.
    const QString fixture = qEnvironmentVariable("TOLVO_BENCH_FIXTURE");
    if (!fixture.isEmpty())
        QTest::newRow("benchmark fixture") << fixture + QStringLiteral("/game/System/Varnok.ini");
}

void TestGameSettings::batchMatchesOneByOne()
{
    QFETCH(QString, source);
    QVERIFY(QFile::exists(source));
    GameFolder game(source);
    const QString one = game.dir.filePath(QStringLiteral("one.ini"));
    const QString batch = game.dir.filePath(QStringLiteral("batch.ini"));
    const SettingsValues values = sampleValues();
    QVERIFY(saveSettingsOneByOne(values, one, game.folder()).ok());
    QVERIFY(saveSettings(values, batch, game.folder()).ok());
    // Bytes and values read back must both be equal, for a target outside the game's folder (with
    // a copy) and for the game's own file.
    QCOMPARE(readBytes(batch), readBytes(one));
    QCOMPARE(readSettings(batch), readSettings(one));
    // Into the game's own file as well, where no copy is made.
    GameFolder second(source);
    QVERIFY(saveSettingsOneByOne(values, game.own(), game.folder()).ok());
    QVERIFY(saveSettings(values, second.own(), second.folder()).ok());
    QCOMPARE(readBytes(second.own()), readBytes(game.own()));
    // The game's file must really have changed, or the equality above would hold between two
    // untouched copies.
    QVERIFY(readBytes(game.own()) != readBytes(source));
}

// A settings file may hold administrator passwords: its backup must be no easier to read than the file was.
void TestGameSettings::backupKeepsTheFilesMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("oldBackup"); // an earlier backup, readable by all, is there already
    // Octal modes, compared with the backup's mode bits after keepBackup.
    QTest::newRow("private file, first backup") << 0600 << false;
    QTest::newRow("private file, earlier backup") << 0600 << true;
    QTest::newRow("group-readable file") << 0640 << false;
    // An old backup that everyone may read must take the file's mode, not keep its own.
    QTest::newRow("file readable by all") << 0644 << true;
}

void TestGameSettings::backupKeepsTheFilesMode()
{
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QFETCH(bool, oldBackup);
    GameFolder game;
    const QString target = game.dir.filePath(QStringLiteral("Server.ini"));
    writeBytes(target, "[VarnokI.DeathMatchGame]\r\nAdminPassword=secret\r\n");
    // The target's mode is set before the backup is made, and the backup must copy it.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(mode)) == 0);
    const QString backup = target + QStringLiteral(".bak");
    if (oldBackup) {
        writeBytes(backup, "old");
        QVERIFY(::chmod(QFile::encodeName(backup).constData(), 0644) == 0);
    }
    QString error;
    QVERIFY2(keepBackup(target, game.folder(), &error), qPrintable(error));
    // The backup holds the target's content and replaces the old "old" file.
    QCOMPARE(readBytes(backup), QByteArray("[VarnokI.DeathMatchGame]\r\nAdminPassword=secret\r\n"));
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(backup).constData(), &st) == 0);
    // The mask 0777 keeps only the permission bits and drops the file type.
    QCOMPARE(static_cast<int>(st.st_mode & 0777), mode);
#else
    QSKIP("file modes are a Unix matter");
#endif
}

// In a game folder that every user may write, another user plants NAME.bak as a link to a file of ours, or to a
// name in a folder only we may write: the backup must replace the link, never write through it.
void TestGameSettings::backupNeverFollowsAPlantedLink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link to a private file") << false;
    QTest::newRow("dangling link into a private folder") << true;
}

void TestGameSettings::backupNeverFollowsAPlantedLink()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, dangling);
    GameFolder game;
    const QString target = game.dir.filePath(QStringLiteral("Mine.ini"));
    writeBytes(target, "[VarnokI.DeathMatchGame]\r\nAdminPassword=secret\r\n");
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);
    QTemporaryDir home;
    // A folder only we may enter, standing in for the victim's home.
    QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), 0700) == 0);
    const QString victim = home.filePath(QStringLiteral("private.txt"));
    if (!dangling) {
        writeBytes(victim, "mine alone");
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0600) == 0);
    }
    const QString backup = target + QStringLiteral(".bak");
    // Creates backup as a symbolic link that points at victim.
    QVERIFY(QFile::link(victim, backup));

    QString error;
    QVERIFY2(keepBackup(target, game.folder(), &error), qPrintable(error));
    // The link is gone, replaced by a file of our own that holds the old content with the file's mode.
    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(readBytes(backup), QByteArray("[VarnokI.DeathMatchGame]\r\nAdminPassword=secret\r\n"));
    struct stat st;
    // lstat reads the backup itself, not what a link would point to.
    QVERIFY(::lstat(QFile::encodeName(backup).constData(), &st) == 0);
    QCOMPARE(static_cast<int>(st.st_mode & 0777), 0644);
    // The link's target is as it was, or still not there.
    if (dangling) {
        // Writing through a dangling link would have created this file.
        QVERIFY(!QFileInfo::exists(victim));
    } else {
        QCOMPARE(readBytes(victim), QByteArray("mine alone"));
        QVERIFY(::stat(QFile::encodeName(victim).constData(), &st) == 0);
        QCOMPARE(static_cast<int>(st.st_mode & 0777), 0600);
    }
    // Nor is a lock file made beside the link's target.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             dangling ? QStringList() : QStringList{QStringLiteral("private.txt")});
#else
    QSKIP("links planted by other users are a Unix matter here");
#endif
}

void TestGameSettings::backupRemovesCopiesLeftByACrash()
{
#ifdef Q_OS_UNIX
    // A save killed while it made the backup leaves the temporary copy, passwords and all: the next backup removes it,
    // and only names made exactly as ours are.
    GameFolder game;
    const QString target = game.dir.filePath(QStringLiteral("Server.ini"));
    writeBytes(target, "[VarnokI.DeathMatchGame]\r\nAdminPassword=secret\r\n");
    // A leftover from an interrupted backup, whose name ends in a suffix of the form keepBackup
    // makes itself.
    const QString stale = QStringLiteral(".Server.ini.bak.tolvo-1x9zq");
    // Same prefix, but the suffix is not of that form, so the file must be left alone.
    const QString foreign = QStringLiteral(".Server.ini.bak.tolvo-Notes");
    writeBytes(game.dir.filePath(stale), "[VarnokI.DeathMatchGame]\r\nAdminPassword=old\r\n");
    writeBytes(game.dir.filePath(foreign), "not ours");
    QString error;
    // The backup must succeed, remove the stale copy and leave the foreign file.
    QVERIFY2(keepBackup(target, game.folder(), &error), qPrintable(error));
    QStringList left = QDir(game.dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // After the call, only the foreign file, the target and its backup remain.
    QCOMPARE(left, (QStringList{foreign, QStringLiteral("Server.ini"), QStringLiteral("Server.ini.bak")}));
#else
    QSKIP("temporary copies are named so on Unix");
#endif
}

QTEST_GUILESS_MAIN(TestGameSettings)
#include "TestGameSettings.moc"
