// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Runner.h"

#include "ini/IniAccess.h"
#include "options/PendingPreferenceWrites.h"
#include "options/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isVariableName(const QString& name)
{
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        if (!(c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

// The text inside double quotes from `i`, just after the opening quote, to the closing one, which `i` then passes; a
// backslash keeps the next character literally when it is one of `escapable`. Nothing when the quote is not closed.
std::optional<QString> doubleQuoted(const QString& text, qsizetype& i, QStringView escapable)
{
    QString quoted;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i++);
        if (c == u'"')
            return quoted;
        if (c == u'\\' && i < n && escapable.contains(text.at(i)))
            quoted += text.at(i++);
        else
            quoted += c;
    }
    return std::nullopt;
}

template <typename T> std::optional<T> refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

// A leading "~/" names the home folder, as the user would expect of a path typed into a field.
QString expandedHome(const QString& path)
{
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + path.sliced(1);
    return path;
}

// A program named by a relative path with a folder in it ("bin/wrap") is found neither in PATH nor reliably from
// the folder the game starts in: the reason, or the empty text for a bare name, a full path or one below "~/".
QString relativeProgramProblem(const QString& program)
{
    if (!program.contains(u'/') || program.startsWith(u'/') || program.startsWith(QStringLiteral("~/")))
        return {};
    return QCoreApplication::translate(
               "Runner", "'%1' is a relative path: give a full path (or ~/...), or a bare name found in PATH")
        .arg(program);
}

// The wrapper's words, its program with "~/" expanded; nullopt, with the reason, when they cannot be used.
std::optional<QStringList> wrapperWords(const QString& text, QString* error)
{
    std::optional<QStringList> words = splitCommandWords(text, error);
    if (!words || words->isEmpty())
        return words;
    if (const QString why = relativeProgramProblem(words->first()); !why.isEmpty())
        return refuse<QStringList>(error, why);
    words->first() = expandedHome(words->first());
    return words;
}

} // namespace

QStringList runnerKeys()
{
    return {QString::fromLatin1(kWineCommandKey), QString::fromLatin1(kWinePrefixKey),
            QString::fromLatin1(kLaunchEnvironmentKey), QString::fromLatin1(kLaunchWrapperKey)};
}

RunnerSettings readRunnerSettings(const PreferenceStore& store)
{
    // Through the store, so that values kept while the file is busy are the ones a launch and a saved script use.
    const QStringList values = store.readTexts(runnerKeys());
    return {values.at(0), values.at(1), values.at(2), values.at(3)};
}

std::optional<QString> runnerValueProblem(const QString& key, const QString& value)
{
    QString error;
    if (key == QLatin1StringView(kLaunchEnvironmentKey) && !parseEnvironment(value, &error))
        return QStringLiteral("%1: %2").arg(key, error);
    if (key == QLatin1StringView(kLaunchWrapperKey) && !wrapperWords(value, &error))
        return QStringLiteral("%1: %2").arg(key, error);
    if (key == QLatin1StringView(kWineCommandKey))
        error = relativeProgramProblem(value.trimmed());
    if (!error.isEmpty())
        return QStringLiteral("%1: %2").arg(key, error);
    return std::nullopt;
}

std::optional<QList<EnvironmentVariable>> parseEnvironment(const QString& text, QString* error)
{
    QList<EnvironmentVariable> variables;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i == n)
            return variables;
        const qsizetype start = i;
        while (i < n && !isBlank(text.at(i)) && text.at(i) != u'=')
            ++i;
        const QString key = text.sliced(start, i - start);
        if (i == n || text.at(i) != u'=')
            return refuse<QList<EnvironmentVariable>>(
                error, QCoreApplication::translate("Runner",
                                                   "'%1' is not KEY=VALUE (a value with blanks goes in double quotes)")
                           .arg(key));
        if (!isVariableName(key))
            return refuse<QList<EnvironmentVariable>>(
                error, QCoreApplication::translate(
                           "Runner", "'%1' is not a variable name (letters, digits and _, not starting with a digit)")
                           .arg(key));
        ++i; // '='
        QString value;
        while (i < n && !isBlank(text.at(i))) {
            const QChar c = text.at(i++);
            if (c != u'"') {
                value += c;
                continue;
            }
            const std::optional<QString> quoted = doubleQuoted(text, i, u"\"\\");
            if (!quoted)
                return refuse<QList<EnvironmentVariable>>(
                    error, QCoreApplication::translate("Runner", "the double quote in the value of %1 is not closed")
                               .arg(key));
            value += *quoted;
        }
        variables.append({key, value});
    }
}

std::optional<QStringList> splitCommandWords(const QString& text, QString* error)
{
    QStringList words;
    QString word;
    bool inWord = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i++);
        if (isBlank(c)) {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\\') {
            if (i < n)
                word += text.at(i++);
        } else if (c == u'\'') {
            const qsizetype close = text.indexOf(u'\'', i);
            if (close < 0)
                return refuse<QStringList>(error,
                                           QCoreApplication::translate("Runner", "a single quote is not closed"));
            word += text.sliced(i, close - i);
            i = close + 1;
        } else if (c == u'"') {
            const std::optional<QString> quoted = doubleQuoted(text, i, u"\"\\$`");
            if (!quoted)
                return refuse<QStringList>(error,
                                           QCoreApplication::translate("Runner", "a double quote is not closed"));
            word += *quoted;
        } else {
            word += c;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

QString winePrefixHolding(const QString& path)
{
    if (path.isEmpty())
        return {};
    const auto search = [](const QString& start) {
        QString folder = QDir::cleanPath(QFileInfo(start).absoluteFilePath());
        while (true) {
            const QFileInfo info(folder);
            // A copy of a game kept in a folder named drive_c (a backup) is no prefix: wine would build one there.
            if (info.fileName().compare(QStringLiteral("drive_c"), Qt::CaseInsensitive) == 0 &&
                (QFileInfo::exists(info.path() + QStringLiteral("/system.reg")) ||
                 QFileInfo(info.path() + QStringLiteral("/dosdevices")).isDir()))
                return info.path();
            const QString parent = info.path();
            if (parent == folder || info.fileName().isEmpty())
                return QString();
            folder = parent;
        }
    };
    QString prefix = search(path);
    // A game reached through a link into a prefix (dosdevices/c:, a shortcut in ~/Games) is still in that prefix.
    if (prefix.isEmpty()) {
        const QString real = QFileInfo(path).canonicalFilePath();
        if (!real.isEmpty())
            prefix = search(real);
    }
    return prefix;
}

void applyRunner(LaunchPlan& plan, const RunnerSettings& runner)
{
    if (plan.host == Host::Windows)
        return;
    QString error;
    const std::optional<QStringList> wrapper = wrapperWords(runner.wrapper, &error);
    if (!wrapper) {
        plan.runnerProblem =
            QCoreApplication::translate("Runner", "The wrapper command cannot be read: %1.").arg(error);
        plan.runnerProblemKey = QString::fromLatin1(kLaunchWrapperKey);
        return;
    }
    const std::optional<QList<EnvironmentVariable>> variables = parseEnvironment(runner.environment, &error);
    if (!variables) {
        plan.runnerProblem =
            QCoreApplication::translate("Runner", "The launch environment cannot be read: %1.").arg(error);
        plan.runnerProblemKey = QString::fromLatin1(kLaunchEnvironmentKey);
        return;
    }
    if (const QString why = relativeProgramProblem(runner.wineCommand.trimmed()); plan.throughWine && !why.isEmpty()) {
        plan.runnerProblem = QCoreApplication::translate("Runner", "The wine command cannot be used: %1.").arg(why);
        plan.runnerProblemKey = QString::fromLatin1(kWineCommandKey);
        return;
    }
    plan.wrapper = *wrapper;
    plan.environment.clear();
    if (plan.throughWine) {
        if (!runner.wineCommand.trimmed().isEmpty())
            plan.program = expandedHome(runner.wineCommand.trimmed());
        QString prefix = expandedHome(runner.winePrefix.trimmed());
        if (prefix.isEmpty())
            prefix = winePrefixHolding(plan.game);
        if (!prefix.isEmpty())
            plan.environment.append({QStringLiteral("WINEPREFIX"), prefix});
    }
    // The user's own variables come last, so that they win, WINEPREFIX included.
    plan.environment.append(*variables);
}

LaunchPlan planRun(const QString& commandLine, const QString& gameFolder, const RunnerSettings& runner, Host host)
{
    LaunchPlan plan = planLaunch(commandLine, gameFolder, host);
    applyRunner(plan, runner);
    return plan;
}
