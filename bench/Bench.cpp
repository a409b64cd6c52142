// Measures opening and saving a game settings file and one preference write, each against the least work that any
// implementation must do on the same files in the same run, and prints the ratios.

#include "app/Launcher.h"
#include "app/Prompts.h"
#include "gamesettings/SettingsFile.h"
#include "ini/FileSystem.h"
#include "ini/IniAccess.h"
#include "ui/MainWindow.h"
#include "ui/SettingsCommands.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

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
};

class NoLauncher : public Launcher {
public:
    std::optional<QString> start(const LaunchPlan&, QObject*, EarlyEnd) override
    {
        return QStringLiteral("not in a benchmark");
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // The window is filled, never shown: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

    const double pref = report("preference write (5,000 lines)",
                               measure(
                                   40, [&] { copyFloor(prefs, prefs); },
                                   [&] { WriteIniValue("Tolvo", "name", QByteArray::number(++generation), prefs); }));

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

    std::printf("goals: open <= 3, save <= 3, pref <= 2, window <= 1.5\n");
    std::printf("ratios: open=%.2f save=%.2f pref=%.2f window=%.2f\n", open, save, pref, windowOpen);
    return 0;
}
