#include "ui/LaunchCommands.h"

#include "app/BatchExport.h"
#include "app/LaunchPlan.h"
#include "app/Launcher.h"
#include "app/Prompts.h"
#include "options/CommandLine.h"
#include "ui/FilePick.h"
#include "ui/MainWindow.h"
#include "ui/OptionReactions.h"

#include <QAction>
#include <QDir>
#include <QWidget>

namespace {

constexpr int kLogLines = 10;

} // namespace

LaunchCommands::LaunchCommands(MainWindow& window, Prompts& prompts, Launcher& launcher, QAction& closeOnLaunch,
                               LaunchHooks hooks)
    : QObject(&window), m_window(window), m_prompts(prompts), m_launcher(launcher), m_closeOnLaunch(closeOnLaunch)
{
    setHooks(std::move(hooks));
}

void LaunchCommands::setHooks(LaunchHooks hooks)
{
    m_hooks = std::move(hooks);
    if (!m_hooks.options)
        m_hooks.options = [this] { return currentLaunch(m_window).options; };
    if (!m_hooks.gameFolder)
        m_hooks.gameFolder = [this] { return currentLaunch(m_window).gameFolder; };
    if (!m_hooks.offerSaveBeforeLaunch)
        m_hooks.offerSaveBeforeLaunch = [] {};
    if (!m_hooks.confirmUnsavedEdits)
        m_hooks.confirmUnsavedEdits = [] { return true; };
}

void LaunchCommands::launch()
{
    const bool closing = m_closeOnLaunch.isChecked();
    if (closing) {
        m_hooks.offerSaveBeforeLaunch();
        if (!m_hooks.confirmUnsavedEdits())
            return;
    }
    const LaunchOptions options = m_hooks.options();
    const QString folder = m_hooks.gameFolder();
    const LaunchPlan plan = planLaunch(composeCommandLine(options, folder), folder);
    const QString logOption = options.text(QStringLiteral("LOGfile"));

    m_window.showMinimized();
    // A program that is about to end has no one to tell about a game that fails.
    Launcher::EarlyEnd watch;
    if (!closing) {
        watch = [this, folder, logOption](int status, bool crashed) {
            reportEarlyEnd(folder, logOption, status, crashed);
        };
    }
    if (const std::optional<QString> problem = m_launcher.start(plan, this, watch)) {
        restoreWindow();
        m_prompts.critical(QStringLiteral("Varnok could not be started.\n\n") + *problem);
        return;
    }
    if (closing)
        m_window.close();
}

void LaunchCommands::saveBatch()
{
    const QString folder = m_hooks.gameFolder();
    const bool windows = hostPlatform() == Host::Windows;
    const std::optional<QString> chosen =
        pickGameFile(m_prompts, folder, QStringLiteral("System"),
                     windows ? QStringLiteral("Save as .bat File") : QStringLiteral("Save as .sh File"),
                     windows ? QStringLiteral("*.bat") : QStringLiteral("*.sh"), Prompts::FileMode::Save);
    if (!chosen)
        return;
    const LaunchOptions options = m_hooks.options();
    const LaunchPlan plan = planLaunch(composeCommandLine(options, folder), folder);
    const bool holdsSecret = !options.text(QStringLiteral("password")).isEmpty();
    if (const std::optional<QString> error = writeLauncherFile(*chosen, plan, holdsSecret))
        m_prompts.critical(QStringLiteral("The launcher file was not saved: %1.").arg(*error));
}

void LaunchCommands::storeCloseOnLaunch(bool checked)
{
    m_store.writeCloseOnLaunch(checked);
}

void LaunchCommands::restoreWindow()
{
    m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
}

void LaunchCommands::reportEarlyEnd(const QString& gameFolder, const QString& logOption, int status, bool crashed)
{
    restoreWindow();
    QString text = crashed ? QStringLiteral("Varnok crashed right after it started.")
                           : QStringLiteral("Varnok ended with status %1 right after it started.").arg(status);
    const QString log = gameLogPath(gameFolder, logOption);
    const QStringList lines = lastLines(log, kLogLines);
    if (!lines.isEmpty())
        text += QStringLiteral("\n\nThe last lines of %1:\n%2").arg(QDir::toNativeSeparators(log), lines.join(u'\n'));
    m_prompts.critical(text);
}
