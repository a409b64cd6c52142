// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"
#include "options/PreferenceStore.h"

#include <QString>

// The player password is kept in the desktop's secret service where one runs, else in the private preference file.
// The window and the program's command line both go through here, so that each finds what the other stored.

// The secret service's key for the password of `store`: "password" for the options in use, "SECTION/password" for a
// profile, so that each profile keeps its own.
QString passwordSecretKey(const PreferenceStore& store);

// Whether the password stays in the preference file: no secret service (null or not answering).
bool passwordInPreferences(SecretStore* secrets);

// The stored password. One left in the preference file from a run without a secret service moves into the service;
// the file then keeps an empty text in its place.
QString readPlayerPassword(const PreferenceStore& store, SecretStore* secrets);

// Stores the password where it is kept; the file lets go of it only once the service holds it.
IniResult writePlayerPassword(const PreferenceStore& store, SecretStore* secrets, const QString& text);
