// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/LaunchOptions.h"
#include "options/OptionEdits.h"
#include "options/PreferenceStore.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QStatusBar;
class WindowForm;
struct Controls;
class Prompts;
class SecretStore;
class QWidget;

// What a launch starts and a batch file holds: the options as the controls hold them, with the real password, and
// the game folder.
struct CurrentLaunch {
    LaunchOptions options;
    QString gameFolder;
};
CurrentLaunch currentLaunch(const Controls& controls);

// The edit reactions of the Command Line tab: every change of a field stores it under its key at once and
// recomposes the line, driven by the option table. Three fields do more: the server address resets the level,
// and "?listen" and "-server" exclude each other.
class OptionReactions : public QObject {
    Q_OBJECT
public:
    // Tells what the user must know while typing in `status`, not in a message box that would take the keys.
    OptionReactions(WindowForm& form, QStatusBar& status, Prompts& prompts, SecretStore* secrets, QObject* parent);

    const PreferenceStore& preferences() const { return m_store; }

    SecretStore* secretStore() const { return m_secrets; }
    // Whether the password goes to the preference file: no secret service, or the user chose the file after the
    // service refused it.
    bool keepsPasswordInPreferences() const;

    // The password of `source` (the options in use or a profile) into the password field: from the file at once, from
    // the secret service when it answers, unless the user typed meanwhile. A profile without a stored password takes
    // the field's instead, so that it is what the user sees in it.
    void fillPassword(const PreferenceStore& source, bool completeWhenNone);
    // The field's password into `target` (a profile just saved), wherever it is kept.
    void storePasswordIn(const PreferenceStore& target);
    // A profile renamed: its password moves to the new name; the old entry goes only once the new one is stored.
    void movePassword(const PreferenceStore& from, const PreferenceStore& to);
    // A profile deleted: its password goes too.
    void erasePassword(const PreferenceStore& of);
    // Stores the password typed now rather than after the pause (the field is left, a launch, a save, closing); with
    // `waitMs`, waits that long at most for the secret service's answer (closing: the event loop ends next).
    void finishPasswordWrites(int waitMs = 0);

    // Sets a field to its stored value, the password from wherever it is kept; its reaction runs if that changes it.
    void restore(const LaunchField& field);
    // Stores a field under its key in its stored form.
    void store(const QString& control);
    // Rebuilds the Command Line box from all fields, the password masked.
    void refreshCmdLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class PasswordPlace { Service, File, ThisRunOnly };

    void react(const LaunchField& field);
    void apply(const QList<OptionEdit>& edits);
    void setControl(const OptionEdit& edit);
    void updatePasswordToolTip();
    void storePassword();
    void writeSecretNow();
    // Gives `text` to the service under `target`'s entry; its answer notes it in the file (unless `noteInFile` is
    // false), runs `then` and ends the job.
    void sendSecret(const PreferenceStore& target, const QString& text, const std::function<void(bool)>& then = {},
                    bool noteInFile = true);
    // Every job of the service ends here: a refusal gives up on it, a success sends the field's text if it is newer.
    void secretJobEnded(bool ok);
    // `passwordNoted`: the file notes a password in the service that could not be read.
    void serviceGaveUp(bool passwordNoted = false);
    void askWhereToKeepPassword();
    void reportPasswordWrite(const IniResult& result);
    QString passwordText() const;

    WindowForm& m_form;
    const Controls& m_controls;
    QStatusBar& m_status;
    Prompts& m_prompts;
    PreferenceStore m_store;
    SecretStore* m_secrets = nullptr;
    PasswordPlace m_place = PasswordPlace::File;
    QTimer m_passwordPause;                 // a short pause in typing stores the password in the service
    bool m_secretDirty = false;             // the field holds a password the service has not been given yet
    int m_secretWrites = 0;                 // jobs of the service under way
    quint64 m_secretSerial = 0;             // numbers every write, so that only the latest answer for an entry counts
    QHash<QString, quint64> m_latestSecret; // the latest write's number per entry of the service
    bool m_askWhere = false;                // the service gave up; where the password goes is asked once one is typed
    bool m_passwordUnread = false;          // the service's stored password could not be read
    bool m_fillingPassword = false;         // the field is set from the store, not typed
    bool m_passwordTyped = false; // typed since the last fill was asked for: a late answer must not replace it
    QString m_passwordFailure;    // the reason last told, so that every key typed does not tell it again
};
