// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

// Starts a program without waiting for it; never through a shell.
class Launcher {
public:
    // The game ended: its exit status, and whether it crashed (the status then means nothing).
    using Ended = std::function<void(int status, bool crashed)>;

    virtual ~Launcher() = default;
    // Nothing when the program started, otherwise why it could not be started. With `onEnd`, the program is watched
    // for as long as it runs, and `onEnd` runs in `context`'s thread when it ends, whichever way, unless `context` is
    // gone; without it the program is left alone entirely.
    virtual std::optional<QString> start(const LaunchPlan& plan, QObject* context = nullptr, Ended onEnd = {}) = 0;
};

// Starts the plan's words (wrapper, program, arguments) in the plan's folder with its variables added. The game's
// output goes to the launch log (LaunchLog.h) and, while this program watches the game, to its standard error too.
class ProcessLauncher : public Launcher {
public:
    std::optional<QString> start(const LaunchPlan& plan, QObject* context = nullptr, Ended onEnd = {}) override;
};
