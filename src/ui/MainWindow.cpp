// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "app/GameFolder.h"
#include "app/Launcher.h"
#include "app/Prompts.h"
#include "options/LaunchOptions.h"
#include "ui/AboutBox.h"
#include "ui/AccessibleNames.h"
#include "ui/AppIcon.h"
#include "ui/GameFolderLocator.h"
#include "ui/LaunchCommands.h"
#include "ui/NumberPair.h"
#include "ui/OptionPickers.h"
#include "ui/OptionReactions.h"
#include "ui/PreferenceBusyNotice.h"
#include "ui/ProfileCommands.h"
#include "ui/SettingsCommands.h"
#include "ui/SettingsTabs.h"
#include "ui/WindowState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

int px(int twips, double scale)
{
    return static_cast<int>(std::lround(twips * scale));
}

// The room a control's caption or contents need, in pixels, beside the room the layout gives it, in twips. The
// window takes the one scale at which every caption fits.
double neededScale(const ControlDef& def, QWidget* widget)
{
    const QFontMetrics fm = widget->fontMetrics();
    double needed = 0;
    auto need = [&](double pixels, int twips) { needed = std::max(needed, pixels / twips); };
    switch (def.kind) {
    case ControlKind::Label:
        need(fm.horizontalAdvance(def.caption) + 2, def.width);
        break;
    case ControlKind::Check:
        need(widget->sizeHint().width() + 2, def.width);
        break;
    case ControlKind::Button:
        need(fm.horizontalAdvance(def.caption) + 6, def.width);
        need(fm.height() + 2, def.height);
        break;
    case ControlKind::Frame:
        need(fm.horizontalAdvance(def.caption) + 24, def.width);
        break;
    case ControlKind::Text:
    case ControlKind::Combo:
        need(widget->minimumSizeHint().height(), def.height);
        break;
    case ControlKind::MultiLineText:
    case ControlKind::VScroll:
        break;
    }
    return needed;
}

// A page's scroll area asks for the whole page, so that the window opens without scroll bars where the screen has
// the room for it (a plain one asks for a fixed number of text lines at most).
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {}
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->size() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

QWidget* createWidget(const ControlDef& def, QWidget* parent)
{
    switch (def.kind) {
    case ControlKind::Frame:
        return new QGroupBox(def.caption, parent);
    case ControlKind::Label:
        return new QLabel(def.caption, parent);
    case ControlKind::Text:
        return new QLineEdit(parent);
    case ControlKind::MultiLineText: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(true);
        return edit;
    }
    case ControlKind::Check:
        return new QCheckBox(def.caption, parent);
    case ControlKind::Combo:
        return newEditableList(parent);
    case ControlKind::VScroll: {
        auto* bar = new RaisingScrollBar(parent);
        bar->setRange(0, def.max);
        bar->setSingleStep(def.step);
        bar->setPageStep(def.step);
        bar->setTracking(def.live);
        return bar;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(def.caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    }
    return nullptr;
}

} // namespace

namespace {

// How long closing waits for the secret service to take the password typed last.
constexpr int kSecretAnswerWaitMs = 3000;

// Shuts the user's input to `window` out while it lives: closing waits for the secret service in an event loop, and
// nothing done in the window meanwhile may start a launch, open a dialog or close it again. Prompts, windows of
// their own, still take their answers.
class InputShutOut : public QObject {
    Q_OBJECT

public:
    explicit InputShutOut(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~InputShutOut() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
            break;
        default:
            return false;
        }
        // The window's menu commands are reached through their actions' shortcuts.
        if (qobject_cast<QAction*>(watched))
            return true;
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget->window() == &m_window;
    }

private:
    QWidget& m_window;
};

} // namespace

MainWindow::MainWindow(Prompts& prompts, Launcher& launcher, SecretStore* secrets, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_launcher(launcher)
{
    setObjectName(QStringLiteral("Tolvo"));
    setWindowTitle(QStringLiteral("Varnok Manager"));
    setWindowIcon(appIcon());
    // Resizable: on a small screen or at a large scale the pages scroll instead of running off the screen.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Before anything that stores a preference: a lock held by another program must not freeze the window.
    new PreferenceBusyNotice(*this, m_prompts);
    installAccessibleNames();
    m_layout = mainWindowLayout();
    buildControls();
    buildMenus();
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    placeControls();
    tieLabels();
    connectHelp();
    NumberPair::connectAll(*this);
    new SettingsTabs(*this, m_prompts);
    nameSettingsControls(*this);
    m_settings = new SettingsCommands(*this, m_prompts);
    connect(action(QStringLiteral("OpenINI")), &QAction::triggered, m_settings, &SettingsCommands::open);
    connect(action(QStringLiteral("Save")), &QAction::triggered, m_settings, &SettingsCommands::save);
    connect(action(QStringLiteral("SaveINI")), &QAction::triggered, m_settings, [this] { m_settings->saveAs(); });
    // A launch that ends the program offers to save the opened file first, then asks about edits still unsaved.
    LaunchHooks hooks;
    hooks.offerSaveBeforeLaunch = [this] {
        if (const QString opened = m_settings->openedFile(); !opened.isEmpty())
            m_settings->saveAs(opened);
    };
    hooks.confirmUnsavedEdits = [this] { return m_settings->confirmDiscardOrSave(); };
    m_launchCommands->setHooks(std::move(hooks));
    m_optionReactions = new OptionReactions(*this, m_prompts, secrets);
    m_gameFolder = new GameFolderLocator(*this, m_prompts, *m_optionReactions);
    new OptionPickers(*this, m_prompts, *m_optionReactions, *m_gameFolder);
    m_profiles = new ProfileCommands(*this, m_prompts, *menuBar()->findChild<QMenu*>(QStringLiteral("Options")),
                                     action(QStringLiteral("ChangeVarnokPath")));
    nameCommandLineControls(*this);
    nameEditableLists(*this);
    connect(action(QStringLiteral("CopyCommandLine")), &QAction::triggered, m_launchCommands,
            &LaunchCommands::copyCommandLine);

    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::applyTabRule);
    showFirstTab();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    delete m_about;
}

void MainWindow::buildControls()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setUsesScrollButtons(false); // all five tabs in one row
    m_tabs->setElideMode(Qt::ElideNone);
    const QStringList captions = tabCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        // Each page scrolls inside its tab when the window is smaller than the page.
        auto* scroll = new PageScrollArea;
        scroll->setObjectName(pageName(i) + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(false);
        // The page scrolls to the control that takes the focus; the area itself is no stop of the Tab chain.
        scroll->setFocusPolicy(Qt::NoFocus);
        auto* page = new QWidget;
        page->setObjectName(pageName(i));
        scroll->setWidget(page);
        m_tabs->addTab(scroll, captions[i]);
        m_controls.insert(pageName(i), page);
    }
    setCentralWidget(m_tabs);

    for (const ControlDef& def : m_layout) {
        QWidget* parent = def.parent.isEmpty() ? this : m_controls.value(def.parent);
        Q_ASSERT(parent);
        QWidget* widget = createWidget(def, parent);
        m_widgets.append(widget);
        if (!def.name.isEmpty()) {
            widget->setObjectName(def.name);
            m_controls.insert(def.name, widget);
        }
        widget->setEnabled(!def.disabled);
        if (def.hidden)
            widget->hide();
    }
    m_handles = Controls::bind(m_controls);
    m_handles.VarnokPath->setText(defaultGameFolder());
    // Both show what the program made; the user reads, selects and copies them but does not edit them.
    QPlainTextEdit* line = m_handles.CommandLine;
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->setFocusPolicy(Qt::StrongFocus);
    line->setTabChangesFocus(true);
    m_handles.OpenINIFile->setReadOnly(true);
    QLabel* warning = m_handles.CommandLineWarning;
    warning->setWordWrap(true);
    makeNotice(*warning);
}

void MainWindow::tieLabels()
{
    // A label names the field in its row: the next field on the same row of the same frame, past any small button.
    // Screen readers follow this relation; without it they speak an editable list by its text.
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        const ControlDef& label = m_layout[i];
        if (label.kind != ControlKind::Label)
            continue;
        for (qsizetype j = i + 1; j < m_layout.size(); ++j) {
            const ControlDef& next = m_layout[j];
            if (next.parent != label.parent || next.top != label.top)
                break;
            if (next.kind == ControlKind::Text || next.kind == ControlKind::Combo) {
                qobject_cast<QLabel*>(m_widgets[i])->setBuddy(m_widgets[j]);
                break;
            }
            if (next.kind != ControlKind::Button)
                break;
        }
    }
}

void MainWindow::showCommandLineWarning(const QString& text, const QString& field)
{
    QLabel* label = m_handles.CommandLineWarning;
    QPlainTextEdit* line = m_handles.CommandLine;
    if (label->text() == text && label->isHidden() == text.isEmpty())
        return;
    const QRect box(px(120, m_scale), px(240, m_scale), px(6855, m_scale), px(1125, m_scale));
    label->setText(text);
    if (text.isEmpty()) {
        label->hide();
        line->setGeometry(box);
        m_warnedField.clear();
        return;
    }
    const int height = std::min(label->heightForWidth(box.width()), box.height() / 2);
    label->setGeometry(box.left(), box.bottom() + 1 - height, box.width(), height);
    line->setGeometry(box.adjusted(0, 0, 0, -height - 2));
    // Coming to show, the notice is announced; while it shows, only a warning about another field is announced
    // afresh, not each key typed into the value it quotes.
    if (label->isHidden())
        label->show();
    else if (field != m_warnedField)
        announceNotice(*label);
    m_warnedField = field;
}

void MainWindow::placeControls()
{
    // One scale for the whole window: the smallest at which every caption fits, and never below 96 dots per inch.
    double scale = 1.0 / 15;
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        if (!m_layout[i].hidden)
            scale = std::max(scale, neededScale(m_layout[i], m_widgets[i]));
    }
    m_scale = std::ceil(scale * 1000) / 1000;

    QSize pageSize;
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        const ControlDef& def = m_layout[i];
        QWidget* w = m_widgets[i];
        const bool onPage = def.parent.startsWith(u"tab");
        const int top = onPage ? def.top - kPageTop : def.top;
        // The place as drawn, which pixels at the window's scale no longer tell exactly: listings of the window show
        // it.
        w->setProperty("twips", QRect(def.left, def.top, def.width, def.height));
        if (def.kind == ControlKind::Label) {
            // Labels are as large as their caption, centred on the height of a text row.
            w->adjustSize();
            w->move(px(def.left, m_scale), px(top, m_scale) + (px(285, m_scale) - w->height()) / 2);
        } else {
            w->setGeometry(px(def.left, m_scale), px(top, m_scale), px(def.width, m_scale), px(def.height, m_scale));
        }
        if (onPage)
            pageSize =
                pageSize.expandedTo(QSize(px(def.left + def.width + 120, m_scale), px(top + def.height + 60, m_scale)));
    }
    // Pages have no layout of their own, so the window's full size is worked out from them by hand; smaller, the
    // pages scroll.
    for (int i = 0; i < m_tabs->count(); ++i)
        m_controls.value(pageName(i))->setFixedSize(pageSize);
    layout()->invalidate();
    m_fullSize = sizeHint();
    setMinimumSize(m_fullSize.boundedTo(QSize(px(3000, m_scale), px(2500, m_scale))));
    placeOnScreen(this, m_fullSize, {});
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager's frame is known only now: a title bar that would stand above the screen's top comes down.
    if (!m_placedOnShow && !event->spontaneous()) {
        m_placedOnShow = true;
        keepOnScreen(this);
    }
}

void MainWindow::buildMenus()
{
    QHash<QString, QMenu*> byName;
    for (const MenuDef& def : menus()) {
        QMenu* menu = menuBar()->addMenu(def.caption);
        menu->setObjectName(def.name);
        byName.insert(def.name, menu);
    }
    for (const MenuItemDef& item : menuItems()) {
        QAction* action = nullptr;
        if (item.caption == u"-") {
            action = byName.value(item.menu)->addSeparator();
        } else {
            action = new QAction(item.caption, this);
            action->setShortcut(QKeySequence(item.shortcut));
            action->setCheckable(item.checkable);
            if (item.menu.isEmpty())
                menuBar()->addAction(action);
            else
                byName.value(item.menu)->addAction(action);
        }
        action->setObjectName(item.name);
        m_actions.insert(item.name, action);
    }
    // Ctrl+Q quits as it does everywhere on the desktop, beside the Ctrl+X of old.
    action(QStringLiteral("Exit"))
        ->setShortcuts({action(QStringLiteral("Exit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    connect(action(QStringLiteral("Exit")), &QAction::triggered, this, &QWidget::close);
    connect(action(QStringLiteral("About")), &QAction::triggered, this, &MainWindow::toggleAbout);

    m_launchCommands = new LaunchCommands(*this, m_prompts, m_launcher, *action(QStringLiteral("CloseOnLaunch")));
    connect(action(QStringLiteral("LaunchVarnok")), &QAction::triggered, m_launchCommands, &LaunchCommands::launch);
    connect(action(QStringLiteral("Batch")), &QAction::triggered, m_launchCommands, &LaunchCommands::saveBatch);
    connect(action(QStringLiteral("CloseOnLaunch")), &QAction::triggered, m_launchCommands,
            &LaunchCommands::storeCloseOnLaunch);
    if (QAction* runner = action(QStringLiteral("Runner")))
        connect(runner, &QAction::triggered, m_launchCommands, &LaunchCommands::editRunner);
}

void MainWindow::connectHelp()
{
    for (const LaunchField& field : launchFields()) {
        auto* button = qobject_cast<QPushButton*>(m_handles.byName(QString::fromLatin1(field.helpButton)));
        Q_ASSERT(button);
        // F1 gives the focused option's help, so the 38 buttons would only double the Tab chain; they stay
        // clickable and on the accessibility bus.
        button->setFocusPolicy(Qt::NoFocus);
        const QString text = QString::fromLatin1(field.helpText);
        connect(button, &QPushButton::clicked, this, [this, text] { m_prompts.information(text); });
    }
}

void MainWindow::showFirstTab()
{
    // The rule runs also when the tab is the first already, which sends no change.
    m_tabs->setCurrentIndex(0);
    applyTabRule(0);
}

void MainWindow::applyTabRule(int tab)
{
    const bool commandLine = tab == 0;
    for (const char* name : {"Batch", "LaunchVarnok"})
        action(QString::fromLatin1(name))->setEnabled(commandLine);
    for (const char* name : {"OpenINI", "Save", "SaveINI"})
        action(QString::fromLatin1(name))->setEnabled(!commandLine);
}

void MainWindow::toggleAbout()
{
    if (!m_about)
        m_about = new AboutBox(this, m_scale);
    if (m_about->isVisible())
        m_about->hide();
    else
        m_about->showCentered();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A menu shortcut belongs to the window, enabled or not: text fields bind Ctrl+C, Ctrl+X and, on a desktop, Ctrl+U
    // and other Ctrl letters to edits of their own. Claiming the override lets the shortcut map run an enabled item;
    // a disabled item's key comes back as a key press, which is eaten so that it does nothing at all.
    // Only copy and cut in a field with selected text keep their desktop meaning.
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (type == QEvent::KeyPress && key->keyCombination() == QKeyCombination(Qt::Key_F1) && widget &&
            widget->window() == this && showHelpFor(widget))
            return true;
        if (widget && widget->window() == this && isCopyOrCutOfSelection(widget, pressed)) {
            // Claimed for the field: a read-only one would not claim copy itself, and the menu item would run.
            if (type == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            return QMainWindow::eventFilter(watched, event);
        }
        if (widget && widget->window() == this && isMenuShortcut(pressed)) {
            if (type == QEvent::ShortcutOverride)
                event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setFolderCaption(const QString& folder)
{
    m_captionFolder = folder;
    setProfileCaption(m_captionProfile);
}

void MainWindow::setProfileCaption(const QString& profile)
{
    m_captionProfile = profile;
    // "[*]" is where the desktop shows its modified mark while the game settings have unsaved edits.
    // A "[*]" of a folder or profile name is doubled, which the title shows as it is.
    auto literal = [](QString text) { return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); };
    QString caption = QStringLiteral("[*]VarnokManager - ") + literal(m_captionFolder);
    if (!profile.isEmpty())
        caption += QStringLiteral(" - Profile: ") + literal(profile);
    setWindowTitle(caption);
}

bool MainWindow::saveAs(const QString& proposedName)
{
    return m_settings->saveAs(proposedName);
}

bool MainWindow::confirmDiscardOrSave()
{
    return m_settings->confirmDiscardOrSave();
}

bool MainWindow::isMenuShortcut(const QKeySequence& pressed) const
{
    for (const QAction* a : std::as_const(m_actions)) {
        if (a->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool MainWindow::isCopyOrCutOfSelection(QWidget* widget, const QKeySequence& pressed)
{
    if (pressed != QKeySequence(Qt::CTRL | Qt::Key_C) && pressed != QKeySequence(Qt::CTRL | Qt::Key_X))
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->hasSelectedText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return text->textCursor().hasSelection();
    return false;
}

bool MainWindow::showHelpFor(QWidget* widget)
{
    // The focused option, or the option whose list holds the focused line.
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        for (const LaunchField& field : launchFields()) {
            if (field.controlName() == name || QString::fromLatin1(field.helpButton) == name) {
                m_prompts.information(QString::fromLatin1(field.helpText));
                return true;
            }
        }
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Already closing (a prompt of the close is open, or it waits for the service): not a second time inside it.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const auto reset = qScopeGuard([this] { m_closing = false; });
    if (!confirmDiscardOrSave()) {
        event->ignore();
        return;
    }
    saveWindowState(*this);
    // The password typed last reaches the secret service before the program ends; its answer writes the file's note.
    {
        const InputShutOut shutOut(*this);
        m_optionReactions->finishPasswordWrites(kSecretAnswerWaitMs);
    }
    if (!findChild<PreferenceBusyNotice*>(QString(), Qt::FindDirectChildrenOnly)->closing()) {
        event->ignore();
        return;
    }
    if (m_about)
        m_about->close();
    QMainWindow::closeEvent(event);
}

#include "MainWindow.moc"
