// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchLine.h"

#include <QDir>

QString shellCommand(const LaunchPlan& plan)
{
    // A Windows plan keeps the game's words as one native line, not as a list: shown as the .bat holds it.
    if (plan.host == Host::Windows)
        return batchCommandLine(plan);
    QStringList parts;
    if (!plan.workingDirectory.isEmpty())
        parts << QStringLiteral("cd") << shellQuoted(plan.workingDirectory) << QStringLiteral("&&");
    for (const auto& [key, value] : plan.environment)
        parts << key + u'=' + shellQuoted(value);
    for (const QString& word : commandWords(plan))
        parts << shellQuoted(word);
    return parts.join(u' ');
}

QString shellQuoted(const QString& word)
{
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString cmdEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u'%')
            escaped += u'%';
        else if (!quoted && (c == u'^' || c == u'&' || c == u'|' || c == u'<' || c == u'>'))
            escaped += u'^';
        escaped += c;
    }
    return escaped;
}

QString batchCommandLine(const LaunchPlan& plan)
{
    // Always quoted: a folder such as C:\R&D\ holds characters that cmd acts on, and only % still needs doubling
    // inside quotes.
    auto quoted = [](QString text) { return u'"' + text.replace(u'%', QStringLiteral("%%")) + u'"'; };
    QString line;
    // The game names its files relative to its System folder, as Launch starts it there; && stops the line when the
    // folder is gone. "C:" alone would name the current folder of drive C, not its root.
    if (!plan.workingDirectory.isEmpty()) {
        QString folder = QDir::toNativeSeparators(plan.workingDirectory);
        if (folder.endsWith(u':'))
            folder += u'\\';
        line = QStringLiteral("cd /d ") + quoted(folder) + QStringLiteral(" && ");
    }
    line += quoted(plan.game);
    line += u' ';
    line += cmdEscaped(plan.nativeArguments);
    return line;
}
