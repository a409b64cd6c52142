// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/Host.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "TestFiles.h"
#include "app/PlayerPassword.h"
#include "app/ProgramOptions.h"
#include "ini/IniAccess.h"
#include "ui/FakeSecrets.h"

// The main program's command line, run as the real executable with its own configuration folder. The runs have no
// display and ask for the X11 platform: a window, or a QApplication, would make them fail.
class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void helpAndVersion();
    void helpInDesktopLanguage_data();
    void helpInDesktopLanguage();
    void workedExample();
    void reactions_data();
    void reactions();
    void passwordMasked();
    void passwordFileMadePrivate_data();
    void passwordFileMadePrivate();
    void setWithSecretService_data();
    void setWithSecretService();
    void refusals_data();
    void refusals();
    void launch();
    void errorsNameWhatToType_data();
    void errorsNameWhatToType();
    void passwordInAServiceThatCannotBeRead();
    void execThroughWrapperAndWine();
    void windowOrCommandLine_data();
    void windowOrCommandLine();
    void profiles();
    void profileNotActive();
    void namesPrintedAsStored_data();
    void namesPrintedAsStored();

private:
    struct Run {
        int exitCode;
        QString out;
        QString err;
        qint64 pid = 0;
    };
    Run tolvo(const QStringList& args);
    QString storePath() const { return m_config->filePath(QStringLiteral("Tolvo/win.ini")); }
    QString stored(const QString& key);

    std::unique_ptr<QTemporaryDir> m_config;
    QHash<QString, QString> m_env; // set for every run besides the test's own folders
    QString m_program = QStringLiteral(TOLVO_EXECUTABLE);
};

void TestProgramOptions::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    m_env.clear();
    m_program = QStringLiteral(TOLVO_EXECUTABLE);
#ifdef Q_OS_WIN
    forgetStoredPasswords();
#endif
}

TestProgramOptions::Run TestProgramOptions::tolvo(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    env.insert(QStringLiteral("HOME"), m_config->path());
    env.insert(QStringLiteral("APPDATA"), QDir::toNativeSeparators(m_config->path()));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("WINEPREFIX"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_config->filePath(QStringLiteral("state")));
    for (auto it = m_env.cbegin(); it != m_env.cend(); ++it)
        env.insert(it.key(), it.value());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(m_program, args);
    const qint64 pid = p.processId();
    if (!p.waitForFinished(30000))
        p.kill();
    // Lines are compared, not line ends: Windows ends them with CR LF. Into a pipe the program writes UTF-8 (a
    // console gets UTF-16 on Windows).
    auto text = [](const QByteArray& bytes) {
        return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), u"\n"_qs);
    };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()),
            text(p.readAllStandardError()), pid};
}

// The help and the messages in the desktop's language, Qt's own words (the parser's headings) included; English
// where no translation exists.
void TestProgramOptions::helpInDesktopLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("description"); // the start of the program's own description
    QTest::addColumn<QString>("options");     // Qt's heading of the option list
    QTest::addColumn<QString>("hint");        // how a wrong call ends

    const QString english = QStringLiteral("Builds the command line that starts the game Varnok");
    const QString englishHint = QStringLiteral("Try 'tolvo --help'.");
    const QString german = QStringLiteral("Stellt die Befehlszeile zusammen, mit der Varnok startet");
    const QString germanHint = QStringLiteral("Mehr dazu: »tolvo --help«.");
    const QString russian = QStringLiteral("Собирает командную строку для запуска игры Varnok");
    const QString russianHint = QStringLiteral("Подробнее: «tolvo --help».");
    QTest::newRow("LANGUAGE=de") << u"de"_qs << u"en_US.UTF-8"_qs << german << u"Optionen:"_qs << germanHint;
    QTest::newRow("LANGUAGE=ru") << u"ru"_qs << u"en_US.UTF-8"_qs << russian << u"Параметры:"_qs << russianHint;
    QTest::newRow("LANG=ru_RU") << QString() << u"ru_RU.UTF-8"_qs << russian << u"Параметры:"_qs << russianHint;
    QTest::newRow("LANGUAGE=fr") << u"fr"_qs << u"fr_FR.UTF-8"_qs << english << u"Options:"_qs << englishHint;
    QTest::newRow("C locale") << u"de"_qs << u"C.UTF-8"_qs << english << u"Options:"_qs << englishHint;
}

void TestProgramOptions::helpInDesktopLanguage()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the display language from the user's settings, which a test cannot change for one run");
#else
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, description);
    QFETCH(QString, options);
    QFETCH(QString, hint);
    if (!language.isEmpty())
        m_env.insert(QStringLiteral("LANGUAGE"), language);
    m_env.insert(QStringLiteral("LANG"), locale);

    Run r = tolvo({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(description), qPrintable(r.out));
    QVERIFY2(r.out.contains(u'\n' + options + u'\n'), qPrintable(r.out));
    // The option names are the same in every language.
    QVERIFY(r.out.contains(QStringLiteral("--print-command-line")));

    r = tolvo({QStringLiteral("--profile")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.endsWith(hint + u'\n'), qPrintable(r.err));
#endif
}

QString TestProgramOptions::stored(const QString& key)
{
    // Read as plain lines, apart from the INI engine that wrote them.
    const QList<QByteArray> lines = readBytes(storePath()).split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.toUtf8().size() + 1));
    }
    return QStringLiteral("<absent>");
}

void TestProgramOptions::helpAndVersion()
{
    Run r = tolvo({QStringLiteral("--version")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("Tolvo 1.2.17\n"));

    r = tolvo({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    for (const char* option : {"--print-command-line", "--print-launch", "--show-password", "--launch", "--set",
                               "--version", "--profile", "--save-profile", "--list-profiles"})
        QVERIFY2(r.out.contains(QLatin1StringView(option)), option);
    QVERIFY(!QFile::exists(storePath())); // asking for help stores nothing
#ifndef Q_OS_WIN

    // The manual page documents every option that the help lists, each under a heading of its own (the line after
    // .TP); a mention in another option's text does not count.
    QStringList headings;
    const QStringList manual = QString::fromUtf8(readBytes(QStringLiteral(TOLVO_MANUAL))).split(u'\n');
    for (qsizetype i = 0; i + 1 < manual.size(); ++i) {
        if (manual[i] == u".TP")
            headings << QString(manual[i + 1]).remove(u'\\');
    }
    const QRegularExpression listed(QStringLiteral("^\\s+(?:-\\S, )*(--[a-z-]+)"), QRegularExpression::MultilineOption);
    QStringList options;
    for (const QRegularExpressionMatch& m : listed.globalMatch(r.out))
        options << m.captured(1);
    QVERIFY2(options.size() >= 12, qPrintable(r.out));
    for (const QString& option : std::as_const(options))
        QVERIFY2(!headings.filter(QRegularExpression(option + QStringLiteral("(?![a-z-])"))).isEmpty(),
                 qPrintable(option));
#endif
#ifdef Q_OS_WIN
    // Windows cannot hand a process over to the game, and it has neither wine nor a shell's quoting.
    for (const char* word : {"--exec", "wine", "shell"})
        QVERIFY2(!r.out.contains(QLatin1StringView(word), Qt::CaseInsensitive), word);
    QVERIFY(r.out.contains(QStringLiteral(".bat")));
#else
    QVERIFY(r.out.contains(QStringLiteral("--exec")));
#endif
}

void TestProgramOptions::workedExample()
{
    const QString folder = QStringLiteral("/games/varnok/");
    Run r = tolvo({QStringLiteral("--set"), QStringLiteral("VarnokPath=/games/varnok"), QStringLiteral("--set"),
                   QStringLiteral("levelname=Index.vnk"), QStringLiteral("--set=name=Ann"),
                   QStringLiteral("--set=skin=Male3Blue"), QStringLiteral("--set=game=VarnokI.DeathMatchGame"),
                   QStringLiteral("--set=listen=1"), QStringLiteral("--set=nosound=1"), QStringLiteral("--set=log=1"),
                   QStringLiteral("--set=LOGfile=a.log"), QStringLiteral("--set=INIfile=b.ini")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(QDir::fromNativeSeparators(stored(QStringLiteral("VarnokPath"))),
             folder); // the separator that joins it to System/ is added

    r = tolvo({QStringLiteral("--print-command-line")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, hostPath(folder + QStringLiteral("System/Varnok.exe")) +
                        QStringLiteral(" Index.vnk?name=Ann?class=varnoki.malethree"
                                       "?skin=Male3Blue?game=VarnokI.DeathMatchGame?listen -nosound -log "
                                       "LOG=a.log INI=b.ini \n"));
#ifdef Q_OS_WIN
    // The whole launch, as the .bat holds it: into the game's folder, then the game with all of its words.
    r = tolvo({QStringLiteral("--print-launch")});
    QCOMPARE(r.exitCode, 0);
    const QString system = hostPath(folder + QStringLiteral("System"));
    QCOMPARE(r.out, QStringLiteral("cd /d \"%1\" && \"%1\\Varnok.exe\" Index.vnk?name=Ann?class=varnoki.malethree"
                                   "?skin=Male3Blue?game=VarnokI.DeathMatchGame?listen -nosound -log "
                                   "LOG=a.log INI=b.ini \n")
                        .arg(system));
#endif

    r = tolvo({QStringLiteral("--set=server_site_name_com=10.0.0.5"), QStringLiteral("--print-command-line")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, hostPath(folder + QStringLiteral("System/Varnok.exe")) +
                        QStringLiteral(" 10.0.0.5/Index.vnk?name=Ann?class=varnoki.malethree"
                                       "?skin=Male3Blue -nosound -log LOG=a.log INI=b.ini \n"));
}

void TestProgramOptions::reactions_data()
{
    QTest::addColumn<QByteArray>("before"); // the store's content before the run
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QStringList>("expectStored"); // key=value pairs in the store afterwards
    QTest::addColumn<QString>("expectUrl");        // the command line after the executable's blank

    const QByteArray lvl2 = "[Tolvo]\r\nlevelname=Lvl2.vnk\r\n";
    QTest::newRow("address resets the level")
        << lvl2 << QStringList{QStringLiteral("server_site_name_com=ab")}
        << QStringList{QStringLiteral("server_site_name_com=ab"), QStringLiteral("levelname=Index.vnk")}
        << QStringLiteral("ab/Index.vnk ");
    QTest::newRow("emptying the address resets the level")
        << QByteArray("[Tolvo]\r\nserver_site_name_com=ab\r\nlevelname=Lvl2.vnk\r\n")
        << QStringList{QStringLiteral("server_site_name_com=")}
        << QStringList{QStringLiteral("server_site_name_com="), QStringLiteral("levelname=Index.vnk")}
        << QStringLiteral("Index.vnk ");
    QTest::newRow("same address changes nothing")
        << QByteArray("[Tolvo]\r\nserver_site_name_com=ab\r\nlevelname=Lvl2.vnk\r\n")
        << QStringList{QStringLiteral("server_site_name_com=ab")}
        << QStringList{QStringLiteral("server_site_name_com=ab"), QStringLiteral("levelname=Lvl2.vnk")}
        << QStringLiteral("ab/Index.vnk "); // the window restores a stored address before the level
    QTest::newRow("level after the address is stored")
        << QByteArray() << QStringList{QStringLiteral("server_site_name_com=ab"), QStringLiteral("levelname=Lvl2.vnk")}
        << QStringList{QStringLiteral("levelname=Lvl2.vnk")} << QStringLiteral("ab/Index.vnk ");
    QTest::newRow("listen clears server")
        << QByteArray("[Tolvo]\r\nserver=1\r\n") << QStringList{QStringLiteral("listen=1")}
        << QStringList{QStringLiteral("listen=1"), QStringLiteral("server=0")} << QStringLiteral("?listen ");
    QTest::newRow("server clears listen")
        << QByteArray("[Tolvo]\r\nlisten=1\r\n") << QStringList{QStringLiteral("server=1")}
        << QStringList{QStringLiteral("server=1"), QStringLiteral("listen=0")} << QStringLiteral(" -server ");
    QTest::newRow("clearing listen leaves server")
        << QByteArray("[Tolvo]\r\nlisten=1\r\nserver=0\r\n")
        << QStringList{QStringLiteral("listen=0"), QStringLiteral("nosound=1")}
        << QStringList{QStringLiteral("listen=0"), QStringLiteral("server=0"), QStringLiteral("nosound=1")}
        << QStringLiteral(" -nosound ");
    QTest::newRow("both stored by hand: listen wins")
        << QByteArray("[Tolvo]\r\nlisten=1\r\nserver=1\r\n") << QStringList{}
        << QStringList{QStringLiteral("listen=1"), QStringLiteral("server=1")} << QStringLiteral("?listen ");
    QTest::newRow("values pass as they stand")
        << QByteArray() << QStringList{QStringLiteral("name=A B=C"), QStringLiteral("PORT=7777")}
        << QStringList{QStringLiteral("name=A B=C"), QStringLiteral("PORT=7777")}
        << QStringLiteral("?name=A B=C PORT=7777 ");
}

void TestProgramOptions::reactions()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, sets);
    QFETCH(QStringList, expectStored);
    QFETCH(QString, expectUrl);
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Tolvo"))));
        writeBytes(storePath(), before);
    }
    QStringList args;
    for (const QString& set : sets)
        args << QStringLiteral("--set") << set;
    args << QStringLiteral("--print-command-line");
    const Run r = tolvo(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    for (const QString& pair : expectStored) {
        const qsizetype equals = pair.indexOf(u'=');
        QCOMPARE(stored(pair.left(equals)), pair.mid(equals + 1));
    }
    // No folder stored: the line starts at System/Varnok.exe, relative to the working folder.
    QCOMPARE(r.out, hostPath(QStringLiteral("System/Varnok.exe")) + QStringLiteral(" ") + expectUrl + u'\n');
}

void TestProgramOptions::passwordMasked()
{
    QCOMPARE(tolvo({QStringLiteral("--set=password=s\u00e9cr\u00eat")}).exitCode, 0);
#ifdef Q_OS_WIN
    // Into the Windows credential store (the test prefix's own under Wine), which --show-password reads back below.
    QCOMPARE(stored(QStringLiteral("password")), QStringLiteral("<absent>"));
#else
    QCOMPARE(stored(QStringLiteral("password")), QStringLiteral("s\u00e9cr\u00eat"));
#endif

    Run r = tolvo({QStringLiteral("--print-command-line")});
    QCOMPARE(r.out, hostPath(QStringLiteral("System/Varnok.exe")) + QStringLiteral(" ?password=****** \n"));
    r = tolvo({QStringLiteral("--print-command-line"), QStringLiteral("--show-password")});
    QCOMPARE(r.out, hostPath(QStringLiteral("System/Varnok.exe")) + QStringLiteral(" ?password=s\u00e9cr\u00eat \n"));

    // The window shows every password as the same six asterisks, so that not even its length shows; the printed
    // line is the window's line.
    QCOMPARE(tolvo({QStringLiteral("--set=password=ab")}).exitCode, 0);
    r = tolvo({QStringLiteral("--print-command-line")});
    QCOMPARE(r.out, hostPath(QStringLiteral("System/Varnok.exe")) + QStringLiteral(" ?password=****** \n"));
}

void TestProgramOptions::passwordFileMadePrivate_data()
{
    // How the password is written: through --set, or as the window stores it with no secret service, one that
    // refuses it, or one that takes it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expectStored"); // under "password" in the file afterwards
    QTest::newRow("--set, no service") << "set"
                                       << "pw"
                                       << "pw";
    QTest::newRow("window, no service") << "none"
                                        << "pw"
                                        << "pw";
    QTest::newRow("window, service refuses") << "refused"
                                             << "pw"
                                             << "pw";
    QTest::newRow("window, service takes it") << "service"
                                              << "pw"
                                              << "<absent>";
    QTest::newRow("--set, empty password") << "set"
                                           << ""
                                           << "<absent>";
    QTest::newRow("window, empty password") << "none"
                                            << ""
                                            << "";
}

void TestProgramOptions::passwordFileMadePrivate()
{
#ifndef Q_OS_UNIX
    QSKIP("file modes are Unix's");
#else
    QFETCH(QString, how);
    QFETCH(QString, password);
    QFETCH(QString, expectStored);
    const bool inFile = !expectStored.isEmpty() && expectStored != u"<absent>";
    // A preference file that others may read, as one made by hand, copied or left by an older version.
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Tolvo"))));
    const QByteArray before = "; mine\r\n[Tolvo]\r\nname=Ann\r\n";
    writeBytes(storePath(), before);
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(storePath(), readable | QFile::WriteGroup));
    const QFile::Permissions mode = QFile::permissions(storePath()) & ~(QFile::ReadUser | QFile::WriteUser);

    if (how == u"set") {
        const Run r = tolvo({QStringLiteral("--set=password=") + password});
        QCOMPARE(r.exitCode, 0);
    } else {
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
        FakeSecretStore secrets;
        secrets.available = how != u"none";
        secrets.refuseWrites = how == u"refused";
        QVERIFY(writePlayerPassword(PreferenceStore(), &secrets, password).ok());
    }

    QCOMPARE(stored(QStringLiteral("password")), expectStored);
    if (inFile) {
        QCOMPARE(QFile::permissions(storePath()) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readBytes(storePath()), before + "password=" + password.toUtf8() + "\r\n"); // nothing else changed
    } else {
        // Nothing secret went in: the file keeps the access its owner gave it.
        QCOMPARE(QFile::permissions(storePath()) & ~(QFile::ReadUser | QFile::WriteUser), mode);
    }
#endif
}

void TestProgramOptions::setWithSecretService_data()
{
    // Without a window the password goes where the window keeps it: into a secret service that takes it, else into
    // the file; one left in the file from a run without a service moves into the service.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<QString>("inFile");
    QTest::addColumn<QString>("inService");
    QTest::newRow("service takes it") << QByteArray() << "password=pw" << false << "<absent>"
                                      << "pw";
    QTest::newRow("service refuses") << QByteArray() << "password=pw" << true << "pw"
                                     << "";
    QTest::newRow("left in the file moves") << QByteArray("password=old\n") << "name=Ann" << false << ""
                                            << "old";
    QTest::newRow("refused, stays in the file") << QByteArray("password=old\n") << "name=Ann" << true << "old"
                                                << "";
}

void TestProgramOptions::setWithSecretService()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, set);
    QFETCH(bool, refuses);
    QFETCH(QString, inFile);
    QFETCH(QString, inService);
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Tolvo"))));
    writeBytes(storePath(), "[Tolvo]\n" + before);
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    const QByteArray appData = qgetenv("APPDATA");
    qputenv("APPDATA", QDir::toNativeSeparators(m_config->path()).toUtf8());
    FakeSecretStore secrets;
    secrets.refuseWrites = refuses;

    const int status = runProgramOptions({QStringLiteral("tolvo"), QStringLiteral("--set"), set}, &secrets);
    qputenv("APPDATA", appData);
    QCOMPARE(status, 0);
    QCOMPARE(stored(QStringLiteral("password")), inFile);
    QCOMPARE(secrets.secrets.value(QStringLiteral("password")), inService);
}

void TestProgramOptions::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errorMentions");

    QTest::newRow("unknown key lists the known ones")
        << QStringList{QStringLiteral("--set=levelname=X.vnk"), QStringLiteral("--set=playername=Ann")} << 1
        << QStringLiteral("server_site_name_com, levelname, teleportername, name, password");
    QTest::newRow("check box takes 1 or 0")
        << QStringList{QStringLiteral("--set=nosound=yes")} << 1 << QStringLiteral("nosound");
    QTest::newRow("line break in a value")
        << QStringList{QStringLiteral("--set=name=a\nb")} << 1 << QStringLiteral("name");
    QTest::newRow("no equals sign") << QStringList{QStringLiteral("--set"), QStringLiteral("nosound")} << 2
                                    << QStringLiteral("KEY=VALUE");
    QTest::newRow("empty key") << QStringList{QStringLiteral("--set==1")} << 2 << QStringLiteral("KEY=VALUE");
    QTest::newRow("set without value") << QStringList{QStringLiteral("--set")} << 2 << QStringLiteral("set");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frob")} << 2 << QStringLiteral("frob");
    QTest::newRow("stray argument") << QStringList{QStringLiteral("--print-command-line"), QStringLiteral("extra")} << 2
                                    << QStringLiteral("extra");
    QTest::newRow("show password alone") << QStringList{QStringLiteral("--show-password")} << 2
                                         << QStringLiteral("--print-command-line");
    QTest::newRow("launch without a game folder")
        << QStringList{QStringLiteral("--launch")} << 1 << QStringLiteral("tolvo --set VarnokPath=FOLDER");
#ifdef Q_OS_WIN
    QTest::newRow("no exec on Windows") << QStringList{QStringLiteral("--exec")} << 2 << QStringLiteral("exec");
#else
    QTest::newRow("exec without a game folder")
        << QStringList{QStringLiteral("--exec")} << 1 << QStringLiteral("tolvo --set VarnokPath=FOLDER");
    QTest::newRow("launch and exec") << QStringList{QStringLiteral("--launch"), QStringLiteral("--exec")} << 2
                                     << QStringLiteral("--exec");
#endif
    // A start and a print in one call: refused before anything is stored or started.
    QTest::newRow("launch and print-launch")
        << QStringList{QStringLiteral("--set=VarnokPath=/x/"), QStringLiteral("--launch"),
                       QStringLiteral("--print-launch")}
        << 2 << QStringLiteral("--launch and --print-launch exclude each other");
    QTest::newRow("launch and print-command-line")
        << QStringList{QStringLiteral("--print-command-line"), QStringLiteral("--launch")} << 2
        << QStringLiteral("--launch and --print-command-line exclude each other");
#ifndef Q_OS_WIN
    QTest::newRow("exec and print-launch") << QStringList{QStringLiteral("--exec"), QStringLiteral("--print-launch")}
                                           << 2 << QStringLiteral("--exec and --print-launch exclude each other");
    QTest::newRow("exec and print-command-line")
        << QStringList{QStringLiteral("--print-command-line"), QStringLiteral("--show-password"),
                       QStringLiteral("--exec")}
        << 2 << QStringLiteral("--exec and --print-command-line exclude each other");
#endif
    QTest::newRow("malformed environment")
        << QStringList{QStringLiteral("--set=levelname=X.vnk"), QStringLiteral("--set=LaunchEnvironment=A=1 DXVK_HUD")}
        << 1 << QStringLiteral("LaunchEnvironment: 'DXVK_HUD' is not KEY=VALUE");
    QTest::newRow("environment quote not closed")
        << QStringList{QStringLiteral("--set=LaunchEnvironment=MESA=\"4.5 compat")} << 1
        << QStringLiteral("LaunchEnvironment: the double quote in the value of MESA is not closed");
    QTest::newRow("wrapper quote not closed") << QStringList{QStringLiteral("--set=LaunchWrapper=gamescope '-f")} << 1
                                              << QStringLiteral("LaunchWrapper: a single quote is not closed");
}

void TestProgramOptions::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, errorMentions);
    const QByteArray before = "; kept as it is\r\n[Tolvo]\r\nlevelname=Lvl2.vnk\r\nnosound=0\r\n";
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Tolvo"))));
    writeBytes(storePath(), before);
    const Run r = tolvo(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(errorMentions), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(readBytes(storePath()), before); // nothing stored, not even the pairs before the refused one
}

// The stand-in game records its arguments; the folder's name holds a blank, which must stay inside one path.
void TestProgramOptions::launch()
{
    QTemporaryDir games;
    const QString folder = hostPath(games.filePath(QStringLiteral("My Games/Varnok")) + u'/');
    QVERIFY(QDir().mkpath(folder + QStringLiteral("System")));
    const QString game = folder + hostPath(QStringLiteral("System/Varnok.exe"));
#ifdef Q_OS_WIN
    // The mingw stand-in records the folder it ran in, then its words, in System/record.txt.
    const QString record = folder + QStringLiteral("System\\record.txt");
    QVERIFY(QFile::copy(QStringLiteral(TOLVO_RECORDING_GAME), game));
    const QString expected = QStringLiteral("folder: %1System\nDMArena?name=Ann\n-nosound\n").arg(folder);
#else
    const QString record = games.filePath(QStringLiteral("args.txt"));
    writeBytes(game, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() +
                         ".tmp'\nmv '" + record.toUtf8() + ".tmp' '" + record.toUtf8() + "'\n");
    QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString expected = QStringLiteral("DMArena?name=Ann\n-nosound\n");
#endif

    QCOMPARE(tolvo({QStringLiteral("--set=VarnokPath=") + folder, QStringLiteral("--set=levelname=DMArena"),
                    QStringLiteral("--set=name=Ann"), QStringLiteral("--set=nosound=1")})
                 .exitCode,
             0);
    const Run r = tolvo({QStringLiteral("--launch")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000);
    QCOMPARE(QString::fromUtf8(readBytes(record)), expected);

    // The folder is stored but the game is gone: an error with the reason, not a dialog.
    QVERIFY(QFile::remove(game));
    const Run missing = tolvo({QStringLiteral("--launch")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(QStringLiteral("could not be started")) && missing.err.contains(u"Varnok.exe"),
             qPrintable(missing.err));
}

// A server operator has no window: a refusal names the --set key that puts it right, never the window's menus.
void TestProgramOptions::errorsNameWhatToType_data()
{
    QTest::addColumn<QByteArray>("stored"); // below [Tolvo]; VarnokPath is a folder without the game
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("launch, game missing") << QByteArray() << "--launch"
                                          << "tolvo --set VarnokPath=FOLDER";
    QTest::newRow("exec, game missing") << QByteArray() << "--exec"
                                        << "tolvo --set VarnokPath=FOLDER";
    QTest::newRow("print-launch, wrapper unreadable") << QByteArray("LaunchWrapper=gamescope '-f\n") << "--print-launch"
                                                      << "tolvo --set LaunchWrapper=VALUE";
    QTest::newRow("launch, environment unreadable") << QByteArray("LaunchEnvironment=DXVK_HUD\n") << "--launch"
                                                    << "tolvo --set LaunchEnvironment=VALUE";
}

void TestProgramOptions::errorsNameWhatToType()
{
#ifdef Q_OS_WIN
    QSKIP("the runner settings belong to Linux and macOS; the missing game is checked by launch()");
#endif
    QFETCH(QByteArray, stored);
    QFETCH(QString, option);
    QFETCH(QString, remedy);
    QTemporaryDir games;
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Tolvo"))));
    writeBytes(storePath(), "[Tolvo]\nVarnokPath=" + games.path().toUtf8() + "/\n" + stored);
    const Run r = tolvo({option});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(remedy), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QStringLiteral("Options, Runner")) && !r.err.contains(QStringLiteral("Change VarnokPath")),
             qPrintable(r.err));
}

// The service keeps the password, but this run cannot reach it (no session bus: over ssh, under a service manager).
// The masked line asks nothing; the others say what is missing instead of leaving it out without a word.
void TestProgramOptions::passwordInAServiceThatCannotBeRead()
{
#ifndef Q_OS_UNIX
    QSKIP("the stand-in game is a shell script, and the secret service the Linux store");
#else
    QTemporaryDir games;
    const QString folder = games.filePath(QStringLiteral("Varnok")) + u'/';
    QVERIFY(QDir().mkpath(folder + QStringLiteral("System")));
    const QString record = games.filePath(QStringLiteral("args.txt"));
    const QString game = folder + QStringLiteral("System/Varnok.exe");
    writeBytes(game, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n");
    QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString());
    QCOMPARE(tolvo({QStringLiteral("--set=VarnokPath=") + folder, QStringLiteral("--set=name=Ann")}).exitCode, 0);
    QVERIFY(WriteIniValue("Tolvo", "PasswordInSecretService", "1", storePath()).ok());

    Run r = tolvo({QStringLiteral("--print-command-line")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(u"?name=Ann?password=******"), qPrintable(r.out));
    QCOMPARE(r.err, QString());

    r = tolvo({QStringLiteral("--print-command-line"), QStringLiteral("--show-password")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(u"warning") && r.err.contains(u"secret service"), qPrintable(r.err));
    QVERIFY(!r.out.contains(u"password"));

    r = tolvo({QStringLiteral("--launch")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(u"secret service") && r.err.contains(u"--go-on-without-password"), qPrintable(r.err));
    QTest::qWait(300);
    QVERIFY(!QFile::exists(record));

    r = tolvo({QStringLiteral("--launch"), QStringLiteral("--go-on-without-password")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.contains(u"warning"), qPrintable(r.err));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QTRY_COMPARE(QString::fromUtf8(readBytes(record)), QStringLiteral("?name=Ann\n"));
#endif
}

// A service manager starts tolvo --exec and must supervise the game itself: the same process, through the wrapper
// and wine as configured with --set, in the game's folder and prefix, ending with the game's status.
void TestProgramOptions::execThroughWrapperAndWine()
{
#ifndef Q_OS_UNIX
    QSKIP("wine and the runner settings are how a Unix host starts a Windows game; Windows starts it itself");
#else
    QTemporaryDir games;
    const QString prefix = games.filePath(QStringLiteral("Games/var nok"));
    const QString folder = prefix + QStringLiteral("/drive_c/Varnok/");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("System")));
    writeBytes(prefix + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    const QString game = folder + QStringLiteral("System/Varnok.exe");
    writeBytes(game, QByteArray("MZ\x90\0", 4));
    const QString bin = games.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    makeStandIn(bin + QStringLiteral("/wine"), "echo 'wine says hello' >&2\nexit 7\n");
    makeStandIn(bin + QStringLiteral("/wrap"), "shift\nexec \"$@\"\n");
    m_env.insert(QStringLiteral("PATH"), bin + u':' + qEnvironmentVariable("PATH"));
    m_env.insert(QStringLiteral("WINEPREFIX"), QStringLiteral("/elsewhere/.wine"));

    Run r = tolvo({QStringLiteral("--set=VarnokPath=") + folder, QStringLiteral("--set=levelname=DMArena"),
                   QStringLiteral("--set=password=s3cret"),
                   QStringLiteral("--set=LaunchEnvironment=DXVK_HUD=1 MESA_GL_VERSION_OVERRIDE=\"4.5 compat\""),
                   QStringLiteral("--set=LaunchWrapper=wrap --flag")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(stored(QStringLiteral("LaunchEnvironment")),
             QStringLiteral("DXVK_HUD=1 MESA_GL_VERSION_OVERRIDE=\"4.5 compat\""));
    QCOMPARE(stored(QStringLiteral("LaunchWrapper")), QStringLiteral("wrap --flag"));

    // The game's own line is unchanged; the whole command holds the rest, the password masked unless asked.
    r = tolvo({QStringLiteral("--print-command-line")});
    QCOMPARE(r.out, game + QStringLiteral(" DMArena?password=****** \n"));
    const QString whole = QStringLiteral("cd '%1System' && WINEPREFIX='%2' DXVK_HUD='1' "
                                         "MESA_GL_VERSION_OVERRIDE='4.5 compat' 'wrap' '--flag' 'wine' '%3' ")
                              .arg(folder, prefix, game);
    r = tolvo({QStringLiteral("--print-launch")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, whole + QStringLiteral("'DMArena?password=******'\n"));
    r = tolvo({QStringLiteral("--print-launch"), QStringLiteral("--show-password")});
    QCOMPARE(r.out, whole + QStringLiteral("'DMArena?password=s3cret'\n"));

    r = tolvo({QStringLiteral("--exec")});
    QCOMPARE(r.exitCode, 7);
    QCOMPARE(r.err, QStringLiteral("wine says hello\n")); // the game's output goes where Tolvo's went
    const StandInRun wrapper = standInRun(bin + QStringLiteral("/wrap"));
    const StandInRun wine = standInRun(bin + QStringLiteral("/wine"));
    QVERIFY(wrapper.ran && wine.ran);
    QCOMPARE(wrapper.pid, r.pid);
    QCOMPARE(wine.pid, r.pid);
    QCOMPARE(wrapper.args, (QStringList{QStringLiteral("--flag"), QStringLiteral("wine"), game,
                                        QStringLiteral("DMArena?password=s3cret")}));
    QCOMPARE(wine.args, (QStringList{game, QStringLiteral("DMArena?password=s3cret")}));
    QCOMPARE(wine.cwd, QFileInfo(folder + QStringLiteral("System")).canonicalFilePath());
    QCOMPARE(wine.var(QStringLiteral("WINEPREFIX")), prefix);
    QCOMPARE(wine.var(QStringLiteral("DXVK_HUD")), QStringLiteral("1"));
    QCOMPARE(wine.var(QStringLiteral("MESA_GL_VERSION_OVERRIDE")), QStringLiteral("4.5 compat"));

    // Edited by hand into a form that cannot be read, the wrapper stops the printed command as it stops a launch:
    // printed without it, the command would not be the one a launch runs.
    const QByteArray edited = readBytes(storePath()).replace("LaunchWrapper=wrap --flag", "LaunchWrapper=wrap '--flag");
    QVERIFY(edited.contains("LaunchWrapper=wrap '--flag"));
    writeBytes(storePath(), edited);
    r = tolvo({QStringLiteral("--print-launch")});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(QStringLiteral("single quote is not closed")), qPrintable(r.err));

    // A wrapper that is not there is named before anything is replaced.
    QCOMPARE(tolvo({QStringLiteral("--set=LaunchWrapper=no-such-wrapper")}).exitCode, 0);
    r = tolvo({QStringLiteral("--exec")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("no-such-wrapper")), qPrintable(r.err));
#endif
}

// Qt's own options, with one dash or two, still open the window; everything else with two dashes is ours.
void TestProgramOptions::windowOrCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("-platform xcb") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")} << false;
    QTest::newRow("--platform xcb") << QStringList{QStringLiteral("--platform"), QStringLiteral("xcb")} << false;
    QTest::newRow("--style=fusion") << QStringList{QStringLiteral("--style=fusion")} << false;
    QTest::newRow("--set") << QStringList{QStringLiteral("--set=nosound=1")} << true;
    QTest::newRow("unknown --frob") << QStringList{QStringLiteral("--frob")} << true;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true;
    QTest::newRow("style then launch") << QStringList{QStringLiteral("--style=fusion"), QStringLiteral("--launch")}
                                       << true;
}

void TestProgramOptions::windowOrCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, commandLine);
    QCOMPARE(asksForCommandLine(QStringList{QStringLiteral("tolvo")} + args), commandLine);
}

// Saving, listing and the refusals of --profile and --save-profile.
void TestProgramOptions::profiles()
{
    QCOMPARE(tolvo({QStringLiteral("--set=VarnokPath=/g"), QStringLiteral("--set=name=Ann"),
                    QStringLiteral("--set=CloseOnLaunch=1")})
                 .exitCode,
             0);
    QCOMPARE(tolvo({QStringLiteral("--list-profiles")}).out, QString());
    Run r = tolvo({QStringLiteral("--save-profile"), QStringLiteral(" LAN Übung ")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(tolvo({QStringLiteral("--set=name=Bob"), QStringLiteral("--save-profile=Practice")}).exitCode, 0);
    r = tolvo({QStringLiteral("--list-profiles")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("LAN Übung\nPractice\n"));
    QCOMPARE(stored(QStringLiteral("ActiveProfile")), QStringLiteral("<absent>")); // saving activates nothing

    // ASCII letters match without regard to case, as section names do.
    r = tolvo({QStringLiteral("--profile=lan Übung"), QStringLiteral("--print-command-line")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QDir::toNativeSeparators(QStringLiteral("/g/System/Varnok.exe")) + QStringLiteral(" ?name=Ann \n"));

    r = tolvo({QStringLiteral("--profile"), QStringLiteral("Nothing"), QStringLiteral("--launch")});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("tolvo: unknown profile 'Nothing'; known profiles: LAN Übung, Practice\n"));
    r = tolvo({QStringLiteral("--profile=Practice"), QStringLiteral("--set=CloseOnLaunch=0")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(u"not part of a profile"), qPrintable(r.err));
    QCOMPARE(tolvo({QStringLiteral("--profile=Practice"), QStringLiteral("--save-profile=X")}).exitCode, 2);
    r = tolvo({QStringLiteral("--save-profile=a]b")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(u"']'"), qPrintable(r.err));
    QVERIFY(!readBytes(storePath()).contains("a]b"));
}

// A script or a desktop shortcut works on a profile that is not the active one: its values are read and written,
// the options in use and the active profile stay as they were. Plain --set writes through to the active profile.
void TestProgramOptions::profileNotActive()
{
    QTemporaryDir games;
    const QString folder = games.filePath(QStringLiteral("LAN game")) + u'/';
    QVERIFY(QDir().mkpath(folder + QStringLiteral("System")));
    const QString record = games.filePath(QStringLiteral("args.txt"));
    const QString game = folder + QStringLiteral("System/Varnok.exe");
    writeBytes(game, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + ".tmp'\nmv '" + record.toUtf8() +
                         ".tmp' '" + record.toUtf8() + "'\n");
    QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).path()));
    writeBytes(storePath(), "[Tolvo]\nVarnokPath=/elsewhere/\nname=InUse\nActiveProfile=Practice\n"
                            "[Tolvo Profile Practice]\nname=InUse\n"
                            "[Tolvo Profile LAN]\nVarnokPath=" +
                                folder.toUtf8() + "\nlevelname=DMArena\nname=Lan\nMyNote=by hand\n");
    const QByteArray inUse = readBytes(storePath()).split('[').at(1);

    Run r = tolvo({QStringLiteral("--profile=LAN"), QStringLiteral("--set=server=1"), QStringLiteral("--set=PORT=7777"),
                   QStringLiteral("--print-command-line")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QDir::toNativeSeparators(folder + QStringLiteral("System/Varnok.exe")) +
                        QStringLiteral(" DMArena?name=Lan -server PORT=7777 \n"));
    r = tolvo({QStringLiteral("--profile=LAN"), QStringLiteral("--print-launch")});
    QCOMPARE(r.exitCode, 0);
#ifdef Q_OS_WIN
    QVERIFY2(r.out.contains(QStringLiteral("\\System\\Varnok.exe\" DMArena?name=Lan -server PORT=7777")),
             qPrintable(r.out));
#else
    QVERIFY2(r.out.contains(QStringLiteral("/System/Varnok.exe' 'DMArena?name=Lan' '-server' 'PORT=7777'")),
             qPrintable(r.out));
#endif
    QCOMPARE(readBytes(storePath()).split('[').at(1), inUse);
    QVERIFY2(readBytes(storePath()).endsWith("name=Lan\nMyNote=by hand\nserver=1\nlisten=0\nPORT=7777\n"),
             readBytes(storePath()).constData());

#ifdef Q_OS_UNIX // the game's stand-in is a shell script
    r = tolvo({QStringLiteral("--profile"), QStringLiteral("LAN"), QStringLiteral("--launch")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QCOMPARE(QString::fromUtf8(readBytes(record)), QStringLiteral("DMArena?name=Lan\n-server\nPORT=7777\n"));
    QCOMPARE(readBytes(storePath()).split('[').at(1), inUse);
#endif

    // Without --profile, --set changes the options in use and the active profile alike, and no other.
    QCOMPARE(tolvo({QStringLiteral("--set=name=Both"), QStringLiteral("--set=CloseOnLaunch=1")}).exitCode, 0);
    const QByteArray after = readBytes(storePath());
    QVERIFY2(after.contains("[Tolvo]\nVarnokPath=/elsewhere/\nname=Both\nActiveProfile=Practice\nCloseOnLaunch=True\n"
                            "[Tolvo Profile Practice]\nname=Both\n[Tolvo Profile LAN]\n"),
             after.constData());
}

// A name beyond any one 8-bit code page is printed exactly as stored, so that it can be typed back; on Windows both
// the window program and its console twin (tolvo.com, what a console finds for "tolvo") give the same text and
// statuses.
void TestProgramOptions::namesPrintedAsStored_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("tolvo") << QStringLiteral(TOLVO_EXECUTABLE);
#ifdef Q_OS_WIN
    QTest::newRow("console twin") << QStringLiteral(TOLVO_CONSOLE_EXECUTABLE);
#endif
}

void TestProgramOptions::namesPrintedAsStored()
{
    QFETCH(QString, program);
    m_program = program;
    const QString name = QStringLiteral("Zo\u00eb \u0141\u00f3d\u017a \u65e5\u672c");
    Run r = tolvo({QStringLiteral("--set=name=") + name, QStringLiteral("--save-profile"), name});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    r = tolvo({QStringLiteral("--list-profiles")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, name + u'\n');
    r = tolvo({QStringLiteral("--profile"), r.out.trimmed(), QStringLiteral("--print-command-line")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(QStringLiteral("?name=") + name), qPrintable(r.out));

    r = tolvo({QStringLiteral("--profile"), QStringLiteral("Zoe Lodz")});
    QCOMPARE(r.exitCode, 1);
    r = tolvo({QStringLiteral("--bogus")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("bogus")), qPrintable(r.err));
    QCOMPARE(tolvo({QStringLiteral("--version")}).out, QStringLiteral("Tolvo 1.2.17\n"));
}

QTEST_GUILESS_MAIN(TestProgramOptions)
#include "TestProgramOptions.moc"
