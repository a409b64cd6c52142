// SPDX-License-Identifier: GPL-3.0-or-later
// tolvo.com, the console twin of tolvo.exe. Typed as "tolvo" in cmd or PowerShell, a console finds it before
// tolvo.exe, waits for it and gets its exit status, which a window program cannot give. It runs the command-line
// options itself, with the same code as tolvo.exe, and hands the window to tolvo.exe beside it.

#include "app/ProgramOptions.h"
#include "app/Translations.h"
#include "host/Host.h"
#include "ui/KeychainStore.h"

#include <QCoreApplication>

#include <windows.h>

#include <string>

namespace {

// What follows the program's own name on its command line, as Windows splits off that first word: up to the closing
// double quote when it starts with one, else up to the first blank. The rest is handed on as it stands.
std::wstring argumentsAfterProgramName(const wchar_t* line)
{
    const wchar_t* p = line;
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t')
            ++p;
    }
    return p;
}

int startWindowProgram(int& argc, char** argv)
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    const std::wstring program = self.substr(0, self.find_last_of(L'.')) + L".exe";
    std::wstring commandLine = L'"' + program + L'"' + argumentsAfterProgramName(::GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        const DWORD error = ::GetLastError();
        // Only this message needs the application, for its translation.
        const QCoreApplication app(argc, argv);
        const Translations translations;
        const QString path = QString::fromWCharArray(program.c_str());
        writeUserText(
            stderr, QStringLiteral("tolvo: ") +
                        QCoreApplication::translate("ConsoleMain", "cannot start %1 (error %2)").arg(path).arg(error) +
                        u'\n');
        return 1;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status =
            runProgramOptionsWithoutWindow(argc, argv, [] { return std::make_unique<KeychainStore>(); }))
        return *status;
    return startWindowProgram(argc, argv);
}
