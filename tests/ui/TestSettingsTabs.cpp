// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "TestWindow.h"

#include "ini/IniAccess.h"
#include "ui/MainWindow.h"
#include "ui/SettingsCommands.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A copy of the test game folder that a test may change, and a place for other files beside it.
struct Game {
    // The temporary folder holds the game copy and the files the tests place beside it;
    // QTemporaryDir removes it when the Game is deleted, so every test starts from a fresh copy.
    QTemporaryDir dir;
    // The copy is made before any test reads the folder, so own() and the System, Maps and
    // Textures folders exist from the start.
    Game() { copyFixtureGame(folder()); }
    // The path ends in a slash so that callers can append relative names directly, e.g. folder() +
    // "Maps/DMArena.vnk" gives <temp>/game/Maps/DMArena.vnk.
    QString folder() const { return dir.filePath(QStringLiteral("game")) + u'/'; }
    // The game's own settings file; several tests compare its bytes before and after a save to
    // prove that a save elsewhere leaves it untouched.
    QString own() const { return folder() + QStringLiteral("System/Varnok.ini"); }
    // A path in the temporary folder but outside the game folder, e.g. outside("Mine.ini") gives
    // <temp>/Mine.ini; the opened and saved files of most tests live here.
    QString outside(const QString& name) const { return dir.filePath(name); }
};

// The settings file read as lines, so that a test can check which lines follow each other.
QByteArrayList lines(const QString& path)
{
    // The split is on '\n' only, so on a file with CRLF line ends every line keeps its trailing
    // '\r', and the last element holds whatever follows the final line break.
    return readBytes(path).split('\n');
}

// True only for a whole line that ends in CRLF: "MaxPlayers=5" does not match "MaxPlayers=50\r",
// and a line ending in a bare '\n' does not match either.
bool hasLine(const QString& path, const QByteArray& line)
{
    // The '\r' is appended because lines() leaves it on each line of a CRLF file.
    return lines(path).contains(line + '\r');
}

} // namespace

// m_window, m_prompts and m_launcher, with makeWindow, removeWindow and showActive, come from
// WindowFixture; m_prompts records each dialog the window opens and answers it from the queued
// fileAnswers and askAnswers.
class TestSettingsTabs : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    // Several tests close the window or trigger Exit; without this the first closed window would
    // end the application before the remaining tests run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // QTest runs init before every test function and every row of a data-driven one, and cleanup
    // after it, so no window or game folder is shared between rows.
    void init();
    void cleanup();

    // Each slot runs once per row of its _data slot when it has one, always between init and
    // cleanup.
    void openCancelledChangesNothing();
    void openFillsControls();
    void openEdgeCases();
    void openUnreadableFile_data();
    void openUnreadableFile();
    void saveCopiesGameFileKeepsBackup();
    void saveIntoGameFileInOtherCase();
    void saveWithoutOpenedFileAsks();
    void saveAsWithProposedName();
    void saveAsEndingQuestionAndStatus_data();
    void saveAsEndingQuestionAndStatus();
    void saveFailures_data();
    void saveFailures();
    void unwritableText();
    void pastedLineBreakIsDropped();
    void numericTyping_data();
    void numericTyping();
    void numericBars_data();
    void numericBars();
    void dragFollowsLiveOnlyForMaxPlayers();
    void numberKeysAndRaisingArrow_data();
    void numberKeysAndRaisingArrow();
    void releasedArrowStopsRepeating();
    void skinPackage();
    void mapSlot_data();
    void mapSlot();
    void mapSlotFromTheKeyboard_data();
    void mapSlotFromTheKeyboard();
    void sendFavorite();
    void unsavedEdits_data();
    void unsavedEdits();
    void modifiedMarkFollowsTheEdits_data();
    void modifiedMarkFollowsTheEdits();
    void discardedEditsStayUnsavedWhenNothingOpens_data();
    void discardedEditsStayUnsavedWhenNothingOpens();
    void screenReaderNames();
    void launchOffersSaveFirst_data();
    void launchOffersSaveFirst();

private:
    // qobject_cast gives null when the control has another type, and the tests call through the
    // result without a check, so each name must match a control of that type.
    QLineEdit* edit(const QString& name) const { return qobject_cast<QLineEdit*>(m_window->control(name)); }
    QCheckBox* check(const QString& name) const { return qobject_cast<QCheckBox*>(m_window->control(name)); }
    QComboBox* combo(const QString& name) const { return qobject_cast<QComboBox*>(m_window->control(name)); }
    QScrollBar* bar(const QString& name) const { return qobject_cast<QScrollBar*>(m_window->control(name)); }
    // The checks that follow a trigger read m_prompts and the controls at once, so they rely on
    // the command and its prompts having finished when trigger returns.
    void trigger(const char* action) { m_window->action(QString::fromLatin1(action))->trigger(); }
    // Answers the file dialog with the given path and runs "OpenINI"; when the window holds edits,
    // the caller must also queue an askAnswers entry, because the question comes before the
    // dialog.
    void openFile(const QString& path);

    // Owned by the test: created in init and deleted in cleanup.
    Game* m_game = nullptr;
};

void TestSettingsTabs::init()
{
    // A new copy per test, so a test that renames, removes or rewrites the game's files cannot
    // affect the next one.
    m_game = new Game;
    // The window is made after the game copy exists, and its path field is filled right after,
    // before anything reads it.
    makeWindow();
    // With the game path set, the file pickers start in its System, Maps or Textures folder, as
    // several tests check through canonicalPath.
    edit(QStringLiteral("VarnokPath"))->setText(m_game->folder());
    // Page 1 is the first settings page; the launch test switches to page 0, and the
    // accessible-name check walks pages 1 to 4.
    m_window->tabs()->setCurrentIndex(1);
    // The window must be shown and active for key clicks, focus and mouse clicks on the bars to
    // reach the controls.
    QVERIFY(showActive());
}

void TestSettingsTabs::cleanup()
{
    // The window is removed first; only then is the Game deleted, and its QTemporaryDir takes the
    // folder the window pointed to.
    removeWindow();
    delete m_game;
}

void TestSettingsTabs::openFile(const QString& path)
{
    // Appended rather than assigned, so a test may queue several dialog answers in the order the
    // dialogs open.
    m_prompts->fileAnswers.append(path);
    trigger("OpenINI");
}

// The unsaved edit makes "OpenINI" ask first; no file answer is queued, so the dialog that follows
// is cancelled.
void TestSettingsTabs::openCancelledChangesNothing()
{
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("7"));
    m_prompts->askAnswers = {1}; // discard the edit, then cancel the dialog
    trigger("OpenINI");
    // Two calls: the question about the edit, then the file dialog.
    QCOMPARE(m_prompts->calls.size(), 2);
    const FakePrompts::Call& call = m_prompts->calls[1];
    QCOMPARE(call.kind, QStringLiteral("pickFile"));
    QCOMPARE(call.request.title, QStringLiteral("Open INI File"));
    QCOMPARE(call.request.pattern, QStringLiteral("*.ini"));
    QCOMPARE(call.request.mode, Prompts::FileMode::Open);
    // The folders are compared in canonical form, so separators or links in the requested folder
    // do not matter; the dialog must start in the game's System folder.
    QCOMPARE(QDir(call.request.folder).canonicalPath(),
             QDir(m_game->folder() + QStringLiteral("System")).canonicalPath());
    // The opened-file field still shows the host form of an empty path: no file became the opened
    // one.
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), hostPath(QString()));
    // The discard answer does not clear the edit when no file is read; the 7 stays in its box.
    QCOMPARE(edit(QStringLiteral("dmMaxPlayers"))->text(), QStringLiteral("7"));
}

// The expected values are those of tests/data/game/System/Varnok.ini, read by eye.
void TestSettingsTabs::openFillsControls()
{
    // These values are set before the open so the test can see which the file replaces and which
    // it leaves.
    check(QStringLiteral("tAutoAim"))->setChecked(true);
    edit(QStringLiteral("BotNames(7)"))->setText(QStringLiteral("Old"));
    edit(QStringLiteral("BotSkills(7)"))->setText(QStringLiteral("2"));
    // Opening must only read: the game file's bytes are compared after the open.
    const QByteArray before = readBytes(m_game->own());
    // The three edits above are unsaved, so the question comes first and 1 discards them.
    m_prompts->askAnswers = {1};
    openFile(m_game->own());

    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), hostPath(m_game->own()));
    QCOMPARE(readBytes(m_game->own()), before);
    QCOMPARE(check(QStringLiteral("dmMultiPlayerBots"))->checkState(), Qt::Checked);
    QCOMPARE(check(QStringLiteral("dmNoMonsters"))->checkState(), Qt::Unchecked);
    QCOMPARE(check(QStringLiteral("dmAutoAim"))->checkState(), Qt::Checked); // 0.93
    QCOMPARE(edit(QStringLiteral("dmMaxPlayers"))->text(), QStringLiteral("16"));
    QCOMPARE(bar(QStringLiteral("dmMaxPlayersSlider"))->value(), 16);
    QCOMPARE(edit(QStringLiteral("dmFragLimit"))->text(), QStringLiteral("30"));
    QCOMPARE(bar(QStringLiteral("dmFraglimitSlider"))->value(), 30);
    QCOMPARE(check(QStringLiteral("tSpawnInTeamArea"))->checkState(), Qt::Unchecked); // "true"
    QCOMPARE(check(QStringLiteral("tAutoAim"))->checkState(), Qt::Checked);           // 3 leaves it
    QCOMPARE(edit(QStringLiteral("tFriendlyFireScale"))->text(), QStringLiteral("50"));
    QCOMPARE(bar(QStringLiteral("tFriendlyFireScaleSlider"))->value(), 50);
    QCOMPARE(edit(QStringLiteral("tMaxTeams"))->text(), QStringLiteral("2"));
    QCOMPARE(edit(QStringLiteral("tGoalTeamScore"))->text(), QStringLiteral("100"));
    QCOMPARE(check(QStringLiteral("RandomOrder"))->checkState(), Qt::Checked);
    QCOMPARE(edit(QStringLiteral("BotNames(0)"))->text(), QStringLiteral("Dante"));
    // A skill of 120 is beyond the bar: the bar stands at its end and the text stays as read.
    QCOMPARE(edit(QStringLiteral("BotSkills(0)"))->text(), QStringLiteral("120"));
    // The skill bar counts hundredths, as numericTyping shows (1.5 stands at 150); its end at 300
    // is a skill of 3, where a read 120 puts it.
    QCOMPARE(bar(QStringLiteral("BotSkillsSlider(0)"))->value(), 300);
    QCOMPARE(combo(QStringLiteral("BotSkins(2)"))->currentText(), QStringLiteral("Female2Gold"));
    // A skin read from the file only sets the text; the list gets entries only from a skin
    // package, as skinPackage shows.
    QCOMPARE(combo(QStringLiteral("BotSkins(2)"))->count(), 0);
    QCOMPARE(edit(QStringLiteral("BotNames(3)"))->text(), QStringLiteral("Zek"));
    // Bots 4 to 14 are missing: emptied, and a skill box follows its bar back to 0.
    QCOMPARE(edit(QStringLiteral("BotNames(7)"))->text(), QString());
    QCOMPARE(edit(QStringLiteral("BotSkills(7)"))->text(), QStringLiteral("0"));
    QCOMPARE(bar(QStringLiteral("BotSkillsSlider(7)"))->value(), 0);
    // Bot 9's skill box, never typed in, stays empty, while bot 7's, set to 2 before the open,
    // shows the 0 its bar went back to.
    QCOMPARE(edit(QStringLiteral("BotSkills(9)"))->text(), QString());
    // The file's é is read back as é; unwritableText shows a save writing it as the single byte
    // E9.
    QCOMPARE(edit(QStringLiteral("Aliases(1)"))->text(), QStringLiteral("Caf\u00E9 server"));
    QCOMPARE(edit(QStringLiteral("Favorites(0)"))->text(), QStringLiteral("192.0.2.10:7777"));
    QCOMPARE(edit(QStringLiteral("Maps(2)"))->text(), QStringLiteral("DMDeck.vnk"));
    QCOMPARE(edit(QStringLiteral("Maps(3)"))->text(), QString());
    QCOMPARE(edit(QStringLiteral("MapNum"))->text(), QStringLiteral("1"));
    // The map number box and its bar agree after an open, as for the other numbers.
    QCOMPARE(bar(QStringLiteral("MapNumSlider"))->value(), 1);
}

void TestSettingsTabs::openEdgeCases()
{
    // Written outside the game folder, so only these sections and keys are in the file the window
    // reads.
    const QString path = m_game->outside(QStringLiteral("Edge.ini"));
    writeBytes(path, "[VarnokI.DeathMatchGame]\r\nAutoAim=1.5\r\nMaxSpectators=600\r\n"
                     "[VarnokI.TeamGame]\r\nbMultiPlayerBots=True\r\nAutoAim=0.5\r\n"
                     "[VarnokI.CoopGame]\r\nAutoAim=2\r\n");
    // Both boxes are checked first, so that an Unchecked result below is the file's doing and not
    // their starting state.
    check(QStringLiteral("dmMultiPlayerBots"))->setChecked(true);
    check(QStringLiteral("tAutoAim"))->setChecked(true);
    m_prompts->askAnswers = {1};
    openFile(path);
    // In this file an AutoAim of 1.5 under the deathmatch section and of 2 under the coop section
    // both give the third, partial state.
    QCOMPARE(check(QStringLiteral("dmAutoAim"))->checkState(), Qt::PartiallyChecked);
    QCOMPARE(check(QStringLiteral("cAutoAim"))->checkState(), Qt::PartiallyChecked);
    // An AutoAim of 0.5 under the team section leaves the box unchecked even though it was checked
    // before the open.
    QCOMPARE(check(QStringLiteral("tAutoAim"))->checkState(), Qt::Unchecked);
    // The key under another section does not count.
    QCOMPARE(check(QStringLiteral("dmMultiPlayerBots"))->checkState(), Qt::Unchecked);
    // The deathmatch spectator bar ends at 500; the box keeps what the file holds.
    QCOMPARE(edit(QStringLiteral("dmMaxSpectators"))->text(), QStringLiteral("600"));
    QCOMPARE(bar(QStringLiteral("dmMaxSpectatorsSlider"))->value(), 500);
    // The team section has no FriendlyFireScale key, and the box shows 0 after the open.
    QCOMPARE(edit(QStringLiteral("tFriendlyFireScale"))->text(), QStringLiteral("0"));
    QCOMPARE(m_prompts->calls.size(), 2); // the question and the dialog, no message
}

void TestSettingsTabs::openUnreadableFile_data()
{
    // true makes the chosen path a folder; false makes it a file larger than the window reads.
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder") << true;
    QTest::newRow("too large to read") << false;
}

void TestSettingsTabs::openUnreadableFile()
{
    QFETCH(bool, folder);
    // First a good file is opened with no edits, so no question is asked; it becomes the opened
    // file the failure must keep.
    openFile(m_game->own());
    edit(QStringLiteral("BotNames(0)"))->setText(QStringLiteral("Edited"));
    const QString path = m_game->outside(QStringLiteral("Bad.ini"));
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // resize on an empty file opened for writing sets its size to 300 MiB without writing
        // data.
        QVERIFY(big.resize(300LL * 1024 * 1024)); // sparse: takes no room
    }
    // The calls of the first open are dropped so the indexes below count from the failing open.
    m_prompts->calls.clear();
    m_prompts->askAnswers = {1}; // discard the edit
    openFile(path);
    // Three calls: the discard question, the file dialog, then the error message.
    QCOMPARE(m_prompts->calls.size(), 3);
    QCOMPARE(m_prompts->calls[2].kind, QStringLiteral("critical"));
    QVERIFY2(m_prompts->calls[2].text.contains(hostPath(path)), qPrintable(m_prompts->calls[2].text));
    // A failed open keeps the previous file as the opened one, and the discarded edit and the
    // values read before are all still there.
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), hostPath(m_game->own()));
    QCOMPARE(edit(QStringLiteral("BotNames(0)"))->text(), QStringLiteral("Edited"));
    QCOMPARE(edit(QStringLiteral("dmMaxPlayers"))->text(), QStringLiteral("16"));
    QCOMPARE(check(QStringLiteral("dmMultiPlayerBots"))->checkState(), Qt::Checked);
}

void TestSettingsTabs::saveCopiesGameFileKeepsBackup()
{
    // This file holds a section and a key the game's file lacks, so the saved result shows where
    // its content came from.
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    const QByteArray old = "[Only]\r\nmine=1\r\n[VarnokI.DeathMatchGame]\r\nAutoAim=2\r\nMaxPlayers=3\r\n";
    writeBytes(mine, old);
    const QByteArray gameBefore = readBytes(m_game->own());
    openFile(mine);
    // Edits across pages, a bot's skill and skins in two letter cases, so one save exercises each
    // kind of value.
    check(QStringLiteral("dmNoMonsters"))->setChecked(true);
    edit(QStringLiteral("dmMaxSpectators"))->setText(QStringLiteral("600"));
    edit(QStringLiteral("tFriendlyFireScale"))->setText(QStringLiteral("25"));
    edit(QStringLiteral("BotNames(5)"))->setText(QStringLiteral("Eve"));
    edit(QStringLiteral("BotSkills(5)"))->setText(QStringLiteral("1.4"));
    combo(QStringLiteral("BotSkins(5)"))->setEditText(QStringLiteral("Female2Red"));
    combo(QStringLiteral("BotSkins(6)"))->setEditText(QStringLiteral("female2Red"));
    trigger("Save");

    // Saving over an opened file asks nothing; the only call is the dialog that opened it.
    QCOMPARE(m_prompts->calls.size(), 1); // the open dialog only
    // Before writing, the save keeps the previous content as <name>.bak.
    QCOMPARE(readBytes(mine + QStringLiteral(".bak")), old);
    // The game's own file is the source of the copy but is never written.
    QCOMPARE(readBytes(m_game->own()), gameBefore);
    const QByteArray saved = readBytes(mine);
    // The saved file holds no [Only] section but the game file's [Core.System]: a save writes a
    // copy of the game's file with this window's values rather than editing the opened file.
    QVERIFY(!saved.contains("[Only]"));
    QVERIFY(saved.contains("[Core.System]\r\n"));
    QVERIFY(hasLine(mine, "AutoAim=2"));
    QVERIFY(hasLine(mine, "bNoMonsters=True"));
    QVERIFY(hasLine(mine, "MaxSpectators=600"));
    // Percentages are written as fractions without a leading zero: 25 becomes .25.
    QVERIFY(hasLine(mine, "FriendlyFireScale=.25"));
    // The class key goes between the bot's skill and its skin; a skin in other letters names no class.
    QVERIFY(
        saved.contains("BotNames[5]=Eve\r\nBotTeams[5]=\r\nBotSkills[5]=1.4\r\nBotClasses[5]=Varnoki.FemaleTwoBot\r\n"
                       "BotSkins[5]=Female2Red\r\nBotNames[6]="));
    // Bot 6's skin in other letters gets no BotClasses line, and its empty skill is written as an
    // empty value.
    QVERIFY(saved.contains("BotSkills[6]=\r\nBotSkins[6]=female2Red\r\n"));
    // Bot 0's skin is empty: the class key the game's file held stays.
    QVERIFY(hasLine(mine, "BotClasses[0]=Varnoki.MaleThreeBot"));

    // One generation: the next save keeps what the first one wrote.
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("9"));
    // A second save with a new edit.
    trigger("Save");
    // The backup now holds the first save's output, not the original: only one generation is kept.
    QCOMPARE(readBytes(mine + QStringLiteral(".bak")), saved);
    QVERIFY(hasLine(mine, "MaxPlayers=9"));
}

void TestSettingsTabs::saveIntoGameFileInOtherCase()
{
    const QString lower = m_game->folder() + QStringLiteral("System/varnok.ini");
    // The game's own file now exists only under the lower-case name.
    QVERIFY(QFile::rename(m_game->own(), lower));
    openFile(lower);
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("12"));
    // Saving into the game's own file, even under other letter case, writes no backup.
    trigger("Save");
    QVERIFY(!QFileInfo::exists(lower + QStringLiteral(".bak")));
    QVERIFY(hasLine(lower, "MaxPlayers=12"));
    // A line the window does not write keeps its odd spacing byte for byte.
    QVERIFY(readBytes(lower).contains("Odd   Spacing   =  yes  "));
    // Only the open's dialog: the save asks nothing.
    QCOMPARE(m_prompts->calls.size(), 1);
}

void TestSettingsTabs::saveWithoutOpenedFileAsks()
{
    // With no file opened, Save acts like Save As; no answer is queued, so its dialog is
    // cancelled.
    trigger("Save");
    QCOMPARE(m_prompts->calls.size(), 1);
    const FakePrompts::Call& call = m_prompts->calls[0];
    QCOMPARE(call.request.title, QStringLiteral("Save INI File"));
    QCOMPARE(call.request.pattern, QStringLiteral("*.ini"));
    QCOMPARE(call.request.mode, Prompts::FileMode::Save);
    // No file is opened, so no name is proposed.
    QCOMPARE(call.request.proposedName, QString());
    QCOMPARE(QDir(call.request.folder).canonicalPath(),
             QDir(m_game->folder() + QStringLiteral("System")).canonicalPath());
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), hostPath(QString()));
    // The System folder still holds its three files after the cancelled dialog.
    QCOMPARE(QDir(m_game->folder() + QStringLiteral("System")).entryList(QDir::Files).size(), 3); // nothing written
}

void TestSettingsTabs::saveAsWithProposedName()
{
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    // The opened file holds only one key; the save below must still write a full copy.
    writeBytes(mine, "[VarnokI.DeathMatchGame]\r\nMaxPlayers=3\r\n");
    openFile(mine);
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("4"));
    m_prompts->fileAnswers.append(mine);
    // saveAs gets the opened file's name, which reaches the dialog as its proposed name; the
    // dialog answers with the same file.
    QVERIFY(m_window->settingsCommands()->saveAs(mine));
    QCOMPARE(m_prompts->calls.last().request.proposedName, mine);
    QVERIFY(hasLine(mine, "MaxPlayers=4"));

    // Save as to a new name makes it the opened file.
    const QString other = m_game->outside(QStringLiteral("Other.ini"));
    m_prompts->fileAnswers.append(other);
    // "SaveINI" is Save As from the menu; the answer is a name that does not exist yet.
    trigger("SaveINI");
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), hostPath(other));
    QVERIFY(hasLine(other, "MaxPlayers=4"));
    // The new file is also a copy of the game's file: it has the [Core.System] section.
    QVERIFY(readBytes(other).contains("[Core.System]"));
    // No backup is written when the target did not exist before.
    QVERIFY(!QFileInfo::exists(other + QStringLiteral(".bak")));

    // A dialog answer of nullopt cancels the dialog.
    m_prompts->fileAnswers = {std::nullopt};
    // A cancelled Save As returns false and leaves the opened file as it was.
    QVERIFY(!m_window->settingsCommands()->saveAs(other)); // cancelled
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), hostPath(other));
}

void TestSettingsTabs::saveAsEndingQuestionAndStatus_data()
{
    // Worked rows: "Mine" typed gives Mine.ini, "Mine.cfg" keeps its own ending, and an existing
    // target brings the replace question.
    QTest::addColumn<QString>("typed");  // the name given in the dialog, beside the game folder
    QTest::addColumn<QString>("target"); // the file written
    QTest::addColumn<bool>("exists");    // the target holds another file
    QTest::addColumn<int>("answer");     // to the question, when asked: 0 replace, 1 cancel
    QTest::newRow("no ending gets .ini") << "Mine"
                                         << "Mine.ini" << false << -1;
    QTest::newRow("an ending stays") << "Mine.cfg"
                                     << "Mine.cfg" << false << -1;
    QTest::newRow("replace another file") << "Mine"
                                          << "Mine.ini" << true << 0;
    QTest::newRow("cancel replacing") << "Mine.ini"
                                      << "Mine.ini" << true << 1;
}

void TestSettingsTabs::saveAsEndingQuestionAndStatus()
{
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    // The path the window must write, derived from target, while the dialog answers with typed.
    const QString path = m_game->outside(target);
    // An existing target holds content unlike a settings copy, so a replacement and its backup can
    // be told apart.
    if (exists)
        writeBytes(path, "[Only]\r\nmine=1\r\n");
    const QByteArray before = exists ? readBytes(path) : QByteArray();
    m_prompts->fileAnswers = {m_game->outside(typed)};
    // -1 rows queue no answer, as no question is expected there.
    if (answer >= 0)
        m_prompts->askAnswers = {answer};
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("5"));

    // saveAs returns false only when the replace question is cancelled.
    QCOMPARE(m_window->settingsCommands()->saveAs(QString()), answer != 1);
    QVERIFY(!m_prompts->calls[0].request.confirmOverwrite); // the window asks itself, knowing the ending
    // The dialog, plus the replace question when the target exists.
    QCOMPARE(m_prompts->calls.size(), exists ? 2 : 1);
    if (exists) {
        const FakePrompts::Call& question = m_prompts->calls[1];
        QCOMPARE(question.kind, QStringLiteral("ask"));
        QCOMPARE(question.buttons, (QStringList{QStringLiteral("&Replace"), QStringLiteral("Cancel")}));
        // The question names the target and the backup name in native separators.
        QCOMPARE(question.text,
                 QStringLiteral("%1 already exists.\n\nReplacing it makes it a copy of the game's settings file with "
                                "the values of this window. Its previous content is kept as %2.")
                     .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(path + QStringLiteral(".bak"))));
    }
    // A cancelled replace writes nothing, makes no backup and leaves the status bar empty.
    if (answer == 1) {
        QCOMPARE(readBytes(path), before);
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
        return;
    }
    // Otherwise the target holds the new value and becomes the opened file.
    QVERIFY(hasLine(path, "MaxPlayers=5"));
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text(), QDir::toNativeSeparators(path));
    // A replaced file keeps its former content as the backup.
    if (exists)
        QCOMPARE(readBytes(path + QStringLiteral(".bak")), before);
    // Success is reported in the status bar with the native path.
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Saved the game settings to %1.").arg(QDir::toNativeSeparators(path)));
}

void TestSettingsTabs::saveFailures_data()
{
    // Which failure to set up, whether the target still gets written, and a word the error message
    // must contain.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("reason");
    // With the game's own file removed the target is still written, and the message says the game
    // file does not exist.
    QTest::newRow("game's own file missing") << "nogame" << true << "does not exist";
    QTest::newRow("target folder missing") << "nofolder" << false << "cannot write";
    QTest::newRow("target is a folder") << "folder" << false << "folder";
    // A 400-digit percentage cannot be written as a value; the message names FriendlyFireScale,
    // and the target is still written.
    QTest::newRow("value cannot be formed") << "value" << true << "FriendlyFireScale";
}

void TestSettingsTabs::saveFailures()
{
    QFETCH(QString, failure);
    QFETCH(bool, written);
    QFETCH(QString, reason);
    // The target is outside the game folder, so it is the copy of the game's file that gets
    // written there.
    QString target = m_game->outside(QStringLiteral("Target.ini"));
    if (failure == u"nogame")
        QVERIFY(QFile::remove(m_game->own()));
    else if (failure == u"nofolder")
        target = m_game->outside(QStringLiteral("missing/Target.ini"));
    else if (failure == u"folder")
        QVERIFY(QDir().mkpath(target));
    else
        edit(QStringLiteral("tFriendlyFireScale"))->setText(QString(400, u'9'));
    // A valid edit whose presence in the target shows whether anything was written.
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("5"));
    m_prompts->fileAnswers.append(target);

    // The return value tells whether the target holds the settings.
    QCOMPARE(m_window->settingsCommands()->saveAs(QString()), written);
    // The dialog and one error message, nothing more.
    QCOMPARE(m_prompts->calls.size(), 2);
    const FakePrompts::Call& message = m_prompts->calls[1];
    QCOMPARE(message.kind, QStringLiteral("critical"));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    QCOMPARE(hasLine(target, "MaxPlayers=5"), written);
    // Only a file that holds the settings becomes the opened one.
    QCOMPARE(edit(QStringLiteral("OpenINIFile"))->text() == QDir::toNativeSeparators(target), written);
    // The value that could not be formed keeps the copy's own value, .5 from the game's 50
    // percent.
    if (failure == u"value")
        QVERIFY(hasLine(target, "FriendlyFireScale=.5")); // the copy's value stays
}

void TestSettingsTabs::unwritableText()
{
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    // The file holds one bot name, so its bytes can be compared after a cancelled save.
    writeBytes(mine, "[VarnokI.BotInfo]\r\nBotNames[0]=Old\r\n");
    openFile(mine);
    const QByteArray before = readBytes(mine);
    // Five Cyrillic letters, a text with the euro sign, and a password with one letter outside the
    // file's character set.
    edit(QStringLiteral("BotNames(0)"))->setText(QStringLiteral("\u0411\u043E\u0440\u0438\u0441"));
    edit(QStringLiteral("Aliases(1)"))->setText(QStringLiteral("Caf\u00E9 \u20AC"));
    edit(QStringLiteral("tAdminPassword"))->setText(QStringLiteral("p\u0101ss"));

    // The first save is answered with 1, which cancels it.
    m_prompts->askAnswers = {1};
    trigger("Save");
    QCOMPARE(m_prompts->calls.size(), 2);
    const FakePrompts::Call& ask = m_prompts->calls[1];
    QCOMPARE(ask.kind, QStringLiteral("ask"));
    QCOMPARE(ask.buttons.size(), 2);
    // Each field with characters that do not fit is listed with its label and its text.
    QVERIFY2(ask.text.contains(QStringLiteral("Bot 1 name: \u0411\u043E\u0440\u0438\u0441")), qPrintable(ask.text));
    // For the password only the character that does not fit is shown.
    QVERIFY2(ask.text.contains(QStringLiteral("VarnokI.TeamGame AdminPassword: \u0101")), qPrintable(ask.text));
    // The alias "Café €" fits, so no favorite label is listed.
    QVERIFY(!ask.text.contains(QStringLiteral("Favorite")));
    // A cancelled save writes neither the file nor a backup.
    QCOMPARE(readBytes(mine), before);
    QVERIFY(!QFileInfo::exists(mine + QStringLiteral(".bak")));

    // Answered with 0, the save goes on.
    m_prompts->askAnswers = {0};
    trigger("Save");
    QVERIFY(hasLine(mine, "BotNames[0]=?????"));
    // é and € fit and are written as the single bytes E9 and 80.
    QVERIFY(hasLine(mine, "Aliases[1]=Caf\xE9 \x80"));
    // Only the ā is replaced: "pāss" gives "p?ss".
    QVERIFY(hasLine(mine, "AdminPassword=p?ss"));
}

void TestSettingsTabs::pastedLineBreakIsDropped()
{
    // A line break cannot stand in a settings file; pasted into a field it would make the save fail.
    QLineEdit* name = edit(QStringLiteral("BotNames(1)"));
    // The clipboard text has a line break inside.
    QApplication::clipboard()->setText(QStringLiteral("Bob\nby"));
    name->setFocus();
    name->paste();
    // The break is removed, not replaced by a space: "Bob\nby" gives "Bobby".
    QCOMPARE(name->text(), QStringLiteral("Bobby"));
    QLineEdit* address = edit(QStringLiteral("Favorites(0)"));
    // A trailing CRLF is also dropped.
    QApplication::clipboard()->setText(QStringLiteral("10.0.0.5\r\n"));
    address->setFocus();
    address->paste();
    QCOMPARE(address->text(), QStringLiteral("10.0.0.5"));
}

void TestSettingsTabs::numericTyping_data()
{
    // The box typed into, its bar, the box's text before typing, the text typed, the text then
    // shown, and the bar's position.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    const QString players = QStringLiteral("dmMaxPlayers");
    const QString playersBar = QStringLiteral("dmMaxPlayersSlider");
    const QString skill = QStringLiteral("BotSkills(4)");
    const QString skillBar = QStringLiteral("BotSkillsSlider(4)");
    // Emptying the box puts 0 in it and the bar at 0.
    QTest::newRow("emptied") << players << playersBar << "16"
                             << ""
                             << "0" << 0;
    // Characters other than digits are dropped: "12abc" gives 12.
    QTest::newRow("12abc") << players << playersBar << ""
                           << "12abc"
                           << "12" << 12;
    QTest::newRow("blanks inside") << players << playersBar << ""
                                   << "1 5"
                                   << "15" << 15;
    // Leading zeros are dropped: 007 gives 7.
    QTest::newRow("007 rewritten") << players << playersBar << ""
                                   << "007"
                                   << "7" << 7;
    // Typing 05 where the value already is 5 leaves the text as typed, while 007 from empty is
    // rewritten.
    QTest::newRow("05 at 5 stays") << players << playersBar << "5"
                                   << "05"
                                   << "05" << 5;
    // Halves round to even: 2.5 gives 2, while 3.5 gives 4.
    QTest::newRow("half to even") << "tMaxTeams"
                                  << "tMaxTeamsSlider"
                                  << ""
                                  << "2.5"
                                  << "2" << 2;
    QTest::newRow("3.5 to 4") << "tMaxTeams"
                              << "tMaxTeamsSlider"
                              << ""
                              << "3.5"
                              << "4" << 4;
    // A skill is shown as typed and its bar counts hundredths: 1.5 stands at 150.
    QTest::newRow("skill 1.5") << skill << skillBar << ""
                               << "1.5"
                               << "1.5" << 150;
    // A skill keeps two places, with the half going to even and no leading zero: 0.125 gives .12
    // and the bar 12.
    QTest::newRow("skill 0.125") << skill << skillBar << ""
                                 << "0.125"
                                 << ".12" << 12;
    // Trailing zeros go: 1.000000 gives 1 and the bar 100.
    QTest::newRow("skill 1.000000") << skill << skillBar << ""
                                    << "1.000000"
                                    << "1" << 100;
    // "1." where the skill already is 1 stays as typed.
    QTest::newRow("skill 1. at 100") << skill << skillBar << "1"
                                     << "1."
                                     << "1." << 100;
    QTest::newRow("skill .07") << skill << skillBar << ""
                               << "0.07"
                               << ".07" << 7;
    // A value above the bar's end stays in the box; the bar stops at its end of 20.
    QTest::newRow("above the end") << players << playersBar << ""
                                   << "25"
                                   << "25" << 20;
    // A negative value stays in the box and the bar stands at 0.
    QTest::newRow("below 0") << players << playersBar << "5"
                             << "-3"
                             << "-3" << 0;
    // The deathmatch spectator bar ends at 500, while the team one reaches 5000.
    QTest::newRow("dm spectators end at 500") << "dmMaxSpectators"
                                              << "dmMaxSpectatorsSlider"
                                              << ""
                                              << "600"
                                              << "600" << 500;
    QTest::newRow("team spectators reach 5000") << "tMaxSpectators"
                                                << "tMaxSpectatorsSlider"
                                                << ""
                                                << "600"
                                                << "600" << 600;
    // A skill of 400 puts the bar at its end of 300.
    QTest::newRow("skill 400") << skill << skillBar << ""
                               << "400"
                               << "400" << 300;
    // A number too large to hold stays as typed, and the bar goes to its end of 20.
    QTest::newRow("too large for a number")
        << players << playersBar << "" << QString(400, u'9') << QString(400, u'9') << 20;
    QTest::newRow("map number") << "MapNum"
                                << "MapNumSlider"
                                << ""
                                << "31"
                                << "31" << 31;
    // The percent bar ends at 100.
    QTest::newRow("percent") << "tFriendlyFireScale"
                             << "tFriendlyFireScaleSlider"
                             << ""
                             << "101"
                             << "101" << 100;
}

void TestSettingsTabs::numericTyping()
{
    QFETCH(QString, box);
    QFETCH(QString, barName);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, position);
    // Setting start first lets rows test a text whose value equals the one before, as "05 at 5"
    // does.
    edit(box)->setText(start);
    // setText, not typing, is enough for the window to rewrite the text and move the bar.
    edit(box)->setText(typed);
    QCOMPARE(edit(box)->text(), shown);
    QCOMPARE(bar(barName)->value(), position);
}

void TestSettingsTabs::numericBars_data()
{
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    // "down" names the add action and "up" the subtract action of the bar.
    const int down = QAbstractSlider::SliderSingleStepAdd;
    const int up = QAbstractSlider::SliderSingleStepSub;
    const int page = QAbstractSlider::SliderPageStepAdd;
    // The skill bar's step is 20 hundredths: from 0 it goes to 20 and the box shows .2.
    QTest::newRow("skill arrow") << "BotSkillsSlider(0)"
                                 << "BotSkills(0)" << 0 << down << 20 << ".2";
    // With the bar already at 0 it does not move, and the empty box stays empty.
    QTest::newRow("skill arrow up at 0") << "BotSkillsSlider(0)"
                                         << "BotSkills(0)" << 0 << up << 0 << "";
    // From 100 one step gives 120, shown as 1.2.
    QTest::newRow("skill arrow to 1.2") << "BotSkillsSlider(0)"
                                        << "BotSkills(0)" << 100 << down << 120 << "1.2";
    QTest::newRow("goal arrow") << "tGoalTeamScoreSlider"
                                << "tGoalTeamScore" << 0 << down << 5 << "5";
    // A page step on the goal bar moves 5, the same as an arrow step.
    QTest::newRow("goal track") << "tGoalTeamScoreSlider"
                                << "tGoalTeamScore" << 0 << page << 5 << "5";
    QTest::newRow("frag track") << "dmFraglimitSlider"
                                << "dmFragLimit" << 0 << page << 5 << "5";
    QTest::newRow("spectators arrow") << "dmMaxSpectatorsSlider"
                                      << "dmMaxSpectators" << 0 << down << 1 << "1";
    // At 31, the map number bar's end, a further step leaves it at 31.
    QTest::newRow("map number at 31") << "MapNumSlider"
                                      << "MapNum" << 31 << down << 31 << "31";
}

void TestSettingsTabs::numericBars()
{
    QFETCH(QString, barName);
    QFETCH(QString, box);
    QFETCH(int, start);
    QFETCH(int, action);
    QFETCH(int, position);
    QFETCH(QString, shown);
    // Rows starting at 0 leave the bar where it already is.
    if (start)
        bar(barName)->setValue(start);
    // triggerAction acts as an arrow or track click would, without a mouse.
    bar(barName)->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
    QCOMPARE(bar(barName)->value(), position);
    QCOMPARE(edit(box)->text(), shown);
}

void TestSettingsTabs::dragFollowsLiveOnlyForMaxPlayers()
{
    // The same drag on two bars gives different results.
    for (const char* name : {"dmMaxPlayers", "dmInitialBots"}) {
        QScrollBar* slider = bar(QString::fromLatin1(name) + QStringLiteral("Slider"));
        // While the slider is held down, position changes count as a drag.
        slider->setSliderDown(true);
        slider->setSliderPosition(7);
        const bool live = qstrcmp(name, "dmMaxPlayers") == 0;
        // During the drag only max players fills its box; the other box stays empty.
        QCOMPARE(edit(QString::fromLatin1(name))->text(), live ? QStringLiteral("7") : QString());
        // Releasing the slider writes 7 to both boxes.
        slider->setSliderDown(false);
        QCOMPARE(edit(QString::fromLatin1(name))->text(), QStringLiteral("7"));
    }
}

void TestSettingsTabs::numberKeysAndRaisingArrow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    // The texts after each of the keys Up, PageUp, Down and PageDown, each pressed in turn from
    // the result of the one before.
    QTest::addColumn<QStringList>("afterUpPageUpDownPageDown");
    QTest::addColumn<QString>("afterArrow"); // after a click on the bar's upper arrow, from `start`
    // Small and large steps are equal: 5 for the frag limit, 1 for max players, .2 for a bot's skill.
    QTest::newRow("FragLimit") << u"dmFragLimit"_qs << u"10"_qs << QStringList{u"15"_qs, u"20"_qs, u"15"_qs, u"10"_qs}
                               << u"15"_qs;
    QTest::newRow("MaxPlayers, live bar")
        << u"dmMaxPlayers"_qs << u"4"_qs << QStringList{u"5"_qs, u"6"_qs, u"5"_qs, u"4"_qs} << u"5"_qs;
    QTest::newRow("bot skill") << u"BotSkills(2)"_qs << u"1.2"_qs
                               << QStringList{u"1.4"_qs, u"1.6"_qs, u"1.4"_qs, u"1.2"_qs} << u"1.4"_qs;
    // At the top, 20, Up and PageUp leave it; Down and PageDown each take 1.
    QTest::newRow("at the top") << u"dmMaxPlayers"_qs << u"20"_qs << QStringList{u"20"_qs, u"20"_qs, u"19"_qs, u"18"_qs}
                                << u"20"_qs;
    // Map number 0 is its bottom; Up raises it to 1.
    QTest::newRow("at the bottom") << u"MapNum"_qs << u"0"_qs << QStringList{u"1"_qs, u"2"_qs, u"1"_qs, u"0"_qs}
                                   << u"1"_qs;
}

void TestSettingsTabs::numberKeysAndRaisingArrow()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QStringList, afterUpPageUpDownPageDown);
    QFETCH(QString, afterArrow);
    QLineEdit* box = edit(field);
    // Bar names do not all follow the box's name: the skill bar has its own and the frag limit bar
    // has a lower-case l.
    const QString barName = field == u"BotSkills(2)"  ? QStringLiteral("BotSkillsSlider(2)")
                            : field == u"dmFragLimit" ? QStringLiteral("dmFraglimitSlider")
                                                      : field + QStringLiteral("Slider");
    QScrollBar* slider = bar(barName);
    QVERIFY(slider);
    // Bots are on page 2 and the map number on page 4; everything else here is on page 1, and the
    // bar must be on the shown page to be clicked.
    m_window->tabs()->setCurrentIndex(field.startsWith(u"Bot") ? 2 : field == u"MapNum" ? 4 : 1);
    box->setText(start);
    // The bar's position for start, to check that resetting the text puts the bar back.
    const int position = slider->value();
    box->setFocus();
    // The keys go to the box, which must have focus.
    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageDown};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(box, keys[i]);
        QCOMPARE(box->text(), afterUpPageUpDownPageDown[i]);
    }
    // The upper arrow raises the value; the bar's own positions mean what they always meant.
    box->setText(start);
    QCOMPARE(slider->value(), position);
    // Each page is a scroll area; the bar is scrolled into view so the click lands on it.
    QScrollArea* scroll = qobject_cast<QScrollArea*>(m_window->tabs()->currentWidget());
    scroll->ensureWidgetVisible(slider);
    // Two pixels from the bar's top is its upper arrow.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 2));
    QCOMPARE(box->text(), afterArrow);
}

void TestSettingsTabs::releasedArrowStopsRepeating()
{
    // Held, the upper arrow raises the value again and again after the bar's repeat delay; let go, it stops. The
    // value is compared after a wait longer than that delay, as a repeat left running changes it only then.
    QLineEdit* box = edit(u"dmFragLimit"_qs);
    QScrollBar* slider = bar(u"dmFraglimitSlider"_qs);
    QVERIFY(slider);
    // The frag limit is on page 1.
    m_window->tabs()->setCurrentIndex(1);
    box->setText(u"10"_qs);
    qobject_cast<QScrollArea*>(m_window->tabs()->currentWidget())->ensureWidgetVisible(slider);
    const QPoint arrow(slider->width() / 2, 2);
    // The press is held without a release.
    QTest::mousePress(slider, Qt::LeftButton, {}, arrow);
    // The press alone steps once: 10 to 15.
    QCOMPARE(box->text(), u"15"_qs);
    // Up to three seconds are allowed for the held arrow to repeat.
    QTRY_VERIFY_WITH_TIMEOUT(box->text().toInt() > 15, 3000);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, arrow);
    // The value when the arrow is let go.
    const QString released = box->text();
    QTest::qWait(800);
    QCOMPARE(box->text(), released);
}

void TestSettingsTabs::skinPackage()
{
    m_window->tabs()->setCurrentIndex(2);
    // The preferences file, to check after both picks that picking a package writes nothing there.
    const QByteArray preferences = readBytes(resolveIniPath(QStringLiteral("win.ini")));
    // Bot 4's list gets an entry, so the test can see that a package for bot 5 leaves other lists
    // alone.
    combo(QStringLiteral("BotSkins(4)"))->addItem(QStringLiteral("Keep"));
    // The dialog answers with a skin package file in the game's Textures folder.
    m_prompts->fileAnswers = {m_game->folder() + QStringLiteral("Textures/Male3Blue.vtx")};
    QTest::mouseClick(qobject_cast<QPushButton*>(m_window->control(QStringLiteral("Package(5)"))), Qt::LeftButton);
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].request.title, QStringLiteral("Select Skin Package"));
    QCOMPARE(m_prompts->calls[0].request.pattern, QStringLiteral("*.vtx"));
    QCOMPARE(QDir(m_prompts->calls[0].request.folder).canonicalPath(),
             QDir(m_game->folder() + QStringLiteral("Textures")).canonicalPath());
    QComboBox* skins = combo(QStringLiteral("BotSkins(5)"));
    // The list fills with two names, the chosen file's stem first and selected.
    QCOMPARE(skins->count(), 2);
    QCOMPARE(skins->itemText(0), QStringLiteral("Male3Blue"));
    QCOMPARE(skins->itemText(1), QStringLiteral("Male3Dark"));
    QCOMPARE(skins->currentText(), QStringLiteral("Male3Blue"));
    // Bot 4 keeps its one entry and bot 6's list stays empty.
    QCOMPARE(combo(QStringLiteral("BotSkins(4)"))->count(), 1);
    QCOMPARE(combo(QStringLiteral("BotSkins(6)"))->count(), 0);

    // A cancelled pick changes nothing.
    m_prompts->fileAnswers = {std::nullopt};
    QTest::mouseClick(qobject_cast<QPushButton*>(m_window->control(QStringLiteral("Package(5)"))), Qt::LeftButton);
    QCOMPARE(skins->count(), 2);
    QCOMPARE(skins->currentText(), QStringLiteral("Male3Blue"));
    // The preferences are unchanged after both the pick and the cancel.
    QCOMPARE(readBytes(resolveIniPath(QStringLiteral("win.ini"))), preferences);
}

void TestSettingsTabs::mapSlotFromTheKeyboard_data()
{
    QTest::addColumn<int>("way"); // 0: Alt+Down, 1: F4, 2: the field's accessible action
    QTest::newRow("Alt+Down") << 0;
    QTest::newRow("F4") << 1;
    QTest::newRow("accessible action") << 2;
}

void TestSettingsTabs::mapSlotFromTheKeyboard()
{
    QFETCH(int, way);
    // Map slots are on page 4.
    m_window->tabs()->setCurrentIndex(4);
    QLineEdit* slot = edit(QStringLiteral("Maps(3)"));
    // A value the pick must replace.
    slot->setText(QStringLiteral("old.vnk"));
    // The keys reach the slot only with focus.
    slot->setFocus();
    // The answer is in native separators, as a real dialog would give.
    m_prompts->fileAnswers = {QDir::toNativeSeparators(m_game->folder() + QStringLiteral("Maps/DMArena.vnk"))};
    if (way == 0)
        QTest::keyClick(slot, Qt::Key_Down, Qt::AltModifier);
    else if (way == 1)
        QTest::keyClick(slot, Qt::Key_F4);
    else {
        // The picker is a button at the field's end, which a screen reader offers as the field's action.
        auto* button = slot->findChild<QToolButton*>();
        QVERIFY(button);
        // The picker button is queried through the accessibility interface and must offer an
        // action.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face && face->actionInterface());
        QVERIFY(face->text(QAccessible::Name).startsWith(u"Choose map"));
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing through the interface is what a screen reader does.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // QTRY_COMPARE lets events run until the call arrives, so a picker opened after the key or
    // action returns is still seen.
    QTRY_COMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].request.title, QStringLiteral("Select DMMap"));
    // The slot gets the map's name relative to the Maps folder.
    QCOMPARE(slot->text(), QStringLiteral("DMArena.vnk"));
}

void TestSettingsTabs::mapSlot_data()
{
    QTest::addColumn<QString>("chosen"); // below the game folder, or "-" for a cancel, or outside it
    QTest::addColumn<bool>("outside");
    QTest::addColumn<QString>("slot");
    QTest::newRow("in Maps") << "Maps/DMArena.vnk" << false << "DMArena.vnk";
    QTest::newRow("in a subfolder") << "Maps/Extra/DMX.vnk" << false
                                    << QDir::toNativeSeparators(QStringLiteral("Extra/DMX.vnk"));
    QTest::newRow("cancelled keeps the map") << "-" << false << "old.vnk";
    QTest::newRow("outside Maps") << "System/Varnok.ini" << true << "old.vnk";
}

void TestSettingsTabs::mapSlot()
{
    QFETCH(QString, chosen);
    QFETCH(bool, outside);
    QFETCH(QString, slot);
    // A map in a subfolder of Maps, for the row that picks it.
    QDir().mkpath(m_game->folder() + QStringLiteral("Maps/Extra"));
    writeBytes(m_game->folder() + QStringLiteral("Maps/Extra/DMX.vnk"), "map");
    m_window->tabs()->setCurrentIndex(4);
    // Slot 20, on the same page as the slot used by the keyboard test.
    QLineEdit* target = edit(QStringLiteral("Maps(20)"));
    target->setText(QStringLiteral("old.vnk"));
    // A "-" row queues no answer, so the dialog is cancelled.
    if (chosen != u"-")
        m_prompts->fileAnswers = {QDir::toNativeSeparators(m_game->folder() + chosen)};
    // A mouse click on the slot opens the picker.
    QTest::mouseClick(target, Qt::LeftButton);
    // An outside pick adds an error message to the dialog.
    QCOMPARE(m_prompts->calls.size(), outside ? 2 : 1);
    QCOMPARE(m_prompts->calls[0].request.title, QStringLiteral("Select DMMap"));
    // The picker shows only DM*.vnk files and starts in the game's Maps folder.
    QCOMPARE(m_prompts->calls[0].request.pattern, QStringLiteral("DM*.vnk"));
    QCOMPARE(QDir(m_prompts->calls[0].request.folder).canonicalPath(),
             QDir(m_game->folder() + QStringLiteral("Maps")).canonicalPath());
    // A subfolder keeps its part of the path, in native separators; a cancel or an outside pick
    // leaves old.vnk.
    QCOMPARE(target->text(), slot);
    if (outside) {
        QCOMPARE(m_prompts->calls[1].kind, QStringLiteral("critical"));
        // The error message names the rejected file in native separators.
        QVERIFY(m_prompts->calls[1].text.contains(QDir::toNativeSeparators(m_game->folder() + chosen)));
    }
}

void TestSettingsTabs::sendFavorite()
{
    // Favorites are on page 3.
    m_window->tabs()->setCurrentIndex(3);
    edit(QStringLiteral("Aliases(2)"))->setText(QStringLiteral("Alias"));
    edit(QStringLiteral("Favorites(2)"))->setText(QStringLiteral("203.0.113.5:7777"));
    // The button copies the address into the command line field.
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("SendFavorites(2)")), Qt::LeftButton);
    QCOMPARE(edit(QStringLiteral("server_site_name_com"))->text(), QStringLiteral("203.0.113.5:7777"));
    // The page stays on favorites, and no prompt is shown.
    QCOMPARE(m_window->tabs()->currentIndex(), 3);
    QVERIFY(m_prompts->calls.isEmpty());
}

void TestSettingsTabs::modifiedMarkFollowsTheEdits_data()
{
    // Each kind of settings control, on each page; the edit is taken back by setting the value it had.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    // The value each row sets; a check box toggles instead and ignores its text.
    QTest::newRow("number") << "dmMaxPlayers"
                            << "7";
    QTest::newRow("check box") << "tNoMonsters"
                               << "toggle";
    QTest::newRow("bot skin list") << "BotSkins(3)"
                                   << "Male3Blue";
    QTest::newRow("map slot") << "Maps(5)"
                              << "DM-Deck16.vnk";
}

// The title carries the desktop's modified mark exactly while the settings differ from the file as opened or saved,
// and the status bar's "Saved …" goes at the next edit.
void TestSettingsTabs::modifiedMarkFollowsTheEdits()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    // The title is built from the folder caption, so the modified mark can be found in it.
    m_window->setFolderCaption(m_game->folder());
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    writeBytes(mine, "[VarnokI.DeathMatchGame]\r\nMaxPlayers=3\r\n");
    // Opening a file makes the current values the ones the mark is compared with.
    openFile(mine);
    QVERIFY(!m_window->isWindowModified());
    // The title before any edit, which must carry no mark.
    const QString clean = shownTitle(*m_window);
    QVERIFY2(!clean.contains(u'*'), qPrintable(clean));

    QWidget* widget = m_window->control(control);
    QVERIFY(widget);
    QString before;
    // Called twice with a check box, toggle returns it to its first state, which is why before can
    // stay empty for check boxes.
    auto set = [&](const QString& text) {
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->toggle();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            list->setEditText(text);
        else
            qobject_cast<QLineEdit*>(widget)->setText(text);
    };
    // The value from the file, kept so the edit can be taken back.
    if (auto* list = qobject_cast<QComboBox*>(widget))
        before = list->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        before = line->text();
    set(value);
    QVERIFY(m_window->isWindowModified());
    // The mark stands first in the shown title.
    QCOMPARE(shownTitle(*m_window), u'*' + clean);
    set(before); // back to the file's value: nothing left to save
    QVERIFY(!m_window->isWindowModified());

    set(value);
    // Saving makes the saved values the new point of comparison.
    trigger("Save");
    QVERIFY(!m_window->isWindowModified());
    // The status bar reports the save.
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));
    set(before);
    // The value from before the save now differs from what was saved: the mark returns and the
    // status message goes.
    QVERIFY(m_window->isWindowModified());
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(m_prompts->calls.size(), 1); // the open's dialog, and nothing but it
}

void TestSettingsTabs::unsavedEdits_data()
{
    QTest::addColumn<QString>("path");
    // Each row names the command that meets the unsaved edit.
    QTest::addColumn<int>("answer"); // 0 save, 1 discard, 2 cancel; -1 nothing edited
    // Four commands times four answers: sixteen rows.
    for (const char* path : {"exit", "close", "open", "launch"}) {
        QTest::addRow("%s, save", path) << path << 0;
        QTest::addRow("%s, discard", path) << path << 1;
        QTest::addRow("%s, cancel", path) << path << 2;
        QTest::addRow("%s, nothing edited", path) << path << -1;
    }
}

void TestSettingsTabs::unsavedEdits()
{
    QFETCH(QString, path);
    QFETCH(int, answer);
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    // Every row starts from this opened file.
    writeBytes(mine, "[VarnokI.DeathMatchGame]\r\nMaxPlayers=3\r\n");
    openFile(mine);
    // The opened file's bytes, to compare after every answer but Save.
    const QByteArray before = readBytes(mine);
    // Rows with -1 leave nothing edited.
    if (answer >= 0)
        edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("7"));
    // The open's calls are dropped, so calls[0] is the command's first prompt.
    m_prompts->calls.clear();
    // The question comes only after an edit, the file dialog only when the command goes on to open a file.
    if (answer >= 0)
        m_prompts->askAnswers = {answer};
    const QString other = m_game->outside(QStringLiteral("Other.ini"));
    // The file the open row reads when it proceeds; its 11 differs from 3 and from the edited 7.
    writeBytes(other, "[VarnokI.DeathMatchGame]\r\nMaxPlayers=11\r\n");
    // A cancel never reaches the file dialog, so no answer is queued for it.
    if (path == u"open" && answer != 2)
        m_prompts->fileAnswers = {other};

    bool goesOn = true;
    if (path == u"exit")
        trigger("Exit");
    else if (path == u"close")
        m_window->close();
    else if (path == u"open")
        trigger("OpenINI");
    else
        goesOn = m_window->settingsCommands()->confirmDiscardOrSave();

    // A question is expected only after an edit, and only Cancel, 2, stops the command.
    const bool asked = answer >= 0;
    const bool proceeds = answer != 2;
    // The question, when asked, is the first prompt.
    QCOMPARE(!m_prompts->calls.isEmpty() && m_prompts->calls[0].kind == u"ask", asked);
    if (asked)
        QCOMPARE(m_prompts->calls[0].buttons,
                 (QStringList{QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("Cancel")}));
    // Only Save writes the 7 to the opened file.
    QCOMPARE(hasLine(mine, "MaxPlayers=7"), answer == 0);
    if (answer != 0)
        QCOMPARE(readBytes(mine), before);
    // Exit and close hide the window unless cancelled; an open replaces 7 with the other file's 11
    // unless cancelled.
    if (path == u"exit" || path == u"close")
        QCOMPARE(m_window->isVisible(), !proceeds);
    else if (path == u"open")
        QCOMPARE(edit(QStringLiteral("dmMaxPlayers"))->text(), proceeds ? QStringLiteral("11") : QStringLiteral("7"));
    else
        QCOMPARE(goesOn, proceeds);
    // Once answered, the next command does not ask again.
    if (proceeds && path == u"launch") {
        // After Save or Discard the next command finds nothing to ask about.
        m_prompts->calls.clear();
        QVERIFY(m_window->settingsCommands()->confirmDiscardOrSave());
        QVERIFY(m_prompts->calls.isEmpty());
    }
}

// "Discard" before "&Open INI" gives the edits up for the file to come; when none comes (the dialog cancelled, the
// file unreadable) they are still in the controls and unsaved, so closing the window must still ask about them.
void TestSettingsTabs::discardedEditsStayUnsavedWhenNothingOpens_data()
{
    // true cancels the file dialog; false answers it with a folder that cannot be read.
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("dialog cancelled") << true;
    QTest::newRow("file cannot be read") << false;
}

void TestSettingsTabs::discardedEditsStayUnsavedWhenNothingOpens()
{
    QFETCH(bool, cancelled);
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    writeBytes(mine, "[VarnokI.DeathMatchGame]\r\nMaxPlayers=3\r\n");
    // The opened file is the one the edit would be saved to.
    openFile(mine);
    edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("7"));
    m_prompts->calls.clear();
    // 1 gives the edit up for the file to come.
    m_prompts->askAnswers = {1}; // discard
    if (cancelled) {
        // No file answer is queued, so the dialog is cancelled.
        trigger("OpenINI");
    } else {
        const QString folder = m_game->outside(QStringLiteral("Folder.ini"));
        QVERIFY(QDir().mkpath(folder));
        // A folder named like a settings file cannot be read as one.
        openFile(folder);
    }
    // Nothing was read, so the edit stays.
    QCOMPARE(edit(QStringLiteral("dmMaxPlayers"))->text(), QStringLiteral("7"));
    m_prompts->calls.clear();
    // 2 cancels the close, so the window stays to be checked.
    m_prompts->askAnswers = {2}; // cancel the close
    m_window->close();
    // Closing still asks about the edit once.
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("ask"));
    QVERIFY(m_window->isVisible());
    // The opened file's bytes are unchanged.
    QCOMPARE(readBytes(mine), QByteArray("[VarnokI.DeathMatchGame]\r\nMaxPlayers=3\r\n"));
}

// "Launch &Varnok" with "Close on Launch": the opened file is offered to Save as under its own name; whatever the
// user does there, edits still unsaved are asked about, and only Cancel stops the launch.
void TestSettingsTabs::launchOffersSaveFirst_data()
{
    QTest::addColumn<bool>("closeOnLaunch");
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<bool>("saveAsAnswered");
    // -1 rows queue no answer: no question is expected.
    QTest::addColumn<int>("askAnswer"); // -1: no question expected
    QTest::addColumn<bool>("launched");
    QTest::addColumn<bool>("saved");
    // Save As answered with the opened name saves the edit; nothing is left to ask about, and the
    // launch goes on.
    QTest::newRow("saved under its name") << true << true << true << -1 << true << true;
    // With Save As cancelled the edit is asked about; Discard lets the launch go on unsaved.
    QTest::newRow("save cancelled, edits discarded") << true << true << false << 1 << true << false;
    QTest::newRow("save cancelled, launch cancelled") << true << true << false << 2 << false << false;
    QTest::newRow("nothing open") << true << false << false << -1 << true << false;
    // Without close on launch no Save As is offered, and the launch goes on.
    QTest::newRow("program stays open") << false << true << false << -1 << true << false;
}

void TestSettingsTabs::launchOffersSaveFirst()
{
    QFETCH(bool, closeOnLaunch);
    QFETCH(bool, fileOpen);
    QFETCH(bool, saveAsAnswered);
    QFETCH(int, askAnswer);
    QFETCH(bool, launched);
    QFETCH(bool, saved);
    const QString mine = m_game->outside(QStringLiteral("Mine.ini"));
    writeBytes(mine, "[VarnokI.DeathMatchGame]\r\nMaxPlayers=3\r\n");
    if (fileOpen) {
        // Only rows with an opened file have an edit, so only they can be asked about one.
        openFile(mine);
        edit(QStringLiteral("dmMaxPlayers"))->setText(QStringLiteral("7"));
    }
    m_window->tabs()->setCurrentIndex(0);
    // Close on launch is the switch that makes the launch offer Save As.
    m_window->action(QStringLiteral("CloseOnLaunch"))->setChecked(closeOnLaunch);
    // Dropping the open's calls so the launch's own prompts are counted from 0.
    m_prompts->calls.clear();
    // The Save As dialog answers with the opened file itself.
    if (saveAsAnswered)
        m_prompts->fileAnswers = {mine};
    if (askAnswer >= 0)
        m_prompts->askAnswers = {askAnswer};

    trigger("LaunchVarnok");

    QStringList kinds;
    for (const FakePrompts::Call& call : std::as_const(m_prompts->calls))
        kinds << call.kind + u' ' + call.text.section(u'\n', 0, 0);
    // Save As is offered only with close on launch and an opened file.
    const bool offered = closeOnLaunch && fileOpen;
    QCOMPARE(!kinds.isEmpty() && kinds[0] == u"pickFile Save INI File", offered);
    if (offered)
        QCOMPARE(QFileInfo(m_prompts->calls[0].request.proposedName).fileName(), QStringLiteral("Mine.ini"));
    // One call for the offer and one for the question: two in the row that cancels the launch.
    QCOMPARE(kinds.size(), (offered ? 1 : 0) + (askAnswer >= 0 ? 1 : 0));
    // m_launcher->plans holds one entry per launch the window started.
    QCOMPARE(m_launcher->plans.size(), launched ? 1 : 0);
    // The edit reaches the file only when Save As was answered.
    QCOMPARE(hasLine(mine, "MaxPlayers=7"), saved);
    // The window hides only when it launched with close on launch.
    QCOMPARE(m_window->isVisible(), !(launched && closeOnLaunch));
}

void TestSettingsTabs::screenReaderNames()
{
    // Pairs of control name and the accessible name a screen reader gets.
    const QList<QPair<const char*, const char*>> expected = {
        {"dmMultiPlayerBots", "MultiPlayerBots"},
        {"dmAutoAim", "AutoAim"},
        {"dmMaxPlayers", "MaxPlayers"},
        {"dmMaxPlayersSlider", "MaxPlayers slider"},
        {"dmFragLimit", "FragLimit"},
        {"dmFraglimitSlider", "FragLimit slider"},
        {"dmAdminPassword", "AdminPassword"},
        {"dkMaxSpectators", "MaxSpectators"},
        {"dkMaxSpectatorsSlider", "MaxSpectators slider"},
        {"tFriendlyFireScale", "FriendlyFireScale"},
        {"tFriendlyFireScaleSlider", "FriendlyFireScale slider"},
        {"tSpawnInTeamArea", "SpawnInTeamArea"},
        {"cNoFriendlyFire", "NoFriendlyFire"},
        {"kAdminPassword", "AdminPassword"},
        {"Frame5", "VarnokI.DeathMatchGame"},
        {"OpenINIFile", "Opened INI File"},
        {"AdjustSkill", "AdjustSkill"},
        {"RandomOrder", "RandomOrder"},
        {"BotNames(0)", "Bot 1 name"},
        {"BotTeams(0)", "Bot 1 team"},
        {"BotSkills(0)", "Bot 1 skill"},
        {"BotSkillsSlider(0)", "Bot 1 skill slider"},
        {"BotSkins(0)", "Bot 1 skin"},
        {"Package(0)", "Bot 1 skin package"},
        {"BotSkillsSlider(14)", "Bot 15 skill slider"},
        {"Aliases(0)", "Favorite 1 alias"},
        {"Favorites(0)", "Favorite 1 address"},
        {"SendFavorites(0)", "Send favorite 1 to the command line"},
        {"Favorites(11)", "Favorite 12 address"},
        {"Maps(3)", "Maps[3]"},
        {"Maps(31)", "Maps[31]"},
        {"MapNum", "MapNum"},
        {"MapNumSlider", "MapNum slider"},
    };
    // Each named control must exist and carry its exact name.
    for (const auto& [control, name] : expected) {
        QWidget* widget = m_window->control(QString::fromLatin1(control));
        // The control's name is the failure message.
        QVERIFY2(widget, control);
        QCOMPARE(widget->accessibleName(), QString::fromLatin1(name));
    }
    // Every control of the four tabs has one.
    for (int tab = 1; tab <= 4; ++tab) {
        // Every descendant of the page, including those inside its scroll area.
        for (QWidget* widget : m_window->tabs()->widget(tab)->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QScrollBar*>(widget) ||
                qobject_cast<QPushButton*>(widget)) {
                if (widget->objectName().isEmpty()) // a combo box's own line edit
                    continue;
                // Any other input control of these kinds must have a non-empty accessible name.
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            }
        }
    }
}

// QTEST_MAIN makes the application object and runs every private slot in declaration order.
QTEST_MAIN(TestSettingsTabs)
#include "TestSettingsTabs.moc"
