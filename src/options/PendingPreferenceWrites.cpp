// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/PendingPreferenceWrites.h"

#include "ini/IniAccess.h"
#include "options/PreferenceStore.h"
#include "options/Profiles.h"

#include <QMetaMethod>

#include <algorithm>

namespace {

PendingPreferenceWrites* g_active = nullptr;

// The interval between attempts: a writer holds the lock for milliseconds, a stopped one for as long as it likes.
constexpr int kRetryMs = 250;

} // namespace

PendingPreferenceWrites::PendingPreferenceWrites(QObject* parent) : QObject(parent)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &PendingPreferenceWrites::retry);
}

PendingPreferenceWrites::~PendingPreferenceWrites()
{
    if (g_active == this)
        g_active = nullptr;
    if (!m_kept.isEmpty()) {
        QString error;
        if (!flush(&error, m_lastWait))
            qWarning("%s", qPrintable(error));
    }
}

PendingPreferenceWrites* PendingPreferenceWrites::active()
{
    return g_active;
}

void PendingPreferenceWrites::activate()
{
    g_active = this;
}

IniResult PendingPreferenceWrites::write(const QString& file, const QByteArray& section, const QByteArray& key,
                                         const QByteArray& value)
{
    return write(file, QList<PreferenceWrite>{{section, key, value}});
}

IniResult PendingPreferenceWrites::write(const QString& file, const QList<PreferenceWrite>& requested)
{
    QList<PreferenceWrite> writes;
    for (const PreferenceWrite& w : requested) {
        if (const QString why = IniFile::refusalReason(w.section, w.key, w.value); !why.isEmpty())
            return IniResult::refused(why);
        writes.append(w);
        if (!m_mirror.isEmpty() && w.section == PreferenceStore::inUseSection() && isProfileKey(w.key))
            writes.append({m_mirror, w.key, w.value});
    }
    const bool waiting = std::any_of(m_kept.cbegin(), m_kept.cend(), [&](const Kept& k) { return k.file == file; });
    if (!waiting) {
        // Nothing kept for the file: the writes go through now, unless the lock is taken.
        IniResult result;
        if (writes.size() == 1) {
            const PreferenceWrite& w = writes.first();
            result = WriteIniValue(w.section, w.key, w.value, file, EightBit::Utf8, 0);
        } else {
            IniBatch batch(file, EightBit::Utf8, ReadLock::None);
            for (const PreferenceWrite& w : std::as_const(writes)) {
                if (result.ok())
                    result = batch.write(w.section, w.key, w.value);
            }
            if (result.ok())
                result = batch.commit(0);
        }
        if (result.status != IniResult::Busy)
            return result;
    }
    // Behind what is kept already, so that the file sees the writes in their order; a later value of a key wins.
    for (const PreferenceWrite& w : std::as_const(writes)) {
        m_kept.removeIf([&](const Kept& k) { return k.file == file && k.section == w.section && k.key == w.key; });
        m_kept.append({file, w.section, w.key, w.value});
    }
    setBusy(true);
    m_retry.start();
    return IniResult::busy(tr("The preference file is busy; the change is kept and saved when it is free."));
}

std::optional<QByteArray> PendingPreferenceWrites::kept(const QString& file, const QByteArray& section,
                                                        const QByteArray& key) const
{
    for (const Kept& k : m_kept) {
        if (k.file == file && k.section == section && k.key == key)
            return k.value;
    }
    return std::nullopt;
}

bool PendingPreferenceWrites::flush(QString* error, int timeoutMs)
{
    while (!m_kept.isEmpty()) {
        const QString file = m_kept.first().file;
        IniBatch batch(file, EightBit::Utf8, ReadLock::None);
        IniResult result;
        for (const Kept& k : std::as_const(m_kept)) {
            if (k.file != file || !result.ok())
                continue;
            const IniResult one = batch.write(k.section, k.key, k.value);
            // A value the file refuses (checked when it was kept, so hardly ever) is left out alone; the others go in.
            if (one.status == IniResult::Refused)
                qWarning("%s", qPrintable(one.message));
            else
                result = one;
        }
        if (result.ok())
            result = batch.commit(timeoutMs);
        if (result.status == IniResult::Busy) {
            if (error)
                *error = result.message;
            return false;
        }
        // Stored, or failed for another reason (a full disk, a read-only file), which no retry mends: a direct
        // write would have failed the same way, and the user is told so, as a direct write would tell.
        m_kept.removeIf([&](const Kept& k) { return k.file == file; });
        // Told after the values are gone: a prompt runs the event loop, and the retry must not find them again.
        if (!result.ok()) {
            if (isSignalConnected(QMetaMethod::fromSignal(&PendingPreferenceWrites::failed)))
                emit failed(result.message);
            else
                qWarning("%s", qPrintable(result.message));
        }
    }
    m_retry.stop();
    setBusy(false);
    return true;
}

void PendingPreferenceWrites::discard()
{
    m_kept.clear();
    m_retry.stop();
    setBusy(false);
}

void PendingPreferenceWrites::retry()
{
    flush(nullptr, 0);
}

void PendingPreferenceWrites::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}
