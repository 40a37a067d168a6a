// Whole files on POSIX systems: reads that never block on a pipe, and replacement by rename.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Closes on every way out.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int release()
    {
        int f = fd;
        fd = -1;
        return f;
    }
};

// Puts the file's data on the disk. A browser's fsync copies the whole save folder into IndexedDB
// instead, slowly and in steps of its own: there a write lasts once keep_written_files has copied the
// folder, in one transaction (web/folders.cpp), and a file the game only writes stays in the page.
int flush(int fd)
{
#ifdef __EMSCRIPTEN__
    (void)fd;
    return 0;
#else
    return ::fsync(fd);
#endif
}

bool write_all(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A temporary file of our own beside path, created exclusively (an existing name, a link included, is
// never opened) and locked, so that another writer's clean-up knows it is in use. The lock is taken
// after the file exists; if a clean-up removed the file in between, its name no longer leads to it
// and another name is tried.
int create_temporary(const std::string& path, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = new_temporary_name(path);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Where locks are not to be had (some network file systems) the save goes on without one.
        ::flock(fd, LOCK_EX);
        struct stat mine {}, there {};
        if (::fstat(fd, &mine) == 0 && ::lstat(name.c_str(), &there) == 0 && same_file(mine, there)) return fd;
        ::close(fd);  // the name no longer leads to it: it is nobody's to remove
    }
    return -1;
}

// Removes the temporaries of writers that died before their rename: a file whose lock nobody holds.
// (This writer's own has been renamed already.)
void remove_stale_temporaries(const std::string& path)
{
    for (const std::string& entry : temporaries_of(path)) {
        Fd fd(::open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held {}, there {};
        if (fd.fd < 0 || ::fstat(fd.fd, &held) != 0 || !S_ISREG(held.st_mode)) continue;
        if (::flock(fd.fd, LOCK_EX | LOCK_NB) != 0) continue;  // its writer is still at work
        if (::lstat(entry.c_str(), &there) == 0 && same_file(held, there)) ::unlink(entry.c_str());
    }
}

// Makes the rename itself durable. The new file is already in place whatever this returns, and some
// file systems cannot flush a folder, so a failure here is not a failed write.
void flush_folder(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    Fd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd >= 0) flush(fd.fd);
}
}  // namespace

ReadResult read_regular_file(const std::string& path, size_t max_size, std::vector<uint8_t>& out)
{
    out.clear();
    // Without O_NONBLOCK the open of a pipe waits for a writer, for ever if none comes.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::missing : ReadResult::failed;
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) return ReadResult::failed;
    if (!S_ISREG(st.st_mode)) return ReadResult::not_a_file;
    uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadResult::failed;
        if (n == 0) break;
        const size_t room = max_size - out.size();
        out.insert(out.end(), chunk, chunk + std::min(room, static_cast<size_t>(n)));
        if (static_cast<size_t>(n) > room) return ReadResult::too_large;
    }
    return ::close(fd.release()) == 0 ? ReadResult::ok : ReadResult::failed;
}

ReadResult regular_file_size(const std::string& path, uint64_t& size)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::missing;
        return errno == ELOOP || errno == ENXIO ? ReadResult::not_a_file : ReadResult::failed;
    }
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) return ReadResult::failed;
    if (!S_ISREG(st.st_mode)) return ReadResult::not_a_file;
    size = static_cast<uint64_t>(st.st_size);
    return ReadResult::ok;
}

TakeResult take_file(const std::string& path, const std::string& keep_as, std::FILE*& out)
{
    out = nullptr;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Write-only and without waiting: a pipe nobody reads fails at once (ENXIO), a link (ELOOP).
        Fd old(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (old.fd < 0 && errno != ENOENT) return TakeResult::refused;
        if (old.fd >= 0) {
            struct stat mine {}, there {};
            if (::fstat(old.fd, &mine) != 0 || !S_ISREG(mine.st_mode)) return TakeResult::refused;
            // Where locks are not to be had (some network file systems) the file is taken without one.
            if (::flock(old.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return TakeResult::held;
            if (::lstat(path.c_str(), &there) != 0 || !same_file(mine, there)) continue;  // renamed meanwhile
            if (keep_as.empty()) {
                if (::ftruncate(old.fd, 0) != 0 || ::fcntl(old.fd, F_SETFL, 0) != 0) return TakeResult::refused;
                out = ::fdopen(old.fd, "wb");
                if (out) old.release();
                return out ? TakeResult::taken : TakeResult::refused;
            }
            if (std::rename(path.c_str(), keep_as.c_str()) != 0) return TakeResult::refused;
        }
        // The new file is locked before its name appears, so that no other copy can take it first.
        std::string temporary;
        Fd fresh(create_temporary(path, temporary));
        if (fresh.fd < 0) return TakeResult::refused;
        const int linked = ::link(temporary.c_str(), path.c_str());
        const int why = errno;
        ::unlink(temporary.c_str());
        if (linked != 0 && why == EEXIST) continue;  // another copy has made one: it is looked at again
        if (linked != 0) return TakeResult::refused;
        out = ::fdopen(fresh.fd, "wb");
        if (out) fresh.release();
        return out ? TakeResult::taken : TakeResult::refused;
    }
    return TakeResult::refused;
}

bool write_file_atomically(const std::string& path, std::span<const uint8_t> bytes)
{
    std::string temporary;
    Fd fd(create_temporary(path, temporary));
    if (fd.fd < 0) return false;
    bool ok = write_all(fd.fd, bytes.data(), bytes.size()) && flush(fd.fd) == 0;
    // The rename comes while the lock is still held, so no clean-up can take the file away first.
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    ::close(fd.release());  // the data is on the disk already: flush has said so
    flush_folder(path);
    remove_stale_temporaries(path);
    return true;
}

std::FILE* open_file(const std::string& name, const char* mode) { return std::fopen(name.c_str(), mode); }
