// SPDX-License-Identifier: GPL-3.0-or-later
// Profiles in the window: saved from what the window shows, chosen from the menu with the same reactions as typing,
// renamed and deleted, written through while active, and started from a desktop shortcut.

#include "FakeSecrets.h"
#include "TestFiles.h"
#include "TestWindow.h"

#include "app/ProfileShortcut.h"
#include "ini/IniAccess.h"
#include "ini/files/FileSystem.h"
#include "options/PendingPreferenceWrites.h"
#include "ui/GameFolderLocator.h"
#include "ui/ProfileCommands.h"
#include "ui/SettingsCommands.h"
#include "ui/StartUp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Test fixture for the profile commands; each test calls start() after init() has laid out the two
// game folders, then scripts the prompt answers through m_prompts (textAnswers, askAnswers) and
// reads back m_prompts->calls to see what the window asked or told.
class TestProfilesWindow : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    // Closing or removing the window must not end the application, since every test makes a new
    // window in the same process.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void saveAsProfile();
    void switchBackAndForth();
    void renameAndDeleteTheActiveOne();
    void menuByKeyboard();
    void handEditedSectionKeepsUnknownKeys();
    void handWrittenKeysInAnotherCase();
    void passwordPerProfileInTheSecretService();
    void writeThroughWaitsForABusyFile();
    void execArgumentQuoting_data();
    void execArgumentQuoting();
    void shortcutIsAValidDesktopEntry_data();
    void shortcutIsAValidDesktopEntry();

private:
    // Every helper below reads this one preference file; the tests read it back instead of
    // trusting the window.
    QString prefPath() const { return resolveIniPath(QStringLiteral("win.ini")); }
    QByteArray pref(const QByteArray& section, const char* key) const { return ReadIniValue(section, key, prefPath()); }
    // Returns the bytes from the "[name]" header up to and including the newline before the next
    // header, or to the end of the file. For "[A]\nx=1\n[B]\n" and name A: start is 0, the "\n["
    // is found at 7, and mid(0, 8) gives "[A]\nx=1\n". A missing header gives an empty array,
    // which the tests use to see that a section was removed.
    QByteArray section(const QByteArray& name) const
    {
        // The section's lines as the file holds them, header included, up to the next header.
        const QByteArray bytes = readBytes(prefPath());
        const qsizetype start = bytes.indexOf("[" + name + "]");
        if (start < 0)
            return {};
        const qsizetype end = bytes.indexOf("\n[", start);
        // A negative end means this is the last section, and mid with -1 takes the rest of the
        // file.
        return bytes.mid(start, end < 0 ? -1 : end + 1 - start);
    }
    QLineEdit* edit(const char* name) const { return m_window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) const { return m_window->findChild<QComboBox*>(QString::fromLatin1(name)); }
    QCheckBox* check(const char* name) const { return m_window->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    // The command line the window builds from its fields, as shown in the CommandLine editor.
    QString line() const { return m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine"))->toPlainText(); }
    ProfileCommands& profiles() const { return *m_window->profileCommands(); }
    // The profiles the menu lists, the checked one marked with "*".
    QStringList menuItems() const
    {
        QStringList out;
        profiles().menu()->aboutToShow();
        for (QAction* a : profiles().menu()->actions()) {
            if (a->data().isValid())
                out << (a->isChecked() ? u'*' + a->data().toString() : a->data().toString());
        }
        return out;
    }
    // Looks up a profile entry by exact name after refilling the menu; returns nullptr when no
    // entry holds that name.
    QAction* menuItem(const QString& name) const
    {
        profiles().menu()->aboutToShow();
        for (QAction* a : profiles().menu()->actions()) {
            if (a->data().toString() == name)
                return a;
        }
        return nullptr;
    }
    // Commands are found by object name among the menu's children, such as "RenameProfile" or
    // "DeleteProfile".
    QAction* command(const char* name) const
    {
        return profiles().menu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    void start(const QByteArray& prefs, SecretStore* secrets = nullptr);

    // Owned here: made in init() and deleted in cleanup().
    QTemporaryDir* m_dir = nullptr;
    QString m_game;  // a game folder with a skin package and a settings file
    QString m_other; // a second one
};

// Runs before each test, so every test begins from the same two game folders and no preference
// file.
void TestProfilesWindow::init()
{
    // A file left by an earlier test would carry its profiles and ActiveProfile into this one.
    QFile::remove(prefPath());
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_game = m_dir->filePath(QStringLiteral("game")) + u'/';
    m_other = m_dir->filePath(QStringLiteral("other game")) + u'/';
    QVERIFY(copyFixtureGame(m_game));
    QVERIFY(copyFixtureGame(m_other));
    // The second folder gets its own settings file, copied from the first folder's, so a profile
    // can point at a different file than the other profile's.
    writeBytes(m_other + QStringLiteral("System/Server.ini"), readBytes(m_game + QStringLiteral("System/Varnok.ini")));
    // Files are made inside the temporary folder, including the wine prefix and the data folder,
    // where shortcutIsAValidDesktopEntry expects desktop entries under data/applications/.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    qputenv("WINEPREFIX", m_dir->filePath(QStringLiteral("wine")).toUtf8());
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toUtf8());
}

void TestProfilesWindow::cleanup()
{
    // The pointer is cleared after the delete, so a repeated cleanup does not delete the folder
    // twice.
    removeWindow();
    delete m_dir;
    m_dir = nullptr;
}

// Writes the [Tolvo] section with the game folder first and appends prefs as given, so a test can
// add keys to [Tolvo] and whole sections after it.
void TestProfilesWindow::start(const QByteArray& prefs, SecretStore* secrets)
{
    QDir().mkpath(configFolder());
    writeBytes(prefPath(), "[Tolvo]\nVarnokPath=" + m_game.toUtf8() + "\n" + prefs);
    makeWindow(secrets);
    QVERIFY(startUp(*m_window));
    m_window->settingsCommands()->markClean(); // as showing the window does
    // Start-up prompts are dropped, so each test counts only the calls that it causes.
    m_prompts->calls.clear();
}

// Saving a profile: names that are refused, the copy of the options in use, write-through while
// the profile is active, and replacing an existing profile.
void TestProfilesWindow::saveAsProfile()
{
    start("name=Ann\nnosound=1\nCloseOnLaunch=True\n");
    QVERIFY(!command("RenameProfile")->isEnabled() && !command("DeleteProfile")->isEnabled());
    QCOMPARE(menuItems(), QStringList());

    // Refused names say why and store nothing.
    const QByteArray before = readBytes(prefPath());
    // One answer per saveAs: the first name holds ']', the second is only blanks.
    m_prompts->textAnswers = {QStringLiteral("LAN]"), QStringLiteral("  ")};
    QVERIFY(!profiles().saveAs());
    QVERIFY(!profiles().saveAs());
    // Each refusal makes two calls, the name question and then the reason, so the ']' message is
    // call 1 and the empty-name message is call 3.
    QCOMPARE(m_prompts->calls.size(), 4);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("askText"));
    QCOMPARE(m_prompts->calls[0].text, QStringLiteral("Save as Profile"));
    QCOMPARE(m_prompts->calls[1].text, QStringLiteral("A profile name may not hold ']'."));
    QCOMPARE(m_prompts->calls[3].text, QStringLiteral("A profile needs a name."));
    // With no text answer left, the question counts as cancelled.
    QVERIFY(!profiles().saveAs()); // cancelled
    QCOMPARE(readBytes(prefPath()), before);

    m_prompts->calls.clear();
    // The blanks around the name are dropped: the stored name is "LAN Übung".
    m_prompts->textAnswers = {QStringLiteral(" LAN Übung ")};
    QVERIFY(profiles().saveAs());
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(pref("Tolvo", "ActiveProfile"), QByteArray("LAN Übung"));
    QCOMPARE(pref("Tolvo Profile LAN Übung", "name"), QByteArray("Ann"));
    QCOMPARE(pref("Tolvo Profile LAN Übung", "nosound"), QByteArray("1"));
    QCOMPARE(pref("Tolvo Profile LAN Übung", "VarnokPath"), m_game.toUtf8());
    // CloseOnLaunch stays among the options in use and is not copied into the profile.
    QVERIFY(!section("Tolvo Profile LAN Übung").contains("CloseOnLaunch"));
    QVERIFY(shownTitle(*m_window).endsWith(QStringLiteral(" - Profile: LAN Übung")));
    QCOMPARE(menuItems(), QStringList{QStringLiteral("*LAN Übung")});
    QVERIFY(command("RenameProfile")->isEnabled() && command("DeleteProfile")->isEnabled());

    // Edits go to the options in use and the profile alike; a settings file opened belongs to the profile.
    check("nosound")->setChecked(false);
    edit("playername")->setText(QStringLiteral("Bea"));
    QVERIFY(m_window->settingsCommands()->openFile(m_game + QStringLiteral("System/Varnok.ini")));
    // The same edits are checked in both sections, the options in use and the active profile.
    for (const QByteArray& s : {QByteArray("Tolvo"), QByteArray("Tolvo Profile LAN Übung")}) {
        QCOMPARE(pref(s, "nosound"), QByteArray("0"));
        QCOMPARE(pref(s, "name"), QByteArray("Bea"));
    }
    QCOMPARE(pref("Tolvo Profile LAN Übung", "OpenedINIFile"),
             QDir::toNativeSeparators(m_game + QStringLiteral("System/Varnok.ini")).toUtf8());

    // Saving under another profile's name asks first.
    QVERIFY(WriteIniValue("Tolvo Profile Other", "name", "O", prefPath()).ok());
    m_prompts->calls.clear();
    m_prompts->textAnswers = {QStringLiteral("other")};
    // No ask answer is queued, so the Replace question ends as Cancel and Other keeps "O".
    QVERIFY(!profiles().saveAs()); // Cancel
    QCOMPARE(m_prompts->calls.last().kind, QStringLiteral("ask"));
    QCOMPARE(m_prompts->calls.last().buttons, (QStringList{QStringLiteral("&Replace"), QStringLiteral("Cancel")}));
    QCOMPARE(pref("Tolvo Profile Other", "name"), QByteArray("O"));
    m_prompts->textAnswers = {QStringLiteral("other")};
    // Answer 0 is the first button, "&Replace"; the section keeps the name "Other" as the file
    // spelled it.
    m_prompts->askAnswers = {0};
    QVERIFY(profiles().saveAs());
    QCOMPARE(pref("Tolvo Profile Other", "name"), QByteArray("Bea"));
    QCOMPARE(menuItems(), (QStringList{QStringLiteral("LAN Übung"), QStringLiteral("*Other")}));
}

// Two profiles with different game folders, fields and settings files, switched between through
// the menu items.
void TestProfilesWindow::switchBackAndForth()
{
    start("");
    // Profile "Deck": the skin package, a server address with a level typed after it, the game's own settings file.
    edit("SkinPack")->setText(QStringLiteral("Male3Blue.vtx"));
    combo("skin")->setEditText(QStringLiteral("Male3Blue2"));
    edit("server_site_name_com")->setText(QStringLiteral("deck.example.com"));
    edit("levelname")->setText(QStringLiteral("DM-Deck.vnk"));
    check("nosound")->setChecked(true);
    const QString deckFile = m_game + QStringLiteral("System/Varnok.ini");
    QVERIFY(m_window->settingsCommands()->openFile(deckFile));
    m_prompts->textAnswers = {QStringLiteral("Deck")};
    QVERIFY(profiles().saveAs());
    // Profile "Server", made as a user makes it: saved as a copy of Deck, then changed (which Deck does not see):
    // another game folder and settings file, no skin package, listen.
    m_prompts->textAnswers = {QStringLiteral("Server")};
    QVERIFY(profiles().saveAs());
    m_window->gameFolderLocator()->setFolder(m_other);
    edit("SkinPack")->clear();
    combo("skin")->setEditText(QString());
    edit("server_site_name_com")->clear();
    edit("levelname")->setText(QStringLiteral("DMArena"));
    check("nosound")->setChecked(false);
    check("listen")->setChecked(true);
    const QString serverFile = m_other + QStringLiteral("System/Server.ini");
    QVERIFY(m_window->settingsCommands()->openFile(serverFile));
    QCOMPARE(pref("Tolvo Profile Deck", "VarnokPath"), m_game.toUtf8());
    QCOMPARE(pref("Tolvo Profile Server", "VarnokPath"), m_other.toUtf8());
    const QByteArray deck = section("Tolvo Profile Deck");
    const QByteArray server = section("Tolvo Profile Server");
    QCOMPARE(menuItems(), (QStringList{QStringLiteral("Deck"), QStringLiteral("*Server")}));

    // An unsaved settings edit: choosing Deck asks as Open INI does; Cancel leaves everything as it was.
    auto* maxPlayers = edit("dmMaxPlayers");
    QVERIFY(maxPlayers);
    maxPlayers->setText(QStringLiteral("13"));
    m_prompts->calls.clear();
    // No ask answer is queued, so the three-button question ends as Cancel and nothing changes.
    menuItem(QStringLiteral("Deck"))->trigger();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("ask"));
    QCOMPARE(m_prompts->calls[0].buttons.size(), 3);
    QCOMPARE(profiles().activeName(), QStringLiteral("Server"));
    QCOMPARE(m_window->settingsCommands()->openedFile(), QDir::toNativeSeparators(serverFile));
    QCOMPARE(maxPlayers->text(), QStringLiteral("13"));

    // Discard: Deck's values come back through the reactions.
    m_prompts->askAnswers = {1};
    menuItem(QStringLiteral("Deck"))->trigger();
    QCOMPARE(profiles().activeName(), QStringLiteral("Deck"));
    QCOMPARE(menuItems(), (QStringList{QStringLiteral("*Deck"), QStringLiteral("Server")}));
    QCOMPARE(m_window->gameFolderLocator()->folder(), m_game);
    QCOMPARE(shownTitle(*m_window), QStringLiteral("VarnokManager - ") + m_game + QStringLiteral(" - Profile: Deck"));
    QCOMPARE(edit("levelname")->text(), QStringLiteral("DM-Deck.vnk")); // not reset by the address
    QCOMPARE(combo("skin")->count(), 2);                                // the package's skin list
    QCOMPARE(combo("skin")->currentText(), QStringLiteral("Male3Blue2"));
    QVERIFY(!check("listen")->isChecked() && check("nosound")->isChecked());
    // The address and the level are joined with '/', and the skin comes from the package's class
    // and skin lists.
    QCOMPARE(line(),
             QDir::toNativeSeparators(m_game + QStringLiteral("System/Varnok.exe")) +
                 QStringLiteral(" deck.example.com/DM-Deck.vnk?class=varnoki.malethree?skin=Male3Blue2 -nosound "));
    QCOMPARE(m_window->settingsCommands()->openedFile(), QDir::toNativeSeparators(deckFile));
    QVERIFY(!m_window->settingsCommands()->hasUnsavedEdits());
    QCOMPARE(pref("Tolvo", "levelname"), QByteArray("DM-Deck.vnk"));
    QCOMPARE(pref("Tolvo", "VarnokPath"), m_game.toUtf8());
    // Choosing wrote nothing new into either profile.
    QCOMPARE(section("Tolvo Profile Deck"), deck);
    QCOMPARE(section("Tolvo Profile Server"), server);

    // And back.
    menuItem(QStringLiteral("Server"))->trigger();
    QCOMPARE(m_window->gameFolderLocator()->folder(), m_other);
    QCOMPARE(combo("skin")->count(), 0);
    QVERIFY(check("listen")->isChecked() && !check("nosound")->isChecked());
    QCOMPARE(line(), QDir::toNativeSeparators(m_other + QStringLiteral("System/Varnok.exe")) +
                         QStringLiteral(" DMArena?listen "));
    QCOMPARE(m_window->settingsCommands()->openedFile(), QDir::toNativeSeparators(serverFile));
    QCOMPARE(pref("Tolvo", "ActiveProfile"), QByteArray("Server"));
    QCOMPARE(section("Tolvo Profile Deck"), deck);
    QCOMPARE(section("Tolvo Profile Server"), server);

    // A profile's settings file that is gone is reported, and stays the profile's.
    QVERIFY(QFile::remove(deckFile));
    m_prompts->calls.clear();
    menuItem(QStringLiteral("Deck"))->trigger();
    QCOMPARE(profiles().activeName(), QStringLiteral("Deck"));
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("critical"));
    QCOMPARE(pref("Tolvo Profile Deck", "OpenedINIFile"), QDir::toNativeSeparators(deckFile).toUtf8());
}

// Renaming and deleting the active profile, with its shortcut following each step.
void TestProfilesWindow::renameAndDeleteTheActiveOne()
{
    start("name=Ann\n");
    m_prompts->textAnswers = {QStringLiteral("Practice")};
    QVERIFY(profiles().saveAs());
    m_prompts->textAnswers = {QStringLiteral("LAN")};
    QVERIFY(profiles().saveAs());
    // The shortcut is made for the active profile, LAN.
    QVERIFY(profiles().createShortcut());
    // A desktop entry in the freedesktop menus, a .lnk in the Start menu on Windows.
    const QString lan = profileShortcutPath(QStringLiteral("LAN"));
    const QString party = profileShortcutPath(QStringLiteral("LAN party ĳ"));
#ifdef Q_OS_WIN
    QCOMPARE(QDir::toNativeSeparators(lan),
             QDir::toNativeSeparators(qEnvironmentVariable("APPDATA")) +
                 QStringLiteral("\\Microsoft\\Windows\\Start Menu\\Programs\\Tolvo - LAN.lnk"));
    const QString partyCommand = QStringLiteral("--profile \"LAN party ĳ\" --launch");
    // The expected bytes are the QString's UTF-16 code units, two bytes each, since the test looks
    // for the arguments in the .lnk in that form.
    const QByteArray partyHolds(reinterpret_cast<const char*>(partyCommand.utf16()), partyCommand.size() * 2);
#else
    QCOMPARE(lan, userApplicationsFolder() + QStringLiteral("/org.example.Tolvo.profile-LAN.desktop"));
    // In the file name, a blank becomes _20 and "ĳ" becomes _C4_B3, its two UTF-8 bytes in hex,
    // each after an underscore.
    QCOMPARE(party,
             userApplicationsFolder() + QStringLiteral("/org.example.Tolvo.profile-LAN_20party_20_C4_B3.desktop"));
    const QByteArray partyHolds = "--profile \"LAN party ĳ\" --launch";
#endif
    QVERIFY(QFile::exists(lan));

    // Onto another profile's name: refused with the reason.
    m_prompts->calls.clear();
    // "practice" differs from the existing "Practice" only in case and is refused.
    m_prompts->textAnswers = {QStringLiteral("practice")};
    QVERIFY(!profiles().renameActive());
    QCOMPARE(m_prompts->calls.last().kind, QStringLiteral("critical"));
    QVERIFY(m_prompts->calls.last().text.contains(u"exists already"));

    m_prompts->calls.clear();
    m_prompts->textAnswers = {QStringLiteral("LAN party ĳ")};
    QVERIFY(profiles().renameActive());
    // The rename question offers the current name.
    QCOMPARE(m_prompts->calls[0].initial, QStringLiteral("LAN"));
    QCOMPARE(menuItems(), (QStringList{QStringLiteral("Practice"), QStringLiteral("*LAN party ĳ")}));
    QCOMPARE(pref("Tolvo", "ActiveProfile"), QByteArray("LAN party ĳ"));
    // The old section is gone, not kept next to the new one.
    QVERIFY(section("Tolvo Profile LAN").isEmpty());
    QVERIFY(shownTitle(*m_window).endsWith(QStringLiteral(" - Profile: LAN party ĳ")));
    // The shortcut follows the profile.
    QVERIFY(!QFile::exists(lan));
    QVERIFY(readBytes(party).contains(partyHolds));
    edit("playername")->setText(QStringLiteral("Cy"));
    QCOMPARE(pref("Tolvo Profile LAN party ĳ", "name"), QByteArray("Cy"));
    QCOMPARE(pref("Tolvo Profile Practice", "name"), QByteArray("Ann"));

    // Delete asks, then takes the section; the options in use stay, and later edits reach no profile.
    m_prompts->calls.clear();
    // With no ask answer queued, the delete question ends as Cancel and the section stays.
    QVERIFY(!profiles().deleteActive()); // Cancel
    QCOMPARE(m_prompts->calls[0].buttons, (QStringList{QStringLiteral("&Delete"), QStringLiteral("Cancel")}));
    QVERIFY(!section("Tolvo Profile LAN party ĳ").isEmpty());
    // Answer 0 is "&Delete".
    m_prompts->askAnswers = {0};
    QVERIFY(profiles().deleteActive());
    QVERIFY(section("Tolvo Profile LAN party ĳ").isEmpty());
    QVERIFY(!QFile::exists(party));
    QCOMPARE(pref("Tolvo", "ActiveProfile"), QByteArray());
    QCOMPARE(menuItems(), QStringList{QStringLiteral("Practice")});
    QCOMPARE(shownTitle(*m_window), QStringLiteral("VarnokManager - ") + m_game);
    // With no profile active, the commands that act on the active one are turned off.
    QVERIFY(!command("RenameProfile")->isEnabled() && !command("ProfileShortcut")->isEnabled());
    QCOMPARE(edit("playername")->text(), QStringLiteral("Cy"));
    const QByteArray practice = section("Tolvo Profile Practice");
    // After the delete, edits go only to [Tolvo]; Practice must stay byte for byte as it was.
    edit("playername")->setText(QStringLiteral("Dee"));
    QCOMPARE(pref("Tolvo", "name"), QByteArray("Dee"));
    QCOMPARE(section("Tolvo Profile Practice"), practice);
}

// Opened with the keyboard, the menu lands on its first command, and every command has a letter of its own: a quick
// Enter, or the letter S, must not switch the profile in use.
void TestProfilesWindow::menuByKeyboard()
{
    // Two profiles are saved so the menu holds entries, and Server, saved last, is active.
    start("");
    for (const char* name : {"Deck", "Server"}) {
        m_prompts->textAnswers = {QString::fromLatin1(name)};
        QVERIFY(profiles().saveAs());
    }
    QStringList letters;
    // Only the commands are checked: separators, hidden actions and profile entries (which carry
    // data) are skipped.
    for (QAction* a : profiles().menu()->actions()) {
        if (a->isSeparator() || !a->isVisible() || a->data().isValid())
            continue;
        // The mnemonic is the letter after '&' in the text; it must exist and must not repeat
        // among the commands.
        const QString letter = QKeySequence::mnemonic(a->text()).toString();
        QVERIFY2(!letter.isEmpty() && !letters.contains(letter), qPrintable(a->text()));
        letters << letter;
    }
    QVERIFY(letters.size() >= 3);

    QVERIFY(showActive());
    auto* options = m_window->menuBar()->findChild<QMenu*>(QStringLiteral("Options"));
    // Alt+O opens the Options menu and P opens the profile submenu.
    QTest::keyClick(m_window, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(options->isVisible());
    QTest::keyClick(options, Qt::Key_P);
    QTRY_VERIFY(profiles().menu()->isVisible());
    QVERIFY(profiles().menu()->activeAction());
    // The first active item must be SaveProfile, so an Enter pressed at once saves rather than
    // switching.
    QCOMPARE(profiles().menu()->activeAction()->objectName(), QStringLiteral("SaveProfile"));
    QTest::keyClick(profiles().menu(), Qt::Key_Escape);
    QTest::keyClick(options, Qt::Key_Escape);
    QTRY_VERIFY(!options->isVisible());
    // Escaping out of both menus leaves Server still active.
    QCOMPARE(menuItems(), (QStringList{QStringLiteral("Deck"), QStringLiteral("*Server")}));
}

// A section written by hand is applied when chosen and completed without losing the keys Tolvo
// does not know or the comment line.
void TestProfilesWindow::handEditedSectionKeepsUnknownKeys()
{
    // Written by hand: a profile named in the file, the window started with it active, keys Tolvo does not know.
    start("name=Ann\nActiveProfile=Mine\n"
          "[Tolvo Profile Mine]\nname=Ann\nMyNote=bring snacks\n; a comment\nlevelname=DMArena\n");
    QCOMPARE(profiles().activeName(), QStringLiteral("Mine"));
    QVERIFY(shownTitle(*m_window).endsWith(QStringLiteral(" - Profile: Mine")));
    // Start-up restores the options in use; it does not edit the profile.
    QCOMPARE(edit("levelname")->text(), QString());
    QCOMPARE(section("Tolvo Profile Mine"), QByteArray("[Tolvo Profile Mine]\nname=Ann\nMyNote=bring snacks\n"
                                                       "; a comment\nlevelname=DMArena\n"));
    // No prompts may come; the value in a failing call is printed if one does.
    menuItem(QStringLiteral("Mine"))->trigger();
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->calls.value(0).text));
    QCOMPARE(edit("levelname")->text(), QStringLiteral("DMArena"));
    // What the section lacked kept its value in the window (the game folder above all) and completes the profile.
    QCOMPARE(m_window->gameFolderLocator()->folder(), m_game);
    QCOMPARE(pref("Tolvo Profile Mine", "VarnokPath"), m_game.toUtf8());
    // Keys the section lacked are appended after its own lines, starting with
    // server_site_name_com.
    QVERIFY(section("Tolvo Profile Mine")
                .startsWith("[Tolvo Profile Mine]\nname=Ann\nMyNote=bring snacks\n"
                            "; a comment\nlevelname=DMArena\nserver_site_name_com=\n"));
    edit("team")->setText(QStringLiteral("Red"));
    m_prompts->textAnswers = {QStringLiteral("Mine, renamed")};
    QVERIFY(profiles().renameActive());
    QCOMPARE(pref("Tolvo Profile Mine, renamed", "MyNote"), QByteArray("bring snacks"));
    QCOMPARE(pref("Tolvo Profile Mine, renamed", "team"), QByteArray("Red"));
    // Saving under the active profile's own name replaces it without a question and keeps the
    // unknown key.
    m_prompts->textAnswers = {QStringLiteral("Mine, renamed")};
    QVERIFY(profiles().saveAs()); // over itself: no question, the note stays
    QCOMPARE(pref("Tolvo Profile Mine, renamed", "MyNote"), QByteArray("bring snacks"));
}

// Keys written in another case are read and updated in place, with none added a second time.
void TestProfilesWindow::handWrittenKeysInAnotherCase()
{
    // Keys match without regard to letter case, in a profile's section as anywhere in the file: a section written by
    // hand in lower case sets the game folder, a runner setting and a field, and none of them is added a second time.
    start("[Tolvo Profile Lower]\nvarnokpath=" + m_other.toUtf8() + "\nwinecommand=wine64\nLEVELNAME=DMDeck\n");
    menuItem(QStringLiteral("Lower"))->trigger();
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->calls.value(0).text));
    QCOMPARE(m_window->gameFolderLocator()->folder(), m_other);
    QCOMPARE(edit("levelname")->text(), QStringLiteral("DMDeck"));
    QCOMPARE(pref("Tolvo", "WineCommand"), QByteArray("wine64"));
    // The section is lowered before counting, so each key is counted once whatever case it was
    // written in.
    const QByteArray lower = section("Tolvo Profile Lower").toLower();
    QCOMPARE(lower.count("\nvarnokpath="), 1);
    QCOMPARE(lower.count("\nlevelname="), 1);
    QCOMPARE(lower.count("\nwinecommand="), 1);
}

// Passwords live in the secret store under "<section>/password" and never in the preference file.
void TestProfilesWindow::passwordPerProfileInTheSecretService()
{
    // The service answers later: every check waits for the answer, as the window does.
    FakeSecretStore secrets;
    start("", &secrets);
    edit("password")->setText(QStringLiteral("Secret1"));
    m_prompts->textAnswers = {QStringLiteral("A")};
    QVERIFY(profiles().saveAs());
    m_prompts->textAnswers = {QStringLiteral("B")};
    QVERIFY(profiles().saveAs());
    // QTRY waits for the store's later answer before comparing.
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile B/password")), QStringLiteral("Secret1"));
    edit("password")->setText(QStringLiteral("Secret2"));
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile B/password")), QStringLiteral("Secret2"));
    QCOMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile A/password")), QStringLiteral("Secret1"));
    // The file is checked for both passwords and printed if it holds either.
    QVERIFY2(!readBytes(prefPath()).contains("Secret1") && !readBytes(prefPath()).contains("Secret2"),
             readBytes(prefPath()).constData());
    menuItem(QStringLiteral("A"))->trigger();
    QTRY_COMPARE(edit("password")->text(), QStringLiteral("Secret1"));
    // Choosing A also sets the plain "password" entry, the one for the options in use.
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("password")), QStringLiteral("Secret1"));
    edit("password")->setText(QStringLiteral("Secret3"));
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile A/password")), QStringLiteral("Secret3"));
    QCOMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile B/password")), QStringLiteral("Secret2"));

    // A rename moves the entry; the old one goes only once the new one holds the password.
    m_prompts->textAnswers = {QStringLiteral("A2")};
    QVERIFY(profiles().renameActive());
    QTRY_COMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile A2/password")), QStringLiteral("Secret3"));
    QTRY_VERIFY(secrets.secrets.value(QStringLiteral("Tolvo Profile A/password")).isEmpty());
    // From here on the store refuses every write, so the rename to A3 cannot move the password.
    secrets.refuseWrites = true;
    // Answer 1 is taken for the question that the refused move raises.
    m_prompts->askAnswers = {1};
    m_prompts->textAnswers = {QStringLiteral("A3")};
    QVERIFY(profiles().renameActive());
    QTRY_COMPARE(m_prompts->calls.last().kind, QStringLiteral("ask"));
    // The A2 entry stays, since the old one goes only after the new one holds the password.
    QCOMPARE(secrets.secrets.value(QStringLiteral("Tolvo Profile A2/password")), QStringLiteral("Secret3"));
    QVERIFY(!secrets.secrets.contains(QStringLiteral("Tolvo Profile A3/password")));
}

// The preference file's write lock is held by the test, as another writer would hold it.
void TestProfilesWindow::writeThroughWaitsForABusyFile()
{
    start("name=Ann\nActiveProfile=LAN\n[Tolvo Profile LAN]\nname=Ann\n");
    auto lock = std::make_unique<FileWriteLock>(prefPath());
    QString error;
    // A timeout of 0 takes the lock without waiting, and fails if it is already held.
    QVERIFY2(lock->acquire(&error, 0), qPrintable(error));
    QByteArray before;
    // HeldByCaller reads past the lock that this process holds; a plain read would wait for it.
    QCOMPARE(readWholeFile(prefPath(), &before, &error, ReadLock::HeldByCaller), ReadStatus::Ok);
    edit("playername")->setText(QStringLiteral("Kept"));
    QByteArray held;
    QCOMPARE(readWholeFile(prefPath(), &held, &error, ReadLock::HeldByCaller), ReadStatus::Ok);
    // The edit reached nothing in the file while it is locked.
    QCOMPARE(held, before);
    QVERIFY(PendingPreferenceWrites::active()->isBusy());
    // A change of profile waits for nothing: it is refused with the reason while the file is held.
    m_prompts->calls.clear();
    m_prompts->textAnswers = {QStringLiteral("Other")};
    // A change of profile needs the file now and is refused with "busy" in the reason, without
    // waiting.
    QVERIFY(!profiles().saveAs());
    QCOMPARE(m_prompts->calls.last().kind, QStringLiteral("critical"));
    QVERIFY(m_prompts->calls.last().text.contains(u"busy"));
    lock.reset();
    // The retry stores the kept value in both sections at once.
    QTRY_COMPARE_WITH_TIMEOUT(pref("Tolvo Profile LAN", "name"), QByteArray("Kept"), 10000);
    QCOMPARE(pref("Tolvo", "name"), QByteArray("Kept"));
}

// Quoting for an argument of a desktop entry's Exec line.
void TestProfilesWindow::execArgumentQuoting_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QStringLiteral("LAN") << QStringLiteral("LAN");
    QTest::newRow("blank") << QStringLiteral("LAN party") << QStringLiteral("\"LAN party\"");
    QTest::newRow("non-ASCII letters stay") << QStringLiteral("Übung") << QStringLiteral("Übung");
    QTest::newRow("the four escaped in quotes")
        << QStringLiteral("a\"b`c$d\\e") << QStringLiteral("\"a\\\"b\\`c\\$d\\\\e\"");
    // '%' is doubled and needs no quotes.
    QTest::newRow("percent doubled") << QStringLiteral("100%") << QStringLiteral("100%%");
    // A single quote forces double quotes but is not escaped.
    QTest::newRow("single quote quoted") << QStringLiteral("Ann's") << QStringLiteral("\"Ann's\"");
    // An empty argument becomes a pair of double quotes, so it still counts as one argument.
    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
}

void TestProfilesWindow::execArgumentQuoting()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(quoteExecArgument(argument), quoted);
}

// The file name keeps letters, digits and '-'; other bytes become '_' and their UTF-8 hex, and so
// does '_' itself, as "1_5F2" shows.
void TestProfilesWindow::shortcutIsAValidDesktopEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("execTail"); // as the file holds it: backslashes doubled once more
    QTest::newRow("blanks") << QStringLiteral("LAN party")
                            << QStringLiteral("org.example.Tolvo.profile-LAN_20party.desktop")
                            << QByteArray(" --profile \"LAN party\" --launch\n");
    QTest::newRow("non-ASCII letters") << QStringLiteral("Übung-1_2")
                                       << QStringLiteral("org.example.Tolvo.profile-_C3_9Cbung-1_5F2.desktop")
                                       << QByteArray(" --profile Übung-1_2 --launch\n");
    QTest::newRow("quotes, dollar, backslash, percent")
        << QStringLiteral("Ann's \"LAN\" $5 \\ 100%")
        << QStringLiteral("org.example.Tolvo.profile-Ann_27s_20_22LAN_22_20_245_20_5C_20100_25.desktop")
        << QByteArray(" --profile \"Ann's \\\\\"LAN\\\\\" \\\\$5 \\\\\\\\ 100%%\" --launch\n");
}

void TestProfilesWindow::shortcutIsAValidDesktopEntry()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, execTail);
#ifdef Q_OS_WIN
    QSKIP("desktop entries are made on freedesktop systems only");
#endif
    start("");
    m_prompts->textAnswers = {name};
    QVERIFY(profiles().saveAs());
    // createShortcut returns the path of the entry it made, or no value when it made none.
    const std::optional<QString> path = profiles().createShortcut();
    QVERIFY(path);
    QCOMPARE(*path, m_dir->filePath(QStringLiteral("data/applications/")) + fileName);
    QCOMPARE(m_prompts->calls.last().kind, QStringLiteral("information"));
    const QByteArray entry = readBytes(*path);
    const QByteArray program = ProfileCommands::shortcutProgram().toUtf8();
    // The program path is accepted either quoted or bare in the Exec line.
    QVERIFY2(entry.contains("\nExec=\"" + program + "\"" + execTail) || entry.contains("\nExec=" + program + execTail),
             entry.constData());
    QVERIFY(entry.contains("\nType=Application\n") && entry.contains("\nIcon=org.example.Tolvo\n"));

    // The desktop-file-validate check runs only when the program is installed; the checks above do
    // not need it.
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QProcess p;
    p.start(validate, {*path});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray said = p.readAllStandardOutput() + p.readAllStandardError();
    // A valid entry means exit code 0 and no output at all; anything it says is printed on
    // failure.
    QVERIFY2(p.exitCode() == 0 && said.isEmpty(), said.constData());
}

QTEST_MAIN(TestProfilesWindow)
#include "TestProfilesWindow.moc"
