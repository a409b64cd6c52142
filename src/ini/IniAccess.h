// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini/IniFile.h"
#include "ini/files/FileSystem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The folder that holds the program's own configuration: %APPDATA%\Tolvo on Windows,
// $XDG_CONFIG_HOME/Tolvo (else ~/.config/Tolvo) elsewhere.
QString configFolder();

// A bare file name ("win.ini") names that file in the configuration folder; any other path is used as it is.
QString resolveIniPath(const QString& file);

// Reads and writes the disk on every call; nothing is cached between calls.
QByteArray ReadIniValue(QByteArrayView section, QByteArrayView key, const QString& file,
                        EightBit form = EightBit::Utf8);
// The same, telling a file that is there but cannot be read (no permission, a folder, a device, a loop of links)
// from a missing one: `error` gets the reason, and the empty text is returned. A missing file, section or key is
// no error.
QByteArray ReadIniValue(QByteArrayView section, QByteArrayView key, const QString& file, EightBit form, QString* error);
// The read, the change and the write hold the file's lock (FileWriteLock), so that writers in other processes
// never lose each other's changes. A lock that another program holds for more than 10 seconds fails the write with
// Busy and a reason that names the lock file.
IniResult WriteIniValue(QByteArrayView section, QByteArrayView key, QByteArrayView value, const QString& file,
                        EightBit form = EightBit::Utf8);
// The same, waiting at most `lockTimeoutMs` for the lock (0: not at all).
IniResult WriteIniValue(QByteArrayView section, QByteArrayView key, QByteArrayView value, const QString& file,
                        EightBit form, int lockTimeoutMs);

// Many reads and writes on one file: read once, applied in order, written once by commit(). The bytes that result
// are those that the same calls of WriteIniValue would leave.
//
// The file is not locked while a batch is open. commit() takes the lock and reads the file again: if another program
// changed it in the meantime, the batch's writes are applied, in order, to that newer content, as the same calls of
// WriteIniValue would have been (unless replaceContent set the content: then it replaces the file as it is).
class IniBatch {
public:
    // `lock`: how the file is read (readWholeFile); commit() reads it again under the write lock in any case.
    explicit IniBatch(const QString& file, EightBit form = EightBit::Utf8, ReadLock lock = ReadLock::Shared);

    // Starts from other content than the file's own (the copy step of a settings save); the target stays `file`.
    void replaceContent(const QByteArray& content);

    bool loadFailed() const { return m_loadFailed; }
    const QString& loadError() const { return m_loadError; }
    const QString& path() const { return m_path; }

    QByteArray read(QByteArrayView section, QByteArrayView key) const { return m_file.value(section, key); }
    IniResult write(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    // Removes the first section of that name (IniFile::removeSection).
    IniResult removeSection(QByteArrayView section);
    QList<QByteArray> sectionNames() const { return m_file.sectionNames(); }
    QList<QByteArray> keys(QByteArrayView section) const { return m_file.keys(section); }

    // Writes the file when anything changed (or replaceContent was used); a failed load refuses to write, so that
    // a file that could not be read is never replaced by a fragment of it.
    IniResult commit();
    // The same, waiting at most `lockTimeoutMs` for the lock (0: not at all); Busy when another program holds it.
    IniResult commit(int lockTimeoutMs);

private:
    struct Write {
        QByteArray section;
        QByteArray key;
        QByteArray value;
        bool removesSection = false;
    };

    QString m_path;
    EightBit m_form;
    IniFile m_file;
    bool m_loadFailed = false;
    bool m_replaced = false;
    bool m_dirty = false;   // a write changed the content since the last commit
    bool m_existed = false; // whether the file was there when last read or written
    QByteArray m_onDisk;    // its bytes then, to see a change by another program
    QList<Write> m_writes;  // the accepted writes since then, to apply again to such a change
    QString m_loadError;
};
