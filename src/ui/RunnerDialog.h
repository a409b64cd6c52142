// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/LaunchPlan.h"
#include "app/Runner.h"

#include <QDialog>

#include <functional>

class Prompts;
class QLineEdit;
class QPlainTextEdit;

// Options → "&Runner…" (Linux and macOS): the wine command, the prefix, the launch environment and the wrapper,
// stored under their preference keys on OK. Below them, the whole command that Launch will run with what the fields
// hold, updated as they change. Text that cannot be used is refused with a message and the dialog stays open.
class RunnerDialog : public QDialog {
    Q_OBJECT
public:
    // `plan` gives what Launch would run with the given settings (the password masked).
    RunnerDialog(QWidget* parent, Prompts& prompts, std::function<LaunchPlan(const RunnerSettings&)> plan);

    RunnerSettings settings() const;
    void accept() override;

private:
    void showCommand();

    Prompts& m_prompts;
    std::function<LaunchPlan(const RunnerSettings&)> m_plan;
    QLineEdit* m_wine = nullptr;
    QLineEdit* m_prefix = nullptr;
    QLineEdit* m_environment = nullptr;
    QLineEdit* m_wrapper = nullptr;
    QPlainTextEdit* m_command = nullptr;
};
