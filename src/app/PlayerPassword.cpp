// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerPassword.h"

#include <QCoreApplication>

namespace {

// A function rather than a QString constant: a global object's construction order is not defined.
QString passwordKey()
{
    return QStringLiteral("password");
}

// The note is "1" when the password lives in the secret service, empty otherwise.
QString noteKey()
{
    return QString::fromLatin1(kPasswordInServiceKey);
}

} // namespace

// Each other section keeps its own secret: section "B" gives "B/password".
QString passwordSecretKey(const PreferenceStore& store)
{
    if (store.section() == PreferenceStore::inUseSection())
        return passwordKey();
    return QString::fromUtf8(store.section()) + u'/' + passwordKey();
}

// A null or unavailable service sends the password to the preferences file.
bool passwordInPreferences(SecretStore* secrets)
{
    return !secrets || !secrets->isAvailable();
}

StoredPassword readPlayerPassword(const PreferenceStore& store, SecretStore* secrets)
{
    const QStringList stored = store.readTexts({passwordKey(), noteKey()});
    const QString& inFile = stored.at(0);
    // Any note other than "1" counts as no note.
    const bool inService = stored.at(1) == u"1";
    if (!inFile.isEmpty()) {
        // Left from a run without a service: it moves there now, where one answers.
        // Should the file refuse to let go of it, it stays there, where it was: nothing is lost.
        if (!passwordInPreferences(secrets) && secrets->write(passwordSecretKey(store), inFile))
            (void)passwordTakenByService(store, inFile);
        // The file value is returned whether or not the move succeeded.
        return {inFile, {}};
    }
    if (passwordInPreferences(secrets)) {
        // No service and no note: no password and no error.
        if (!inService)
            return {};
        // The service's own error is preferred when it gives one.
        const QString why = secrets && !secrets->lastError().isEmpty()
                                ? secrets->lastError()
                                : QCoreApplication::translate("PlayerPassword", "no secret service answers here");
        return {{},
                QCoreApplication::translate("PlayerPassword",
                                            "the password is kept in the desktop's secret service, which could not "
                                            "be read: %1")
                    .arg(why)};
    }
    // Asked even without the note: older versions kept none.
    if (const std::optional<QString> value = secrets->read(passwordSecretKey(store)))
        return {*value, {}};
    return {{},
            QCoreApplication::translate("PlayerPassword",
                                        "the password is kept in the desktop's secret service, which could not be "
                                        "read: %1")
                .arg(secrets->lastError())};
}

// Only the preferences are read, and no service is asked; a note alone counts as a stored
// password.
bool hasStoredPassword(const PreferenceStore& store)
{
    const QStringList stored = store.readTexts({passwordKey(), noteKey()});
    return !stored.at(0).isEmpty() || stored.at(1) == u"1";
}

IniResult writePlayerPassword(const PreferenceStore& store, SecretStore* secrets, const QString& text)
{
    // The service is tried first; when it is absent or refuses, the password goes to the file
    // instead.
    if (!passwordInPreferences(secrets) && secrets->write(passwordSecretKey(store), text))
        return passwordTakenByService(store, text);
    return passwordIntoFile(store, text);
}

IniResult passwordTakenByService(const PreferenceStore& store, const QString& text)
{
    const QStringList stored = store.readTexts({passwordKey(), noteKey()});
    // An empty text clears the note, since the service then holds no password.
    const QString note = text.isEmpty() ? QString() : QStringLiteral("1");
    QList<std::pair<QString, QString>> writes;
    if (!stored.at(0).isEmpty())
        writes.append({passwordKey(), QString()});
    if (stored.at(1) != note)
        writes.append({noteKey(), note});
    // Only changed keys are written, so a repeated call writes nothing and returns a default
    // result.
    if (writes.isEmpty())
        return {};
    return store.writeTexts(writes);
}

IniResult passwordIntoFile(const PreferenceStore& store, const QString& text)
{
    // The file is narrowed to the user before any password enters it; an empty text needs no
    // narrowing.
    if (!text.isEmpty()) {
        if (IniResult narrowed = store.keepPrivate(); !narrowed.ok())
            return narrowed;
    }
    // Clearing the note stops later reads from asking the service; when the note is already empty,
    // a single write is enough.
    if (store.readText(noteKey()).isEmpty())
        return store.writeText(passwordKey(), text);
    return store.writeTexts({{passwordKey(), text}, {noteKey(), QString()}});
}
