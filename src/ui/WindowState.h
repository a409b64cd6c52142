// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

class QTabWidget;
class QWidget;

// Where the window stands and what it showed, kept in the preference file between runs: its place and size, whether
// it was maximised, the last page and the opened settings file.

// The client size for `wanted` within `room` (both without the frame), for a window whose pages show whole at
// `whole`: where the room cuts the pages in one direction, a scroll bar's room (`bar`) is added in the other as far as
// the room allows and the pages need.
QSize fitToRoom(QSize wanted, QSize whole, QSize room, int bar);
// Sizes `window`, whose pages show whole at `whole`, to `size` within the available area of its screen and puts its
// frame at `framePos`, or centres it when there is none; the title bar always stays on the screen.
void placeOnScreen(QWidget* window, QSize size, QSize whole, std::optional<QPoint> framePos);
// Once the window manager's frame is known: moves and shrinks the window so that its frame lies on its screen.
void keepOnScreen(QWidget* window, QSize whole);

void saveWindowState(const QWidget& window, QSize whole, int page, const QString& openedFile);
// Restores the place (when it is still on a screen) and the page, and hands the opened settings file (when it still
// exists) to `openFile`.
void restoreWindowState(QWidget& window, QSize whole, QTabWidget& tabs,
                        const std::function<void(const QString&)>& openFile);

// Preference keys.
inline constexpr char kWindowPlaceKey[] = "WindowPlace";
inline constexpr char kLastPageKey[] = "LastPage";
// The opened settings file is kOpenedIniFileKey (options/LaunchOptions.h): a profile holds it too.
