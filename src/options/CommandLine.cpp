// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/CommandLine.h"

#include <QCoreApplication>

#include <array>

namespace {

struct SkinClass {
    const char* prefix; // compared over its own length
    const char* playerClass;
};

// The last class is spelled with capitals, the others in small letters: that is what the game expects.
constexpr std::array<SkinClass, 6> kSkinClasses = {{
    {"Female1", "varnoki.femaleone"},
    {"Female2", "varnoki.femaletwo"},
    {"Male1", "varnoki.maleone"},
    {"Male2", "varnoki.maletwo"},
    {"Male3", "varnoki.malethree"},
    {"ZhTrooper", "Varnoki.ZhorrPlayer"},
}};

} // namespace

QString playerClassFragment(QStringView skin)
{
    for (const SkinClass& entry : kSkinClasses) {
        if (skin.startsWith(QLatin1StringView(entry.prefix), Qt::CaseSensitive))
            return QStringLiteral("?class=") + QLatin1StringView(entry.playerClass);
    }
    return {};
}

QString urlBlankWarning(const LaunchOptions& options, QString* named)
{
    const bool local = options.text(QStringLiteral("server_site_name_com")).isEmpty();
    const struct {
        const char* control;
        const char* name;
        bool localOnly;
    } fields[] = {{"server_site_name_com", QT_TRANSLATE_NOOP("CommandLine", "server address"), false},
                  {"levelname", QT_TRANSLATE_NOOP("CommandLine", "level"), false},
                  {"teleportername", QT_TRANSLATE_NOOP("CommandLine", "teleporter"), false},
                  {"playername", QT_TRANSLATE_NOOP("CommandLine", "name"), false},
                  {"password", QT_TRANSLATE_NOOP("CommandLine", "password"), false},
                  {"team", QT_TRANSLATE_NOOP("CommandLine", "team"), false},
                  {"skin", QT_TRANSLATE_NOOP("CommandLine", "skin"), false},
                  {"defaultplayer", QT_TRANSLATE_NOOP("CommandLine", "default player"), true},
                  {"game", QT_TRANSLATE_NOOP("CommandLine", "game"), true}};
    for (const auto& field : fields) {
        if (field.localOnly && !local)
            continue;
        const QString value = options.text(QString::fromLatin1(field.control));
        const qsizetype blank = value.indexOf(u' ');
        if (blank < 0)
            continue;
        if (named)
            *named = QString::fromLatin1(field.control);
        if (qstrcmp(field.control, "password") == 0)
            return QCoreApplication::translate("CommandLine",
                                               "The game reads the URL only up to the first blank: it "
                                               "will see only the part of the password before the blank.");
        return QCoreApplication::translate("CommandLine",
                                           "The game reads the URL only up to the first blank: it will see the %1 as "
                                           "'%2'.")
            .arg(QCoreApplication::translate("CommandLine", field.name), value.left(blank));
    }
    return {};
}

QString composeCommandLine(const LaunchOptions& options, const QString& gameFolder, QChar separator)
{
    auto text = [&](const char* control) { return options.text(QString::fromLatin1(control)); };
    const bool local = text("server_site_name_com").isEmpty();

    // With the backslash, the folder's own separators become backslashes too: a folder picked or typed with slashes
    // would otherwise give C:/Games/Varnok/System\Varnok.exe.
    const QString folder = separator == u'\\' ? QString(gameFolder).replace(u'/', u'\\') : gameFolder;
    QString line = folder + QStringLiteral("System") + separator + QStringLiteral("Varnok.exe ");

    auto item = [&](const char* control, QStringView before, QStringView after = {}) {
        const QString value = text(control);
        if (!value.isEmpty()) {
            line += before;
            line += value;
            line += after;
        }
    };
    item("server_site_name_com", {}, u"/");
    item("levelname", {});
    item("teleportername", u"#");
    item("playername", u"?name=");
    item("password", u"?password=");
    item("team", u"?team=");
    const QString skin = text("skin");
    if (!skin.isEmpty()) {
        line += playerClassFragment(skin);
        line += QStringLiteral("?skin=");
        line += skin;
    }
    if (local) {
        item("defaultplayer", u"?defaultplayer=");
        item("game", u"?game=");
        if (options.isChecked(QStringLiteral("listen")))
            line += QStringLiteral("?listen");
    }
    line += u' ';

    // Server settings only make sense for a local level: with a server address they are left out.
    for (const LaunchField& field : launchFields()) {
        if (field.frame != OptionFrame::Commands || !options.isSet(field))
            continue;
        const QString name = field.controlName();
        if (!local && (name == u"server" || name == u"PORT" || name == u"MULTIHOME"))
            continue;
        if (field.kind == FieldKind::Check) {
            line += QLatin1StringView(field.caption);
        } else {
            // The key is the label without its colon: "LOG:" gives "LOG=".
            line += QLatin1StringView(field.caption).chopped(1);
            line += u'=';
            line += options.text(name);
        }
        line += u' ';
    }
    // The line is one command: a line break would give a batch file a second one. Fields lose CR and LF where they are
    // bound to their values; this guards every other way in, such as the game folder or a skin name.
    line.remove(u'\r');
    line.remove(u'\n');
    return line;
}

LaunchOptions withMaskedPassword(LaunchOptions options)
{
    const QString password = QStringLiteral("password");
    if (!options.text(password).isEmpty())
        options.setText(password, QString::fromLatin1(kMaskedPassword));
    return options;
}
