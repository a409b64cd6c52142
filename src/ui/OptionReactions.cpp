// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionReactions.h"

#include "app/PlayerPassword.h"
#include "app/Prompts.h"
#include "app/SecretStore.h"
#include "options/CommandLine.h"
#include "options/PendingPreferenceWrites.h"
#include "ui/Controls.h"
#include "ui/SingleLine.h"
#include "ui/WindowForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <utility>

namespace {

// The password field's name, which is also its key.
QString passwordName()
{
    return ControlName::password();
}

// A check box takes the edit's checked state, any other field its text.
QVariant optionEditValue(const OptionEdit& edit)
{
    const LaunchField* field = findLaunchField(edit.control);
    return field && field->kind == FieldKind::Check ? QVariant(edit.checked) : QVariant(edit.text);
}

// The pause in typing after which the password goes to the secret service.
constexpr int kPasswordPauseMs = 800;

} // namespace

CurrentLaunch currentLaunch(const Controls& controls)
{
    CurrentLaunch launch;
    for (const LaunchField& field : launchFields()) {
        const QWidget* control = controls.byName(field.controlName());
        if (field.kind == FieldKind::Check)
            launch.options.setChecked(field.controlName(), controlValue(*control).toBool());
        else
            launch.options.setText(field.controlName(), controlText(control));
    }
    launch.gameFolder = controls.VarnokPath->text();
    return launch;
}

// The password goes to the secret service when one runs, else to the preference file. Null: the file.
OptionReactions::OptionReactions(WindowForm& form, QStatusBar& status, Prompts& prompts, SecretStore* secrets,
                                 QObject* parent)
    : QObject(parent), m_form(form), m_controls(form.controls()), m_status(status), m_prompts(prompts),
      m_secrets(secrets)
{
    const Controls& controls = m_controls;
    for (const LaunchField& field : launchFields()) {
        QWidget* control = controls.byName(field.controlName());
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
    controls.password->setEchoMode(QLineEdit::Password);
    form.whenSettingsPagesBuilt([&controls] {
        for (QLineEdit* edit : {controls.dmAdminPassword, controls.dkAdminPassword, controls.cAdminPassword,
                                controls.kAdminPassword, controls.tAdminPassword})
            edit->setEchoMode(QLineEdit::Password);
    });
    m_place = m_secrets && m_secrets->isAvailable() ? PasswordPlace::Service : PasswordPlace::File;
    m_passwordPause.setSingleShot(true);
    m_passwordPause.setInterval(kPasswordPauseMs);
    connect(&m_passwordPause, &QTimer::timeout, this, &OptionReactions::writeSecretNow);
    // Leaving the field stores what it holds at once.
    controls.password->installEventFilter(this);
    updatePasswordToolTip();
}

bool OptionReactions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == m_controls.password)
        finishPasswordWrites();
    return QObject::eventFilter(watched, event);
}

bool OptionReactions::keepsPasswordInPreferences() const
{
    return m_place == PasswordPlace::File;
}

QString OptionReactions::passwordText() const
{
    return m_controls.password->text();
}

void OptionReactions::updatePasswordToolTip()
{
    QLineEdit* password = m_controls.password;
    switch (m_place) {
    case PasswordPlace::File:
        password->setToolTip(m_secrets && !m_secrets->isAvailable() && !m_secrets->lastError().isEmpty()
                                 ? tr("The desktop's secret service did not take the password: it is kept in "
                                      "Tolvo's own preference file, which only you can read.")
                                 : tr("No secret service runs on this desktop: the password is kept in Tolvo's own "
                                      "preference file, which only you can read."));
        break;
    case PasswordPlace::ThisRunOnly:
        password->setToolTip(m_passwordUnread ? tr("The password kept in the desktop's secret service could not be "
                                                   "read: what you type is kept for this run only.")
                                              : tr("The desktop's secret service did not take the password: it is kept "
                                                   "for this run only."));
        break;
    case PasswordPlace::Service:
        password->setToolTip(tr("The password is kept in the desktop's secret service."));
        break;
    }
}

void OptionReactions::restore(const LaunchField& field)
{
    const QString name = field.controlName();
    if (field.kind == FieldKind::Check)
        setControl({name, {}, m_store.readChecked(field.keyName())});
    else if (name == passwordName())
        fillPassword(m_store, false);
    else
        setControl({name, m_store.readText(field.keyName())});
}

void OptionReactions::fillPassword(const PreferenceStore& source, bool completeWhenNone)
{
    // The file's note that the service keeps a password: one that cannot be read then is told, not dropped.
    const bool noted = source.readText(QString::fromLatin1(kPasswordInServiceKey)) == u"1";
    if (m_place == PasswordPlace::Service && !m_secrets->isAvailable())
        serviceGaveUp(noted);
    const QString inFile = source.readText(passwordName());
    // The options in use take a profile's password as they take its other values; restoring them stores nothing.
    const bool inUse = source.section() == PreferenceStore::inUseSection();
    auto fill = [this, inUse](const QString& text) {
        m_fillingPassword = inUse;
        setControl({passwordName(), text});
        m_fillingPassword = false;
    };
    m_passwordTyped = false;
    // The service is asked even without the file's note that it keeps one: older versions kept none.
    if (!inFile.isEmpty() || m_place != PasswordPlace::Service) {
        if (!inFile.isEmpty() || !completeWhenNone)
            fill(inFile);
        else
            storePasswordIn(source);
        // One left in the file by a run without a service moves there, and leaves the file once the service has it.
        if (!inFile.isEmpty() && m_place == PasswordPlace::Service)
            sendSecret(source, inFile);
        updatePasswordToolTip();
        return;
    }
    // The window shows at once; the field fills when the service answers.
    m_secrets->readLater(
        passwordSecretKey(source), this, [this, source, completeWhenNone, fill, noted](std::optional<QString> value) {
            const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
            const QByteArray current = pending && !pending->mirrorSection().isEmpty() ? pending->mirrorSection()
                                                                                      : PreferenceStore::inUseSection();
            // Typed meanwhile, or another profile chosen: the answer is out of date.
            if (m_passwordTyped || (source.section() != PreferenceStore::inUseSection() && source.section() != current))
                return;
            if (!value) {
                serviceGaveUp(noted);
                return;
            }
            if (!value->isEmpty() || !completeWhenNone)
                fill(*value);
            else
                storePasswordIn(source);
            updatePasswordToolTip();
        });
}

void OptionReactions::store(const QString& control)
{
    const LaunchField* field = findLaunchField(control);
    if (!field)
        return;
    const QWidget* widget = m_controls.byName(control);
    if (field->kind == FieldKind::Check)
        toldByTheWindow(m_store.writeChecked(field->keyName(), controlValue(*widget).toBool()));
    else if (control == passwordName())
        storePassword();
    else
        toldByTheWindow(m_store.writeText(field->keyName(), controlText(widget)));
}

void OptionReactions::storePassword()
{
    if (m_fillingPassword)
        return;
    m_passwordTyped = true;
    switch (m_place) {
    case PasswordPlace::File:
        // The preference writes reach the active profile by themselves.
        reportPasswordWrite(passwordIntoFile(m_store, passwordText()));
        break;
    case PasswordPlace::ThisRunOnly:
        // Not asked yet where it goes: asked once typing pauses or the field is left, as a write would go.
        if (m_askWhere) {
            m_secretDirty = true;
            m_passwordPause.start();
        }
        break;
    case PasswordPlace::Service:
        // Not at every key: each write is a round trip to the service, and it must never hold up typing.
        m_secretDirty = true;
        m_passwordPause.start();
        break;
    }
}

void OptionReactions::finishPasswordWrites(int waitMs)
{
    m_passwordPause.stop();
    writeSecretNow();
    auto finished = [this] { return m_secretWrites == 0 && (!m_secretDirty || m_place != PasswordPlace::Service); };
    if (waitMs <= 0 || finished())
        return;
    // Only when closing: the window is going, and what the user typed must reach the service before the program
    // ends. Every job's end sends the field's text again while it is not stored (secretJobEnded); the wait ends once
    // nothing is under way and nothing is left to send, or at its timeout.
    QEventLoop loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_secretWrites == 0)
            writeSecretNow();
        if (finished())
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}

void OptionReactions::writeSecretNow()
{
    if (m_place == PasswordPlace::ThisRunOnly && m_askWhere && m_secretDirty) {
        askWhereToKeepPassword();
        return;
    }
    // One write at a time: the end of any job sends the newer text, so the last text stored is the field's.
    if (!m_secretDirty || m_secretWrites > 0 || m_place != PasswordPlace::Service)
        return;
    m_secretDirty = false;
    const QString text = passwordText();
    QList<PreferenceStore> targets = {m_store};
    const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
    if (pending && !pending->mirrorSection().isEmpty())
        targets.append(PreferenceStore(m_store.file(), pending->mirrorSection()));
    for (const PreferenceStore& target : std::as_const(targets)) {
        sendSecret(target, text, [this](bool ok) {
            if (!ok)
                m_secretDirty = true;
        });
    }
}

void OptionReactions::sendSecret(const PreferenceStore& target, const QString& text,
                                 const std::function<void(bool)>& then, bool noteInFile)
{
    const QString key = passwordSecretKey(target);
    const quint64 serial = ++m_secretSerial;
    m_latestSecret.insert(key, serial);
    ++m_secretWrites;
    m_secrets->writeLater(key, text, this, [this, target, text, key, serial, then, noteInFile](bool ok) {
        // Only the answer to the latest write of this entry speaks for it, and only while the service keeps the
        // password: after the user chose the preference file, a late success must not take the password out of it.
        if (ok && noteInFile && m_place == PasswordPlace::Service && m_latestSecret.value(key) == serial)
            reportPasswordWrite(passwordTakenByService(target, text));
        if (then)
            then(ok);
        secretJobEnded(ok);
    });
}

void OptionReactions::secretJobEnded(bool ok)
{
    --m_secretWrites;
    if (!ok) {
        serviceGaveUp();
        return;
    }
    // Typed while another job was under way: the field's text goes now, unless more typing is awaited.
    if (m_secretDirty && !m_passwordPause.isActive())
        writeSecretNow();
}

void OptionReactions::serviceGaveUp(bool passwordNoted)
{
    if (m_place != PasswordPlace::Service)
        return;
    m_place = PasswordPlace::ThisRunOnly;
    m_askWhere = true;
    if (passwordText().isEmpty() && !m_secretDirty) {
        // Nothing to keep yet: where a password goes is asked once one is typed. One the service keeps that could
        // not be read is told now, in the status bar and the field's tooltip: a message box now would take the
        // keys of whoever is typing.
        m_passwordUnread = passwordNoted;
        updatePasswordToolTip();
        if (passwordNoted)
            m_status.showMessage(tr("The password kept in the desktop's secret service could not be read "
                                    "(%1): type it again if the game needs one.")
                                     .arg(m_secrets->lastError()));
        return;
    }
    askWhereToKeepPassword();
}

void OptionReactions::askWhereToKeepPassword()
{
    m_askWhere = false;
    updatePasswordToolTip();
    // Asked once a run: the service is not asked again, and the user chooses where the password lives meanwhile.
    const QString question =
        m_passwordUnread
            ? tr("The password kept in the desktop's secret service could not be read (%1). What you type is kept "
                 "for this run only.\n\nKeep it in Tolvo's preference file instead, which only you can read?")
            : tr("The desktop's secret service did not take the password (%1). It is kept for this run only.\n\nKeep "
                 "it in Tolvo's preference file instead, which only you can read?");
    const int answer = m_prompts.ask(Prompts::Icon::Warning, question.arg(m_secrets->lastError()),
                                     {tr("&Keep in Preference File"), tr("For This &Run Only")});
    m_secretDirty = false;
    if (answer == 0) {
        m_place = PasswordPlace::File;
        reportPasswordWrite(passwordIntoFile(m_store, passwordText()));
    }
    updatePasswordToolTip();
}

void OptionReactions::storePasswordIn(const PreferenceStore& target)
{
    const QString text = passwordText();
    if (m_place == PasswordPlace::File) {
        reportPasswordWrite(passwordIntoFile(target, text));
        return;
    }
    if (m_place != PasswordPlace::Service)
        return;
    sendSecret(target, text);
}

void OptionReactions::movePassword(const PreferenceStore& from, const PreferenceStore& to)
{
    // In the file the password is one of the profile's keys, and moves with the section.
    // The note in the file went with the section (a rename copies it); the service is asked in any case.
    if (m_place != PasswordPlace::Service)
        return;
    ++m_secretWrites;
    m_secrets->readLater(passwordSecretKey(from), this, [this, from, to](std::optional<QString> value) {
        if (value && m_place == PasswordPlace::Service) {
            // The old entry goes only once the new one holds the password: a refusal must not lose it.
            sendSecret(to, *value, [this, from](bool ok) {
                if (ok)
                    erasePassword(from);
            });
        }
        secretJobEnded(value.has_value());
    });
}

void OptionReactions::erasePassword(const PreferenceStore& of)
{
    if (m_place != PasswordPlace::Service)
        return;
    sendSecret(of, QString(), {}, false);
}

void OptionReactions::reportPasswordWrite(const IniResult& result)
{
    // Busy: kept and stored once the file is free, as the window's notice says.
    if (result.ok() || result.status == IniResult::Busy) {
        m_passwordFailure.clear();
        return;
    }
    // Told once in a prompt, which the user must see (the password typed is not kept), but not again at every key;
    // a failed write of the preference file the window's notice has told already.
    const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
    if (pending && pending->state() == PendingPreferenceWrites::State::Failed && pending->reason() == result.message)
        return;
    if (result.message == m_passwordFailure)
        return;
    m_passwordFailure = result.message;
    m_prompts.critical(tr("The password could not be stored: %1").arg(result.message));
}

void OptionReactions::refreshCmdLine()
{
    CurrentLaunch launch = currentLaunch(m_controls);
    QString field;
    const QString warning = urlBlankWarning(launch.options, &field);
    m_form.showCommandLineWarning(warning, field);
    launch.options = withMaskedPassword(std::move(launch.options));
    QPlainTextEdit* box = m_controls.CommandLine;
    // Setting the text lays the box out anew, and start-up recomposes many times over: only a new line is set.
    const QString line = composeCommandLine(launch.options, launch.gameFolder);
    if (box->toPlainText() != line)
        box->setPlainText(line);
}

void OptionReactions::react(const LaunchField& field)
{
    const QString name = field.controlName();
    const QWidget* control = m_controls.byName(name);
    const OptionEdit edit{name, controlText(control),
                          field.kind == FieldKind::Check && controlValue(*control).toBool()};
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
    if (QWidget* control = m_controls.byName(edit.control))
        setControlValue(*control, optionEditValue(edit));
}
