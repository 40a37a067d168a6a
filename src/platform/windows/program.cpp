// Windows: the command line and the environment read in UTF-16, the console switched to UTF-8, and
// the window game's fatal message in a message box.
// Without GDI's names, whose BITMAP is not the game's.
#define NOGDI
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/platform.h"
#include "platform/program.h"

namespace {
std::string utf8(const wchar_t* s)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();  // the terminator
    return out;
}

std::wstring utf16(const std::string& s)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
    if (n <= 1) return {};
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, out.data(), n);
    out.pop_back();
    return out;
}

UINT console_code_page = 0;  // what the console had before, given back at exit
}  // namespace

std::vector<std::string> program_arguments(int, char**)
{
    int n = 0;
    std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &n), &LocalFree);
    std::vector<std::string> args;
    for (int i = 1; wide && i < n; ++i) args.push_back(utf8(wide.get()[i]));
    return args;
}

std::optional<std::string> environment(const char* name)
{
    const wchar_t* value = _wgetenv(utf16(name).c_str());
    if (value == nullptr) return std::nullopt;
    return utf8(value);
}

void console_shows_utf8()
{
    const UINT before = GetConsoleOutputCP();
    if (before == 0 || before == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;  // no console, or already
    console_code_page = before;
    std::atexit([] {
        std::fflush(stdout);  // what is still buffered was written for UTF-8
        SetConsoleOutputCP(console_code_page);
    });
}

void show_fatal_box(const std::string& text)
{
    if (current_backend() != Backend::window) return;
    MessageBoxW(nullptr, utf16(text).c_str(), L"KRALOVANKA", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
