// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchLog.h"

#include "app/AppInfo.h"
#include "ini/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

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

QString startLaunchLog(QString* error)
{
    // The game's output is opened by name later (the child's standard channels): safe only because the folder is
    // the user's own and private, where nobody else can put a link at that name meanwhile.
    const QString path = launchLogPath();
    if (!startPrivateFile(path, error))
        return {};
    return path;
}

struct LogEcho::State {
    QString path;
    std::mutex mutex;
    std::condition_variable wake;
    bool ended = false;
};

namespace {

constexpr qint64 kEchoPiece = 64 * 1024;
constexpr auto kEchoInterval = std::chrono::milliseconds(250);

// Copies the new part of the log in pieces until the game has ended and everything is copied.
void echoLoop(const std::shared_ptr<LogEcho::State>& state)
{
    QFile file(state->path);
    qint64 offset = 0;
    QByteArray piece(kEchoPiece, Qt::Uninitialized);
    while (true) {
        bool ended;
        {
            std::unique_lock lock(state->mutex);
            ended = state->ended;
        }
        if (file.isOpen() || file.open(QIODevice::ReadOnly)) {
            while (true) {
                // Another launch may have emptied the log meanwhile.
                if (file.size() < offset)
                    offset = file.size();
                if (!file.seek(offset))
                    break;
                const qint64 got = file.read(piece.data(), kEchoPiece);
                if (got <= 0)
                    break;
                offset += got;
                // Blocks while standard error is full: only this thread waits.
                std::fwrite(piece.constData(), 1, static_cast<size_t>(got), stderr);
                std::fflush(stderr);
            }
        }
        if (ended)
            return;
        std::unique_lock lock(state->mutex);
        state->wake.wait_for(lock, kEchoInterval, [&] { return state->ended; });
    }
}

} // namespace

LogEcho::LogEcho(QString path, QObject* parent) : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->path = std::move(path);
    // Detached: a thread blocked on a standard error that nobody reads must not hold up the end of the program.
    std::thread([state = m_state] { echoLoop(state); }).detach();
}

LogEcho::~LogEcho()
{
    pump();
}

void LogEcho::pump()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->ended = true;
    }
    m_state->wake.notify_all();
}
