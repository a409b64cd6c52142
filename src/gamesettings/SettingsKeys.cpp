// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesettings/SettingsKeys.h"

#include "ini/Numbers.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using enum Encoding;

// A key's name in the file and how its value is kept; addGameType turns a list of these into
// SettingKey entries for one section.
struct KeyDef {
    const char* key;
    Encoding encoding;
};

// A control is named after its key with the frame's prefix; a flag key loses its "b" ("bNoMonsters" -> "kNoMonsters").
void addGameType(QList<SettingKey>& out, const char* section, const char* prefix, const std::vector<KeyDef>& keys)
{
    for (const KeyDef& def : keys) {
        QString name = QString::fromLatin1(def.key);
        // Only Truth keys drop their first character, so "AutoAim", a BoxState key, becomes
        // "dmAutoAim" with its name whole.
        if (def.encoding == Truth)
            name.remove(0, 1);
        out.append({QByteArray(section), QByteArray(def.key), QString::fromLatin1(prefix) + name, def.encoding});
    }
}

// Appends one member of a numbered family: with family "BotNames" and index 3 the file key is
// "BotNames[3]" and the control "BotNames(3)".
void addFamily(QList<SettingKey>& out, const char* section, const char* family, int index, Encoding encoding)
{
    const QByteArray key = QByteArray(family) + '[' + QByteArray::number(index) + ']';
    out.append({QByteArray(section), key, familyControl(QString::fromLatin1(family), index), encoding});
}

// Builds the table in the order settingKeys() promises; the counts add up to 171: 14, 13, 9, 8 and
// 8 game-type keys, 2 plus 15 times 4 bot keys, 12 times 2 favourites, 32 map slots and MapNum.
QList<SettingKey> buildKeys()
{
    QList<SettingKey> keys;
    // Every game type has these flags, in this order, after its own first flags.
    const std::vector<KeyDef> flags = {{"bNoMonsters", Truth},       {"bMuteSpectators", Truth}, {"bHumansOnly", Truth},
                                       {"bAllowRemoteAdmin", Truth}, {"bCoopWeaponMode", Truth}, {"AutoAim", BoxState}};
    // Takes its first list by value and returns it with the other two appended, so the shared
    // flags list is left as it is for the next game type.
    auto join = [](std::vector<KeyDef> a, const std::vector<KeyDef>& b, const std::vector<KeyDef>& c) {
        a.insert(a.end(), b.begin(), b.end());
        a.insert(a.end(), c.begin(), c.end());
        return a;
    };
    addGameType(keys, "VarnokI.DeathMatchGame", "dm",
                join({{"bMultiPlayerBots", Truth}, {"bChangeLevels", Truth}}, flags,
                     {{"MaxPlayers", Text},
                      {"FragLimit", Text},
                      {"TimeLimit", Text},
                      {"InitialBots", Text},
                      {"MaxSpectators", Text},
                      {"AdminPassword", Text}}));
    addGameType(keys, "VarnokI.TeamGame", "t",
                join({{"bSpawnInTeamArea", Truth}}, flags,
                     {{"MaxSpectators", Text},
                      {"FriendlyFireScale", Percent},
                      {"GoalTeamScore", Text},
                      {"MaxTeams", Text},
                      {"MaxTeamSize", Text},
                      {"AdminPassword", Text}}));
    const std::vector<KeyDef> spectatorsAndPassword = {{"MaxSpectators", Text}, {"AdminPassword", Text}};
    addGameType(keys, "VarnokI.CoopGame", "c", join({{"bNoFriendlyFire", Truth}}, flags, spectatorsAndPassword));
    addGameType(keys, "VarnokI.KingOfTheHill", "k", join({}, flags, spectatorsAndPassword));
    addGameType(keys, "VarnokI.DarkMatch", "dk", join({}, flags, spectatorsAndPassword));

    const char* bots = "VarnokI.BotInfo";
    keys.append({QByteArray(bots), "bAdjustSkill", QStringLiteral("AdjustSkill"), Truth});
    keys.append({QByteArray(bots), "bRandomOrder", QStringLiteral("RandomOrder"), Truth});
    // Each bot's four keys are appended together, so every bot's skill key is directly followed by
    // its skin key.
    for (int i = 0; i < kBotCount; ++i) {
        addFamily(keys, bots, "BotNames", i, Text);
        addFamily(keys, bots, "BotTeams", i, Text);
        addFamily(keys, bots, "BotSkills", i, Text);
        addFamily(keys, bots, "BotSkins", i, ComboText);
    }
    for (int i = 0; i < kFavoriteCount; ++i) {
        addFamily(keys, "VarnokI.VarnokFavoritesMenu", "Aliases", i, Text);
        addFamily(keys, "VarnokI.VarnokFavoritesMenu", "Favorites", i, Text);
    }
    for (int i = 0; i < kMapCount; ++i)
        addFamily(keys, "VarnokI.DMmaplist", "Maps", i, Text);
    keys.append({QByteArrayLiteral("VarnokI.DMmaplist"), "MapNum", QStringLiteral("MapNum"), Text});
    return keys;
}

struct BotClass {
    const char* prefix;
    const char* botClass;
};

// botClassForSkin tests these prefixes in this order and takes the first that matches.
constexpr std::array<BotClass, 6> kBotClasses = {{
    {"Female1", "Varnoki.FemaleOneBot"},
    {"Female2", "Varnoki.FemaleTwoBot"},
    {"Male1", "Varnoki.MaleOneBot"},
    {"Male2", "Varnoki.MaleTwoBot"},
    {"Male3", "Varnoki.MaleThreeBot"},
    {"ZhTrooper", "Varnoki.ZhorrPlayerBot"},
}};

} // namespace

const QList<SettingKey>& settingKeys()
{
    // Built once, on the first call; every later call returns the same list, so positions taken
    // from it stay valid while the program runs.
    static const QList<SettingKey> keys = buildKeys();
    return keys;
}

qsizetype settingIndex(const QString& control)
{
    // The map from control name to position is built once, on first use, from settingKeys().
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> map;
        const QList<SettingKey>& keys = settingKeys();
        for (qsizetype i = 0; i < keys.size(); ++i)
            map.insert(keys[i].control, i);
        return map;
    }();
    return index.value(control, -1);
}

// One empty value per key (171), so a position in settingKeys() is also a position here.
SettingsValues::SettingsValues() : m_values(static_cast<std::size_t>(settingKeys().size())) {}

qsizetype SettingsValues::size() const
{
    // Counts only controls that hold a value, not the 171 slots.
    qsizetype n = 0;
    for (const std::optional<QString>& v : m_values)
        n += v.has_value();
    return n;
}

bool SettingsValues::contains(const QString& control) const
{
    const qsizetype i = settingIndex(control);
    return i >= 0 && at(i).has_value();
}

QString SettingsValues::value(const QString& control) const
{
    const qsizetype i = settingIndex(control);
    // An unknown control and one without a value both give an empty string; contains() tells them
    // apart.
    return i >= 0 ? at(i).value_or(QString()) : QString();
}

void SettingsValues::insert(const QString& control, const QString& value)
{
    const qsizetype i = settingIndex(control);
    if (i >= 0)
        set(i, value);
}

QString familyControl(const QString& family, int index)
{
    return family + u'(' + QString::number(index) + u')';
}

QString BoxCheck(int state)
{
    // Only state 1 writes "True"; the greyed state 2 writes "False", as 0 does.
    return state == 1 ? QStringLiteral("True") : QStringLiteral("False");
}

int CheckBox(QStringView text)
{
    // The comparison is exact and case-sensitive: "true" or "TRUE" reads as unchecked.
    return text == u"True" ? 1 : 0;
}

QString botClassForSkin(QStringView skin)
{
    // Case-sensitive prefix test in table order: a skin starting with "Male2" gives
    // "Varnoki.MaleTwoBot", one that matches no prefix gives an empty string.
    for (const BotClass& entry : kBotClasses) {
        if (skin.startsWith(QLatin1StringView(entry.prefix), Qt::CaseSensitive))
            return QString::fromLatin1(entry.botClass);
    }
    return {};
}

std::optional<QString> decodeSetting(Encoding encoding, const QString& fileValue)
{
    switch (encoding) {
    case Truth:
        // Never fails: any text other than "True" reads as "0".
        return QString::number(CheckBox(fileValue));
    case BoxState: {
        const std::optional<double> number = LeadingNumber(fileValue);
        if (!number)
            return std::nullopt;
        // A number that rounds to 0, 1 or 2 is taken as that state; any other gives no result, so
        // the control keeps its value.
        const double state = roundHalfEven(*number);
        if (state == 0 || state == 1 || state == 2)
            return QString::number(static_cast<int>(state));
        return std::nullopt;
    }
    case Text:
    case ComboText:
        return fileValue;
    case Percent: {
        const std::optional<double> number = LeadingNumber(fileValue);
        // The file holds a fraction and the control a percentage, so .5 becomes 50; a fraction so
        // large that times 100 it is no longer finite gives no result.
        if (!number || !std::isfinite(*number * 100))
            return std::nullopt;
        return numberForm(*number * 100);
    }
    }
    // Reached only for a value outside the enum's five cases.
    return std::nullopt;
}

std::optional<QString> encodeSetting(Encoding encoding, const QString& controlValue)
{
    switch (encoding) {
    case Truth:
        // toInt gives 0 for text that is not a whole number, so such a value writes "False".
        return BoxCheck(controlValue.toInt());
    case BoxState: {
        const int state = controlValue.toInt();
        // A state outside 0..2, or text that toInt cannot read, writes 0.
        return numberForm(state >= 0 && state <= 2 ? state : 0);
    }
    case Text:
    case ComboText:
        return controlValue;
    case Percent: {
        const std::optional<double> number = LeadingNumber(controlValue);
        // When LeadingNumber finds no number the key is skipped; otherwise "50" is written as the
        // form of 0.5.
        if (!number)
            return std::nullopt;
        return numberForm(*number / 100);
    }
    }
    return std::nullopt;
}
