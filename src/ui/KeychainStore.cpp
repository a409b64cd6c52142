// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeychainStore.h"

#include "app/AppInfo.h"
#include "ui/KeychainPlatform.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Starts `job` and hands its outcome to `done` on `context`: the job itself when it succeeded, else the reason; a
// job without an answer in `timeoutMs` ends as failed, and its late answer is dropped. The job deletes itself once
// it has finished; one that never finishes is left to the end of the program.
template <typename Job, typename Done> void startJob(Job* job, QObject* context, int timeoutMs, Done done)
{
    auto answered = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, answered, done] {
        if (*answered)
            return;
        *answered = true;
        done(job, job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound ? QString()
                                                                                                 : job->errorString());
    });
    QTimer::singleShot(timeoutMs, context, [answered, done, timeoutMs] {
        if (*answered)
            return;
        *answered = true;
        const int seconds = (timeoutMs + 999) / 1000;
        done(static_cast<Job*>(nullptr),
             QCoreApplication::translate("KeychainStore", "the secret service did not answer within %n second(s)",
                                         nullptr, seconds));
    });
    job->start();
}

} // namespace

KeychainStore::KeychainStore() : m_available(secretServiceRuns()) {}

void KeychainStore::giveUp(const QString& why)
{
    m_error = why;
    m_gaveUp = true;
}

bool KeychainStore::lockedKeyring(QDeadlineTimer deadline)
{
    const std::optional<QString> refusal = keyringRefusal(deadline);
    if (refusal)
        giveUp(*refusal);
    return refusal.has_value();
}

std::optional<QString> KeychainStore::read(const QString& key)
{
    // One deadline for every step: the lock's question and the read itself.
    const QDeadlineTimer deadline(m_timeoutMs);
    if (!isAvailable() || lockedKeyring(deadline))
        return std::nullopt;
    std::optional<QString> value;
    QEventLoop loop;
    const int full = std::exchange(m_timeoutMs, static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    readLater(key, &loop, [&](std::optional<QString> answer) {
        value = std::move(answer);
        loop.quit();
    });
    m_timeoutMs = full;
    loop.exec();
    return value;
}

bool KeychainStore::write(const QString& key, const QString& value)
{
    const QDeadlineTimer deadline(m_timeoutMs);
    if (!isAvailable() || lockedKeyring(deadline))
        return false;
    bool stored = false;
    QEventLoop loop;
    const int full = std::exchange(m_timeoutMs, static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    writeLater(key, value, &loop, [&](bool ok) {
        stored = ok;
        loop.quit();
    });
    m_timeoutMs = full;
    loop.exec();
    return stored;
}

void KeychainStore::readLater(const QString& key, QObject* context, ReadDone done)
{
    if (!isAvailable()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(AppInfo::title());
    job->setKey(storeKey(key));
    startJob(job, context, m_timeoutMs, [this, done](QKeychain::ReadPasswordJob* finished, const QString& error) {
        // A job that timed out comes without itself, and always with a reason.
        if (!error.isEmpty() || !finished) {
            giveUp(error);
            done(std::nullopt);
            return;
        }
        m_error.clear();
        done(finished->error() == QKeychain::EntryNotFound ? QString() : finished->textData());
    });
}

void KeychainStore::writeLater(const QString& key, const QString& value, QObject* context, WriteDone done)
{
    if (!isAvailable()) {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(false); });
        return;
    }
    auto outcome = [this, done](auto*, const QString& error) {
        if (!error.isEmpty()) {
            giveUp(error);
            done(false);
            return;
        }
        m_error.clear();
        done(true);
    };
    // An empty password leaves no entry behind rather than an empty one.
    if (value.isEmpty()) {
        auto* job = new QKeychain::DeletePasswordJob(AppInfo::title());
        job->setKey(storeKey(key));
        startJob(job, context, m_timeoutMs, outcome);
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(AppInfo::title());
    job->setKey(storeKey(key));
    job->setTextData(value);
    startJob(job, context, m_timeoutMs, outcome);
}
