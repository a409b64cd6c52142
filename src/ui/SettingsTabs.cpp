// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsTabs.h"

#include "gamesettings/SettingsKeys.h"
#include "ini/files/FileSystem.h"
#include "ui/Controls.h"
#include "ui/FilePick.h"
#include "ui/Layout.h"
#include "ui/PickerKeys.h"
#include "ui/WindowForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

SettingsTabs::SettingsTabs(QObject* parent, WindowForm& form, Prompts& prompts)
    : QObject(parent), m_controls(form.controls()), m_prompts(prompts)
{
    QTabWidget& tabs = form.tabs();
    form.whenSettingsPagesBuilt([this, &tabs] {
        connectControls();
        if (tabs.currentIndex() == 4)
            makeMapPickers();
    });
    // The 32 picker buttons are made when their page first shows: a start that never goes there does not pay for them.
    connect(&tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 4 && !m_mapPickersMade && m_controls.Maps.front())
            makeMapPickers();
    });
}

void SettingsTabs::connectControls()
{
    const Controls& controls = m_controls;
    for (int i = 0; i < kBotCount; ++i)
        connect(controls.Package.at(i), &QPushButton::clicked, this, [this, i] { pickSkinPackage(i); });
    for (int i = 0; i < kFavoriteCount; ++i)
        connect(controls.SendFavorites.at(i), &QPushButton::clicked, this, [this, i] { sendFavorite(i); });
    for (int i = 0; i < kMapCount; ++i) {
        QLineEdit* slot = controls.Maps.at(i);
        slot->setProperty("mapSlot", i);
        slot->installEventFilter(this);
    }
}

void SettingsTabs::makeMapPickers()
{
    if (m_mapPickersMade)
        return;
    m_mapPickersMade = true;
    for (int i = 0; i < kMapCount; ++i) {
        offerPicker(*m_controls.Maps.at(i), tr("Choose map…"), [this, i] { pickMap(i); });
    }
}

QString SettingsTabs::gameFolder() const
{
    return m_controls.VarnokPath->text();
}

void SettingsTabs::pickSkinPackage(int bot)
{
    QComboBox* skins = m_controls.BotSkins.at(bot);
    const std::optional<QString> path = pickGameFile(m_prompts, gameFolder(), QStringLiteral("Textures"),
                                                     tr("Select Skin Package"), QStringLiteral("*.vtx"));
    if (!path || !skins)
        return;
    // The package name is not kept anywhere: the chosen skin reaches the settings file when it is saved.
    fillSkinList(*skins, gameFolder(), nameCut(*path));
}

void SettingsTabs::pickMap(int slot)
{
    QLineEdit* edit = m_controls.Maps.at(slot);
    const QString game = gameFolder();
    // Taken before the pick: an empty game folder is the current folder, which the pick moves into Maps.
    const QString maps = QFileInfo(resolveNoCase(game, QStringLiteral("Maps"))).absoluteFilePath();
    const std::optional<QString> path =
        pickGameFile(m_prompts, game, QStringLiteral("Maps"), tr("Select DMMap"), QStringLiteral("DM*.vnk"));
    if (!path)
        return; // the slot keeps its map
    // The game looks for the slot's map below its Maps folder; a file elsewhere could never be found there.
    const std::optional<QString> below = pathBelow(maps, *path);
    if (!below) {
        m_prompts.critical(tr("%1 is not in the game's Maps folder %2, so the game cannot load it.")
                               .arg(QDir::toNativeSeparators(*path), QDir::toNativeSeparators(maps)));
        return;
    }
    edit->setText(*below);
}

void SettingsTabs::sendFavorite(int favorite)
{
    // The server field's own reaction sets the level, stores and recomposes.
    m_controls.server_site_name_com->setText(m_controls.Favorites.at(favorite)->text());
}

bool SettingsTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (isPickerKey(event)) {
        pickMap(watched->property("mapSlot").toInt());
        return true;
    }
    // A click into a map slot opens its picker, as a click does; the slot can still be typed into once focused.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* slot = qobject_cast<QWidget*>(watched);
        if (slot && slot->isEnabled() && slot->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            pickMap(slot->property("mapSlot").toInt());
    }
    return QObject::eventFilter(watched, event);
}

void nameSettingsControls(const Controls& controls)
{
    auto name = [&](const QString& control, const QString& accessible) {
        if (QWidget* widget = controls.byName(control))
            widget->setAccessibleName(accessible);
    };
    // Labelled fields: the label stands right before its field in the layout, the field's bar right after it.
    const QList<ControlDef> layout = mainWindowLayout();
    QHash<QString, QString> frameOfTab;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const ControlDef& def = layout[i];
        if (def.kind == ControlKind::Frame)
            frameOfTab.insert(def.name, def.parent);
        const QString tab = def.parent.startsWith(u"tab") ? def.parent : frameOfTab.value(def.parent);
        if (tab.isEmpty() || tab == pageName(0))
            continue;
        if (def.kind == ControlKind::Check || def.kind == ControlKind::Frame) {
            name(def.name, def.caption);
        } else if (def.kind == ControlKind::Label && i + 1 < layout.size() && layout[i + 1].kind == ControlKind::Text) {
            // Map labels get their caption at start-up; the layout holds the same text.
            QString caption = def.caption;
            if (caption.endsWith(u':'))
                caption.chop(1);
            name(layout[i + 1].name, caption);
            if (i + 2 < layout.size() && layout[i + 2].kind == ControlKind::VScroll)
                name(layout[i + 2].name, QCoreApplication::translate("SettingsTabs", "%1 slider").arg(caption));
        }
    }
    // The rows without labels count from 1, as a person does.
    for (int i = 0; i < kBotCount; ++i) {
        const int bot = i + 1;
        name(familyControl(QStringLiteral("BotNames"), i),
             QCoreApplication::translate("SettingsTabs", "Bot %1 name").arg(bot));
        name(familyControl(QStringLiteral("BotTeams"), i),
             QCoreApplication::translate("SettingsTabs", "Bot %1 team").arg(bot));
        name(familyControl(QStringLiteral("BotSkills"), i),
             QCoreApplication::translate("SettingsTabs", "Bot %1 skill").arg(bot));
        name(familyControl(QStringLiteral("BotSkillsSlider"), i),
             QCoreApplication::translate("SettingsTabs", "Bot %1 skill slider").arg(bot));
        name(familyControl(QStringLiteral("BotSkins"), i),
             QCoreApplication::translate("SettingsTabs", "Bot %1 skin").arg(bot));
        name(familyControl(QStringLiteral("Package"), i),
             QCoreApplication::translate("SettingsTabs", "Bot %1 skin package").arg(bot));
    }
    for (int i = 0; i < kFavoriteCount; ++i) {
        const QString number = QString::number(i + 1);
        name(familyControl(QStringLiteral("Aliases"), i),
             QCoreApplication::translate("SettingsTabs", "Favorite %1 alias").arg(number));
        name(familyControl(QStringLiteral("Favorites"), i),
             QCoreApplication::translate("SettingsTabs", "Favorite %1 address").arg(number));
        name(familyControl(QStringLiteral("SendFavorites"), i),
             QCoreApplication::translate("SettingsTabs", "Send favorite %1 to the command line").arg(number));
    }
    name(QStringLiteral("OpenINIFile"), QCoreApplication::translate("SettingsTabs", "Opened INI File"));
}
