// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"

#include <QDeadlineTimer>

// The desktop's secret service through QtKeychain. Whether one runs is decided once, up front and without waiting
// for it: on a desktop without a session bus (a server, a container, a test run) QtKeychain would otherwise try to
// start one and stall the start of the program.
//
// The window asks through readLater/writeLater and never waits. The blocking read()/write() serve the command line:
// they give up after a short wait and never ask a locked keyring, whose unlock prompt would open a window.
class KeychainStore : public SecretStore {
public:
    KeychainStore();

    bool isAvailable() const override { return m_available && !m_gaveUp; }
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    QString lastError() const override { return m_error; }
    void readLater(const QString& key, QObject* context, ReadDone done) override;
    void writeLater(const QString& key, const QString& value, QObject* context, WriteDone done) override;

    // How long an answer may take before the service is taken for one that does not answer.
    void setAnswerTimeout(int ms) { m_timeoutMs = ms; }
    int answerTimeout() const { return m_timeoutMs; }

private:
    void giveUp(const QString& why);
    // Whether the command line must leave the service alone: a locked keyring, no answer by `deadline`, or no
    // Secret Service at all (KWallet alone).
    bool lockedKeyring(QDeadlineTimer deadline);

    bool m_available = false;
    bool m_gaveUp = false;
    QString m_error;
    int m_timeoutMs = 3000;
};
