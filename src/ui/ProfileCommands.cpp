// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProfileCommands.h"

#include "app/PlayerPassword.h"
#include "app/ProfileShortcut.h"
#include "app/Prompts.h"
#include "app/SecretStore.h"
#include "gamesettings/SkinDescription.h"
#include "ini/files/FileSystem.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"
#include "ui/Controls.h"
#include "ui/FilePick.h"
#include "ui/GameFolderLocator.h"
#include "ui/OptionReactions.h"
#include "ui/SettingsCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString menuText(const QString& name)
{
    QString text = name;
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

ProfileCommands::ProfileCommands(const Controls& controls, Prompts& prompts, OptionReactions& reactions,
                                 GameFolderLocator& folder, SettingsCommands& settings, QMenu& optionsMenu,
                                 QAction* before, QObject* parent)
    : QObject(parent), m_controls(controls), m_reactions(reactions), m_folder(folder), m_settings(settings),
      m_prompts(prompts)
{
    m_menu = new QMenu(tr("&Profiles"), &optionsMenu);
    m_menu->setObjectName(QStringLiteral("Profiles"));
    optionsMenu.insertMenu(before, m_menu)->setObjectName(QStringLiteral("Profiles"));
    auto add = [&](const char* name, const QString& caption, auto slot) {
        auto* action = new QAction(caption, m_menu);
        action->setObjectName(QString::fromLatin1(name));
        m_menu->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("SaveProfile", tr("&Save as Profile\u2026"), [this] { saveAs(); });
    add("RenameProfile", tr("&Rename Profile\u2026"), [this] { renameActive(); });
    add("DeleteProfile", tr("&Delete Profile"), [this] { deleteActive(); });
    QAction* shortcut = add("ProfileShortcut", tr("&Create Shortcut\u2026"), [this] { createShortcut(); });
    // Where the host has no menu of its own for them, "tolvo --profile NAME --launch" serves a shortcut made by hand.
    shortcut->setVisible(hostMakesProfileShortcuts());
    // The commands come first, each with a letter of its own: the menu opens on "Save as Profile…", so that a quick
    // Enter never switches the profile in use.
    m_listStart = m_menu->addSeparator();
    connect(m_menu, &QMenu::aboutToShow, this, &ProfileCommands::rebuildMenu);

    // The settings file belongs to the profile: a file opened while one is active is written through to it.
    connect(&m_settings, &SettingsCommands::openedFileChanged, this, [this] {
        if (m_active)
            storeOpenedFile();
    });
    rebuildMenu();
}

void ProfileCommands::rebuildMenu()
{
    // Later: the item chosen is still sending its signal when the list is made anew.
    for (QAction* item : std::as_const(m_items)) {
        m_menu->removeAction(item);
        item->deleteLater();
    }
    m_items.clear();
    for (const QString& name : Profiles().names()) {
        auto* item = new QAction(menuText(name), m_menu);
        item->setCheckable(true);
        item->setChecked(m_active && m_active->name == name);
        item->setData(name);
        m_menu->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] {
            choose(name);
            rebuildMenu();
        });
        m_items.append(item);
    }
    m_listStart->setVisible(!m_items.isEmpty());
    for (const char* name : {"RenameProfile", "DeleteProfile", "ProfileShortcut"}) {
        if (auto* action = m_menu->findChild<QAction*>(QString::fromLatin1(name)))
            action->setEnabled(m_active.has_value());
    }
}

void ProfileCommands::setActive(const std::optional<Profile>& profile)
{
    m_active = profile;
    if (PendingPreferenceWrites* pending = PendingPreferenceWrites::active())
        pending->setMirrorSection(profile ? profile->section : QByteArray());
    emit activeNameChanged(activeName());
    rebuildMenu();
}

void ProfileCommands::restoreActive()
{
    setActive(Profiles().active());
}

bool ProfileCommands::preferencesFree()
{
    // A profile's change is one write of the file, which must not come before the edits still kept for it, nor
    // wait: with the file held by another program, the user is told to try again.
    PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
    QString error;
    if (!pending || pending->flush(&error, 0))
        return true;
    if (pending->isBusy())
        m_prompts.critical(tr("The preference file is busy (held by another program). Try again when it is free."));
    else
        m_prompts.critical(tr("The preference file does not take your changes: %1\nThe profiles stay as they are "
                              "until it does.")
                               .arg(error));
    return false;
}

void ProfileCommands::storeOpenedFile()
{
    const PreferenceStore store;
    toldByTheWindow(store.writeText(QString::fromLatin1(kOpenedIniFileKey), m_settings.openedFile()));
}

bool ProfileCommands::choose(const QString& name)
{
    const Profiles profiles;
    const std::optional<Profile> profile = profiles.find(name);
    if (!profile) {
        m_prompts.critical(profiles.unknownMessage(name));
        return false;
    }
    if (!m_settings.confirmDiscardOrSave() || !preferencesFree())
        return false;

    // Everything is read before the first control changes: the reactions write through to the profile, and one
    // that changes another field (the server address resets the level) must not decide what the next one reads.
    // A key that the section lacks (a profile written by hand) leaves its control as it is.
    OptionReactions& reactions = m_reactions;
    const PreferenceStore source(profiles.file(), profile->section);
    const QList<QByteArray> present = source.keys();
    auto has = [&](const QString& key) {
        return std::any_of(present.cbegin(), present.cend(), [&](const QByteArray& k) {
            return QString::fromUtf8(k).compare(key, Qt::CaseInsensitive) == 0;
        });
    };
    const LaunchOptions values = source.readOptions();
    const QString folderKey = QString::fromLatin1(kVarnokPathKey);
    const QString openedKey = QString::fromLatin1(kOpenedIniFileKey);
    const std::optional<QString> folder =
        has(folderKey) ? std::optional<QString>(source.readText(folderKey)) : std::nullopt;
    const QString opened = source.readText(openedKey);
    QList<std::pair<QString, QString>> runner;
    for (const char* key : {kWineCommandKey, kWinePrefixKey, kLaunchEnvironmentKey, kLaunchWrapperKey}) {
        if (has(QString::fromLatin1(key)))
            runner.append({QString::fromLatin1(key), source.readText(QString::fromLatin1(key))});
    }

    if (const IniResult result = Profiles().setActive(profile->name, 0); !result.ok()) {
        m_prompts.critical(tr("The profile could not be chosen: %1").arg(result.message));
        return false;
    }
    setActive(profile);
    if (!runner.isEmpty())
        toldByTheWindow(PreferenceStore().writeTexts(runner));
    GameFolderLocator& locator = m_folder;
    if (folder)
        locator.setFolder(*folder);

    const Controls& controls = m_controls;
    for (const LaunchField& field : launchFields()) {
        QWidget* control = controls.byName(field.controlName());
        const QString name = field.controlName();
        // The password comes from wherever it is kept, the secret service answering later.
        if (control == controls.password)
            continue;
        // The list of the package just set, without choosing an entry: the profile's skin is set next.
        if (field.list == ChoiceList::PackageSkins)
            refillSkinListKeepingText(*controls.skin, locator.folder(), controls.SkinPack->text());
        if (has(field.keyName()))
            setControlValue(*control, field.kind == FieldKind::Check ? QVariant(values.isChecked(name))
                                                                     : QVariant(values.text(name)));
    }
    reactions.refreshCmdLine();

    // What the section lacked it now takes from the window, so that the profile is what the user sees in it.
    QList<std::pair<QString, QString>> completion;
    const PreferenceStore inUse;
    for (const QString& key : profileKeys()) {
        if (!has(key) && key != u"password" && key != openedKey)
            completion.append({key, inUse.readText(key)});
    }
    if (!completion.isEmpty())
        toldByTheWindow(source.writeTexts(completion));
    // After the completion, which leaves the password out: it comes from where it is kept, perhaps later.
    reactions.fillPassword(source, true);

    SettingsCommands& settings = m_settings;
    // A file that cannot be opened now (a disk not mounted) is reported and stays the profile's; a profile without
    // a file of its own takes the one that stays open.
    if (!opened.isEmpty() && opened != settings.openedFile() && !QFileInfo::exists(opened)) {
        m_prompts.critical(tr("The profile's settings file %1 is not there; it was not opened.")
                               .arg(QDir::toNativeSeparators(opened)));
        return true;
    }
    if (opened.isEmpty() || opened == settings.openedFile() || settings.openFile(opened))
        storeOpenedFile();
    return true;
}

bool ProfileCommands::saveAs()
{
    const std::optional<QString> typed =
        m_prompts.askText(tr("Save as Profile"), tr("Name of the profile:"), activeName());
    if (!typed)
        return false;
    if (const std::optional<QString> problem = profileNameProblem(*typed)) {
        m_prompts.critical(*problem);
        return false;
    }
    Profiles profiles;
    const std::optional<Profile> existing = profiles.find(*typed);
    if (existing && (!m_active || existing->section != m_active->section)) {
        const int answer =
            m_prompts.ask(Prompts::Icon::Question,
                          tr("A profile named \"%1\" exists. Replace it with the options in use?").arg(existing->name),
                          {tr("&Replace"), tr("Cancel")});
        if (answer != 0)
            return false;
    }
    if (!preferencesFree())
        return false;
    storeOpenedFile();
    if (const IniResult saved = profiles.saveInUse(*typed, true, 0); !saved.ok()) {
        m_prompts.critical(tr("The profile was not saved: %1").arg(saved.message));
        return false;
    }
    const std::optional<Profile> profile = profiles.find(*typed);
    if (!profile) {
        m_prompts.critical(changedMeanwhile());
        return false;
    }
    // In the file the password is one of the keys the profile took; the secret service keeps its own entry.
    OptionReactions& reactions = m_reactions;
    if (!reactions.keepsPasswordInPreferences())
        reactions.storePasswordIn(PreferenceStore(profiles.file(), profile->section));
    setActive(profile);
    return true;
}

bool ProfileCommands::renameActive()
{
    if (!m_active)
        return false;
    const Profile old = *m_active;
    const std::optional<QString> typed =
        m_prompts.askText(tr("Rename Profile"), tr("New name of the profile:"), old.name);
    if (!typed || trimmedProfileName(*typed) == old.name)
        return false;
    if (const std::optional<QString> problem = profileNameProblem(*typed)) {
        m_prompts.critical(*problem);
        return false;
    }
    if (!preferencesFree())
        return false;
    Profiles profiles;
    if (const IniResult renamed = profiles.rename(old.name, *typed, 0); !renamed.ok()) {
        m_prompts.critical(tr("The profile was not renamed: %1").arg(renamed.message));
        return false;
    }
    const std::optional<Profile> profile = profiles.find(*typed);
    if (!profile) {
        m_prompts.critical(changedMeanwhile());
        setActive(std::nullopt);
        return false;
    }
    m_reactions.movePassword(PreferenceStore(profiles.file(), old.section),
                             PreferenceStore(profiles.file(), profile->section));
    moveShortcut(old.name, profile->name);
    setActive(profile);
    return true;
}

bool ProfileCommands::deleteActive()
{
    if (!m_active)
        return false;
    const Profile old = *m_active;
    const int answer = m_prompts.ask(
        Prompts::Icon::Warning, tr("Delete the profile \"%1\"? The options in use stay as they are.").arg(old.name),
        {tr("&Delete"), tr("Cancel")});
    if (answer != 0 || !preferencesFree())
        return false;
    Profiles profiles;
    if (const IniResult removed = profiles.remove(old.name, 0); !removed.ok()) {
        m_prompts.critical(tr("The profile was not deleted: %1").arg(removed.message));
        return false;
    }
    m_reactions.erasePassword(PreferenceStore(profiles.file(), old.section));
    moveShortcut(old.name, std::nullopt);
    setActive(std::nullopt);
    return true;
}

QString ProfileCommands::shortcutProgram()
{
    return profileShortcutProgram();
}

std::optional<QString> ProfileCommands::createShortcut()
{
    if (!m_active)
        return std::nullopt;
    const QString path = profileShortcutPath(m_active->name);
    if (const std::optional<QString> error = writeProfileShortcut(m_active->name, shortcutProgram())) {
        m_prompts.critical(tr("The shortcut was not written: %1").arg(*error));
        return std::nullopt;
    }
    m_prompts.information(tr("%1 now starts Varnok with the profile \"%2\":\n%3")
                              .arg(profileShortcutPlace(), m_active->name, QDir::toNativeSeparators(path)));
    return path;
}

void ProfileCommands::moveShortcut(const QString& from, const std::optional<QString>& to)
{
    // A shortcut made for the profile follows it: renamed with it, removed with it.
    const QString old = profileShortcutPath(from);
    if (!QFileInfo::exists(old))
        return;
    if (to) {
        if (const std::optional<QString> error = writeProfileShortcut(*to, shortcutProgram())) {
            m_prompts.critical(tr("The shortcut of the profile was not renamed: %1\nIt still starts the profile by its "
                                  "old name: %2")
                                   .arg(*error, QDir::toNativeSeparators(old)));
            return;
        }
        if (profileShortcutPath(*to) == old)
            return;
    }
    if (!QFile::remove(old))
        m_prompts.critical(
            tr("The profile's old shortcut could not be removed: %1").arg(QDir::toNativeSeparators(old)));
}

QString ProfileCommands::changedMeanwhile()
{
    return tr("Another program changed the preference file meanwhile; the profile is no longer there. Choose it "
              "again from the Profiles menu.");
}
