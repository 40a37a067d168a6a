// What every system's whole-file code shares: the names of the temporary files a write goes through.
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "platform/files.h"

namespace {
constexpr char hex[] = "0123456789abcdef";
constexpr size_t suffix_length = 8;
}  // namespace

std::string new_temporary_name(const std::string& path)
{
    std::random_device random;
    std::string name = path + '.';
    // Each draw picks one hex digit, so "save.dat" becomes something like "save.dat.3f09ac71.tmp".
    for (size_t i = 0; i < suffix_length; ++i) name += hex[random() % 16];
    return name + ".tmp";
}

bool is_temporary_of(const std::string& file_name, const std::string& name)
{
    const size_t n = name.size();
    // The exact length is tested first: for "a.dat" it is 5 + 1 + 8 + 4 = 18, and once it holds
    // the indexing below stays in range.
    if (file_name.size() != n + 1 + suffix_length + 4 || file_name.compare(0, n, name) != 0 || file_name[n] != '.')
        return false;
    for (size_t i = 0; i < suffix_length; ++i)
        if (std::string_view(hex).find(file_name[n + 1 + i]) == std::string_view::npos) return false;
    return file_name.compare(n + 1 + suffix_length, 4, ".tmp") == 0;
}

bool link_on_the_way(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path on_the_way;
    // For "a/b/c" this looks at "a", "a/b" and "a/b/c" in turn, asking about each entry itself
    // rather than what it points to.
    for (const fs::path& part : path_of(path)) {
        on_the_way /= part;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(on_the_way, ec);
        if (fs::is_symlink(st)) return true;
        if (ec || !fs::exists(st)) return false;  // nothing further on exists to be a link
    }
    return false;
}

std::vector<std::string> temporaries_of(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path p = path_of(path);
    // A bare file name has an empty parent, which cannot be iterated, so the current folder is
    // named outright.
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string base = name_of(p.filename());
    std::vector<std::string> found;
    std::error_code ec;
    // The error code keeps a missing or unreadable folder from throwing; the names found so far,
    // perhaps none, are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (is_temporary_of(name_of(it->path().filename()), base)) found.push_back(name_of(it->path()));
    return found;
}
