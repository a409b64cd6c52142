// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exec.h"

#include <QCoreApplication>
#include <QProcess>

// Windows cannot hand its process over to another program: a service there runs the game itself.
QString execPlan(const LaunchPlan&)
{
    return QCoreApplication::translate("ExecWin", "--exec is not available on Windows; use --launch.");
}

bool setNativeCommand(QProcess& process, const LaunchPlan& plan)
{
    if (plan.host != Host::Windows)
        return false;
    process.setProgram(plan.program);
    process.setNativeArguments(plan.nativeArguments);
    return true;
}
