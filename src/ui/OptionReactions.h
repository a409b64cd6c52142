// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/LaunchOptions.h"
#include "options/OptionEdits.h"
#include "options/PreferenceStore.h"

#include <QObject>
#include <QString>

class MainWindow;
class Prompts;
class SecretStore;
class QWidget;

// What a launch starts and a batch file holds: the options as the controls hold them, with the real password, and
// the game folder.
struct CurrentLaunch {
    LaunchOptions options;
    QString gameFolder;
};
CurrentLaunch currentLaunch(const MainWindow& window);

// The edit reactions of the Command Line tab: every change of a field stores it under its key at once and
// recomposes the line, driven by the option table. Three fields do more: the server address resets the level,
// and "?listen" and "-server" exclude each other.
class OptionReactions : public QObject {
    Q_OBJECT
public:
    OptionReactions(MainWindow& window, Prompts& prompts, SecretStore* secrets);

    const PreferenceStore& preferences() const { return m_store; }

    SecretStore* secretStore() const { return m_secrets; }
    bool keepsPasswordInPreferences() const;
    // The stored password. A password left in the preference file from a run without a secret service moves into
    // the service, and the file keeps an empty text in its place.
    QString storedPassword();

    // Sets a field to its stored value, the password from wherever it is kept; its reaction runs if that changes it.
    void restore(const LaunchField& field);
    // Stores a field under its key in its stored form.
    void store(const QString& control);
    // Rebuilds the Command Line box from all fields, the password masked.
    void refreshCmdLine();

private:
    void react(const LaunchField& field);
    void apply(const QList<OptionEdit>& edits);
    void setControl(const OptionEdit& edit);
    void updatePasswordToolTip();
    void storePassword();
    void reportPasswordWrite(const IniResult& result);

    MainWindow& m_window;
    Prompts& m_prompts;
    PreferenceStore m_store;
    SecretStore* m_secrets = nullptr;
    bool m_storingPassword = false;
    bool m_passwordChanged = false;
    QString m_passwordFailure; // the reason last told, so that every key typed does not tell it again
};
