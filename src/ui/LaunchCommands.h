// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/LaunchOptions.h"
#include "options/PreferenceStore.h"

#include <QObject>
#include <QString>

#include <functional>

class Launcher;
class OptionReactions;
class QMainWindow;
struct Controls;
class Prompts;
class QAction;
class QWidget;

// What the command line and the game settings provide to the launch commands.
struct LaunchHooks {
    // The options with their real texts (the password unmasked). Defaults to the window's controls.
    std::function<LaunchOptions()> options = {};
    // The game folder. Defaults to the text of VarnokPath.
    std::function<QString()> gameFolder = {};
    // Runs before a launch that ends the program: Save as with the opened file proposed when one is open.
    // Saved or cancelled, the launch goes on. Defaults to nothing.
    std::function<void()> offerSaveBeforeLaunch = {};
    // Runs before a launch that ends the program; false cancels the launch. Defaults to true.
    std::function<bool()> confirmUnsavedEdits = {};
};

// "Launch &Varnok", "Save as &Batch" and "Close on Launch", working on exactly what the hooks hand them.
class LaunchCommands : public QObject {
    Q_OBJECT
public:
    LaunchCommands(QMainWindow& window, const Controls& controls, OptionReactions& reactions, Prompts& prompts,
                   Launcher& launcher, QAction& closeOnLaunch, LaunchHooks hooks = {});

    void setHooks(LaunchHooks hooks);

    void launch();
    void saveBatch();
    // Options → "&Runner…": opens the runner dialog, window-modal, and returns at once.
    void editRunner();
    // "&Copy Command Line": the line a launch would start, onto the clipboard.
    void copyCommandLine();
    // The user toggled the check mark: store it.
    void storeCloseOnLaunch(bool checked);

private:
    void restoreWindow();
    void gameEnded();
    // The password typed last goes to where it is kept before a launch or a save needs it.
    void storePasswordNow();
    struct FailedRun {
        QString program; // the game's executable
        bool throughWine = false;
        QString gameLog;
        bool gameLogChanged = false;
    };
    void reportFailure(const FailedRun& run, int status, bool crashed);

    QMainWindow& m_window;
    const Controls& m_controls;
    OptionReactions& m_reactions;
    Prompts& m_prompts;
    Launcher& m_launcher;
    QAction& m_closeOnLaunch;
    LaunchHooks m_hooks;
    PreferenceStore m_store;
    int m_gamesRunning = 0; // launched games still watched
};
