#include "options/PreferenceStore.h"

#include "ini/FileSystem.h"
#include "ini/IniAccess.h"
#include "ini/Numbers.h"
#include "options/PendingPreferenceWrites.h"

QString checkStoredForm(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool checkFromStored(const QString& stored)
{
    const std::optional<double> number = LeadingNumber(stored);
    return number && roundHalfEven(*number) == 1.0;
}

QString closeOnLaunchStoredForm(bool checked)
{
    return checked ? QStringLiteral("True") : QStringLiteral("False");
}

bool closeOnLaunchFromStored(const QString& stored)
{
    return stored == u"True";
}

PreferenceStore::PreferenceStore(QString file) : m_file(std::move(file)) {}

QString PreferenceStore::readText(const QString& key) const
{
    if (const PendingPreferenceWrites* pending = PendingPreferenceWrites::active()) {
        if (const std::optional<QByteArray> kept = pending->kept(m_file, section(), key.toUtf8()))
            return QString::fromUtf8(*kept);
    }
    return QString::fromUtf8(ReadIniValue(section(), key.toUtf8(), m_file));
}

IniResult PreferenceStore::writeText(const QString& key, const QString& value) const
{
    if (PendingPreferenceWrites* pending = PendingPreferenceWrites::active())
        return pending->write(m_file, section(), key.toUtf8(), value.toUtf8());
    return WriteIniValue(section(), key.toUtf8(), value.toUtf8(), m_file);
}

IniResult PreferenceStore::keepPrivate() const
{
    QString error;
    if (!restrictToOwner(resolveIniPath(m_file), &error))
        return IniResult::failed(error);
    return {};
}

IniResult PreferenceStore::writeSecret(const QString& key, const QString& value) const
{
    if (!value.isEmpty()) {
        if (IniResult narrowed = keepPrivate(); !narrowed.ok())
            return narrowed;
    }
    return writeText(key, value);
}

bool PreferenceStore::readCloseOnLaunch() const
{
    return closeOnLaunchFromStored(readText(QString::fromLatin1(kCloseOnLaunchKey)));
}

IniResult PreferenceStore::writeCloseOnLaunch(bool checked) const
{
    return writeText(QString::fromLatin1(kCloseOnLaunchKey), closeOnLaunchStoredForm(checked));
}

LaunchOptions PreferenceStore::readOptions() const
{
    const IniBatch batch(m_file);
    LaunchOptions options;
    for (const LaunchField& field : launchFields()) {
        const PendingPreferenceWrites* pending = PendingPreferenceWrites::active();
        const std::optional<QByteArray> kept = pending ? pending->kept(m_file, section(), field.key) : std::nullopt;
        const QString stored = QString::fromUtf8(kept ? *kept : batch.read(section(), field.key));
        if (field.kind == FieldKind::Check)
            options.setChecked(field.controlName(), checkFromStored(stored));
        else
            options.setText(field.controlName(), stored);
    }
    return options;
}
