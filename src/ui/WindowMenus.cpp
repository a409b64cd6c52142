// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowMenus.h"

#include "ui/Layout.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

WindowMenus::WindowMenus(QMainWindow& window, QTabWidget& tabs) : QObject(&window), m_tabs(tabs)
{
    // Menus are made before items so that each item naming a menu finds it in m_menus.
    for (const MenuDef& def : menus()) {
        QMenu* menu = window.menuBar()->addMenu(def.caption);
        menu->setObjectName(def.name);
        m_menus.insert(def.name, menu);
    }
    for (const MenuItemDef& item : menuItems()) {
        QAction* action = nullptr;
        // A caption of "-" makes a separator in its menu; it is still named and stored like any
        // other item.
        if (item.caption == u"-") {
            action = m_menus.value(item.menu)->addSeparator();
        } else {
            action = new QAction(item.caption, &window);
            action->setShortcut(QKeySequence(item.shortcut));
            action->setCheckable(item.checkable);
            if (item.menu.isEmpty())
                window.menuBar()->addAction(action);
            else
                m_menus.value(item.menu)->addAction(action);
        }
        action->setObjectName(item.name);
        m_actions.insert(item.name, action);
    }
    // Ctrl+Q quits as it does everywhere on the desktop, beside the Ctrl+X of old.
    QAction* exit = action(QStringLiteral("Exit"));
    // The table's shortcut stays first and Ctrl+Q is added; isShortcut checks the whole list, so
    // both keys are claimed for the window.
    exit->setShortcuts({exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    connect(&m_tabs, &QTabWidget::currentChanged, this, &WindowMenus::applyTabRule);
}

bool WindowMenus::isShortcut(const QKeySequence& pressed) const
{
    // Disabled actions count too, so their keys are eaten rather than reaching a text field's own
    // binding.
    for (const QAction* a : std::as_const(m_actions)) {
        if (a->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

void WindowMenus::showFirstTab()
{
    m_tabs.setCurrentIndex(0);
    // Called directly because setCurrentIndex sends no currentChanged when tab 0 already shows.
    applyTabRule(0);
}

void WindowMenus::applyTabRule(int tab)
{
    // On tab 2, for example, Batch and LaunchVarnok are disabled while OpenINI, Save and SaveINI
    // are enabled.
    const bool commandLine = tab == 0;
    for (const char* name : {"Batch", "LaunchVarnok"})
        action(QString::fromLatin1(name))->setEnabled(commandLine);
    for (const char* name : {"OpenINI", "Save", "SaveINI"})
        action(QString::fromLatin1(name))->setEnabled(!commandLine);
}
