// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesettings/SettingsFile.h"

#include "ini/IniAccess.h"
#include "ini/files/FileSystem.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

template <class Reader> SettingsValues decodeAll(Reader read)
{
    SettingsValues values;
    const QList<SettingKey>& keys = settingKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        values.set(i, decodeSetting(keys[i].encoding, fromGameBytes(read(keys[i]))));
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
        *error = QCoreApplication::translate("SettingsFile", "the game's settings file %1 does not exist")
                     .arg(QDir::toNativeSeparators(source));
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

QString unwritableCharacters(QStringView text)
{
    QString found;
    bool ascii = true;
    for (QChar ch : text)
        ascii = ascii && ch.unicode() < 0x80;
    if (ascii)
        return found;
    // One code point at a time, so that a character outside the basic plane is named whole.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView ch = text.sliced(i, length);
        i += length;
        if (fromGameBytes(toGameBytes(ch)) != ch && !found.contains(ch))
            found += ch;
    }
    return found;
}

QString gameSettingsPath(const QString& gameFolder, QChar separator)
{
    const QString folder = separator == u'\\' ? QString(gameFolder).replace(u'/', u'\\') : gameFolder;
    return folder + QStringLiteral("System") + separator + QStringLiteral("Varnok.ini");
}

bool isGameSettingsFile(const QString& gameFolder, const QString& target, QChar separator)
{
    // A file dialog or a typed path may use either separator on Windows.
    return QDir::fromNativeSeparators(gameSettingsPath(gameFolder, separator)).toLower() ==
           QDir::fromNativeSeparators(target).toLower();
}

SettingsValues readSettings(const QString& file, QString* error)
{
    const IniBatch batch(file, gameCodePage());
    if (batch.loadFailed()) {
        if (error)
            *error = batch.loadError();
        return {};
    }
    return decodeAll([&](const SettingKey& key) { return batch.read(key.section, key.key); });
}

QList<IniWrite> settingsWrites(const SettingsValues& values, QStringList* unformed)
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
        else if (unformed)
            unformed->append(key.control);
    }
    return writes;
}

SaveOutcome saveSettings(const SettingsValues& values, const QString& target, const QString& gameFolder)
{
    SaveOutcome outcome;
    IniBatch batch(target, gameCodePage());
    if (!isGameSettingsFile(gameFolder, target)) {
        QByteArray content;
        if (readCopySource(gameFolder, &content, &outcome.copyError)) {
            batch.replaceContent(content);
            outcome.copied = true;
        }
    }
    IniResult result;
    for (const IniWrite& write : settingsWrites(values, &outcome.unformed))
        result = firstFailure(result, batch.write(write.section, write.key, toGameBytes(write.value)));
    // A refused key would leave the file without it, and the copy step may already have dropped the old content:
    // nothing is written, as the failure says.
    outcome.result = result.ok() ? batch.commit() : result;
    if (!outcome.result.ok())
        outcome.copied = false;
    return outcome;
}

QString backupPath(const QString& target)
{
    return target + QStringLiteral(".bak");
}

bool keepBackup(const QString& target, const QString& gameFolder, QString* error)
{
    // A folder cannot be saved into; the save itself says so.
    if (isGameSettingsFile(gameFolder, target) || QFileInfo(target).isDir())
        return true;
    // Under the file's own lock (a lock of the backup's name would follow a planted link and make a lock file beside
    // its target): no other save copies the file meanwhile, so the temporary copies that a save killed mid-way left
    // (the administrator passwords among them) can go.
    FileWriteLock lock(target);
    if (!lock.acquire(error))
        return false;
    if (lock.isLocked())
        removeStaleTemporaries(backupPath(target));
    QByteArray content;
    switch (readWholeFile(target, &content, error, ReadLock::HeldByCaller)) {
    case ReadStatus::Missing:
        return true;
    case ReadStatus::Failed:
        return false;
    case ReadStatus::Ok:
        break;
    }
    // The backup holds what the file held (administrator passwords among it), so no one may read it who could not
    // read the file. It is a new file of ours with the file's mode from the start, never written through whatever
    // has its name: in a folder that others may write, that can be a link planted to a file of ours.
    return writeOwnFile(backupPath(target), content, target, error);
}
