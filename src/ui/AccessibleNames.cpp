#include "ui/AccessibleNames.h"

#include "options/LaunchOptions.h"
#include "ui/MainWindow.h"

#include <QWidget>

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
