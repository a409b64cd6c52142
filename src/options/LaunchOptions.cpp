// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/LaunchOptions.h"

#include <QtGlobal>

#include <array>

namespace {

using enum FieldKind;
using enum OptionFrame;

// clang-format off
constexpr std::array<LaunchField, 38> kFields = {{
    {"server_site_name_com", Text, Url, "server.site.name.com:", "server_site_name_com", "Command1",
     QT_TRANSLATE_NOOP("LaunchOptions", "The internet address of the Varnok server.   If you don't include this part, the level is assumed to be local "
     "(not on the Internet).  For example, 'server.example.com'. ")},
    {"levelname", Text, Url, "levelname:", "levelname", "Command2",
     QT_TRANSLATE_NOOP("LaunchOptions", "The name of the level to enter.  The default is Index.vnk (similar to Index.html on web sites). ")},
    {"teleportername", Text, Url, "#teleportername:", "teleportername", "Command3",
     QT_TRANSLATE_NOOP("LaunchOptions", "The optional name of the teleporter to enter the level through.  If not specified, a playerstart is used.  "
     "Servers may ignore this, for example in deathmatch games, where the server spawns players at random "
     "playerstart locations.")},
    {"playername", Text, Player, "?name:", "name", "Command4",
     QT_TRANSLATE_NOOP("LaunchOptions", "Specifies the name of the player who is entering. Defaults to 'player'. ")},
    {"password", Text, Player, "?password:", "password", "Command5",
     QT_TRANSLATE_NOOP("LaunchOptions", "If the server is password protected, gives the player's password. ")},
    {"team", Text, Player, "?team:", "team", "Command6",
     QT_TRANSLATE_NOOP("LaunchOptions", "Optional team of the player who is entering. Some servers may ignore this and automatically assign the player "
     "a team. ")},
    {"SkinPack", Text, Player, QT_TRANSLATE_NOOP("LaunchOptions", "Skin Package:"), "SkinPack", "Command7",
     QT_TRANSLATE_NOOP("LaunchOptions", "A texture package which conyains skins, which has an int file to describe each skin.")},
    {"skin", Combo, Player, "?skin:", "skin", "Command37",
     QT_TRANSLATE_NOOP("LaunchOptions", "Specifies the skin of the player from the Skin Package."), ChoiceList::PackageSkins},
    {"defaultplayer", Combo, Server, "?defaultplayer:", "defaultplayer", "Command10",
     QT_TRANSLATE_NOOP("LaunchOptions", "Specifies the default class for players who are entering the game, and who don't explicitly request a class. "),
     ChoiceList::DefaultPlayers},
    {"game", Combo, Server, "?game:", "game", "Command9",
     QT_TRANSLATE_NOOP("LaunchOptions", "Specifies the class for the game rules, for example varnoki.singleplayergame or varnoki.deathmatchgame.  The "
     "game rules correspond to an VarnokScript class that expands the GameInfo class. "), ChoiceList::Games},
    {"listen", Check, Server, "?listen", "listen", "Command8",
     QT_TRANSLATE_NOOP("LaunchOptions", "Listens for network connections from remote players. ")},
    {"profile", Check, Commands, "-profile", "profile", "Command11",
     QT_TRANSLATE_NOOP("LaunchOptions", "When C++ is compiled with DO_SLOW_GUARD=1, generates an VarnokScript function profile using the timings in the "
     "most recently played level only. ")},
    {"nosound", Check, Commands, "-nosound", "nosound", "Command12", QT_TRANSLATE_NOOP("LaunchOptions", "Disables sound. ")},
    {"nodsound", Check, Commands, "-nodsound", "nodsound", "Command13", QT_TRANSLATE_NOOP("LaunchOptions", "Disables DirectSound support.")},
    {"noddraw", Check, Commands, "-noddraw", "noddraw", "Command14", QT_TRANSLATE_NOOP("LaunchOptions", "Disables DirectDraw support.")},
    {"nohard", Check, Commands, "-nohard", "nohard", "Command15", QT_TRANSLATE_NOOP("LaunchOptions", "Disables 3d hardware support. ")},
    {"log", Check, Commands, "-log", "log", "Command16", QT_TRANSLATE_NOOP("LaunchOptions", "Runs with the log window initially visible. ")},
    {"firstrun", Check, Commands, "-firstrun", "firstrun", "Command17", QT_TRANSLATE_NOOP("LaunchOptions", "Re-asks the 'First Run' questions in Varnok. ")},
    {"nologwin", Check, Commands, "-nologwin", "nologwin", "Command18",
     QT_TRANSLATE_NOOP("LaunchOptions", "Don't output to log window, useful for debugging when printing so many log messages that performance is slowed "
     "down by window updates. ")},
    {"conflicts", Check, Commands, "-conflicts", "conflicts", "Command19",
     QT_TRANSLATE_NOOP("LaunchOptions", "Show objects of different classes whose names conflict. ")},
    {"nok6", Check, Commands, "-nok6", "nok6", "Command20", QT_TRANSLATE_NOOP("LaunchOptions", "Disable AMD K6-3D support. ")},
    {"nommx", Check, Commands, "-nommx", "nommx", "Command21", QT_TRANSLATE_NOOP("LaunchOptions", "Disables MMX support. ")},
    {"noreplace", Check, Commands, "-noreplace", "noreplace", "Command22",
     QT_TRANSLATE_NOOP("LaunchOptions", "Don't automatically replace textures, sounds, and music if they are not found. ")},
    {"make", Check, Commands, "-make", "make", "Command23", QT_TRANSLATE_NOOP("LaunchOptions", "Rebuilds all .u files from their source .uc files. ")},
    {"makeh", Check, Commands, "-make -h", "makeh", "Command24",
     QT_TRANSLATE_NOOP("LaunchOptions", "Rebuilds all .u files from their source .uc files and generate a C++ header for each package. ")},
    {"editor", Check, Commands, "-editor", "editor", "Command25", QT_TRANSLATE_NOOP("LaunchOptions", "Runs Varnok for editing. ")},
    {"server", Check, Commands, "-server", "server", "Command26", QT_TRANSLATE_NOOP("LaunchOptions", "Runs as a dedicated server. ")},
    {"silent", Check, Commands, "-silent", "silent", "Command27",
     QT_TRANSLATE_NOOP("LaunchOptions", "Run silently, with no log window, and no display of error messages. Critical errors just cause the engine to "
     "exit silently. ")},
    {"strict", Check, Commands, "-strict", "strict", "Command28",
     QT_TRANSLATE_NOOP("LaunchOptions", "Treat all script warnings as critical errors; useful for tracking down the call stack when debugging scripts.")},
    {"nobind", Check, Commands, "-nobind", "nobind", "Command29",
     QT_TRANSLATE_NOOP("LaunchOptions", "Don't treat VarnokScript/C++ binding errors as critical, for rebuilding scripts and avoiding the chicken-and-egg "
     "binding problem. ")},
    {"showdep", Check, Commands, "-showdep", "showdep", "Command30",
     QT_TRANSLATE_NOOP("LaunchOptions", "Causes script compiler to log dependency information when recompiling scripts. ")},
    {"nogc", Check, Commands, "-nogc", "nogc", "Command31", QT_TRANSLATE_NOOP("LaunchOptions", "Disables garbage collection. ")},
    {"alladmin", Check, Commands, "-alladmin", "alladmin", "Command38",
     QT_TRANSLATE_NOOP("LaunchOptions", "Enable all players administrative access to the server. ")},
    {"LOGfile", Text, Commands, "LOG:", "LOGfile", "Command32",
     QT_TRANSLATE_NOOP("LaunchOptions", "Uses the specified log file instead of Varnok.log. Useful when running multiple copies on the same machine. ")},
    {"INIfile", Text, Commands, "INI:", "INIfile", "Command33",
     QT_TRANSLATE_NOOP("LaunchOptions", "Sets the .ini file to use for configuration, normally Varnok.ini. ")},
    {"READINIfile", Text, Commands, "READINI:", "READINIfile", "Command34",
     QT_TRANSLATE_NOOP("LaunchOptions", "Sets the .ini file for reading only (not for writing); overrides the INI= option. ")},
    {"PORT", Text, Commands, "PORT:", "PORT", "Command35", QT_TRANSLATE_NOOP("LaunchOptions", "Sets the UDP port number for the Internet server. ")},
    {"MULTIHOME", Text, Commands, "MULTIHOME:", "MULTIHOME", "Command36",
     QT_TRANSLATE_NOOP("LaunchOptions", "Sets the 'home' ip address (in numerical format) for Varnok of a machine with multiple network cards. ")},
}};
// clang-format on

QStringList fromLatin1(std::initializer_list<const char*> items)
{
    // Each literal is converted with QString::fromLatin1 in the order given, so the list keeps the
    // order written at the call site.
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromLatin1(item));
    return out;
}

} // namespace

// The span views the static table, so it stays valid for the whole run and is never copied.
// composeCommandLine walks it in this order, which is why the Commands switches reach the line in
// table order.
std::span<const LaunchField> launchFields()
{
    return kFields;
}

// A linear search over the 38 entries that returns a pointer into the static table, or nullptr for
// an unknown control. applyOptionEdit turns nullptr into an edit that writes nothing.
const LaunchField* findLaunchField(QStringView control)
{
    for (const LaunchField& field : kFields) {
        // The comparison is exact and case-sensitive: "Skin" finds nothing, and only "skin" finds
        // the skin field.
        if (control == QLatin1StringView(field.control))
            return &field;
    }
    return nullptr;
}

// The table is walked once, and every field whose list is PackageSkins is held back. For this
// table the result runs …, team, SkinPack, defaultplayer, game, listen, skin, profile, …: skin
// moves from after SkinPack to just before the first Commands field.
QList<const LaunchField*> restoreOrder()
{
    // Fields in their final order; everything except the held-back skin lists goes here directly.
    QList<const LaunchField*> order;
    // Held-back fields wait here until the first Commands field is reached.
    QList<const LaunchField*> fromGameFiles;
    for (const LaunchField& field : kFields) {
        // The flush happens at the first Commands field only. Once cleared, the list stays empty
        // unless another PackageSkins field follows, so later Commands fields pass straight
        // through.
        if (field.frame == Commands && !fromGameFiles.isEmpty()) {
            order += fromGameFiles;
            // Clearing keeps a held-back field from being appended twice when the next Commands
            // field is reached.
            fromGameFiles.clear();
        }
        (field.list == ChoiceList::PackageSkins ? fromGameFiles : order).append(&field);
    }
    // This covers a table with no Commands field after the held-back one. With this table the list
    // is already empty here, so nothing is added.
    return order + fromGameFiles;
}

QStringList fixedChoices(ChoiceList list)
{
    // The switch has no default, so every enumerator is named explicitly, and None and
    // PackageSkins fall through together to the empty list.
    switch (list) {
    case ChoiceList::DefaultPlayers:
        return defaultPlayerChoices();
    case ChoiceList::Games:
        return gameChoices();
    case ChoiceList::None:
    // The skin list is left empty here because it is filled from the skin package, not from a
    // fixed list.
    case ChoiceList::PackageSkins:
        break;
    }
    // A value that is not one of the four enumerators also ends here and gives the empty list
    // rather than failing.
    return {};
}

// A new list is built on each call, so a caller may sort or extend its copy without changing later
// results.
QStringList defaultPlayerChoices()
{
    // Seven entries, in the order the combo box shows them; the texts go into the command line
    // exactly as written.
    return fromLatin1({"Varnoki.FemaleOne", "Varnoki.FemaleTwo", "Varnoki.MaleOne", "Varnoki.MaleTwo",
                       "Varnoki.MaleThree", "Varnoki.ZhorrPlayer", "Varnoki.VarnokSpectator"});
}

// Also built fresh on each call; it holds the five game-rule classes offered in the server frame.
QStringList gameChoices()
{
    // These texts are passed to the game unchanged, with no case folding, so each entry must be
    // spelled exactly as the game expects it.
    return fromLatin1({"VarnokI.DeathMatchGame", "VarnokI.TeamGame", "VarnokI.CoopGame", "VarnokI.KingOfTheHill",
                       "VarnokI.DarkMatch"});
}

// Check fields are set when their box is checked; Text and Combo fields are set when their text is
// non-empty. This is the test composeCommandLine uses to decide whether a Commands item appears,
// so a LOGfile of one blank gives "LOG=" followed by that blank and the closing blank.
bool LaunchOptions::isSet(const LaunchField& field) const
{
    // The Latin-1 control name is converted once, and both branches look the field up by this same
    // name in the hash or the set.
    const QString name = field.controlName();
    // A text of blanks counts as set: texts are taken exactly as they stand.
    return field.kind == FieldKind::Check ? isChecked(name) : !text(name).isEmpty();
}
