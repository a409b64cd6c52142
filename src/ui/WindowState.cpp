// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowState.h"

#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"
#include <QWidget>

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {

// Room for a title bar and borders before the window manager has told their real size.
constexpr int kGuessedTitle = 32;
constexpr int kGuessedBorder = 4;

// The size asked for, and the size the screen's room gave for it: a window the user did not resize keeps asking for
// the first, so that a run on a small screen or at a large scale does not shrink the next one. Sizes are in Qt's
// device-independent pixels throughout.
constexpr char kWantedSize[] = "tolvoWantedSize";
constexpr char kGivenSize[] = "tolvoGivenSize";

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

QSize fitToRoom(QSize wanted, QSize whole, QSize room, int bar)
{
    // Cut in one direction below the pages' whole size, the pages scroll that way and their scroll bar takes room
    // from the other: that room is added where the screen has it, so that a window too tall for the screen still shows
    // its whole width. Only as much as the pages need, so that a size saved with the bar in it gains nothing more.
    QSize fitting = wanted;
    if (wanted.height() > room.height() && whole.height() > room.height())
        fitting.setWidth(std::max(wanted.width(), std::min(wanted.width(), whole.width()) + bar));
    if (wanted.width() > room.width() && whole.width() > room.width())
        fitting.setHeight(std::max(wanted.height(), std::min(wanted.height(), whole.height()) + bar));
    return fitting.boundedTo(room);
}

void placeOnScreen(QWidget* window, QSize size, QSize whole, std::optional<QPoint> framePos)
{
    const QScreen* screen = screenFor(window, framePos);
    if (!screen) {
        window->resize(size);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins m = frameMargins(window);
    const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize client = fitToRoom(size, whole, room, bar).expandedTo(window->minimumSize().boundedTo(room));
    window->resize(client);
    window->setProperty(kWantedSize, size);
    window->setProperty(kGivenSize, client);
    const QSize frame = client.grownBy(m);
    const QPoint wanted = framePos && screenFor(window, framePos) == screen
                              ? *framePos
                              : area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    window->move(clampInto(area, frame, wanted));
}

void keepOnScreen(QWidget* window, QSize whole)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QSize wanted = window->property(kWantedSize).toSize();
    placeOnScreen(window,
                  wanted.isValid() && window->size() == window->property(kGivenSize).toSize() ? wanted : window->size(),
                  whole, window->pos());
}

void saveWindowState(const QWidget& window, QSize whole, int page, const QString& openedFile)
{
    const PreferenceStore prefs;
    // The place the window has when it is neither minimised nor maximised: what it comes back to.
    QRect normal = window.normalGeometry();
    if (!normal.isValid())
        normal = window.geometry();
    const QMargins m = frameMargins(&window);
    const QPoint framePos =
        window.isMaximized() || window.isMinimized() ? normal.topLeft() - QPoint(m.left(), m.top()) : window.pos();
    // The size the user left; one that only the screen's room made smaller is stored as asked for. A window never
    // resized is marked as such: it opens whole next time, whatever the font and scale make that. A size the user
    // chose is marked too, as earlier versions stored the size the window opened at without a mark.
    QSize size = normal.size();
    bool natural = false;
    if (size == window.property(kGivenSize).toSize() && window.property(kWantedSize).toSize().isValid()) {
        size = window.property(kWantedSize).toSize();
        natural = size == whole;
    }
    QString place =
        QStringLiteral("%1,%2,%3,%4").arg(framePos.x()).arg(framePos.y()).arg(size.width()).arg(size.height());
    if (window.isMaximized())
        place += QStringLiteral(",max");
    place += natural ? QStringLiteral(",whole") : QStringLiteral(",chosen");
    toldByTheWindow(prefs.writeTexts({{QString::fromLatin1(kWindowPlaceKey), place},
                                      {QString::fromLatin1(kLastPageKey), QString::number(page)},
                                      {QString::fromLatin1(kOpenedIniFileKey), openedFile}}));
}

void restoreWindowState(QWidget& window, QSize whole, QTabWidget& tabs,
                        const std::function<void(const QString&)>& openFile)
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
            // The size as the user left it, larger than the pages or not; only the screen's room cuts it. A size
            // without a mark comes from an earlier version, which stored the size it opened at (cut to a layout or a
            // font of its time) even when the user never resized: the window opens whole instead.
            const QStringList marks = place.mid(4);
            const bool chosen = marks.contains(QStringLiteral("chosen")) && !marks.contains(QStringLiteral("whole"));
            const QSize size = chosen ? QSize(w, h) : whole;
            placeOnScreen(&window, size, whole, onScreen ? std::optional<QPoint>(framePos) : std::nullopt);
            if (marks.contains(QStringLiteral("max")))
                window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
    }
    bool pageOk = false;
    const int page = prefs.readText(QString::fromLatin1(kLastPageKey)).toInt(&pageOk);
    if (pageOk && page >= 0 && page < tabs.count())
        tabs.setCurrentIndex(page);
    const QString opened = prefs.readText(QString::fromLatin1(kOpenedIniFileKey));
    if (!opened.isEmpty() && QFileInfo(opened).isFile())
        openFile(opened);
}
