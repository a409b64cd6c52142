// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class WindowForm;
struct Controls;
class Prompts;

// What the BotInfo, Favorites and DMMaps tabs do beyond plain text entry: each bot's "Pack" button fills its skin
// list, a click into a map slot picks its map, each "<-" button sends a favourite's address to the server field.
class SettingsTabs : public QObject {
    Q_OBJECT
public:
    // The settings pages' controls are reached once `form` has made them.
    SettingsTabs(QObject* parent, WindowForm& form, Prompts& prompts);

    void pickSkinPackage(int bot);
    void pickMap(int slot);
    void sendFavorite(int favorite);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString gameFolder() const;
    void connectControls();
    void makeMapPickers();

    const Controls& m_controls;
    Prompts& m_prompts;
    bool m_mapPickersMade = false;
};

// Names for screen readers on the four settings tabs: a field takes its label's caption, a bar its field's name and
// " slider", the rows without labels say what they are ("Bot 1 name").
void nameSettingsControls(const Controls& controls);
