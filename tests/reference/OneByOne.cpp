// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneByOne.h"

#include "ini/IniAccess.h"
#include "ini/files/FileSystem.h"

SettingsValues readSettingsOneByOne(const QString& file)
{
    SettingsValues values;
    const QList<SettingKey>& keys = settingKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Each key opens and parses the file afresh. The raw bytes are converted from the game's
        // code page, then decoded by the key's encoding.
        const QByteArray stored = ReadIniValue(keys[i].section, keys[i].key, file, gameCodePage());
        // Values are stored by index, so slot i always belongs to settingKeys()[i].
        values.set(i, decodeSetting(keys[i].encoding, fromGameBytes(stored)));
    }
    return values;
}

SaveOutcome saveSettingsOneByOne(const SettingsValues& values, const QString& target, const QString& gameFolder)
{
    SaveOutcome outcome;
    // Unless the target is the game's own file, that file is copied over it first, so keys the
    // settings do not cover come from the game.
    if (!isGameSettingsFile(gameFolder, target)) {
        const QString source = resolveNoCase(gameFolder, QStringLiteral("System/Varnok.ini"));
        QByteArray content;
        switch (readWholeFile(source, &content, &outcome.copyError)) {
        case ReadStatus::Ok:
            outcome.copied = writeFileAtomically(target, content, &outcome.copyError);
            break;
        case ReadStatus::Missing:
            outcome.copyError =
                QStringLiteral("the game's settings file %1 does not exist").arg(QDir::toNativeSeparators(source));
            break;
        case ReadStatus::Failed:
            // On Failed, copyError keeps whatever readWholeFile put there.
            break;
        }
    }
    // The writes run even when the copy failed, and each one rewrites the target once.
    for (const IniWrite& write : settingsWrites(values, &outcome.unformed)) {
        const IniResult result =
            WriteIniValue(write.section, write.key, toGameBytes(write.value), target, gameCodePage());
        // Only the first failure is kept: with results ok, A failed, B failed, outcome.result ends
        // as A, and every write is still attempted.
        if (outcome.result.ok())
            outcome.result = result;
    }
    return outcome;
}
