// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionPickers.h"

#include "app/Prompts.h"
#include "ini/files/FileSystem.h"
#include "options/LaunchOptions.h"
#include "ui/Controls.h"
#include "ui/FilePick.h"
#include "ui/GameFolderLocator.h"
#include "ui/OptionReactions.h"
#include "ui/PickerKeys.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

OptionPickers::OptionPickers(const Controls& controls, Prompts& prompts, OptionReactions& reactions,
                             GameFolderLocator& folder, QObject* parent)
    : QObject(parent), m_controls(controls), m_prompts(prompts), m_reactions(reactions), m_folder(folder)
{
    const struct {
        QLineEdit* field;
        const char* action;
    } pickers[] = {{controls.levelname, QT_TR_NOOP("Choose level…")},
                   {controls.SkinPack, QT_TR_NOOP("Choose skin package…")},
                   {controls.INIfile, QT_TR_NOOP("Choose INI file…")},
                   {controls.READINIfile, QT_TR_NOOP("Choose READINI file…")}};
    for (const auto& picker : pickers) {
        QLineEdit* edit = picker.field;
        edit->installEventFilter(this);
        offerPicker(*edit, tr(picker.action), [this, edit] { pick(edit); });
    }
    connect(controls.Command39, &QPushButton::clicked, this,
            [this] { pickFileName(ControlName::LOGfile(), tr("Select LOG file"), QStringLiteral("*.log")); });
    connect(controls.Command40, &QPushButton::clicked, this, [this] { clear(ControlName::INIfile()); });
    connect(controls.Command41, &QPushButton::clicked, this, [this] { clear(ControlName::READINIfile()); });
}

QLineEdit* OptionPickers::field(const QString& control) const
{
    return qobject_cast<QLineEdit*>(m_controls.byName(control));
}

void OptionPickers::pick(QLineEdit* edit)
{
    const Controls& controls = m_controls;
    if (edit == controls.levelname)
        pickLevel();
    else if (edit == controls.SkinPack)
        pickSkinPackage();
    else
        pickFileName(edit->objectName(), tr("Select INI file"), QStringLiteral("*.ini"));
}

bool OptionPickers::eventFilter(QObject* watched, QEvent* event)
{
    if (isPickerKey(event)) {
        pick(qobject_cast<QLineEdit*>(watched));
        return true;
    }
    // A click is a press and a release on the field; the dialog opens on the release, once the field has the focus.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && mouse->button() == Qt::LeftButton && edit->rect().contains(mouse->position().toPoint())) {
            pick(edit);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OptionPickers::finish(const QString& control)
{
    m_reactions.store(control);
    m_reactions.refreshCmdLine();
}

QString OptionPickers::levelPattern() const
{
    // The list's own items decide, not a text that merely looks like one of them.
    const QComboBox* game = m_controls.game;
    const QStringList types = gameChoices();
    const int chosen = game->currentText().isEmpty() ? -1 : game->findText(game->currentText(), Qt::MatchExactly);
    if (chosen >= 0 && game->itemText(chosen) == types.first())
        return QStringLiteral("DM*.vnk");
    if (chosen >= 0 && game->itemText(chosen) == types.last())
        return QStringLiteral("DK*.vnk");
    return QStringLiteral("*.vnk");
}

void OptionPickers::pickLevel()
{
    const QString gameFolder = m_folder.folder();
    // Taken before the pick: an empty game folder is the current folder, which the pick moves into Maps.
    const QString maps = resolveNoCase(gameFolder.isEmpty() ? QDir::currentPath() : gameFolder, QStringLiteral("Maps"));
    const std::optional<QString> chosen =
        pickGameFile(m_prompts, gameFolder, QStringLiteral("Maps"), tr("Select Level"), levelPattern());
    if (!chosen)
        return; // the level stays as it was: the user may only have clicked in to fix a letter
    // Only a level below the Maps folder has a name the game can take; cutting any other path blindly would
    // give a wrong one.
    const std::optional<QString> below = pathBelow(maps, *chosen);
    if (!below) {
        m_prompts.critical(tr("%1 is not in the game's Maps folder %2, so the game cannot start it as a level.")
                               .arg(QDir::toNativeSeparators(*chosen), QDir::toNativeSeparators(maps)));
        return;
    }
    // A picked level is a local one: emptying the address puts "Index.vnk" in the level, replaced right after.
    const Controls& controls = m_controls;
    controls.server_site_name_com->clear();
    controls.levelname->setText(below->chopped(qMin<qsizetype>(4, below->size())));
    finish(ControlName::levelname());
}

void OptionPickers::pickSkinPackage()
{
    const std::optional<QString> chosen = pickGameFile(m_prompts, m_folder.folder(), QStringLiteral("Textures"),
                                                       tr("Select Skin Package"), QStringLiteral("*.vtx"));
    if (!chosen)
        return;
    const QString package = nameCut(*chosen);
    m_controls.SkinPack->setText(package);
    fillSkinList(*m_controls.skin, m_folder.folder(), package);
    finish(ControlName::SkinPack());
}

void OptionPickers::pickFileName(const QString& control, const QString& title, const QString& pattern)
{
    const std::optional<QString> chosen =
        pickGameFile(m_prompts, m_folder.folder(), QStringLiteral("System"), title, pattern);
    if (!chosen)
        return;
    field(control)->setText(nameCut(*chosen));
    finish(control);
}

void OptionPickers::clear(const QString& control)
{
    field(control)->clear();
    finish(control);
}
