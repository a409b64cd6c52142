// SPDX-License-Identifier: GPL-3.0-or-later
// tolvo-screenshots: renders each tab of the window and the About box to PNG files, for the documentation. The
// window shows a player's usual state: the game found, a few options set and the game's settings file open.

#include "app/Launcher.h"
#include "app/Translations.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/SettingsCommands.h"
#include "ui/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A copy of the sample game folder below `home`, where a player's Wine prefix keeps it.
QString copyGame(const QString& sample, const QString& home)
{
    const QString game = home + QStringLiteral("/.wine/drive_c/Varnok/");
    QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = game + QDir(sample).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
    return game;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tolvo-screenshots OUTPUT-FOLDER SAMPLE-GAME-FOLDER\n");
        return 2;
    }
    QTemporaryDir home;
    const QString game = copyGame(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath(), home.path());
    QDir().mkpath(home.filePath(QStringLiteral(".config/Tolvo")));
    QFile prefs(home.filePath(QStringLiteral(".config/Tolvo/win.ini")));
    if (!prefs.open(QIODevice::WriteOnly))
        return 1;
    prefs.write("[Tolvo]\r\nVarnokPath=" + game.toUtf8() +
                "\r\nlevelname=DMArena\r\nname=Ann\r\npassword=secret\r\nSkinPack=Male3Blue.vtx\r\n"
                "game=VarnokI.DeathMatchGame\r\nlisten=1\r\nnosound=1\r\nLOGfile=Ann.log\r\n");
    prefs.close();
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("APPDATA", QDir::toNativeSeparators(home.filePath(QStringLiteral(".config"))).toUtf8()); // on Windows
    // The password stays in the throwaway preference file: no session bus, no credential store.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("TOLVO_TEST_NO_CREDENTIAL_STORE", "1");

    QApplication app(argc, argv);
    // In the desktop's language, as the program: LANGUAGE=de renders the German window.
    const Translations translations;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QtPrompts prompts;
    ProcessLauncher launcher;
    MainWindow window(prompts, launcher);
    prompts.setParent(&window);
    if (!startUp(window))
        return 1;
    window.settingsCommands()->openFile(game + QStringLiteral("System/Varnok.ini"));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const char* names[] = {"command-line", "game-settings", "botinfo", "favorites", "dmmaps"};
    // A translation shows in one picture, of the first tab, named after its language: command-line-de.png.
    const QString language = translations.language();
    const int tabs = language.isEmpty() ? window.tabs()->count() : 1;
    for (int tab = 0; tab < tabs; ++tab) {
        window.tabs()->setCurrentIndex(tab);
        QTest::qWait(100);
        const QString suffix = language.isEmpty() ? QString() : u'-' + language;
        const QString file = out.filePath(QString::fromLatin1(names[tab]) + suffix + QStringLiteral(".png"));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    if (!language.isEmpty())
        return 0;
    window.action(QStringLiteral("About"))->trigger();
    if (!QTest::qWaitForWindowExposed(window.aboutBox()))
        return 1;
    QTest::qWait(100);
    window.aboutBox()->grab().save(out.filePath(QStringLiteral("about.png")));
    return 0;
}
