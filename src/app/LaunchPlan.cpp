// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchPlan.h"

#include "ini/TextCodec.h"
#include "ini/files/FileSystem.h"
#include "options/LaunchOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Both tests short-circuit, so a path that is not a regular file is never opened; a file that
// cannot be opened, or holds fewer than two bytes, reads as having no signature.
bool beginsWithWindowsSignature(const QString& path)
{
    // Only a regular file: reading a pipe or a device could block forever.
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

// Messages name paths as the platform writes them: on Windows "C:/G/System/Varnok.exe" is shown as
// "C:\G\System\Varnok.exe".
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

LaunchPlan planLaunch(const QString& commandLine, const QString& gameFolder, Host host)
{
    // The host given, not the build, picks the separator, so the composed path matches the line
    // composed for that host.
    const QChar separator = host == Host::Windows ? u'\\' : u'/';
    const QString relative = QStringLiteral("System") + separator + QStringLiteral("Varnok.exe");
    // On Windows the line holds the folder with backslashes only (see composeCommandLine).
    const QString folder = host == Host::Windows ? QString(gameFolder).replace(u'/', u'\\') : gameFolder;
    QString game = folder + relative;
    QString rest;
    // The game path is a plain prefix of the line, so blanks inside the folder survive: with
    // gameFolder "/g/My V/" and the line "/g/My V/System/Varnok.exe -x 1", game is "/g/My
    // V/System/Varnok.exe" and rest is "-x 1".
    if (commandLine.startsWith(game)) {
        rest = commandLine.sliced(game.size());
        // Only the one separating blank is dropped; further blanks stay in nativeArguments and
        // vanish in the split below.
        if (rest.startsWith(u' '))
            rest.remove(0, 1);
    } else {
        // Not a composed line: its first word names the program.
        const qsizetype blank = commandLine.indexOf(u' ');
        // A path holding a blank is cut at it: "wine game.exe -x" gives game "wine" and rest
        // "game.exe -x".
        game = blank < 0 ? commandLine : commandLine.first(blank);
        rest = blank < 0 ? QString() : commandLine.sliced(blank + 1);
    }

    LaunchPlan plan;
    plan.host = host;
    // A Windows plan keeps the text as given: no check that the file exists, no case lookup and no
    // wine.
    if (host == Host::Windows) {
        // Everything before the last backslash: "C:\G\System\Varnok.exe" gives "C:\G\System";
        // without a backslash, lastIndexOf is -1, clamped to 0, so the folder is empty.
        plan.workingDirectory = game.left(std::max<qsizetype>(0, game.lastIndexOf(separator)));
        plan.game = game;
        plan.program = game;
        plan.nativeArguments = rest;
        return plan;
    }
    // The case lookup runs only for the composed path that is missing as written; a foreign first
    // word is kept as it stands.
    if (!QFileInfo::exists(game) && game == gameFolder + relative)
        game = resolveNoCase(gameFolder, relative);
    // A relative first word is made absolute against Tolvo's current folder, and the working
    // directory follows from the result.
    plan.game = QFileInfo(game).absoluteFilePath();
    plan.workingDirectory = QFileInfo(plan.game).absolutePath();
    game = plan.game;
    // Arguments split at every blank, and quotes are not honoured, so no argument can hold a
    // blank.
    plan.arguments = rest.split(u' ', Qt::SkipEmptyParts);
    plan.throughWine = beginsWithWindowsSignature(game);
    if (plan.throughWine) {
        plan.program = QStringLiteral("wine");
        // wine gets the game as its first argument: "wine /g/V/System/Varnok.exe -x".
        plan.arguments.prepend(game);
    } else {
        plan.program = game;
    }
    return plan;
}

QString findProgram(const LaunchPlan& plan, const QString& name)
{
    // Treated as a path: the absolute path of an executable regular file, else empty; a relative
    // path counts from Tolvo's current folder.
    if (name.contains(u'/') || (plan.host == Host::Windows && name.contains(u'\\')))
        return QFileInfo(name).isExecutable() && QFileInfo(name).isFile() ? QFileInfo(name).absoluteFilePath()
                                                                          : QString();
    // The last setting wins, as the shell applies them in order.
    for (auto it = plan.environment.crbegin(); it != plan.environment.crend(); ++it) {
        // The key is compared exactly, letter case included. An empty PATH value yields an empty
        // list, and QStandardPaths then searches the system PATH.
        if (it->first == u"PATH")
            return QStandardPaths::findExecutable(name, it->second.split(QDir::listSeparator(), Qt::SkipEmptyParts));
    }
    return QStandardPaths::findExecutable(name);
}

// Only the game folder key has wording of its own; every other key gets the generic sentence.
QString settingRemedy(const QString& key, Remedies remedies)
{
    const bool folder = key == QLatin1StringView(kVarnokPathKey);
    if (remedies == Remedies::CommandLine)
        return folder ? QCoreApplication::translate("LaunchPlan", "Store the game's folder with: tolvo --set %1=FOLDER")
                            .arg(key)
                      : QCoreApplication::translate("LaunchPlan", "Change it with: tolvo --set %1=VALUE").arg(key);
    return folder
               ? QCoreApplication::translate("LaunchPlan", "Choose the game folder again with \"Change VarnokPath\".")
               : QCoreApplication::translate("LaunchPlan", "Change it under Options, Runner.");
}

QString runnerProblemText(const LaunchPlan& plan, Remedies remedies)
{
    // Without a key there is no setting to point at, so the problem stands alone; an empty problem
    // stays empty.
    if (plan.runnerProblem.isEmpty() || plan.runnerProblemKey.isEmpty())
        return plan.runnerProblem;
    return plan.runnerProblem + u' ' + settingRemedy(plan.runnerProblemKey, remedies);
}

std::optional<QString> launchProblem(const LaunchPlan& plan, Remedies remedies)
{
    // Checks run from the settings to the file to what starts it; the first failure is the one
    // reported.
    if (!plan.runnerProblem.isEmpty())
        return runnerProblemText(plan, remedies);
    const QFileInfo info(plan.game);
    if (!info.exists())
        return QCoreApplication::translate("LaunchPlan", "%1 does not exist. %2")
            .arg(shown(plan.game), settingRemedy(QString::fromLatin1(kVarnokPathKey), remedies));
    if (info.isDir())
        return QCoreApplication::translate("LaunchPlan", "%1 is a folder, not a program.").arg(shown(plan.game));
    if (!info.isFile())
        return QCoreApplication::translate("LaunchPlan", "%1 is not a regular file, so it cannot be a program.")
            .arg(shown(plan.game));
    // Windows plans use neither the wrapper nor wine, so only the file checks apply to them.
    if (plan.host == Host::Windows)
        return std::nullopt;
    // Only the wrapper's first word is looked up; the others are its arguments.
    if (!plan.wrapper.isEmpty() && findProgram(plan, plan.wrapper.constFirst()).isEmpty())
        return QCoreApplication::translate(
                   "LaunchPlan", "The wrapper command %1 was not found or cannot be run. Install it, or change the "
                                 "wrapper. %2")
            .arg(plan.wrapper.constFirst(), settingRemedy(QString::fromLatin1(kLaunchWrapperKey), remedies));
    if (plan.throughWine) {
        if (findProgram(plan, plan.program).isEmpty()) {
            // A program with a slash is a configured path that cannot run, so the remedy names the
            // wine setting; a bare name was searched on PATH.
            if (plan.program.contains(u'/'))
                return QCoreApplication::translate(
                           "LaunchPlan", "%1 is a Windows program, and %2, set as the wine command, cannot be run. %3")
                    .arg(shown(plan.game), plan.program, settingRemedy(QString::fromLatin1(kWineCommandKey), remedies));
            return QCoreApplication::translate(
                       "LaunchPlan", "%1 is a Windows program, and %2 was not found on PATH. Install wine to run it.")
                .arg(shown(plan.game), plan.program);
        }
        return std::nullopt;
    }
    if (!info.isExecutable()) {
        // A file that cannot be read never showed its "MZ" signature either, so it reaches this
        // branch even when it is a Windows program.
        if (!info.isReadable())
            return QCoreApplication::translate("LaunchPlan",
                                               "%1 cannot be read: permission denied. Check the file's permissions.")
                .arg(shown(plan.game));
        return QCoreApplication::translate(
                   "LaunchPlan", "%1 is neither a Windows program nor marked executable. If it is a native version of "
                                 "the game, mark it executable (chmod +x).")
            .arg(shown(plan.game));
    }
    return std::nullopt;
}

// The System folder is matched without regard to case, then the log name inside it; an absolute
// LOG= path is returned with no matching at all.
QString gameLogPath(const QString& gameFolder, const QString& logOption)
{
    const QString system = resolveNoCase(gameFolder, QStringLiteral("System"));
    if (logOption.isEmpty())
        return resolveNoCase(system, QStringLiteral("Varnok.log"));
    if (QDir::isAbsolutePath(logOption))
        return logOption;
    return resolveNoCase(system, logOption);
}

QStringList lastLines(const QString& path, int count)
{
    QFile file(path);
    if (count <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    // A log can be large; its end is enough.
    constexpr qint64 kTail = qint64(16) * 1024;
    // Example: for a 20 KiB file, reading starts at byte 4096.
    if (file.size() > kTail)
        file.seek(file.size() - kTail);
    QStringList lines = fromGameBytes(file.readAll()).split(u'\n');
    // The first line of the tail is dropped even when the cut happens to fall on a line start.
    if (file.size() > kTail && !lines.isEmpty())
        lines.removeFirst(); // cut in the middle
    for (QString& line : lines) {
        // Lines ending in CR LF lose the CR.
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // A trailing newline leaves an empty last element, which must not count as a line.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // With 5 lines and a count of 3 this is mid(2), the last three; with fewer lines than the
    // count the start is clamped to 0, giving all of them.
    return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}

QStringList commandWords(const LaunchPlan& plan)
{
    // With a wrapper, its first word is what gets started, and the program becomes one of its
    // arguments.
    return plan.wrapper + QStringList{plan.program} + plan.arguments;
}
