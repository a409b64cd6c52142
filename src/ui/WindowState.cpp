// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowState.h"

#include "options/PreferenceStore.h"
#include "ui/MainWindow.h"
#include "ui/SettingsCommands.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>

namespace {

// Room for a title bar and borders before the window manager has told their real size.
constexpr int kGuessedTitle = 32;
constexpr int kGuessedBorder = 4;

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (window->isVisible() && frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    return {kGuessedBorder, kGuessedTitle, kGuessedBorder, kGuessedBorder};
}

QScreen* screenFor(const QWidget* window, std::optional<QPoint> framePos)
{
    if (framePos) {
        // The title bar's left end must be on a screen, so that the window can be dragged.
        if (QScreen* screen = QGuiApplication::screenAt(*framePos + QPoint(kGuessedTitle, kGuessedTitle / 2)))
            return screen;
    }
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame's place that keeps a frame of `frameSize` inside `area`, as near to `wanted` as can be.
QPoint clampInto(QRect area, QSize frameSize, QPoint wanted)
{
    const int x = std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - frameSize.width()));
    const int y = std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frameSize.height()));
    return {x, y};
}

} // namespace

void placeOnScreen(QWidget* window, QSize size, std::optional<QPoint> framePos)
{
    const QScreen* screen = screenFor(window, framePos);
    if (!screen) {
        window->resize(size);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins m = frameMargins(window);
    const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    const QSize client = size.boundedTo(room).expandedTo(window->minimumSize().boundedTo(room));
    window->resize(client);
    const QSize frame = client.grownBy(m);
    const QPoint wanted = framePos && screenFor(window, framePos) == screen
                              ? *framePos
                              : area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    window->move(clampInto(area, frame, wanted));
}

void keepOnScreen(QWidget* window)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    placeOnScreen(window, window->size(), window->pos());
}

void saveWindowState(const MainWindow& window)
{
    const PreferenceStore prefs;
    // The place the window has when it is neither minimised nor maximised: what it comes back to.
    QRect normal = window.normalGeometry();
    if (!normal.isValid())
        normal = window.geometry();
    const QMargins m = frameMargins(&window);
    const QPoint framePos =
        window.isMaximized() || window.isMinimized() ? normal.topLeft() - QPoint(m.left(), m.top()) : window.pos();
    QString place =
        QStringLiteral("%1,%2,%3,%4").arg(framePos.x()).arg(framePos.y()).arg(normal.width()).arg(normal.height());
    if (window.isMaximized())
        place += QStringLiteral(",max");
    prefs.writeText(QString::fromLatin1(kWindowPlaceKey), place);
    prefs.writeText(QString::fromLatin1(kLastPageKey), QString::number(window.tabs()->currentIndex()));
    prefs.writeText(QString::fromLatin1(kOpenedIniFileKey), window.settingsCommands()->openedFile());
}

void restoreWindowState(MainWindow& window)
{
    const PreferenceStore prefs;
    const QStringList place = prefs.readText(QString::fromLatin1(kWindowPlaceKey)).split(u',');
    if (place.size() >= 4) {
        bool ok[4] = {};
        const int x = place[0].toInt(&ok[0]), y = place[1].toInt(&ok[1]);
        const int w = place[2].toInt(&ok[2]), h = place[3].toInt(&ok[3]);
        if (ok[0] && ok[1] && ok[2] && ok[3] && w > 0 && h > 0) {
            const QPoint framePos(x, y);
            // A place on a screen that is gone counts for nothing: the window is centred on the one it opens on.
            const bool onScreen = QGuiApplication::screenAt(framePos + QPoint(kGuessedTitle, kGuessedTitle / 2));
            placeOnScreen(&window, QSize(w, h).boundedTo(window.fullSize()),
                          onScreen ? std::optional<QPoint>(framePos) : std::nullopt);
            if (place.value(4) == u"max")
                window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
    }
    bool pageOk = false;
    const int page = prefs.readText(QString::fromLatin1(kLastPageKey)).toInt(&pageOk);
    if (pageOk && page >= 0 && page < window.tabs()->count())
        window.tabs()->setCurrentIndex(page);
    const QString opened = prefs.readText(QString::fromLatin1(kOpenedIniFileKey));
    if (!opened.isEmpty() && QFileInfo(opened).isFile())
        window.settingsCommands()->openFile(opened);
}
