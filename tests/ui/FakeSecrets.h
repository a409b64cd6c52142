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
    // Runs inside a write before the service takes the secret.
    std::function<void()> duringWrite;

    bool isAvailable() const override { return available; }
    // Nothing stored reads as an empty text, as from the real service.
    std::optional<QString> read(const QString& key) override { return secrets.value(key); }
    QString lastError() const override { return refuseWrites ? QStringLiteral("refused by the fake") : QString(); }
    bool write(const QString& key, const QString& value) override
    {
        ++writes;
        if (duringWrite)
            duringWrite();
        // As the real store, it gives up for the run after one refusal.
        if (refuseWrites) {
            available = false;
            return false;
        }
        secrets.insert(key, value);
        return true;
    }
};
