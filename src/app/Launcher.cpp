// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Launcher.h"

#include "app/Exec.h"
#include "app/LaunchLog.h"

#include <QCoreApplication>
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
    // Both channels write through one handle of the file, so that their lines interleave as the game wrote them (on
    // Windows, two handles opened for appending each keep their own place and overwrite each other); a file
    // outlives this program, where a pipe would break the game's next write.
    if (!log.isEmpty()) {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(log, QIODevice::Append);
    }
    if (setNativeCommand(process, plan))
        return;
    QStringList words = commandWords(plan);
    // Found by the launch's one rule (the given PATH first), not by QProcess in Tolvo's own PATH.
    const QString first = words.takeFirst();
    const QString found = findProgram(plan, first);
    process.setProgram(found.isEmpty() ? first : found);
    process.setArguments(words);
}

QString cannotStart(const QProcess& process)
{
    return QCoreApplication::translate("Launcher", "%1 could not be started: %2.")
        .arg(QDir::toNativeSeparators(process.program()), process.errorString());
}

} // namespace

// The watch is taken by value: it is moved into the process's connection.
std::optional<QString> ProcessLauncher::start(const LaunchPlan& plan, QObject* context,
                                              Ended onEnd) // clazy:exclude=function-args-by-ref
{
    if (std::optional<QString> problem = launchProblem(plan))
        return problem;
    QString logProblem;
    const QString log = startLaunchLog(&logProblem);
    // The game runs all the same, its output on Tolvo's own channels.
    if (log.isEmpty())
        qWarning("tolvo: no launch log: %s", qPrintable(logProblem));

    if (!onEnd) {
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
                     [onEnd = std::move(onEnd)](int status, QProcess::ExitStatus how) {
                         onEnd(status, how == QProcess::CrashExit);
                     });
    return std::nullopt;
}
