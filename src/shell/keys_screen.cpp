// The screen of the keys (F1): every key the game answers, and the letter of each button, drawn over
// whatever is shown until any key or a click, then the screen comes back as it was.
#include <string>
#include <vector>

#include "layout.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "format/cp1250.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/lines.h"
#include "shell/read_aloud.h"
#include "shell/shell.h"

namespace {
// "J Jdi, V Vezmi, ...": the letters of what waits in kde, in the order the focus goes round, from
// the od-th of its buttons to before the do-th.
std::string pismena(Cekani kde, size_t od = 0, size_t po = tlacitka.size())
{
    std::string s;
    const std::vector<Stisk> p = poradi(kde);
    for (size_t i = od; i < p.size() && i < po; ++i)
        if (const Tlacitko& t = tlacitko(p[i]); t.pismeno) {
            if (!s.empty()) s += ", ";
            s += static_cast<char>(t.pismeno - 'a' + 'A');
            s.append(" ").append(t.popisek);
        }
    return s;
}

std::vector<std::string> radky()
{
    return {
        "Tab, šipky doprava a dolů: další tlačítko nebo řádek",
        "Shift+Tab, šipky doleva a nahoru: předchozí",
        "Enter, mezerník: stisknout tlačítko nebo vybrat řádek",
        "V nabídce: 1 až 9 a 0 vyberou řádek 1 až 10, PgUp a PgDn posunou o pět řádků, Home a End na první a poslední, Esc nebo pravé tlačítko myši ji zavřou bez volby",
        "Esc: na herní obrazovce konec hry, v otázce na konec Ne",
        "F1 tato obrazovka, F2 nastavení, F5 uložit, F9 nahrát",
        "F11 nebo Alt+Enter: celá obrazovka, Ctrl+M: hudba vypnout a zapnout",
        "Ctrl+S: předčítání zapnout a vypnout; znovu přečte Ctrl+P místo, Ctrl+I věci, Ctrl+U úkony, Ctrl+Z zprávu",
        "Titul: " + pismena(Cekani::titul),
        "Hra: " + pismena(Cekani::hra, 0, 5),  // the verbs, then the rest
        "     " + pismena(Cekani::hra, 5),
        "Konec hry?: " + pismena(Cekani::konec),
    };
}
}  // namespace

void ukaz_klavesy()
{
    BitmapPtr pod = create_bitmap(SCREEN_W, SCREEN_H);
    blit(screen, pod.get(), 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    scare_mouse();
    clear_bitmap(screen);
    textout_centre(screen, font2(), utf8_to_cp1250("Klávesy").c_str(), SCREEN_W / 2, 20, barva_zlata);
    int y = 60;
    for (const std::string& r : radky()) {
        for (const std::string& radek : rozdel_radky(font2(), utf8_to_cp1250(r).c_str(), SCREEN_W - 40)) {
            textout(screen, font2(), radek.c_str(), 20, y, barva_bila);
            y += radkovani;
        }
        y += radkovani / 3;
    }
    precti_pribeh(precti_radky(radky()));
    cekej_na_cokoli();
    blit(pod.get(), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    unscare_mouse();
}
