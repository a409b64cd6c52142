// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LaunchCommands.h"

#include "app/BatchExport.h"
#include "app/LaunchLog.h"
#include "app/LaunchPlan.h"
#include "app/Launcher.h"
#include "app/Prompts.h"
#include "app/Runner.h"
#include "options/CommandLine.h"
#include "options/PendingPreferenceWrites.h"
#include "ui/FilePick.h"
#include "ui/OptionReactions.h"
#include "ui/RunnerDialog.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

namespace {

constexpr int kLogLines = 10;

// What tells whether the game's own log changed during a run.
struct LogState {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const LogState&) const = default;
};

LogState logState(const QString& path)
{
    const QFileInfo info(path);
    return {info.exists(), info.exists() ? info.size() : 0, info.exists() ? info.lastModified() : QDateTime()};
}

QString quotedLines(const QString& path, const QString& what)
{
    const QStringList lines = lastLines(path, kLogLines);
    if (lines.isEmpty())
        return {};
    return QCoreApplication::translate("LaunchCommands", "\n\nThe last lines of %1 (%2):\n%3")
        .arg(QDir::toNativeSeparators(path), what, lines.join(u'\n'));
}

} // namespace

LaunchCommands::LaunchCommands(QMainWindow& window, const Controls& controls, OptionReactions& reactions,
                               Prompts& prompts, Launcher& launcher, QAction& closeOnLaunch, LaunchHooks hooks)
    : QObject(&window), m_window(window), m_controls(controls), m_reactions(reactions), m_prompts(prompts),
      m_launcher(launcher), m_closeOnLaunch(closeOnLaunch)
{
    setHooks(std::move(hooks));
}

void LaunchCommands::setHooks(LaunchHooks hooks)
{
    m_hooks = std::move(hooks);
    if (!m_hooks.options)
        m_hooks.options = [this] { return currentLaunch(m_controls).options; };
    if (!m_hooks.gameFolder)
        m_hooks.gameFolder = [this] { return currentLaunch(m_controls).gameFolder; };
    if (!m_hooks.offerSaveBeforeLaunch)
        m_hooks.offerSaveBeforeLaunch = [] {};
    if (!m_hooks.confirmUnsavedEdits)
        m_hooks.confirmUnsavedEdits = [] { return true; };
}

void LaunchCommands::launch()
{
    storePasswordNow();
    const bool closing = m_closeOnLaunch.isChecked();
    if (closing) {
        m_hooks.offerSaveBeforeLaunch();
        if (!m_hooks.confirmUnsavedEdits())
            return;
    }
    const LaunchOptions options = m_hooks.options();
    const QString folder = m_hooks.gameFolder();
    const LaunchPlan plan = planRun(composeCommandLine(options, folder), folder, readRunnerSettings(m_store));
    const QString gameLog = gameLogPath(folder, options.text(QStringLiteral("LOGfile")));

    m_window.showMinimized();
    // A program that is about to end has no one to tell about a game that fails, nor a window to bring back.
    Launcher::Ended watch;
    if (!closing) {
        const QString program = QDir::toNativeSeparators(plan.game);
        const bool throughWine = plan.throughWine;
        watch = [this, program, throughWine, gameLog, before = logState(gameLog)](int status, bool crashed) {
            --m_gamesRunning;
            if (status == 0 && !crashed) {
                gameEnded();
                return;
            }
            reportFailure({program, throughWine, gameLog, logState(gameLog) != before}, status, crashed);
        };
        ++m_gamesRunning;
    }
    if (const std::optional<QString> problem = m_launcher.start(plan, this, watch)) {
        if (watch)
            --m_gamesRunning;
        restoreWindow();
        m_prompts.critical(tr("Varnok could not be started.\n\n%1").arg(*problem));
        return;
    }
    if (closing)
        m_window.close();
}

void LaunchCommands::editRunner()
{
    auto* dialog = new RunnerDialog(&m_window, m_prompts, [this](const RunnerSettings& runner) {
        const LaunchOptions options = withMaskedPassword(m_hooks.options());
        const QString folder = m_hooks.gameFolder();
        return planRun(composeCommandLine(options, folder), folder, runner);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void LaunchCommands::saveBatch()
{
    const QString folder = m_hooks.gameFolder();
    const std::optional<QString> chosen = pickGameFile(m_prompts, folder, QStringLiteral("System"), launcherFileTitle(),
                                                       launcherFilePattern(), Prompts::FileMode::Save);
    if (!chosen)
        return;
    const LaunchOptions options = m_hooks.options();
    const LaunchPlan plan = planRun(composeCommandLine(options, folder), folder, readRunnerSettings(m_store));
    const bool holdsSecret = !options.text(QStringLiteral("password")).isEmpty();
    storePasswordNow();
    if (const std::optional<QString> error = writeLauncherFile(*chosen, plan, holdsSecret)) {
        m_prompts.critical(tr("The launcher file was not saved: %1.").arg(*error));
        return;
    }
    const QString shown = QDir::toNativeSeparators(*chosen);
    // A script that holds the password is private; the user is told why its mode is not the usual one.
    m_window.statusBar()->showMessage(
        holdsSecret ? tr("Saved the launcher to %1. It holds the password, so only you can read it.").arg(shown)
                    : tr("Saved the launcher to %1.").arg(shown));
}

void LaunchCommands::copyCommandLine()
{
    // What a launch would start, password included: the copy is for starting the game by hand. The box shows it
    // masked, so the status bar says that the copy holds it.
    const LaunchOptions options = m_hooks.options();
    QGuiApplication::clipboard()->setText(composeCommandLine(options, m_hooks.gameFolder()));
    m_window.statusBar()->showMessage(options.text(QStringLiteral("password")).isEmpty()
                                          ? tr("Copied the command line.")
                                          : tr("Copied the command line; the copy holds the password in the clear."));
}

void LaunchCommands::storeCloseOnLaunch(bool checked)
{
    toldByTheWindow(m_store.writeCloseOnLaunch(checked));
}

void LaunchCommands::storePasswordNow()
{
    m_reactions.finishPasswordWrites();
}

void LaunchCommands::restoreWindow()
{
    m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
}

void LaunchCommands::gameEnded()
{
    // Without a task bar a minimised window cannot be found again; it comes back as it was (maximised or not), but
    // does not take the focus from whatever the user turned to. While another game launched from here still runs,
    // the window stays out of its way.
    if (m_gamesRunning == 0 && m_window.isMinimized())
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
}

void LaunchCommands::reportFailure(const FailedRun& run, int status, bool crashed)
{
    restoreWindow();
    const QString program = run.throughWine ? tr("%1 (run through wine)").arg(run.program) : run.program;
    QString text = crashed ? tr("Varnok crashed: %1.").arg(program)
                           : tr("Varnok ended with status %1: %2.").arg(status).arg(program);
    text += quotedLines(launchLogPath(),
                        run.throughWine ? tr("what the game and wine printed") : tr("what the game printed"));
    // The game's own log only when this run wrote it: an older one would mislead.
    if (run.gameLogChanged)
        text += quotedLines(run.gameLog, tr("the game's log"));
    m_prompts.critical(text);
}
