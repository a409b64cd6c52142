// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

QString execPlan(const LaunchPlan& plan)
{
    const QStringList words = commandWords(plan);
    const QString& first = words.constFirst();
    // Resolved before the change of folder, which would change what a relative path names.
    const QString program = findProgram(plan, first);
    if (program.isEmpty())
        return QCoreApplication::translate("ExecUnix", "%1 was not found on PATH.").arg(first);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [key, value] : plan.environment)
        environment.insert(key, value);

    // Everything is converted before the change of folder, so that a failure leaves this process as it was.
    const QByteArray path = QFile::encodeName(program);
    QList<QByteArray> bytes;
    for (const QString& word : words)
        bytes.append(QFile::encodeName(word));
    QList<QByteArray> variables;
    for (const QString& entry : environment.toStringList())
        variables.append(QFile::encodeName(entry));
    std::vector<char*> argv;
    for (QByteArray& word : bytes)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& entry : variables)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    if (!plan.workingDirectory.isEmpty() && ::chdir(QFile::encodeName(plan.workingDirectory).constData()) != 0)
        return QCoreApplication::translate("ExecUnix", "cannot change to %1: %2.")
            .arg(plan.workingDirectory, QString::fromLocal8Bit(std::strerror(errno)));

    std::fflush(stdout);
    std::fflush(stderr);
    // The game gets the signals a freshly started program has: nothing blocked, SIGPIPE not ignored.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(SIGPIPE, SIG_DFL);
    ::execve(path.constData(), argv.data(), envp.data());
    return QCoreApplication::translate("ExecUnix", "%1 could not be started: %2.")
        .arg(program, QString::fromLocal8Bit(std::strerror(errno)));
}

// Here a program gets a list of words, never a command line.
bool setNativeCommand(QProcess&, const LaunchPlan&)
{
    return false;
}
