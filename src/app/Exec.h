// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"

#include <QString>

// Replaces this process by the plan's command (wrapper, program, arguments) in the plan's folder with its variables
// added, so that whoever started Tolvo (a service manager) supervises the game itself: its pid, its exit status, its
// signals. Returns only when that failed, with the reason. Linux and macOS only; on Windows it only says so.
QString execPlan(const LaunchPlan& plan);
