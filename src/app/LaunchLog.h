// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QTimer;

// The game's standard output and error of the last launch: $XDG_STATE_HOME/Tolvo/launch.log, else
// ~/.local/state/Tolvo/launch.log (on Windows in the local application data folder).
QString launchLogPath();

// Empties the launch log for a new launch, creating it (private to the user, since a game may print what its
// command line carries) and its folder where needed. The empty text when it cannot be written.
QString startLaunchLog();

// Copies what the game appends to the launch log onto this program's standard error while the game runs, so that
// the output reaches a terminal too without tying the game to a pipe that would break when Tolvo ends.
class LogEcho : public QObject {
    Q_OBJECT
public:
    LogEcho(QString path, QObject* parent);
    // Copies whatever is new; also called once more when the game has ended.
    void pump();

private:
    QString m_path;
    qint64 m_offset = 0;
    QTimer* m_timer = nullptr;
};
