#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own 32 x 32 icon, drawn rather than shipped so that no image file has to travel with the program.
QPixmap appIconPixmap();
QIcon appIcon();
