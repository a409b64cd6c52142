#include "gamesettings/SettingsFile.h"

#include "ini/FileSystem.h"
#include "ini/IniAccess.h"

namespace {

template <class Reader> SettingsValues decodeAll(Reader read)
{
    SettingsValues values;
    const QList<SettingKey>& keys = settingKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        values.set(i, decodeSetting(keys[i].encoding, decode8(read(keys[i]), EightBit::Windows1252)));
    return values;
}

// The copy source is found without regard to letter case, as the game finds its own files.
QString gameSettingsOnDisk(const QString& gameFolder)
{
    return resolveNoCase(gameFolder, QStringLiteral("System/Varnok.ini"));
}

bool readCopySource(const QString& gameFolder, QByteArray* content, QString* error)
{
    const QString source = gameSettingsOnDisk(gameFolder);
    switch (readWholeFile(source, content, error)) {
    case ReadStatus::Ok:
        return true;
    case ReadStatus::Missing:
        *error = QStringLiteral("the game's settings file %1 does not exist").arg(QDir::toNativeSeparators(source));
        return false;
    case ReadStatus::Failed:
        return false;
    }
    return false;
}

IniResult firstFailure(const IniResult& current, const IniResult& next)
{
    return current.ok() ? next : current;
}

} // namespace

QString gameSettingsPath(const QString& gameFolder, QChar separator)
{
    return gameFolder + QStringLiteral("System") + separator + QStringLiteral("Varnok.ini");
}

bool isGameSettingsFile(const QString& gameFolder, const QString& target, QChar separator)
{
    return gameSettingsPath(gameFolder, separator).toLower() == target.toLower();
}

SettingsValues readSettings(const QString& file)
{
    const IniBatch batch(file, EightBit::Windows1252);
    return decodeAll([&](const SettingKey& key) { return batch.read(key.section, key.key); });
}

SettingsValues readSettingsOneByOne(const QString& file)
{
    return decodeAll(
        [&](const SettingKey& key) { return ReadIniValue(key.section, key.key, file, EightBit::Windows1252); });
}

QList<IniWrite> settingsWrites(const SettingsValues& values)
{
    QList<IniWrite> writes;
    writes.reserve(settingKeys().size() + kBotCount);
    const QList<SettingKey>& keys = settingKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const SettingKey& key = keys[i];
        const QString value = values.at(i).value_or(QString());
        if (key.key.startsWith("BotSkins[")) {
            // The class goes right after the bot's skill, which is the write just made.
            const QString botClass = botClassForSkin(value);
            if (!botClass.isEmpty())
                writes.append({key.section, "BotClasses" + key.key.mid(8), botClass});
        }
        if (std::optional<QString> encoded = encodeSetting(key.encoding, value))
            writes.append({key.section, key.key, *encoded});
    }
    return writes;
}

SaveOutcome saveSettings(const SettingsValues& values, const QString& target, const QString& gameFolder)
{
    SaveOutcome outcome;
    IniBatch batch(target, EightBit::Windows1252);
    if (!isGameSettingsFile(gameFolder, target)) {
        QByteArray content;
        if (readCopySource(gameFolder, &content, &outcome.copyError)) {
            batch.replaceContent(content);
            outcome.copied = true;
        }
    }
    IniResult result;
    for (const IniWrite& write : settingsWrites(values))
        result =
            firstFailure(result, batch.write(write.section, write.key, encode8(write.value, EightBit::Windows1252)));
    outcome.result = firstFailure(result, batch.commit());
    if (!outcome.result.ok())
        outcome.copied = false;
    return outcome;
}

SaveOutcome saveSettingsOneByOne(const SettingsValues& values, const QString& target, const QString& gameFolder)
{
    SaveOutcome outcome;
    if (!isGameSettingsFile(gameFolder, target)) {
        QByteArray content;
        if (readCopySource(gameFolder, &content, &outcome.copyError))
            outcome.copied = writeFileAtomically(target, content, &outcome.copyError);
    }
    IniResult result;
    for (const IniWrite& write : settingsWrites(values)) {
        result =
            firstFailure(result, WriteIniValue(write.section, write.key, encode8(write.value, EightBit::Windows1252),
                                               target, EightBit::Windows1252));
    }
    outcome.result = result;
    return outcome;
}
