// libFuzzer target for the replay's script parser: any bytes are either refused with a message, or
// read into commands whose every number lies in the range of what it means, whose waits and presses
// stay within the script's bounds, and whose every file lies below the working folder. Built and run
// by fuzz_script.sh.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "replay/script.h"
#include "rovadedu.h"

namespace {
struct Tally {
    long read = 0, names = 0;
    ~Tally() { std::fprintf(stderr, "fuzz_script: %ld scripts read, %ld file names in them\n", read, names); }
} tally;

void need(bool holds)
{
    if (!holds) __builtin_trap();
}

bool png(const std::string& name)
{
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c | 0x20);
    return end == ".png";
}

bool within(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// Resolved by its text alone, as the kernel would with no links on the way: inside the folder.
bool below_the_folder(const std::string& name)
{
    namespace fs = std::filesystem;
    if (fs::path(name).is_absolute() || name.find_first_of("\\:") != std::string::npos) return false;
    const fs::path p = (fs::path("/folder") / name).lexically_normal();
    const std::string s = p.string();
    return s.rfind("/folder/", 0) == 0;  // "/folder/" itself is the folder: no file to write or size
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Skript s = precti_skript(std::string(reinterpret_cast<const char*>(data), size));
    if (!s.chyba.empty()) {
        need(s.radky.empty());
        return 0;
    }
    ++tally.read;
    int64_t waited = 0, presses = 0;
    for (const Radek& r : s.radky) {
        need(r.zdroj.size() <= 4 * 200 + 3);  // a message quotes at most 200 characters of a line
        switch (r.prikaz) {
        case Prikaz::click: need(within(r.a, 0, SCREEN_W - 1) && within(r.b, 0, SCREEN_H - 1)); ++presses; break;
        case Prikaz::wait: need(within(r.a, 0, nejdelsi_cekani)); waited += r.a; break;
        case Prikaz::repeat: need(within(r.a, 0, nejvic_stisku)); presses += r.a; break;
        case Prikaz::seed: need(within(r.a, 0, UINT32_MAX)); break;
        case Prikaz::choose: need(within(r.a, 0, SCREEN_H / 23 - 1)); ++presses; break;
        case Prikaz::expect_pos: need(within(r.a, 1, pocet_pozic - 1)); break;
        case Prikaz::expect_ukony: need(within(r.a, 0, INT32_MAX)); break;
        case Prikaz::expect_carried: case Prikaz::expect_not_carried: case Prikaz::expect_worn: case Prikaz::expect_lies:
            need(within(r.a, 0, pocet_veci - 1));
            break;
        case Prikaz::expect_exit: need(within(r.a, 0, 255)); break;
        case Prikaz::shot:
            need(png(r.text));  // never data.dat, a module, the save or the settings
            [[fallthrough]];
        case Prikaz::expect_file:
            need(below_the_folder(r.text) && jmeno_ve_slozce(r.text));
            need(r.prikaz != Prikaz::expect_file || r.a >= 0);
            ++tally.names;
            break;
        case Prikaz::expect_screen: case Prikaz::expect_text: break;
        default: ++presses; break;  // the named clicks
        }
    }
    need(waited <= nejdelsi_cekani && presses <= nejvic_stisku);
    return 0;
}
