// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

// The game's standard output and error of the last launch: $XDG_STATE_HOME/Tolvo/launch.log, else
// ~/.local/state/Tolvo/launch.log (on Windows in the local application data folder).
QString launchLogPath();

// Empties the launch log for a new launch, creating it (private to the user, since a game may print what its
// command line carries) and its folder (private too) where needed. The empty text, with the reason, when it cannot
// be used safely: a link or another user's file at its name.
QString startLaunchLog(QString* error = nullptr);

// Copies what the game appends to the launch log onto this program's standard error while the game runs, so that
// the output reaches a terminal too without tying the game to a pipe that would break when Tolvo ends.
//
// The copy runs on a thread of its own, in pieces of a fixed size: a standard error that nobody reads (a full pipe)
// holds up that thread alone, and only for a short wait, after which what it could not take is dropped (the log
// keeps it); memory stays flat whatever the game prints. The thread is stopped and joined as the program ends.
class LogEcho : public QObject {
    Q_OBJECT
public:
    LogEcho(QString path, QObject* parent);
    // The game has ended (or the window goes): the copy finishes what is there and stops.
    ~LogEcho() override;
    // Called when the game has ended: copies whatever is left, then stops.
    void pump();

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Writes up to `size` bytes of `data` to this process's standard error, waiting at most `waitMs` for it to take any
// (Unix; on Windows the write may block). The bytes written, or -1 when none could be.
qint64 echoToStandardError(const char* data, qint64 size, int waitMs);
