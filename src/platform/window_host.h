// What hosts the window and its sound, where the two differ: a desktop's window system
// (window_host.cpp), or a browser's page (web/window_host.cpp). Shared by the window backend and the
// music player.
#pragma once

#include <cstdint>

union SDL_Event;

namespace platform_detail::host {
// Whether the host gives the window its size: a browser's page does, and a phone's page is smaller
// than the picture, which then scales down. A desktop window is never made smaller than the picture.
bool sizes_the_window();
// The window has been made (again): the host may now follow its events.
void window_made();
// Where the picture lies in the window, in points: the page keeps its own controls off it.
void picture_placed(int x, int y, int w, int h);
// Waits until an event comes or ms have passed; true with the event taken from the queue.
bool wait_event(SDL_Event& e, int ms);
// Lets the system run for a moment without waiting, so that events can arrive (a browser delivers
// them only while the game yields).
void let_events_in();
// While the host hides the game (a browser's tab in the background), its music and its loop stand
// still; returns how long that was, in ms (0 when it was not hidden).
uint64_t rest_while_hidden();
// Whether a module plays: where silence still costs work (a browser's audio), the output rests
// while nothing plays. Called also from the sound device's callback.
void sound_wanted(bool wanted);
// Called before the sound device is opened, at the mixer's rate: a browser's page makes its audio
// output there.
void sound_opening(int rate);
// How many frames the sound device asks for at a time.
uint16_t sound_block_frames();
}  // namespace platform_detail::host
