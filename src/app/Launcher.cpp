#include "app/Launcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>

namespace {

void prepare(QProcess& process, const LaunchPlan& plan)
{
    process.setProgram(plan.program);
#ifdef Q_OS_WIN
    if (plan.host == Host::Windows) {
        process.setNativeArguments(plan.nativeArguments);
        return;
    }
#endif
    process.setArguments(plan.arguments);
}

QString cannotStart(const LaunchPlan& plan, const QProcess& process)
{
    return QStringLiteral("%1 could not be started: %2.")
        .arg(QDir::toNativeSeparators(plan.program), process.errorString());
}

} // namespace

std::optional<QString> ProcessLauncher::start(const LaunchPlan& plan, QObject* context, EarlyEnd onEarlyEnd)
{
    if (std::optional<QString> problem = launchProblem(plan))
        return problem;

    if (!onEarlyEnd) {
        QProcess process;
        prepare(process, plan);
        if (!process.startDetached())
            return cannotStart(plan, process);
        return std::nullopt;
    }

    // A watched game is a child of this process. The QProcess has no parent and deletes itself when the game ends:
    // destroying it earlier would kill the game, so if Tolvo ends first it is simply never destroyed. The game
    // shares Tolvo's standard channels instead of pipes that would break when Tolvo is gone.
    auto* process = new QProcess;
    prepare(*process, plan);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    process->start();
    if (!process->waitForStarted()) {
        const QString why = cannotStart(plan, *process);
        delete process;
        return why;
    }
    QElapsedTimer clock;
    clock.start();
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // Connected in the context, so nothing runs once the window that asked is gone.
    QObject::connect(process, &QProcess::finished, context ? context : process,
                     [clock, onEarlyEnd](int status, QProcess::ExitStatus how) {
                         const bool crashed = how == QProcess::CrashExit;
                         if ((status != 0 || crashed) && clock.elapsed() < kEarlyEndMs)
                             onEarlyEnd(status, crashed);
                     });
    return std::nullopt;
}
