// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsTabs.h"

#include "gamesettings/SettingsKeys.h"
#include "ini/files/FileSystem.h"
#include "ui/FilePick.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/PickerKeys.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

SettingsTabs::SettingsTabs(MainWindow& window, Prompts& prompts)
    : QObject(&window), m_window(window), m_prompts(prompts)
{
    for (int i = 0; i < kBotCount; ++i) {
        auto* button = qobject_cast<QPushButton*>(window.control(familyControl(QStringLiteral("Package"), i)));
        connect(button, &QPushButton::clicked, this, [this, i] { pickSkinPackage(i); });
    }
    for (int i = 0; i < kFavoriteCount; ++i) {
        auto* button = qobject_cast<QPushButton*>(window.control(familyControl(QStringLiteral("SendFavorites"), i)));
        connect(button, &QPushButton::clicked, this, [this, i] { sendFavorite(i); });
    }
    for (int i = 0; i < kMapCount; ++i) {
        QWidget* slot = window.control(familyControl(QStringLiteral("Maps"), i));
        slot->setProperty("mapSlot", i);
        slot->installEventFilter(this);
    }
    // The 32 picker buttons are made when their page first shows: a start that never goes there does not pay for them.
    connect(window.tabs(), &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 4 && !m_mapPickersMade)
            makeMapPickers();
    });
}

void SettingsTabs::makeMapPickers()
{
    m_mapPickersMade = true;
    for (int i = 0; i < kMapCount; ++i) {
        auto* slot = qobject_cast<QLineEdit*>(m_window.control(familyControl(QStringLiteral("Maps"), i)));
        offerPicker(*slot, QStringLiteral("Choose map…"), [this, i] { pickMap(i); });
    }
}

QString SettingsTabs::gameFolder() const
{
    const auto* path = qobject_cast<QLineEdit*>(m_window.control(QStringLiteral("VarnokPath")));
    return path ? path->text() : QString();
}

void SettingsTabs::pickSkinPackage(int bot)
{
    auto* skins = qobject_cast<QComboBox*>(m_window.control(familyControl(QStringLiteral("BotSkins"), bot)));
    const std::optional<QString> path = pickGameFile(m_prompts, gameFolder(), QStringLiteral("Textures"),
                                                     QStringLiteral("Select Skin Package"), QStringLiteral("*.vtx"));
    if (!path || !skins)
        return;
    // The package name is not kept anywhere: the chosen skin reaches the settings file when it is saved.
    fillSkinList(*skins, gameFolder(), nameCut(*path));
}

void SettingsTabs::pickMap(int slot)
{
    auto* edit = qobject_cast<QLineEdit*>(m_window.control(familyControl(QStringLiteral("Maps"), slot)));
    const QString game = gameFolder();
    // Taken before the pick: an empty game folder is the current folder, which the pick moves into Maps.
    const QString maps = QFileInfo(resolveNoCase(game, QStringLiteral("Maps"))).absoluteFilePath();
    const std::optional<QString> path = pickGameFile(m_prompts, game, QStringLiteral("Maps"),
                                                     QStringLiteral("Select DMMap"), QStringLiteral("DM*.vnk"));
    if (!path)
        return; // the slot keeps its map
    // The game looks for the slot's map below its Maps folder; a file elsewhere could never be found there.
    const std::optional<QString> below = pathBelow(maps, *path);
    if (!below) {
        m_prompts.critical(QStringLiteral("%1 is not in the game's Maps folder %2, so the game cannot load it.")
                               .arg(QDir::toNativeSeparators(*path), QDir::toNativeSeparators(maps)));
        return;
    }
    edit->setText(*below);
}

void SettingsTabs::sendFavorite(int favorite)
{
    const auto* address =
        qobject_cast<QLineEdit*>(m_window.control(familyControl(QStringLiteral("Favorites"), favorite)));
    // The server field's own reaction sets the level, stores and recomposes.
    QWidget* server = m_window.control(QStringLiteral("server_site_name_com"));
    if (auto* edit = qobject_cast<QLineEdit*>(server))
        edit->setText(address->text());
    else if (auto* combo = qobject_cast<QComboBox*>(server))
        combo->setEditText(address->text());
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

void nameSettingsControls(MainWindow& window)
{
    auto name = [&](const QString& control, const QString& accessible) {
        if (QWidget* widget = window.control(control))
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
                name(layout[i + 2].name, caption + QStringLiteral(" slider"));
        }
    }
    // The rows without labels count from 1, as a person does.
    for (int i = 0; i < kBotCount; ++i) {
        const QString bot = QStringLiteral("Bot %1 ").arg(i + 1);
        name(familyControl(QStringLiteral("BotNames"), i), bot + QStringLiteral("name"));
        name(familyControl(QStringLiteral("BotTeams"), i), bot + QStringLiteral("team"));
        name(familyControl(QStringLiteral("BotSkills"), i), bot + QStringLiteral("skill"));
        name(familyControl(QStringLiteral("BotSkillsSlider"), i), bot + QStringLiteral("skill slider"));
        name(familyControl(QStringLiteral("BotSkins"), i), bot + QStringLiteral("skin"));
        name(familyControl(QStringLiteral("Package"), i), bot + QStringLiteral("skin package"));
    }
    for (int i = 0; i < kFavoriteCount; ++i) {
        const QString number = QString::number(i + 1);
        name(familyControl(QStringLiteral("Aliases"), i), QStringLiteral("Favorite %1 alias").arg(number));
        name(familyControl(QStringLiteral("Favorites"), i), QStringLiteral("Favorite %1 address").arg(number));
        name(familyControl(QStringLiteral("SendFavorites"), i),
             QStringLiteral("Send favorite %1 to the command line").arg(number));
    }
    name(QStringLiteral("OpenINIFile"), QStringLiteral("Opened INI File"));
}
