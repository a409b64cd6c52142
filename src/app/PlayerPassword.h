// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"
#include "options/PreferenceStore.h"

#include <QString>

// The player password is kept in the desktop's secret service where one runs, else in the private preference file.
// The window and the program's command line both go through here, so that each finds what the other stored.

// Beside a password kept in the secret service, the preference file notes that one is kept there, so that a run
// that cannot reach the service (no session bus, over ssh, under a service manager) knows a password is missing
// instead of leaving it out without a word.
inline constexpr char kPasswordInServiceKey[] = "PasswordInSecretService";

// The secret service's key for the password of `store`: "password" for the options in use, "SECTION/password" for a
// profile, so that each profile keeps its own.
QString passwordSecretKey(const PreferenceStore& store);

// Whether the password stays in the preference file: no secret service (null or not answering).
bool passwordInPreferences(SecretStore* secrets);

struct StoredPassword {
    QString text;
    QString problem; // why a password kept in the secret service could not be read; empty when it was
};

// The stored password, waiting for the service (the command line's way). One left in the preference file from a
// run without a secret service moves into the service; the file then keeps an empty text in its place.
StoredPassword readPlayerPassword(const PreferenceStore& store, SecretStore* secrets);
// Whether a password is stored, without asking the secret service: for a line that shows it masked.
bool hasStoredPassword(const PreferenceStore& store);

// Stores the password where it is kept, waiting for the service; the file lets go of it only once the service
// holds it.
IniResult writePlayerPassword(const PreferenceStore& store, SecretStore* secrets, const QString& text);

// The file's side once the service took `text`: no password in the file, and the note that the service keeps one.
IniResult passwordTakenByService(const PreferenceStore& store, const QString& text);
// The password in the preference file itself, made private first; the note goes.
IniResult passwordIntoFile(const PreferenceStore& store, const QString& text);
