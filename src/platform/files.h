// Whole files read and written safely: nothing that is not a plain file is ever waited on, and a file
// that is replaced is always either all old or all new, even across a crash or a power cut. This is
// the one place that knows how the operating system does that: each system brings its own files.cpp
// (src/platform/posix, windows) behind the same two calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// A file name is UTF-8 throughout the game. These turn it into the system's own path and back: UTF-16
// on Windows (whose narrow names are in a code page that lacks most letters), the bytes elsewhere.
inline std::filesystem::path path_of(const std::string& name)
{
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}
inline std::string name_of(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

// std::fopen of a UTF-8 name.
std::FILE* open_file(const std::string& name, const char* mode);

enum class ReadResult { ok, missing, not_a_file, too_large, failed };

// Reads the whole file at path into out, when it is a regular file of at most max_size bytes. A pipe,
// a device or a folder is refused at once (not_a_file), without waiting for anything to arrive.
ReadResult read_regular_file(const std::string& path, size_t max_size, std::vector<uint8_t>& out);

// Replaces the file at path with bytes: they are written into a new file of this call's own in the
// same folder (made afresh, never through a link someone else has put there), flushed to the disk,
// renamed over path, and the folder is flushed. Temporary files left behind by an earlier writer
// that was killed are removed after a success. False when anything fails; path is then as it was.
bool write_file_atomically(const std::string& path, std::span<const uint8_t> bytes);

// The size of the regular file at path, looked at without following a link in its last part and
// without waiting for a pipe or a device (not_a_file, as a folder or a link).
ReadResult regular_file_size(const std::string& path, uint64_t& size);
// Whether the relative path, or a folder on its way, is a symbolic link (a junction on Windows).
bool link_on_the_way(const std::string& path);

// A file this process writes as it goes and holds while it is open, so that another copy of the
// program never takes it: opened for writing anew (an old file there is renamed to keep_as first,
// or emptied when keep_as is empty), never through a link, never a pipe or a device.
enum class TakeResult { taken, held, refused };
TakeResult take_file(const std::string& path, const std::string& keep_as, std::FILE*& out);

// The temporary name's shape, "NAME.XXXXXXXX.tmp" beside NAME, for the tests and the clean-up.
bool is_temporary_of(const std::string& file_name, const std::string& name);
// A fresh temporary name of that shape beside path (shared by every system's files.cpp).
std::string new_temporary_name(const std::string& path);
// The files of that shape beside path now, for the clean-up after a write.
std::vector<std::string> temporaries_of(const std::string& path);
