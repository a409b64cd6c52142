// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SecretStore.h"

// The desktop's secret service through QtKeychain. Whether one runs is decided once, up front and without waiting
// for it: on a desktop without a session bus (a server, a container, a test run) QtKeychain would otherwise try to
// start one and stall the start of the program.
class KeychainStore : public SecretStore {
public:
    KeychainStore();

    bool isAvailable() const override { return m_available; }
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;

private:
    bool m_available = false;
};
