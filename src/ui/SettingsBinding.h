// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesettings/SettingsKeys.h"

#include <QList>

struct Controls;
class QWidget;

// The controls of the settings keys, aligned with settingKeys(): opening and saving go through this one table.
class SettingsBinding {
public:
    // Takes the controls of the settings keys, once their pages are made.
    void bind(const Controls& controls);
    bool isBound() const { return !m_widgets.isEmpty(); }

    // What each control holds: check boxes their state ("0", "1", "2"), text and combo boxes their text.
    SettingsValues gather() const;
    // Puts each value into its control. A control without a value, or one that cannot take the value whole, keeps
    // what it shows.
    void apply(const SettingsValues& values) const;

    QWidget* widget(qsizetype index) const { return m_widgets.value(index); }

private:
    QList<QWidget*> m_widgets;
};
