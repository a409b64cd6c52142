// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringEncoder>

Host hostPlatform()
{
    return Host::Unix;
}

QString configBaseFolder()
{
    // An unset or relative XDG_CONFIG_HOME is passed over, as the XDG base directory rule asks.
    const QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        return QDir::homePath() + QStringLiteral("/.config");
    return base;
}

QString stateBaseFolder()
{
    // Qt 6.4 knows no state location yet; the XDG rule: an absolute $XDG_STATE_HOME, else ~/.local/state.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable gives an empty string, which is not absolute, so it falls back to the
    // default as well.
    if (!QDir::isAbsolutePath(state))
        return QDir::homePath() + QStringLiteral("/.local/state");
    return state;
}

QByteArray toAnsiCodePage(QStringView text)
{
    // Uses the encoding Qt takes as the system's; there is no Windows ANSI code page on these
    // hosts.
    return QStringEncoder(QStringConverter::System).encode(text);
}

// Standard input has no text mode here, so there is nothing to change.
void readStandardInputAsBytes() {}

bool isBareFileName(const QString& file)
{
    // Only "/" separates folders here; a backslash or colon is an ordinary character of a file
    // name.
    return !file.contains(u'/');
}

QString launcherFileTitle()
{
    return QCoreApplication::translate("Host", "Save as .sh File");
}

QString launcherFilePattern()
{
    return QStringLiteral("*.sh");
}

QString hostPath(const QString& path)
{
    return path;
}

void writeUserText(FILE* stream, const QString& text)
{
    // Written as UTF-8 through the C stream itself, so it keeps its place among other output on
    // that stream.
    std::fputs(text.toUtf8().constData(), stream);
}

QString printLaunchHelp()
{
    return QCoreApplication::translate("ProgramOptions",
                                       "Print the whole command a launch runs (folder, variables, wrapper, "
                                       "wine), quoted for the shell.");
}

bool offersExec()
{
    return true;
}

int batchCodePage()
{
    // Fixed, so that a .bat made here gets the same bytes on every such host.
    return 437;
}

std::optional<QByteArray> encodeForBatch(const QString& text, QString* missing)
{
    // Code page 437, bytes 128 to 255.
    static const QStringView upper =
        u"\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8\u00ef\u00ee\u00ec\u00c4\u00c5"
        u"\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc\u00a2\u00a3\u00a5\u20a7\u0192"
        u"\u00e1\u00ed\u00f3\u00fa\u00f1\u00d1\u00aa\u00ba\u00bf\u2310\u00ac\u00bd\u00bc\u00a1\u00ab\u00bb"
        u"\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255d\u255c\u255b\u2510"
        u"\u2514\u2534\u252c\u251c\u2500\u253c\u255e\u255f\u255a\u2554\u2569\u2566\u2560\u2550\u256c\u2567"
        u"\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256b\u256a\u2518\u250c\u2588\u2584\u258c\u2590\u2580"
        u"\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398\u03a9\u03b4\u221e\u03c6\u03b5\u2229"
        u"\u2261\u00b1\u2265\u2264\u2320\u2321\u00f7\u2248\u00b0\u2219\u00b7\u221a\u207f\u00b2\u25a0\u00a0";
    QByteArray out;
    QString lacking;
    // An ASCII character passes through as the same byte; any other is looked up in the table and
    // written as 0x80 plus its position; one the table lacks is recorded, once per occurrence, and
    // the whole result is then dropped.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out += static_cast<char>(c.unicode());
            continue;
        }
        const qsizetype at = upper.indexOf(c);
        if (at < 0)
            lacking += c;
        else
            out += static_cast<char>(0x80 + at);
    }
    // `missing` is set even on success, then to an empty string.
    if (missing)
        *missing = lacking;
    if (!lacking.isEmpty())
        return std::nullopt;
    return out;
}

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
QString localeName(const QString& value)
{
    // The modifier after "@" is cut first, then the code set after ".", then surrounding spaces
    // are trimmed.
    QString name = value.section(u'@', 0, 0).section(u'.', 0, 0);
    return name.trimmed();
}

} // namespace

QStringList messageLanguages(const std::function<QString(const char*)>& variable)
{
    QString locale;
    // The first of these that is non-empty decides the messages locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    const QString messages = localeName(locale);
    // With no locale set, or with C or POSIX, LANGUAGE is ignored and the list is empty.
    if (messages.isEmpty() || messages == u"C" || messages == u"POSIX")
        return {};
    QStringList languages;
    // Example: LANG "de_DE.UTF-8" with LANGUAGE "fr:de_DE" gives "fr", "de_DE"; empty entries and
    // repeats are dropped, and the messages locale is added last only when LANGUAGE did not name
    // it.
    for (const QString& entry : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        const QString name = localeName(entry);
        if (!name.isEmpty() && !languages.contains(name))
            languages << name;
    }
    if (!languages.contains(messages))
        languages << messages;
    return languages;
}

QStringList desktopLanguages()
{
    // messageLanguages takes its lookup as a function; here it reads the process environment.
    return messageLanguages([](const char* name) { return qEnvironmentVariable(name); });
}
