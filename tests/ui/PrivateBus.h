// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A session bus of the test's own: a dbus-daemon whose configuration lists no service folders, so that nothing is
// started on it by name (a desktop with gnome-keyring installed would start a real secret service on the standard
// session configuration), and a stand-in service that takes the secret services' names and answers nothing.
// Started with fork and exec, so that the bus can be set up before the application object, which may open the session
// bus as it starts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <initializer_list>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

class PrivateBus {
public:
    // Empty address when dbus-daemon is not installed or did not start.
    PrivateBus()
    {
        const QByteArray daemon = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")));
        if (daemon.isEmpty() || !m_dir.isValid())
            return;
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>unix:dir=" +
                   QFile::encodeName(m_dir.path()) +
                   "</listen>\n"
                   "  <auth>EXTERNAL</auth>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n");
        file.close();
        const QByteArray configArg = "--config-file=" + QFile::encodeName(config);
        m_address = readLineFrom({daemon.constData(), configArg.constData(), "--nofork", "--print-address=1", nullptr},
                                 &m_daemon);
    }
    ~PrivateBus()
    {
        stop(m_standIn);
        stop(m_daemon);
    }

    const QByteArray& address() const { return m_address; }

    // Starts `program` (the stand-in) on this bus; true once it owns its names and has stopped answering.
    bool startStandIn(const QString& program)
    {
        const QByteArray path = QFile::encodeName(program);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", m_address.constData(), 1);
        return readLineFrom({path.constData(), nullptr}, &m_standIn) == "ready";
    }

private:
    // Runs `argv` with its standard output on a pipe and returns its first line.
    static QByteArray readLineFrom(std::initializer_list<const char*> args, pid_t* pid)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return {};
        std::vector<char*> argv;
        for (const char* a : args)
            argv.push_back(const_cast<char*>(a));
        *pid = ::fork();
        if (*pid == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        QByteArray line;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(fds[0]);
        return line.trimmed();
    }
    static void stop(pid_t pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    QTemporaryDir m_dir;
    QByteArray m_address;
    pid_t m_daemon = -1;
    pid_t m_standIn = -1;
};
