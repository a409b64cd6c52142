// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesettings/SettingsKeys.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The controls that code reaches one by one, each declared once here with its widget class and the object name the
// layout table gives it. The option and settings tables name the rest of their controls themselves; those are
// reached through Controls::byName while walking the tables.
#define TOLVO_CONTROLS(X)                                                                                              \
    X(QLineEdit, VarnokPath)                                                                                           \
    X(QPlainTextEdit, CommandLine)                                                                                     \
    X(QLabel, CommandLineWarning)                                                                                      \
    X(QLineEdit, OpenINIFile)                                                                                          \
    X(QLineEdit, server_site_name_com)                                                                                 \
    X(QLineEdit, levelname)                                                                                            \
    X(QLineEdit, password)                                                                                             \
    X(QLineEdit, SkinPack)                                                                                             \
    X(QComboBox, skin)                                                                                                 \
    X(QComboBox, game)                                                                                                 \
    X(QLineEdit, LOGfile)                                                                                              \
    X(QLineEdit, INIfile)                                                                                              \
    X(QLineEdit, READINIfile)                                                                                          \
    X(QPushButton, Command39)                                                                                          \
    X(QPushButton, Command40)                                                                                          \
    X(QPushButton, Command41)                                                                                          \
    X(QLineEdit, dmAdminPassword)                                                                                      \
    X(QLineEdit, dkAdminPassword)                                                                                      \
    X(QLineEdit, cAdminPassword)                                                                                       \
    X(QLineEdit, kAdminPassword)                                                                                       \
    X(QLineEdit, tAdminPassword)                                                                                       \
    X(QLineEdit, MapNum)                                                                                               \
    X(QScrollBar, MapNumSlider)

// Families of controls, "BotNames(0)" to "BotNames(14)", with their member count.
#define TOLVO_CONTROL_FAMILIES(X)                                                                                      \
    X(QLineEdit, BotNames, kBotCount)                                                                                  \
    X(QLineEdit, BotTeams, kBotCount)                                                                                  \
    X(QLineEdit, BotSkills, kBotCount)                                                                                 \
    X(QScrollBar, BotSkillsSlider, kBotCount)                                                                          \
    X(QPushButton, Package, kBotCount)                                                                                 \
    X(QComboBox, BotSkins, kBotCount)                                                                                  \
    X(QPushButton, SendFavorites, kFavoriteCount)                                                                      \
    X(QLineEdit, Aliases, kFavoriteCount)                                                                              \
    X(QLineEdit, Favorites, kFavoriteCount)                                                                            \
    X(QLabel, MapsLabel, kMapCount)                                                                                    \
    X(QLineEdit, Maps, kMapCount)

// A class name cannot stand in parentheses: the macros below take their Class arguments bare.
// NOLINTBEGIN(bugprone-macro-parentheses)
// The object names of the controls above, for the layout table that makes them.
namespace ControlName {
#define TOLVO_CONTROL_NAME(Class, name)                                                                                \
    inline QString name()                                                                                              \
    {                                                                                                                  \
        return QStringLiteral(#name);                                                                                  \
    }
TOLVO_CONTROLS(TOLVO_CONTROL_NAME)
#undef TOLVO_CONTROL_NAME
#define TOLVO_FAMILY_NAME(Class, name, count)                                                                          \
    inline QString name(int index)                                                                                     \
    {                                                                                                                  \
        return familyControl(QStringLiteral(#name), index);                                                            \
    }
TOLVO_CONTROL_FAMILIES(TOLVO_FAMILY_NAME)
#undef TOLVO_FAMILY_NAME
} // namespace ControlName

// Typed handles to the window's controls, made once the layout table's widgets exist.
struct Controls {
#define TOLVO_CONTROL_HANDLE(Class, name) Class* name = nullptr;
    TOLVO_CONTROLS(TOLVO_CONTROL_HANDLE)
#undef TOLVO_CONTROL_HANDLE
#define TOLVO_FAMILY_HANDLE(Class, name, count) std::array<Class*, count> name{};
    TOLVO_CONTROL_FAMILIES(TOLVO_FAMILY_HANDLE)
#undef TOLVO_FAMILY_HANDLE

    // Any named control, for code that walks the option or settings table; null for a name the window lacks.
    QWidget* byName(const QString& name) const
    {
        return named.value(name);
    }

    // Fills the handles from the widgets by object name, null for a control not made yet; a control of another class
    // than declared is a fault of the layout table and stops a debug build.
    static Controls bind(const QHash<QString, QWidget*>& widgets);

    QHash<QString, QWidget*> named;
};
// NOLINTEND(bugprone-macro-parentheses)

// Reads and writes any control through its user property: a check box's checked state, a text or combo box's text,
// a scroll bar's value. One place for "set a control of whatever kind".
QVariant controlValue(const QWidget& control);
void setControlValue(QWidget& control, const QVariant& value);
// A text or combo box's text; empty for a control that holds no text.
QString controlText(const QWidget* control);
