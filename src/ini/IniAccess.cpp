// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/IniAccess.h"

#include "host/Host.h"
#include "ini/files/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString configFolder()
{
    // cleanPath merges the separators, so a base that ends in "/" gives no doubled slash.
    return QDir::cleanPath(configBaseFolder() + QStringLiteral("/Tolvo"));
}

QString resolveIniPath(const QString& file)
{
    // An empty name, or one that isBareFileName rejects, is used as it is; for example "win.ini"
    // becomes configFolder() + "/win.ini".
    if (file.isEmpty() || !isBareFileName(file))
        return file;
    return configFolder() + u'/' + file;
}

namespace {

// Our own configuration folder is created on first use; any other missing folder makes the write fail.
bool isOurs(const QString& path)
{
    // The trailing "/" keeps the folder itself and siblings such as ".../TolvoX" out.
    return path.startsWith(configFolder() + u'/');
}

void prepareFolder(const QString& path)
{
    // The preferences may hold a server password, so the folder and a new file are private to the user.
    if (isOurs(path) && !QFileInfo::exists(configFolder())) {
        // Parents are created with default permissions, and only the configuration folder itself
        // is made owner-only. Whether this worked is left to the write that follows, which fails
        // if the folder is still missing.
        QDir().mkpath(QFileInfo(configFolder()).absolutePath());
        QDir().mkdir(configFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

IniResult save(const QString& path, const QByteArray& bytes)
{
    QString error;
    // New files in our own folder are owner-only; existing files and files elsewhere keep default
    // handling.
    if (!writeFileAtomically(path, bytes, &error, isOurs(path) ? NewFileAccess::OwnerOnly : NewFileAccess::Default))
        return IniResult::failed(error);
    return {IniResult::Written, {}};
}

} // namespace

QByteArray ReadIniValue(QByteArrayView section, QByteArrayView key, const QString& file, EightBit form)
{
    return ReadIniValue(section, key, file, form, nullptr);
}

QByteArray ReadIniValue(QByteArrayView section, QByteArrayView key, const QString& file, EightBit form, QString* error)
{
    // Cleared so that a missing file, which sets no error, leaves it empty; the value is then
    // empty as for a missing key.
    if (error)
        error->clear();
    QByteArray content;
    if (readWholeFile(resolveIniPath(file), &content, error) != ReadStatus::Ok)
        return {};
    // The whole file is parsed on every call; nothing is cached.
    return IniFile::fromBytes(content, form).value(section, key);
}

IniResult WriteIniValue(QByteArrayView section, QByteArrayView key, QByteArrayView value, const QString& file,
                        EightBit form)
{
    return WriteIniValue(section, key, value, file, form, kLockWaitMs);
}

IniResult WriteIniValue(QByteArrayView section, QByteArrayView key, QByteArrayView value, const QString& file,
                        EightBit form, int lockTimeoutMs)
{
    const QString path = resolveIniPath(file);
    if (path.isEmpty())
        return IniResult::failed(QCoreApplication::translate("IniAccess", "no file name given"));
    // Validation comes before any disk access, so a refused write creates no folder and takes no
    // lock.
    if (QString why = IniFile::refusalReason(section, key, value); !why.isEmpty())
        return IniResult::refused(std::move(why));
    prepareFolder(path);
    QString error;
    // The read must happen under the lock. If the file were read before locking, a writer in
    // between would have its change overwritten. The lock is released when `lock` goes out of
    // scope on return.
    FileWriteLock lock(path);
    if (!lock.acquire(&error, lockTimeoutMs))
        return IniResult::busy(error);
    QByteArray content;
    IniFile ini(form);
    switch (readWholeFile(path, &content, &error, ReadLock::HeldByCaller)) {
    case ReadStatus::Ok:
        ini = IniFile::fromBytes(content, form);
        break;
    // A missing file starts from an empty document of the requested form.
    case ReadStatus::Missing:
        break;
    case ReadStatus::Failed:
        return IniResult::failed(error);
    }
    const IniResult result = ini.setValue(section, key, value);
    // Refused or Unchanged results return without saving, so an unchanged value leaves the file
    // untouched.
    if (result.status != IniResult::Written)
        return result;
    const IniResult saved = save(path, ini.toBytes());
    // On success the setValue result is returned; a failed save replaces it.
    return saved.ok() ? result : saved;
}

IniBatch::IniBatch(const QString& file, EightBit form, ReadLock lock)
    : m_path(resolveIniPath(file)), m_form(form), m_file(form)
{
    // A failed load is kept; write, removeSection and commit all return its error from then on.
    switch (readWholeFile(m_path, &m_onDisk, &m_loadError, lock)) {
    case ReadStatus::Ok:
        m_file = IniFile::fromBytes(m_onDisk, form);
        m_existed = true;
        break;
    case ReadStatus::Missing:
        break;
    case ReadStatus::Failed:
        m_loadFailed = true;
        break;
    }
}

void IniBatch::replaceContent(const QByteArray& content)
{
    // The journal and load failure are dropped, since commit writes this content as it is and
    // never re-applies writes onto newer disk content.
    m_file = IniFile::fromBytes(content, m_form);
    m_loadFailed = false;
    m_loadError.clear();
    m_replaced = true;
    m_writes.clear();
}

IniResult IniBatch::write(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    if (m_loadFailed)
        return IniResult::failed(m_loadError);
    if (m_path.isEmpty())
        return IniResult::failed(QCoreApplication::translate("IniAccess", "no file name given"));
    const IniResult result = m_file.setValue(section, key, value);
    // Writes are journaled when ok() holds, which is tested apart from Written, while m_dirty
    // follows only actual changes. Replaced content keeps no journal.
    if (result.ok() && !m_replaced)
        m_writes.append({section.toByteArray(), key.toByteArray(), value.toByteArray(), false});
    if (result.status == IniResult::Written)
        m_dirty = true;
    return result;
}

IniResult IniBatch::removeSection(QByteArrayView section)
{
    if (m_loadFailed)
        return IniResult::failed(m_loadError);
    if (m_path.isEmpty())
        return IniResult::failed(QCoreApplication::translate("IniAccess", "no file name given"));
    const IniResult result = m_file.removeSection(section);
    if (result.ok() && !m_replaced)
        m_writes.append({section.toByteArray(), {}, {}, true});
    if (result.status == IniResult::Written)
        m_dirty = true;
    return result;
}

IniResult IniBatch::commit()
{
    return commit(kLockWaitMs);
}

IniResult IniBatch::commit(int lockTimeoutMs)
{
    if (m_loadFailed)
        return IniResult::failed(m_loadError);
    // With nothing changed, the lock is not taken and the disk not touched.
    if (!m_dirty && !m_replaced)
        return {IniResult::Unchanged, {}};
    prepareFolder(m_path);
    QString error;
    FileWriteLock lock(m_path);
    if (!lock.acquire(&error, lockTimeoutMs))
        return IniResult::busy(error);
    if (!m_replaced) {
        QByteArray now;
        const ReadStatus status = readWholeFile(m_path, &now, &error, ReadLock::HeldByCaller);
        if (status == ReadStatus::Failed)
            return IniResult::failed(error);
        const bool exists = status == ReadStatus::Ok;
        // A change is seen when the file appeared, vanished or has other bytes. For example, if
        // the batch read "a=1", another program wrote "a=1\r\nb=2", and the batch set a=3, then
        // commit writes "a=3\r\nb=2".
        if (exists != m_existed || now != m_onDisk) {
            // Another program wrote the file since it was read: apply this batch's writes to what it wrote.
            IniFile fresh = exists ? IniFile::fromBytes(now, m_form) : IniFile(m_form);
            for (const Write& w : std::as_const(m_writes)) {
                const IniResult result =
                    w.removesSection ? fresh.removeSection(w.section) : fresh.setValue(w.section, w.key, w.value);
                // A write that the newer content refuses stops the commit before anything is
                // saved.
                if (!result.ok())
                    return result;
            }
            m_file = std::move(fresh);
            m_onDisk = now;
            m_existed = exists;
            // If replaying the writes onto the newer content changes nothing, no save is needed
            // and the journal is cleared.
            if (!m_file.isModified()) {
                m_writes.clear();
                m_dirty = false;
                return {IniResult::Unchanged, {}};
            }
            // The writes stay until the save succeeds: should it fail, the next commit may find newer content again.
        }
    }
    const QByteArray bytes = m_file.toBytes();
    const IniResult saved = save(m_path, bytes);
    if (!saved.ok())
        return saved;
    // The bytes just written become the basis for detecting the next change by another program.
    m_onDisk = bytes;
    m_existed = true;
    m_writes.clear();
    m_dirty = false;
    // Cleared so that later writes are journaled and replayed again.
    m_replaced = false;
    return saved;
}
