// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppInfo.h"
#include "app/Launcher.h"
#include "app/ProgramOptions.h"
#include "app/Translations.h"
#include "ui/AppIcon.h"
#include "ui/KeychainStore.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status =
            runProgramOptionsWithoutWindow(argc, argv, [] { return std::make_unique<KeychainStore>(); }))
        return *status;
    QApplication app(argc, argv);
    const Translations translations;
    QApplication::setApplicationName(AppInfo::title());
    QApplication::setApplicationVersion(AppInfo::versionText());
    QApplication::setDesktopFileName(AppInfo::applicationId());
    QApplication::setWindowIcon(appIcon());
    QtPrompts prompts;
    ProcessLauncher launcher;
    // The secret store outlives the window, whose reactions keep using it until the window is gone.
    KeychainStore secrets;
    MainWindow window(prompts, launcher, &secrets);
    prompts.setParent(&window);
    if (!startUp(window))
        return 0; // the user gave up locating the game
    window.show();
    return QApplication::exec();
}
