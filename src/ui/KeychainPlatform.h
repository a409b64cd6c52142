// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <optional>

// What the secret service is on each platform (KeychainPlatform{Unix,Win}.cpp): the Secret Service or KWallet on the
// session bus, the credential store on Windows.

// Whether a secret service is there, decided without waiting for it.
bool secretServiceRuns();
// The name under which QtKeychain keeps `key`.
QString storeKey(const QString& key);
// Why the command line must leave the service alone (a locked keyring, no answer by `deadline`, no Secret Service at
// all), or nothing when it may ask.
std::optional<QString> keyringRefusal(QDeadlineTimer deadline);
