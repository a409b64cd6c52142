// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchLog.h"

#include "app/AppInfo.h"
#include "host/Host.h"
#include "ini/files/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

QString launchLogPath()
{
    return QDir::cleanPath(stateBaseFolder() + u'/' + AppInfo::title() + QStringLiteral("/launch.log"));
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
    bool ended = false;    // the game has ended: copy what is left, then stop
    bool stopped = false;  // the program ends: stop now
    bool finished = false; // the thread has returned
};

namespace {

constexpr qint64 kEchoPiece = qint64{64} * 1024;
constexpr auto kEchoInterval = std::chrono::milliseconds(250);
// How long a piece waits for a standard error that takes nothing (a full pipe nobody reads) before it is dropped.
constexpr int kEchoWriteWaitMs = 200;
// How long the end of the program waits for the echo threads to return.
constexpr auto kEchoStopWait = std::chrono::seconds(2);

// Copies the new part of the log in pieces until the game has ended and everything is copied, or the program ends.
// Output that standard error does not take in time is dropped, up to what the log holds then: the log keeps all of
// it, and the copy must neither fall ever further behind nor hold up the end.
void echoLoop(const std::shared_ptr<LogEcho::State>& state)
{
    QFile file(state->path);
    qint64 offset = 0;
    QByteArray piece(kEchoPiece, Qt::Uninitialized);
    auto stopped = [&] {
        std::lock_guard lock(state->mutex);
        return state->stopped;
    };
    while (true) {
        bool ended;
        {
            std::unique_lock lock(state->mutex);
            ended = state->ended;
            if (state->stopped)
                break;
        }
        bool stuck = false;
        if (file.isOpen() || file.open(QIODevice::ReadOnly)) {
            while (!stuck && !stopped()) {
                // Another launch may have emptied the log meanwhile.
                if (file.size() < offset)
                    offset = file.size();
                if (!file.seek(offset))
                    break;
                const qint64 got = file.read(piece.data(), kEchoPiece);
                if (got <= 0)
                    break;
                qint64 done = 0;
                while (done < got && !stopped()) {
                    const qint64 written = echoToStandardError(piece.constData() + done, got - done, kEchoWriteWaitMs);
                    if (written <= 0) {
                        stuck = true;
                        break;
                    }
                    done += written;
                }
                offset += stuck ? file.size() - offset : got;
            }
        }
        if (ended)
            break;
        std::unique_lock lock(state->mutex);
        state->wake.wait_for(lock, kEchoInterval, [&] { return state->ended || state->stopped; });
    }
    std::lock_guard lock(state->mutex);
    state->finished = true;
    state->wake.notify_all();
}

// The echo threads of this run. Each is stopped and joined as the program ends, so that none runs on while Qt is
// taken down; one that has returned by itself is joined when the next one starts.
class EchoThreads {
public:
    static EchoThreads& instance()
    {
        static EchoThreads threads;
        return threads;
    }

    void start(const std::shared_ptr<LogEcho::State>& state)
    {
        std::lock_guard lock(m_mutex);
        if (!m_hooked) {
            m_hooked = true;
            // aboutToQuit where the event loop ends the program; the post routine where the application object goes
            // without it (a test).
            if (QCoreApplication* app = QCoreApplication::instance())
                QObject::connect(app, &QCoreApplication::aboutToQuit, [] { instance().stopAll(); });
            qAddPostRoutine([] { instance().stopAll(); });
        }
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (isFinished(*it->first)) {
                it->second.join();
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
        m_threads.emplace_back(state, std::thread([state] { echoLoop(state); }));
    }

    void stopAll()
    {
        std::vector<std::pair<std::shared_ptr<LogEcho::State>, std::thread>> threads;
        {
            std::lock_guard lock(m_mutex);
            threads.swap(m_threads);
        }
        const auto until = std::chrono::steady_clock::now() + kEchoStopWait;
        for (auto& entry : threads) {
            const std::shared_ptr<LogEcho::State>& state = entry.first;
            std::thread& thread = entry.second;
            std::unique_lock lock(state->mutex);
            state->stopped = true;
            state->wake.notify_all();
            // Returns within one piece's wait; a thread blocked in a write that cannot be limited (Windows) is left.
            if (state->wake.wait_until(lock, until, [&state] { return state->finished; })) {
                lock.unlock();
                thread.join();
            } else {
                lock.unlock();
                thread.detach();
            }
        }
    }

    ~EchoThreads() { stopAll(); }

private:
    static bool isFinished(LogEcho::State& state)
    {
        std::lock_guard lock(state.mutex);
        return state.finished;
    }

    std::mutex m_mutex;
    std::vector<std::pair<std::shared_ptr<LogEcho::State>, std::thread>> m_threads;
    bool m_hooked = false;
};

} // namespace

LogEcho::LogEcho(QString path, QObject* parent) : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->path = std::move(path);
    EchoThreads::instance().start(m_state);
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
