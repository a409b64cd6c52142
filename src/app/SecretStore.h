// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where the player password is kept when the desktop runs a secret service. Without one the caller keeps the
// password in its preference file instead.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Whether a secret service answers; when it does not, nothing else here is called.
    virtual bool isAvailable() const = 0;
    // The secret under `key`, or nothing when there is none or it could not be read.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Whether the service took the secret.
    virtual bool write(const QString& key, const QString& value) = 0;
};
