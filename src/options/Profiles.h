// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ini/IniFile.h"
#include "options/ProfileKeys.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Profiles: named copies of the options in use, each in a section "[Tolvo Profile NAME]" of the preference file.
// The keys a profile holds and the key that names the active one: ProfileKeys.h.

// A name as it is stored: trimmed of the blanks that the file trims from section names (space, tab, vertical tab,
// form feed, Ctrl-Z), so that " LAN " and "LAN" are one profile and the name shown is the name read back.
QString trimmedProfileName(const QString& name);
// Why a name (trimmed first) cannot name a profile: empty, a line break or NUL, "]" (it would end the section's
// header), or the whole name in quotes (the file would read it back without them). Nothing when it can.
std::optional<QString> profileNameProblem(const QString& name);
QByteArray profileSection(const QString& name);

struct Profile {
    QString name;       // as the file spells it
    QByteArray section; // the section that holds it
};

// The profiles of one preference file. Every call reads the file; each change is one write of the file under its
// lock, all of it or nothing. Names match without regard to ASCII letter case, as section names do ("lan" and "LAN"
// are one profile; "Übung" and "übung" are two).
class Profiles {
public:
    explicit Profiles(QString file = QStringLiteral("win.ini"));

    const QString& file() const { return m_file; }

    QList<Profile> list() const; // in file order
    QStringList names() const;
    std::optional<Profile> find(const QString& name) const;
    // The profile that "ActiveProfile" names, when it exists.
    std::optional<Profile> active() const;

    // Copies the profile keys of the options in use into profile `name` (made when missing; keys of its own that are
    // not profile keys, added by hand, stay). With `activate`, it becomes the active profile.
    IniResult saveInUse(const QString& name, bool activate, int lockTimeoutMs);
    // Renames `from` to `to`, every key of the section kept (unknown ones too); the active profile keeps being
    // active under its new name. A name that another profile has is refused.
    IniResult rename(const QString& from, const QString& to, int lockTimeoutMs);
    // Removes the profile's section (and any later one of the same name); an active profile stops being active.
    IniResult remove(const QString& name, int lockTimeoutMs);
    // Makes `name` the active profile; an empty name: none.
    IniResult setActive(const QString& name, int lockTimeoutMs);

    // "unknown profile 'X'; known profiles: A, B" (or "there are no profiles").
    QString unknownMessage(const QString& name) const;

private:
    QString m_file;
};
