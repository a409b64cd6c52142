// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerPassword.h"

namespace {

// A function rather than a QString constant: a global object's construction order is not defined.
QString passwordKey()
{
    return QStringLiteral("password");
}

} // namespace

QString passwordSecretKey(const PreferenceStore& store)
{
    if (store.section() == PreferenceStore::inUseSection())
        return passwordKey();
    return QString::fromUtf8(store.section()) + u'/' + passwordKey();
}

bool passwordInPreferences(SecretStore* secrets)
{
    return !secrets || !secrets->isAvailable();
}

QString readPlayerPassword(const PreferenceStore& store, SecretStore* secrets)
{
    const QString inFile = store.readText(passwordKey());
    if (passwordInPreferences(secrets))
        return inFile;
    if (!inFile.isEmpty()) {
        if (secrets->write(passwordSecretKey(store), inFile))
            store.writeText(passwordKey(), QString());
        return inFile;
    }
    return secrets->read(passwordSecretKey(store)).value_or(QString());
}

IniResult writePlayerPassword(const PreferenceStore& store, SecretStore* secrets, const QString& text)
{
    if (!passwordInPreferences(secrets) && secrets->write(passwordSecretKey(store), text)) {
        if (!store.readText(passwordKey()).isEmpty())
            return store.writeText(passwordKey(), QString());
        return {};
    }
    return store.writeSecret(passwordKey(), text);
}
