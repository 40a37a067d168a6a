// The screen of the keys (F1): every key the game answers, and the letter of each button, drawn over
// whatever is shown until any key or a click, then the screen comes back as it was.
#include <string>
#include <vector>

#include "layout.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "format/cp1250.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/keys_screen.h"
#include "shell/lines.h"
#include "shell/read_aloud.h"
#include "shell/screen_words.h"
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
            s.append(" ").append(popisek(t, jazyk()));
        }
    return s;
}

// The screen's heading and its lines, then the headings of the letters' lines, in the edition's words.
struct SlovaKlaves {
    const char* nadpis;
    std::vector<std::string> klavesy;
    const char *titul, *hra, *konec;
};

const SlovaKlaves& slova_klaves()
{
    static const SlovaKlaves cs{
        "Klávesy",
        {"Tab, šipky doprava a dolů: další tlačítko nebo řádek",
         "Shift+Tab, šipky doleva a nahoru: předchozí",
         "Enter, mezerník: stisknout tlačítko nebo vybrat řádek",
         "V nabídce: 1 až 9 a 0 vyberou řádek 1 až 10, PgUp a PgDn posunou o pět řádků, Home a End na první a poslední, Esc nebo pravé tlačítko myši ji zavřou bez volby",
         "Esc: na herní obrazovce konec hry, v otázce na konec Ne",
         "F1 tato obrazovka, F2 nastavení, F5 uložit, F9 nahrát",
         "F11 nebo Alt+Enter: celá obrazovka, Ctrl+M: hudba vypnout a zapnout",
         "Ctrl+S: předčítání zapnout a vypnout; znovu přečte Ctrl+P místo, Ctrl+I věci, Ctrl+U úkony, Ctrl+Z zprávu",
         "Herní ovladač: kříž a levá páčka jako šipky, A jako Enter, B a Start jako Esc, Back jako F1, Y jako F2, pravá páčka vede ukazatel myši"},
        "Titul: ", "Hra: ", "Otázka na konec: "};
    static const SlovaKlaves en{
        "Keys",
        {"Tab, the right and down arrows: the next button or row",
         "Shift+Tab, the left and up arrows: the previous one",
         "Enter, Space: press the button or choose the row",
         "In a list: 1 to 9 and 0 choose rows 1 to 10, PgUp and PgDn move five rows, Home and End the first and last row, Esc or the right mouse button closes it without a choice",
         "Esc: Quit on the game screen, No in the quit question",
         "F1 this screen, F2 settings, F5 save, F9 load",
         "F11 or Alt+Enter: full screen, Ctrl+M: music off and on",
         "Ctrl+S: reading aloud on and off; read again: Ctrl+P the place, Ctrl+I what you carry, Ctrl+U the actions, Ctrl+Z the last message",
         "Gamepad: the d-pad and the left stick as the arrows, A as Enter, B and Start as Esc, Back as F1, Y as F2, the right stick moves the pointer"},
        "Title: ", "Game: ", "Quit question: "};
    return jazyk() == Jazyk::en ? en : cs;
}

std::vector<std::string> radky()
{
    const SlovaKlaves& s = slova_klaves();
    std::vector<std::string> r = s.klavesy;
    r.push_back(s.titul + pismena(Cekani::titul));
    r.push_back(s.hra + pismena(Cekani::hra, 0, 5));  // the verbs, then the rest
    r.push_back("     " + pismena(Cekani::hra, 5));
    r.push_back(s.konec + pismena(Cekani::konec));
    return r;
}

}  // namespace

std::vector<RadekKlaves> rozvrh_klaves(const FONT* f)
{
    const std::string nadpis = utf8_to_cp1250(slova_klaves().nadpis);
    std::vector<RadekKlaves> r{{nadpis, SCREEN_W / 2 - text_length(f, nadpis.c_str()) / 2, 20}};  // as textout_centre puts it
    int y = 52;  // every key and the pad fit above the bottom edge in both editions
    for (const std::string& s : radky()) {
        for (std::string& radek : rozdel_radky(f, utf8_to_cp1250(s).c_str(), SCREEN_W - 40)) {
            r.push_back({std::move(radek), 20, y});
            y += radkovani;
        }
        y += radkovani / 6;
    }
    return r;
}

KeyPress ukaz_klavesy()
{
    BitmapPtr pod = create_bitmap(SCREEN_W, SCREEN_H);
    blit(screen, pod.get(), 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    scare_mouse();
    clear_bitmap(screen);
    const std::vector<RadekKlaves> rozvrh = rozvrh_klaves(font2());
    for (size_t i = 0; i < rozvrh.size(); ++i)  // the heading in gold
        textout(screen, font2(), rozvrh[i].text.c_str(), rozvrh[i].x, rozvrh[i].y, i == 0 ? barva_zlata : barva_bila);
    std::vector<std::string> text{slova_klaves().nadpis};  // the heading is heard first, as it is seen
    for (const std::string& r : radky()) text.push_back(r);
    const std::string pribeh = precti_radky(text);
    trace("story " + pribeh);
    precti_pribeh(pribeh);
    const KeyPress k = cekej_na_cokoli();
    blit(pod.get(), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    unscare_mouse();
    return k;
}
