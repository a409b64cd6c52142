#pragma once

#include "gamesettings/SettingsKeys.h"
#include "ini/IniFile.h"

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QList>
#include <QString>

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

// Reads all settings keys; a control whose value cannot be decoded is missing from the result (it keeps its value).
// The batch form reads the file once; the other reads it once per key.
SettingsValues readSettings(const QString& file);
SettingsValues readSettingsOneByOne(const QString& file);

// The writes that saving `values` makes, in order: the 171 keys, each bot's class key (when its skin names one)
// between its skill and its skin. A control missing from `values` counts as empty or clear.
QList<IniWrite> settingsWrites(const SettingsValues& values);

struct SaveOutcome {
    bool copied = false; // the game's own settings file was copied over the target first
    QString copyError;   // why the copy step failed; the keys were then written into the target as it was
    IniResult result;    // the writing of the keys
    bool ok() const { return copyError.isEmpty() && result.ok(); }
};

// Saves into `target`: unless it is the game's own settings file, it is first replaced by a copy of that file; then
// the keys are written. The batch form reads and writes once; the other copies the file and writes key by key.
SaveOutcome saveSettings(const SettingsValues& values, const QString& target, const QString& gameFolder);
SaveOutcome saveSettingsOneByOne(const SettingsValues& values, const QString& target, const QString& gameFolder);
