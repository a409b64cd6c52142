// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchLog.h"

#include "app/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

QString launchLogPath()
{
#ifdef Q_OS_WIN
    // %LOCALAPPDATA% as the environment gives it, as the preference file follows %APPDATA%: Qt asks the shell for the
    // profile's folder and ignores the variable.
    QString state = qEnvironmentVariable("LOCALAPPDATA");
    if (!QDir::isAbsolutePath(state))
        state = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    // Qt 6.4 knows no state location yet; the XDG rule: an absolute $XDG_STATE_HOME, else ~/.local/state.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
#endif
    return QDir::cleanPath(state + u'/' + AppInfo::title() + QStringLiteral("/launch.log"));
}

QString startLaunchLog()
{
    const QString path = launchLogPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

LogEcho::LogEcho(QString path, QObject* parent) : QObject(parent), m_path(std::move(path)), m_timer(new QTimer(this))
{
    m_timer->setInterval(250);
    connect(m_timer, &QTimer::timeout, this, &LogEcho::pump);
    m_timer->start();
}

void LogEcho::pump()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Another launch may have emptied the log meanwhile.
    if (file.size() < m_offset)
        m_offset = file.size();
    if (file.size() == m_offset || !file.seek(m_offset))
        return;
    const QByteArray bytes = file.read(file.size() - m_offset);
    m_offset += bytes.size();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}
