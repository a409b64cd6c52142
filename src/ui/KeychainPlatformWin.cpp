// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeychainPlatform.h"

#include "app/AppInfo.h"

bool secretServiceRuns()
{
    // The credential store is always there. A test takes it away from the program it starts, as it unsets the session
    // bus elsewhere, to see the password kept in the file instead.
    return qEnvironmentVariableIsEmpty("TOLVO_TEST_NO_CREDENTIAL_STORE");
}

// QtKeychain names a credential by its key alone: "password" would be any program's. The title makes it ours.
QString storeKey(const QString& key)
{
    return AppInfo::title() + u'/' + key;
}

std::optional<QString> keyringRefusal(QDeadlineTimer)
{
    // The credential store never asks in a window.
    return std::nullopt;
}
