// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Controls.h"
#include "ui/Layout.h"

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QMainWindow;
class QTabWidget;
class QWidget;

// Builds the settings pages when one of them comes to show, or when a screen reader starts to read the window.
class PagesOnDemand : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit PagesOnDemand(std::function<void()> build, QObject* parent = nullptr);
    ~PagesOnDemand() override;
    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_build;
};

// The window's form as the layout table draws it: the five tabs with their scrolling pages, every frame and control
// with its name, state and place at the one scale where every caption fits, labels tied to their fields, and the
// warning line below the command line. The four settings pages (most of the controls) are made only when first
// needed: when one of them shows, when a settings file is opened or saved, when a screen reader reads the window.
class WindowForm {
public:
    // Makes the tabs and every control of the table inside `window`.
    explicit WindowForm(QMainWindow& window);

    // Scales and places the controls, sizes the pages and puts the window on its screen. The menu bar and the status
    // bar must exist by then: the window's whole size counts them.
    void place();

    // Makes the settings pages' controls, once, in their places; then runs what waits for them.
    void buildSettingsPages();
    bool settingsPagesBuilt() const { return m_settingsBuilt; }
    // Runs `ready` once the settings pages are made: at once when they are. The `last` ones run after all others,
    // once the pages hold their first values.
    void whenSettingsPagesBuilt(std::function<void()> ready, bool last = false);

    // The settings pages' handles are null until the pages are made.
    const Controls& controls() const { return m_controls; }
    QTabWidget& tabs() const { return *m_tabs; }
    double scale() const { return m_scale; } // pixels per twip
    // The window's size when every page shows whole.
    QSize fullSize() const { return m_fullSize; }

    // A warning shown below the command line, about the field `field` names; an empty text hides it.
    void showCommandLineWarning(const QString& text, const QString& field = {});

private:
    void build();
    QWidget* make(qsizetype index);
    void placeOne(qsizetype index);
    bool onSettingsPage(qsizetype index) const;
    double settingsPagesScale() const;
    void tieLabels();

    QMainWindow& m_window;
    QTabWidget* m_tabs = nullptr;
    QList<ControlDef> m_layout;
    QList<int> m_tabOf;               // aligned with m_layout: the tab of each control, -1 for the window's own
    QList<QWidget*> m_widgets;        // aligned with m_layout; null while not made
    QHash<QString, QWidget*> m_named; // pages included ("tab0")
    QList<QWidget*> m_pages;
    Controls m_controls;
    double m_scale = 1.0 / 15;
    QSize m_fullSize;
    QString m_warnedField; // the field the command line's warning is about while it shows
    bool m_settingsBuilt = false;
    QList<std::function<void()>> m_whenBuilt;
    QList<std::function<void()>> m_lastWhenBuilt;
    PagesOnDemand m_onDemand{[this] { buildSettingsPages(); }};
};
