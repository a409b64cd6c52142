// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProfileShortcut.h"

#include "app/AppInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

namespace {

// The ASCII letters, digits and hyphen that profileShortcutFileName copies unchanged. "_" is not
// among them, so a "_" in a name becomes "_5F", and every "_" in the ID starts an escape.
bool plainIdChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

// A value of type string or localestring: a backslash and the control characters that a name could hold escaped.
QString escapedValue(const QString& text)
{
    // Only backslash and tab are rewritten: "a\b" becomes "a\\b" and a tab becomes the two
    // characters "\t"; every other character passes through unchanged.
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

} // namespace

QString userApplicationsFolder()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, and the home
    // fallback is used.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    // cleanPath drops doubled or trailing separators, so "/home/u/.local/share/" gives
    // "/home/u/.local/share/applications".
    return QDir::cleanPath(base + QStringLiteral("/applications"));
}

QString profileShortcutFileName(const QString& name)
{
    QString id;
    const QByteArray utf8 = name.toUtf8();
    // Walks UTF-8 bytes, not QChars, so a non-ASCII character gives one escape per byte ("Ü" is C3
    // 9C, giving "_C3_9C"); rightJustified pads a small byte, so a tab (9) gives "_09".
    for (const char byte : utf8) {
        const QChar c = QChar::fromLatin1(byte);
        if (static_cast<unsigned char>(byte) < 0x80 && plainIdChar(c))
            id += c;
        else
            id += u'_' + QString::number(static_cast<unsigned char>(byte), 16).toUpper().rightJustified(2, u'0');
    }
    // File names end at 255 bytes; the hash keeps long names apart.
    constexpr qsizetype kLongest = 160;
    // A 200-character ID keeps its first 143 characters, then "-" and 16 hex digits of the SHA-256
    // of the name: 160 characters in all.
    if (id.size() > kLongest) {
        const QByteArray hash = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(16);
        id = id.left(kLongest - 17) + u'-' + QString::fromLatin1(hash);
    }
    return AppInfo::applicationId() + QStringLiteral(".profile-") + id + QStringLiteral(".desktop");
}

QString quoteExecArgument(const QString& argument)
{
    // An empty argument is also quoted, so it stays an argument of its own as "".
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || reserved.contains(c);
    QString out;
    for (const QChar c : argument) {
        // Escapes are added only inside quotes. "%" is doubled either way because field codes are
        // expanded whether quoted or not, so `50% off` gives "50%% off" in double quotes.
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
        if (c == u'%')
            out += u'%';
    }
    return quote ? u'"' + out + u'"' : out;
}

QByteArray profileDesktopEntry(const QString& name, const QString& program)
{
    // Program and name are quoted separately, so a space in either stays inside its own argument.
    const QString exec = quoteExecArgument(program) + QStringLiteral(" --profile ") + quoteExecArgument(name) +
                         QStringLiteral(" --launch");
    // The Exec value goes through escapedValue after quoteExecArgument, so a backslash that
    // quoting made "\\" is stored in the file as "\\\\".
    QString entry =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1: %2\n"
                       "Comment=%3\n"
                       "Exec=%4\n"
                       "Icon=%5\n"
                       "Terminal=false\n"
                       "Categories=Game;\n")
            .arg(AppInfo::title(), escapedValue(name),
                 escapedValue(
                     QCoreApplication::translate("ProfileShortcut", "Start Varnok with the profile %1").arg(name)),
                 escapedValue(exec), AppInfo::applicationId());
    return entry.toUtf8();
}
