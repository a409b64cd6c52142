// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>

// A secret service in memory: running or not, and one that may refuse to take a secret.
class FakeSecretStore : public SecretStore {
public:
    bool available = true;
    bool refuseWrites = false;
    bool refuseReads = false;
    // The window's requests wait in `held` until the test lets them through, in the order it chooses.
    bool holdAnswers = false;
    QList<std::function<void()>> held;
    QHash<QString, QString> secrets;
    int writes = 0;
    // Runs inside a write before the service takes the secret.
    std::function<void()> duringWrite;

    bool isAvailable() const override { return available; }
    // Nothing stored reads as an empty text, as from the real service.
    std::optional<QString> read(const QString& key) override
    {
        if (refuseReads) {
            available = false;
            return std::nullopt;
        }
        return secrets.value(key);
    }
    QString lastError() const override
    {
        return refuseWrites || refuseReads ? QStringLiteral("refused by the fake") : QString();
    }
    void readLater(const QString& key, QObject* context, ReadDone done) override
    {
        if (!holdAnswers)
            return SecretStore::readLater(key, context, std::move(done));
        held.append([this, key, context = QPointer(context), done] {
            if (context)
                done(read(key));
        });
    }
    void writeLater(const QString& key, const QString& value, QObject* context, WriteDone done) override
    {
        if (!holdAnswers)
            return SecretStore::writeLater(key, value, context, std::move(done));
        held.append([this, key, value, context = QPointer(context), done] {
            if (context)
                done(write(key, value));
        });
    }
    // Answers the request held at `index` now.
    void answer(qsizetype index = 0) { held.takeAt(index)(); }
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
