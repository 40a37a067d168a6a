// A browser's page hosts the window (the canvas) and the sound: the page gives the canvas its size,
// keeps its own controls off the picture, and hides the game with its tab; its audio rests in
// silence. SDL's own wait polls its queue every
// millisecond in a browser, each poll a round trip through Asyncify: here the game sleeps in one
// promise that the next event SDL queues, or the deadline, ends.
#include "platform/window_host.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/internal.h"
#include "platform/trace.h"

namespace {
// SDL calls this as it queues each event, also while the game sleeps, which then wakes.
int wake(void*, SDL_Event*)
{
    EM_ASM({ if (Module.wakeGame) Module.wakeGame(); });
    return 0;
}

EM_ASYNC_JS(void, sleep_until_woken, (int ms), {
    await new Promise((resolve) => {
        const timer = setTimeout(woken, ms);
        function woken() {
            clearTimeout(timer);
            Module.wakeGame = null;
            resolve();
        }
        Module.wakeGame = woken;
    });
});

// A page that asks for the game's report (a test does) hears each line as the replay would write it.
EM_JS(int, page_wants_trace, (), { return typeof Module.gameTrace == "function" ? 1 : 0; });
EM_JS(void, trace_to_page, (const char* line), { Module.gameTrace(UTF8ToString(line)); });

// The music stops with the audio context, the loop with this promise; both go on when the tab shows
// (or the page comes back from the browser's page cache).
EM_ASYNC_JS(double, wait_until_shown, (), {
    const away = () => document.hidden || Module.pageLeft;
    if (!away()) return 0;
    const since = performance.now();
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio) await audio.suspend().catch(() => {});
    await new Promise((resolve) => {
        const shown = () => {
            if (away()) return;
            document.removeEventListener("visibilitychange", shown);
            removeEventListener("pageshow", shown);
            resolve();
        };
        document.addEventListener("visibilitychange", shown);
        addEventListener("pageshow", shown);
    });
    if (audio && Module.soundWanted) await audio.resume().catch(() => {});
    return performance.now() - since;
});

// SDL plays into this context when it finds one. At the mixer's rate, the browser resamples for
// its device (SDL's own resampling would cost the page's thread more); with a latency of 0.2 s the
// browser's audio process and thread wake about 5 times a second instead of 100 (its default, made
// for games whose sounds meet the moment). A browser that knows neither option gets its default.
EM_JS(void, make_audio_context, (int rate), {
    const sdl = Module.SDL2 = Module.SDL2 || {};
    if (sdl.audioContext || typeof AudioContext === "undefined") return;
    try {
        sdl.audioContext = new AudioContext({ latencyHint: 0.2, sampleRate: rate });
    } catch (e) {
        sdl.audioContext = new AudioContext();
    }
    autoResumeAudioContext(sdl.audioContext);
});
// Hidden, or left (kept_game.js tells: a page going into the browser's page cache stays visible).
EM_JS(int, page_out_of_sight, (), { return document.hidden || Module.pageLeft ? 1 : 0; });

// A browser's audio context runs its callbacks, silent or not, until it is suspended.
EM_JS(void, set_sound_wanted, (int wanted), {
    Module.soundWanted = !!wanted;
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (!wanted) audio.suspend().catch(() => {});
    else if (!document.hidden) audio.resume().catch(() => {});
});
}  // namespace

namespace platform_detail::host {
bool sizes_the_window() { return true; }

void window_made()
{
    SDL_DelEventWatch(wake, nullptr);
    SDL_AddEventWatch(wake, nullptr);
    if (page_wants_trace()) set_trace_sink([](const std::string& line) { trace_to_page(line.c_str()); });
}

void picture_placed(int x, int y, int w, int h)
{
    EM_ASM({ if (Module.picturePlaced) Module.picturePlaced($0, $1, $2, $3); }, x, y, w, h);
}

// A closed tab runs none of the game again, not even to the end of this sleep: what the game must
// keep is in its files before each sleep, and the page keeps them as it goes (kept_game.js).
bool wait_event(SDL_Event& e, int ms)
{
    if (SDL_PollEvent(&e)) return true;
    platform_detail::before_sleep();
    sleep_until_woken(ms);
    return SDL_PollEvent(&e) != 0;
}

void let_events_in()
{
    platform_detail::before_sleep();
    emscripten_sleep(0);
}

// The page has kept the game as it went (kept_game.js), from the files as the last sleep left them.
uint64_t rest_while_hidden()
{
    if (!page_out_of_sight()) return 0;
    return static_cast<uint64_t>(wait_until_shown());
}

void sound_wanted(bool wanted) { set_sound_wanted(wanted ? 1 : 0); }

void sound_opening(int rate) { make_audio_context(rate); }

// The page wakes for each block: 186 ms blocks wake it half as often as 93 ms ones, and only the
// music, which nothing has to meet to the moment, is late by that much.
uint16_t sound_block_frames() { return 8192; }
}  // namespace platform_detail::host
