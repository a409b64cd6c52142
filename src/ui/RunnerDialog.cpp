// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RunnerDialog.h"

#include "app/LaunchLine.h"
#include "app/Prompts.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

RunnerDialog::RunnerDialog(QWidget* parent, Prompts& prompts, std::function<LaunchPlan(const RunnerSettings&)> plan)
    : QDialog(parent), m_prompts(prompts), m_plan(std::move(plan))
{
    setObjectName(QStringLiteral("RunnerDialog"));
    setWindowTitle(tr("Runner"));
    const RunnerSettings stored = readRunnerSettings(PreferenceStore());

    auto* form = new QFormLayout;
    const auto field = [&](const char* key, const QString& caption, const QString& value, const QString& hint,
                           const QString& placeholder) {
        auto* edit = new QLineEdit(value, this);
        edit->setObjectName(QString::fromLatin1(key));
        edit->setPlaceholderText(placeholder);
        edit->setToolTip(hint);
        auto* label = new QLabel(caption, this);
        // The label names the field for screen readers and gives it its Alt key.
        label->setBuddy(edit);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, &RunnerDialog::showCommand);
        return edit;
    };
    m_wine = field(kWineCommandKey, tr("&Wine command:"), stored.wineCommand,
                   tr("The program that runs a Windows executable: wine from PATH, or the path of "
                      "another build."),
                   QStringLiteral("wine"));
    m_prefix =
        field(kWinePrefixKey, tr("Wine &prefix:"), stored.winePrefix,
              tr("Empty: the prefix that holds the game, else wine's default."), tr("the prefix that holds the game"));
    m_environment = field(kLaunchEnvironmentKey, tr("&Environment:"), stored.environment,
                          tr("Variables for the game: KEY=VALUE separated by blanks; a value with blanks "
                             "in double quotes."),
                          QStringLiteral("DXVK_HUD=1 MESA_GL_VERSION_OVERRIDE=\"4.5 compat\""));
    m_wrapper =
        field(kLaunchWrapperKey, tr("Wr&apper:"), stored.wrapper,
              tr("A command put before everything, split into words as a shell would."), QStringLiteral("gamemoderun"));

    m_command = new QPlainTextEdit(this);
    m_command->setObjectName(QStringLiteral("RunnerCommand"));
    m_command->setReadOnly(true);
    // Read-only, yet reachable with Tab so that keyboard users can read and copy it.
    m_command->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_command->setFocusPolicy(Qt::StrongFocus);
    m_command->setTabChangesFocus(true);
    m_command->setMinimumSize(520, 90);
    auto* commandLabel = new QLabel(tr("&Command that Launch runs:"), this);
    commandLabel->setBuddy(m_command);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &RunnerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RunnerDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(commandLabel);
    layout->addWidget(m_command);
    layout->addWidget(buttons);
    showCommand();
}

RunnerSettings RunnerDialog::settings() const
{
    return {m_wine->text(), m_prefix->text(), m_environment->text(), m_wrapper->text()};
}

void RunnerDialog::showCommand()
{
    const LaunchPlan plan = m_plan(settings());
    m_command->setPlainText(plan.runnerProblem.isEmpty() ? shellCommand(plan) : plan.runnerProblem);
}

void RunnerDialog::accept()
{
    const RunnerSettings chosen = settings();
    const QStringList values = {chosen.wineCommand, chosen.winePrefix, chosen.environment, chosen.wrapper};
    const QStringList keys = runnerKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (const std::optional<QString> problem = runnerValueProblem(keys.at(i), values.at(i))) {
            m_prompts.critical(tr("The runner settings were not stored.\n\n%1").arg(*problem));
            return;
        }
    }
    // All four or none, as --set stores them; through the window's preference writes, so that an active profile
    // takes them too and a busy file keeps them for later.
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < keys.size(); ++i)
        pairs.append({keys.at(i), values.at(i)});
    // Busy or refused by the file system, the values are kept for this run (launches and scripts use them) and the
    // window's notice says so; only a value the file cannot hold at all keeps the dialog open (the notice told why).
    const IniResult result = PreferenceStore().writeTexts(pairs);
    if (result.status == IniResult::Refused)
        return;
    QDialog::accept();
}
