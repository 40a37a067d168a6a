// The session recorder. Every line goes to the file at once, so that a crash or a killed process
// leaves the script up to its last press.
#include "shell/recorder.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/program.h"
#include "rovadedu.h"
#include "layout.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace {
struct Zavri {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
std::unique_ptr<std::FILE, Zavri> soubor;
constexpr int nejvic_soucasne = 16;  // copies of the game recording at once, each into a file of its own

// Waits are kept where time changes what the replay shows (the intro's end and its return): on the
// title and the information screen, from their first poll after the last press or since they came.
uint64_t ceka_od = 0;
bool ceka_znamo = false;
std::string_view obrazovka_dotazu;  // the screen at the last poll
bool skoncil_titulem = false;       // the last press was Quit on the title, which ends the program
// A held button makes the game act again at every pass (Save, at once done, a thousand times in a
// short click): the same press taken again before the button came up is counted, not written.
std::string posledni_stisk;
bool drzeno = false;
long opakovani = 0;

bool ceka_se_na_case()
{
    const std::string_view s = aktualni_obrazovka();
    return s == "title" || s == "info";
}

void pis(const std::string& radky)
{
    std::fputs(radky.c_str(), soubor.get());
    std::fflush(soubor.get());
}

void zapis_opakovani()
{
    if (opakovani > 0) pis("repeat " + std::to_string(opakovani) + "\n");
    opakovani = 0;
}

std::string stav()
{
    std::string s = std::string("expect screen ") + aktualni_obrazovka() + "\nexpect pos " + std::to_string(act_pos) +
                    "\nexpect ukony " + std::to_string(ukony) + "\n";
    for (int32_t vec : ruce())
        if (vec != 0) s += "expect carried " + std::to_string(vec) + "\n";
    for (int32_t vec : {obuv, oblek})
        if (vec != 0) s += "expect worn " + std::to_string(vec) + "\n";
    // The last message, which also shows that the game's random refusals came back the same.
    if (const std::string& t = posledni_text(); !t.empty() && t.find('\n') == std::string::npos)
        s += "expect text " + t + "\n";
    return s;
}

void zapis_stisk(const std::string& prikaz)
{
    const bool znovu = drzeno && prikaz == posledni_stisk;
    drzeno = true;
    if (znovu) {
        ++opakovani;
        ceka_znamo = false;
        return;
    }
    zapis_opakovani();
    posledni_stisk = prikaz;
    std::string s;
    if (ceka_znamo && ceka_se_na_case() && clock_ms() > ceka_od) s = "wait " + std::to_string(clock_ms() - ceka_od) + "\n";
    ceka_znamo = false;
    pis(s + prikaz + "\n");
}
}  // namespace

void zaznamenej_dotaz()
{
    if (!soubor) return;
    if (drzeno && !(mouse_b & 1)) {
        drzeno = false;
        zapis_opakovani();
    }
    if (obrazovka_dotazu != aktualni_obrazovka()) {
        obrazovka_dotazu = aktualni_obrazovka();
        ceka_znamo = false;
    }
    if (!ceka_znamo && ceka_se_na_case()) {
        ceka_od = clock_ms();
        ceka_znamo = true;
    }
}

std::filesystem::path soubor_nahravky()
{
    if (const auto f = environment("KRALOVANKA_RECORD")) return path_of(*f);
    const std::string slozka = user_state_folder();
    if (slozka.empty()) return {};
    return path_of(slozka) / "last.replay";
}

bool zacni_nahravat(const std::filesystem::path& cesta, uint32_t seed_hra, uint32_t seed_titul,
                    const std::vector<std::string>& args)
{
    soubor.reset();
    if (cesta.empty()) return false;
    std::error_code ec;
    if (cesta.has_parent_path()) std::filesystem::create_directories(cesta.parent_path(), ec);
    // last.replay, the one before it kept as previous.replay; a copy of the game that is still
    // recording into them holds them, and this session takes the next pair, last-2.replay and so on.
    const bool dvojice = cesta.filename() == "last.replay";
    std::FILE* f = nullptr;
    for (int n = 1; n <= nejvic_soucasne && !f; ++n) {
        std::filesystem::path nova = cesta, stara;
        const std::string konec = (n == 1 ? std::string() : std::to_string(-n)) + ".replay";  // "-2.replay"
        if (dvojice) {
            nova.replace_filename("last" + konec);
            stara = std::filesystem::path(cesta).replace_filename("previous" + konec);
        }
        const TakeResult r = take_file(name_of(nova), dvojice ? name_of(stara) : std::string(), f);
        if (r == TakeResult::refused || (r == TakeResult::held && !dvojice)) return false;
    }
    if (!f) return false;
    soubor.reset(f);
    ceka_znamo = skoncil_titulem = drzeno = false;
    opakovani = 0;
    posledni_stisk.clear();
    obrazovka_dotazu = {};
    std::string s = "# A KRALOVANKA session, recorded as it was played: kralovanka-replay FILE plays it again.\n";
    if (!args.empty()) {
        s += "#args";
        for (const auto& a : args) s += " " + a;
        s += "\n";
    }
    s += "seed game " + std::to_string(seed_hra) + "\nseed title " + std::to_string(seed_titul) + "\n";
    // The language the session speaks, whatever chose it, so that it replays in it on any system.
    s += std::string("language ") + (jazyk() == Jazyk::en ? "en" : "cs") + "\n";
    // The player's settings, where they are not the defaults: the text speed changes how long a
    // session takes, and so when the music changes.
    for (const auto& [key, value] : changed_settings()) s += "set " + key + " " + value + "\n";
    pis(s);
    return true;
}

void skonci_nahravani(int status)
{
    if (!soubor) return;
    zapis_opakovani();
    // A game that ended by itself is followed only by its exit; a closed window by what it reached.
    if (status != 0 || skoncil_titulem)
        pis("expect exit " + std::to_string(status) + "\n");
    else
        pis(stav());
    soubor.reset();
}

void zaznamenej(Stisk s, int radek)
{
    if (!soubor) return;
    if (s == Stisk::titul_konec) {  // the last lines the replay can check before the program ends
        zapis_opakovani();
        pis(stav());
        skoncil_titulem = true;
    }
    std::string prikaz(tlacitko(s).slovo);
    if (na_radek(s)) {
        const OtevrenaVolba& v = otevrena_volba();
        prikaz.append(" ").append(std::to_string(radek));
        if (radek >= 0 && radek < static_cast<int>(v.rows.size())) prikaz.append(" ").append(v.rows[static_cast<size_t>(radek)]);
    }
    zapis_stisk(prikaz);
}
