// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's own icon, drawn rather than shipped so that no image file has to travel with the program. One design
// on a 32 x 32 grid gives the window icon, the PNGs of every size and the SVG that are installed for the desktop.
QPixmap appIconPixmap(); // 32 x 32
QIcon appIcon();
QImage appIconImage(int size);
QString appIconSvg();
