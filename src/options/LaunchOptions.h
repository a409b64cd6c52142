// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

enum class FieldKind { Text, Combo, Check };

// The four option frames of the Command Line tab.
enum class OptionFrame { Url, Player, Server, Commands };

// Where a combo box's list comes from: a fixed list, or the skins that the skin package's description file names.
enum class ChoiceList { None, DefaultPlayers, Games, PackageSkins };

// One launch option: its control, where it sits, what it shows, where it is remembered and its help button.
struct LaunchField {
    const char* control;
    FieldKind kind;
    OptionFrame frame;
    const char* caption; // the label beside a text field, or the check box's own caption
    const char* key;     // preference key in section "Tolvo"
    const char* helpButton;
    const char* helpText;
    ChoiceList list = ChoiceList::None; // filled at start-up right before the field is restored

    QString controlName() const { return QString::fromLatin1(control); }
    QString keyName() const { return QString::fromLatin1(key); }
};

// All 38 options in table order. The Commands check boxes appear in the order their switches are appended to the
// command line, the five key options likewise.
std::span<const LaunchField> launchFields();
const LaunchField* findLaunchField(QStringView control);

// The order in which start-up restores the options, each through its reaction: the table order, except that a list
// read from the game's files (the skins of the package) is filled and restored only after the other URL, player and
// server fields, before the Commands frame. The order decides what a reaction overwrites: the server address comes
// before the level name, `listen` before `server`.
QList<const LaunchField*> restoreOrder();

// Fixed lists of the two server combo boxes, in list order.
QStringList defaultPlayerChoices();
QStringList gameChoices();
// The fixed list of `list`; empty for none and for the skins, which depend on the game folder.
QStringList fixedChoices(ChoiceList list);

// Window-level settings stored beside the options.
inline constexpr char kVarnokPathKey[] = "VarnokPath";
inline constexpr char kCloseOnLaunchKey[] = "CloseOnLaunch";
// The settings file opened on the game-settings tabs.
inline constexpr char kOpenedIniFileKey[] = "OpenedINIFile";
// How the game is run on Linux and macOS (app/Runner.h): which wine, in which prefix, with which extra variables,
// behind which wrapper command.
inline constexpr char kWineCommandKey[] = "WineCommand";
inline constexpr char kWinePrefixKey[] = "WinePrefix";
inline constexpr char kLaunchEnvironmentKey[] = "LaunchEnvironment";
inline constexpr char kLaunchWrapperKey[] = "LaunchWrapper";

// The values of the options: the text of every text and combo field, the state of every check box, by control name.
class LaunchOptions {
public:
    QString text(const QString& control) const { return m_texts.value(control); }
    void setText(const QString& control, const QString& value) { m_texts.insert(control, value); }
    bool isChecked(const QString& control) const { return m_checked.contains(control); }
    void setChecked(const QString& control, bool checked)
    {
        if (checked)
            m_checked.insert(control);
        else
            m_checked.remove(control);
    }
    bool isSet(const LaunchField& field) const;

    bool operator==(const LaunchOptions&) const = default;

private:
    QHash<QString, QString> m_texts;
    QSet<QString> m_checked;
};
