// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/AboutBox.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class GameFolderLocator;
class Launcher;
class LaunchCommands;
class OptionReactions;
class ProfileCommands;
class Prompts;
class SecretStore;
class QAction;
class QKeySequence;
class QTabWidget;
class SettingsCommands;

// The program's one window. Every option and setting is the value of one of its controls; the controls carry the
// names of the layout tables, so that code and tests find them with findChild.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `secrets` keeps the player password where a secret service runs; null keeps it in the preference file. It must
    // outlive the window, whose reactions use it up to the end.
    MainWindow(Prompts& prompts, Launcher& launcher, SecretStore* secrets = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    QAction* action(const QString& name) const { return m_actions.value(name); }
    // Tests reach a control by its object name; the program's own parts through the typed handles.
    QWidget* control(const QString& name) const { return m_handles.byName(name); }
    const Controls& controls() const { return m_handles; }
    QTabWidget* tabs() const { return m_tabs; }
    AboutBox* aboutBox() const { return m_about; }
    LaunchCommands* launchCommands() const { return m_launchCommands; }
    double twipScale() const { return m_scale; } // pixels per twip
    OptionReactions* optionReactions() const { return m_optionReactions; }
    GameFolderLocator* gameFolderLocator() const { return m_gameFolder; }
    ProfileCommands* profileCommands() const { return m_profiles; }

    // The Command Line tab with its menu items; restoring the window state may choose another tab afterwards.
    void showFirstTab();

    // The caption: "VarnokManager - " and the game folder, then the active profile's name when there is one.
    void setFolderCaption(const QString& folder);
    void setProfileCaption(const QString& profile);

    // Save as with a proposed name (the launch proposes the opened file); true when the settings were written.
    bool saveAs(const QString& proposedName);
    // Asks Save / Discard / Cancel when the game settings have unsaved edits; false when the user cancelled.
    bool confirmDiscardOrSave();
    SettingsCommands* settingsCommands() const { return m_settings; }
    // The window's size when every page shows whole.
    QSize fullSize() const { return m_fullSize; }
    // A warning shown below the command line, about the field `field` names; an empty text hides it.
    void showCommandLineWarning(const QString& text, const QString& field = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void placeControls();
    void connectHelp();
    void applyTabRule(int tab);
    void toggleAbout();
    bool isMenuShortcut(const QKeySequence& pressed) const;
    static bool isCopyOrCutOfSelection(QWidget* widget, const QKeySequence& pressed);
    bool showHelpFor(QWidget* widget);
    void tieLabels();

    Prompts& m_prompts;
    Launcher& m_launcher;
    QTabWidget* m_tabs = nullptr;
    QList<ControlDef> m_layout;
    QList<QWidget*> m_widgets;           // aligned with m_layout
    QHash<QString, QWidget*> m_controls; // by object name, pages included ("tab0")
    Controls m_handles;
    QHash<QString, QAction*> m_actions;
    QPointer<AboutBox> m_about;
    LaunchCommands* m_launchCommands = nullptr;
    SettingsCommands* m_settings = nullptr;
    double m_scale = 1.0 / 15;
    OptionReactions* m_optionReactions = nullptr;
    GameFolderLocator* m_gameFolder = nullptr;
    QSize m_fullSize;
    bool m_placedOnShow = false;
    bool m_closing = false; // inside closeEvent, which waits for answers
    ProfileCommands* m_profiles = nullptr;
    QString m_captionFolder;
    QString m_captionProfile;
    QString m_warnedField; // the field the command line's warning is about while it shows
};
