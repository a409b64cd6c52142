// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// Where the player password is kept when the desktop runs a secret service. Without one the caller keeps the
// password in its preference file instead.
//
// A service may take long to answer, or never (a locked keyring whose prompt nobody answers). The window must never
// wait for it: it asks through readLater/writeLater and gets the answer when it comes. After the first refusal or
// missing answer the store gives up for the rest of the run (isAvailable() turns false), so that the service is not
// asked, and the user not prompted, again and again.
class SecretStore {
public:
    using ReadDone = std::function<void(std::optional<QString>)>;
    using WriteDone = std::function<void(bool)>;

    virtual ~SecretStore() = default;

    // Whether a secret service answers; when it does not, nothing else here is called.
    virtual bool isAvailable() const = 0;
    // Waits for the answer, a short while at most: for the program's command line, which has no window to keep
    // responsive. The secret under `key`, or nothing when there is none or it could not be read.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Whether the service took the secret; waits as read() does.
    virtual bool write(const QString& key, const QString& value) = 0;
    // Why the last read or write failed (refused, no answer); empty when the service answered, with a secret or
    // without one.
    virtual QString lastError() const { return {}; }

    // The window's ways: return at once; `done` runs later on `context`'s thread, unless `context` is gone by then.
    // The answer is that of read() and write(); a store that answers at once answers in the next turn of the event
    // loop, so that callers see one order in every case.
    virtual void readLater(const QString& key, QObject* context, ReadDone done)
    {
        QTimer::singleShot(0, context, [this, key, done = std::move(done)] { done(read(key)); });
    }
    virtual void writeLater(const QString& key, const QString& value, QObject* context, WriteDone done)
    {
        QTimer::singleShot(0, context, [this, key, value, done = std::move(done)] { done(write(key, value)); });
    }
};
