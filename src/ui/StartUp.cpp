#include "ui/StartUp.h"

#include "gamesettings/SkinDescription.h"
#include "options/LaunchOptions.h"
#include "ui/GameFolderLocator.h"
#include "ui/MainWindow.h"
#include "ui/OptionReactions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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

} // namespace

bool startUp(MainWindow& window, SecretStore* secrets)
{
    OptionReactions& reactions = *window.optionReactions();
    GameFolderLocator& folder = *window.gameFolderLocator();
    const PreferenceStore& prefs = reactions.preferences();
    reactions.setSecretStore(secrets);

    window.tabs()->setCurrentIndex(0);
    for (const char* name : {"Batch", "LaunchVarnok"})
        window.action(QString::fromLatin1(name))->setEnabled(true);
    for (const char* name : {"OpenINI", "Save", "SaveINI"})
        window.action(QString::fromLatin1(name))->setEnabled(false);
    window.action(QString::fromLatin1(kCloseOnLaunchKey))->setChecked(prefs.readCloseOnLaunch());

    const QString storedFolder = prefs.readText(QString::fromLatin1(kVarnokPathKey));
    folder.setFolder(storedFolder);
    if (!folder.locate(QStringLiteral("Quit"))) {
        // Quitting changes nothing: the folders the search passed through (the default one, a wrong pick) must not
        // replace the one stored, which may lie on a disk that is merely not mounted now.
        prefs.writeText(QString::fromLatin1(kVarnokPathKey), storedFolder);
        return false;
    }
    folder.settle();

    // Each key is read when its turn comes: a reaction that ran before may have changed it (the server address
    // stores "Index.vnk" as the level, "?listen" stores "-server" as off).
    auto restore = [&](const char* control) {
        const LaunchField& field = *findLaunchField(QString::fromLatin1(control));
        QWidget* widget = window.control(field.controlName());
        if (field.kind == FieldKind::Check) {
            qobject_cast<QCheckBox*>(widget)->setChecked(prefs.readChecked(field.keyName()));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setEditText(prefs.readText(field.keyName()));
        } else {
            const QString text =
                field.controlName() == u"password" ? reactions.storedPassword() : prefs.readText(field.keyName());
            qobject_cast<QLineEdit*>(widget)->setText(text);
        }
    };
    for (const char* control :
         {"server_site_name_com", "levelname", "teleportername", "playername", "password", "team", "SkinPack"})
        restore(control);
    addItemsKeepingText(*qobject_cast<QComboBox*>(window.control(QStringLiteral("defaultplayer"))),
                        defaultPlayerChoices());
    restore("defaultplayer");
    addItemsKeepingText(*qobject_cast<QComboBox*>(window.control(QStringLiteral("game"))), gameChoices());
    restore("game");
    restore("listen");

    // The skin list is refilled without choosing an entry: the stored skin is restored next.
    auto* skin = qobject_cast<QComboBox*>(window.control(QStringLiteral("skin")));
    {
        const QSignalBlocker quiet(skin);
        const QString text = skin->currentText();
        skin->clear();
        skin->setEditText(text);
    }
    const QString package = qobject_cast<QLineEdit*>(window.control(QStringLiteral("SkinPack")))->text();
    if (!package.isEmpty())
        addItemsKeepingText(*skin, readSkinList(folder.folder(), package));
    restore("skin");

    for (const LaunchField& field : launchFields()) {
        if (field.frame == OptionFrame::Commands && field.kind == FieldKind::Check)
            restore(field.control);
    }
    // Users expect every option back, the file and network options as well.
    for (const char* control : {"LOGfile", "INIfile", "READINIfile", "PORT", "MULTIHOME"})
        restore(control);
    reactions.refreshCmdLine();

    for (int i = 0; i < 32; ++i) {
        if (auto* label = qobject_cast<QLabel*>(window.control(QStringLiteral("MapsLabel(%1)").arg(i))))
            label->setText(QStringLiteral("Maps[%1]").arg(i));
    }
    if (auto* mapNum = qobject_cast<QLineEdit*>(window.control(QStringLiteral("MapNum"))))
        mapNum->setText(QStringLiteral("0"));
    return true;
}
