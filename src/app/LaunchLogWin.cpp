// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchLog.h"

#include <cstdio>

qint64 echoToStandardError(const char* data, qint64 size, int)
{
    // A Windows pipe offers no wait with a limit that stdio would honour: the echo thread may block here, alone; it
    // is not waited for past its stop at the program's end.
    const size_t written = std::fwrite(data, 1, static_cast<size_t>(size), stderr);
    std::fflush(stderr);
    return written == 0 ? -1 : static_cast<qint64>(written);
}
