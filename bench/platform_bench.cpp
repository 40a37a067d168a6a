// What the platform does many times a second: present a frame, copy the whole screen, probe under
// the pointer. Run: SDL_VIDEODRIVER=dummy build/bench/kralovanka_bench
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "layout.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "rovadedu.h"

namespace {
void fill_screen()
{
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) putpixel(screen, x, y, (x ^ y) & 0xFF);
}

// Converting the 8-bit screen through the palette and presenting it (a drawing, a fade step).
void PresentFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    select_backend(Backend::window);
    allegro_init();
    if (set_gfx_mode_640x480() != 0) {
        state.SkipWithError("no window");
        return;
    }
    fill_screen();
    int flip = 0;
    for (auto _ : state) {
        putpixel(screen, 0, 0, ++flip & 1);  // a change, so the frame is really presented
        rest(17);
    }
    allegro_exit();
}
BENCHMARK(PresentFrame)->Unit(benchmark::kMillisecond)->Iterations(60);

// The watcher's 8x8 probe for the clickable colour, in its worst case: nothing found.
void WatcherProbe(benchmark::State& state)
{
    fill_screen();
    rectfill(screen, 300, 200, 340, 240, 3);
    for (auto _ : state) benchmark::DoNotOptimize(klik_pod(screen, 310, 210));
}
BENCHMARK(WatcherProbe);
}  // namespace

BENCHMARK_MAIN();
