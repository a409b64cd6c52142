// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PickerKeys.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

bool isPickerKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QKeyCombination key = static_cast<const QKeyEvent*>(event)->keyCombination();
    return key == QKeyCombination(Qt::AltModifier, Qt::Key_Down) || key == QKeyCombination(Qt::Key_F4);
}

void offerPicker(QLineEdit& field, const QString& caption, std::function<void()> pick)
{
    // One icon for the 36 pickers: looking it up in the theme each time would slow the start.
    static const QIcon icon = field.style()->standardIcon(QStyle::SP_DirOpenIcon);
    QAction* action = field.addAction(icon, QLineEdit::TrailingPosition);
    action->setText(caption);
    action->setToolTip(caption);
    QObject::connect(action, &QAction::triggered, &field, std::move(pick));
}
