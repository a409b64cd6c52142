// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Prompts;
class QKeySequence;
class QWidget;
class WindowMenus;
struct Controls;

// The window's keys: its menu shortcuts win over the text fields' own bindings, copy and cut of selected text keep
// their desktop meaning, and F1 (or an option's "?" button) gives the option's help.
class WindowKeys : public QObject {
    Q_OBJECT
public:
    WindowKeys(QWidget& window, const WindowMenus& menus, const Controls& controls, Prompts& prompts);
    ~WindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isCopyOrCutOfSelection(QWidget* widget, const QKeySequence& pressed);
    bool showHelpFor(QWidget* widget);

    QWidget& m_window;
    const WindowMenus& m_menus;
    Prompts& m_prompts;
};

// Shuts the user's input to `window` out while it lives: closing waits for the secret service in an event loop, and
// nothing done in the window meanwhile may start a launch, open a dialog or close it again. Prompts, windows of
// their own, still take their answers.
class InputShutOut : public QObject {
    Q_OBJECT
public:
    explicit InputShutOut(QWidget& window);
    ~InputShutOut() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};
