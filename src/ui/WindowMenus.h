// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QObject>
#include <QString>

class QAction;
class QKeySequence;
class QMenu;
class QTabWidget;

// The menu bar as the menu table draws it, and the one rule by which the tab shown decides which items are enabled:
// launching on the Command Line tab, opening and saving settings files on the others.
class WindowMenus : public QObject {
    Q_OBJECT
public:
    WindowMenus(QMainWindow& window, QTabWidget& tabs);

    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    // Whether `pressed` is the shortcut of one of the window's items, enabled or not.
    bool isShortcut(const QKeySequence& pressed) const;

    // The Command Line tab with its menu items, also when it shows already (which sends no change).
    void showFirstTab();

private:
    void applyTabRule(int tab);

    QTabWidget& m_tabs;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_actions;
};
