// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fakes.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QTest>

// The title as the desktop shows it: "[*]" is the modified mark, "[*][*]" a literal "[*]".
inline QString shownTitle(const QWidget& window)
{
    QString title = window.windowTitle();
    title.replace(QStringLiteral("[*][*]"), QStringLiteral("\x01"));
    title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
    return title.replace(u'\x01', QStringLiteral("[*]"));
}

// The real window with fake prompts and a fake launcher, made afresh for each test function: init() calls
// makeWindow(), cleanup() removeWindow(). The tests act on the members directly.
class WindowFixture {
protected:
    void makeWindow(SecretStore* secrets = nullptr)
    {
        m_prompts = new FakePrompts;
        m_launcher = new FakeLauncher;
        m_window = new MainWindow(*m_prompts, *m_launcher, secrets);
    }

    // Shows the window and gives it the focus: without a window manager (bare Xvfb) nothing else would.
    [[nodiscard]] bool showActive()
    {
        m_window->show();
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window);
        return QTest::qWaitForWindowActive(m_window);
    }

    void removeWindow()
    {
        delete m_window;
        delete m_prompts;
        delete m_launcher;
        m_window = nullptr;
        m_prompts = nullptr;
        m_launcher = nullptr;
    }

    FakePrompts* m_prompts = nullptr;
    FakeLauncher* m_launcher = nullptr;
    MainWindow* m_window = nullptr;
};
