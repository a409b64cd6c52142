// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Layout.h"

#include "gamesettings/SettingsKeys.h"
#include "host/Host.h"
#include "options/LaunchOptions.h"
#include "ui/Controls.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using enum ControlKind;

// A label needs a little air before the control to its right.
constexpr int kLabelGap = 45;
// Width and height of each "?" help button that help() places at the start of a row.
constexpr int kHelpWidth = 135;
constexpr int kHelpHeight = 195;
// Height of a one-line text box; number rows also use it for their scroll bars, so box and bar
// line up.
constexpr int kRow = 285;

// For object names and game or INI tokens, which keep their spelling and are never looked up in
// the translations.
QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The tables hold the English captions marked for translation; the window shows them in the user's language.
QString shown(const char* text)
{
    // The context must be "Layout", the same one every QT_TRANSLATE_NOOP in this file uses; with
    // any other context the lookup finds nothing and the English text is shown.
    return QCoreApplication::translate("Layout", text);
}

// A launch option's caption: most are the game's own tokens, which the translations leave as they are.
QString optionCaption(const LaunchField& field)
{
    // Looked up under "LaunchOptions", not "Layout", so the captions are translated in the context
    // where the field table marks them.
    return QCoreApplication::translate("LaunchOptions", field.caption);
}

// Collects the control definitions in the order the page functions call it; mainWindowLayout
// returns that list unchanged, so call order is list order.
class Builder {
public:
    QList<ControlDef> defs;

    // The reference lets a caller set a field such as hidden right after adding; it is only good
    // until the next append, which may move the list's storage.
    ControlDef& add(ControlDef def)
    {
        defs.append(std::move(def));
        return defs.last();
    }

    // A frame's parent is the tab page, named by pageName(tab); controls inside it name the frame
    // by the same string, so the two must match.
    void frame(const char* name, int tab, const QString& caption, int left, int top, int width, int height)
    {
        add({latin(name), Frame, pageName(tab), left, top, width, height, caption});
    }

    // The label stretches up to kLabelGap short of the control to its right: left 360 and nextLeft
    // 1920 give width 1920 - 360 - 45 = 1515. nextLeft must be more than left + 45 for a positive
    // width. Unnamed unless name is given.
    void label(const QString& parent, const QString& caption, int left, int top, int nextLeft, const QString& name = {})
    {
        add({name, Label, parent, left, top, nextLeft - left - kLabelGap, 195, caption});
    }

    void help(const QString& parent, const LaunchField& field, int left, int top)
    {
        // The button's object name comes from the field's helpButton entry, not from the field's
        // own control name.
        add({latin(field.helpButton), Button, parent, left, top, kHelpWidth, kHelpHeight, QStringLiteral("?")});
    }

    void scrollBar(const QString& parent, const QString& name, int left, int top, int height, int max, int step)
    {
        // Every bar is 375 wide; max and step go into the definition after an empty caption.
        ControlDef& def = add({name, VScroll, parent, left, top, 375, height, {}, max, step});
        // Only dmMaxPlayersSlider is marked live; every other bar keeps live false.
        def.live = name == u"dmMaxPlayersSlider";
    }
};

const LaunchField& field(const char* control)
{
    // The result is dereferenced without a check, so every name passed here must be one the launch
    // field table holds.
    return *findLaunchField(QString::fromLatin1(control));
}

// A row of the Command Line tab: help button, label, then the field.
void optionRow(Builder& b, const char* frame, const char* control, int top, int fieldLeft, int width, int height)
{
    // Fixed columns: help at 120, label from 360 up to fieldLeft, field at fieldLeft with the
    // given width and height.
    const QString parent = latin(frame);
    const LaunchField& f = field(control);
    b.help(parent, f, 120, top);
    // Combo fields become combo boxes; every other field kind becomes a plain text box.
    const ControlKind kind = f.kind == FieldKind::Combo ? Combo : Text;
    b.label(parent, optionCaption(f), 360, top, fieldLeft);
    b.add({f.controlName(), kind, parent, fieldLeft, top, width, height});
}

void commandLinePage(Builder& b)
{
    b.frame("Frame1", 0, shown(QT_TRANSLATE_NOOP("Layout", "URL")), 120, 360, 3735, 1455);
    optionRow(b, "Frame1", "server_site_name_com", 360, 1920, 1695, kRow);
    optionRow(b, "Frame1", "levelname", 720, 1920, 1695, kRow);
    optionRow(b, "Frame1", "teleportername", 1080, 1920, 1695, kRow);

    b.frame("Frame2", 0, shown(QT_TRANSLATE_NOOP("Layout", "Player Options")), 120, 1800, 3735, 2175);
    optionRow(b, "Frame2", "playername", 360, 1920, 1695, kRow);
    optionRow(b, "Frame2", "password", 720, 1920, 1695, kRow);
    optionRow(b, "Frame2", "team", 1080, 1920, 1695, kRow);
    optionRow(b, "Frame2", "SkinPack", 1440, 1920, 1695, kRow);
    optionRow(b, "Frame2", "skin", 1800, 840, 2775, 315);

    b.frame("Frame3", 0, shown(QT_TRANSLATE_NOOP("Layout", "Server Options")), 120, 3960, 3735, 1455);
    optionRow(b, "Frame3", "defaultplayer", 360, 1440, 2175, 315);
    optionRow(b, "Frame3", "game", 720, 960, 2655, 315);
    // listen carries its caption on the check box itself, so its row has a help button but no
    // separate label.
    const LaunchField& listen = field("listen");
    b.help(QStringLiteral("Frame3"), listen, 120, 1080);
    b.add({listen.controlName(), Check, QStringLiteral("Frame3"), 360, 1080, 855, 255, optionCaption(listen)});

    // Twenty-two switches in two columns of eleven, in table order; then the five key options.
    b.frame("Frame4", 0, shown(QT_TRANSLATE_NOOP("Layout", "Commands")), 3960, 360, 3255, 5055);
    // Only Commands-frame check fields are counted, in launchFields() order. Index 13 gives column
    // 13 / 11 = 1 and top 360 + 240 * 2 = 840, so its help sits at 1560 and its box at 1800.
    int switchIndex = 0;
    for (const LaunchField& f : launchFields()) {
        if (f.frame != OptionFrame::Commands || f.kind != FieldKind::Check)
            continue;
        const int column = switchIndex / 11;
        const int top = 360 + 240 * (switchIndex % 11);
        b.help(QStringLiteral("Frame4"), f, 120 + 1440 * column, top);
        b.add(
            {f.controlName(), Check, QStringLiteral("Frame4"), 360 + 1440 * column, top, 1100, 255, optionCaption(f)});
        ++switchIndex;
    }
    // LOGfile, INIfile and READINIfile get a small button between label and field; PORT and
    // MULTIHOME have none.
    const struct {
        const char* control;
        QString button;
        const char* caption;
    } keyRows[] = {{"LOGfile", ControlName::Command39(), "..."},
                   {"INIfile", ControlName::Command40(), "c"},
                   {"READINIfile", ControlName::Command41(), "c"},
                   {"PORT", {}, nullptr},
                   {"MULTIHOME", {}, nullptr}};
    // The key rows start below the switch columns and go down 360 at a time: 3120, 3480, 3840,
    // 4200, 4560.
    int top = 3120;
    for (const auto& row : keyRows) {
        const LaunchField& f = field(row.control);
        b.help(QStringLiteral("Frame4"), f, 120, top);
        // With a button the label ends at 1200 (width 795); without one it runs to the field at
        // 1440 (width 1035).
        b.label(QStringLiteral("Frame4"), optionCaption(f), 360, top, row.button.isEmpty() ? 1440 : 1200);
        // Rows without a button have a null caption, which this check keeps from ever reaching
        // latin().
        if (!row.button.isEmpty())
            b.add({row.button, Button, QStringLiteral("Frame4"), 1200, top, 255, 255, latin(row.caption)});
        b.add({f.controlName(), Text, QStringLiteral("Frame4"), 1440, top, 1695, kRow});
        top += 360;
    }

    b.frame("Frame11", 0, shown(QT_TRANSLATE_NOOP("Layout", "Command Line")), 120, 5400, 7095, 1455);
    // Read-only rather than disabled: the line can be focused, read at full contrast, selected and copied.
    b.add({ControlName::CommandLine(), MultiLineText, QStringLiteral("Frame11"), 120, 240, 6855, 1125});
    // A warning about the line takes the bottom of the box while there is one.
    b.add({ControlName::CommandLineWarning(), Label, QStringLiteral("Frame11"), 120, 1065, 6855, 300}).hidden = true;
}

// key is appended to the frame's prefix to name the text box; top is the row's y; max and step go
// to its scroll bar.
struct NumberRow {
    const char* key;
    int top;
    int max;
    int step;
};

// A game-type frame: its check boxes, its number rows (text box and scroll bar) and the password box.
void gameTypeFrame(Builder& b, const char* frameName, int left, int top, int width, int height, const char* section,
                   const char* prefix, int checkTop, int checkStep, std::initializer_list<NumberRow> numbers,
                   int textLeft, int passwordTop, int passwordWidth)
{
    // The frame's caption is the INI section name itself, left untranslated, on tab 1.
    b.frame(frameName, 1, latin(section), left, top, width, height);
    const QString frame = latin(frameName);
    int checkRow = 0;
    for (const SettingKey& key : settingKeys()) {
        // A check box is made for each setting key of this exact section stored as Truth or
        // BoxState, so the section string must match the key table's spelling.
        if (key.section != section || (key.encoding != Encoding::Truth && key.encoding != Encoding::BoxState))
            continue;
        // The caption is the control name without the prefix's length of leading characters; boxes
        // go down by checkStep from checkTop.
        const QString caption = key.control.mid(qstrlen(prefix));
        b.add({key.control, Check, frame, 120, checkTop + checkStep * checkRow++, 1695, 255, caption});
    }
    for (const NumberRow& row : numbers) {
        // Prefix "dm" and key "MaxPlayers" give the box dmMaxPlayers and the bar
        // dmMaxPlayersSlider, the one bar marked live.
        const QString name = latin(prefix) + latin(row.key);
        b.label(frame, latin(row.key) + u':', 120, row.top, textLeft);
        b.add({name, Text, frame, textLeft, row.top, 375, kRow});
        // The deathmatch frag limit bar is spelled with a small l.
        const QString slider =
            name == u"dmFragLimit" ? QStringLiteral("dmFraglimitSlider") : name + QStringLiteral("Slider");
        // The bar starts 360 to the right of the number box.
        b.scrollBar(frame, slider, textLeft + 360, row.top, kRow, row.max, row.step);
    }
    // The password label always ends at 1320 (width 1320 - 120 - 45 = 1155), whatever textLeft the
    // number rows use.
    b.label(frame, QStringLiteral("AdminPassword:"), 120, passwordTop, 1320);
    b.add({latin(prefix) + QStringLiteral("AdminPassword"), Text, frame, 1320, passwordTop, passwordWidth, kRow});
}

void gameSettingsPage(Builder& b)
{
    // Five frames on tab 1; only the team frame puts its number boxes at 1440 and has a wider
    // password box (855).
    gameTypeFrame(b, "Frame5", 120, 360, 2295, 5775, "VarnokI.DeathMatchGame", "dm", 360, 360,
                  {{"MaxPlayers", 3240, 20, 1},
                   {"FragLimit", 3600, 500, 5},
                   {"TimeLimit", 3960, 500, 5},
                   {"InitialBots", 4320, 20, 1},
                   {"MaxSpectators", 4680, 500, 1}},
                  1320, 5040, 735);
    gameTypeFrame(b, "Frame7", 2520, 360, 2295, 3015, "VarnokI.DarkMatch", "dk", 240, 240,
                  {{"MaxSpectators", 1920, 5000, 1}}, 1320, 2280, 735);
    gameTypeFrame(b, "Frame8", 2520, 3360, 2295, 2775, "VarnokI.CoopGame", "c", 240, 240,
                  {{"MaxSpectators", 2040, 5000, 1}}, 1320, 2400, 735);
    gameTypeFrame(b, "Frame9", 4920, 360, 2295, 2415, "VarnokI.KingOfTheHill", "k", 240, 240,
                  {{"MaxSpectators", 1680, 5000, 1}}, 1320, 2040, 735);
    gameTypeFrame(b, "Frame6", 4920, 2760, 2295, 4095, "VarnokI.TeamGame", "t", 240, 240,
                  {{"FriendlyFireScale", 1920, 100, 5},
                   {"MaxTeams", 2280, 20, 1},
                   {"GoalTeamScore", 2640, 500, 5},
                   {"MaxTeamSize", 3000, 20, 1},
                   {"MaxSpectators", 3360, 5000, 1}},
                  1440, 3720, 855);

    b.frame("Frame10", 1, shown(QT_TRANSLATE_NOOP("Layout", "Opened INI File")), 120, 6120, 4695, 735);
    b.add({ControlName::OpenINIFile(), Text, QStringLiteral("Frame10"), 120, 240, 4455, kRow});
}

void botInfoPage(Builder& b)
{
    // These two check boxes sit on page 2 itself, outside any frame, with their setting names as
    // untranslated captions.
    b.add({QStringLiteral("AdjustSkill"), Check, pageName(2), 240, 600, 1095, 255, QStringLiteral("AdjustSkill")});
    b.add({QStringLiteral("RandomOrder"), Check, pageName(2), 1560, 600, 1335, 255, QStringLiteral("RandomOrder")});
    b.frame("Frame12", 2, latin("BotNames"), 120, 1080, 1695, 5775);
    b.frame("Frame13", 2, latin("BotTeams"), 1920, 1080, 1215, 5775);
    b.frame("Frame14", 2, latin("BotSkills"), 3240, 1080, 1095, 5775);
    b.frame("Frame15", 2, latin("BotSkins"), 4440, 1080, 2775, 5775);
    // Each bot gets one row 360 lower than the last (bot 3 at 1440): name, team, skill box with
    // its bar (max 300, step 20), Pack button and skin combo, spread over four frames.
    for (int i = 0; i < kBotCount; ++i) {
        const int top = 360 + 360 * i;
        b.add({ControlName::BotNames(i), Text, QStringLiteral("Frame12"), 120, top, 1455, kRow});
        b.add({ControlName::BotTeams(i), Text, QStringLiteral("Frame13"), 120, top, 1000, kRow});
        b.add({ControlName::BotSkills(i), Text, QStringLiteral("Frame14"), 120, top, 500, kRow});
        b.scrollBar(QStringLiteral("Frame14"), ControlName::BotSkillsSlider(i), 600, top, 255, 300, 20);
        b.add({ControlName::Package(i), Button, QStringLiteral("Frame15"), 120, top, 600, 255,
               shown(QT_TRANSLATE_NOOP("Layout", "Pack"))});
        b.add({ControlName::BotSkins(i), Combo, QStringLiteral("Frame15"), 720, top, 1935, 315});
    }
}

void favoritesPage(Builder& b)
{
    b.frame("Frame16", 3, latin("VarnokI.VarnokFavoritesMenu"), 120, 360, 7095, 6495);
    const QString frame = QStringLiteral("Frame16");
    b.label(frame, shown(QT_TRANSLATE_NOOP("Layout", "Alias")), 360, 360, 3480);
    b.label(frame, shown(QT_TRANSLATE_NOOP("Layout", "URL/IP Address")), 3480, 360, 6600);
    // Rows begin at 600, below the Alias and URL/IP Address headers at 360.
    for (int i = 0; i < kFavoriteCount; ++i) {
        const int top = 600 + 360 * i;
        b.add({ControlName::SendFavorites(i), Button, frame, 120, top, 255, 255, QStringLiteral("<-")});
        b.add({ControlName::Aliases(i), Text, frame, 360, top, 3000, kRow});
        b.add({ControlName::Favorites(i), Text, frame, 3480, top, 3000, kRow});
    }
    // nextLeft 7000 makes this hint 7000 - 240 - 45 = 6715 wide, most of the frame.
    b.label(frame, shown(QT_TRANSLATE_NOOP("Layout", "Click <- button to send URL/IP Address to the CommandLine.")),
            240, 5040, 7000);
}

void mapsPage(Builder& b)
{
    b.frame("Frame17", 4, latin("VarnokI.DMmaplist"), 120, 360, 7095, 6495);
    const QString frame = QStringLiteral("Frame17");
    // Two columns of 16: map 16 gives column 1 and top 360, so its label sits at 4080 and its text
    // box at 4800.
    for (int i = 0; i < kMapCount; ++i) {
        const int column = i / 16;
        const int top = 360 + 360 * (i % 16);
        const int labelLeft = column ? 4080 : 120;
        const int textLeft = column ? 4800 : 840;
        // The caption is rewritten at start-up; a label is 570 wide.
        b.label(frame, QStringLiteral("Maps[%1]").arg(i), labelLeft, top, labelLeft + 570 + kLabelGap,
                ControlName::MapsLabel(i));
        b.add({ControlName::Maps(i), Text, frame, textLeft, top, 2055, kRow});
    }
    b.label(frame, QStringLiteral("MapNum:"), 2400, 6120, 3120);
    b.add({ControlName::MapNum(), Text, frame, 3120, 6120, 375, kRow});
    // Maximum kMapCount - 1, so the bar covers every map index from 0.
    b.scrollBar(frame, ControlName::MapNumSlider(), 3480, 6120, 255, kMapCount - 1, 1);
}

} // namespace

// Tab 0 gives "tab0"; frames and page-level controls use this name as their parent.
QString pageName(int tab)
{
    return QStringLiteral("tab%1").arg(tab);
}

QStringList tabCaptions()
{
    // Alt+letters that the menu bar's own (F, O, A) leave free.
    return {shown(QT_TRANSLATE_NOOP("Layout", "&Command Line")), shown(QT_TRANSLATE_NOOP("Layout", "&Game Settings")),
            shown(QT_TRANSLATE_NOOP("Layout", "&BotInfo")), shown(QT_TRANSLATE_NOOP("Layout", "Fa&vorites")),
            shown(QT_TRANSLATE_NOOP("Layout", "&DMMaps"))};
}

QList<ControlDef> mainWindowLayout()
{
    Builder b;
    // Pages are built in tab order, so the list holds tab 0's controls first.
    commandLinePage(b);
    gameSettingsPage(b);
    botInfoPage(b);
    favoritesPage(b);
    mapsPage(b);
    // The game folder lives in a text box that is never shown.
    b.add({ControlName::VarnokPath(), Text, QString(), 8160, 240, 150, kRow}).hidden = true;
    return b.defs;
}

QList<MenuDef> menus()
{
    // The first string is the menu's key; menu items name their menu by it.
    return {{QStringLiteral("File"), shown(QT_TRANSLATE_NOOP("Layout", "&File"))},
            {QStringLiteral("Options"), shown(QT_TRANSLATE_NOOP("Layout", "&Options"))}};
}

QList<MenuItemDef> menuItems()
{
    const QString file = QStringLiteral("File");
    const QString options = QStringLiteral("Options");
    // The two "-" entries, Space1 and Space2, have no shortcut. About names no menu key.
    QList<MenuItemDef> items = {
        {file, QStringLiteral("Batch"), shown(QT_TRANSLATE_NOOP("Layout", "Save as &Batch")), QStringLiteral("Ctrl+B")},
        {file, QStringLiteral("CopyCommandLine"), shown(QT_TRANSLATE_NOOP("Layout", "&Copy Command Line")),
         QStringLiteral("Ctrl+Shift+C")},
        {file, QStringLiteral("Space1"), QStringLiteral("-"), {}},
        {file, QStringLiteral("OpenINI"), shown(QT_TRANSLATE_NOOP("Layout", "&Open INI")), QStringLiteral("Ctrl+O")},
        {file, QStringLiteral("Save"), shown(QT_TRANSLATE_NOOP("Layout", "&Save INI")), QStringLiteral("Ctrl+S")},
        {file, QStringLiteral("SaveINI"), shown(QT_TRANSLATE_NOOP("Layout", "Save as &INI")), QStringLiteral("Ctrl+I")},
        {file, QStringLiteral("Space2"), QStringLiteral("-"), {}},
        {file, QStringLiteral("Exit"), shown(QT_TRANSLATE_NOOP("Layout", "E&xit")), QStringLiteral("Ctrl+X")},
        {options, QStringLiteral("LaunchVarnok"), shown(QT_TRANSLATE_NOOP("Layout", "Launch &Varnok")),
         QStringLiteral("Ctrl+U")},
        {options, QStringLiteral("CloseOnLaunch"), shown(QT_TRANSLATE_NOOP("Layout", "Close on &Launch")), {}, true},
        {options, QStringLiteral("ChangeVarnokPath"), shown(QT_TRANSLATE_NOOP("Layout", "&Change VarnokPath")),
         QStringLiteral("Ctrl+C")},
        {{}, QStringLiteral("About"), shown(QT_TRANSLATE_NOOP("Layout", "&About")), {}},
    };
    // How wine runs the game, after "Close on Launch"; Windows runs it itself.
    if (hostPlatform() != Host::Windows) {
        // CloseOnLaunch is in the list built above, so the search never returns the end.
        const auto closeOnLaunch = std::find_if(items.cbegin(), items.cend(),
                                                [](const MenuItemDef& item) { return item.name == u"CloseOnLaunch"; });
        // Inserted just after CloseOnLaunch, giving the Options order LaunchVarnok, CloseOnLaunch,
        // Runner, ChangeVarnokPath.
        items.insert(closeOnLaunch + 1,
                     {options, QStringLiteral("Runner"), shown(QT_TRANSLATE_NOOP("Layout", "&Runner…")), {}});
    }
    return items;
}
