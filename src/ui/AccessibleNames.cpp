#include "ui/AccessibleNames.h"

#include "options/LaunchOptions.h"
#include "ui/MainWindow.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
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

QAccessibleInterface* namedListFactory(const QString& className, QObject* object)
{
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
        QAccessible::installFactory(namedListFactory);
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
