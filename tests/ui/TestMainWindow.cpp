#include "Fakes.h"

#include "app/GameFolder.h"
#include "options/LaunchOptions.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Every value the window holds, by control name: what must not change when nothing should.
QMap<QString, QString> snapshot(const MainWindow& w)
{
    QMap<QString, QString> values;
    for (auto* e : w.findChildren<QLineEdit*>()) {
        if (!e->objectName().isEmpty())
            values.insert(e->objectName(), e->text());
    }
    for (auto* e : w.findChildren<QPlainTextEdit*>())
        values.insert(e->objectName(), e->toPlainText());
    for (auto* c : w.findChildren<QCheckBox*>())
        values.insert(c->objectName(), QString::number(c->checkState()));
    for (auto* c : w.findChildren<QComboBox*>())
        values.insert(c->objectName(), c->currentText() + u'|' + QString::number(c->count()));
    for (auto* s : w.findChildren<QScrollBar*>()) {
        if (!s->objectName().isEmpty())
            values.insert(s->objectName(), QString::number(s->value()));
    }
    for (const char* name : {"Batch", "OpenINI", "Save", "SaveINI", "LaunchVarnok", "CloseOnLaunch"}) {
        const QAction* a = w.action(QString::fromLatin1(name));
        values.insert(QString::fromLatin1(name), QStringLiteral("%1%2").arg(a->isEnabled()).arg(a->isChecked()));
    }
    values.insert(QStringLiteral("<caption>"), w.windowTitle());
    return values;
}

const char* const kShortcutActions[] = {"Batch", "OpenINI", "Save", "SaveINI", "LaunchVarnok"};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void everyControlOnceWithKindAndRange();
    void captionsAreNotClipped();
    void windowFrameAndMenus();
    void tabRuleChangesOnlyTheMenus_data();
    void tabRuleChangesOnlyTheMenus();
    void menuShortcutsInTextFields_data();
    void menuShortcutsInTextFields();
    void exitClosesWindow();
    void helpButtons_data();
    void helpButtons();
    void helpTextsCharacterForCharacter();

private:
    FakePrompts* m_prompts = nullptr;
    FakeLauncher* m_launcher = nullptr;
    MainWindow* m_window = nullptr;
};

void TestMainWindow::init()
{
    m_prompts = new FakePrompts;
    m_launcher = new FakeLauncher;
    m_window = new MainWindow(*m_prompts, *m_launcher);
    m_window->show();
    // Without a window manager (bare Xvfb) nothing gives a new window the focus: ask for it.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestMainWindow::cleanup()
{
    delete m_window;
    delete m_prompts;
    delete m_launcher;
}

void TestMainWindow::everyControlOnceWithKindAndRange()
{
    int named = 0;
    for (const ControlDef& def : mainWindowLayout()) {
        if (def.name.isEmpty())
            continue;
        ++named;
        const QList<QWidget*> found = m_window->findChildren<QWidget*>(def.name);
        QVERIFY2(found.size() == 1, qPrintable(def.name));
        QWidget* w = found.first();
        QCOMPARE(w->isEnabled(), !def.disabled);
        switch (def.kind) {
        case ControlKind::Frame:
            QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), def.caption);
            break;
        case ControlKind::Label:
            QCOMPARE(qobject_cast<QLabel*>(w)->text(), def.caption);
            break;
        case ControlKind::Text:
            QVERIFY(qobject_cast<QLineEdit*>(w));
            break;
        case ControlKind::MultiLineText:
            QVERIFY(qobject_cast<QPlainTextEdit*>(w));
            break;
        case ControlKind::Check:
            QCOMPARE(qobject_cast<QCheckBox*>(w)->text(), def.caption);
            break;
        case ControlKind::Combo:
            QVERIFY(qobject_cast<QComboBox*>(w)->isEditable());
            break;
        case ControlKind::Button:
            QCOMPARE(qobject_cast<QPushButton*>(w)->text(), def.caption);
            break;
        case ControlKind::VScroll: {
            auto* bar = qobject_cast<QScrollBar*>(w);
            QCOMPARE(bar->orientation(), Qt::Vertical);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), def.max);
            QCOMPARE(bar->singleStep(), def.step);
            QCOMPARE(bar->pageStep(), def.step);
            QCOMPARE(bar->hasTracking(), def.name == u"dmMaxPlayersSlider");
            break;
        }
        }
    }
    // The families and counts the window is known by.
    QCOMPARE(named, 358);
    auto bar = [&](const char* name) { return m_window->findChild<QScrollBar*>(QString::fromLatin1(name)); };
    QCOMPARE(bar("dmMaxSpectatorsSlider")->maximum(), 500);
    for (const char* name :
         {"dkMaxSpectatorsSlider", "cMaxSpectatorsSlider", "kMaxSpectatorsSlider", "tMaxSpectatorsSlider"})
        QCOMPARE(bar(name)->maximum(), 5000);
    QCOMPARE(bar("BotSkillsSlider(14)")->maximum(), 300);
    QCOMPARE(bar("BotSkillsSlider(14)")->singleStep(), 20);
    QCOMPARE(bar("MapNumSlider")->maximum(), 31);
    QCOMPARE(bar("dmFraglimitSlider")->maximum(), 500);
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("MapsLabel(31)"))->text(), QStringLiteral("Maps[31]"));
    QCOMPARE(m_window->findChild<QPushButton*>(QStringLiteral("SendFavorites(0)"))->text(), QStringLiteral("<-"));

    auto* commandLine = m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine"));
    auto* openIni = m_window->findChild<QLineEdit*>(QStringLiteral("OpenINIFile"));
    for (QWidget* w : {static_cast<QWidget*>(commandLine), static_cast<QWidget*>(openIni)}) {
        w->setFocus();
        QVERIFY(!w->hasFocus());
    }
    auto* path = m_window->findChild<QLineEdit*>(QStringLiteral("VarnokPath"));
    QVERIFY(path->isHidden());
    QCOMPARE(path->text(), defaultGameFolder());
}

void TestMainWindow::captionsAreNotClipped()
{
    const double s = m_window->twipScale();
    for (const ControlDef& def : mainWindowLayout()) {
        if (def.hidden)
            continue;
        QWidget* w = nullptr;
        if (!def.name.isEmpty()) {
            w = m_window->control(def.name);
        } else {
            for (QLabel* label : m_window->control(def.parent)->findChildren<QLabel*>()) {
                if (label->text() == def.caption)
                    w = label;
            }
        }
        QVERIFY2(w, qPrintable(def.caption));
        const QString what = def.name.isEmpty() ? def.caption : def.name;
        // Inside its parent.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(what));
        const QFontMetrics fm = w->fontMetrics();
        switch (def.kind) {
        case ControlKind::Label:
            // The whole caption, and clear of the control to its right.
            QVERIFY2(w->width() >= fm.horizontalAdvance(def.caption), qPrintable(what));
            QVERIFY2(w->geometry().right() <= (def.left + def.width) * s + 1, qPrintable(what));
            break;
        case ControlKind::Check:
            QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(what));
            break;
        case ControlKind::Button:
            QVERIFY2(w->width() >= fm.horizontalAdvance(def.caption) + 4, qPrintable(what));
            break;
        case ControlKind::Frame:
            QVERIFY2(w->width() >= fm.horizontalAdvance(def.caption) + 16, qPrintable(what));
            break;
        case ControlKind::Text:
        case ControlKind::Combo:
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(what));
            break;
        default:
            break;
        }
    }
    // Five tabs in one row, each caption whole.
    QTabBar* bar = m_window->tabs()->tabBar();
    QCOMPARE(bar->count(), 5);
    QCOMPARE(bar->tabRect(4).top(), bar->tabRect(0).top());
    QVERIFY(bar->tabRect(4).right() <= bar->width());
}

void TestMainWindow::windowFrameAndMenus()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Varnok Manager"));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->windowIcon().availableSizes().value(0), QSize(32, 32));
    const QRect screen = m_window->screen()->availableGeometry();
    QVERIFY(qAbs(m_window->geometry().center().x() - screen.center().x()) <= 2);

    QStringList tabs;
    for (int i = 0; i < m_window->tabs()->count(); ++i)
        tabs.append(m_window->tabs()->tabText(i));
    QCOMPARE(tabs, tabCaptions());
    QCOMPARE(m_window->tabs()->currentIndex(), 0);

    // The bar: two menus, then "&About" as a command of its own.
    QStringList bar;
    for (QAction* a : m_window->menuBar()->actions())
        bar.append(a->text() + (a->menu() ? QStringLiteral(">") : QString()));
    QCOMPARE(bar, QStringList({QStringLiteral("&File>"), QStringLiteral("&Options>"), QStringLiteral("&About")}));
    auto items = [&](const char* menu) {
        QStringList out;
        for (QAction* a : m_window->findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            out.append(a->isSeparator() ? QStringLiteral("-") : a->text() + u' ' + a->shortcut().toString());
        return out;
    };
    QCOMPARE(items("File"),
             QStringList({QStringLiteral("Save as &Batch Ctrl+B"), QStringLiteral("-"),
                          QStringLiteral("&Open INI Ctrl+O"), QStringLiteral("&Save INI Ctrl+S"),
                          QStringLiteral("Save as &INI Ctrl+I"), QStringLiteral("-"), QStringLiteral("E&xit Ctrl+X")}));
    QCOMPARE(items("Options"), QStringList({QStringLiteral("Launch &Varnok Ctrl+U"), QStringLiteral("Close on Launch "),
                                            QStringLiteral("&Change VarnokPath Ctrl+C")}));
    QVERIFY(m_window->action(QStringLiteral("CloseOnLaunch"))->isCheckable());
}

void TestMainWindow::tabRuleChangesOnlyTheMenus_data()
{
    QTest::addColumn<int>("tab");
    for (int tab : {0, 1, 2, 3, 4, 0})
        QTest::addRow("tab %d", tab) << tab;
}

void TestMainWindow::tabRuleChangesOnlyTheMenus()
{
    QFETCH(int, tab);
    // Start elsewhere so that every row really changes the tab.
    m_window->tabs()->setCurrentIndex(tab == 0 ? 2 : 0);
    const QMap<QString, QString> before = snapshot(*m_window);
    m_window->tabs()->setCurrentIndex(tab);
    QMap<QString, QString> after = snapshot(*m_window);
    const bool commandLine = tab == 0;
    for (const char* name : kShortcutActions) {
        const bool enabled = m_window->action(QString::fromLatin1(name))->isEnabled();
        QCOMPARE(enabled, (qstrcmp(name, "Batch") == 0 || qstrcmp(name, "LaunchVarnok") == 0) == commandLine);
        after.remove(QString::fromLatin1(name));
    }
    QMap<QString, QString> unchanged = before;
    for (const char* name : kShortcutActions)
        unchanged.remove(QString::fromLatin1(name));
    QCOMPARE(after, unchanged); // a change of tab changes nothing else
}

void TestMainWindow::menuShortcutsInTextFields_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field");
    QTest::newRow("Command Line, text box") << 0 << QStringLiteral("playername");
    QTest::newRow("Command Line, combo box") << 0 << QStringLiteral("game");
    QTest::newRow("Game Settings") << 1 << QStringLiteral("dmAdminPassword");
    QTest::newRow("BotInfo, text box") << 2 << QStringLiteral("BotNames(0)");
    QTest::newRow("BotInfo, combo box") << 2 << QStringLiteral("BotSkins(0)");
    QTest::newRow("Favorites") << 3 << QStringLiteral("Aliases(0)");
    QTest::newRow("DMMaps") << 4 << QStringLiteral("MapNum");
}

void TestMainWindow::menuShortcutsInTextFields()
{
    QFETCH(int, tab);
    QFETCH(QString, field);
    // Every menu shortcut and the tabs that enable its item. The shortcuts belong to the whole window: an enabled
    // item's runs once, a disabled item's does nothing, and the focused field never sees the key (a line edit's own
    // Ctrl+U, Ctrl+C, Ctrl+X would delete, copy, cut). Only a real display has the desktop's key bindings.
    const struct {
        Qt::Key key;
        const char* item;
        bool onCommandLine; // enabled on tab 0
        bool onSettings;    // enabled on tabs 1 to 4
    } shortcuts[] = {
        {Qt::Key_B, "Batch", true, false},
        {Qt::Key_O, "OpenINI", false, true},
        {Qt::Key_S, "Save", false, true},
        {Qt::Key_I, "SaveINI", false, true},
        {Qt::Key_X, "Exit", true, true},
        {Qt::Key_U, "LaunchVarnok", true, false},
        {Qt::Key_C, "ChangeVarnokPath", true, true},
    };
    m_window->tabs()->setCurrentIndex(tab);
    QWidget* control = m_window->control(field);
    QVERIFY(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
    QVERIFY(edit);
    edit->setText(QStringLiteral("7"));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    for (const auto& s : shortcuts) {
        QAction* action = m_window->action(QString::fromLatin1(s.item));
        // What the command does is another test's business; here only whether it runs.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        edit->selectAll();
        QTest::keyClick(edit, s.key, Qt::ControlModifier);
        const bool enabled = tab == 0 ? s.onCommandLine : s.onSettings;
        QVERIFY2(triggered.count() == (enabled ? 1 : 0), s.item);
        QVERIFY2(edit->text() == u"7", s.item);
        QVERIFY2(QApplication::clipboard()->text() == u"before", s.item);
    }
}

void TestMainWindow::exitClosesWindow()
{
    QVERIFY(m_window->isVisible());
    m_window->action(QStringLiteral("Exit"))->trigger();
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::helpButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    for (const LaunchField& f : launchFields())
        QTest::newRow(f.helpButton) << QString::fromLatin1(f.helpButton) << QString::fromLatin1(f.helpText);
}

void TestMainWindow::helpButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    // Whatever the options hold, the text is the same and nothing else changes.
    m_window->findChild<QLineEdit*>(QStringLiteral("server_site_name_com"))->setText(QStringLiteral("host"));
    m_window->findChild<QCheckBox*>(QStringLiteral("nosound"))->setChecked(true);
    const QMap<QString, QString> before = snapshot(*m_window);
    auto* b = m_window->findChild<QPushButton*>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_prompts->calls.size(), 2);
    for (const FakePrompts::Call& call : m_prompts->calls) {
        QCOMPARE(call.kind, QStringLiteral("information"));
        QCOMPARE(call.text, text);
    }
    QCOMPARE(snapshot(*m_window), before);
}

void TestMainWindow::helpTextsCharacterForCharacter()
{
    auto shown = [&](const char* button) {
        m_prompts->calls.clear();
        QTest::mouseClick(m_window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        return m_prompts->calls.value(0).text;
    };
    QCOMPARE(shown("Command1"),
             QStringLiteral("The internet address of the Varnok server.   If you don't include this part, the level is "
                            "assumed to be local (not on the Internet).  For example, 'server.example.com'. "));
    QCOMPARE(shown("Command3"), QStringLiteral("The optional name of the teleporter to enter the level through.  If "
                                               "not specified, a playerstart is used.  Servers may ignore this, for "
                                               "example in deathmatch games, where the server spawns players at random "
                                               "playerstart locations."));
    QCOMPARE(shown("Command7"), QStringLiteral("A texture package which conyains skins, which has an int file to "
                                               "describe each skin."));
    QCOMPARE(shown("Command8"), QStringLiteral("Listens for network connections from remote players. "));
    QCOMPARE(shown("Command24"), QStringLiteral("Rebuilds all .u files from their source .uc files and generate a C++ "
                                                "header for each package. "));
    QCOMPARE(shown("Command37"), QStringLiteral("Specifies the skin of the player from the Skin Package."));
    QCOMPARE(shown("Command38"), QStringLiteral("Enable all players administrative access to the server. "));
    // The three small buttons beside the file fields are not help buttons.
    for (const char* button : {"Command39", "Command40", "Command41"})
        QVERIFY(shown(button).isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
