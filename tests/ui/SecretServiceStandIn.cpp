// SPDX-License-Identifier: GPL-3.0-or-later
// A secret service that never answers, as a locked keyring whose unlock prompt nobody answers: it takes the names of
// the secret services on the session bus, says "ready", then stops itself. Calls to it wait until they time out.

#include <QCoreApplication>
#include <QDBusConnection>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"}) {
        if (!bus.registerService(QString::fromLatin1(name)))
            return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    std::raise(SIGSTOP);
    return 0;
}
