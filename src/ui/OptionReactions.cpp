#include "ui/OptionReactions.h"

#include "app/SecretStore.h"
#include "options/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/SingleLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kPassword = QStringLiteral("password");

QString fieldText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return {};
}

QCheckBox* checkBox(const MainWindow& window, const char* name)
{
    return qobject_cast<QCheckBox*>(window.control(QString::fromLatin1(name)));
}

} // namespace

CurrentLaunch currentLaunch(const MainWindow& window)
{
    CurrentLaunch launch;
    for (const LaunchField& field : launchFields()) {
        QWidget* control = window.control(field.controlName());
        if (field.kind == FieldKind::Check)
            launch.options.setChecked(field.controlName(), qobject_cast<QCheckBox*>(control)->isChecked());
        else
            launch.options.setText(field.controlName(), fieldText(control));
    }
    launch.gameFolder = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(kVarnokPathKey)))->text();
    return launch;
}

OptionReactions::OptionReactions(MainWindow& window) : QObject(&window), m_window(window)
{
    for (const LaunchField& field : launchFields()) {
        QWidget* control = window.control(field.controlName());
        Q_ASSERT(control);
        auto run = [this, &field] { react(field); };
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            keepSingleLine(*edit);
            connect(edit, &QLineEdit::textChanged, this, run);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // A choice from the list sets the text as well, so the one signal serves typing and choosing.
            keepSingleLine(*combo);
            connect(combo, &QComboBox::editTextChanged, this, run);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            connect(check, &QCheckBox::toggled, this, run);
        }
    }
    // Passwords are masked wherever they are shown: the player's here, the five game types' administrator ones on
    // the Game Settings tab.
    for (const char* name :
         {"password", "dmAdminPassword", "dkAdminPassword", "cAdminPassword", "kAdminPassword", "tAdminPassword"}) {
        if (auto* edit = qobject_cast<QLineEdit*>(window.control(QString::fromLatin1(name))))
            edit->setEchoMode(QLineEdit::Password);
    }
    updatePasswordToolTip();
}

void OptionReactions::setSecretStore(SecretStore* secrets)
{
    m_secrets = secrets;
    updatePasswordToolTip();
}

bool OptionReactions::keepsPasswordInPreferences() const
{
    return !m_secrets || !m_secrets->isAvailable();
}

void OptionReactions::updatePasswordToolTip()
{
    if (QWidget* password = m_window.control(kPassword)) {
        password->setToolTip(keepsPasswordInPreferences()
                                 ? tr("No secret service runs on this desktop: the password is kept in Tolvo's own "
                                      "preference file, which only you can read.")
                                 : tr("The password is kept in the desktop's secret service."));
    }
}

QString OptionReactions::storedPassword()
{
    const QString inFile = m_store.readText(kPassword);
    if (keepsPasswordInPreferences())
        return inFile;
    if (!inFile.isEmpty()) {
        // Only once the service holds it does the file let go of it.
        if (m_secrets->write(kPassword, inFile))
            m_store.writeText(kPassword, QString());
        return inFile;
    }
    return m_secrets->read(kPassword).value_or(QString());
}

void OptionReactions::storePassword(const QString& text)
{
    if (!keepsPasswordInPreferences() && m_secrets->write(kPassword, text)) {
        if (!m_store.readText(kPassword).isEmpty())
            m_store.writeText(kPassword, QString());
        return;
    }
    m_store.writeText(kPassword, text);
}

void OptionReactions::store(const QString& control)
{
    const LaunchField* field = findLaunchField(control);
    if (!field)
        return;
    QWidget* widget = m_window.control(control);
    if (field->kind == FieldKind::Check)
        m_store.writeChecked(field->keyName(), qobject_cast<QCheckBox*>(widget)->isChecked());
    else if (control == kPassword)
        storePassword(fieldText(widget));
    else
        m_store.writeText(field->keyName(), fieldText(widget));
}

void OptionReactions::refreshCmdLine()
{
    CurrentLaunch launch = currentLaunch(m_window);
    if (!launch.options.text(kPassword).isEmpty())
        launch.options.setText(kPassword, QString::fromLatin1(kMaskedPassword));
    auto* box = qobject_cast<QPlainTextEdit*>(m_window.control(QStringLiteral("CommandLine")));
    // Setting the text lays the box out anew, and start-up recomposes many times over: only a new line is set.
    const QString line = composeCommandLine(launch.options, launch.gameFolder);
    if (box->toPlainText() != line)
        box->setPlainText(line);
}

void OptionReactions::react(const LaunchField& field)
{
    const QString name = field.controlName();
    if (name == u"server_site_name_com") {
        // An address names a remote server, whose start page is its index.
        qobject_cast<QLineEdit*>(m_window.control(QStringLiteral("levelname")))->setText(QStringLiteral("Index.vnk"));
        store(name);
        refreshCmdLine();
    } else if (name == u"listen") {
        // A listen server and a dedicated server exclude each other; the store agrees with the boxes afterwards.
        store(name);
        if (checkBox(m_window, "listen")->isChecked()) {
            checkBox(m_window, "server")->setChecked(false);
            store(QStringLiteral("server"));
        }
        refreshCmdLine();
    } else if (name == u"server") {
        refreshCmdLine();
        store(name);
        if (checkBox(m_window, "server")->isChecked()) {
            checkBox(m_window, "listen")->setChecked(false);
            store(QStringLiteral("listen"));
        }
    } else {
        store(name);
        refreshCmdLine();
    }
}
