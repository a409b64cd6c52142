#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Starts a program without waiting for it; never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Nothing when the program started, otherwise why it could not be started.
    virtual std::optional<QString> start(const QString& program, const QStringList& arguments) = 0;
};

class ProcessLauncher : public Launcher {
public:
    std::optional<QString> start(const QString& program, const QStringList& arguments) override;
};
