#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

enum class FieldKind { Text, Combo, Check };

// The four option frames of the Command Line tab.
enum class OptionFrame { Url, Player, Server, Commands };

// One launch option: its control, where it sits, what it shows, where it is remembered and its help button.
struct LaunchField {
    const char* control;
    FieldKind kind;
    OptionFrame frame;
    const char* caption; // the label beside a text field, or the check box's own caption
    const char* key;     // preference key in section "Tolvo"
    const char* helpButton;
    const char* helpText;

    QString controlName() const { return QString::fromLatin1(control); }
    QString keyName() const { return QString::fromLatin1(key); }
};

// All 38 options in table order. The Commands check boxes appear in the order their switches are appended to the
// command line, the five key options likewise.
std::span<const LaunchField> launchFields();
const LaunchField* findLaunchField(QStringView control);

// Fixed lists of the two server combo boxes, in list order.
QStringList defaultPlayerChoices();
QStringList gameChoices();

// Window-level settings stored beside the options.
inline constexpr char kVarnokPathKey[] = "VarnokPath";
inline constexpr char kCloseOnLaunchKey[] = "CloseOnLaunch";

// The values of the options: the text of every text and combo field, the state of every check box, by control name.
class LaunchOptions {
public:
    QString text(const QString& control) const { return m_texts.value(control); }
    void setText(const QString& control, const QString& value) { m_texts.insert(control, value); }
    bool isChecked(const QString& control) const { return m_checked.contains(control); }
    void setChecked(const QString& control, bool checked)
    {
        if (checked)
            m_checked.insert(control);
        else
            m_checked.remove(control);
    }
    bool isSet(const LaunchField& field) const;

    bool operator==(const LaunchOptions&) const = default;

private:
    QHash<QString, QString> m_texts;
    QSet<QString> m_checked;
};
