// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Prompts.h"

#include <QString>

#include <optional>

class QComboBox;

// Asks for a file below the game folder (the current folder when the game folder is empty). The dialog starts in
// `subfolder` ("Maps", "Textures", "System"), found without regard to letter case; the process's current folder is
// left alone. Where the subfolder is missing the dialog starts in the game folder (or, failing that, the home
// folder) and the choice still counts: dropping a file the user picked would report a failure as success. A save
// dialog may propose a name.
std::optional<QString> pickGameFile(Prompts& prompts, const QString& gameFolder, const QString& subfolder,
                                    const QString& title, const QString& pattern,
                                    Prompts::FileMode mode = Prompts::FileMode::Open, const QString& proposedName = {},
                                    bool confirmOverwrite = true);

// The own name of the existing file that `path` designates, with its extension and as the file system spells it;
// the empty text when no such file exists (a name typed into the dialog that matches nothing).
QString nameCut(const QString& path);

// `path` relative to `folder` when it lies inside it (compared without regard to letter case, as the game matches
// its files), with the host's separators; nothing when it lies elsewhere.
std::optional<QString> pathBelow(const QString& folder, const QString& path);

// Refills an editable list with the skins that the description file of `package` names and selects the first, which
// also makes it the list's text. No description file, or an empty one, leaves the list empty with nothing selected.
void fillSkinList(QComboBox& list, const QString& gameFolder, const QString& package);
// Refills the list with the skins of `package` (none for an empty one) without touching its text or telling anyone:
// the text is a stored option, which only its own restore may set, and need not be one of the items.
void refillSkinListKeepingText(QComboBox& list, const QString& gameFolder, const QString& package);
