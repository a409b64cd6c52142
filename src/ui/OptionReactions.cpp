// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionReactions.h"

#include "app/PlayerPassword.h"
#include "app/Prompts.h"
#include "app/SecretStore.h"
#include "options/CommandLine.h"
#include "options/PendingPreferenceWrites.h"
#include "ui/MainWindow.h"
#include "ui/SingleLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The password field's name, which is also its key. A function rather than a QString constant: a global object's
// construction order is not defined.
QString passwordName()
{
    return QStringLiteral("password");
}

QString fieldText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return {};
}

} // namespace

CurrentLaunch currentLaunch(const MainWindow& window)
{
    CurrentLaunch launch;
    for (const LaunchField& field : launchFields()) {
        QWidget* control = window.control(field.controlName());
        if (field.kind == FieldKind::Check)
            launch.options.setChecked(field.controlName(), qobject_cast<QCheckBox*>(control)->isChecked());
        else
            launch.options.setText(field.controlName(), fieldText(control));
    }
    launch.gameFolder = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(kVarnokPathKey)))->text();
    return launch;
}

// The password goes to the secret service when one runs, else to the preference file. Null: the file.
OptionReactions::OptionReactions(MainWindow& window, Prompts& prompts, SecretStore* secrets)
    : QObject(&window), m_window(window), m_prompts(prompts), m_secrets(secrets)
{
    for (const LaunchField& field : launchFields()) {
        QWidget* control = window.control(field.controlName());
        Q_ASSERT(control);
        auto run = [this, &field] { react(field); };
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            keepSingleLine(*edit);
            connect(edit, &QLineEdit::textChanged, this, run);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // A choice from the list sets the text as well, so the one signal serves typing and choosing.
            keepSingleLine(*combo);
            connect(combo, &QComboBox::editTextChanged, this, run);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            connect(check, &QCheckBox::toggled, this, run);
        }
    }
    // Passwords are masked wherever they are shown: the player's here, the five game types' administrator ones on
    // the Game Settings tab.
    for (const char* name :
         {"password", "dmAdminPassword", "dkAdminPassword", "cAdminPassword", "kAdminPassword", "tAdminPassword"}) {
        if (auto* edit = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(name))))
            edit->setEchoMode(QLineEdit::Password);
    }
    updatePasswordToolTip();
}

bool OptionReactions::keepsPasswordInPreferences() const
{
    return passwordInPreferences(m_secrets);
}

void OptionReactions::updatePasswordToolTip()
{
    QWidget* password = m_window.control(passwordName());
    if (!password)
        return;
    if (keepsPasswordInPreferences())
        password->setToolTip(tr("No secret service runs on this desktop: the password is kept in Tolvo's own "
                                "preference file, which only you can read."));
    else if (!m_store.readText(passwordName()).isEmpty())
        // The service refused it (a locked keyring, no answer): the file holds it, and the tip must not say otherwise.
        password->setToolTip(tr("The desktop's secret service did not take the password: it is kept in Tolvo's own "
                                "preference file, which only you can read."));
    else
        password->setToolTip(tr("The password is kept in the desktop's secret service."));
}

QString OptionReactions::storedPassword()
{
    return readPlayerPassword(m_store, m_secrets);
}

void OptionReactions::restore(const LaunchField& field)
{
    const QString name = field.controlName();
    if (field.kind == FieldKind::Check)
        setControl({name, {}, m_store.readChecked(field.keyName())});
    else
        setControl({name, name == passwordName() ? storedPassword() : m_store.readText(field.keyName())});
}

void OptionReactions::store(const QString& control)
{
    const LaunchField* field = findLaunchField(control);
    if (!field)
        return;
    QWidget* widget = m_window.control(control);
    if (field->kind == FieldKind::Check)
        m_store.writeChecked(field->keyName(), qobject_cast<QCheckBox*>(widget)->isChecked());
    else if (control == passwordName())
        storePassword();
    else
        m_store.writeText(field->keyName(), fieldText(widget));
}

void OptionReactions::storePassword()
{
    // A secret service write runs a nested event loop, and keys typed meanwhile change the field again. The inner
    // change only marks the text as newer; the write already under way goes round once more with the field's text,
    // so that the last text written is always the one the field ends with.
    m_passwordChanged = true;
    if (m_storingPassword)
        return;
    m_storingPassword = true;
    while (m_passwordChanged) {
        m_passwordChanged = false;
        const QString text = fieldText(m_window.control(passwordName()));
        reportPasswordWrite(writePlayerPassword(m_store, m_secrets, text));
        // The preference writes reach the active profile by themselves; a secret service needs the profile's own.
        const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
        if (pending && !pending->mirrorSection().isEmpty() && !keepsPasswordInPreferences())
            reportPasswordWrite(
                writePlayerPassword(PreferenceStore(m_store.file(), pending->mirrorSection()), m_secrets, text));
    }
    m_storingPassword = false;
    updatePasswordToolTip();
}

void OptionReactions::reportPasswordWrite(const IniResult& result)
{
    // Busy: kept and stored once the file is free, as the status bar says.
    if (result.ok() || result.status == IniResult::Busy) {
        m_passwordFailure.clear();
        return;
    }
    // Told once in a prompt, which the user must see (the password typed is not kept), but not again at every key.
    if (result.message == m_passwordFailure)
        return;
    m_passwordFailure = result.message;
    m_prompts.critical(tr("The password could not be stored: %1").arg(result.message));
}

void OptionReactions::refreshCmdLine()
{
    CurrentLaunch launch = currentLaunch(m_window);
    m_window.showCommandLineWarning(urlBlankWarning(launch.options));
    launch.options = withMaskedPassword(std::move(launch.options));
    auto* box = qobject_cast<QPlainTextEdit*>(m_window.control(QStringLiteral("CommandLine")));
    // Setting the text lays the box out anew, and start-up recomposes many times over: only a new line is set.
    const QString line = composeCommandLine(launch.options, launch.gameFolder);
    if (box->toPlainText() != line)
        box->setPlainText(line);
}

void OptionReactions::react(const LaunchField& field)
{
    const QString name = field.controlName();
    QWidget* control = m_window.control(name);
    const OptionEdit edit{name, fieldText(control),
                          field.kind == FieldKind::Check && qobject_cast<QCheckBox*>(control)->isChecked()};
    const QList<OptionEdit> followUps = followUpEdits(edit);
    if (followUpsComeFirst(edit))
        apply(followUps);
    store(name);
    if (!followUpsComeFirst(edit))
        apply(followUps);
    refreshCmdLine();
}

void OptionReactions::apply(const QList<OptionEdit>& edits)
{
    // Setting a control runs its own reaction when the value changes; the store is brought in line either way.
    for (const OptionEdit& edit : edits) {
        setControl(edit);
        store(edit.control);
    }
}

void OptionReactions::setControl(const OptionEdit& edit)
{
    QWidget* control = m_window.control(edit.control);
    if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setChecked(edit.checked);
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(edit.text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(edit.text);
}
