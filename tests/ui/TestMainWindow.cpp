// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestWindow.h"

#include "app/GameFolder.h"
#include "options/LaunchOptions.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/SettingsCommands.h"
#include "ui/WindowForm.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A dark desktop's colours for windows, fields and their text.
void darken(QPalette& palette)
{
    // Only the window, field and text roles change; the button roles keep whatever the palette
    // had, so a caller that paints buttons sets those itself, as readOnlyBoxesPaintedReadable
    // does.
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
}

// Every value the window holds, by control name: what must not change when nothing should.
QMap<QString, QString> snapshot(const MainWindow& w)
{
    // The settings pages are made when first needed; the whole window's values include theirs.
    w.parts().form->buildSettingsPages();
    // Keyed by object name, so two controls with the same name keep only the one found last; named
    // line edits and scroll bars are the only ones of their kind taken, since unnamed ones would
    // all fall on the empty key.
    QMap<QString, QString> values;
    for (auto* e : w.findChildren<QLineEdit*>()) {
        if (!e->objectName().isEmpty())
            values.insert(e->objectName(), e->text());
    }
    for (auto* e : w.findChildren<QPlainTextEdit*>())
        values.insert(e->objectName(), e->toPlainText());
    // The state as its number, so a partly checked box reads differently from a checked one.
    for (auto* c : w.findChildren<QCheckBox*>())
        values.insert(c->objectName(), QString::number(c->checkState()));
    // The shown text and the item count joined by a bar, so adding or dropping items counts as a
    // change even when the shown text stays the same.
    for (auto* c : w.findChildren<QComboBox*>())
        values.insert(c->objectName(), c->currentText() + u'|' + QString::number(c->count()));
    for (auto* s : w.findChildren<QScrollBar*>()) {
        if (!s->objectName().isEmpty())
            values.insert(s->objectName(), QString::number(s->value()));
    }
    // Each of these six names must be an action of the window; its enabled and checked flags are
    // written side by side under that name.
    for (const char* name : {"Batch", "OpenINI", "Save", "SaveINI", "LaunchVarnok", "CloseOnLaunch"}) {
        const QAction* a = w.action(QString::fromLatin1(name));
        values.insert(QString::fromLatin1(name), QStringLiteral("%1%2").arg(a->isEnabled()).arg(a->isChecked()));
    }
    // The title goes under a bracketed key, apart from the control names, so a change of caption
    // shows up as a change of its own.
    values.insert(QStringLiteral("<caption>"), w.windowTitle());
    return values;
}

// The menu items whose enabled state follows the current tab; tabRuleChangesOnlyTheMenus checks
// them on their own and takes them out before comparing the rest of the window.
const char* const kShortcutActions[] = {"Batch", "OpenINI", "Save", "SaveINI", "LaunchVarnok"};

// One line per menu item and per control of the window, in the order they were made: name, kind, parent, left and
// top, width x height in twips, caption, and what else sets the control apart (range and steps, disabled, hidden).
// Labels are as large as their caption, so only their place is listed. A control whose pixels do not sit where its
// twips say is marked.
QStringList windowListing(const MainWindow& w)
{
    // As in snapshot, the pages are built first, so the listing is the same whether or not a
    // settings page has been visited.
    w.parts().form->buildSettingsPages();
    QStringList out;
    // Left-aligns the columns by negative field widths (name in 25 characters, kind and parent in
    // 9 each), then the rest; the trim drops the padding when the rest is empty.
    auto line = [&](const QString& name, const char* kind, const QString& parent, const QString& rest) {
        out.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(name, -25)
                       .arg(QLatin1StringView(kind), -9)
                       .arg(parent, -9)
                       .arg(rest)
                       .trimmed());
    };
    // Captions are shown in double quotes, so a caption with blanks stays one field that is easy
    // to read.
    auto quoted = [](const QString& text) { return u'"' + text + u'"'; };
    // The window comes first, its object name and title.
    line(w.objectName(), "window", {}, quoted(w.windowTitle()));
    // Top-level menu bar entries without a menu are listed as commands; each menu is followed by
    // its items in order.
    for (QAction* a : w.menuBar()->actions()) {
        QMenu* menu = a->menu();
        if (!menu) {
            line(a->objectName(), "command", QStringLiteral("menubar"), quoted(a->text()));
            continue;
        }
        line(menu->objectName(), "menu", QStringLiteral("menubar"), quoted(a->text()));
        for (QAction* item : menu->actions()) {
            // Separators are listed under their menu too, so adding or moving one changes the
            // listing.
            if (item->isSeparator()) {
                line(item->objectName(), "separator", menu->objectName(), {});
                continue;
            }
            // An item's line carries its shortcut as text and a mark when it can be checked, so a
            // changed key or check item shows in the diff.
            QString rest = quoted(item->text());
            if (!item->shortcut().isEmpty())
                rest += u' ' + item->shortcut().toString();
            if (item->isCheckable())
                rest += QStringLiteral(" checkable");
            line(item->objectName(), "item", menu->objectName(), rest);
        }
    }
    // px turns twips into pixels with the window's own scale, rounding to the nearest pixel: at a
    // scale of 0.0667, 1500 twips come to 100 pixels.
    const double scale = w.twipScale();
    auto px = [scale](int twips) { return int(std::lround(twips * scale)); };
    // Walks one parent's direct children in creation order; pageTop is taken off each top because
    // a page's twips count from the window while the page widget's own geometry starts at zero.
    std::function<void(QWidget*, int)> controls = [&](QWidget* parent, int pageTop) {
        for (QObject* child : parent->children()) {
            auto* c = qobject_cast<QWidget*>(child);
            // When the walk runs over the window itself, the menu bar, central widget and status
            // bar are skipped: the menus and the tabs are listed on their own.
            if (!c || c == w.menuBar() || c == w.centralWidget() || c == w.statusBar())
                continue;
            // A widget with no twips property gives an empty rectangle, all zeros, and so is
            // listed at 0 0 and marked as misplaced unless it also sits at the origin with no
            // size.
            const QRect t = c->property("twips").toRect();
            QString rest = QStringLiteral("%1 %2").arg(t.left(), 5).arg(t.top(), 5);
            const char* kind = c->metaObject()->className();
            QString caption;
            // Placed only when the pixel geometry matches the twips exactly after rounding, in all
            // four values.
            bool placed = c->geometry() == QRect(px(t.left()), px(t.top() - pageTop), px(t.width()), px(t.height()));
            if (auto* label = qobject_cast<QLabel*>(c)) {
                kind = "label";
                caption = label->text();
                // A label is sized to its caption, so only its left edge is held to its twips.
                placed = c->x() == px(t.left());
            } else {
                // Width and height in twips are added for every other control.
                rest += QStringLiteral(" %1 x %2").arg(t.width(), 5).arg(t.height(), 4);
                if (auto* frame = qobject_cast<QGroupBox*>(c)) {
                    kind = "frame";
                    caption = frame->title();
                } else if (auto* button = qobject_cast<QPushButton*>(c)) {
                    kind = "button";
                    caption = button->text();
                } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
                    kind = "check";
                    caption = check->text();
                } else if (qobject_cast<QLineEdit*>(c)) {
                    kind = "text";
                } else if (auto* edit = qobject_cast<QPlainTextEdit*>(c)) {
                    kind = "multiline";
                    if (edit->isReadOnly())
                        caption = QStringLiteral("read-only");
                } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
                    // An editable combo box is a "combo"; one that only picks from its items is a
                    // "list".
                    kind = combo->isEditable() ? "combo" : "list";
                } else if (auto* bar = qobject_cast<QScrollBar*>(c)) {
                    kind = bar->orientation() == Qt::Vertical ? "vscroll" : "hscroll";
                    // A scroll bar shows its range and steps, as in "0..100 step 1 page 10 live",
                    // where "live" means it reports while dragged.
                    caption = QStringLiteral("%1..%2 step %3 page %4%5")
                                  .arg(bar->minimum())
                                  .arg(bar->maximum())
                                  .arg(bar->singleStep())
                                  .arg(bar->pageStep())
                                  .arg(bar->hasTracking() ? QStringLiteral(" live") : QString());
                }
            }
            // Scroll bar ranges and the read-only mark are descriptions, not shown text, so they
            // are the only captions left unquoted.
            if (!caption.isEmpty())
                rest += u' ' +
                        (qobject_cast<QScrollBar*>(c) || qobject_cast<QPlainTextEdit*>(c) ? caption : quoted(caption));
            if (!c->isEnabled())
                rest += QStringLiteral(" disabled");
            if (c->isHidden())
                rest += QStringLiteral(" hidden");
            // The mark lets the golden listing catch a control that sits anywhere but where its
            // twips put it.
            if (!placed)
                rest += QStringLiteral(" MISPLACED");
            // An unnamed control, typically a label, is listed as "-" under its parent's name.
            line(c->objectName().isEmpty() ? QStringLiteral("-") : c->objectName(), kind, parent->objectName(), rest);
            // Only group boxes are descended into, with no page offset: their children's twips are
            // taken as they stand, measured from the frame.
            if (qobject_cast<QGroupBox*>(c))
                controls(c, 0);
        }
    };
    QTabWidget* tabs = w.tabs();
    // The tab widget is listed under the window, then each page with its tab text, then that
    // page's controls.
    line(tabs->objectName(), "tabs", w.objectName(), {});
    for (int i = 0; i < tabs->count(); ++i) {
        // pageName(i) gives the object name of the i-th page; its controls are measured with
        // kPageTop taken off.
        QWidget* page = w.control(pageName(i));
        line(page->objectName(), "page", tabs->objectName(), quoted(tabs->tabText(i)));
        controls(page, kPageTop);
    }
    // Last come the window's own direct children; the cast is needed because children() is walked
    // through a non-const widget pointer.
    controls(const_cast<MainWindow*>(&w), 0);
    return out;
}

// The lines that differ, as "-expected" and "+actual" with their line numbers, from a longest common subsequence.
QString lineDiff(const QStringList& expected, const QStringList& actual, int limit = 40)
{
    // common[i][j] is the length of the longest common subsequence of expected from i and actual
    // from j; the extra row and column of zeros end the recursion.
    const qsizetype n = expected.size(), m = actual.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] =
                expected[i] == actual[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    QStringList out;
    qsizetype i = 0, j = 0;
    // Matching lines move both sides on; otherwise the side whose removal keeps the longer common
    // rest is reported, expected first on a tie, so removals come before additions. For expected
    // a,b,c and actual a,x,c this gives "-2: b" then "+2: x". At most limit lines are written.
    while ((i < n || j < m) && out.size() < limit) {
        if (i < n && j < m && expected[i] == actual[j]) {
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            // Numbers count from 1 within the lists given, so for the golden listing they skip its
            // comment lines and are not the file's own line numbers.
            out.append(QStringLiteral("-%1: %2").arg(i + 1).arg(expected[i]));
            ++i;
        } else {
            out.append(QStringLiteral("+%1: %2").arg(j + 1).arg(actual[j]));
            ++j;
        }
    }
    return out.join(u'\n');
}

} // namespace

// Each test slot runs on a fresh window: init makes it and shows it active, cleanup removes it,
// and m_prompts records the messages and pickers the window asks for instead of showing them.
class TestMainWindow : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    // Closing the window, as exitClosesWindow does, must not make the application quit under the
    // tests that follow.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void windowAsListed();
    void settingsPagesMadeWhenNeeded_data();
    void settingsPagesMadeWhenNeeded();
    void captionsAreNotClipped();
    void windowFrame();
    void windowFitsTheScreen();
    void pagesWholeWhereTheScreenHasRoom();
    void commandLineReadableAndCopied_data();
    void commandLineReadableAndCopied();
    void readOnlyBoxesPaintedReadable_data();
    void readOnlyBoxesPaintedReadable();
    void tabRuleChangesOnlyTheMenus_data();
    void tabRuleChangesOnlyTheMenus();
    void menuShortcutsInTextFields_data();
    void menuShortcutsInTextFields();
    void exitClosesWindow();
    void helpButtons_data();
    void helpButtons();
    void smallButtonsAreNotHelpButtons();
    void f1ShowsTheOptionsHelp_data();
    void f1ShowsTheOptionsHelp();
    void pickersFromTheKeyboard_data();
    void pickersFromTheKeyboard();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void listsSpeakTheirNames_data();
    void listsSpeakTheirNames();
    void tabsAndMenusForScreenReaders();
    void tabChainFollowsTheReadingOrder_data();
    void tabChainFollowsTheReadingOrder();

private:
};

void TestMainWindow::init()
{
    // Every test starts from a new window, shown and active, so focus and keys go where the tests
    // send them.
    makeWindow();
    QVERIFY(showActive());
}

void TestMainWindow::cleanup()
{
    removeWindow();
}

void TestMainWindow::windowAsListed()
{
    // The listing was checked by hand against the window's description once; a change to the window must change it
    // as well, so that the change is reviewed line by line. Lines starting with # are comments.
    const QString golden = QDir::cleanPath(QStringLiteral(TOLVO_TEST_DATA "/../ui/window-listing.txt"));
    // The golden file is found from the test data directory's parent; if it cannot be opened, the
    // failure names the path it tried.
    QFile file(golden);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(golden));
    QStringList expected;
    // Blank lines are skipped along with the comment lines, so neither counts when the two
    // listings are compared.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
#ifdef Q_OS_WIN
        // Windows runs the game itself: there is no runner to set.
        if (line.startsWith(QStringLiteral("Runner ")))
            continue;
#endif
        expected.append(line);
    }
    const QStringList actual = windowListing(*m_window);
    // The actual listing is written to the working directory only on a mismatch; any earlier copy
    // is removed first, so one left over from a failed run does not outlast a pass.
    QFile out(QDir::current().absoluteFilePath(QStringLiteral("window-listing.actual.txt")));
    out.remove();
    if (actual != expected) {
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write((actual.join(u'\n') + u'\n').toUtf8());
        // The message carries at most 40 lines of diff; the written file holds the whole listing
        // for a full comparison.
        QFAIL(qPrintable(QStringLiteral("The window differs from %1 (-: listed, +: built; the whole listing as built "
                                        "is in %2):\n%3")
                             .arg(golden, out.fileName(), lineDiff(expected, actual))));
    }

    // With no other setting, the game path field shows the default game folder.
    QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("VarnokPath"))->text(), defaultGameFolder());
}

void TestMainWindow::settingsPagesMadeWhenNeeded_data()
{
    // Each row names a settings page by its tab index and a control that exists only once that
    // page has been built.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("Game Settings") << 1 << u"dmMaxPlayers"_qs;
    QTest::newRow("BotInfo") << 2 << u"BotSkins(14)"_qs;
    QTest::newRow("Favorites") << 3 << u"Favorites(0)"_qs;
    QTest::newRow("DMMaps") << 4 << u"Maps(31)"_qs;
}

// The settings pages are made when one first shows, not at start; made then, the window is the one made whole at once
// (the same listing, no edit counted), and until then nothing asks about settings that cannot have been edited.
void TestMainWindow::settingsPagesMadeWhenNeeded()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QVERIFY(showActive());
    QVERIFY(m_window->findChild<QLineEdit*>(u"server_site_name_com"_qs));
    // Before the page shows, its control does not exist, and asking to discard or save returns
    // true without a single prompt, since nothing could have been edited.
    QVERIFY(!m_window->findChild<QWidget*>(control));
    QVERIFY(m_window->settingsCommands()->confirmDiscardOrSave());
    QVERIFY(m_prompts->calls.isEmpty());

    // Switching to the tab is what builds the page.
    m_window->tabs()->setCurrentIndex(page);
    auto* made = m_window->findChild<QWidget*>(control);
    QVERIFY(made);
    QTRY_VERIFY(made->isVisible());
    // Building a page must not count as an edit: no modified mark and no unsaved edits.
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->settingsCommands()->hasUnsavedEdits());
    // windowListing builds every page itself, so a window made afresh and listed whole must match
    // the one whose page was built on demand.
    const QStringList onDemand = windowListing(*m_window);

    removeWindow();
    makeWindow();
    QCOMPARE(onDemand, windowListing(*m_window));
}

void TestMainWindow::captionsAreNotClipped()
{
    // Pixels per twip, for turning a definition's right edge into pixels.
    const double s = m_window->twipScale();
    // Every visible control of the layout definition is checked, found by name or, for an unnamed
    // label, by its caption within its parent; with several matches the last one is taken.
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
            // A check box is at least as wide as its size hint, which covers the box and its
            // caption.
            QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(what));
            break;
        case ControlKind::Button:
            // A button leaves a margin of 4 pixels beyond its caption, a frame 16 beyond its
            // title.
            QVERIFY2(w->width() >= fm.horizontalAdvance(def.caption) + 4, qPrintable(what));
            break;
        case ControlKind::Frame:
            QVERIFY2(w->width() >= fm.horizontalAdvance(def.caption) + 16, qPrintable(what));
            break;
        case ControlKind::Text:
        case ControlKind::Combo:
            // Text fields and combo boxes are at least as tall as their minimum size hint, so
            // their text is not cut off at top or bottom.
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(what));
            break;
        default:
            break;
        }
    }
    // Five tabs in one row, each caption whole.
    QTabBar* bar = m_window->tabs()->tabBar();
    // All five tabs start at the same height as the first, so none wraps to a second row, and the
    // last ends within the bar.
    QCOMPARE(bar->count(), 5);
    QCOMPARE(bar->tabRect(4).top(), bar->tabRect(0).top());
    QVERIFY(bar->tabRect(4).right() <= bar->width());
}

void TestMainWindow::windowFrame()
{
    // Resizable, down to a size where the pages scroll.
    QVERIFY(m_window->minimumSize().width() < m_window->fullSize().width());
    QVERIFY(m_window->minimumSize().height() < m_window->fullSize().height());
    QCOMPARE(m_window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!m_window->windowIcon().isNull());
    // The first size the icon offers is 32 by 32.
    QCOMPARE(m_window->windowIcon().availableSizes().value(0), QSize(32, 32));
    const QRect screen = m_window->screen()->availableGeometry();
    // Centred, give or take the border that is guessed before the window manager tells its width.
    QVERIFY(qAbs(m_window->frameGeometry().center().x() - screen.center().x()) <= 8);
    // The window opens on the first tab, the command line.
    QCOMPARE(m_window->tabs()->currentIndex(), 0);
}

// A page too tall for the screen scrolls down, and its scroll bar must not cut the width that the screen has room
// for (at a 144-dpi font the right column was cut off on a 1920-wide screen).
void TestMainWindow::pagesWholeWhereTheScreenHasRoom()
{
    // The frame's extra size is what the window reports, plus a fixed allowance for a border not
    // yet known; the scroll bar width is the style's.
    const QRect screen = m_window->screen()->availableGeometry();
    const int bar = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
    const QSize full = m_window->fullSize();
    const QSize frame = m_window->frameGeometry().size() - m_window->size() + QSize(8, 36); // or as guessed
    // A bar is required to be hidden only where the screen, less the frame, has room for the full
    // page and a bar: with a 1920-wide screen, a 16-pixel frame, a 1800-pixel page and a 17-pixel
    // bar, 1904 is at least 1817, so no horizontal bar may show.
    const bool wideEnough = screen.width() - frame.width() >= full.width() + bar;
    const bool tallEnough = screen.height() - frame.height() >= full.height() + bar;
    for (int tab = 0; tab < 5; ++tab) {
        m_window->tabs()->setCurrentIndex(tab);
        auto* scroll = qobject_cast<QScrollArea*>(m_window->tabs()->currentWidget());
        QVERIFY(scroll);
        // Events are processed so that the new page is laid out and its scroll bars are shown or
        // hidden before they are checked.
        QCoreApplication::processEvents();
        if (wideEnough)
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(QString::number(tab)));
        if (tallEnough)
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(QString::number(tab)));
    }
}

void TestMainWindow::windowFitsTheScreen()
{
    // Run at any scale (a second run doubles it): the whole frame, title bar included, lies in the screen's
    // available area, and a page larger than the window scrolls to its far corner.
    const QRect screen = m_window->screen()->availableGeometry();
    // On failure, the frame's place and size are printed as x,y WxH.
    QVERIFY2(screen.contains(m_window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(m_window->frameGeometry().x())
                                                                        .arg(m_window->frameGeometry().y())
                                                                        .arg(m_window->frameGeometry().width())
                                                                        .arg(m_window->frameGeometry().height())));
    // At the minimum size every page must be taller than its view; QTRY waits for the layout to
    // give the vertical bar a range.
    m_window->resize(m_window->minimumSize());
    for (int tab = 0; tab < 5; ++tab) {
        m_window->tabs()->setCurrentIndex(tab);
        auto* scroll = qobject_cast<QScrollArea*>(m_window->tabs()->currentWidget());
        QVERIFY(scroll);
        // Each tab holds a scroll area whose widget is the page of the same index.
        QCOMPARE(scroll->widget(), m_window->control(pageName(tab)));
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->ensureWidgetVisible(m_window->control(QStringLiteral("Frame11")));
    }
    // The last control of the first page can be brought into view.
    m_window->tabs()->setCurrentIndex(0);
    auto* scroll = qobject_cast<QScrollArea*>(m_window->tabs()->currentWidget());
    QWidget* line = m_window->control(QStringLiteral("CommandLine"));
    scroll->ensureWidgetVisible(line);
    // The line's rectangle in the viewport's coordinates; any overlap with the viewport counts as
    // brought into view.
    const QRect shown(line->mapTo(scroll->viewport(), QPoint(0, 0)), line->size());
    QVERIFY(scroll->viewport()->rect().intersects(shown));
}

// The two read-only boxes as each style paints them (a style may draw a read-only box in its own grey, whatever the
// palette says): the darkest and lightest pixels of the box, the text and its ground, at least 4.5:1 apart (WCAG AA),
// light and dark.
void TestMainWindow::readOnlyBoxesPaintedReadable_data()
{
    // One light and one dark row for each style this Qt build offers.
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    for (const QString& style : QStyleFactory::keys()) {
        QTest::addRow("%s, light", qPrintable(style)) << style << false;
        QTest::addRow("%s, dark", qPrintable(style)) << style << true;
    }
}

void TestMainWindow::readOnlyBoxesPaintedReadable()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    // The style and palette are saved so the rows that follow start from the application's own.
    const QString before = QApplication::style()->name();
    const QPalette beforePalette = QApplication::palette();
    QApplication::setStyle(style);
    // The style's standard palette is the ground; for the dark rows the button roles are darkened
    // too, since darken leaves them alone.
    QPalette palette = QApplication::style()->standardPalette();
    if (dark) {
        darken(palette);
        palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    }
    QApplication::setPalette(palette);
    // A player name gives the command line box text to measure; the file box gets a path of its
    // own.
    m_window->findChild<QLineEdit*>(QStringLiteral("playername"))->setText(QStringLiteral("Ann"));
    auto* opened = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("OpenINIFile")));
    opened->setText(QStringLiteral("C:\\Varnok\\System\\Varnok.ini"));
    // WCAG relative luminance: each sRGB channel is linearised, then weighted. White gives 1 and
    // black 0, so black on white is (1 + 0.05) / (0 + 0.05) = 21:1.
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    for (const char* name : {"CommandLine", "OpenINIFile"}) {
        QWidget* box = m_window->control(QLatin1StringView(name));
        QVERIFY(box);
        // At least 300 by 24 pixels, so the grab has an inner area with text in it.
        box->resize(qMax(box->width(), 300), qMax(box->height(), 24));
        const QImage image = box->grab().toImage();
        // Inside the frame: the ground is the most common colour there, the text the one farthest from it.
        const QRect inner = image.rect().adjusted(4, 4, -4, -4);
        QHash<QRgb, int> counts;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x)
                ++counts[image.pixel(x, y)];
        }
        // The ground is the colour with the most pixels; on a tie the first met in the hash's
        // order wins.
        QRgb ground = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        }
        const double g = luminance(QColor(ground));
        // The ratio starts at 1, the lowest possible, and takes the largest over every colour
        // against the ground, so antialiased edges do not lower it. Grey #767676 on white has a
        // luminance of about 0.181 and a ratio of about 4.54, which passes.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double t = luminance(QColor(it.key()));
            best = std::max(best, (std::max(t, g) + 0.05) / (std::min(t, g) + 0.05));
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 under %2: %3:1 on %4")
                                             .arg(QLatin1StringView(name), style)
                                             .arg(best, 0, 'f', 1)
                                             .arg(QColor(ground).name())));
    }
    QApplication::setStyle(before);
    QApplication::setPalette(beforePalette);
}

void TestMainWindow::commandLineReadableAndCopied_data()
{
    // The same checks under the desktop's palette and under a dark one.
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestMainWindow::commandLineReadableAndCopied()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark) {
        QPalette p;
        darken(p);
        QApplication::setPalette(p);
    }
    auto* line = m_window->findChild<QPlainTextEdit*>(QStringLiteral("CommandLine"));
    auto* opened = qobject_cast<QLineEdit*>(m_window->control(QStringLiteral("OpenINIFile")));
    // WCAG contrast of the text against its ground, as the widget paints it.
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // Unlike readOnlyBoxesPaintedReadable, this reads the palette rather than pixels: text against
    // base in the group the widget paints with, active when enabled, disabled otherwise.
    auto contrast = [&](const QWidget* w) {
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const double a = luminance(w->palette().color(group, QPalette::Text));
        const double b = luminance(w->palette().color(group, QPalette::Base));
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    };
    // Both boxes stay enabled, since a disabled box would be greyed and skipped by the keyboard;
    // each must be readable and take focus.
    for (QWidget* w : {static_cast<QWidget*>(line), static_cast<QWidget*>(opened)}) {
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY2(contrast(w) >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(w->objectName()).arg(contrast(w))));
        w->setFocus();
        QVERIFY2(w->hasFocus(), qPrintable(w->objectName()));
    }
    QVERIFY(line->isReadOnly());
    QVERIFY(opened->isReadOnly());
    QApplication::setPalette(before);

    // Typing changes neither; the line can be selected and copied.
    m_window->findChild<QLineEdit*>(QStringLiteral("playername"))->setText(QStringLiteral("Ann"));
    // The box mirrors the options, so typing into it must leave its text as it was.
    const QString text = line->toPlainText();
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("xyz"));
    QCOMPARE(line->toPlainText(), text);
    // Ctrl+A selects the whole line and Ctrl+C copies exactly that text.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(line->textCursor().hasSelection());
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text);

    // "&Copy Command Line" takes the line as a launch starts it, the real password in it.
    QApplication::clipboard()->clear();
    m_window->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("pw1"));
    m_window->findChild<QLineEdit*>(QStringLiteral("playername"))->setFocus();
    // Ctrl+Shift+C is sent while the player name has focus; the copy must equal the box's text
    // with the six-asterisk mask replaced by the real password.
    QTest::keyClick(m_window->findChild<QLineEdit*>(QStringLiteral("playername")), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString(line->toPlainText()).replace(QStringLiteral("******"), QStringLiteral("pw1")));
    QVERIFY(QApplication::clipboard()->text().contains(u"?name=Ann?password=pw1 "));
    // The box shows it masked: the status bar says that the copy holds it.
    QVERIFY2(m_window->statusBar()->currentMessage().contains(u"holds the password"),
             qPrintable(m_window->statusBar()->currentMessage()));
}

void TestMainWindow::tabRuleChangesOnlyTheMenus_data()
{
    // Tab 0 comes again last, so the return to the command line is checked as well, from tab 2.
    QTest::addColumn<int>("tab");
    for (int tab : {0, 1, 2, 3, 4, 0})
        QTest::addRow("tab %d", tab) << tab;
}

void TestMainWindow::tabRuleChangesOnlyTheMenus()
{
    QFETCH(int, tab);
    // Start elsewhere so that every row really changes the tab.
    m_window->tabs()->setCurrentIndex(tab == 0 ? 2 : 0);
    // The whole window is read before and after the switch, pages included.
    const QMap<QString, QString> before = snapshot(*m_window);
    m_window->tabs()->setCurrentIndex(tab);
    QMap<QString, QString> after = snapshot(*m_window);
    const bool commandLine = tab == 0;
    for (const char* name : kShortcutActions) {
        const bool enabled = m_window->action(QString::fromLatin1(name))->isEnabled();
        // Batch and LaunchVarnok are enabled exactly on tab 0; OpenINI, Save and SaveINI exactly
        // on the settings tabs. On tab 3, for instance, Batch is off and Save is on.
        QCOMPARE(enabled, (qstrcmp(name, "Batch") == 0 || qstrcmp(name, "LaunchVarnok") == 0) == commandLine);
        // The five items are taken out of both snapshots, so the comparison covers every field,
        // list, scroll bar, CloseOnLaunch and the title.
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
    // Ctrl+U, Ctrl+C, Ctrl+X would delete, copy, cut) unless it holds selected text: then Ctrl+C and Ctrl+X copy and
    // cut it as everywhere on the desktop. Only a real display has the desktop's key bindings.
    const struct {
        // Each entry is Ctrl plus this key; two keys run Exit.
        Qt::Key key;
        const char* item;
        bool onCommandLine; // enabled on tab 0
        bool onSettings;    // enabled on tabs 1 to 4
    } shortcuts[] = {
        {Qt::Key_B, "Batch", true, false},        {Qt::Key_O, "OpenINI", false, true},
        {Qt::Key_S, "Save", false, true},         {Qt::Key_I, "SaveINI", false, true},
        {Qt::Key_X, "Exit", true, true},          {Qt::Key_Q, "Exit", true, true},
        {Qt::Key_U, "LaunchVarnok", true, false}, {Qt::Key_C, "ChangeVarnokPath", true, true},
    };
    m_window->tabs()->setCurrentIndex(tab);
    QWidget* control = m_window->control(field);
    QVERIFY(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    // An editable combo box is typed into through its own line edit, so the keys go to that.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
    QVERIFY(edit);
    // A single "7" is entered, so a cut can be told from no change.
    edit->setText(QStringLiteral("7"));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    // Each shortcut is tried twice: with no selection it belongs to the menu, with the text
    // selected Ctrl+C and Ctrl+X belong to the field.
    for (const bool selected : {false, true}) {
        for (const auto& s : shortcuts) {
            QAction* action = m_window->action(QString::fromLatin1(s.item));
            // What the command does is another test's business; here only whether it runs.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QSignalSpy triggered(action, &QAction::triggered);
            // "before" on the clipboard shows whether a key copied anything.
            QApplication::clipboard()->setText(QStringLiteral("before"));
            edit->setText(QStringLiteral("7"));
            if (selected)
                edit->selectAll();
            else
                edit->deselect();
            QTest::keyClick(edit, s.key, Qt::ControlModifier);
            const QString what =
                QStringLiteral("%1%2").arg(QLatin1StringView(s.item), selected ? u" (selected)"_qs : u""_qs);
            // With text selected, Ctrl+C and Ctrl+X go to the field and must trigger no item at
            // all.
            const bool copyOrCut = selected && (s.key == Qt::Key_C || s.key == Qt::Key_X);
            // For example, on tab 2 Ctrl+B does not trigger Batch, while Ctrl+C with nothing
            // selected triggers ChangeVarnokPath once.
            const bool enabled = !copyOrCut && (tab == 0 ? s.onCommandLine : s.onSettings);
            // A password field cuts without copying, as everywhere; its keys run no command either.
            const bool copies = copyOrCut && edit->echoMode() == QLineEdit::Normal;
            QVERIFY2(triggered.count() == (enabled ? 1 : 0), qPrintable(what));
            // A number field refills itself from its bar once cut.
            QVERIFY2(edit->text().contains(u'7') == !(copyOrCut && s.key == Qt::Key_X), qPrintable(what));
            QVERIFY2(QApplication::clipboard()->text() == (copies ? u"7"_qs : u"before"_qs), qPrintable(what));
        }
    }
}

void TestMainWindow::exitClosesWindow()
{
    // Exit hides the window; quitting is switched off for the run.
    QVERIFY(m_window->isVisible());
    m_window->action(QStringLiteral("Exit"))->trigger();
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::helpButtons_data()
{
    // The row's data tag is the object name of the "?" button, and the text column is the exact
    // message it must give.
    QTest::addColumn<QString>("text");
    // The 38 help texts, character for character: runs of blanks and the blank after the last full stop belong to
    // them. The host name in the first is ours to choose.
    QTest::newRow("Command1") << QStringLiteral(
        "The internet address of the Varnok server.   If you don't include this part, the level is "
        "assumed to be local (not on the Internet).  For example, 'server.example.com'. ");
    QTest::newRow("Command2") << QStringLiteral(
        "The name of the level to enter.  The default is Index.vnk (similar to Index.html on web "
        "sites). ");
    QTest::newRow("Command3") << QStringLiteral(
        "The optional name of the teleporter to enter the level through.  If not specified, a "
        "playerstart is used.  Servers may ignore this, for example in deathmatch games, where the "
        "server spawns players at random playerstart locations.");
    QTest::newRow("Command4") << QStringLiteral(
        "Specifies the name of the player who is entering. Defaults to 'player'. ");
    QTest::newRow("Command5") << QStringLiteral("If the server is password protected, gives the player's password. ");
    QTest::newRow("Command6") << QStringLiteral(
        "Optional team of the player who is entering. Some servers may ignore this and automatically "
        "assign the player a team. ");
    QTest::newRow("Command7") << QStringLiteral(
        "A texture package which conyains skins, which has an int file to describe each skin.");
    QTest::newRow("Command37") << QStringLiteral("Specifies the skin of the player from the Skin Package.");
    QTest::newRow("Command10") << QStringLiteral(
        "Specifies the default class for players who are entering the game, and who don't explicitly "
        "request a class. ");
    QTest::newRow("Command9") << QStringLiteral(
        "Specifies the class for the game rules, for example varnoki.singleplayergame or "
        "varnoki.deathmatchgame.  The game rules correspond to an VarnokScript class that expands "
        "the GameInfo class. ");
    QTest::newRow("Command8") << QStringLiteral("Listens for network connections from remote players. ");
    QTest::newRow("Command11") << QStringLiteral(
        "When C++ is compiled with DO_SLOW_GUARD=1, generates an VarnokScript function profile using "
        "the timings in the most recently played level only. ");
    QTest::newRow("Command12") << QStringLiteral("Disables sound. ");
    QTest::newRow("Command13") << QStringLiteral("Disables DirectSound support.");
    QTest::newRow("Command14") << QStringLiteral("Disables DirectDraw support.");
    QTest::newRow("Command15") << QStringLiteral("Disables 3d hardware support. ");
    QTest::newRow("Command16") << QStringLiteral("Runs with the log window initially visible. ");
    QTest::newRow("Command17") << QStringLiteral("Re-asks the 'First Run' questions in Varnok. ");
    QTest::newRow("Command18") << QStringLiteral(
        "Don't output to log window, useful for debugging when printing so many log messages that "
        "performance is slowed down by window updates. ");
    QTest::newRow("Command19") << QStringLiteral("Show objects of different classes whose names conflict. ");
    QTest::newRow("Command20") << QStringLiteral("Disable AMD K6-3D support. ");
    QTest::newRow("Command21") << QStringLiteral("Disables MMX support. ");
    QTest::newRow("Command22") << QStringLiteral(
        "Don't automatically replace textures, sounds, and music if they are not found. ");
    QTest::newRow("Command23") << QStringLiteral("Rebuilds all .u files from their source .uc files. ");
    QTest::newRow("Command24") << QStringLiteral(
        "Rebuilds all .u files from their source .uc files and generate a C++ header for each "
        "package. ");
    QTest::newRow("Command25") << QStringLiteral("Runs Varnok for editing. ");
    QTest::newRow("Command26") << QStringLiteral("Runs as a dedicated server. ");
    QTest::newRow("Command27") << QStringLiteral(
        "Run silently, with no log window, and no display of error messages. Critical errors just "
        "cause the engine to exit silently. ");
    QTest::newRow("Command28") << QStringLiteral(
        "Treat all script warnings as critical errors; useful for tracking down the call stack when "
        "debugging scripts.");
    QTest::newRow("Command29") << QStringLiteral(
        "Don't treat VarnokScript/C++ binding errors as critical, for rebuilding scripts and "
        "avoiding the chicken-and-egg binding problem. ");
    QTest::newRow("Command30") << QStringLiteral(
        "Causes script compiler to log dependency information when recompiling scripts. ");
    QTest::newRow("Command31") << QStringLiteral("Disables garbage collection. ");
    QTest::newRow("Command38") << QStringLiteral("Enable all players administrative access to the server. ");
    QTest::newRow("Command32") << QStringLiteral(
        "Uses the specified log file instead of Varnok.log. Useful when running multiple copies on "
        "the same machine. ");
    QTest::newRow("Command33") << QStringLiteral("Sets the .ini file to use for configuration, normally Varnok.ini. ");
    QTest::newRow("Command34") << QStringLiteral(
        "Sets the .ini file for reading only (not for writing); overrides the INI= option. ");
    QTest::newRow("Command35") << QStringLiteral("Sets the UDP port number for the Internet server. ");
    QTest::newRow("Command36") << QStringLiteral(
        "Sets the 'home' ip address (in numerical format) for Varnok of a machine with multiple "
        "network cards. ");
}

void TestMainWindow::helpButtons()
{
    // The button is found by the row's tag.
    const QString button = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, text);
    // Whatever the options hold, the text is the same and nothing else changes.
    m_window->findChild<QLineEdit*>(QStringLiteral("server_site_name_com"))->setText(QStringLiteral("host"));
    m_window->findChild<QCheckBox*>(QStringLiteral("nosound"))->setChecked(true);
    const QMap<QString, QString> before = snapshot(*m_window);
    auto* b = m_window->findChild<QPushButton*>(button);
    QVERIFY(b);
    // Two clicks must give two identical information prompts, and the window's values must be as
    // they were.
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_prompts->calls.size(), 2);
    for (const FakePrompts::Call& call : m_prompts->calls) {
        QCOMPARE(call.kind, QStringLiteral("information"));
        QCOMPARE(call.text, text);
    }
    QCOMPARE(snapshot(*m_window), before);
}

void TestMainWindow::smallButtonsAreNotHelpButtons()
{
    // "..." and the two "c" buttons beside the file fields pick or clear a file; they explain nothing.
    for (const char* button : {"Command39", "Command40", "Command41"})
        QTest::mouseClick(m_window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    for (const FakePrompts::Call& call : std::as_const(m_prompts->calls))
        QVERIFY2(call.kind != u"information", qPrintable(call.text));
}

void TestMainWindow::f1ShowsTheOptionsHelp_data()
{
    // Each row gives the control that has focus and the "?" button whose text F1 must show; an
    // empty button means F1 shows nothing.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("helpButton");
    QTest::newRow("text field") << u"playername"_qs << u"Command4"_qs;
    QTest::newRow("list") << u"skin"_qs << u"Command37"_qs;
    QTest::newRow("check box") << u"nosound"_qs << u"Command12"_qs;
    QTest::newRow("key option") << u"PORT"_qs << u"Command35"_qs;
    QTest::newRow("its ? button") << u"Command8"_qs << u"Command8"_qs;
    QTest::newRow("a setting has no help") << u"dmMaxPlayers"_qs << QString();
}

void TestMainWindow::f1ShowsTheOptionsHelp()
{
    QFETCH(QString, focused);
    QFETCH(QString, helpButton);
    // Controls whose names start with "dm" live on tab 1, the rest on tab 0.
    m_window->tabs()->setCurrentIndex(focused.startsWith(u"dm") ? 1 : 0);
    QString expected;
    if (!helpButton.isEmpty()) {
        // The expected text is taken from a click on the button itself, so these rows do not
        // repeat it; the prompt log is then cleared.
        QTest::mouseClick(m_window->findChild<QPushButton*>(helpButton), Qt::LeftButton);
        expected = m_prompts->calls.value(0).text;
        m_prompts->calls.clear();
    }
    QWidget* control = m_window->control(focused);
    control->setFocus();
    // The key goes to whatever has focus, which for an editable list may be its own line edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    if (helpButton.isEmpty()) {
        QVERIFY(m_prompts->calls.isEmpty());
        return;
    }
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("information"));
    QCOMPARE(m_prompts->calls[0].text, expected);
}

void TestMainWindow::pickersFromTheKeyboard_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("action");
    // Both keys open the picker of each of the four file fields; the last two rows press the
    // picker through accessibility.
    for (const char* key : {"Alt+Down", "F4"}) {
        QTest::addRow("levelname, %s", key) << u"levelname"_qs << u"Select Level"_qs << QString::fromLatin1(key);
        QTest::addRow("SkinPack, %s", key) << u"SkinPack"_qs << u"Select Skin Package"_qs << QString::fromLatin1(key);
        QTest::addRow("INIfile, %s", key) << u"INIfile"_qs << u"Select INI file"_qs << QString::fromLatin1(key);
        QTest::addRow("READINIfile, %s", key) << u"READINIfile"_qs << u"Select INI file"_qs << QString::fromLatin1(key);
    }
    QTest::newRow("levelname, accessible action") << u"levelname"_qs << u"Select Level"_qs << u"action"_qs;
    QTest::newRow("READINIfile, accessible action") << u"READINIfile"_qs << u"Select INI file"_qs << u"action"_qs;
}

void TestMainWindow::pickersFromTheKeyboard()
{
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(QString, action);
    auto* edit = qobject_cast<QLineEdit*>(m_window->control(field));
    edit->setText(QStringLiteral("Kept"));
    edit->setFocus();
    if (action == u"action") {
        // The picker is the tool button inside the line edit; its accessible name must start with
        // "Choose", and it is pressed as a screen reader would press it.
        auto* button = edit->findChild<QToolButton*>();
        QVERIFY(button);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face && face->actionInterface());
        QVERIFY2(face->text(QAccessible::Name).startsWith(u"Choose"), qPrintable(face->text(QAccessible::Name)));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::keySequence(edit, QKeySequence(action));
    }
    // QTRY waits for the picker prompt, which must be the only call, with the field's own title.
    QTRY_COMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls[0].kind, QStringLiteral("pickFile"));
    QCOMPARE(m_prompts->calls[0].text, title);
    QCOMPARE(edit->text(), QStringLiteral("Kept")); // cancelled: the field stays as it was
}

void TestMainWindow::labelsNameTheirFields_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field");
    // Each row gives the frame holding the label, the label's exact caption and the field it must
    // name.
    QTest::newRow("?name") << u"Frame2"_qs << u"?name:"_qs << u"playername"_qs;
    QTest::newRow("?skin, a list") << u"Frame2"_qs << u"?skin:"_qs << u"skin"_qs;
    QTest::newRow("?game, a list") << u"Frame3"_qs << u"?game:"_qs << u"game"_qs;
    QTest::newRow("LOG, past its button") << u"Frame4"_qs << u"LOG:"_qs << u"LOGfile"_qs;
    QTest::newRow("MULTIHOME") << u"Frame4"_qs << u"MULTIHOME:"_qs << u"MULTIHOME"_qs;
    QTest::newRow("deathmatch MaxSpectators") << u"Frame5"_qs << u"MaxSpectators:"_qs << u"dmMaxSpectators"_qs;
    QTest::newRow("team AdminPassword") << u"Frame6"_qs << u"AdminPassword:"_qs << u"tAdminPassword"_qs;
    QTest::newRow("a map slot") << u"Frame17"_qs << u"Maps[17]"_qs << u"Maps(17)"_qs;
    QTest::newRow("MapNum") << u"Frame17"_qs << u"MapNum:"_qs << u"MapNum"_qs;
}

void TestMainWindow::labelsNameTheirFields()
{
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QFETCH(QString, field);
    QLabel* label = nullptr;
    // The label is looked for by its exact text inside the frame; with several matches the last
    // one is taken.
    for (QLabel* l : m_window->control(frame)->findChildren<QLabel*>()) {
        if (l->text() == caption)
            label = l;
    }
    QVERIFY(label);
    // Its buddy is the field, which sends the label's Alt+letter there.
    QCOMPARE(label->buddy(), m_window->control(field));
    // The field's own label comes first among those that name it, before its frame.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(m_window->control(field));
    // The field's accessible label relations must not be empty, and the first one is this label.
    const auto labels = face->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->object(), label);
    // The column headings of the favourites name no field.
    for (QLabel* l : m_window->control(QStringLiteral("Frame16"))->findChildren<QLabel*>())
        QVERIFY2(!l->buddy(), qPrintable(l->text()));
}

void TestMainWindow::listsSpeakTheirNames_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    // The bot rows number from 1 in their accessible names, while their object names count from 0.
    QTest::newRow("?skin") << u"skin"_qs << u"?skin"_qs;
    QTest::newRow("?defaultplayer") << u"defaultplayer"_qs << u"?defaultplayer"_qs;
    QTest::newRow("?game") << u"game"_qs << u"?game"_qs;
    QTest::newRow("bot 1's skin") << u"BotSkins(0)"_qs << u"Bot 1 skin"_qs;
    QTest::newRow("bot 15's skin") << u"BotSkins(14)"_qs << u"Bot 15 skin"_qs;
}

void TestMainWindow::listsSpeakTheirNames()
{
    QFETCH(QString, list);
    QFETCH(QString, name);
    auto* combo = qobject_cast<QComboBox*>(m_window->control(list));
    // Two items are added so the popup has entries and the value can be one of them.
    combo->addItems({QStringLiteral("Male3Blue"), QStringLiteral("Male3Dark")});
    // Empty, an item and typed text not in the list: in each case the name stays fixed, the value
    // is exactly the edit text, and the inner line edit carries the same name.
    for (const QString& text : {QString(), QStringLiteral("Male3Blue"), QStringLiteral("typed")}) {
        combo->setEditText(text);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Value), text);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(combo->lineEdit());
        QCOMPARE(line->text(QAccessible::Name), name);
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
    // The list offers the show-menu action that screen readers use to open it.
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // Open, the list says it is expanded, and no longer once the popup closes.
    QVERIFY(!face->state().expanded);
    // The expanded state must follow the popup both ways; QTRY waits for the popup to show and to
    // hide.
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY(face->state().expanded);
    combo->hidePopup();
    QTRY_VERIFY(!combo->view()->isVisible());
    QVERIFY(!face->state().expanded);
}

void TestMainWindow::tabsAndMenusForScreenReaders()
{
    // Alt+letters for the tabs, none of them one of the menu bar's.
    QTabBar* bar = m_window->tabs()->tabBar();
    // The menu bar's letters are gathered first: each is the character after "&", or the first
    // character of an entry with no "&".
    QSet<QChar> letters;
    for (QAction* a : m_window->menuBar()->actions())
        letters.insert(a->text().at(a->text().indexOf(u'&') + 1).toLower());
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        // Each tab has exactly one "&", and its letter, taken lower case, is used by no menu and
        // no other tab.
        QVERIFY2(text.count(u'&') == 1, qPrintable(text));
        const QChar letter = text.at(text.indexOf(u'&') + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters.insert(letter);
    }
    // Alt+D must bring up tab 4 and Alt+C tab 0.
    QTest::keyClick(m_window, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(m_window->tabs()->currentIndex(), 4);
    QTest::keyClick(m_window, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(m_window->tabs()->currentIndex(), 0);
    // Every menu item has its Alt+letter.
    for (QAction* a : m_window->findChildren<QAction*>()) {
        if (!a->isSeparator() && !a->text().isEmpty() && a->objectName().isEmpty() == false)
            QVERIFY2(a->text().contains(u'&'), qPrintable(a->text()));
    }
    // The page tab shown is the selected one.
    m_window->tabs()->setCurrentIndex(2);
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(tabs);
    int selected = -1;
    // Exactly one accessible page tab is selected: a second one would fail because selected is no
    // longer -1, and the one found must be index 2.
    for (int i = 0; i < tabs->childCount(); ++i) {
        QAccessibleInterface* tab = tabs->child(i);
        if (tab->role() == QAccessible::PageTab && tab->state().selected) {
            QCOMPARE(selected, -1);
            selected = i;
        }
    }
    QCOMPARE(selected, 2);
    // "Close on Launch" is a check item.
    QAction* close = m_window->action(QStringLiteral("CloseOnLaunch"));
    QVERIFY(close->isCheckable());
    QMenu* options = m_window->findChild<QMenu*>(QStringLiteral("Options"));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(options);
    bool found = false;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->text(QAccessible::Name) == u"Close on Launch") {
            found = true;
            QVERIFY(item->state().checkable);
            close->setChecked(true);
            QVERIFY(item->state().checked);
        }
    }
    QVERIFY(found);
}

// Generates main, which runs every private slot of the class in declaration order; the moc include
// is needed because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"

void TestMainWindow::tabChainFollowsTheReadingOrder_data()
{
    // Each page's Tab stops as the page reads: frame by frame (a frame of two columns column by column), each row
    // left to right. The "?" buttons and the pages' scroll areas are no stops; "<tabs>" is the row of page tabs.
    QTest::addColumn<int>("page");
    // Each row gives a page index and its Tab stops in order, without the tab bar at either end.
    QTest::addColumn<QStringList>("chain");
    // The command line's check boxes, between the listen option and the file fields.
    const QStringList switches = {u"profile"_qs, u"nosound"_qs,   u"nodsound"_qs, u"noddraw"_qs,   u"nohard"_qs,
                                  u"log"_qs,     u"firstrun"_qs,  u"nologwin"_qs, u"conflicts"_qs, u"nok6"_qs,
                                  u"nommx"_qs,   u"noreplace"_qs, u"make"_qs,     u"makeh"_qs,     u"editor"_qs,
                                  u"server"_qs,  u"silent"_qs,    u"strict"_qs,   u"nobind"_qs,    u"showdep"_qs,
                                  u"nogc"_qs,    u"alladmin"_qs};
    // Fields of the connection first, then the switches, then each file's "..." or "c" button
    // before its field, the port, the multihome address and finally the command line box.
    QTest::newRow("Command Line") << 0
                                  << QStringList{u"server_site_name_com"_qs,
                                                 u"levelname"_qs,
                                                 u"teleportername"_qs,
                                                 u"playername"_qs,
                                                 u"password"_qs,
                                                 u"team"_qs,
                                                 u"SkinPack"_qs,
                                                 u"skin"_qs,
                                                 u"defaultplayer"_qs,
                                                 u"game"_qs,
                                                 u"listen"_qs} +
                                         switches + QStringList{u"Command39"_qs, u"LOGfile"_qs,   u"Command40"_qs,
                                                                u"INIfile"_qs,   u"Command41"_qs, u"READINIfile"_qs,
                                                                u"PORT"_qs,      u"MULTIHOME"_qs, u"CommandLine"_qs};
    // One game type per frame: its checks, then its number fields, then its AdminPassword, each
    // name put after the prefix, such as "dm" and "MaxPlayers" giving dmMaxPlayers.
    struct GameType {
        const char* prefix;
        QStringList checks;
        QStringList numbers;
    };
    const GameType types[] = {
        {"dm",
         {u"MultiPlayerBots"_qs, u"ChangeLevels"_qs, u"NoMonsters"_qs, u"MuteSpectators"_qs, u"HumansOnly"_qs,
          u"AllowRemoteAdmin"_qs, u"CoopWeaponMode"_qs, u"AutoAim"_qs},
         {u"MaxPlayers"_qs, u"FragLimit"_qs, u"TimeLimit"_qs, u"InitialBots"_qs, u"MaxSpectators"_qs}},
        {"dk",
         {u"NoMonsters"_qs, u"MuteSpectators"_qs, u"HumansOnly"_qs, u"AllowRemoteAdmin"_qs, u"CoopWeaponMode"_qs,
          u"AutoAim"_qs},
         {u"MaxSpectators"_qs}},
        {"c",
         {u"NoFriendlyFire"_qs, u"NoMonsters"_qs, u"MuteSpectators"_qs, u"HumansOnly"_qs, u"AllowRemoteAdmin"_qs,
          u"CoopWeaponMode"_qs, u"AutoAim"_qs},
         {u"MaxSpectators"_qs}},
        {"k",
         {u"NoMonsters"_qs, u"MuteSpectators"_qs, u"HumansOnly"_qs, u"AllowRemoteAdmin"_qs, u"CoopWeaponMode"_qs,
          u"AutoAim"_qs},
         {u"MaxSpectators"_qs}},
        {"t",
         {u"SpawnInTeamArea"_qs, u"NoMonsters"_qs, u"MuteSpectators"_qs, u"HumansOnly"_qs, u"AllowRemoteAdmin"_qs,
          u"CoopWeaponMode"_qs, u"AutoAim"_qs},
         {u"FriendlyFireScale"_qs, u"MaxTeams"_qs, u"GoalTeamScore"_qs, u"MaxTeamSize"_qs, u"MaxSpectators"_qs}},
    };
    QStringList settings;
    for (const GameType& type : types) {
        for (const QString& name : type.checks + type.numbers + QStringList{u"AdminPassword"_qs})
            settings << QString::fromLatin1(type.prefix) + name;
    }
    // The Game Settings chain ends on the file box below the five frames.
    QTest::newRow("Game Settings") << 1 << settings + QStringList{u"OpenINIFile"_qs};
    QStringList bots = {u"AdjustSkill"_qs, u"RandomOrder"_qs};
    // Fifteen bot rows of five fields each, row by row, after the two checks: 77 stops in all.
    for (int i = 0; i < 15; ++i) {
        for (const char* family : {"BotNames", "BotTeams", "BotSkills", "Package", "BotSkins"})
            bots << QStringLiteral("%1(%2)").arg(QLatin1StringView(family)).arg(i);
    }
    QTest::newRow("BotInfo") << 2 << bots;
    QStringList favorites;
    // Twelve favourites rows of three fields each: 36 stops.
    for (int i = 0; i < 12; ++i) {
        for (const char* family : {"SendFavorites", "Aliases", "Favorites"})
            favorites << QStringLiteral("%1(%2)").arg(QLatin1StringView(family)).arg(i);
    }
    QTest::newRow("Favorites") << 3 << favorites;
    QStringList maps;
    // Thirty-two map slots, counted from 0, then MapNum: 33 stops.
    for (int i = 0; i < 32; ++i)
        maps << QStringLiteral("Maps(%1)").arg(i);
    QTest::newRow("DMMaps") << 4 << maps + QStringList{u"MapNum"_qs};
}

void TestMainWindow::tabChainFollowsTheReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, chain);
    m_window->tabs()->setCurrentIndex(page);
    // The walk starts on the tab bar, and QTRY waits until it really has focus.
    m_window->tabs()->tabBar()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_window->tabs()->tabBar());
    auto name = [this](QWidget* w) {
        return w == m_window->tabs()->tabBar() ? u"<tabs>"_qs : w ? w->objectName() : u"<none>"_qs;
    };
    QStringList forward;
    // One press more than the chain has stops, so the last must wrap back to the tab bar: on
    // DMMaps, 34 presses for 33 stops.
    for (qsizetype i = 0; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << name(QApplication::focusWidget());
    }
    QCOMPARE(forward, chain + QStringList{u"<tabs>"_qs});
    // Shift+Tab goes the same way back.
    QStringList backward;
    // Going back, each name is put in front, so the list reads forward and must equal the tab bar
    // followed by the chain.
    for (qsizetype i = 0; i <= chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(name(QApplication::focusWidget()));
    }
    QCOMPARE(backward, QStringList{u"<tabs>"_qs} + chain);
    // The "?" buttons are left out of the chain but still clickable.
    if (page == 0) {
        // Command1 takes no focus, yet a click on it still gives its single prompt.
        auto* help = qobject_cast<QPushButton*>(m_window->control(QStringLiteral("Command1")));
        QCOMPARE(help->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(m_prompts->calls.size(), 1);
    }
}
