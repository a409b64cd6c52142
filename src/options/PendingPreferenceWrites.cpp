// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/PendingPreferenceWrites.h"

#include "ini/IniAccess.h"
#include "options/ProfileKeys.h"

#include <algorithm>

namespace {

PendingPreferenceWrites* g_active = nullptr;

// The interval between attempts: a writer holds the lock for milliseconds, a stopped one for as long as it likes.
constexpr int kRetryMs = 250;

} // namespace

void toldByTheWindow(const IniResult& result)
{
    Q_ASSERT(g_active || result.ok());
    Q_UNUSED(result);
}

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
        if (const QString why = IniFile::refusalReason(w.section, w.key, w.value); !why.isEmpty()) {
            // Nothing to keep: the file cannot hold the value at all. Told all the same, as every failed write is.
            emit failed(why);
            return IniResult::refused(why);
        }
        writes.append(w);
        if (!m_mirror.isEmpty() && w.section == kInUseSection && isProfileKey(w.key))
            writes.append({m_mirror, w.key, w.value});
    }
    keep(file, writes);
    // While the lock is held the timer retries; writing past what waits would change the order the file sees.
    if (m_state == State::Busy)
        return IniResult::busy(m_reason);
    const IniResult result = storeKept(file, 0);
    if (result.ok()) {
        if (m_kept.isEmpty())
            setState(State::Stored, {});
    } else if (result.status == IniResult::Busy) {
        setState(State::Busy, result.message);
        m_retry.start();
        return IniResult::busy(tr("The preference file is busy; the change is kept and saved when it is free."));
    } else {
        setState(State::Failed, result.message);
        emit failed(result.message);
    }
    return result;
}

void PendingPreferenceWrites::keep(const QString& file, const QList<PreferenceWrite>& writes)
{
    // Behind what is kept already, so that the file sees the writes in their order; a later value of a key wins.
    for (const PreferenceWrite& w : writes) {
        m_kept.removeIf([&](const Kept& k) { return k.file == file && k.section == w.section && k.key == w.key; });
        m_kept.append({file, w.section, w.key, w.value});
    }
}

IniResult PendingPreferenceWrites::storeKept(const QString& file, int timeoutMs)
{
    IniBatch batch(file, EightBit::Utf8, ReadLock::None);
    IniResult result;
    for (const Kept& k : std::as_const(m_kept)) {
        if (k.file != file || !result.ok())
            continue;
        const IniResult one = batch.write(k.section, k.key, k.value);
        // A value the file refuses was checked when it was kept, so hardly ever: it is left out alone.
        if (one.status == IniResult::Refused)
            qWarning("%s", qPrintable(one.message));
        else
            result = one;
    }
    if (result.ok())
        result = batch.commit(timeoutMs);
    if (result.ok())
        m_kept.removeIf([&](const Kept& k) { return k.file == file; });
    return result;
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

QList<QByteArray> PendingPreferenceWrites::keptKeys(const QString& file, const QByteArray& section) const
{
    QList<QByteArray> keys;
    for (const Kept& k : m_kept) {
        if (k.file == file && k.section == section)
            keys.append(k.key);
    }
    return keys;
}

QStringList PendingPreferenceWrites::keptNames() const
{
    QStringList names;
    for (const Kept& k : m_kept) {
        const QString name = QString::fromUtf8(k.key);
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

bool PendingPreferenceWrites::flush(QString* error, int timeoutMs)
{
    while (!m_kept.isEmpty()) {
        const IniResult result = storeKept(m_kept.first().file, timeoutMs);
        if (result.ok())
            continue;
        if (error)
            *error = result.message;
        if (result.status == IniResult::Busy) {
            setState(State::Busy, result.message);
            if (!m_retry.isActive())
                m_retry.start();
        } else {
            // No retry mends a full disk or a read-only file by itself: the next write tries again.
            m_retry.stop();
            const bool news = m_state != State::Failed || m_reason != result.message;
            setState(State::Failed, result.message);
            if (news)
                emit failed(result.message);
        }
        return false;
    }
    m_retry.stop();
    setState(State::Stored, {});
    return true;
}

void PendingPreferenceWrites::discard()
{
    m_kept.clear();
    m_retry.stop();
    setState(State::Stored, {});
}

void PendingPreferenceWrites::retry()
{
    (void)flush(nullptr, 0);
}

void PendingPreferenceWrites::setState(State state, const QString& reason)
{
    m_reason = reason;
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
