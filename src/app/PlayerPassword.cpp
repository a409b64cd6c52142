// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerPassword.h"

namespace {

const QString kPassword = QStringLiteral("password");

} // namespace

QString passwordSecretKey(const PreferenceStore& store)
{
    if (store.section() == PreferenceStore::inUseSection())
        return kPassword;
    return QString::fromUtf8(store.section()) + u'/' + kPassword;
}

bool passwordInPreferences(SecretStore* secrets)
{
    return !secrets || !secrets->isAvailable();
}

QString readPlayerPassword(const PreferenceStore& store, SecretStore* secrets)
{
    const QString inFile = store.readText(kPassword);
    if (passwordInPreferences(secrets))
        return inFile;
    if (!inFile.isEmpty()) {
        if (secrets->write(passwordSecretKey(store), inFile))
            store.writeText(kPassword, QString());
        return inFile;
    }
    return secrets->read(passwordSecretKey(store)).value_or(QString());
}

IniResult writePlayerPassword(const PreferenceStore& store, SecretStore* secrets, const QString& text)
{
    if (!passwordInPreferences(secrets) && secrets->write(passwordSecretKey(store), text)) {
        if (!store.readText(kPassword).isEmpty())
            return store.writeText(kPassword, QString());
        return {};
    }
    return store.writeSecret(kPassword, text);
}
