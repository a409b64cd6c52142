// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesettings/SettingsKeys.h"
#include "ini/IniFile.h"
#include "ini/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One write of a settings save, in the order in which it is made.
struct IniWrite {
    QByteArray section;
    QByteArray key;
    QString value;
};

// The game's own settings file below the game folder, as text: the folder, "System", the separator, "Varnok.ini".
QString gameSettingsPath(const QString& gameFolder, QChar separator = QDir::separator());

// Whether `target` names the game's own settings file; the texts are compared in lower case, as they stand.
bool isGameSettingsFile(const QString& gameFolder, const QString& target, QChar separator = QDir::separator());

// The characters of `text` that the game's code page cannot hold, each once, in the order they first appear. A save
// would write "?" in their place.
QString unwritableCharacters(QStringView text);

// Reads all settings keys; a control whose value cannot be decoded is missing from the result (it keeps its value).
// A file that exists but cannot be read gives no values at all, so that no control is blanked, and its reason in
// `error`; a missing file reads as one without any of the keys. The file is read once.
SettingsValues readSettings(const QString& file, QString* error = nullptr);

// The writes that saving `values` makes, in order: the 171 keys, each bot's class key (when its skin names one)
// between its skill and its skin. A control missing from `values` counts as empty or clear. A value that cannot be
// formed (a percentage too large to convert) skips its key; its control is added to `unformed`.
QList<IniWrite> settingsWrites(const SettingsValues& values, QStringList* unformed = nullptr);

struct SaveOutcome {
    bool copied = false;  // the game's own settings file was copied over the target first
    QString copyError;    // why the copy step failed; the keys were then written into the target as it was
    IniResult result;     // the writing of the keys
    QStringList unformed; // controls whose value could not be formed: their keys were skipped
    bool ok() const { return copyError.isEmpty() && result.ok(); }
};

// Saves into `target`: unless it is the game's own settings file, it is first replaced by a copy of that file; then
// the keys are written. The file is read and written once.
SaveOutcome saveSettings(const SettingsValues& values, const QString& target, const QString& gameFolder);

// The copy step of a save drops whatever only the old target held, so its previous content is kept beside it as
// NAME.bak (one generation, replaced on the next save). Nothing to keep (no target yet, or the target is the game's
// own settings file) succeeds; a failure gives its reason.
QString backupPath(const QString& target);
bool keepBackup(const QString& target, const QString& gameFolder, QString* error);
