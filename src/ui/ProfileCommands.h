// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/Profiles.h"

#include <QObject>
#include <QString>

#include <optional>

class GameFolderLocator;
class OptionReactions;
class SettingsCommands;
struct Controls;
class Prompts;
class QAction;
class QMenu;

// Options → "&Profiles": the profiles (the active one checked), "&Save as Profile…", "&Rename Profile…", "&Delete
// Profile" and "Create &Shortcut…". While a profile is active, the window's preference writes go through to its
// section as well (PendingPreferenceWrites), and the caption names it.
class ProfileCommands : public QObject {
    Q_OBJECT
public:
    // The submenu goes into `optionsMenu` before `before`.
    ProfileCommands(const Controls& controls, Prompts& prompts, OptionReactions& reactions, GameFolderLocator& folder,
                    SettingsCommands& settings, QMenu& optionsMenu, QAction* before, QObject* parent);

    QMenu* menu() const { return m_menu; }
    QString activeName() const { return m_active ? m_active->name : QString(); }

    // At start-up, once the options in use are restored: the profile that the file names becomes active, without a
    // change of any control.
    void restoreActive();

    // Asks about unsaved game-settings edits first, then puts the profile's values into the controls through the
    // reactions that typing runs, and opens its settings file. False when the user cancelled or it failed.
    bool choose(const QString& name);
    bool saveAs();
    bool renameActive();
    bool deleteActive();
    // Writes the desktop entry that starts the active profile's game; its path, or nothing.
    std::optional<QString> createShortcut();

    // The program a shortcut starts: "tolvo" when PATH finds this very program, else its full path.
    static QString shortcutProgram();

signals:
    // The active profile's name, empty for none, for the window's caption.
    void activeNameChanged(const QString& name);

private:
    void rebuildMenu();
    void setActive(const std::optional<Profile>& profile);
    bool preferencesFree();
    void storeOpenedFile();
    void moveShortcut(const QString& from, const std::optional<QString>& to);
    static QString changedMeanwhile();

    const Controls& m_controls;
    OptionReactions& m_reactions;
    GameFolderLocator& m_folder;
    SettingsCommands& m_settings;
    Prompts& m_prompts;
    QMenu* m_menu = nullptr;
    QAction* m_listStart = nullptr; // the separator between the commands and the profiles
    QList<QAction*> m_items;
    std::optional<Profile> m_active;
};
