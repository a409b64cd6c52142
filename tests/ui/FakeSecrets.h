// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"

#include <QHash>

#include <functional>

// A secret service in memory: running or not, and one that may refuse to take a secret.
class FakeSecretStore : public SecretStore {
public:
    bool available = true;
    bool refuseWrites = false;
    QHash<QString, QString> secrets;
    int writes = 0;
    // Runs inside a write before the service takes the secret: a real one waits in a nested event loop there.
    std::function<void()> duringWrite;

    bool isAvailable() const override { return available; }
    std::optional<QString> read(const QString& key) override
    {
        if (!secrets.contains(key))
            return std::nullopt;
        return secrets.value(key);
    }
    bool write(const QString& key, const QString& value) override
    {
        ++writes;
        if (duringWrite)
            duringWrite();
        if (refuseWrites)
            return false;
        secrets.insert(key, value);
        return true;
    }
};
