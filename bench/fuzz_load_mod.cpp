// libFuzzer target: load_mod over damaged modules must refuse them or load them whole, never crash,
// and whatever it loads must play. Built and run by fuzz_load_mod.sh, by hand, not in CI.
#include <xmp.h>

#include <cstddef>
#include <cstdint>

#include "platform/internal.h"
#include "platform/music.h"
#include "platform/music_internal.h"
#include "platform/platform.h"

// The player asks the platform only these two; the fuzzer runs it as a backend with no sound device.
const platform_detail::BackendOps& platform_detail::backend()
{
    static const BackendOps no_device{};
    return no_device;
}
uint64_t clock_ms() { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Module* m = load_mod_from_memory(data, size, "fuzz.mod");
    if (m == nullptr) return 0;
    // A module we accept is one the game will play: render its first second or so.
    if (xmp_start_player(m->ctx, 8000, 0) == 0) {
        for (int frame = 0; frame < 50 && xmp_play_frame(m->ctx) == 0; ++frame) {
        }
        xmp_end_player(m->ctx);
    }
    destroy_mod(m);
    return 0;
}
