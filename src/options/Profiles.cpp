// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/Profiles.h"

#include <QCoreApplication>

#include "ini/IniAccess.h"
#include "options/LaunchOptions.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"

#include <algorithm>

namespace {

// Functions rather than QString constants: a global object's construction order is not defined.
QString sectionPrefix()
{
    // The prefix ends in a space. The profile name follows it, as in "Tolvo Profile LAN".
    return QStringLiteral("Tolvo Profile ");
}

bool isIniBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == QChar(0x1A);
}

// The search is linear and matches the key name exactly. It returns null for a profile key that is
// not a launch option, such as the game folder.
const LaunchField* findLaunchFieldByKey(const QString& key)
{
    for (const LaunchField& field : launchFields()) {
        if (field.keyName() == key)
            return &field;
    }
    return nullptr;
}

QList<Profile> profilesIn(const IniBatch& batch)
{
    QList<Profile> out;
    const QString prefix = sectionPrefix();
    for (const QByteArray& section : batch.sectionNames()) {
        const QString name = QString::fromUtf8(section);
        // A section counts only if it is longer than the prefix and starts with it, ignoring ASCII
        // case. So "tolvo profile LAN" counts, while "Tolvo Profile " alone does not.
        if (name.size() <= prefix.size() || !sameIniName(QStringView(name).left(prefix.size()), prefix))
            continue;
        // A rest made only of blanks trims to empty and is skipped. Two sections with the same
        // name are both listed, and findIn takes the first.
        const QString rest = trimmedProfileName(name.mid(prefix.size()));
        if (!rest.isEmpty())
            out.append({rest, section});
    }
    return out;
}

std::optional<Profile> findIn(const IniBatch& batch, const QString& name)
{
    // Profiles are searched in file order, and the first one whose name matches ignoring case is
    // returned.
    const QString wanted = trimmedProfileName(name);
    for (const Profile& p : profilesIn(batch)) {
        if (sameIniName(p.name, wanted))
            return p;
    }
    return std::nullopt;
}

IniBatch readFile(const QString& file)
{
    return IniBatch(file, EightBit::Utf8, PendingPreferenceWrites::readLock());
}

// Every change of the profiles: the file read, `edit` applied, and the whole written under the lock in one piece;
// nothing is written when the file cannot be read or the edit fails.
template <typename Edit> IniResult changeFile(const QString& file, int lockTimeoutMs, Edit edit)
{
    // A load failure is reported as such, and nothing is written. A failed edit is returned as it
    // is, without commit.
    IniBatch batch = readFile(file);
    if (batch.loadFailed())
        return IniResult::failed(batch.loadError());
    const IniResult result = edit(batch);
    return result.ok() ? batch.commit(lockTimeoutMs) : result;
}

} // namespace

QString trimmedProfileName(const QString& name)
{
    qsizetype b = 0;
    qsizetype e = name.size();
    // Blanks are cut from both ends only, so " LAN\t" gives "LAN" and "L A N" keeps its inner
    // spaces.
    while (b < e && isIniBlank(name[b]))
        ++b;
    while (e > b && isIniBlank(name[e - 1]))
        --e;
    return name.mid(b, e - b);
}

std::optional<QString> profileNameProblem(const QString& raw)
{
    const QString name = trimmedProfileName(raw);
    if (name.isEmpty())
        return QCoreApplication::translate("Profiles", "A profile needs a name.");
    if (name.contains(u'\r') || name.contains(u'\n') || name.contains(QChar(0)))
        return QCoreApplication::translate("Profiles", "A profile name may not hold a line break.");
    if (name.contains(u']'))
        return QCoreApplication::translate("Profiles", "A profile name may not hold ']'.");
    // Tabs, escapes and the like make a desktop entry that validators refuse, and hide in menus.
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        return QCoreApplication::translate("Profiles",
                                           "A profile name may not hold control characters (tabs, escapes).");
    // What stands for bytes that are not valid UTF-8: two such names would become one profile.
    if (name.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("Profiles",
                                           "A profile name must be valid text (UTF-8); it holds bytes that are not.");
    // Only a name whose first and last characters are the same quote is refused. So "'LAN'" is
    // refused, but "'LAN" and a lone "'" pass.
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front())
        return QCoreApplication::translate("Profiles", "A profile name may not be written in quotes.");
    return std::nullopt;
}

QByteArray profileSection(const QString& name)
{
    // The section is built from the trimmed name, so " LAN " gives "Tolvo Profile LAN".
    return (sectionPrefix() + trimmedProfileName(name)).toUtf8();
}

Profiles::Profiles(QString file) : m_file(std::move(file)) {}

QList<Profile> Profiles::list() const
{
    return profilesIn(readFile(m_file));
}

QStringList Profiles::names() const
{
    QStringList out;
    for (const Profile& p : list())
        out << p.name;
    return out;
}

std::optional<Profile> Profiles::find(const QString& name) const
{
    return findIn(readFile(m_file), name);
}

std::optional<Profile> Profiles::active() const
{
    // readText sees a value kept by the queue. An empty value means no profile is active, and a
    // name whose section is gone gives none as well.
    const QString name = PreferenceStore(m_file).readText(QString::fromLatin1(kProfileKey));
    if (name.isEmpty())
        return std::nullopt;
    return find(name);
}

IniResult Profiles::saveInUse(const QString& name, bool activate, int lockTimeoutMs)
{
    // The name is checked before the file is read, so a refused name never touches the file.
    if (const std::optional<QString> problem = profileNameProblem(name))
        return IniResult::refused(*problem);
    return changeFile(m_file, lockTimeoutMs, [&](IniBatch& batch) -> IniResult {
        const std::optional<Profile> existing = findIn(batch, name);
        // An existing profile keeps its section and spelling. Saving "lan" over "LAN" therefore
        // writes into "[Tolvo Profile LAN]".
        const QByteArray section = existing ? existing->section : profileSection(name);
        const QByteArray inUse(kInUseSection);
        IniResult result;
        for (const QString& key : profileKeys()) {
            const QByteArray k = key.toUtf8();
            QByteArray value = batch.read(inUse, k);
            // A check box in the form its reaction stores, so that the window's first write of it changes nothing.
            const LaunchField* field = findLaunchFieldByKey(key);
            if (field && field->kind == FieldKind::Check)
                value = checkStoredForm(checkFromStored(QString::fromUtf8(value))).toUtf8();
            // After the first failed write, the later writes are skipped, and that failure is what
            // is returned.
            if (result.ok())
                result = batch.write(section, k, value);
        }
        if (activate && result.ok())
            result =
                batch.write(inUse, kProfileKey, existing ? existing->name.toUtf8() : trimmedProfileName(name).toUtf8());
        return result;
    });
}

IniResult Profiles::rename(const QString& from, const QString& to, int lockTimeoutMs)
{
    if (const std::optional<QString> problem = profileNameProblem(to))
        return IniResult::refused(*problem);
    return changeFile(m_file, lockTimeoutMs, [&](IniBatch& batch) -> IniResult {
        const std::optional<Profile> source = findIn(batch, from);
        if (!source)
            return IniResult::refused(unknownMessage(from));
        const std::optional<Profile> clash = findIn(batch, to);
        // A clash with the profile's own section is allowed, so "lan" can be renamed to "LAN".
        if (clash && clash->section != source->section)
            return IniResult::refused(
                QCoreApplication::translate("Profiles", "A profile named '%1' exists already.").arg(clash->name));
        // Taken out and written anew rather than renamed in place, which also serves a change of letter case only: the
        // section moves to the end of the file with every key it had, in order.
        QList<std::pair<QByteArray, QByteArray>> entries;
        // The keys and values are copied before the section is removed, since afterwards the batch
        // no longer holds them.
        for (const QByteArray& key : batch.keys(source->section))
            entries.append({key, batch.read(source->section, key)});
        IniResult result = batch.removeSection(source->section);
        const QByteArray target = profileSection(to);
        for (const auto& [key, value] : std::as_const(entries)) {
            if (result.ok())
                result = batch.write(target, key, value);
        }
        const QByteArray inUse(kInUseSection);
        // The active name is compared ignoring case. Only a match is updated to the trimmed new
        // name.
        if (result.ok() && sameIniName(QString::fromUtf8(batch.read(inUse, kProfileKey)), source->name))
            result = batch.write(inUse, kProfileKey, trimmedProfileName(to).toUtf8());
        return result;
    });
}

IniResult Profiles::remove(const QString& name, int lockTimeoutMs)
{
    return changeFile(m_file, lockTimeoutMs, [&](IniBatch& batch) -> IniResult {
        const std::optional<Profile> profile = findIn(batch, name);
        if (!profile)
            return IniResult::refused(unknownMessage(name));
        // A second section of the name, left by a hand edit, would otherwise come back as the profile.
        IniResult result;
        // The removal repeats as long as each call reports Written. The first other status ends
        // the loop, and it is returned if it is not ok.
        do {
            result = batch.removeSection(profile->section);
        } while (result.status == IniResult::Written);
        if (!result.ok())
            return result;
        // The status that ended the loop describes that last call, not the removals made before
        // it. So the result is set to Written.
        result = {IniResult::Written, {}};
        const QByteArray inUse(kInUseSection);
        if (sameIniName(QString::fromUtf8(batch.read(inUse, kProfileKey)), profile->name))
            result = batch.write(inUse, kProfileKey, {});
        return result;
    });
}

IniResult Profiles::setActive(const QString& name, int lockTimeoutMs)
{
    return changeFile(m_file, lockTimeoutMs, [&](IniBatch& batch) -> IniResult {
        QByteArray stored;
        // An empty name stores an empty value, which makes no profile active.
        if (!name.isEmpty()) {
            const std::optional<Profile> profile = findIn(batch, name);
            if (!profile)
                return IniResult::refused(unknownMessage(name));
            // The name is stored as the file spells it, not as the caller typed it.
            stored = profile->name.toUtf8();
        }
        return batch.write(QByteArray(kInUseSection), kProfileKey, stored);
    });
}

QString Profiles::unknownMessage(const QString& name) const
{
    // names() reads the file again, so the list matches the file at the time of the message.
    const QStringList known = names();
    if (known.isEmpty())
        return QCoreApplication::translate("Profiles", "unknown profile '%1'; there are no profiles").arg(name);
    return QCoreApplication::translate("Profiles", "unknown profile '%1'; known profiles: %2")
        .arg(name, known.join(QStringLiteral(", ")));
}
