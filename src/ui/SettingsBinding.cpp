// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SettingsBinding.h"

#include "ui/Controls.h"
#include "ui/SingleLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The settings file counts 0 clear, 1 checked, 2 greyed; Qt puts the greyed state in the middle.
constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

int fileState(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

} // namespace

void SettingsBinding::bind(const Controls& controls)
{
    m_widgets.clear();
    for (const SettingKey& key : settingKeys()) {
        QWidget* widget = controls.byName(key.control);
        Q_ASSERT(widget);
        // A pasted line break could not be written into the file and would fail the whole save.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            keepSingleLine(*edit);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            keepSingleLine(*combo);
        m_widgets.append(widget);
    }
}

SettingsValues SettingsBinding::gather() const
{
    SettingsValues values;
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
        QWidget* widget = m_widgets[i];
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            values.set(i, QString::number(fileState(box->checkState())));
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            values.set(i, edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            values.set(i, combo->currentText());
    }
    return values;
}

void SettingsBinding::apply(const SettingsValues& values) const
{
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
        const std::optional<QString>& value = values.at(i);
        if (!value)
            continue;
        QWidget* widget = m_widgets[i];
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            bool ok = false;
            const int state = value->toInt(&ok);
            if (!ok || state < 0 || state > 2)
                continue;
            // Only a file puts a box into the greyed state; a click then leaves it for good.
            box->setTristate(state == 2);
            box->setCheckState(kStates[state]);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // A longer text would be cut, and the cut text saved back.
            // Laying out a text is the dearest part of filling the window; an unchanged one needs none.
            if (value->size() <= edit->maxLength() && edit->text() != *value)
                edit->setText(*value);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->lineEdit() && value->size() <= combo->lineEdit()->maxLength() && combo->currentText() != *value)
                combo->setEditText(*value);
        }
    }
}
