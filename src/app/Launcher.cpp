// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launcher.h"

#include "app/LaunchLog.h"
#include "app/Runner.h"

#include <QDir>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

void prepare(QProcess& process, const LaunchPlan& plan, const QString& log)
{
    process.setWorkingDirectory(plan.workingDirectory);
    if (!plan.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [key, value] : plan.environment)
            environment.insert(key, value);
        process.setProcessEnvironment(environment);
    }
    // Both channels append to one file, so that their lines interleave as the game wrote them; a file outlives
    // this program, where a pipe would break the game's next write.
    if (!log.isEmpty()) {
        process.setStandardOutputFile(log, QIODevice::Append);
        process.setStandardErrorFile(log, QIODevice::Append);
    }
#ifdef Q_OS_WIN
    if (plan.host == Host::Windows) {
        process.setProgram(plan.program);
        process.setNativeArguments(plan.nativeArguments);
        return;
    }
#endif
    QStringList words = commandWords(plan);
    process.setProgram(words.takeFirst());
    process.setArguments(words);
}

QString cannotStart(const QProcess& process)
{
    return QStringLiteral("%1 could not be started: %2.")
        .arg(QDir::toNativeSeparators(process.program()), process.errorString());
}

} // namespace

// The watch is taken by value: it is moved into the process's connection.
std::optional<QString> ProcessLauncher::start(const LaunchPlan& plan, QObject* context,
                                              Failure onFailure) // clazy:exclude=function-args-by-ref
{
    if (std::optional<QString> problem = launchProblem(plan))
        return problem;
    const QString log = startLaunchLog();

    if (!onFailure) {
        QProcess process;
        prepare(process, plan, log);
        if (!process.startDetached())
            return cannotStart(process);
        return std::nullopt;
    }

    // A watched game is a child of this process. The QProcess has no parent and deletes itself when the game ends:
    // destroying it earlier would kill the game, so if Tolvo ends first it is simply never destroyed. Without a log
    // the game shares Tolvo's standard channels instead.
    auto* process = new QProcess;
    prepare(*process, plan, log);
    if (log.isEmpty()) {
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
    }
    process->start();
    if (!process->waitForStarted()) {
        const QString why = cannotStart(*process);
        delete process;
        return why;
    }
    if (!log.isEmpty()) {
        auto* echo = new LogEcho(log, process);
        QObject::connect(process, &QProcess::finished, echo, &LogEcho::pump);
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // Connected in the context, so nothing runs once the window that asked is gone.
    QObject::connect(process, &QProcess::finished, context ? context : process,
                     [onFailure = std::move(onFailure)](int status, QProcess::ExitStatus how) {
                         const bool crashed = how == QProcess::CrashExit;
                         if (status != 0 || crashed)
                             onFailure(status, crashed);
                     });
    return std::nullopt;
}
