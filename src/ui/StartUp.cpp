// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartUp.h"

#include "options/LaunchOptions.h"
#include "options/PendingPreferenceWrites.h"
#include "ui/FilePick.h"
#include "ui/GameFolderLocator.h"
#include "ui/MainWindow.h"
#include "ui/OptionReactions.h"
#include "ui/ProfileCommands.h"
#include "ui/SettingsCommands.h"
#include "ui/WindowForm.h"
#include "ui/WindowMenus.h"
#include "ui/WindowState.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Adds list items without touching the text: the text is a stored option, and only its restore may set it.
void addItemsKeepingText(QComboBox& combo, const QStringList& items)
{
    const QSignalBlocker quiet(combo);
    const QString text = combo.currentText();
    combo.addItems(items);
    combo.setCurrentIndex(-1); // adding to an empty list would choose its first item
    combo.setEditText(text);
}

// A list is filled before its field is restored: the stored text need not be one of its items, and adding items to an
// empty list must not choose one. The skin list is refilled from the package restored before it.
void fillList(QComboBox& combo, ChoiceList list, const Controls& controls, const QString& gameFolder)
{
    if (list == ChoiceList::PackageSkins)
        refillSkinListKeepingText(combo, gameFolder, controls.SkinPack->text());
    else
        addItemsKeepingText(combo, fixedChoices(list));
}

} // namespace

bool startUp(MainWindow& window)
{
    const WindowParts& parts = window.parts();
    OptionReactions& reactions = *parts.reactions;
    GameFolderLocator& folder = *parts.folder;
    const PreferenceStore& prefs = reactions.preferences();
    const Controls& controls = parts.form->controls();

    parts.menus->showFirstTab();
    parts.menus->action(QString::fromLatin1(kCloseOnLaunchKey))->setChecked(prefs.readCloseOnLaunch());

    const QString storedFolder = prefs.readText(QString::fromLatin1(kVarnokPathKey));
    folder.setFolder(storedFolder);
    if (storedFolder.isEmpty())
        folder.findInUsualPlaces(QCoreApplication::applicationDirPath());
    if (!folder.locate(QCoreApplication::translate("StartUp", "&Quit"))) {
        // Quitting changes nothing: the folders the search passed through (the default one, a wrong pick) must not
        // replace the one stored, which may lie on a disk that is merely not mounted now.
        toldByTheWindow(prefs.writeText(QString::fromLatin1(kVarnokPathKey), storedFolder));
        return false;
    }
    folder.settle();

    // Each key is read when its turn comes: a reaction that ran before may have changed it (the server address
    // stores "Index.vnk" as the level, "?listen" stores "-server" as off). Users expect every option back, the file
    // and network options as well.
    for (const LaunchField* field : restoreOrder()) {
        if (field->list != ChoiceList::None)
            fillList(*qobject_cast<QComboBox*>(controls.byName(field->controlName())), field->list, controls,
                     folder.folder());
        reactions.restore(*field);
    }
    reactions.refreshCmdLine();

    parts.form->whenSettingsPagesBuilt([&controls] {
        for (std::size_t i = 0; i < controls.MapsLabel.size(); ++i)
            controls.MapsLabel[i]->setText(QStringLiteral("Maps[%1]").arg(i));
        controls.MapNum->setText(QStringLiteral("0"));
    });
    restoreWindowState(window, parts.form->fullSize(), parts.form->tabs(),
                       [&parts](const QString& opened) { parts.settings->openFile(opened); });
    // Only now: restoring the options in use and the opened file is no edit of the profile.
    parts.profiles->restoreActive();
    return true;
}
