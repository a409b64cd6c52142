// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/AboutBox.h"
#include "ui/Controls.h"
#include "ui/WindowForm.h"
#include "ui/WindowMenus.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class GameFolderLocator;
class Launcher;
class LaunchCommands;
class OptionReactions;
class PreferenceBusyNotice;
class ProfileCommands;
class Prompts;
class SecretStore;
class QAction;
class QTabWidget;
class SettingsCommands;

// The window's parts, made by MainWindow in the order its constructor gives. Each part gets the others it works with
// when it is made; start-up, the tests and the tools reach them here.
struct WindowParts {
    PreferenceBusyNotice* busyNotice = nullptr;
    WindowForm* form = nullptr;
    WindowMenus* menus = nullptr;
    SettingsCommands* settings = nullptr;
    OptionReactions* reactions = nullptr;
    LaunchCommands* launch = nullptr;
    GameFolderLocator* folder = nullptr;
    ProfileCommands* profiles = nullptr;
};

// The program's one window. Every option and setting is the value of one of its controls; the controls carry the
// names of the layout tables. The window assembles its parts and keeps its caption; the parts do the work.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `secrets` keeps the player password where a secret service runs; null keeps it in the preference file. It must
    // outlive the window, whose reactions use it up to the end.
    MainWindow(Prompts& prompts, Launcher& launcher, SecretStore* secrets = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    const WindowParts& parts() const { return m_parts; }
    const Controls& controls() const { return m_form->controls(); }

    // Short ways to the parts, for the tests and the tools.
    QAction* action(const QString& name) const { return m_parts.menus->action(name); }
    // A control by its object name; the settings pages are made first.
    QWidget* control(const QString& name) const;
    QTabWidget* tabs() const { return &m_form->tabs(); }
    AboutBox* aboutBox() const { return m_about; }
    LaunchCommands* launchCommands() const { return m_parts.launch; }
    double twipScale() const { return m_form->scale(); } // pixels per twip
    OptionReactions* optionReactions() const { return m_parts.reactions; }
    GameFolderLocator* gameFolderLocator() const { return m_parts.folder; }
    ProfileCommands* profileCommands() const { return m_parts.profiles; }
    SettingsCommands* settingsCommands() const { return m_parts.settings; }
    // The window's size when every page shows whole.
    QSize fullSize() const { return m_form->fullSize(); }

    // The caption: "VarnokManager - " and the game folder, then the active profile's name when there is one.
    void setFolderCaption(const QString& folder);
    void setProfileCaption(const QString& profile);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void toggleAbout();

    Prompts& m_prompts;
    std::unique_ptr<WindowForm> m_form;
    WindowParts m_parts;
    QPointer<AboutBox> m_about;
    bool m_placedOnShow = false;
    bool m_closing = false; // inside closeEvent, which waits for answers
    QString m_captionFolder;
    QString m_captionProfile;
};
