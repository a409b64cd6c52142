// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini/IniFile.h"
#include "options/LaunchOptions.h"
#include "options/ProfileKeys.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Stored forms of the preference values. Check boxes are "1"/"0" and read back as the text's leading decimal number
// rounded half to even: exactly 1 checks the box; 0 and every other number (2, -1, "True", empty) leave it clear.
// Close on Launch is "True"/"False" and is checked only for exactly "True".
QString checkStoredForm(bool checked);
bool checkFromStored(const QString& stored);
QString closeOnLaunchStoredForm(bool checked);
bool closeOnLaunchFromStored(const QString& stored);

// The program's preferences: section "Tolvo" of "win.ini" in the configuration folder, stored as UTF-8; or, for a
// profile, that profile's section of the same file.
// Every call reads or writes the file; there is no copy in memory, except for writes that the window's
// PendingPreferenceWrites keeps while another program holds the file's lock (reads see those).
class PreferenceStore {
public:
    explicit PreferenceStore(QString file = QStringLiteral("win.ini"), QByteArray section = inUseSection());

    // The options in use: what the window shows and a launch starts.
    static QByteArray inUseSection() { return kInUseSection; }
    const QByteArray& section() const { return m_section; }
    const QString& file() const { return m_file; }

    QString readText(const QString& key) const;
    // The keys the section holds, those kept while the file is busy included.
    QList<QByteArray> keys() const;
    // Several keys in one read of the file, in the order asked; kept values as readText sees them.
    QStringList readTexts(const QStringList& keys) const;
    IniResult writeText(const QString& key, const QString& value) const;
    // Several keys in one write of the file: all of them or none.
    IniResult writeTexts(const QList<std::pair<QString, QString>>& values) const;

    // Narrows the file to its owner before a secret is written into it (one made by hand, copied, or left readable
    // by an older version); a failure says why, and the secret must then stay out of the file.
    IniResult keepPrivate() const;

    bool readChecked(const QString& key) const { return checkFromStored(readText(key)); }
    IniResult writeChecked(const QString& key, bool checked) const { return writeText(key, checkStoredForm(checked)); }

    bool readCloseOnLaunch() const;
    IniResult writeCloseOnLaunch(bool checked) const;

    // Every option in its stored form, read in one pass over the file.
    LaunchOptions readOptions() const;

private:
    QString m_file;
    QByteArray m_section;
};
