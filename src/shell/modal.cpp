/*
 * Opens a popup over the screen and closes it again; between the two calls the caller holds the
 * covered pixels, and hands them back with the same Popup.
 */
#include "shell/modal.h"

#include <string>

#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/focus.h"
#include "shell/screen_words.h"

BitmapPtr ukaz_popup(const Popup& p, const BITMAP* obrazek)
{
    const SlovaPopupu s = slova_popupu(p, jazyk());
    const std::string slovy = s.nadpis + ": " + s.zprava;
    trace("alert " + slovy);
    otevren_popup(slovy);
    // Hidden before the copy, or the pointer's picture would be kept with the background and
    // reappear on closing.
    scare_mouse();
    auto pod = create_bitmap(popup_w, popup_h);
    blit(screen, pod.get(), p.x, p.y, 0, 0, popup_w, popup_h);
    blit(obrazek, screen, 0, 0, p.x, p.y, popup_w, popup_h);
    position_mouse(p.mys_x, p.mys_y);
    set_mouse_range(p.rozsah.x1, p.rozsah.y1, p.rozsah.x2, p.rozsah.y2);
    unscare_mouse();
    rest(500);
    return pod;
}

void schovej_popup(const Popup& p, const BITMAP* pod)
{
    scare_mouse();
    // Goes back to the corner it was copied from, so p must be unchanged.
    blit(pod, screen, 0, 0, p.x, p.y, popup_w, popup_h);
    uvolni_mys();
    unscare_mouse();
    rest(100);
}
