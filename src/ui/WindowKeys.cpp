// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowKeys.h"

#include "app/Prompts.h"
#include "options/LaunchOptions.h"
#include "ui/Controls.h"
#include "ui/WindowMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

WindowKeys::WindowKeys(QWidget& window, const WindowMenus& menus, const Controls& controls, Prompts& prompts)
    : QObject(&window), m_window(window), m_menus(menus), m_prompts(prompts)
{
    for (const LaunchField& field : launchFields()) {
        auto* button = qobject_cast<QPushButton*>(controls.byName(QString::fromLatin1(field.helpButton)));
        Q_ASSERT(button);
        // F1 gives the focused option's help, so the 38 buttons would only double the Tab chain; they stay
        // clickable and on the accessibility bus.
        button->setFocusPolicy(Qt::NoFocus);
        const QString text = QCoreApplication::translate("LaunchOptions", field.helpText);
        connect(button, &QPushButton::clicked, this, [this, text] { m_prompts.information(text); });
    }
    qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys()
{
    qApp->removeEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A menu shortcut belongs to the window, enabled or not: text fields bind Ctrl+C, Ctrl+X and, on a desktop, Ctrl+U
    // and other Ctrl letters to edits of their own. Claiming the override lets the shortcut map run an enabled item;
    // a disabled item's key comes back as a key press, which is eaten so that it does nothing at all.
    // Only copy and cut in a field with selected text keep their desktop meaning.
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    if (type == QEvent::KeyPress && key->keyCombination() == QKeyCombination(Qt::Key_F1) && showHelpFor(widget))
        return true;
    if (isCopyOrCutOfSelection(widget, pressed)) {
        // Claimed for the field: a read-only one would not claim copy itself, and the menu item would run.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    if (m_menus.isShortcut(pressed)) {
        if (type == QEvent::ShortcutOverride)
            event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool WindowKeys::isCopyOrCutOfSelection(QWidget* widget, const QKeySequence& pressed)
{
    if (pressed != QKeySequence(Qt::CTRL | Qt::Key_C) && pressed != QKeySequence(Qt::CTRL | Qt::Key_X))
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->hasSelectedText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return text->textCursor().hasSelection();
    return false;
}

bool WindowKeys::showHelpFor(QWidget* widget)
{
    // The focused option, or the option whose list holds the focused line.
    for (QWidget* w = widget; w && w != &m_window; w = w->parentWidget()) {
        const QString name = w->objectName();
        for (const LaunchField& field : launchFields()) {
            if (field.controlName() == name || QString::fromLatin1(field.helpButton) == name) {
                m_prompts.information(QCoreApplication::translate("LaunchOptions", field.helpText));
                return true;
            }
        }
    }
    return false;
}

InputShutOut::InputShutOut(QWidget& window) : m_window(window)
{
    qApp->installEventFilter(this);
}

InputShutOut::~InputShutOut()
{
    qApp->removeEventFilter(this);
}

bool InputShutOut::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
        break;
    default:
        return false;
    }
    // The window's menu commands are reached through their actions' shortcuts.
    if (qobject_cast<QAction*>(watched))
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == &m_window;
}
