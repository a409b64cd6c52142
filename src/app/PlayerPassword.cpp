#include "app/PlayerPassword.h"

namespace {

const QString kPassword = QStringLiteral("password");

} // namespace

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
        if (secrets->write(kPassword, inFile))
            store.writeText(kPassword, QString());
        return inFile;
    }
    return secrets->read(kPassword).value_or(QString());
}

IniResult writePlayerPassword(const PreferenceStore& store, SecretStore* secrets, const QString& text)
{
    if (!passwordInPreferences(secrets) && secrets->write(kPassword, text)) {
        if (!store.readText(kPassword).isEmpty())
            return store.writeText(kPassword, QString());
        return {};
    }
    return store.writeSecret(kPassword, text);
}
