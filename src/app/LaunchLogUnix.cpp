// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchLog.h"

#include <algorithm>
#include <cerrno>

#include <limits.h>
#include <poll.h>
#include <unistd.h>

qint64 echoToStandardError(const char* data, qint64 size, int waitMs)
{
    // Straight to the descriptor, never through stdio: a write blocked there would hold stdio's lock on stderr, and
    // every warning of the window's thread would wait behind it. Waiting is done in poll() alone, with a limit; no
    // more than PIPE_BUF bytes go at a time, which a pipe that poll() calls writable takes without blocking.
    pollfd out{STDERR_FILENO, POLLOUT, 0};
    int ready;
    do
        ready = ::poll(&out, 1, waitMs);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
        return -1;
    ssize_t written;
    do
        written = ::write(STDERR_FILENO, data, static_cast<size_t>(std::min<qint64>(size, PIPE_BUF)));
    while (written < 0 && errno == EINTR);
    return written < 0 ? -1 : written;
}
