// SPDX-License-Identifier: GPL-3.0-or-later
// Measures opening and saving a game settings file, one preference write and the program's start-up, each against
// the least work that any implementation must do on the same files (or the emptiest window) in the same run, and
// prints the ratios.

#include "app/LaunchLog.h"
#include "app/Launcher.h"
#include "app/Prompts.h"
#include "gamesettings/SettingsFile.h"
#include "ini/IniAccess.h"
#include "ini/files/FileSystem.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/SettingsCommands.h"
#include "ui/StartUp.h"

#include "OneByOne.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs floor and subject alternately so that both see the same state of the machine; medians in microseconds.
std::pair<double, double> measure(int rounds, const std::function<void()>& floor, const std::function<void()>& subject)
{
    std::vector<double> f, s;
    QElapsedTimer timer;
    for (int i = 0; i < rounds + 2; ++i) {
        timer.start();
        floor();
        const double tf = timer.nsecsElapsed() / 1000.0;
        timer.start();
        subject();
        const double ts = timer.nsecsElapsed() / 1000.0;
        if (i >= 2) { // the first rounds warm the caches
            f.push_back(tf);
            s.push_back(ts);
        }
    }
    return {median(f), median(s)};
}

double report(const char* name, std::pair<double, double> t)
{
    const double ratio = t.second / t.first;
    std::printf("%-34s %10.1f us   floor %10.1f us   ratio %6.2f\n", name, t.second, t.first, ratio);
    return ratio;
}

std::size_t countLineEnds(const QByteArray& bytes)
{
    std::size_t n = 0;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p)))) {
        ++n;
        ++p;
    }
    return n;
}

// The window's seams; opening a readable file asks nothing and starts nothing.
class NoPrompts : public Prompts {
public:
    std::optional<QString> pickFile(const FileRequest&) override { return std::nullopt; }
    void information(const QString&) override {}
    void critical(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    int ask(Icon, const QString&, const QStringList& buttons) override { return static_cast<int>(buttons.size()) - 1; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool wait(const QString&, const std::function<bool()>& done) override { return done(); }
};

class NoLauncher : public Launcher {
public:
    std::optional<QString> start(const LaunchPlan&, QObject*, Ended) override
    {
        return QStringLiteral("not in a benchmark");
    }
};

// Showing ends when the window system has exposed the window and it has painted.
void waitUntilShown(QWidget& window)
{
    window.show();
    QWindow* handle = window.windowHandle();
    for (int i = 0; i < 1000 && handle && !handle->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// The least any program with this window's frame must do before it shows: a main window with the same menus and the
// same five tabs, empty.
std::unique_ptr<QWidget> showEmptyWindow()
{
    auto window = std::make_unique<QMainWindow>();
    QHash<QString, QMenu*> byName;
    for (const MenuDef& def : menus())
        byName.insert(def.name, window->menuBar()->addMenu(def.caption));
    for (const MenuItemDef& item : menuItems()) {
        if (item.caption == u"-") {
            byName.value(item.menu)->addSeparator();
            continue;
        }
        auto* action = new QAction(item.caption, window.get());
        action->setShortcut(QKeySequence(item.shortcut));
        (item.menu.isEmpty() ? static_cast<QWidget*>(window->menuBar()) : byName.value(item.menu))->addAction(action);
    }
    auto* tabs = new QTabWidget(window.get());
    for (const QString& caption : tabCaptions())
        tabs->addTab(new QWidget, caption);
    window->setCentralWidget(tabs);
    waitUntilShown(*window);
    return window;
}

// The program's start: the window built, every option restored from the preferences, the game found, shown.
std::unique_ptr<QWidget> showStartedWindow(Prompts& prompts, Launcher& launcher)
{
    auto window = std::make_unique<MainWindow>(prompts, launcher);
    if (!startUp(*window))
        std::abort(); // the fixture holds the game; a dialog here would measure the user
    waitUntilShown(*window);
    return window;
}

// Like measure(), for windows: each is timed until it shows, and closed outside the time.
std::pair<double, double> measureShown(int rounds, const std::function<std::unique_ptr<QWidget>()>& floor,
                                       const std::function<std::unique_ptr<QWidget>()>& subject)
{
    std::unique_ptr<QWidget> keep;
    auto timed = [&](const std::function<std::unique_ptr<QWidget>()>& show) {
        keep.reset();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        keep = show();
        return timer.nsecsElapsed() / 1000.0;
    };
    std::vector<double> f, s;
    for (int i = 0; i < rounds + 2; ++i) {
        const double tf = timed(floor);
        const double ts = timed(subject);
        if (i >= 2) {
            f.push_back(tf);
            s.push_back(ts);
        }
    }
    return {median(f), median(s)};
}

#ifdef Q_OS_LINUX
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// A game that prints 100 MB while Tolvo's standard error is a pipe that nobody reads (and that is full): the echo of
// the launch log must neither freeze the window's thread nor hold the output in memory. Memory after the burst
// against memory before it.
double echoIntoFullPipe(const QString& dir)
{
    const QString log = dir + QStringLiteral("/echo.log");
    QFile game(log);
    if (!game.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    QByteArray chunk(1 << 20, 'x');
    chunk[chunk.size() - 1] = '\n';
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    while (::write(fds[1], chunk.constData(), 4096) > 0) {
    }
    ::fcntl(fds[1], F_SETFL, 0);
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(fds[1], 2);
    const long before = residentKb();
    auto* echo = new LogEcho(log, nullptr);
    long peak = before;
    for (int i = 0; i < 100; ++i) {
        game.write(chunk);
        game.flush();
        // The window's thread goes on: were the echo on it, this loop would never come back.
        QCoreApplication::processEvents();
        peak = std::max(peak, residentKb());
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        peak = std::max(peak, residentKb());
    }
    ::dup2(saved, 2);
    ::close(saved);
    // The copy gives up on the full pipe, whose reading end stays open so that no SIGPIPE ends the benchmark.
    delete echo;
    std::printf("%-34s %10ld kB   floor %10ld kB   ratio %6.2f\n", "echo of 100 MB into a full pipe", peak, before,
                double(peak) / double(before));
    return double(peak) / double(before);
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    // Without a display the windows are drawn offscreen, so that the benchmark runs anywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says for every window shown that it cannot pass size hints on; the figures drown in it.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(u"propagateSizeHints"))
            previous(type, context, message);
    });
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tolvo-bench FIXTURE-FOLDER (written by bench/make_fixture.py)\n");
        return 2;
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString gameFolder = dir + QStringLiteral("/game/");
    const QString gameFile = gameFolder + QStringLiteral("System/Varnok.ini");
    const QString target = dir + QStringLiteral("/Server.ini");
    const QString floorTarget = dir + QStringLiteral("/Floor.ini");
    const QString prefs = dir + QStringLiteral("/win.ini");
    if (!QFileInfo::exists(gameFile) || !QFileInfo::exists(prefs)) {
        std::fprintf(stderr, "tolvo-bench: no fixture in %s\n", argv[1]);
        return 2;
    }

    volatile std::size_t sink = 0;
    auto readFloor = [&](const QString& path) {
        QByteArray bytes;
        readWholeFile(path, &bytes);
        sink = sink + countLineEnds(bytes);
    };
    auto copyFloor = [&](const QString& from, const QString& to) {
        QByteArray bytes;
        readWholeFile(from, &bytes);
        writeFileAtomically(to, bytes);
    };

    std::printf("fixture: %s (settings %lld bytes, preferences %lld bytes)\n", argv[1], QFileInfo(gameFile).size(),
                QFileInfo(prefs).size());

    const double open = report("open (batch, 171 keys)", measure(
                                                             200, [&] { readFloor(gameFile); },
                                                             [&] { sink = sink + readSettings(gameFile).size(); }));
    report("open (one call per key)",
           measure(
               10, [&] { readFloor(gameFile); }, [&] { sink = sink + readSettingsOneByOne(gameFile).size(); }));

    // Every save changes values, so that no write can be skipped as unchanged.
    SettingsValues values = readSettings(gameFile);
    int generation = 0;
    auto nextValues = [&] {
        ++generation;
        values.insert(QStringLiteral("dmMaxPlayers"), QString::number(generation % 20));
        values.insert(QStringLiteral("BotNames(7)"), QStringLiteral("Bot%1").arg(generation));
        values.insert(QStringLiteral("Maps(31)"), QStringLiteral("DMNew%1.vnk").arg(generation));
        return values;
    };
    const double save =
        report("save (batch, copy and all writes)", measure(
                                                        40, [&] { copyFloor(gameFile, floorTarget); },
                                                        [&] { saveSettings(nextValues(), target, gameFolder); }));
    report("save (one call per key)", measure(
                                          3, [&] { copyFloor(gameFile, floorTarget); },
                                          [&] { saveSettingsOneByOne(nextValues(), target, gameFolder); }));

    const double pref =
        report("preference write (5,000 lines)",
               measure(
                   40, [&] { copyFloor(prefs, prefs); },
                   [&] {
                       // A write that failed would measure nothing: it ends the run.
                       if (!WriteIniValue("Tolvo", "name", QByteArray::number(++generation), prefs).ok())
                           std::abort();
                   }));

    // Opening through the window fills the 171 controls; two files with different values take turns, so that every
    // control really changes each time.
    const QString otherFile = dir + QStringLiteral("/Other.ini");
    SettingsValues other = readSettings(gameFile);
    const QList<SettingKey>& keys = settingKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString value = other.at(i).value_or(QString());
        other.set(i, keys[i].encoding == Encoding::Truth || keys[i].encoding == Encoding::BoxState
                         ? QString::number(value == u"1" ? 0 : 1)
                         : value + u'1');
    }
    saveSettings(other, otherFile, gameFolder);
    NoPrompts prompts;
    NoLauncher launcher;
    MainWindow window(prompts, launcher);
    const QString files[] = {gameFile, otherFile};
    int turn = 0, floorTurn = 0;
    const double windowOpen =
        report("open into the window (171 controls)",
               measure(
                   100, [&] { sink = sink + readSettings(files[floorTurn++ % 2]).size(); },
                   [&] { sink = sink + window.settingsCommands()->openFile(files[turn++ % 2]); }));

    // Start-up reads its own preferences, which name the fixture's game folder and set a few options.
    const QString config = dir + QStringLiteral("/startup-config");
    QDir().mkpath(config + QStringLiteral("/Tolvo"));
    QDir().mkpath(gameFolder + QStringLiteral("System"));
    writeFileAtomically(gameFolder + QStringLiteral("System/Varnok.exe"), "MZ");
    writeFileAtomically(config + QStringLiteral("/Tolvo/win.ini"),
                        "[Tolvo]\r\nVarnokPath=" + gameFolder.toUtf8() +
                            "\r\nname=Player\r\nlevelname=DMArena\r\ngame=VarnokI.DeathMatchGame\r\n"
                            "listen=1\r\nnosound=1\r\nLOGfile=server.log\r\nPORT=7777\r\n");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const double startup =
        report("start-up (window shown)",
               measureShown(20, showEmptyWindow, [&] { return showStartedWindow(prompts, launcher); }));

    double echo = 0;
#ifdef Q_OS_LINUX
    echo = echoIntoFullPipe(dir);
#endif
    std::printf("goals: open <= 3, save <= 3, pref <= 2, window <= 1.5, startup <= 1.15, echo <= 1.2\n");
    std::printf("ratios: open=%.2f save=%.2f pref=%.2f window=%.2f startup=%.2f echo=%.2f\n", open, save, pref,
                windowOpen, startup, echo);
    return 0;
}
