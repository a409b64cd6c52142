// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"

#include <QString>

// A plan written out as text that a shell or cmd reads back as the same words: the line that --print-launch and the
// runner dialog show, and the line that a saved launcher file holds.

// The whole command for a POSIX shell: the change of folder, the variables, then every word quoted. One line. For a
// Windows plan the .bat's line instead (batchCommandLine).
QString shellCommand(const LaunchPlan& plan);

// The .bat's one line, without its line end: a change to the game's folder (cd /d, the line stops when it fails), then
// the game's path in double quotes (cmd then takes & ^ and blanks in it literally), then the rest of the line with
// the characters cmd would act on escaped. Windows plans only.
QString batchCommandLine(const LaunchPlan& plan);

// One word for the shell: single-quoted, a quote inside written as '\''.
QString shellQuoted(const QString& word);

// Text for a cmd batch line, read back by cmd as `text`: % doubled everywhere, ^ & | < > escaped with ^ outside of
// double quotes (inside them cmd takes them literally, and a caret would stay).
QString cmdEscaped(const QString& text);
