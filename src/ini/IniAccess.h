#pragma once

#include "ini/IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The folder that holds the program's own configuration: %APPDATA%\Tolvo on Windows,
// $XDG_CONFIG_HOME/Tolvo (else ~/.config/Tolvo) elsewhere.
QString configFolder();

// A bare file name ("win.ini") names that file in the configuration folder; any other path is used as it is.
QString resolveIniPath(const QString& file);

// Reads and writes the disk on every call; nothing is cached between calls.
QByteArray ReadIniValue(QByteArrayView section, QByteArrayView key, const QString& file,
                        EightBit form = EightBit::Utf8);
IniResult WriteIniValue(QByteArrayView section, QByteArrayView key, QByteArrayView value, const QString& file,
                        EightBit form = EightBit::Utf8);

// Many reads and writes on one file: read once, applied in order, written once by commit(). The bytes that result
// are those that the same calls of WriteIniValue would leave.
class IniBatch {
public:
    explicit IniBatch(const QString& file, EightBit form = EightBit::Utf8);

    // Starts from other content than the file's own (the copy step of a settings save); the target stays `file`.
    void replaceContent(const QByteArray& content);

    bool loadFailed() const { return m_loadFailed; }
    const QString& loadError() const { return m_loadError; }
    const QString& path() const { return m_path; }

    QByteArray read(QByteArrayView section, QByteArrayView key) const { return m_file.value(section, key); }
    IniResult write(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    // Writes the file when anything changed (or replaceContent was used); a failed load refuses to write, so that
    // a file that could not be read is never replaced by a fragment of it.
    IniResult commit();

private:
    QString m_path;
    EightBit m_form;
    IniFile m_file;
    bool m_loadFailed = false;
    bool m_replaced = false;
    QString m_loadError;
};
