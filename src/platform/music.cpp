// The module player: SDL's audio device pulls frames that libxmp renders from the playing module.
// The main thread changes what plays only under the device lock; the callback runs with that lock
// held (SDL takes it), so the two never touch the player state at once. The headless backend has no
// device: a module plays for its duration on the virtual clock.
#include <SDL.h>
#include <xmp.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/internal.h"
#include "platform/music_internal.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "platform/window_host.h"

namespace {
constexpr int output_rate = 44100;

bool sound_installed = false;
bool player_installed = false;
SDL_AudioDeviceID device = 0;  // 0 in the headless backend

// Under the device lock (when there is a device):
Module* current = nullptr;     // the module that plays, or null
bool looping = false;
const uint8_t* frame = nullptr;  // libxmp's last rendered frame, and how much of it is still unsent
size_t frame_size = 0, frame_sent = 0;

// What is_mod_playing reads without the lock; written only under it.
std::atomic<bool> playing{false};
// Headless: when the playing module started on the virtual clock.
uint64_t started_at = 0;

// What the callback scales the rendered mix by, in percent; the modules play on at 0, so that the
// in-game tracks keep their turns.
std::atomic<int> heard{100};
bool muted = false, unfocused = false;

struct DeviceLock {
    DeviceLock()
    {
        if (device != 0) SDL_LockAudioDevice(device);
    }
    ~DeviceLock()
    {
        if (device != 0) SDL_UnlockAudioDevice(device);
    }
};

// Under the lock: nothing plays any more.
void detach()
{
    current = nullptr;
    frame = nullptr;
    frame_size = frame_sent = 0;
    playing = false;
    if (device != 0) platform_detail::host::sound_wanted(false);  // silence costs nothing where it can rest
}

// The audio thread, with the device lock held. Renders frame by frame so that the end of a
// play-once module is found at the frame where libxmp wraps around, and nothing of the second pass
// is heard.
void SDLCALL fill_audio(void*, Uint8* stream, int len)
{
    size_t filled = 0, wanted = static_cast<size_t>(len);
    while (current != nullptr && filled < wanted) {
        if (frame_sent == frame_size) {
            if (xmp_play_frame(current->ctx) != 0) {
                detach();
                break;
            }
            xmp_frame_info fi;
            xmp_get_frame_info(current->ctx, &fi);
            if (!looping && fi.loop_count > 0) {
                detach();
                break;
            }
            frame = static_cast<const uint8_t*>(fi.buffer);
            frame_size = fi.buffer_size > 0 ? static_cast<size_t>(fi.buffer_size) : 0;
            frame_sent = 0;
            continue;
        }
        const size_t n = std::min(wanted - filled, frame_size - frame_sent);
        std::memcpy(stream + filled, frame + frame_sent, n);
        filled += n;
        frame_sent += n;
    }
    if (const int g = heard; g != 100) {
        auto* s = reinterpret_cast<int16_t*>(stream);
        for (size_t i = 0; i < filled / 2; ++i) s[i] = static_cast<int16_t>(s[i] * g / 100);
    }
    if (filled < wanted) std::memset(stream + filled, 0, wanted - filled);
}

std::vector<std::unique_ptr<Module>> loaded;

// The headless backend's modules only keep their time.
bool without_device() { return !platform_detail::backend().audio; }

// A program that is made to exit where it stands (Xlib does, when the X server goes away) runs the
// destructors of the statics above while the audio thread may still be mixing from them: the device
// is closed first. Registered after they were made, this runs before they are destroyed.
void close_device_at_exit()
{
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
}

void end_player(Module* m)
{
    if (m->started) {
        xmp_end_player(m->ctx);
        m->started = false;
    }
}
}  // namespace

Module* music_detail::keep(std::unique_ptr<Module> m)
{
    loaded.push_back(std::move(m));
    return loaded.back().get();
}

void music_detail::forget(Module* m)
{
    std::erase_if(loaded, [m](const std::unique_ptr<Module>& p) { return p.get() == m; });
}

void reserve_voices(int, int) {}

int install_sound(int digi, int, const char*)
{
    if (sound_installed) return 0;
    if (without_device()) {
        sound_installed = true;
        return 0;
    }
    // -1 is automatic detection (SDL's own order, or SDL_AUDIODRIVER); 0 asks for no driver.
    if (digi == 0) return -1;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;
    platform_detail::host::sound_opening(output_rate);
    SDL_AudioSpec want{}, have{};
    want.freq = output_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = platform_detail::host::sound_block_frames();
    want.callback = fill_audio;
    // No changes allowed: SDL converts if the hardware differs, and libxmp renders exactly this.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return -1;
    }
    SDL_PauseAudioDevice(device, 0);  // the callback sends silence while nothing plays
    static const bool registered = std::atexit(close_device_at_exit) == 0;
    (void)registered;
    sound_installed = true;
    return 0;
}

int install_mod(int channels)
{
    if (!sound_installed || channels < 1 || channels > 32) return -1;
    player_installed = true;
    return 0;
}

void play_mod(Module* m, int loop)
{
    if (m == nullptr || !player_installed) return;
    {
        DeviceLock lock;
        detach();
    }
    if (!without_device()) {
        // Nobody else touches m now: it is not current, so the callback leaves it alone.
        end_player(m);
        if (xmp_start_player(m->ctx, output_rate, 0) != 0) return;
        m->started = true;
        xmp_set_player(m->ctx, XMP_PLAYER_INTERP, XMP_INTERP_SPLINE);
        xmp_set_player(m->ctx, XMP_PLAYER_MIX, music_detail::stereo_mix);
    }
    {
        DeviceLock lock;
        current = m;
        looping = loop != 0;
        started_at = clock_ms();
        playing = true;
    }
    if (device != 0) platform_detail::host::sound_wanted(true);
    trace("music " + m->name);
}

int is_mod_playing()
{
    if (playing && without_device() && !looping && current != nullptr &&
        clock_ms() - started_at >= static_cast<uint64_t>(current->duration_ms))
        detach();
    return playing ? 1 : 0;
}

void stop_mod()
{
    DeviceLock lock;
    detach();
}

void destroy_mod(Module* m)
{
    if (m == nullptr) return;
    {
        DeviceLock lock;
        if (current == m) detach();
    }
    end_player(m);
    xmp_release_module(m->ctx);
    xmp_free_context(m->ctx);
    music_detail::forget(m);
}

void remove_sound()
{
    stop_mod();
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    sound_installed = player_installed = false;
}

namespace platform_detail::sound {
void level_changed()
{
    const int g = muted || (unfocused && settings().mute_unfocused) ? 0 : settings().music;
    if (g != heard) trace("music volume " + std::to_string(g));
    heard = g;
}

void toggle_mute()
{
    muted = !muted;
    level_changed();
}

void focus_changed(bool focused)
{
    unfocused = !focused;
    level_changed();
}

int gain() { return heard; }
}  // namespace platform_detail::sound
