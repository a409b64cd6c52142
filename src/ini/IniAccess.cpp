#include "ini/IniAccess.h"

#include "ini/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString configFolder()
{
#ifdef Q_OS_WIN
    const QString base = qEnvironmentVariable("APPDATA", QDir::homePath());
#else
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
#endif
    return QDir::cleanPath(base + QStringLiteral("/Tolvo"));
}

namespace {

bool isBareName(const QString& file)
{
#ifdef Q_OS_WIN
    return !file.contains(u'/') && !file.contains(u'\\') && !file.contains(u':');
#else
    return !file.contains(u'/');
#endif
}

} // namespace

QString resolveIniPath(const QString& file)
{
    if (file.isEmpty() || !isBareName(file))
        return file;
    return configFolder() + u'/' + file;
}

QByteArray ReadIniValue(QByteArrayView section, QByteArrayView key, const QString& file, EightBit form)
{
    QByteArray content;
    if (readWholeFile(resolveIniPath(file), &content) != ReadStatus::Ok)
        return {};
    return IniFile::fromBytes(content, form).value(section, key);
}

IniResult WriteIniValue(QByteArrayView section, QByteArrayView key, QByteArrayView value, const QString& file,
                        EightBit form)
{
    IniBatch batch(file, form);
    const IniResult result = batch.write(section, key, value);
    if (!result.ok())
        return result;
    const IniResult saved = batch.commit();
    return saved.ok() ? result : saved;
}

IniBatch::IniBatch(const QString& file, EightBit form) : m_path(resolveIniPath(file)), m_form(form), m_file(form)
{
    QByteArray content;
    switch (readWholeFile(m_path, &content, &m_loadError)) {
    case ReadStatus::Ok:
        m_file = IniFile::fromBytes(content, form);
        break;
    case ReadStatus::Missing:
        break;
    case ReadStatus::Failed:
        m_loadFailed = true;
        break;
    }
}

void IniBatch::replaceContent(const QByteArray& content)
{
    m_file = IniFile::fromBytes(content, m_form);
    m_loadFailed = false;
    m_loadError.clear();
    m_replaced = true;
}

IniResult IniBatch::write(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    if (m_loadFailed)
        return IniResult::failed(m_loadError);
    if (m_path.isEmpty())
        return IniResult::failed(QStringLiteral("no file name given"));
    return m_file.setValue(section, key, value);
}

IniResult IniBatch::commit()
{
    if (m_loadFailed)
        return IniResult::failed(m_loadError);
    if (!m_file.isModified() && !m_replaced)
        return {IniResult::Unchanged, {}};
    // Our own configuration folder is created on first use; any other missing folder makes the write fail. The
    // preferences may hold a server password, so the folder and a new file are private to the user.
    const bool ours = m_path.startsWith(configFolder() + u'/');
    const auto userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (ours && !QFileInfo::exists(configFolder())) {
        QDir().mkpath(QFileInfo(configFolder()).absolutePath());
        QDir().mkdir(configFolder(), userOnly | QFileDevice::ExeOwner);
    }
    const bool created = !QFileInfo::exists(m_path);
    QString error;
    if (!writeFileAtomically(m_path, m_file.toBytes(), &error))
        return IniResult::failed(error);
    if (ours && created)
        QFile::setPermissions(m_path, userOnly);
    m_replaced = false;
    return {IniResult::Written, {}};
}
