// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

// NOLINTBEGIN(bugprone-macro-parentheses): class names stand bare
Controls Controls::bind(const QHash<QString, QWidget*>& widgets)
{
    // The full table is kept so that byName still reaches controls that have no typed handle.
    Controls c;
    c.named = widgets;
// qobject_cast gives null both for a missing name and for a widget of another class; the assertion
// fails only in the second case, where the name is present.
#define TOLVO_BIND(Class, name)                                                                                        \
    c.name = qobject_cast<Class*>(widgets.value(ControlName::name()));                                                 \
    Q_ASSERT_X(c.name || !widgets.contains(ControlName::name()), "Controls::bind", #name);
    TOLVO_CONTROLS(TOLVO_BIND)
#undef TOLVO_BIND
#define TOLVO_BIND_FAMILY(Class, name, count)                                                                          \
    for (int i = 0; i < (count); ++i) {                                                                                \
        c.name[static_cast<std::size_t>(i)] = qobject_cast<Class*>(widgets.value(ControlName::name(i)));               \
        Q_ASSERT_X(c.name[static_cast<std::size_t>(i)] || !widgets.contains(ControlName::name(i)), "Controls::bind",   \
                   #name);                                                                                             \
    }
    TOLVO_CONTROL_FAMILIES(TOLVO_BIND_FAMILY)
#undef TOLVO_BIND_FAMILY
    return c;
}
// NOLINTEND(bugprone-macro-parentheses)

QVariant controlValue(const QWidget& control)
{
    // A widget class with no user property gives an invalid property and so a null QVariant.
    const QMetaProperty property = control.metaObject()->userProperty();
    return property.isValid() ? property.read(&control) : QVariant();
}

// For a widget with no user property the value is dropped without notice.
void setControlValue(QWidget& control, const QVariant& value)
{
    // An editable combo box's user property is its current text, whose setter sets the edit text: the text need not
    // be one of the list's items.
    if (const QMetaProperty property = control.metaObject()->userProperty(); property.isValid())
        property.write(&control, value);
}

QString controlText(const QWidget* control)
{
    // A button's user property is its checked state, which would read as the text "true" or
    // "false". A null control also gives the empty text.
    if (!control || qobject_cast<const QAbstractButton*>(control))
        return {};
    return controlValue(*control).toString();
}
