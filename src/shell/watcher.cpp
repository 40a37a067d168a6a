// The pointer watcher, every 100 ms: is the pointer over a clickable pixel, which sprite to show,
// and the next in-game track when the last one has ended.
// The same probe runs at each press of the left button.
#include "layout.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "shell/focus.h"

namespace {
// Whether the pointer is over a clickable pixel, shown by its flag and its sprite.
bool ohledej()
{
    const bool klik = klik_pod(screen, mouse_x, mouse_y);
    mouse_is_click = klik ? -1 : 0;
    set_mouse_sprite(klik ? mouse_bitm2 : mouse_bitm1);
    return klik;
}
}  // namespace

// A press counts however soon it follows the pointer's arrival: the probe runs at once where it went down.
void mouse_press() { ohledej(); }

void uvolni_mys() { set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1); }

void mouse_click()
{
    // No music step while the player's pointer rests on a button; the keyboard's focus always does.
    if (ohledej() && !vede_klavesnice()) return;
    if (is_soundcard && is_game && !is_mod_playing()) {
        play_mod(is_game == 1 ? music01 : is_game == 2 ? music02 : is_game == 3 ? music03 : music04, 0);
        if (++is_game == 5) is_game = 1;
    }
}
