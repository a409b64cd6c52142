// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleNames.h"

#include "options/LaunchOptions.h"
#include "ui/Controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char kNoticeProperty[] = "tolvoNotice";

// An editable list as a screen reader sees it: named by its accessible name, valued by its text, and opened by the
// "show menu" action. Its children are the popup's list, with the items, and the line, as with Qt's own combo box:
// the popup is a window of its own that the application's tree leaves out, so only this way can a screen reader
// browse the items and tell "n of m".
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }

    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QLineEdit* line = combo()->lineEdit();
        if (line && line->rect().contains(line->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    // The box hands its focus to its line, which is what a screen reader reads from.
    QAccessibleInterface* focusChild() const override { return combo()->lineEdit() ? child(1) : nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = combo()->isEditable();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A page tab as a screen reader sees it: the one showing is the selected one. Qt's own marks it only as focused.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageTabAccessible(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QObject* object() const override { return nullptr; }
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            QString name = m_bar->accessibleTabName(m_index);
            if (name.isEmpty())
                name = m_bar->tabText(m_index).remove(u'&');
            return name;
        }
        if (t == QAccessible::Description)
            return m_bar->tabToolTip(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_bar->tabRect(m_index);
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_index == m_bar->currentIndex();
        s.focused = s.selected && m_bar->hasFocus();
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.invisible = !m_bar->isVisible();
        s.offscreen = !m_bar->isVisible() || !m_bar->rect().intersects(m_bar->tabRect(m_index));
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tab row: its pages as children, each registered once so that it keeps its identity for the bus.
class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar* bar() const { return static_cast<QTabBar*>(object()); }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (!m_tabs.contains(index))
            m_tabs.insert(index, QAccessible::registerAccessibleInterface(new PageTabAccessible(bar(), index)));
        return QAccessible::accessibleInterface(m_tabs.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }

private:
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// A message that appears beside the controls (a warning about the command line): a notification, which screen
// readers announce when it shows, named by its text.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(object());
        if (t == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }
};

// An editable list whose popup opens on the item its text names, or on the first: Qt opens it on the item chosen
// last, which may not be the text shown, or on none, and then a screen reader says nothing until an arrow is pressed.
class EditableList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        // The popup's list tells when it comes and goes, whichever way it closes (Escape, a click elsewhere, a pick).
        if (!m_watchedView) {
            m_watchedView = view();
            m_watchedView->installEventFilter(this);
        }
        // The item that the text names exactly becomes the list's own current item, quietly (the text stays as it
        // is), so that the popup opens on it and the first item announced is the right one.
        if (const int exact = findText(currentText(), Qt::MatchExactly); exact >= 0 && exact != currentIndex()) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(exact);
        }
        QComboBox::showPopup();
        if (count() == 0)
            return;
        int row = findText(currentText(), Qt::MatchExactly);
        if (row < 0)
            row = findText(currentText(), Qt::MatchFixedString);
        // The view has the focus by now, and a screen reader was told of the list alone: made current afresh, the
        // item is announced as the focus.
        view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        view()->setCurrentIndex(model()->index(std::max(row, 0), modelColumn(), rootModelIndex()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A screen reader says "expanded" or "collapsed" as the popup opens and closes.
        if (watched == m_watchedView && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            QAccessible::State changed;
            changed.expanded = true;
            QAccessibleStateChangeEvent change(this, changed);
            QAccessible::updateAccessibility(&change);
        }
        return QComboBox::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractItemView> m_watchedView;
};

QAccessibleInterface* tolvoAccessibleFactory(const QString& className, QObject* object)
{
    if (className == u"QLabel") {
        if (auto* label = qobject_cast<QLabel*>(object); label && label->property(kNoticeProperty).toBool())
            return new NoticeAccessible(label);
        return nullptr;
    }
    if (className == u"QTabBar") {
        if (auto* bar = qobject_cast<QTabBar*>(object))
            return new TabBarAccessible(bar);
        return nullptr;
    }
    if (className != u"QComboBox")
        return nullptr;
    auto* combo = qobject_cast<QComboBox*>(object);
    // Every editable list: its interface may be asked for before it is named, and one made then is kept.
    if (!combo || !combo->isEditable())
        return nullptr;
    return new NamedListAccessible(combo);
}

} // namespace

void installAccessibleNames()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(tolvoAccessibleFactory);
    installed = true;
}

QComboBox* newEditableList(QWidget* parent)
{
    auto* combo = new EditableList(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void makeNotice(QLabel& label)
{
    label.setProperty(kNoticeProperty, true);
    // An interface made before (a plain label's) would be kept: it goes, and the next one asked for is the notice's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
        made && made->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announceNotice(QLabel& label)
{
    // Screen readers announce a notification when it comes to show; a new text in one that shows is told that way.
    QAccessibleEvent event(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void nameEditableLists(QWidget& window)
{
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (!combo->isEditable() || combo->accessibleName().isEmpty())
            continue;
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
}

void nameCommandLineControls(const Controls& controls)
{
    for (const LaunchField& field : launchFields()) {
        QString name = QCoreApplication::translate("LaunchOptions", field.caption);
        if (name.endsWith(u':'))
            name.chop(1);
        controls.byName(field.controlName())->setAccessibleName(name);
        controls.byName(QString::fromLatin1(field.helpButton))
            ->setAccessibleName(QCoreApplication::translate("AccessibleNames", "Help: %1").arg(name));
    }
    const struct {
        QWidget* control;
        const char* name;
    } others[] = {{controls.CommandLine, QT_TRANSLATE_NOOP("AccessibleNames", "Command Line")},
                  {controls.Command39, QT_TRANSLATE_NOOP("AccessibleNames", "Pick LOG file")},
                  {controls.Command40, QT_TRANSLATE_NOOP("AccessibleNames", "Clear INI")},
                  {controls.Command41, QT_TRANSLATE_NOOP("AccessibleNames", "Clear READINI")}};
    for (const auto& other : others)
        other.control->setAccessibleName(QCoreApplication::translate("AccessibleNames", other.name));
}

#include "AccessibleNames.moc"
