// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The window declared as data: every frame and control with its name, kind, parent, place and range, in twips
// (1/1440 inch) as the layout was drawn. The window builds its widgets from these tables; tests walk them.

enum class ControlKind { Frame, Label, Text, MultiLineText, Check, Combo, VScroll, Button };

struct ControlDef {
    QString name; // object name, families with their index ("BotNames(3)"); empty for plain labels
    ControlKind kind;
    QString parent; // a page ("tab0" to "tab4") or a frame's name; empty for a control of the window itself
    int left;
    int top;
    int width; // for a label: the room up to the next control, which its caption must fit
    int height;
    QString caption = {};
    int max = 0; // scroll bars: range 0..max, small and large step `step`
    int step = 1;
    bool disabled = false;
    bool hidden = false;
    bool live = false; // a scroll bar that reports while its thumb is dragged
};

QList<ControlDef> mainWindowLayout();
QStringList tabCaptions();
QString pageName(int tab); // "tab0" ...

// Page contents are drawn from this height down; the tab row sits above it.
inline constexpr int kPageTop = 240;

struct MenuItemDef {
    QString menu;         // "File", "Options", or empty for a command on the menu bar itself
    QString name;         // the action's object name
    QString caption = {}; // "-" for a separator
    QString shortcut;
    bool checkable = false;
};

struct MenuDef {
    QString name;
    QString caption = {};
};

QList<MenuDef> menus();
QList<MenuItemDef> menuItems();
