#include "app/Launcher.h"

#include <QProcess>

std::optional<QString> ProcessLauncher::start(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return std::nullopt;
    return QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
}
