// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowForm.h"

#include "app/GameFolder.h"
#include "ui/AccessibleNames.h"
#include "ui/NumberPair.h"
#include "ui/WindowState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

WindowForm::WindowForm(QMainWindow& window) : m_window(window), m_layout(mainWindowLayout())
{
    // The tab of every control, through its frame: the settings pages' controls are made later.
    QHash<QString, int> tabOf;
    for (int i = 0; i < tabCaptions().size(); ++i)
        tabOf.insert(pageName(i), i);
    m_tabOf.reserve(m_layout.size());
    for (const ControlDef& def : std::as_const(m_layout)) {
        const int tab = def.parent.isEmpty() ? -1 : tabOf.value(def.parent, -1);
        if (def.kind == ControlKind::Frame)
            tabOf.insert(def.name, tab);
        m_tabOf.append(tab);
    }
    m_widgets.fill(nullptr, m_layout.size());
    build();
}

bool WindowForm::onSettingsPage(qsizetype index) const
{
    return m_tabOf[index] > 0;
}

QWidget* WindowForm::make(qsizetype index)
{
    const ControlDef& def = m_layout[index];
    QWidget* parent = def.parent.isEmpty() ? &m_window : m_named.value(def.parent);
    Q_ASSERT(parent);
    QWidget* widget = createWidget(def, parent);
    m_widgets[index] = widget;
    if (!def.name.isEmpty()) {
        widget->setObjectName(def.name);
        m_named.insert(def.name, widget);
    }
    widget->setEnabled(!def.disabled);
    if (def.hidden)
        widget->hide();
    return widget;
}

void WindowForm::build()
{
    m_tabs = new QTabWidget(&m_window);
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
        m_named.insert(pageName(i), page);
        m_pages.append(page);
        // A settings page's controls are made when it first comes to show, before it paints or takes the focus.
        if (i > 0)
            scroll->installEventFilter(&m_onDemand);
    }
    m_window.setCentralWidget(m_tabs);

    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        if (!onSettingsPage(i))
            make(i);
    }
    m_controls = Controls::bind(m_named);
    m_controls.VarnokPath->setText(defaultGameFolder());
    // Both show what the program made; the user reads, selects and copies them but does not edit them.
    QPlainTextEdit* line = m_controls.CommandLine;
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->setFocusPolicy(Qt::StrongFocus);
    line->setTabChangesFocus(true);
    QLabel* warning = m_controls.CommandLineWarning;
    warning->setWordWrap(true);
    makeNotice(*warning);
}

void WindowForm::buildSettingsPages()
{
    if (m_settingsBuilt)
        return;
    m_settingsBuilt = true;
    // Made in table order, so that each page's Tab chain reads as it did when every page was made at once.
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        if (!onSettingsPage(i))
            continue;
        QWidget* widget = make(i);
        placeOne(i);
        // Children made inside a page that shows already are shown by hand.
        if (!m_layout[i].hidden)
            widget->show();
    }
    m_controls = Controls::bind(m_named);
    m_controls.OpenINIFile->setReadOnly(true);
    tieLabels();
    for (const std::function<void()>& ready : std::as_const(m_whenBuilt))
        ready();
    for (const std::function<void()>& ready : std::as_const(m_lastWhenBuilt))
        ready();
}

void WindowForm::whenSettingsPagesBuilt(std::function<void()> ready, bool last)
{
    if (m_settingsBuilt) {
        ready();
        return;
    }
    (last ? m_lastWhenBuilt : m_whenBuilt).append(std::move(ready));
}

void WindowForm::tieLabels()
{
    // A label names the field in its row: the next field on the same row of the same frame, past any small button.
    // Screen readers follow this relation; without it they speak an editable list by its text.
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        const ControlDef& label = m_layout[i];
        if (label.kind != ControlKind::Label || !m_widgets[i])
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

void WindowForm::showCommandLineWarning(const QString& text, const QString& field)
{
    QLabel* label = m_controls.CommandLineWarning;
    QPlainTextEdit* line = m_controls.CommandLine;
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

double WindowForm::settingsPagesScale() const
{
    // The settings pages' controls are not made yet, but their captions decide the scale as much as the first
    // page's do. One stand-in of each kind measures them, inside a frame and a page of the first tab, so that it
    // takes the font a real one would.
    QWidget* page = m_pages.first();
    QWidget* frame = m_named.value(QStringLiteral("Frame1"));
    QHash<int, QWidget*> standIns;
    double scale = 0;
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        const ControlDef& def = m_layout[i];
        if (!onSettingsPage(i) || def.hidden)
            continue;
        const bool inFrame = !def.parent.startsWith(u"tab");
        const int key = static_cast<int>(def.kind) * 2 + (inFrame ? 1 : 0);
        QWidget*& standIn = standIns[key];
        if (!standIn)
            standIn = createWidget(def, inFrame ? frame : page);
        if (auto* check = qobject_cast<QCheckBox*>(standIn))
            check->setText(def.caption);
        scale = std::max(scale, neededScale(def, standIn));
    }
    qDeleteAll(standIns);
    return scale;
}

void WindowForm::placeOne(qsizetype index)
{
    const ControlDef& def = m_layout[index];
    QWidget* w = m_widgets[index];
    const bool onPage = def.parent.startsWith(u"tab");
    const int top = onPage ? def.top - kPageTop : def.top;
    // The place as drawn, which pixels at the window's scale no longer tell exactly: listings of the window show it.
    w->setProperty("twips", QRect(def.left, def.top, def.width, def.height));
    if (def.kind == ControlKind::Label) {
        // Labels are as large as their caption, centred on the height of a text row.
        w->adjustSize();
        w->move(px(def.left, m_scale), px(top, m_scale) + (px(285, m_scale) - w->height()) / 2);
    } else {
        w->setGeometry(px(def.left, m_scale), px(top, m_scale), px(def.width, m_scale), px(def.height, m_scale));
    }
}

void WindowForm::place()
{
    // One scale for the whole window: the smallest at which every caption fits, and never below 96 dots per inch.
    double scale = 1.0 / 15;
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        if (!m_layout[i].hidden && m_widgets[i])
            scale = std::max(scale, neededScale(m_layout[i], m_widgets[i]));
    }
    if (!m_settingsBuilt)
        scale = std::max(scale, settingsPagesScale());
    m_scale = std::ceil(scale * 1000) / 1000;

    QSize pageSize;
    for (qsizetype i = 0; i < m_layout.size(); ++i) {
        const ControlDef& def = m_layout[i];
        if (m_widgets[i])
            placeOne(i);
        const int top = def.top - kPageTop;
        if (def.parent.startsWith(u"tab"))
            pageSize =
                pageSize.expandedTo(QSize(px(def.left + def.width + 120, m_scale), px(top + def.height + 60, m_scale)));
    }
    // Pages have no layout of their own, so the window's full size is worked out from them by hand; smaller, the
    // pages scroll.
    for (QWidget* page : std::as_const(m_pages))
        page->setFixedSize(pageSize);
    m_window.layout()->invalidate();
    m_fullSize = m_window.sizeHint();
    m_window.setMinimumSize(m_fullSize.boundedTo(QSize(px(3000, m_scale), px(2500, m_scale))));
    placeOnScreen(&m_window, m_fullSize, m_fullSize, {});
    tieLabels();
}

PagesOnDemand::PagesOnDemand(std::function<void()> build, QObject* parent) : QObject(parent), m_build(std::move(build))
{
    QAccessible::installActivationObserver(this);
}

PagesOnDemand::~PagesOnDemand()
{
    QAccessible::removeActivationObserver(this);
}

void PagesOnDemand::accessibilityActiveChanged(bool active)
{
    if (active)
        m_build();
}

bool PagesOnDemand::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        m_build();
    return QObject::eventFilter(watched, event);
}

#include "WindowForm.moc"
