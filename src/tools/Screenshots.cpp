// tolvo-screenshots: renders each tab of the window and the About box to PNG files, for the documentation.

#include "app/Launcher.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    QtPrompts prompts;
    ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    window.show();
    QTest::qWaitForWindowExposed(&window);
    const char* names[] = {"command-line", "game-settings", "botinfo", "favorites", "dmmaps"};
    for (int tab = 0; tab < window.tabs()->count(); ++tab) {
        window.tabs()->setCurrentIndex(tab);
        QTest::qWait(100);
        const QString file = out.filePath(QString::fromLatin1(names[tab]) + QStringLiteral(".png"));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    window.action(QStringLiteral("About"))->trigger();
    QTest::qWaitForWindowExposed(window.aboutBox());
    QTest::qWait(100);
    window.aboutBox()->grab().save(out.filePath(QStringLiteral("about.png")));
    return 0;
}
