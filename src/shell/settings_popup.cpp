#include "shell/settings_popup.h"

#include <array>
#include <span>
#include <string>

#include "layout.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "format/cp1250.h"
#include "format/datafile.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/language.h"
#include "shell/screen_words.h"

namespace {
// Drawn as the choice popup is: the title strip, a border below and on both sides, rows at its pitch.
constexpr int sirka = 400, x0 = (SCREEN_W - sirka) / 2;
constexpr int pruh_w = 150, pruh_h = 26;
constexpr int radky_od = 46;     // top of row 0's text inside the popup
constexpr int ramecek = 3;       // border thickness
constexpr int okraj = 16;        // the texts keep this far from the sides
constexpr int mys_od_okraje = 4, mys_pod_pruhem = 27;

// A change of the values settings.ini keeps: at once, and into the file.
template <typename F>
void zmen(F f)
{
    Settings s = settings();
    f(s);
    change_settings(s);
    save_settings();  // a folder that cannot be written costs only the keeping: the change holds for this run
}

const SlovaNastaveni& sl() { return slova_nastaveni(jazyk()); }

// A row: its name, how many values it steps through, the value now, what taking value k does, and
// the words of its values (none for the volume's numbers), in the language the game speaks now.
struct Radek {
    Text SlovaNastaveni::*nazev;
    int hodnot;
    int (*ted)();
    void (*nastav)(int k);
    std::span<const Text> (*slova)();
};

const std::array radky{
    Radek{&SlovaNastaveni::hudba, 11, [] { return settings().music / 10; },
          [](int k) { zmen([k](Settings& s) { s.music = 10 * k; }); }, [] { return std::span<const Text>(); }},
    Radek{&SlovaNastaveni::pozadi, 2, [] { return settings().mute_unfocused ? 1 : 0; },
          [](int k) { zmen([k](Settings& s) { s.mute_unfocused = k == 1; }); }, [] { return std::span<const Text>(sl().ne_ano); }},
    Radek{&SlovaNastaveni::rychlost, 3, [] { return static_cast<int>(settings().text_speed); },
          [](int k) { zmen([k](Settings& s) { s.text_speed = static_cast<TextSpeed>(k); }); },
          [] { return std::span<const Text>(sl().rychlosti); }},
    Radek{&SlovaNastaveni::obraz, 2, [] { return static_cast<int>(settings().picture); },
          [](int k) { zmen([k](Settings& s) { s.picture = static_cast<PictureScale>(k); }); },
          [] { return std::span<const Text>(sl().obrazy); }},
    Radek{&SlovaNastaveni::obrazovka, 2, [] { return is_fullscreen() ? 1 : 0; },
          [](int k) { set_fullscreen(k == 1); }, [] { return std::span<const Text>(sl().ne_ano); }},
    Radek{&SlovaNastaveni::jazyk, 3, [] { return static_cast<int>(settings().lang); },
          [](int k) {
              zmen([k](Settings& s) { s.lang = static_cast<Language>(k); });
              jazyk_zvolen();
          },
          [] { return std::span<const Text>(sl().jazyky); }},
    Radek{&SlovaNastaveni::cteni, 2, [] { return speech_enabled() ? 1 : 0; },
          [](int k) {
              if ((k == 1) != speech_enabled()) toggle_speech();  // what is being said stops with it
              save_settings();
          },
          [] { return std::span<const Text>(sl().ne_ano); }},
};
constexpr int zpet = static_cast<int>(radky.size());  // the last row closes the popup
constexpr int pocet = zpet + 1;
constexpr int vyska = 25 * pocet + 50;  // as tall as a choice popup of as many rows
constexpr int y0 = SCREEN_H / 2 - vyska / 2;

std::string hodnota(const Radek& r)
{
    const int k = r.ted();
    const std::span<const Text> slova = r.slova();
    return slova.empty() ? std::to_string(10 * k) + " %" : std::string(slova[static_cast<size_t>(k)]);
}

BitmapPtr nakresli()
{
    auto b = create_bitmap(sirka, vyska);
    for (int x = 0; x < sirka; x += pruh_w) blit(data->bitmap(obj_pruh), b.get(), 0, 0, x, 0, pruh_w, pruh_h);
    textout_centre(b.get(), font2(), sl().nadpis, sirka / 2, 0, barva_modra);
    rectfill(b.get(), 0, 0, ramecek - 1, vyska - 1, barva_ramecek);
    rectfill(b.get(), sirka - ramecek, 0, sirka - 1, vyska - 1, barva_ramecek);
    rectfill(b.get(), 0, vyska - ramecek, sirka - 1, vyska - 1, barva_ramecek);
    // The values in the clickable colour; a press anywhere on a row's band takes its next value, the
    // right button the one before.
    for (size_t k = 0; k < radky.size(); ++k) {
        const int y = radky_od + radkovani * static_cast<int>(k);
        const std::string h = hodnota(radky[k]);
        textout(b.get(), font2(), sl().*radky[k].nazev, okraj, y, barva_bila);
        textout(b.get(), font2(), h.c_str(), sirka - okraj - text_length(font2(), h.c_str()), y, barva_klik);
    }
    textout_centre(b.get(), font2(), sl().zpet, sirka / 2, radky_od + radkovani * zpet, barva_klik);
    return b;
}

// Draws the popup as the settings are now, and tells the input its rows (UTF-8, "name: value").
// A popup just opened, or in another language, says its title and shows as a popup in the trace; a
// changed row is framed, and so said and traced, again.
void ukaz(bool nove)
{
    auto obrazek = nakresli();
    scare_mouse();
    blit(obrazek.get(), screen, 0, 0, x0, y0, sirka, vyska);
    unscare_mouse();
    OtevrenaVolba v{x0, y0, sirka, y0 + radky_od, radkovani, {}, Cekani::nastaveni};
    for (const Radek& r : radky) v.rows.push_back(cp1250_to_utf8(sl().*r.nazev) + ": " + cp1250_to_utf8(hodnota(r).c_str()));
    v.rows.push_back(cp1250_to_utf8(sl().zpet));
    if (nove) {
        const std::string nadpis = cp1250_to_utf8(sl().nadpis);
        otevren_popup(nadpis);
        if (tracing()) {
            std::string t = "popup " + nadpis + ":";
            for (size_t k = 0; k < v.rows.size(); ++k) t += (k ? " | " : " ") + v.rows[k];
            trace(t);
        }
    }
    otevri_volbu(std::move(v));
}
}  // namespace

void nastaveni(void (*prekresli)())
{
    scare_mouse();
    auto pod = create_bitmap(sirka, vyska);
    blit(screen, pod.get(), x0, y0, 0, 0, sirka, vyska);
    set_mouse_range(x0 + mys_od_okraje, y0 + mys_pod_pruhem, x0 + sirka - mys_od_okraje, y0 + vyska - mys_od_okraje);
    position_mouse(SCREEN_W / 2, y0 + 35);  // in row 0's band, above its text
    unscare_mouse();
    for (bool nove = true;;) {
        ukaz(nove);
        const Stisk s = cekej_na_stisk(Cekani::nastaveni);
        const int k = otevrena_volba().radek_pod(mouse_y);
        drop_presses();  // one step a press, however long the button is held
        if (k >= zpet) break;
        const Radek& r = radky[static_cast<size_t>(k)];
        const Jazyk byl = jazyk();
        r.nastav((r.ted() + (s == Stisk::nastav_zpet ? r.hodnot - 1 : 1)) % r.hodnot);
        nove = jazyk() != byl;
        if (nove) {
            // The screen under the popup in the new language: its pictures' words and its texts.
            scare_mouse();
            blit(pod.get(), screen, 0, 0, x0, y0, sirka, vyska);
            prekresli();
            blit(screen, pod.get(), x0, y0, 0, 0, sirka, vyska);
            unscare_mouse();
        }
    }
    zavri_volbu();
    scare_mouse();
    blit(pod.get(), screen, 0, 0, x0, y0, sirka, vyska);
    uvolni_mys();
    unscare_mouse();
}
