// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// How a control's value is kept in a settings file.
enum class Encoding {
    Truth,     // check box: "True" when checked, "False" otherwise; only exactly "True" reads as checked
    BoxState,  // check box with a greyed state: "0", "1" or "2"
    Text,      // text box: the text as it stands
    ComboText, // combo box: the text shown in its edit field
    Percent,   // text box in percent: the file holds the fraction (50 <-> .5)
};

struct SettingKey {
    QByteArray section;
    QByteArray key;
    QString control; // the window's control, families with their index: "BotNames(3)"
    Encoding encoding;
};

// The 171 keys of a settings file in processing order: five game types, the bot roster (each bot's keys together),
// the favourites (alias then address), the map slots and then "MapNum".
const QList<SettingKey>& settingKeys();

// Position of a control in settingKeys(), or -1.
qsizetype settingIndex(const QString& control);

// Values of the settings controls, by control name or by position in settingKeys(). Check boxes hold their state as
// "0", "1" or "2"; text and combo boxes their text. A control may have no value (it keeps what it shows).
class SettingsValues {
public:
    SettingsValues();

    qsizetype size() const; // how many controls have a value
    bool contains(const QString& control) const;
    QString value(const QString& control) const;
    void insert(const QString& control, const QString& value); // a name outside the table is ignored

    const std::optional<QString>& at(qsizetype index) const { return m_values[static_cast<std::size_t>(index)]; }
    void set(qsizetype index, std::optional<QString> value)
    {
        m_values[static_cast<std::size_t>(index)] = std::move(value);
    }

    bool operator==(const SettingsValues&) const = default;

private:
    std::vector<std::optional<QString>> m_values; // aligned with settingKeys(): reading fills it without hashing
};

inline constexpr int kBotCount = 15;
inline constexpr int kFavoriteCount = 12;
inline constexpr int kMapCount = 32;

// The name of member `index` of a control family, as the window names it: "Maps(31)".
QString familyControl(const QString& family, int index);

QString BoxCheck(int state);
int CheckBox(QStringView text);

// The bot class that a bot's skin asks for ("Varnoki.MaleOneBot"), compared with regard to letter case; or empty.
QString botClassForSkin(QStringView skin);

// File value -> control value; no result leaves the control as it was (a state outside 0..2, a number too large).
std::optional<QString> decodeSetting(Encoding encoding, const QString& fileValue);
// Control value -> file value; no result skips the key (a percentage too large to convert).
std::optional<QString> encodeSetting(Encoding encoding, const QString& controlValue);
