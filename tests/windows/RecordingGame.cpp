// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the game on Windows: writes the folder it was started in, then the words it was started with, one a
// line in UTF-8, to record.txt beside itself (through a temporary name, so that a reader never sees half of it). Then
// it does what behaviour.txt beside it says, one step a line, if there is one: "out TEXT" and "err TEXT" print a line,
// "sleep MS" waits, "exit N" ends with status N (a status such as -1073741819, an access violation, is what a crash
// ends with on Windows).

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self, length);
    folder.erase(folder.find_last_of(L'\\') + 1);
    wchar_t current[MAX_PATH];
    const DWORD currentLength = ::GetCurrentDirectoryW(MAX_PATH, current);
    std::string content = "folder: " + utf8(std::wstring(current, currentLength).c_str()) + '\n';
    for (int i = 1; i < count; ++i)
        content += utf8(words[i]) + '\n';
    const std::wstring temporary = folder + L"record.tmp";
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    ::CloseHandle(file);
    if (!::MoveFileExW(temporary.c_str(), (folder + L"record.txt").c_str(), MOVEFILE_REPLACE_EXISTING))
        return 1;

    std::ifstream behaviour(std::filesystem::path(folder + L"behaviour.txt"));
    std::string step;
    while (std::getline(behaviour, step)) {
        const std::string verb = step.substr(0, step.find(' '));
        const std::string rest = step.size() > verb.size() ? step.substr(verb.size() + 1) : std::string();
        if (verb == "out" || verb == "err") {
            const std::string line = rest + '\n';
            const HANDLE out = ::GetStdHandle(verb == "out" ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
            ::WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        } else if (verb == "sleep") {
            ::Sleep(static_cast<DWORD>(std::atoi(rest.c_str())));
        } else if (verb == "exit") {
            ::ExitProcess(static_cast<UINT>(std::atoi(rest.c_str())));
        }
    }
    return 0;
}
