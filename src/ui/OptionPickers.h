// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class GameFolderLocator;
struct Controls;
class OptionReactions;
class Prompts;
class QLineEdit;

// The file pickers of the Command Line tab: a click into `levelname`, `SkinPack`, `INIfile` or `READINIfile`, or
// on the "..." button beside `LOGfile`, picks a file below the game folder; the two "c" buttons empty the INI fields.
class OptionPickers : public QObject {
    Q_OBJECT
public:
    OptionPickers(const Controls& controls, Prompts& prompts, OptionReactions& reactions, GameFolderLocator& folder,
                  QObject* parent);

    void pickLevel();
    void pickSkinPackage();
    void pickFileName(const QString& control, const QString& title, const QString& pattern); // LOG and INI fields
    void clear(const QString& control);

    // The pattern of the level dialog by the game type chosen in `game`.
    QString levelPattern() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field(const QString& control) const;
    void pick(QLineEdit* edit);
    void finish(const QString& control); // stores the field and recomposes, also when its text did not change

    const Controls& m_controls;
    Prompts& m_prompts;
    OptionReactions& m_reactions;
    GameFolderLocator& m_folder;
};
