// The game's module music player, with the names the game calls, over libxmp and SDL's audio
// device. All calls come from the main thread; SDL's audio callback is the only other thread and
// touches the player only under the device lock. In the headless backend there is no device: a
// playing module "plays" for its real duration on the virtual clock (clock_ms).
#pragma once

#include <cstddef>
#include <cstdint>

// A loaded module: one libxmp context with the module in it.
struct Module;

// Kept for the interface; SDL mixes as many voices as libxmp gives it.
void reserve_voices(int digi, int midi);
// Opens the audio device (44.1 kHz stereo, a short buffer): 0, or negative when no device can be
// opened. digi -1 is automatic detection; midi and cfg are ignored. Headless: 0, no device.
int install_sound(int digi, int midi, const char* cfg);
// Starts the player for up to `channels` channels (1-32): 0, or negative when sound is not installed.
int install_mod(int channels);
// Loads a 4-channel ProTracker module ("M.K." and kin). Null for a missing, unreadable or malformed
// file, or before install_mod; never crashes.
Module* load_mod(const char* file_name);
// The same from bytes in memory; name is what the trace reports. Used by load_mod and the fuzzer.
Module* load_mod_from_memory(const void* bytes, size_t size, const char* name);
// Starts m from its beginning, stopping whatever plays. loop 0: plays once and then reports not
// playing; non-zero: loops until stopped.
void play_mod(Module* m, int loop);
// Non-zero while a module is playing; 0 once it has ended or been stopped.
int is_mod_playing();
// The playing module stops at once.
void stop_mod();
// Releases m (stopping it first if it plays).
void destroy_mod(Module* m);
// Stops the music and closes the device; install_sound may be called again afterwards.
void remove_sound();

// What the tests read: the duration of one pass in milliseconds, as libxmp computes it.
int64_t mod_duration_ms(const Module* m);
