// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/PreferenceStore.h"

#include "ini/IniAccess.h"
#include "ini/Numbers.h"
#include "ini/files/FileSystem.h"
#include "options/PendingPreferenceWrites.h"

// A checked box is stored as "1", a clear one as "0"; checkFromStored reads both back to the same
// state.
QString checkStoredForm(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool checkFromStored(const QString& stored)
{
    // The leading number is rounded half to even before the test, so "1.4" rounds to 1 and checks
    // the box, while "1.5" rounds to 2 and "0.5" rounds to 0, and both leave it clear. Text
    // without a leading number gives no value and also leaves the box clear.
    const std::optional<double> number = LeadingNumber(stored);
    return number && roundHalfEven(*number) == 1.0;
}

QString closeOnLaunchStoredForm(bool checked)
{
    return checked ? QStringLiteral("True") : QStringLiteral("False");
}

bool closeOnLaunchFromStored(const QString& stored)
{
    // The comparison is exact and case-sensitive, so "true" or "TRUE" reads as unchecked.
    return stored == u"True";
}

PreferenceStore::PreferenceStore(QString file, QByteArray section)
    : m_file(std::move(file)), m_section(std::move(section))
{
}

QString PreferenceStore::readText(const QString& key) const
{
    // A value kept by the window's queue is newer than what the file holds, so it wins over the
    // file.
    if (const PendingPreferenceWrites* pending = PendingPreferenceWrites::active()) {
        if (const std::optional<QByteArray> kept = pending->kept(m_file, section(), key.toUtf8()))
            return QString::fromUtf8(*kept);
    }
    return QString::fromUtf8(
        IniBatch(m_file, EightBit::Utf8, PendingPreferenceWrites::readLock()).read(section(), key.toUtf8()));
}

QList<QByteArray> PreferenceStore::keys() const
{
    // The file's keys come first, in file order. Kept keys the file does not hold yet are appended
    // after them, each once.
    QList<QByteArray> keys = IniBatch(m_file, EightBit::Utf8, PendingPreferenceWrites::readLock()).keys(m_section);
    if (const PendingPreferenceWrites* pending = PendingPreferenceWrites::active()) {
        for (const QByteArray& key : pending->keptKeys(m_file, m_section)) {
            if (!keys.contains(key))
                keys.append(key);
        }
    }
    return keys;
}

QStringList PreferenceStore::readTexts(const QStringList& keys) const
{
    // One read of the file serves every key asked for. The kept value is still looked up key by
    // key and wins over the file.
    const IniBatch batch(m_file, EightBit::Utf8, PendingPreferenceWrites::readLock());
    const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
    QStringList values;
    for (const QString& key : keys) {
        const QByteArray name = key.toUtf8();
        const std::optional<QByteArray> kept = pending ? pending->kept(m_file, section(), name) : std::nullopt;
        values.append(QString::fromUtf8(kept ? *kept : batch.read(section(), name)));
    }
    return values;
}

IniResult PreferenceStore::writeText(const QString& key, const QString& value) const
{
    // A single value goes through writeTexts, so the queue and the no-queue paths stay the same
    // for one key and for many.
    return writeTexts({{key, value}});
}

IniResult PreferenceStore::writeTexts(const QList<std::pair<QString, QString>>& values) const
{
    QList<PreferenceWrite> writes;
    for (const auto& [key, value] : values)
        writes.append({m_section, key.toUtf8(), value.toUtf8()});
    // With a window queue active, the queue stores the values at once or keeps them. It never
    // waits for the lock here.
    if (PendingPreferenceWrites* pending = PendingPreferenceWrites::active())
        return pending->write(m_file, writes);
    if (writes.size() == 1)
        return WriteIniValue(m_section, writes.first().key, writes.first().value, m_file);
    // Every value is written into the batch first, and a failing write returns before commit. So
    // either the whole set reaches the file or none of it does.
    IniBatch batch(m_file, EightBit::Utf8, PendingPreferenceWrites::readLock());
    for (const PreferenceWrite& w : std::as_const(writes)) {
        if (const IniResult result = batch.write(w.section, w.key, w.value); !result.ok())
            return result;
    }
    return batch.commit();
}

IniResult PreferenceStore::keepPrivate() const
{
    QString error;
    // The resolved path is narrowed, and on failure the reason is returned. A default result means
    // success.
    if (!restrictToOwner(resolveIniPath(m_file), &error))
        return IniResult::failed(error);
    return {};
}

bool PreferenceStore::readCloseOnLaunch() const
{
    // The value goes through readText, so a kept value counts here as well.
    return closeOnLaunchFromStored(readText(QString::fromLatin1(kCloseOnLaunchKey)));
}

IniResult PreferenceStore::writeCloseOnLaunch(bool checked) const
{
    return writeText(QString::fromLatin1(kCloseOnLaunchKey), closeOnLaunchStoredForm(checked));
}

LaunchOptions PreferenceStore::readOptions() const
{
    const IniBatch batch(m_file, EightBit::Utf8, PendingPreferenceWrites::readLock());
    LaunchOptions options;
    for (const LaunchField& field : launchFields()) {
        const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
        // As in readTexts, a value kept by the queue replaces the one in the file.
        const std::optional<QByteArray> kept = pending ? pending->kept(m_file, section(), field.key) : std::nullopt;
        const QString stored = QString::fromUtf8(kept ? *kept : batch.read(section(), field.key));
        // Check fields become a state through checkFromStored; every other field keeps its stored
        // text unchanged.
        if (field.kind == FieldKind::Check)
            options.setChecked(field.controlName(), checkFromStored(stored));
        else
            options.setText(field.controlName(), stored);
    }
    return options;
}
