// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesettings/SettingsFile.h"

// The settings file read and saved the plain way, one profile call per key, as the window's commands first did. The
// batch forms in SettingsFile must leave the same bytes and read the same values: the tests compare them, and the
// benchmark measures what the batches save.

// Reads every settings key with its own ReadIniValue; the file is read once per key.
SettingsValues readSettingsOneByOne(const QString& file);

// Copies the game's own settings file over `target` (unless it is that file), then writes each key with its own
// WriteIniValue.
SaveOutcome saveSettingsOneByOne(const SettingsValues& values, const QString& target, const QString& gameFolder);
