// Loading a module: our own check of the ProTracker layout first, then libxmp's loader and checks.
// A file is trusted only when both agree that it is a whole 4-channel module.
#include <xmp.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/music_internal.h"

namespace {
constexpr size_t header_size = 1084;            // title, 31 sample headers, orders, signature
constexpr size_t pattern_size = 64 * 4 * 4;     // 64 rows of 4 channels of 4 bytes
constexpr size_t max_file_size = 5u << 20;      // the largest 4-channel module is about 4.2 MiB

unsigned be16(const uint8_t* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }

// The 4-channel signatures of ProTracker and its close kin; the other loaders of libxmp are not
// offered anything.
bool four_channel_signature(const uint8_t* p)
{
    for (const char* s : {"M.K.", "M!K!", "4CHN", "FLT4"})
        if (std::memcmp(p, s, 4) == 0) return true;
    return false;
}
}  // namespace

namespace music_detail {
bool protracker_layout_ok(const uint8_t* d, size_t size)
{
    if (size < header_size + pattern_size || size > max_file_size) return false;
    if (!four_channel_signature(d + 1080)) return false;
    size_t samples = 0;
    for (int i = 0; i < 31; ++i) {
        const uint8_t* h = d + 20 + 30 * i;
        const unsigned length = be16(h + 22), volume = h[25];
        const unsigned loop_start = be16(h + 26), loop_length = be16(h + 28);
        if (volume > 64) return false;
        // A loop reaching past its sample's end means a damaged header (loop_length 1 is "none").
        if (loop_length > 1 && loop_start + loop_length > length) return false;
        samples += 2 * static_cast<size_t>(length);
    }
    const unsigned song_length = d[950];
    if (song_length < 1 || song_length > 128) return false;
    unsigned patterns = 0;
    for (int i = 0; i < 128; ++i) {
        if (d[952 + i] >= 128) return false;
        if (d[952 + i] + 1u > patterns) patterns = d[952 + i] + 1u;
    }
    // Every pattern and every sample byte that the headers promise must be in the file.
    return size >= header_size + patterns * pattern_size + samples;
}
}  // namespace music_detail

Module* load_mod_from_memory(const void* bytes, size_t size, const char* name)
{
    const auto* d = static_cast<const uint8_t*>(bytes);
    if (d == nullptr || !music_detail::protracker_layout_ok(d, size)) return nullptr;

    xmp_context ctx = xmp_create_context();
    if (ctx == nullptr) return nullptr;
    if (xmp_load_module_from_memory(ctx, d, static_cast<long>(size)) != 0) {
        xmp_free_context(ctx);
        return nullptr;
    }
    xmp_module_info info{};
    xmp_get_module_info(ctx, &info);
    const xmp_module* mod = info.mod;
    const bool ok = mod != nullptr && mod->chn == 4 && mod->len >= 1 && info.num_sequences >= 1 &&
                    info.seq_data != nullptr && info.seq_data[0].duration > 0;
    if (!ok) {
        xmp_release_module(ctx);
        xmp_free_context(ctx);
        return nullptr;
    }
    auto m = std::make_unique<Module>();
    m->ctx = ctx;
    m->duration_ms = info.seq_data[0].duration;
    m->name = name != nullptr ? name : "";
    return music_detail::keep(std::move(m));
}

Module* load_mod(const char* file_name)
{
    if (file_name == nullptr) return nullptr;
    // A pipe, a folder or a device is refused at once, as a missing module is.
    std::vector<uint8_t> bytes;
    if (read_regular_file(file_name, max_file_size, bytes) != ReadResult::ok) return nullptr;
    std::string base = file_name;
    if (auto slash = base.find_last_of('/'); slash != std::string::npos) base.erase(0, slash + 1);
    return load_mod_from_memory(bytes.data(), bytes.size(), base.c_str());
}

int64_t mod_duration_ms(const Module* m) { return m != nullptr ? m->duration_ms : 0; }
