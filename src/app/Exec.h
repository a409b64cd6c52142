// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"

#include <QString>

class QProcess;

// Replaces this process by the plan's command (wrapper, program, arguments) in the plan's folder with its variables
// added, so that whoever started Tolvo (a service manager) supervises the game itself: its pid, its exit status, its
// signals. Returns only when that failed, with the reason. Linux and macOS only; on Windows it only says so.
QString execPlan(const LaunchPlan& plan);

// A Windows plan's program and its argument text as they stand, set on `process`: Windows passes a command line, not
// a list of words. Returns whether it did so: only on Windows, and only for a Windows plan.
bool setNativeCommand(QProcess& process, const LaunchPlan& plan);
