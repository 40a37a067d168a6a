// What the game says aloud, in the game's language.
#include "shell/read_aloud.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "rovadedu.h"
#include "world/en/screens.h"
#include "shell/input.h"
#include "shell/screen_words.h"
#include "shell/shell.h"

namespace {
// The focus each wait last said: a popup opened over the game screen and closed again leaves the verb
// that opened it, focused again, unsaid.
struct Pod {
    Stisk s = Stisk::zadne;
    int radek = -1;
    std::string text;  // a settings row whose value has changed is said again
    bool operator==(const Pod&) const = default;
};
std::array<Pod, kolik_cekani> naposledy;
// Where a wait begins its focus is said once the pass that set it has drawn what it draws, so that a
// new place is heard before the game screen's first button.
std::string cekajici;
int prectene_misto = 0;  // the place whose arrival has been read
std::string popis_mista;

bool anglicky() { return jazyk() == Jazyk::en; }

// The game's own words in UTF-8, in the language it speaks.
std::string slova(const char* cesky, Text anglicky_text) { return anglicky() ? cp1250_to_utf8(anglicky_text) : cesky; }

// Every utterance of the game, in the language it speaks now (a player may change it during a game).
void rekni(const std::string& text, bool prerus = false)
{
    set_speech_language(anglicky() ? "en-GB" : "cs-CZ");
    speak(text, prerus);
}

std::string popisek(Stisk s) { return ::popisek(tlacitko(s), jazyk()); }

// The place in a few words, as a sentence: "Na rozcestí."
std::string jmeno_mista()
{
    std::string jmeno = cp1250_to_utf8((*::slova().kde_stoji)[act_pos]);
    if (!jmeno.empty() && jmeno[0] >= 'a' && jmeno[0] <= 'z') jmeno[0] = static_cast<char>(jmeno[0] - 'a' + 'A');
    return jmeno + ".";
}

std::string seznam(const std::vector<std::string>& veci, const char* nic)
{
    if (veci.empty()) return nic;
    std::string s;
    for (size_t i = 0; i < veci.size(); ++i) s += (i ? ", " : "") + veci[i];
    return s;
}

std::string co_nese()
{
    std::vector<std::string> v, na_sobe;
    for (int32_t p : ruce())
        if (p != 0) v.push_back(cp1250_to_utf8(pouvec[p].nazev));
    for (int32_t p : {obuv, oblek})
        if (p != 0) na_sobe.push_back(cp1250_to_utf8(pouvec[p].nazev));
    const bool en_ = anglicky();
    return slova("Máš u sebe:", en::mas_u_sebe) + " " + seznam(v, en_ ? "nothing" : "nic") + ". " +
           (en_ ? "You wear: " : "Máš na sobě: ") + seznam(na_sobe, en_ ? "nothing" : "nic") + ".";
}

bool ve_hre()
{
    const std::string_view o = aktualni_obrazovka();
    return o == "game" || o == "victory";
}

void odpovez(SpeechRequest r)
{
    switch (r) {
    case SpeechRequest::toggled:
        naposledy = {};  // what was focused while it was off is said at the focus's next turn
        if (speech_enabled()) rekni(anglicky() ? "Speech on." : "Předčítání zapnuto.", true);
        return;
    case SpeechRequest::place:
        if (ve_hre()) rekni(jmeno_mista() + " " + popis_mista, true);
        return;
    case SpeechRequest::carried:
        if (ve_hre()) rekni(co_nese(), true);
        return;
    case SpeechRequest::counter:
        if (ve_hre()) rekni(slova("Úkony:", en::ukony) + " " + std::to_string(ukony), true);
        return;
    case SpeechRequest::message:
        rekni(posledni_text().empty() ? (anglicky() ? "No message." : "Žádná zpráva.") : posledni_text(), true);
        return;
    }
}
}  // namespace

void zacni_predcitat(int argc, char** argv)
{
    set_speech_request_callback(odpovez);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-speech") == 0) set_setting_for_run("speech.on", "1");
}

void precti_obrazovku(const char* jmeno)
{
    naposledy = {};
    cekajici.clear();
    prectene_misto = 0;
    struct Jmeno {
        const char* obrazovka;
        const char* cesky;
        const char* anglicky;
    };
    static constexpr Jmeno jmena[] = {
        {"title", "Titulní obrazovka.", "Title screen."},
        {"info", "Informace.", "About the game."},
        {"game", "Hra.", "The game."},
        {"victory", "Vítězství!", "Victory!"}};
    for (const Jmeno& j : jmena)
        if (std::strcmp(j.obrazovka, jmeno) == 0) rekni(anglicky() ? j.anglicky : j.cesky);
}

void precti_zamer(Cekani kde, Stisk s, int radek)
{
    if (!speech_enabled() || s == Stisk::zadne || s == Stisk::dal) return;
    const auto& rows = otevrena_volba().rows;
    const bool na_radku = na_radek(s);
    if (na_radku && (radek < 0 || radek >= static_cast<int>(rows.size()))) return;
    const Pod ted{s, na_radku ? radek : -1, na_radku ? rows[static_cast<size_t>(radek)] : popisek(s)};
    Pod& minule = naposledy[static_cast<size_t>(kde)];
    if (ted == minule) return;
    const bool zacatek = minule.s == Stisk::zadne;  // where the wait starts, not a move of the player's
    minule = ted;
    std::string text = ted.text;
    cekajici.clear();
    if (zacatek)
        cekajici = std::move(text);
    else
        rekni(text, true);
}

void precti_cekajici()
{
    if (!cekajici.empty()) rekni(cekajici);
    cekajici.clear();
}

void precti_popup(const std::string& co)
{
    for (Cekani v : {Cekani::konec, Cekani::chyba, Cekani::volba, Cekani::nastaveni}) naposledy[static_cast<size_t>(v)] = {};
    cekajici.clear();
    rekni(co, true);  // the player opened it: what the button that opened it was saying gives way
}

void precti_zpravu(const std::string& zprava)
{
    if (!zprava.empty()) rekni(zprava);
}

void precti_misto(const std::string& popis)
{
    popis_mista = popis;
    if (prectene_misto == act_pos) return;  // the same place drawn again: what lies there changed
    prectene_misto = act_pos;
    rekni(jmeno_mista() + " " + popis);
}

void precti_pribeh(const std::string& text) { rekni(text); }

std::string precti_radky(const std::vector<std::string>& radky)
{
    std::string s;
    for (const std::string& r : radky)
        if (!r.empty()) s += (s.empty() ? "" : " ") + r + (r.back() == '.' ? "" : ".");
    return s;
}
