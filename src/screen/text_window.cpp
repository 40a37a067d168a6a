// pis_text: one message at a time, typed out character by character.
#include "layout.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "shell/read_aloud.h"

namespace {
std::string v_okne;
constexpr int max_radku = 4;  // the window neither pages nor scrolls: a longer text is cut off

// Milliseconds a character at the player's text speed: as designed, three times as fast, or none.
int za_znak()
{
    switch (settings().text_speed) {
    case TextSpeed::designed: return 30;
    case TextSpeed::fast: return 10;
    case TextSpeed::instant: return 0;
    }
    return 30;
}
}  // namespace

const std::string& posledni_text() { return v_okne; }

void pis_text(Text text)
{
    const Obdelnik& o = textove_okno;
    scare_mouse();
    rectfill(screen, o.x1, o.y1, o.x2, o.y2, 0);
    v_okne = cp1250_to_utf8(text);
    if (*text) trace("text: " + v_okne);
    precti_zpravu(v_okne);
    // A press while the text comes shows the rest of it at once, and does nothing else.
    const uint64_t stisky = left_presses();
    rest(200);
    int cekani = za_znak();

    // Each character is drawn into a copy of the window and shown from there, so that nothing of a
    // text can land outside the window.
    auto okno = create_bitmap(o.x2 - o.x1 + 1, o.y2 - o.y1 + 1);
    const FONT* f = font2();
    ypos = -radkovani;
    int radek = 0;
    for (const std::string& line : rozdel_radky(f, text, sirka_textu)) {
        if (radek++ == max_radku) break;
        ypos += radkovani;
        int x = text_x;
        for (char c : line) {
            const char znak[2] = {c, 0};
            textout(okno.get(), f, znak, x - o.x1, okno_y + ypos - o.y1, barva_bila);
            blit(okno.get(), screen, 0, 0, o.x1, o.y1, okno->w, okno->h);
            x += text_length(f, znak);
            if (cekani > 0 && left_presses() != stisky) cekani = 0;
            if (cekani > 0) rest(cekani);
        }
    }
    if (left_presses() != stisky) drop_presses();
    unscare_mouse();
}
