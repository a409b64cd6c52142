// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsCommands.h"
#include "host/Host.h"

#include "app/Prompts.h"
#include "gamesettings/SettingsFile.h"
#include "ui/Controls.h"
#include "ui/FilePick.h"
#include "ui/WindowForm.h"

#include <QMainWindow>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QStatusBar>

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// How a message names a field: its screen-reader name, after its game type where several types share the name.
QString fieldName(const QWidget* widget, const QString& control)
{
    if (!widget || widget->accessibleName().isEmpty())
        return control;
    const auto* group = qobject_cast<const QGroupBox*>(widget->parentWidget());
    if (group && group->parentWidget() && group->parentWidget()->objectName() == u"tab1" &&
        group->title().startsWith(u"VarnokI."))
        return group->title() + u' ' + widget->accessibleName();
    return widget->accessibleName();
}

} // namespace

SettingsCommands::SettingsCommands(QMainWindow& window, WindowForm& form, Prompts& prompts)
    : QObject(&window), m_window(window), m_form(form), m_controls(form.controls()), m_prompts(prompts)
{
    // Start-up fills some controls (MapNum) before the window is first shown; edits count from then on.
    window.installEventFilter(this);
    // The settings are clean as their pages are made: nothing could be edited before.
    form.whenSettingsPagesBuilt([this] { bindControls(); });
    form.whenSettingsPagesBuilt([this] { markClean(); }, true);
}

void SettingsCommands::bindControls()
{
    m_binding.bind(m_controls);
    m_controls.OpenINIFile->setText(m_openedFile);
    // Every settings control tells its change, so that the title's modified mark follows the edits.
    for (qsizetype i = 0; i < settingKeys().size(); ++i) {
        QWidget* widget = m_binding.widget(i);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            connect(edit, &QLineEdit::textChanged, this, &SettingsCommands::updateModified);
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            connect(check, &QCheckBox::stateChanged, this, &SettingsCommands::updateModified);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            connect(combo, &QComboBox::currentTextChanged, this, &SettingsCommands::updateModified);
    }
}

bool SettingsCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        markClean();
    }
    return QObject::eventFilter(watched, event);
}

void SettingsCommands::updateModified()
{
    // Before the window shows, start-up fills the controls; during an open, the values land one by one.
    if (!m_shown || m_applying)
        return;
    const bool edited = hasUnsavedEdits();
    m_window.setWindowModified(edited);
    // "Saved …" is stale from the first edit after the save.
    if (edited && !m_savedMessage.isEmpty() && m_window.statusBar()->currentMessage() == m_savedMessage)
        m_window.statusBar()->clearMessage();
}

QString SettingsCommands::gameFolder() const
{
    return m_controls.VarnokPath->text();
}

QString SettingsCommands::openedFile() const
{
    return m_openedFile;
}

void SettingsCommands::setOpenedFile(const QString& path)
{
    m_openedFile = hostPath(path);
    if (m_controls.OpenINIFile)
        m_controls.OpenINIFile->setText(m_openedFile);
    emit openedFileChanged();
}

bool SettingsCommands::hasUnsavedEdits() const
{
    return m_binding.isBound() && m_binding.gather() != m_clean;
}

void SettingsCommands::markClean()
{
    if (m_binding.isBound())
        m_clean = m_binding.gather();
    m_window.setWindowModified(false);
}

bool SettingsCommands::confirmDiscardOrSave()
{
    if (!hasUnsavedEdits())
        return true;
    const QString file = openedFile();
    const QString text = file.isEmpty() ? tr("The game settings have been changed. Save them to a file?")
                                        : tr("The game settings have been changed since %1 was opened or saved. "
                                             "Save the changes?")
                                              .arg(native(file));
    switch (m_prompts.ask(Prompts::Icon::Warning, text, {tr("&Save"), tr("&Discard"), tr("Cancel")})) {
    case 0:
        return save();
    case 1:
        // Asked once: closing after a launch that discarded them does not ask again.
        markClean();
        return true;
    default:
        return false;
    }
}

void SettingsCommands::open()
{
    // "Discard" gives the edits up for the file about to be opened: if none is opened after all, they are still in
    // the controls and still unsaved, and the next Exit must ask about them again.
    const SettingsValues clean = m_clean;
    if (!confirmDiscardOrSave())
        return;
    const std::optional<QString> path =
        pickGameFile(m_prompts, gameFolder(), QStringLiteral("System"), tr("Open INI File"), QStringLiteral("*.ini"));
    if (!path || !openFile(*path))
        m_clean = clean;
}

bool SettingsCommands::openFile(const QString& path)
{
    m_form.buildSettingsPages();
    QString error;
    const SettingsValues values = readSettings(path, &error);
    if (!error.isEmpty()) {
        // Opening it anyway would show every control empty, and a save would write the blanks.
        m_prompts.critical(
            tr("The settings file %1 could not be opened: %2. Nothing was changed.").arg(native(path), error));
        return false;
    }
    setOpenedFile(path);
    m_applying = true;
    m_binding.apply(values);
    m_applying = false;
    markClean();
    return true;
}

bool SettingsCommands::save()
{
    const QString target = openedFile();
    if (target.isEmpty())
        return saveAs();
    return saveInto(target, false);
}

bool SettingsCommands::saveAs(const QString& proposedName)
{
    std::optional<QString> path = pickGameFile(m_prompts, gameFolder(), QStringLiteral("System"), tr("Save INI File"),
                                               QStringLiteral("*.ini"), Prompts::FileMode::Save, proposedName, false);
    if (!path)
        return false;
    // A name typed without an ending gets the one of settings files.
    if (QFileInfo(*path).suffix().isEmpty() && !QFileInfo(*path).isDir())
        *path += QStringLiteral(".ini");
    // The dialog's own question would not say what happens to the file, and would not see the ending added here.
    if (QFileInfo(*path).isFile() && QFileInfo(*path) != QFileInfo(openedFile())) {
        const QString name = native(*path);
        const QString text =
            tr("%1 already exists.\n\nReplacing it makes it a copy of the game's settings file with the "
               "values of this window. Its previous content is kept as %2.")
                .arg(name, native(backupPath(*path)));
        if (m_prompts.ask(Prompts::Icon::Question, text, {tr("&Replace"), tr("Cancel")}) != 0)
            return false;
    }
    return saveInto(*path, true);
}

bool SettingsCommands::acceptUnwritableText(const SettingsValues& values)
{
    QStringList lines;
    const QList<SettingKey>& keys = settingKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i].encoding != Encoding::Text && keys[i].encoding != Encoding::ComboText)
            continue;
        const QString characters = unwritableCharacters(values.at(i).value_or(QString()));
        if (characters.isEmpty())
            continue;
        lines.append(QStringLiteral("%1: %2").arg(fieldName(m_binding.widget(i), keys[i].control), characters));
    }
    if (lines.isEmpty())
        return true;
    const QString text = tr("The game's settings files are written in %1, which cannot hold these "
                            "characters:\n\n%2\n\nSave with \"?\" in their place?")
                             .arg(gameCodePageName(), lines.join(u'\n'));
    return m_prompts.ask(Prompts::Icon::Warning, text, {tr("Save with &?"), tr("Cancel")}) == 0;
}

bool SettingsCommands::saveInto(const QString& target, bool becomesOpened)
{
    m_form.buildSettingsPages();
    const SettingsValues values = m_binding.gather();
    if (!acceptUnwritableText(values))
        return false;
    const QString game = gameFolder();
    QString error;
    if (!keepBackup(target, game, &error)) {
        m_prompts.critical(tr("The previous content of %1 could not be kept as %2: %3. Nothing was saved.")
                               .arg(native(target), native(backupPath(target)), error));
        return false;
    }
    const SaveOutcome outcome = saveSettings(values, target, game);
    if (!outcome.result.ok()) {
        m_prompts.critical(tr("The settings could not be saved to %1: %2. The file was left as it was.")
                               .arg(native(target), outcome.result.message));
        return false;
    }
    // Only a file that now holds the settings becomes the opened one: the next "&Save INI" must not aim at a file
    // that was never written.
    if (becomesOpened)
        setOpenedFile(target);
    QStringList problems;
    if (!outcome.copyError.isEmpty())
        problems.append(tr("It is not based on a copy of the game's own settings file, since %1; "
                           "the settings were written into it as it was.")
                            .arg(outcome.copyError));
    for (const QString& control : outcome.unformed)
        problems.append(tr("The value of %1 is too large to be written; its key was left out.")
                            .arg(fieldName(m_controls.byName(control), control)));
    if (!problems.isEmpty())
        m_prompts.critical(
            tr("The settings were saved to %1, but not completely.\n\n%2").arg(native(target), problems.join(u'\n')));
    markClean();
    m_savedMessage = tr("Saved the game settings to %1.").arg(native(target));
    m_window.statusBar()->showMessage(m_savedMessage);
    return true;
}
