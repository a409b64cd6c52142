// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Controls.h"
#include "ui/Layout.h"

#include <QList>
#include <QSize>
#include <QString>

class QMainWindow;
class QTabWidget;
class QWidget;

// The window's form as the layout table draws it: the five tabs with their scrolling pages, every frame and control
// with its name, state and place at the one scale where every caption fits, labels tied to their fields, and the
// warning line below the command line.
class WindowForm {
public:
    // Makes the tabs and every control of the table inside `window`.
    explicit WindowForm(QMainWindow& window);

    // Scales and places the controls, sizes the pages and puts the window on its screen. The menu bar and the status
    // bar must exist by then: the window's whole size counts them.
    void place();

    const Controls& controls() const { return m_controls; }
    QTabWidget& tabs() const { return *m_tabs; }
    double scale() const { return m_scale; } // pixels per twip
    // The window's size when every page shows whole.
    QSize fullSize() const { return m_fullSize; }

    // A warning shown below the command line, about the field `field` names; an empty text hides it.
    void showCommandLineWarning(const QString& text, const QString& field = {});

private:
    void build();
    void tieLabels();

    QMainWindow& m_window;
    QTabWidget* m_tabs = nullptr;
    QList<ControlDef> m_layout;
    QList<QWidget*> m_widgets; // aligned with m_layout
    QList<QWidget*> m_pages;
    Controls m_controls;
    double m_scale = 1.0 / 15;
    QSize m_fullSize;
    QString m_warnedField; // the field the command line's warning is about while it shows
};
