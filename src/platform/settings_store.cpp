// settings.ini on a desktop: a plain file beside window.ini, written atomically.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_file.h"

namespace platform_detail::settings_file {
// Moves the settings text whole between memory and one file whose place settings_path gives; an
// empty path fails either call. Any read result but ok gives nothing, so callers cannot tell a
// missing file from an unreadable one.
std::optional<std::string> read_kept()
{
    const std::string path = settings_path(false);
    std::vector<uint8_t> bytes;
    if (path.empty() || read_regular_file(path, max_file, bytes) != ReadResult::ok) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

bool keep(const std::string& text)
{
    const std::string path = settings_path(true);
    return !path.empty() &&
           write_file_atomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
}  // namespace platform_detail::settings_file
