// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exec.h"

// Windows cannot hand its process over to another program: a service there runs the game itself.
QString execPlan(const LaunchPlan&)
{
    return QStringLiteral("--exec is not available on Windows; use --launch.");
}
