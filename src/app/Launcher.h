#pragma once

#include "app/LaunchPlan.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;

// Starts a program without waiting for it; never through a shell.
class Launcher {
public:
    // The game ended soon after it started: with a status other than 0, or it crashed.
    using EarlyEnd = std::function<void(int status, bool crashed)>;
    // How long after the start an end counts as a failure to run rather than the player quitting.
    static constexpr int kEarlyEndMs = 5000;

    virtual ~Launcher() = default;
    // Nothing when the program started, otherwise why it could not be started. With `onEarlyEnd`, the program is
    // watched for kEarlyEndMs and `onEarlyEnd` runs in `context`'s thread if it fails in that time, unless `context`
    // is gone; without it the program is left alone entirely.
    virtual std::optional<QString> start(const LaunchPlan& plan, QObject* context = nullptr,
                                         EarlyEnd onEarlyEnd = {}) = 0;
};

class ProcessLauncher : public Launcher {
public:
    std::optional<QString> start(const LaunchPlan& plan, QObject* context = nullptr, EarlyEnd onEarlyEnd = {}) override;
};
