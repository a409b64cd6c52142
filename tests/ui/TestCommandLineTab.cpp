// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSecrets.h"
#include "TestFiles.h"
#include "TestWindow.h"

#include "app/GameFolder.h"
#include "ini/IniAccess.h"
#include "ui/GameFolderLocator.h"
#include "ui/MainWindow.h"
#include "ui/OptionPickers.h"
#include "ui/OptionReactions.h"
#include "ui/SettingsTabs.h"
#include "ui/StartUp.h"
#include "ui/WindowState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The Command Line tab through the real window: fakes answer for the user, a temporary game folder stands in for
// the game, and every check looks at the controls, the preference file on disk and the composed line.
class TestCommandLineTab : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void startUpRestores_data();
    void startUpRestores();
    void firstRun_data();
    void firstRun();
    void firstStartLooksInUsualPlaces_data();
    void firstStartLooksInUsualPlaces();
    void quitKeepsStoredFolder_data();
    void quitKeepsStoredFolder();
    void changeVarnokPath_data();
    void changeVarnokPath();

    void everyFieldStoresItsKey_data();
    void everyFieldStoresItsKey();
    void serverAddressResetsLevel();
    void listenAndServerExcludeEachOther_data();
    void listenAndServerExcludeEachOther();
    void gameChosenFromList();
    void sameValueRunsNothing();
    void lineBreaksAreDropped();
    void blankInUrlWarns_data();
    void blankInUrlWarns();
    void windowRemembered_data();
    void windowRemembered();
    void sizeKeptAcrossRestarts_data();
    void sizeKeptAcrossRestarts();
    void scrollBarRoomOnlyWherePagesScroll_data();
    void scrollBarRoomOnlyWherePagesScroll();
    void maximisedWindowComesBackMaximised();

    void passwordMaskedAndKept_data();
    void passwordMaskedAndKept();
    void passwordThatCannotBeStoredIsToldOnce();
    void passwordStoredAfterAPauseInTyping_data();
    void passwordStoredAfterAPauseInTyping();
    void passwordTypedWhileTheServiceWorksIsStored();
    void lateAnswerOfTheServiceKeepsTheFilesPassword();
    void storedPasswordThatCannotBeReadIsTold();

    void levelPicker_data();
    void levelPicker();
    void skinPackagePicker_data();
    void skinPackagePicker();
    void pickerWithoutItsFolderKeepsTheChoice();
    void pickersWithTheCurrentFolderAsGameFolder();
    void fileNamePickersAndClearButtons();
    void clickIntoFieldOpensPicker();

    void accessibleNames_data();
    void accessibleNames();

    void printedLineMatchesWindow_data();
    void printedLineMatchesWindow();

private:
    QString pref(const char* key) const
    {
        return QString::fromUtf8(ReadIniValue("Tolvo", key, resolveIniPath(QStringLiteral("win.ini"))));
    }
    bool prefFileHas(const QByteArray& line) const
    {
        return readBytes(resolveIniPath(QStringLiteral("win.ini"))).split('\n').contains(line);
    }
    void storePrefs(const QByteArray& lines)
    {
        QDir().mkpath(configFolder());
        writeBytes(resolveIniPath(QStringLiteral("win.ini")), "[Tolvo]\n" + lines);
    }
    QLineEdit* edit(const char* name) const
    {
        return qobject_cast<QLineEdit*>(m_window->control(QString::fromLatin1(name)));
    }
    QComboBox* combo(const char* name) const
    {
        return qobject_cast<QComboBox*>(m_window->control(QString::fromLatin1(name)));
    }
    QCheckBox* check(const char* name) const
    {
        return qobject_cast<QCheckBox*>(m_window->control(QString::fromLatin1(name)));
    }
    QString line() const { return m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine"))->toPlainText(); }
    QString exe() const { return hostPath(m_game + QStringLiteral("System/Varnok.exe")) + u' '; }
    void startInGame(const QByteArray& more = {})
    {
        storePrefs("VarnokPath=" + m_game.toUtf8() + "\n" + more);
        QVERIFY(startUp(*m_window));
        m_prompts->calls.clear();
    }
    void makeFile(const QString& path, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path).path());
        writeBytes(path, bytes);
    }

    QTemporaryDir* m_dir = nullptr;
    QString m_game; // the game folder, with its trailing separator
};

void TestCommandLineTab::init()
{
    QFile::remove(resolveIniPath(QStringLiteral("win.ini")));
#ifdef Q_OS_WIN
    forgetStoredPasswords();
#endif
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_game = m_dir->filePath(QStringLiteral("game")) + u'/';
    makeFile(m_game + QStringLiteral("System/Varnok.exe"), "MZ");
    makeFile(m_game + QStringLiteral("Maps/DMArena.vnk"));
    makeFile(m_game + QStringLiteral("Maps/DKDark.vnk"));
    makeFile(m_game + QStringLiteral("Maps/Extra/DMX.vnk"));
    makeFile(m_game + QStringLiteral("Textures/Male3Blue.vtx"));
    makeFile(m_game + QStringLiteral("System/Other.ini"));
    makeFile(m_game + QStringLiteral("System/server.log"));
    // Skin lines: a 13-character head, the name, a 15-character tail.
    makeFile(m_game + QStringLiteral("System/Male3Blue.int"),
             "[public]\r\nObject=(Name=Male3Blue,Class=Texture)\r\nObject=(Name=Male3Blue2,Class=Texture)\r\n");
    // The program starts outside the game folder, and the default folder holds no game unless a test puts it there.
    QDir().mkpath(m_dir->filePath(QStringLiteral("elsewhere")));
    QVERIFY(QDir::setCurrent(m_dir->filePath(QStringLiteral("elsewhere"))));
    qputenv("WINEPREFIX", m_dir->filePath(QStringLiteral("wine")).toUtf8());
    makeWindow();
}

void TestCommandLineTab::cleanup()
{
    removeWindow();
    delete m_dir;
}

void TestCommandLineTab::startUpRestores_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("controls"); // "name=text" for fields, "name:1" for check boxes
    QTest::addColumn<QStringList>("store");    // "key=value" as it must be on disk afterwards
    QTest::addColumn<QString>("tail");         // the line after the executable

    QTest::newRow("nothing stored") << QByteArray() << QStringList{u"levelname="_qs, u"listen:0"_qs} << QStringList{}
                                    << QStringLiteral(" ");
    QTest::newRow("server address resets the level")
        << QByteArray("server_site_name_com=10.0.0.5\nlevelname=Lvl2.vnk\n")
        << QStringList{u"server_site_name_com=10.0.0.5"_qs, u"levelname=Index.vnk"_qs}
        << QStringList{u"levelname=Index.vnk"_qs, u"server_site_name_com=10.0.0.5"_qs}
        << QStringLiteral("10.0.0.5/Index.vnk ");
    QTest::newRow("listen wins over server")
        << QByteArray("listen=1\nserver=1\n") << QStringList{u"listen:1"_qs, u"server:0"_qs}
        << QStringList{u"listen=1"_qs, u"server=0"_qs} << QStringLiteral("?listen ");
    QTest::newRow("check boxes: only 1 checks")
        << QByteArray("nosound=True\nlog=1\nnogc=2\n") << QStringList{u"nosound:0"_qs, u"log:1"_qs, u"nogc:0"_qs}
        << QStringList{u"log=1"_qs} << QStringLiteral(" -log ");
    QTest::newRow("file and network options come back")
        << QByteArray("LOGfile=a.log\nINIfile=b.ini\nREADINIfile=c.ini\nPORT=7777\nMULTIHOME=10.1.1.1\n")
        << QStringList{u"LOGfile=a.log"_qs, u"PORT=7777"_qs, u"MULTIHOME=10.1.1.1"_qs} << QStringList{u"PORT=7777"_qs}
        << QStringLiteral(" LOG=a.log INI=b.ini READINI=c.ini PORT=7777 MULTIHOME=10.1.1.1 ");
    QTest::newRow("skin list from the package, stored skin kept")
        << QByteArray("SkinPack=Male3Blue.vtx\nskin=Custom\nname=Ann\ngame=VarnokI.TeamGame\n")
        << QStringList{u"SkinPack=Male3Blue.vtx"_qs, u"skin=Custom"_qs, u"playername=Ann"_qs,
                       u"game=VarnokI.TeamGame"_qs, u"defaultplayer="_qs}
        << QStringList{u"skin=Custom"_qs, u"name=Ann"_qs}
        << QStringLiteral("?name=Ann?skin=Custom?game=VarnokI.TeamGame ");
}

void TestCommandLineTab::startUpRestores()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, store);
    QFETCH(QString, tail);
    storePrefs("VarnokPath=" + m_game.toUtf8() + "\n" + stored);
    QVERIFY(startUp(*m_window));

    QVERIFY(m_prompts->calls.isEmpty()); // the stored folder holds the game: no dialog
    QCOMPARE(shownTitle(*m_window), QStringLiteral("VarnokManager - ") + m_game);
    QCOMPARE(pref("VarnokPath"), m_game);
    for (const QString& c : controls) {
        if (c.contains(u':')) {
            const QStringList p = c.split(u':');
            QVERIFY2(check(qPrintable(p[0]))->isChecked() == (p[1] == u"1"), qPrintable(c));
        } else {
            const QStringList p = c.split(u'=');
            QWidget* w = m_window->control(p[0]);
            const QString text = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->currentText()
                                                             : qobject_cast<QLineEdit*>(w)->text();
            QCOMPARE(text, p[1]);
        }
    }
    for (const QString& s : store) {
        const QStringList p = s.split(u'=');
        QCOMPARE(pref(qPrintable(p[0])), p[1]);
    }
    QCOMPARE(line(), exe() + tail);
    QCOMPARE(combo("game")->count(), 5);
    QCOMPARE(combo("game")->itemText(4), QStringLiteral("VarnokI.DarkMatch"));
    QCOMPARE(combo("defaultplayer")->itemText(6), QStringLiteral("Varnoki.VarnokSpectator"));
    if (stored.contains("SkinPack"))
        QCOMPARE(combo("skin")->count(), 2);
    QCOMPARE(edit("MapNum")->text(), QStringLiteral("0"));
    QVERIFY(m_window->action(QStringLiteral("Batch"))->isEnabled());
    QVERIFY(!m_window->action(QStringLiteral("OpenINI"))->isEnabled());
}

void TestCommandLineTab::firstRun_data()
{
    QTest::addColumn<QString>("answer"); // the file chosen in the locate dialog: "" cancels
    QTest::addColumn<QList<int>>("messageAnswers");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("folder"); // expected game folder; "<default>" for the Wine prefix one
    QTest::addColumn<int>("messages");

    QTest::newRow("cancel, then quit") << QString() << QList<int>{1} << false << QString() << 1;
    QTest::newRow("pick, letter case ignored")
        << u"game/SYSTEM/VARNOK.EXE"_qs << QList<int>{} << true << u"game/"_qs << 0;
    QTest::newRow("another file, OK to the default folder that holds none, cancel, quit")
        << u"game/System/Other.ini"_qs << QList<int>{0, 1} << false << QString() << 2;
    QTest::newRow("path shorter than the executable's place")
        << u"Varnok.exe"_qs << QList<int>{1} << false << QString() << 1;
}

void TestCommandLineTab::firstRun()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, messageAnswers);
    QFETCH(bool, started);
    QFETCH(QString, folder);
    QFETCH(int, messages);
#ifdef Q_OS_WIN
    if (folder == u"<default>")
        QSKIP("the default game folder is C:\\Varnok\\ on Windows, which a test cannot point elsewhere");
#endif
    // The case test of the pick needs a file whose name differs in case from "System/Varnok.exe".
    makeFile(m_dir->filePath(QStringLiteral("game/SYSTEM/VARNOK.EXE")), "MZ");
    makeFile(m_dir->filePath(QStringLiteral("elsewhere/Varnok.exe")), "MZ");
    const QString defaultFolder = m_dir->filePath(QStringLiteral("wine/drive_c/Varnok/"));
    QDir().mkpath(m_dir->filePath(QStringLiteral("wine/drive_c/.hidden")));
    if (!answer.isEmpty())
        m_prompts->fileAnswers.append(answer.startsWith(u"Varnok") ? answer : m_dir->filePath(answer));
    m_prompts->askAnswers = messageAnswers;

    QCOMPARE(startUp(*m_window), started);
    QVERIFY(!m_window->isVisible());
    const FakePrompts::Call& dialog = m_prompts->calls.first();
    QCOMPARE(dialog.kind, QStringLiteral("pickFile"));
    QCOMPARE(dialog.text, QStringLiteral("Locate Varnok.exe"));
    QCOMPARE(dialog.request.pattern, QStringLiteral("*.exe"));
    QCOMPARE(dialog.request.mode, Prompts::FileMode::Open);
    // The prefix lies in a hidden folder, and so may the game.
#ifdef Q_OS_WIN
    QCOMPARE(dialog.request.folder, QStringLiteral("C:\\"));
#else
    QCOMPARE(dialog.request.folder, QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("wine/drive_c"))));
#endif
    QVERIFY(dialog.request.showHidden);
    int asked = 0;
    for (const FakePrompts::Call& call : std::as_const(m_prompts->calls)) {
        if (call.kind != u"ask")
            continue;
        ++asked;
        // What is looked for and where: the usual places of a first start among them.
        QVERIFY2(call.text.contains(hostPath(QStringLiteral("System/Varnok.exe"))), qPrintable(call.text));
#ifdef Q_OS_WIN
        QVERIFY2(call.text.endsWith(QStringLiteral("Using default location ") + defaultGameFolder()),
                 qPrintable(call.text));
#else
        QVERIFY2(call.text.contains(QStringLiteral("  ") + QDir::toNativeSeparators(defaultFolder)),
                 qPrintable(call.text));
        QVERIFY2(
            call.text.endsWith(QStringLiteral("Using default location ") + QDir::toNativeSeparators(defaultFolder)),
            qPrintable(call.text));
#endif
        QCOMPARE(call.icon, Prompts::Icon::Information);
        QCOMPARE(call.buttons, (QStringList{u"&OK"_qs, u"&Quit"_qs}));
    }
    QCOMPARE(asked, messages);
    if (!started)
        return;
    const QString expected = folder == u"<default>" ? defaultFolder : m_dir->filePath(folder);
    QCOMPARE(edit("VarnokPath")->text(), expected);
    QCOMPARE(pref("VarnokPath"), expected);
    QCOMPARE(shownTitle(*m_window), QStringLiteral("VarnokManager - ") + expected);
    QCOMPARE(line(), hostPath(expected + QStringLiteral("System/Varnok.exe")) + QStringLiteral("  "));
}

void TestCommandLineTab::firstStartLooksInUsualPlaces_data()
{
    QTest::addColumn<QString>("where"); // relative to the temporary folder, "~" for the home folder
    QTest::addColumn<bool>("prefixSet");
    QTest::newRow("current folder") << u"elsewhere/"_qs << true;
    QTest::newRow("WINEPREFIX") << u"wine/drive_c/Varnok/"_qs << true;
    QTest::newRow("~/.wine without WINEPREFIX") << u"~/.wine/drive_c/Varnok/"_qs << false;
    QTest::newRow("~/.wine beside another WINEPREFIX") << u"~/.wine/drive_c/Varnok/"_qs << true;
}

void TestCommandLineTab::firstStartLooksInUsualPlaces()
{
    QFETCH(QString, where);
    QFETCH(bool, prefixSet);
#ifdef Q_OS_WIN
    if (where.contains(u"wine"))
        QSKIP("Wine prefixes are where a Unix host keeps the game");
#endif
    const QString home = m_dir->filePath(QStringLiteral("home"));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    if (!prefixSet)
        qunsetenv("WINEPREFIX");
    const QString folder = where.startsWith(u'~') ? home + where.mid(1) : m_dir->filePath(where);
    makeFile(folder + QStringLiteral("System/Varnok.exe"), "MZ");

    const bool started = startUp(*m_window);
    qputenv("HOME", oldHome);
    QVERIFY(started);
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->calls.value(0).text)); // found without a question
    QCOMPARE(edit("VarnokPath")->text(), QDir::toNativeSeparators(folder));
    QCOMPARE(pref("VarnokPath"), QDir::toNativeSeparators(folder));
}

void TestCommandLineTab::quitKeepsStoredFolder_data()
{
    QTest::addColumn<bool>("pickWrongOne"); // a Varnok.exe outside a System folder is chosen first
    QTest::addColumn<QList<int>>("messageAnswers");

    QTest::newRow("cancel, quit") << false << QList<int>{1};
    QTest::newRow("cancel, OK to the default folder, cancel, quit") << false << QList<int>{0, 1};
    QTest::newRow("a Varnok.exe in no System folder, cancel, quit") << true << QList<int>{1};
}

void TestCommandLineTab::quitKeepsStoredFolder()
{
    QFETCH(bool, pickWrongOne);
    QFETCH(QList<int>, messageAnswers);
    // The game lies on a disk that is not mounted now.
    const QString stored = m_dir->filePath(QStringLiteral("unmounted/Varnok/"));
    storePrefs("VarnokPath=" + stored.toUtf8() + "\n");
    if (pickWrongOne) {
        makeFile(m_dir->filePath(QStringLiteral("elsewhere/Varnok.exe")), "MZ");
        m_prompts->fileAnswers.append(m_dir->filePath(QStringLiteral("elsewhere/Varnok.exe")));
    }
    m_prompts->askAnswers = messageAnswers;
    // Each question follows a cancelled search for the game.
    for (qsizetype i = 0; i < messageAnswers.size(); ++i)
        m_prompts->fileAnswers.append(std::nullopt);

    QVERIFY(!startUp(*m_window));
    QCOMPARE(pref("VarnokPath"), stored);
}

void TestCommandLineTab::changeVarnokPath_data()
{
    QTest::addColumn<QString>("pick"); // "cancel", "other" (another game), "wrong" (a file that is not the game)
    QTest::newRow("cancel keeps the folder") << u"cancel"_qs;
    QTest::newRow("pick another game") << u"other"_qs;
    QTest::newRow("a wrong file, then cancel") << u"wrong"_qs;
}

void TestCommandLineTab::changeVarnokPath()
{
    QFETCH(QString, pick);
    startInGame("nosound=1\n");
    const QString other = m_dir->filePath(QStringLiteral("other/"));
    makeFile(other + QStringLiteral("System/Varnok.exe"), "MZ");
    makeFile(other + QStringLiteral("Varnok.exe"), "MZ");
    if (pick == u"other")
        m_prompts->fileAnswers.append(other + QStringLiteral("System/Varnok.exe"));
    if (pick == u"wrong")
        m_prompts->fileAnswers.append(other + QStringLiteral("Varnok.exe"));
    QSignalSpy caption(m_window, &QWidget::windowTitleChanged);
    QSignalSpy path(edit("VarnokPath"), &QLineEdit::textChanged);
    m_window->action(QStringLiteral("ChangeVarnokPath"))->trigger();

    QCOMPARE(m_prompts->calls.first().text, QStringLiteral("Locate Varnok.exe"));
    const QString folder = pick == u"other" ? other : m_game;
    if (pick == u"cancel")
        QCOMPARE(m_prompts->calls.size(), 1);
    if (pick == u"wrong") {
        QCOMPARE(m_prompts->calls.size(), 3);
        QCOMPARE(m_prompts->calls[1].kind, QStringLiteral("critical"));
        QCOMPARE(m_prompts->calls[2].kind, QStringLiteral("pickFile"));
    }
    if (pick != u"other") {
        // The folder and the caption never changed, not even while the picker was open.
        QCOMPARE(caption.count(), 0);
        QCOMPARE(path.count(), 0);
    }
    QCOMPARE(edit("VarnokPath")->text(), folder);
    QCOMPARE(pref("VarnokPath"), folder);
    QCOMPARE(shownTitle(*m_window), QStringLiteral("VarnokManager - ") + folder);
    QCOMPARE(line(), hostPath(folder + QStringLiteral("System/Varnok.exe")) + QStringLiteral("  -nosound "));
}

void TestCommandLineTab::everyFieldStoresItsKey_data()
{
    // Controls and keys as the option table of the tab lists them, transcribed by hand.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    const char* const texts[][2] = {{"levelname", "levelname"},
                                    {"teleportername", "teleportername"},
                                    {"playername", "name"},
                                    {"team", "team"},
                                    {"SkinPack", "SkinPack"},
                                    {"skin", "skin"},
                                    {"defaultplayer", "defaultplayer"},
                                    {"game", "game"},
                                    {"LOGfile", "LOGfile"},
                                    {"INIfile", "INIfile"},
                                    {"READINIfile", "READINIfile"},
                                    {"PORT", "PORT"},
                                    {"MULTIHOME", "MULTIHOME"},
                                    {"password", "password"},
                                    {"server_site_name_com", "server_site_name_com"}};
    for (const auto& row : texts)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    for (const char* box :
         {"listen",   "profile",   "nosound", "nodsound", "noddraw",   "nohard", "log",     "firstrun",
          "nologwin", "conflicts", "nok6",    "nommx",    "noreplace", "make",   "makeh",   "editor",
          "server",   "silent",    "strict",  "nobind",   "showdep",   "nogc",   "alladmin"})
        QTest::newRow(box) << QString::fromLatin1(box) << QString::fromLatin1(box);
}

void TestCommandLineTab::everyFieldStoresItsKey()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    startInGame();
    const QString before = line();
    QWidget* w = m_window->control(control);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->click();
        QCOMPARE(pref(qPrintable(key)), QStringLiteral("1"));
        QVERIFY(line() != before);
        box->setChecked(false);
        QCOMPARE(pref(qPrintable(key)), QStringLiteral("0"));
        QCOMPARE(line(), before);
        return;
    }
    QLineEdit* field =
        qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : qobject_cast<QComboBox*>(w)->lineEdit();
    // Typed text, not only set text, reaches the store, key by key.
    QTest::keyClicks(field, QStringLiteral("Q1 xy"));
    QCOMPARE(pref(qPrintable(key)), QStringLiteral("Q1 xy"));
    QCOMPARE(line() != before, control != u"SkinPack"); // the package itself is not part of the line
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(pref(qPrintable(key)), QStringLiteral("Q1 x"));
}

void TestCommandLineTab::serverAddressResetsLevel()
{
    startInGame("levelname=Lvl2.vnk\n");
    QCOMPARE(edit("levelname")->text(), QStringLiteral("Lvl2.vnk"));
    QTest::keyClick(edit("server_site_name_com"), Qt::Key_A);
    QCOMPARE(edit("levelname")->text(), QStringLiteral("Index.vnk"));
    QCOMPARE(pref("levelname"), QStringLiteral("Index.vnk"));
    // A level typed after the address stays until the address changes again.
    edit("levelname")->setText(QStringLiteral("Lvl3.vnk"));
    QTest::keyClick(edit("server_site_name_com"), Qt::Key_B);
    QCOMPARE(pref("server_site_name_com"), QStringLiteral("ab"));
    QCOMPARE(edit("levelname")->text(), QStringLiteral("Index.vnk"));
    QCOMPARE(pref("levelname"), QStringLiteral("Index.vnk"));
    QCOMPARE(line(), exe() + QStringLiteral("ab/Index.vnk "));
    edit("levelname")->setText(QStringLiteral("Lvl3.vnk"));
    edit("server_site_name_com")->clear();
    QCOMPARE(edit("levelname")->text(), QStringLiteral("Index.vnk"));
    QCOMPARE(pref("server_site_name_com"), QString());
}

void TestCommandLineTab::listenAndServerExcludeEachOther_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("tail");
    QTest::newRow("listen after server") << u"server"_qs << u"listen"_qs << u"?listen "_qs;
    QTest::newRow("server after listen") << u"listen"_qs << u"server"_qs << u" -server "_qs;
}

void TestCommandLineTab::listenAndServerExcludeEachOther()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, tail);
    startInGame();
    check(qPrintable(first))->click();
    check(qPrintable(second))->click();
    QVERIFY(check(qPrintable(second))->isChecked());
    QVERIFY(!check(qPrintable(first))->isChecked());
    QCOMPARE(pref(qPrintable(second)), QStringLiteral("1"));
    QCOMPARE(pref(qPrintable(first)), QStringLiteral("0"));
    QCOMPARE(line(), exe() + tail);
    // Clearing one leaves the other alone.
    check(qPrintable(second))->click();
    QVERIFY(!check(qPrintable(first))->isChecked());
    QCOMPARE(pref(qPrintable(second)), QStringLiteral("0"));
    // With an address, neither enters the line.
    check(qPrintable(second))->click();
    edit("server_site_name_com")->setText(QStringLiteral("h"));
    QCOMPARE(line(), exe() + QStringLiteral("h/Index.vnk "));
}

void TestCommandLineTab::gameChosenFromList()
{
    startInGame();
    QComboBox* game = combo("game");
    game->setFocus();
    QTest::keyClick(game, Qt::Key_Down); // the first item
    QTest::keyClick(game, Qt::Key_Down);
    QCOMPARE(game->currentText(), QStringLiteral("VarnokI.TeamGame"));
    QCOMPARE(pref("game"), QStringLiteral("VarnokI.TeamGame"));
    QCOMPARE(line(), exe() + QStringLiteral("?game=VarnokI.TeamGame "));
    // Typing into SkinPack stores it but leaves the skin list alone.
    QTest::keyClicks(edit("SkinPack"), QStringLiteral("Male3Blue.vtx"));
    QCOMPARE(pref("SkinPack"), QStringLiteral("Male3Blue.vtx"));
    QCOMPARE(combo("skin")->count(), 0);
}

void TestCommandLineTab::sameValueRunsNothing()
{
    startInGame("name=Ann\nlog=1\n");
    QSignalSpy composed(m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine")),
                        &QPlainTextEdit::textChanged);
    const QByteArray before = readBytes(resolveIniPath(QStringLiteral("win.ini")));
    QFile::remove(resolveIniPath(QStringLiteral("win.ini")));
    edit("playername")->setText(QStringLiteral("Ann"));
    check("log")->setChecked(true);
    combo("game")->setEditText(QString());
    QCOMPARE(composed.count(), 0);
    QVERIFY(!QFile::exists(resolveIniPath(QStringLiteral("win.ini")))); // nothing was written
    QVERIFY(!before.isEmpty());
}

void TestCommandLineTab::lineBreaksAreDropped()
{
    startInGame();
    edit("playername")->setText(QStringLiteral("a\nb"));
    QCOMPARE(edit("playername")->text(), QStringLiteral("ab"));
    QCOMPARE(pref("name"), QStringLiteral("ab"));
    // A paste, into a text field and into a combo box's field.
    QApplication::clipboard()->setText(QStringLiteral("x\r\ny\rz\n"));
    edit("team")->setFocus();
    edit("team")->paste();
    QCOMPARE(edit("team")->text(), QStringLiteral("xyz"));
    QCOMPARE(pref("team"), QStringLiteral("xyz"));
    combo("skin")->lineEdit()->paste();
    QCOMPARE(combo("skin")->currentText(), QStringLiteral("xyz"));
    QCOMPARE(pref("skin"), QStringLiteral("xyz"));
    QVERIFY(!line().contains(u'\n'));
    QVERIFY(!line().contains(u'\r'));
    // A carriage return alone (a text from an old Mac, a terminal) is a line break too.
    QApplication::clipboard()->setText(QStringLiteral("p\rq"));
    edit("team")->selectAll();
    edit("team")->paste();
    QCOMPARE(edit("team")->text(), QStringLiteral("pq"));
    QCOMPARE(pref("team"), QStringLiteral("pq"));
}

void TestCommandLineTab::blankInUrlWarns_data()
{
    QTest::addColumn<QByteArray>("prefs");
    QTest::addColumn<QString>("warning"); // empty: none shown
    const QString start = u"The game reads the URL only up to the first blank: "_qs;
    QTest::newRow("no blank") << QByteArray("name=Ann\nteam=Red\n") << QString();
    QTest::newRow("name") << QByteArray("name=Ann Lee\n") << start + u"it will see the name as 'Ann'."_qs;
    QTest::newRow("team after a good name")
        << QByteArray("name=Ann\nteam=Red Team\n") << start + u"it will see the team as 'Red'."_qs;
    QTest::newRow("the first of two") << QByteArray("levelname=My Level\nteam=Red Team\n")
                                      << start + u"it will see the level as 'My'."_qs;
    QTest::newRow("password: its part is not shown")
        << QByteArray("password=open sesame\n")
        << start + u"it will see only the part of the password before the blank."_qs;
    QTest::newRow("game with a server address: not in the URL")
        << QByteArray("server_site_name_com=10.0.0.5\ngame=My Game\n") << QString();
    QTest::newRow("a switch's file is no URL option") << QByteArray("LOGfile=my log.log\n") << QString();
}

void TestCommandLineTab::blankInUrlWarns()
{
    QFETCH(QByteArray, prefs);
    QFETCH(QString, warning);
    startInGame(prefs);
    m_window->show();
    auto* label = m_window->findChild<QLabel*>(QStringLiteral("CommandLineWarning"));
    auto* box = m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine"));
    QCOMPARE(label->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty()) {
        QCOMPARE(label->text(), warning);
        // Below the line, and the line keeps its room above it.
        QVERIFY(label->geometry().top() > box->geometry().bottom());
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    }
    // Nothing else changes: the line is composed as ever.
    QVERIFY(!line().contains(u"The game"));
    // Mending the value takes the warning away.
    for (const char* name : {"playername", "team", "levelname", "password"})
        edit(name)->setText(edit(name)->text().remove(u' '));
    QVERIFY(label->isHidden());
}

void TestCommandLineTab::windowRemembered_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("place on a screen, file there") << true << true;
    QTest::newRow("place on no screen, file gone") << false << false;
}

void TestCommandLineTab::windowRemembered()
{
    QFETCH(bool, onScreen);
    QFETCH(bool, fileThere);
    const QString settings = m_game + QStringLiteral("System/Other.ini");
    if (!fileThere)
        QVERIFY(QFile::remove(settings));
    const QRect screen = m_window->screen()->availableGeometry();
    const QPoint place = onScreen ? screen.topLeft() + QPoint(40, 30) : QPoint(-5000, -5000);
    // Sizes above the window's least size, which follows the scale at which every caption fits: the fonts decide
    // it (under Wine's offscreen screen the captions measure wider, and the least size is 528 x 440).
    const QSize least = m_window->minimumSize().expandedTo(QSize(360, 270));
    const QSize size = least + QSize(40, 30);
    const QSize resized = least + QSize(60, 40);
    startInGame(QStringLiteral("WindowPlace=%1,%2,%3,%4,chosen\nLastPage=3\nOpenedINIFile=%5\n")
                    .arg(place.x())
                    .arg(place.y())
                    .arg(size.width())
                    .arg(size.height())
                    .arg(settings)
                    .toUtf8());
    QCOMPARE(m_window->tabs()->currentIndex(), 3);
    QVERIFY(!m_window->action(QStringLiteral("Batch"))->isEnabled()); // the page's menus with it
    QVERIFY(m_window->action(QStringLiteral("OpenINI"))->isEnabled());
    QCOMPARE(edit("OpenINIFile")->text(), fileThere ? hostPath(settings) : QString());
    QVERIFY(m_prompts->calls.isEmpty()); // a file that is gone is forgotten quietly
    QCOMPARE(m_window->size(), size);
    if (onScreen)
        QCOMPARE(m_window->pos(), place);
    else
        QVERIFY(screen.contains(m_window->frameGeometry()));

    // Closing keeps where the window is and what it shows.
    m_window->show();
    m_window->tabs()->setCurrentIndex(2);
    m_window->resize(resized);
    QVERIFY(m_window->close());
    QCOMPARE(pref("LastPage"), QStringLiteral("2"));
    QCOMPARE(pref("OpenedINIFile"), fileThere ? hostPath(settings) : QString());
    const QStringList stored = pref("WindowPlace").split(u',');
    QCOMPARE(stored.size(), 5);
    QCOMPARE(stored[2], QString::number(resized.width()));
    QCOMPARE(stored[3], QString::number(resized.height()));
    QCOMPARE(stored[4], u"chosen"_qs);
}

void TestCommandLineTab::sizeKeptAcrossRestarts_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("resized larger than the pages") << "larger";
    QTest::newRow("resized smaller") << "smaller";
    QTest::newRow("never resized: whole again") << "untouched";
    QTest::newRow("cut by this screen, not resized: kept as stored") << "cut";
    QTest::newRow("an earlier version's size without a mark: whole") << "earlier";
}

// The size the user left is the size the next run opens at, within the screen's room; a size that only the screen
// cut (a smaller screen, a larger scale) is not taken for the user's.
void TestCommandLineTab::sizeKeptAcrossRestarts()
{
    QFETCH(QString, how);
#ifdef Q_OS_WIN
    if (how == u"untouched" || how == u"earlier")
        QSKIP("the Windows build's offscreen screen is smaller than the whole window, and there a first start fits "
              "the window to it a few pixels larger than a restart does");
#endif
    const QRect screen = m_window->screen()->availableGeometry();
    // Earlier versions stored the size the window opened at, unmarked, cut to their layout or font: it counts for
    // nothing.
    QByteArray stored;
    if (how == u"cut")
        stored = "WindowPlace=10,10,9000,7000,chosen\n";
    else if (how == u"earlier")
        stored = "WindowPlace=10,10,500,400\n";
    const QSize fresh = m_window->size();
    startInGame(stored);
    if (how == u"earlier")
        QCOMPARE(m_window->size(), fresh);
    m_window->show();
    const QSize room = screen.size() - QSize(8, 36); // the borders guessed without a window manager
    const QSize full = m_window->fullSize();
    QSize left = m_window->size();
    if (how == u"larger")
        left = QSize(std::min(full.width() + 100, room.width()), std::min(full.height(), room.height()) - 10);
    else if (how == u"smaller")
        left = m_window->minimumSize() + QSize(30, 20);
    if (left != m_window->size())
        m_window->resize(left);
    QVERIFY(m_window->close());
    const QStringList place = pref("WindowPlace").split(u',');
    QVERIFY(place.size() >= 4);
    if (how == u"cut")
        QCOMPARE(place.mid(2, 2), (QStringList{u"9000"_qs, u"7000"_qs}));
    else if (how == u"untouched" || how == u"earlier")
        QVERIFY(place.contains(u"whole"_qs));
    else
        QCOMPARE(QSize(place[2].toInt(), place[3].toInt()), left);
    QCOMPARE(place.contains(u"chosen"_qs), how != u"untouched" && how != u"earlier");

    removeWindow();
    makeWindow();
    QVERIFY(startUp(*m_window));
    QCOMPARE(m_window->size(), how == u"cut" ? room.boundedTo(QSize(9000, 7000)) : left);
}

void TestCommandLineTab::scrollBarRoomOnlyWherePagesScroll_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("whole");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("given");
    const QSize whole(750, 640), room(1000, 700);
    QTest::newRow("fits") << QSize(700, 500) << whole << room << QSize(700, 500);
    QTest::newRow("taller than the room, pages not") << QSize(750, 900) << whole << room << QSize(750, 700);
    QTest::newRow("pages taller than the room") << QSize(750, 900) << QSize(750, 800) << room << QSize(770, 700);
    QTest::newRow("narrower than the pages") << QSize(600, 900) << QSize(750, 800) << room << QSize(620, 700);
    QTest::newRow("bar's room already in it") << QSize(770, 900) << QSize(750, 800) << room << QSize(770, 700);
    QTest::newRow("wider than the pages and bar") << QSize(900, 900) << QSize(750, 800) << room << QSize(900, 700);
    QTest::newRow("bar's room cut by the screen") << QSize(990, 900) << QSize(990, 800) << room << QSize(1000, 700);
    QTest::newRow("wider than the room, pages not") << QSize(1200, 500) << whole << room << QSize(1000, 500);
    QTest::newRow("pages wider than the room") << QSize(1200, 500) << QSize(1100, 640) << room << QSize(1000, 520);
    QTest::newRow("both cut") << QSize(1200, 900) << QSize(1100, 800) << room << QSize(1000, 700);
}

// A window cut by the screen gets a scroll bar's room the other way only where its pages then scroll, and only as
// much as they need, so that a size stored with that room in it does not grow at each run.
void TestCommandLineTab::scrollBarRoomOnlyWherePagesScroll()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, whole);
    QFETCH(QSize, room);
    QFETCH(QSize, given);
    QCOMPARE(fitToRoom(wanted, whole, room, 20), given);
}

void TestCommandLineTab::maximisedWindowComesBackMaximised()
{
    // ",max" after the place: the window opens maximised, and its normal place is what it comes back to.
    const QPoint place = m_window->screen()->availableGeometry().topLeft() + QPoint(40, 30);
    startInGame(QStringLiteral("WindowPlace=%1,%2,400,300,max,chosen\n").arg(place.x()).arg(place.y()).toUtf8());
    QVERIFY(m_window->isMaximized());
    m_window->show();
    QVERIFY(m_window->close());
    const QString stored = pref("WindowPlace");
    QVERIFY2(stored.split(u',').contains(u"max"_qs), qPrintable(stored));
#ifndef Q_OS_WIN // the Windows build's offscreen screen gives this window a larger least size (see windowRemembered)
    QCOMPARE(stored.section(u',', 2), QStringLiteral("400,300,max,chosen"));
#endif
}

void TestCommandLineTab::passwordMaskedAndKept_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("refuses");
    QTest::newRow("no secret service: the preference file") << false << false;
    QTest::newRow("secret service") << true << false;
    QTest::newRow("secret service that refuses: the file") << true << true;
}

void TestCommandLineTab::passwordMaskedAndKept()
{
    QFETCH(bool, service);
    QFETCH(bool, refuses);
    FakeSecretStore secrets;
    secrets.available = service;
    secrets.refuseWrites = refuses;
    // A refusal asks once where the password goes: here into the preference file.
    if (refuses)
        m_prompts->askAnswers = {0};
    storePrefs("VarnokPath=" + m_game.toUtf8() + "\npassword=old pw\n");
    delete m_window;
    m_window = new MainWindow(*m_prompts, *m_launcher, &secrets);
    QVERIFY(startUp(*m_window));

    QLineEdit* password = edit("password");
    QCOMPARE(password->text(), QStringLiteral("old pw"));
    const bool inService = service && !refuses;
    // A password left in the file moves into the service; the file keeps no trace of it.
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("password")), inService ? QStringLiteral("old pw") : QString());
    QTRY_COMPARE(pref("password"), inService ? QString() : QStringLiteral("old pw"));
    QTRY_COMPARE(m_prompts->calls.size(), refuses ? 1 : 0);
    if (refuses)
        QVERIFY2(m_prompts->calls[0].kind == u"ask" && m_prompts->calls[0].text.contains(u"for this run only"),
                 qPrintable(m_prompts->calls[0].text));
    QCOMPARE(password->toolTip().contains(u"preference file"), !inService);

    password->setText(QStringLiteral("s3cret!"));
    QCOMPARE(line(), exe() + QStringLiteral("?password=****** "));
    QCOMPARE(currentLaunch(m_window->controls()).options.text(QStringLiteral("password")), QStringLiteral("s3cret!"));
    QCOMPARE(currentLaunch(m_window->controls()).gameFolder, m_game);
    if (inService)
        QTRY_COMPARE(secrets.secrets.value(QStringLiteral("password")), QStringLiteral("s3cret!"));
    QCOMPARE(pref("password"), inService ? QString() : QStringLiteral("s3cret!"));
    QVERIFY(!readBytes(resolveIniPath(QStringLiteral("win.ini"))).contains(inService ? "s3cret" : "old pw"));
    QCOMPARE(m_prompts->calls.size(), refuses ? 1 : 0);
    for (const char* name :
         {"password", "dmAdminPassword", "dkAdminPassword", "cAdminPassword", "kAdminPassword", "tAdminPassword"})
        QCOMPARE(edit(name)->echoMode(), QLineEdit::Password);

    // The next run finds it where it was kept.
    delete m_window;
    m_window = new MainWindow(*m_prompts, *m_launcher, &secrets);
    QVERIFY(startUp(*m_window));
    QTRY_COMPARE(edit("password")->text(), QStringLiteral("s3cret!"));
}

void TestCommandLineTab::passwordThatCannotBeStoredIsToldOnce()
{
    // The preference file cannot take the password (here a folder has taken its place): the window used to go on as
    // if it were stored. It says so, once for the reason, not at every key typed.
    startInGame();
    const QString prefs = resolveIniPath(QStringLiteral("win.ini"));
    QVERIFY(QFile::rename(prefs, prefs + QStringLiteral(".moved")));
    QVERIFY(QDir().mkdir(prefs));
    QTest::keyClicks(edit("password"), QStringLiteral("abc"));
    QVERIFY(QDir().rmdir(prefs));
    QVERIFY(QFile::rename(prefs + QStringLiteral(".moved"), prefs));
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QVERIFY2(m_prompts->calls[0].text.contains(QStringLiteral("(password) could not be saved")) &&
                 m_prompts->calls[0].text.contains(QStringLiteral("it is a folder")),
             qPrintable(m_prompts->calls[0].text));
}

void TestCommandLineTab::passwordStoredAfterAPauseInTyping_data()
{
    QTest::addColumn<bool>("refuses");
    QTest::newRow("secret service") << false;
    QTest::newRow("secret service that refuses: the file") << true;
}

void TestCommandLineTab::passwordStoredAfterAPauseInTyping()
{
    // Every key used to wait for the service (three keys took 31 s), and a prompt could take the keys that followed.
    QFETCH(bool, refuses);
    FakeSecretStore secrets;
    secrets.refuseWrites = refuses;
    delete m_window;
    m_window = new MainWindow(*m_prompts, *m_launcher, &secrets);
    startInGame();
    if (refuses)
        m_prompts->askAnswers = {0};
    QLineEdit* password = edit("password");
    QTest::keyClicks(password, QStringLiteral("abcdefgh"));
    QCoreApplication::processEvents();
    QCOMPARE(password->text(), QStringLiteral("abcdefgh"));
    // Nothing went to the service while the keys came.
    QCOMPARE(secrets.writes, 0);
    if (refuses) {
        // Told once, and kept in the file as the user chose.
        QTRY_COMPARE(pref("password"), QStringLiteral("abcdefgh"));
        QCOMPARE(m_prompts->calls.size(), 1);
        QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("ask"));
        QCOMPARE(secrets.writes, 1);
        QTest::keyClicks(password, QStringLiteral("ij"));
        QCOMPARE(pref("password"), QStringLiteral("abcdefghij"));
        QCOMPARE(secrets.writes, 1);
        QCOMPARE(m_prompts->calls.size(), 1);
        return;
    }
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("password")), QStringLiteral("abcdefgh"));
    QCOMPARE(secrets.writes, 1);
    QVERIFY(pref("password").isEmpty());
    QCOMPARE(pref("PasswordInSecretService"), QStringLiteral("1"));
    // A launch needs it now: stored without the pause.
    QTest::keyClicks(password, QStringLiteral("ij"));
    m_window->optionReactions()->finishPasswordWrites();
    QCoreApplication::processEvents();
    QCOMPARE(secrets.secrets.value(QStringLiteral("password")), QStringLiteral("abcdefghij"));
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestCommandLineTab::passwordTypedWhileTheServiceWorksIsStored()
{
    // Typed while another job of the service was under way (here the old password moving out of the file), the
    // password was never sent: only the answer to a write of the field's own text sent the newer one, and closing
    // ended once nothing was under way.
    FakeSecretStore secrets;
    secrets.holdAnswers = true;
    storePrefs("VarnokPath=" + m_game.toUtf8() + "\npassword=old pw\n");
    delete m_window;
    m_window = new MainWindow(*m_prompts, *m_launcher, &secrets);
    QVERIFY(startUp(*m_window));
    QCOMPARE(secrets.held.size(), 1);
    edit("password")->setText(QStringLiteral("new pw"));
    m_window->optionReactions()->finishPasswordWrites();
    QCOMPARE(secrets.held.size(), 1);
    // The service answers while the window closes; the close waits for the field's text to be stored. Meanwhile
    // the window takes no input: keys typed into it, or a second close, change nothing.
    QTimer answers;
    bool tried = false;
    QString typedMeanwhile;
    connect(&answers, &QTimer::timeout, this, [&] {
        if (!tried) {
            tried = true;
            QTest::keyClicks(edit("playername"), QStringLiteral("zz"));
            typedMeanwhile = edit("playername")->text();
            m_window->close();
        }
        if (!secrets.held.isEmpty())
            secrets.answer();
    });
    answers.start(50);
    m_window->show();
    QVERIFY(m_window->close());
    QCOMPARE(secrets.secrets.value(QStringLiteral("password")), QStringLiteral("new pw"));
    QVERIFY(tried);
    QVERIFY2(typedMeanwhile.isEmpty(), qPrintable(typedMeanwhile));
    QCOMPARE(pref("password"), QString());
    QCOMPARE(pref("PasswordInSecretService"), QStringLiteral("1"));
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestCommandLineTab::lateAnswerOfTheServiceKeepsTheFilesPassword()
{
    // The user chose the preference file after one refusal; the success of an older write that came after it
    // emptied the file's password.
    FakeSecretStore secrets;
    secrets.holdAnswers = true;
    delete m_window;
    m_window = new MainWindow(*m_prompts, *m_launcher, &secrets);
    startInGame();
    // The window asked the service for the stored password as it started: none.
    QCOMPARE(secrets.held.size(), 1);
    secrets.answer();
    m_prompts->askAnswers = {0};
    edit("password")->setText(QStringLiteral("pw"));
    m_window->optionReactions()->finishPasswordWrites();
    m_window->optionReactions()->storePasswordIn(PreferenceStore(QStringLiteral("win.ini"), "Tolvo Profile A"));
    QCOMPARE(secrets.held.size(), 2);
    secrets.refuseWrites = true;
    secrets.answer(1);
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(pref("password"), QStringLiteral("pw"));
    secrets.refuseWrites = false;
    secrets.answer(0);
    QCOMPARE(pref("password"), QStringLiteral("pw"));
    QCOMPARE(pref("PasswordInSecretService"), QString());
}

void TestCommandLineTab::storedPasswordThatCannotBeReadIsTold()
{
    // The file notes a password in the service, which cannot be read: the field stayed empty without a word. It is
    // told at once without a message box, which would take the keys of whoever types; where a password typed then
    // goes is asked once.
    FakeSecretStore secrets;
    secrets.refuseReads = true;
    m_prompts->askAnswers = {1};
    delete m_window;
    m_window = new MainWindow(*m_prompts, *m_launcher, &secrets);
    startInGame("PasswordInSecretService=1\n");
    QTRY_VERIFY(edit("password")->toolTip().contains(u"could not be read"));
    QVERIFY(edit("password")->toolTip().contains(u"this run only"));
    QVERIFY2(m_window->statusBar()->currentMessage().contains(u"could not be read"),
             qPrintable(m_window->statusBar()->currentMessage()));
    QVERIFY(m_prompts->calls.isEmpty());
    QTest::keyClicks(edit("password"), QStringLiteral("abc"));
    m_window->optionReactions()->finishPasswordWrites();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("ask"));
    QVERIFY2(m_prompts->calls[0].text.contains(u"could not be read"), qPrintable(m_prompts->calls[0].text));
    // Kept for this run only, as chosen: nothing stored anywhere, not asked again, and the file still says where the
    // password is.
    QTest::keyClicks(edit("password"), QStringLiteral("d"));
    m_window->optionReactions()->finishPasswordWrites();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(pref("password"), QString());
    QCOMPARE(pref("PasswordInSecretService"), QStringLiteral("1"));
    QVERIFY(secrets.secrets.isEmpty());
}

void TestCommandLineTab::levelPicker_data()
{
    QTest::addColumn<int>("gameItem"); // -1: none chosen
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("chosen"); // below the temporary folder; empty: cancel
    QTest::addColumn<QString>("level");  // the level afterwards; "<kept>" when refused
    QTest::addColumn<bool>("refused");

    QTest::newRow("deathmatch") << 0 << u"DM*.vnk"_qs << u"game/Maps/DMArena.vnk"_qs << u"DMArena"_qs << false;
    QTest::newRow("dark match") << 4 << u"DK*.vnk"_qs << u"game/Maps/DKDark.vnk"_qs << u"DKDark"_qs << false;
    QTest::newRow("team game") << 1 << u"*.vnk"_qs << u"game/Maps/DMArena.vnk"_qs << u"DMArena"_qs << false;
    QTest::newRow("no game type") << -1 << u"*.vnk"_qs << u"game/Maps/Extra/DMX.vnk"_qs << u"Extra/DMX"_qs << false;
    QTest::newRow("cancel keeps the level") << 0 << u"DM*.vnk"_qs << QString() << u"Before"_qs << false;
    QTest::newRow("outside Maps refused") << 0 << u"DM*.vnk"_qs << u"elsewhere/DMOut.vnk"_qs << u"<kept>"_qs << true;
}

void TestCommandLineTab::levelPicker()
{
    QFETCH(int, gameItem);
    QFETCH(QString, pattern);
    QFETCH(QString, chosen);
    QFETCH(QString, level);
    QFETCH(bool, refused);
    startInGame("server_site_name_com=10.0.0.5\n");
    makeFile(m_dir->filePath(QStringLiteral("elsewhere/DMOut.vnk")));
    if (gameItem >= 0)
        combo("game")->setCurrentIndex(gameItem);
    edit("levelname")->setText(QStringLiteral("Before"));
    if (!chosen.isEmpty())
        m_prompts->fileAnswers.append(m_dir->filePath(chosen));

    OptionPickers* pickers = m_window->findChild<OptionPickers*>();
    pickers->pickLevel();

    const FakePrompts::Call& dialog = m_prompts->calls.first();
    QCOMPARE(dialog.text, QStringLiteral("Select Level"));
    QCOMPARE(dialog.request.pattern, pattern);
    QCOMPARE(dialog.request.folder, hostPath(m_game + QStringLiteral("Maps")));
    // The dialog is told where to start; the process stays where it started, so an empty game folder keeps its meaning.
    QCOMPARE(QDir::currentPath(), m_dir->filePath(QStringLiteral("elsewhere")));
    if (refused) {
        QCOMPARE(m_prompts->calls.size(), 2);
        QCOMPARE(m_prompts->calls[1].kind, QStringLiteral("critical"));
        QVERIFY(m_prompts->calls[1].text.contains(hostPath(m_game + QStringLiteral("Maps"))));
        QCOMPARE(edit("levelname")->text(), QStringLiteral("Before"));
        QCOMPARE(edit("server_site_name_com")->text(), QStringLiteral("10.0.0.5"));
        return;
    }
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(edit("levelname")->text(), hostPath(level));
    QCOMPARE(pref("levelname"), hostPath(level));
    if (chosen.isEmpty()) {
        QCOMPARE(edit("server_site_name_com")->text(), QStringLiteral("10.0.0.5")); // a cancel changes nothing
        return;
    }
    QCOMPARE(edit("server_site_name_com")->text(), QString());
    QCOMPARE(pref("server_site_name_com"), QString());
    QVERIFY(line().startsWith(exe() + hostPath(level)));
}

void TestCommandLineTab::skinPackagePicker_data()
{
    QTest::addColumn<QByteArray>("description"); // the content of System/Pack.int; "<none>": no such file
    QTest::addColumn<QStringList>("skins");
    const QByteArray forty = "0123456789ABC" + QByteArray("middle-part!") + "0123456789abcde"; // 13 + 12 + 15
    QTest::newRow("header, long line, empty line")
        << QByteArray("[public]\r\n" + forty + "\r\n\r\n") << QStringList{u"middle-part!"_qs, QString()};
    QTest::newRow("28, 20 and 5 characters")
        << QByteArray("0123456789ABC0123456789abcde\r0123456789ABCshort7!\r\nabcde")
        << QStringList{QString(), u"short7!"_qs, u"abcde"_qs};
    QTest::newRow("no description file") << QByteArray("<none>") << QStringList{};
}

void TestCommandLineTab::skinPackagePicker()
{
    QFETCH(QByteArray, description);
    QFETCH(QStringList, skins);
    startInGame("skin=Old\n");
    makeFile(m_game + QStringLiteral("Textures/Pack.vtx"));
    if (description != "<none>")
        makeFile(m_game + QStringLiteral("System/Pack.int"), description);
    m_prompts->fileAnswers.append(m_game + QStringLiteral("Textures/Pack.vtx"));
    m_window->findChild<OptionPickers*>()->pickSkinPackage();

    QCOMPARE(m_prompts->calls.first().text, QStringLiteral("Select Skin Package"));
    QCOMPARE(m_prompts->calls.first().request.pattern, QStringLiteral("*.vtx"));
    QCOMPARE(edit("SkinPack")->text(), QStringLiteral("Pack.vtx"));
    QCOMPARE(pref("SkinPack"), QStringLiteral("Pack.vtx"));
    QStringList items;
    for (int i = 0; i < combo("skin")->count(); ++i)
        items.append(combo("skin")->itemText(i));
    QCOMPARE(items, skins);
    const QString first = skins.value(0);
    QCOMPARE(combo("skin")->currentText(), first);
    QCOMPARE(pref("skin"), first);

    // A cancel changes nothing.
    m_prompts->fileAnswers = {std::nullopt};
    m_window->findChild<OptionPickers*>()->pickSkinPackage();
    QCOMPARE(edit("SkinPack")->text(), QStringLiteral("Pack.vtx"));
    QCOMPARE(combo("skin")->count(), skins.size());
}

void TestCommandLineTab::pickerWithoutItsFolderKeepsTheChoice()
{
    startInGame();
    QVERIFY(QDir(m_game + QStringLiteral("Textures")).removeRecursively());
    makeFile(m_game + QStringLiteral("Loose.vtx"));
    m_prompts->fileAnswers.append(m_game + QStringLiteral("Loose.vtx"));
    m_window->findChild<OptionPickers*>()->pickSkinPackage();
    // The dialog opens in the game folder instead, and what the user picked there counts.
    QCOMPARE(m_prompts->calls.first().request.folder, hostPath(QDir::cleanPath(m_game)));
    QCOMPARE(edit("SkinPack")->text(), QStringLiteral("Loose.vtx"));
    QCOMPARE(pref("SkinPack"), QStringLiteral("Loose.vtx"));
}

void TestCommandLineTab::pickersWithTheCurrentFolderAsGameFolder()
{
    // A first run started inside the game folder keeps the empty folder text: the game lies below the current folder.
    QVERIFY(QDir::setCurrent(m_game));
    QVERIFY(startUp(*m_window));
    // The first start now finds the game there by its full path; the empty text still means the current folder.
    m_window->gameFolderLocator()->setFolder(QString());
    m_prompts->calls.clear();

    m_prompts->fileAnswers = {m_game + QStringLiteral("Maps/DMArena.vnk"), m_game + QStringLiteral("Maps/DMArena.vnk")};
    m_window->findChild<OptionPickers*>()->pickLevel();
    QCOMPARE(edit("levelname")->text(), QStringLiteral("DMArena"));
    QVERIFY(QDir::setCurrent(m_game)); // the pick left the Maps folder current
    m_window->findChild<SettingsTabs*>()->pickMap(3);
    QCOMPARE(edit("Maps(3)")->text(), QStringLiteral("DMArena.vnk"));
    QCOMPARE(m_prompts->calls.size(), 2); // the two dialogs, no refusal
}

void TestCommandLineTab::fileNamePickersAndClearButtons()
{
    startInGame("LOGfile=keep.log\n");
    auto* pickers = m_window->findChild<OptionPickers*>();
    auto button = [&](const char* name) { return m_window->findChild<QPushButton*>(QString::fromLatin1(name)); };

    // A file outside the System folder gives its own name.
    makeFile(m_dir->filePath(QStringLiteral("cfg/Other.ini")));
    m_prompts->fileAnswers = {m_dir->filePath(QStringLiteral("cfg/Other.ini")),
                              m_game + QStringLiteral("System/Other.ini")};
    pickers->pickFileName(QStringLiteral("INIfile"), QStringLiteral("Select INI file"), QStringLiteral("*.ini"));
    QCOMPARE(edit("INIfile")->text(), QStringLiteral("Other.ini"));
    QCOMPARE(pref("INIfile"), QStringLiteral("Other.ini"));
    pickers->pickFileName(QStringLiteral("READINIfile"), QStringLiteral("Select INI file"), QStringLiteral("*.ini"));
    QCOMPARE(edit("READINIfile")->text(), QStringLiteral("Other.ini"));
    QCOMPARE(line(), exe() + QStringLiteral(" LOG=keep.log INI=Other.ini READINI=Other.ini "));
    for (const FakePrompts::Call& call : std::as_const(m_prompts->calls)) {
        QCOMPARE(call.text, QStringLiteral("Select INI file"));
        QCOMPARE(call.request.folder, hostPath(m_game + QStringLiteral("System")));
    }

    // The log picker: a cancel leaves the field, also after another picker ran.
    m_prompts->calls.clear();
    button("Command39")->click();
    QCOMPARE(m_prompts->calls.first().text, QStringLiteral("Select LOG file"));
    QCOMPARE(m_prompts->calls.first().request.pattern, QStringLiteral("*.log"));
    QCOMPARE(edit("LOGfile")->text(), QStringLiteral("keep.log"));
    QCOMPARE(pref("LOGfile"), QStringLiteral("keep.log"));
    m_prompts->fileAnswers = {m_game + QStringLiteral("System/server.log")};
    button("Command39")->click();
    QCOMPARE(edit("LOGfile")->text(), QStringLiteral("server.log"));

    // The "c" buttons empty their fields and store the empty text.
    m_prompts->calls.clear();
    button("Command40")->click();
    QCOMPARE(edit("INIfile")->text(), QString());
    QCOMPARE(pref("INIfile"), QString());
    QVERIFY(prefFileHas("INIfile="));
    QCOMPARE(edit("READINIfile")->text(), QStringLiteral("Other.ini"));
    button("Command41")->click();
    QCOMPARE(pref("READINIfile"), QString());
    QCOMPARE(line(), exe() + QStringLiteral(" LOG=server.log "));
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestCommandLineTab::clickIntoFieldOpensPicker()
{
    startInGame();
    QVERIFY(showActive());
    const struct {
        const char* field;
        const char* title;
    } rows[] = {{"levelname", "Select Level"},  {"SkinPack", "Select Skin Package"},
                {"INIfile", "Select INI file"}, {"READINIfile", "Select INI file"},
                {"LOGfile", nullptr},           {"playername", nullptr}};
    for (const auto& row : rows) {
        m_prompts->calls.clear();
        QTest::mouseClick(edit(row.field), Qt::LeftButton);
        if (row.title) {
            QCOMPARE(m_prompts->calls.size(), 1);
            QCOMPARE(m_prompts->calls.first().text, QString::fromLatin1(row.title));
        } else {
            QVERIFY2(m_prompts->calls.isEmpty(), row.field);
        }
    }
}

void TestCommandLineTab::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const char* const rows[][2] = {{"server_site_name_com", "server.site.name.com"},
                                   {"levelname", "levelname"},
                                   {"teleportername", "#teleportername"},
                                   {"playername", "?name"},
                                   {"password", "?password"},
                                   {"SkinPack", "Skin Package"},
                                   {"skin", "?skin"},
                                   {"defaultplayer", "?defaultplayer"},
                                   {"game", "?game"},
                                   {"listen", "?listen"},
                                   {"makeh", "-make -h"},
                                   {"LOGfile", "LOG"},
                                   {"READINIfile", "READINI"},
                                   {"PORT", "PORT"},
                                   {"MULTIHOME", "MULTIHOME"},
                                   {"CommandLine", "Command Line"},
                                   {"Command4", "Help: ?name"},
                                   {"Command8", "Help: ?listen"},
                                   {"Command11", "Help: -profile"},
                                   {"Command32", "Help: LOG"},
                                   {"Command39", "Pick LOG file"},
                                   {"Command40", "Clear INI"},
                                   {"Command41", "Clear READINI"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestCommandLineTab::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(m_window->control(control)->accessibleName(), name);
    // No two controls of the tab share a name.
    QSet<QString> seen;
    for (QWidget* w : m_window->control(QStringLiteral("tab0"))->findChildren<QWidget*>()) {
        // The line of an editable list bears the list's name.
        if (w->accessibleName().isEmpty() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        QVERIFY2(!seen.contains(w->accessibleName()), qPrintable(w->accessibleName()));
        seen.insert(w->accessibleName());
    }
    QCOMPARE(seen.size(), 38 * 2 + 4);
}

// `tolvo --print-command-line` runs without a window on the same store: its line is the one the window shows after
// start-up, reactions to the restored fields included. The program runs first, so nothing the window stores helps it.
void TestCommandLineTab::printedLineMatchesWindow_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("local game") << QByteArray("levelname=DMArena\nname=Ann\ngame=VarnokI.DeathMatchGame\nlisten=1\n"
                                              "nosound=1\nLOGfile=a.log\nPORT=7777\n");
    QTest::newRow("server address resets the level")
        << QByteArray("server_site_name_com=host.example.org\nlevelname=Lvl2\nskin=Male3Blue2\n");
    QTest::newRow("listen wins over server") << QByteArray("server=1\nlisten=1\nMULTIHOME=10.0.0.1\n");
    QTest::newRow("password masked") << QByteArray("password=s3cret\nINIfile=Other.ini\nREADINIfile=R.ini\n");
}

void TestCommandLineTab::printedLineMatchesWindow()
{
    QFETCH(QByteArray, stored);
    storePrefs("VarnokPath=" + m_game.toUtf8() + "\n" + stored);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password stays in the file, as in the window here: no session bus, no credential store.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("TOLVO_TEST_NO_CREDENTIAL_STORE"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TOLVO_EXECUTABLE), {QStringLiteral("--print-command-line")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString printed = QString::fromUtf8(unixLineEnds(program.readAllStandardOutput()));

    QVERIFY(startUp(*m_window));
    QCOMPARE(printed, line() + u'\n');
}

QTEST_MAIN(TestCommandLineTab)
#include "TestCommandLineTab.moc"
