#pragma once

#include "ui/AboutBox.h"
#include "ui/Layout.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class Launcher;
class Prompts;
class QAction;
class QKeySequence;
class QTabWidget;

// The program's one window. Every option and setting is the value of one of its controls; the controls carry the
// names of the layout tables, so that code and tests find them with findChild.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Prompts& prompts, Launcher& launcher, QWidget* parent = nullptr);
    ~MainWindow() override;

    QAction* action(const QString& name) const { return m_actions.value(name); }
    QWidget* control(const QString& name) const { return m_controls.value(name); }
    QTabWidget* tabs() const { return m_tabs; }
    AboutBox* aboutBox() const { return m_about; }
    double twipScale() const { return m_scale; } // pixels per twip

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void placeControls();
    void connectHelp();
    void applyTabRule(int tab);
    void toggleAbout();
    bool isMenuShortcut(const QKeySequence& pressed) const;

    Prompts& m_prompts;
    Launcher& m_launcher;
    QTabWidget* m_tabs = nullptr;
    QList<ControlDef> m_layout;
    QList<QWidget*> m_widgets;           // aligned with m_layout
    QHash<QString, QWidget*> m_controls; // by object name, pages included ("tab0")
    QHash<QString, QAction*> m_actions;
    QPointer<AboutBox> m_about;
    double m_scale = 1.0 / 15;
};
