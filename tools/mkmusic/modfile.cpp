/*
 * Turns a finished Module into the bytes of a ProTracker file, built front to back in one growing
 * vector. The title and 31 sample headers come first, then the pattern order and the tag, the
 * patterns row by row, and last the raw sample data. Nothing is patched afterwards, so the order
 * of the pushes is the file layout. A module that breaks a checked limit throws, and no partial
 * result is returned.
 */
#include "modfile.h"

#include <algorithm>
#include <stdexcept>

namespace mkmusic {
namespace {
// High byte first, as the format stores its 16-bit numbers.
void put16(std::vector<uint8_t>& out, unsigned v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v & 0xff));
}

// Longer text is cut at `size`; shorter text is padded with zeros.
void put_text(std::vector<uint8_t>& out, const std::string& s, size_t size)
{
    for (size_t i = 0; i < size; ++i) out.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
}
}  // namespace

std::vector<uint8_t> write_mod(const Module& m)
{
    if (m.samples.size() > 31) throw std::runtime_error("more than 31 samples");
    if (m.rows.empty()) throw std::runtime_error("no rows");
    // Rounds up: 130 rows give (130 + 63) / 64 = 3 patterns.
    const size_t patterns = (m.rows.size() + rows_per_pattern - 1) / rows_per_pattern;
    if (patterns > 64) throw std::runtime_error("more than 64 patterns");

    std::vector<uint8_t> out;
    put_text(out, m.title, 20);
    for (size_t i = 0; i < 31; ++i) {
        if (i >= m.samples.size()) {
            put_text(out, "", 22);
            put16(out, 0);
            out.push_back(0);
            out.push_back(0);
            put16(out, 0);
            put16(out, 1);
            continue;
        }
        const Sample& s = m.samples[i];
        // The header counts two-byte words in 16 bits, hence an even size of at most 131070 bytes.
        if (s.data.size() % 2 != 0 || s.data.size() > 2 * 65535u) throw std::runtime_error("bad sample size: " + s.name);
        if (s.loop_length > 0 && (s.loop_start % 2 != 0 || s.loop_length % 2 != 0 ||
                                  s.loop_start + s.loop_length > static_cast<int>(s.data.size())))
            throw std::runtime_error("bad loop: " + s.name);
        put_text(out, s.name, 22);
        put16(out, static_cast<unsigned>(s.data.size() / 2));
        out.push_back(0);  // finetune
        out.push_back(static_cast<uint8_t>(std::clamp(s.volume, 0, 64)));
        put16(out, static_cast<unsigned>(s.loop_length > 0 ? s.loop_start / 2 : 0));
        // Without a loop, the one-word repeat at 0 idles on the sample's two leading zero bytes.
        put16(out, static_cast<unsigned>(s.loop_length > 0 ? s.loop_length / 2 : 1));
    }
    out.push_back(static_cast<uint8_t>(patterns));
    out.push_back(127);  // no restart position: the song plays once
    for (size_t i = 0; i < 128; ++i) out.push_back(static_cast<uint8_t>(i < patterns ? i : 0));
    put_text(out, "M.K.", 4);

    for (size_t p = 0; p < patterns; ++p) {
        for (int r = 0; r < rows_per_pattern; ++r) {
            const size_t index = p * rows_per_pattern + r;
            Row row{};
            if (index < m.rows.size()) row = m.rows[index];
            if (index + 1 == m.rows.size() && r + 1 < rows_per_pattern) {
                // The song ends inside its last pattern: break out of it after this row.
                auto free = std::find_if(row.begin(), row.end(), [](const Cell& c) { return !c.has_effect(); });
                if (free == row.end()) throw std::runtime_error("no room for the last row's break");
                // The break needs a cell without an effect, which is why write_tail stops its
                // fades before the last row.
                free->effect = 0xD;
                free->param = 0;
            }
            for (const Cell& c : row) {
                const unsigned period = c.note >= 0 ? static_cast<unsigned>(periods.at(c.note)) : 0;
                // The sample number is split across bytes 0 and 2; period 856 (0x358) puts 3 here
                // and 0x58 next.
                out.push_back(static_cast<uint8_t>((c.sample & 0xf0) | (period >> 8)));
                out.push_back(static_cast<uint8_t>(period & 0xff));
                out.push_back(static_cast<uint8_t>((c.sample & 0x0f) << 4 | (c.effect & 0x0f)));
                out.push_back(static_cast<uint8_t>(c.param));
            }
        }
    }
    for (const Sample& s : m.samples)
        for (int8_t b : s.data) out.push_back(static_cast<uint8_t>(b));
    return out;
}

}  // namespace mkmusic
