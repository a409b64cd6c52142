// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options/LaunchOptions.h"

#include <QChar>
#include <QDir>
#include <QString>

// The player class that a skin name asks for ("?class=" and the class), or the empty text. The start of the skin is
// compared with regard to letter case.
QString playerClassFragment(QStringView skin);

// The line that starts the game: the executable below the game folder, the level URL with its options, the
// switches and the key options, each item only when its field is set, every part closed by one blank. Texts are
// inserted as they stand, except that the line never holds CR or LF. `separator` joins "System" and "Varnok.exe" the
// way the host writes paths; a backslash also replaces every slash in the folder, so that the line holds one kind.
QString composeCommandLine(const LaunchOptions& options, const QString& gameFolder,
                           QChar separator = QDir::separator());

// The game reads the level URL only up to its first blank. For the first URL field (in line order) whose text holds
// a blank, a warning that says what the game will see of it; the empty text when there is none. A password's part
// is not shown. `named`, when given, gets the field's control name.
QString urlBlankWarning(const LaunchOptions& options, QString* named = nullptr);

// How a password is shown wherever the line is shown: the same for every password, so that not even its length
// shows. Launching and saved launchers use the real text.
inline constexpr char kMaskedPassword[] = "******";
LaunchOptions withMaskedPassword(LaunchOptions options);
