// Whole files on Windows: reads of plain disk files only, and replacement by MoveFileEx; every name
// goes to the system in UTF-16.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "platform/files.h"

namespace {
// Closes on every way out.
struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool close()
    {
        bool ok = CloseHandle(h) != 0;
        h = INVALID_HANDLE_VALUE;
        return ok;
    }
};

bool write_all(HANDLE h, const uint8_t* p, size_t n)
{
    while (n > 0) {
        DWORD written = 0;
        const DWORD part = static_cast<DWORD>(std::min<size_t>(n, 1 << 20));
        if (!WriteFile(h, p, part, &written, nullptr) || written == 0) return false;
        p += written;
        n -= written;
    }
    return true;
}

// The temporaries of writers that died before their rename. A writer keeps its own open and shared
// with nobody, so one being written cannot be deleted; only in the moment between its close and its
// rename could another game's clean-up take it, and that writer then reports a failed write.
void remove_stale_temporaries(const std::string& path)
{
    for (const std::string& entry : temporaries_of(path)) DeleteFileW(path_of(entry).c_str());
}
}  // namespace

ReadResult read_regular_file(const std::string& path, size_t max_size, std::vector<uint8_t>& out)
{
    out.clear();
    const std::wstring name = path_of(path).native();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? ReadResult::missing : ReadResult::failed;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ReadResult::not_a_file;
    Handle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.h == INVALID_HANDLE_VALUE) return ReadResult::failed;
    // A pipe, the console or a device such as NUL is no file to read whole.
    if (GetFileType(file.h) != FILE_TYPE_DISK) return ReadResult::not_a_file;
    uint8_t chunk[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file.h, chunk, sizeof chunk, &n, nullptr)) return ReadResult::failed;
        if (n == 0) break;
        const size_t room = max_size - out.size();
        out.insert(out.end(), chunk, chunk + std::min<size_t>(room, n));
        if (n > room) return ReadResult::too_large;
    }
    return file.close() ? ReadResult::ok : ReadResult::failed;
}

ReadResult regular_file_size(const std::string& path, uint64_t& size)
{
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!GetFileAttributesExW(path_of(path).c_str(), GetFileExInfoStandard, &a)) {
        const DWORD e = GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? ReadResult::missing : ReadResult::failed;
    }
    if (a.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
        return ReadResult::not_a_file;
    size = (uint64_t{a.nFileSizeHigh} << 32) | a.nFileSizeLow;
    return ReadResult::ok;
}

// A file opened for writing and shared only for reading cannot be opened for writing, renamed or
// deleted by another program while it is open: that is the hold.
TakeResult take_file(const std::string& path, const std::string& keep_as, std::FILE*& out)
{
    out = nullptr;
    const std::wstring name = path_of(path).native();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
        return TakeResult::refused;
    if (attributes != INVALID_FILE_ATTRIBUTES && !keep_as.empty()) {
        Handle old(CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (old.h == INVALID_HANDLE_VALUE)
            return GetLastError() == ERROR_SHARING_VIOLATION ? TakeResult::held : TakeResult::refused;
        if (GetFileType(old.h) != FILE_TYPE_DISK) return TakeResult::refused;
        old.close();
        if (!MoveFileExW(name.c_str(), path_of(keep_as).c_str(), MOVEFILE_REPLACE_EXISTING))
            return GetLastError() == ERROR_SHARING_VIOLATION ? TakeResult::held : TakeResult::refused;
    }
    HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, keep_as.empty() ? CREATE_ALWAYS : CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        return e == ERROR_SHARING_VIOLATION || e == ERROR_FILE_EXISTS ? TakeResult::held : TakeResult::refused;
    }
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return TakeResult::refused;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return TakeResult::refused;
    }
    out = _fdopen(fd, "wb");
    if (!out) _close(fd);
    return out ? TakeResult::taken : TakeResult::refused;
}

bool write_file_atomically(const std::string& path, std::span<const uint8_t> bytes)
{
    std::wstring temporary;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = path_of(new_temporary_name(path)).native();
        // CREATE_NEW never opens an existing name; sharing nothing keeps it ours while it is written.
        h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (h == INVALID_HANDLE_VALUE) return false;
    Handle file(h);
    bool ok = write_all(file.h, bytes.data(), bytes.size()) && FlushFileBuffers(file.h) != 0;
    ok = file.close() && ok;
    // Write-through: the rename is on the disk when the call returns (Windows flushes no folders).
    ok = ok && MoveFileExW(temporary.c_str(), path_of(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    remove_stale_temporaries(path);
    return true;
}

std::FILE* open_file(const std::string& name, const char* mode)
{
    const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path_of(name).c_str(), wide_mode.c_str());
}
