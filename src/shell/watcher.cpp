// The pointer watcher, every 100 ms: is the pointer over a clickable pixel, which sprite to show,
// the screen repainted from win_bitmap, and the next in-game track when the last one has ended.
#include "platform/music.h"
#include "platform/platform.h"
#include "rovadedu.h"

namespace {
constexpr int barva_klik = 150;

bool pod_mysi_klik()
{
    for (int x = mouse_x; x < mouse_x + 8; ++x)
        for (int y = mouse_y; y < mouse_y + 8; ++y)
            if (getpixel(screen, x, y) == barva_klik) return true;
    return false;
}

void prekresli()
{
    scare_mouse();
    blit(win_bitmap, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    unscare_mouse();
}
}  // namespace

void mouse_click()
{
    if (pod_mysi_klik()) {
        mouse_is_click = -1;
        set_mouse_sprite(mouse_bitm2);
        prekresli();
        return;  // no music step while the pointer rests on a button
    }
    mouse_is_click = 0;
    set_mouse_sprite(mouse_bitm1);
    prekresli();
    if (is_soundcard && is_game && !is_mod_playing()) {
        play_mod(is_game == 1 ? music01 : is_game == 2 ? music02 : is_game == 3 ? music03 : music04, 0);
        if (++is_game == 5) is_game = 1;
    }
}
