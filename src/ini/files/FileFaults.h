// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A way for tests to make one system call of the file layer fail as a failing disk, a full one or a lost lock would,
// and to count the calls (after SQLite's I/O-error testing). Every such call of the file layer asks first; without a
// hook, which is how the program runs, the question costs one load.

#include <atomic>
#include <cerrno>

enum class FileCall {
    Open,       // opening or creating a file (the temporary file, a file written in place, the lock file)
    Write,      // writing bytes, reserving space, cutting a file short
    Sync,       // fsync of a file
    Close,      // closing a written file, which can report a failed write
    Mode,       // changing a file's owner or mode
    Rename,     // the rename that replaces a file
    FolderSync, // fsync of the folder after a rename
    Lock,       // flock of the lock file or of the file itself
};

// The error number that the call fails with, or 0 for the call to go ahead. `name` is the file's name as bytes.
using FileFaultHook = int (*)(FileCall call, const char* name);

namespace filesystem_detail {
inline std::atomic<FileFaultHook> g_fileFaultHook{nullptr};
} // namespace filesystem_detail

// Installs the hook (nullptr: none); the test that installs one removes it.
inline void setFileFaultHook(FileFaultHook hook)
{
    filesystem_detail::g_fileFaultHook.store(hook, std::memory_order_relaxed);
}

// 0, or the error number the call must fail with (errno is then set to it).
inline int injectedFileFault(FileCall call, const char* name)
{
    const FileFaultHook hook = filesystem_detail::g_fileFaultHook.load(std::memory_order_relaxed);
    const int err = hook ? hook(call, name) : 0;
    if (err != 0)
        errno = err;
    return err;
}
