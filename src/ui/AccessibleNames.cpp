// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleNames.h"

#include "options/LaunchOptions.h"
#include "ui/MainWindow.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

namespace {

// An editable list as a screen reader sees it: named by its accessible name, valued by its text, and opened by the
// "show menu" action.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }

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

QAccessibleInterface* tolvoAccessibleFactory(const QString& className, QObject* object)
{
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

void nameEditableLists(MainWindow& window)
{
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (!combo->isEditable() || combo->accessibleName().isEmpty())
            continue;
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
}

void nameCommandLineControls(MainWindow& window)
{
    for (const LaunchField& field : launchFields()) {
        QString name = QString::fromLatin1(field.caption);
        if (name.endsWith(u':'))
            name.chop(1);
        window.control(field.controlName())->setAccessibleName(name);
        window.control(QString::fromLatin1(field.helpButton))->setAccessibleName(QStringLiteral("Help: ") + name);
    }
    const struct {
        const char* control;
        const char* name;
    } others[] = {{"CommandLine", "Command Line"},
                  {"Command39", "Pick LOG file"},
                  {"Command40", "Clear INI"},
                  {"Command41", "Clear READINI"}};
    for (const auto& other : others)
        window.control(QString::fromLatin1(other.control))->setAccessibleName(QString::fromLatin1(other.name));
}
