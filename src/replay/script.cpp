#include "replay/script.h"

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

#include "platform/pad_keys.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "rovadedu.h"

namespace {
constexpr size_t nejdelsi_ukazka = 200;  // characters of a line quoted in a message
constexpr int64_t nejvic_radku = SCREEN_H / 23;  // rows of a choice popup that fit on the screen
constexpr std::string_view bom = "\xEF\xBB\xBF";  // what Windows editors put before the first line

// The first 200 characters (UTF-8) of s, marked when cut: a message never repeats a huge line, not
// even one of bytes that are no UTF-8 (cut at the bytes 200 characters can take).
std::string ukazka(const std::string& s)
{
    size_t znaku = 0, i = 0;
    for (; i < s.size(); ++i)
        if (i == 4 * nejdelsi_ukazka || ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && znaku++ == nejdelsi_ukazka))
            break;
    if (i == s.size()) return s;
    std::string kus(s.data(), i);
    kus.append(3, '.');
    return kus;
}

// A decimal number within [lo, hi], 64 bits wide on every system (long is 32 bits on Windows).
enum class Cislo { dobre, spatne, mimo };
Cislo cislo(const std::string& s, int64_t lo, int64_t hi, int64_t& out)
{
    int64_t v = 0;
    const char* end = s.data() + s.size();
    auto [p, e] = std::from_chars(s.data(), end, v);
    if (s.empty() || p != end || (e != std::errc() && e != std::errc::result_out_of_range)) return Cislo::spatne;
    if (e == std::errc::result_out_of_range || v < lo || v > hi) return Cislo::mimo;
    out = v;
    return Cislo::dobre;
}

std::string zbytek(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    size_t i = rest.find_first_not_of(" \t");
    return i == std::string::npos ? "" : rest.substr(i);
}

// Presses: the commands that click, each once (a repeat adds its count).
// "Ctrl+S" or "ctrl+s": the letter in lower case, as the window's key code has it.
bool ctrl_pismeno(const std::string& jmeno, char& pismeno)
{
    if (jmeno.size() != 6 || jmeno[4] != '+' || !std::isalpha(static_cast<unsigned char>(jmeno[5]))) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(jmeno[i])) != "ctrl"[i]) return false;
    pismeno = static_cast<char>(std::tolower(static_cast<unsigned char>(jmeno[5])));
    return true;
}

bool je_stisk(Prikaz p)
{
    switch (p) {
    case Prikaz::repeat: case Prikaz::wait: case Prikaz::seed: case Prikaz::language: case Prikaz::shot:
    case Prikaz::expect_screen: case Prikaz::expect_pos: case Prikaz::expect_ukony: case Prikaz::expect_carried:
    case Prikaz::expect_not_carried: case Prikaz::expect_worn: case Prikaz::expect_lies: case Prikaz::expect_text:
    case Prikaz::expect_said:     case Prikaz::expect_file: case Prikaz::expect_exit:
        return false;
    default:
        return true;
    }
}

std::string orizni(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    size_t i = s.find_first_not_of(" \t");
    return i == std::string::npos ? "" : s.substr(i);
}

// Each expectation of a number, with the numbers it can mean.
struct Ocekavani {
    Prikaz prikaz;
    int64_t lo, hi;
};
const std::map<std::string, Ocekavani> ocekavani_cisla = {
    {"pos", {Prikaz::expect_pos, 1, pocet_pozic - 1}},
    {"ukony", {Prikaz::expect_ukony, 0, INT32_MAX}},
    {"carried", {Prikaz::expect_carried, 0, pocet_veci - 1}},
    {"not-carried", {Prikaz::expect_not_carried, 0, pocet_veci - 1}},
    {"worn", {Prikaz::expect_worn, 0, pocet_veci - 1}},
    {"lies", {Prikaz::expect_lies, 0, pocet_veci - 1}},
    {"exit", {Prikaz::expect_exit, 0, 255}},
};

bool konci_png(const std::string& name)
{
    if (name.size() < 4) return false;
    std::string konec = name.substr(name.size() - 4);
    for (char& c : konec) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return konec == ".png";
}

// Whether slovo is the first of a press's two words.
bool prvni_ze_dvou(const std::string& slovo)
{
    for (const Tlacitko& t : tlacitka)
        if (t.slovo.size() > slovo.size() && t.slovo.starts_with(slovo) && t.slovo[slovo.size()] == ' ') return true;
    return false;
}

// Reads one line into r; returns an error message, or "" when it is good.
std::string rozeber(const std::string& line, Radek& r)
{
    std::istringstream in(line);
    std::string slovo;
    in >> slovo;
    auto chybi = [&](const char* co) { return std::string("'").append(ukazka(slovo)).append("' needs ").append(co); };
    // A number in its range, else the message for the line: what is missing, or how far it may go.
    std::string proc;
    auto v_rozsahu = [&](const std::string& text, int64_t lo, int64_t hi, int64_t& out, const char* co) {
        switch (cislo(text, lo, hi, out)) {
        case Cislo::dobre: return true;
        case Cislo::spatne: proc = chybi(co); return false;
        case Cislo::mimo: break;
        }
        std::ostringstream m;
        m << '\'' << ukazka(text) << "' is out of range for '" << ukazka(slovo) << "' (" << lo << " to " << hi << ')';
        proc = m.str();
        return false;
    };
    std::string x, y;
    // A press's two words (title new, setting back), or its one (setting).
    const Tlacitko* t = nullptr;
    if (prvni_ze_dvou(slovo)) {
        const auto pred = in.tellg();
        in >> x;
        t = podle_slova(slovo + " " + x);
        if (!t && !podle_slova(slovo)) return "unknown " + slovo + " button '" + ukazka(x) + "'";
        if (!t) {
            in.clear();
            in.seekg(pred);
        }
    }
    if (!t) t = podle_slova(slovo);
    if (t) {
        r.prikaz = Prikaz::stisk;
        r.stisk = t->stisk;
        if (na_radek(r.stisk)) {  // choose K, setting K, setting back K, and the row's text if the script gives it
            in >> x;
            if (!v_rozsahu(x, 0, nejvic_radku - 1, r.a, "a row number")) return proc;
            r.text = zbytek(in);
        }
    } else if (slovo == "key") {
        r.prikaz = Prikaz::key;
        in >> x;
        if (x.empty()) return chybi("a key's name");
        if (ctrl_pismeno(x, r.ctrl)) {
            if (!speech_answers_ctrl(r.ctrl)) return "no Ctrl key the game answers is called '" + ukazka(x) + "'";
        } else if (!key_named(x, r.klavesa)) return "no key the game answers is called '" + ukazka(x) + "'";
    } else if (slovo == "pad") {  // a gamepad's button: the key it becomes in the window
        r.prikaz = Prikaz::key;
        in >> x;
        if (x.empty()) return chybi("a button's name");
        const PadKey* k = pad_key(x);
        if (!k || !key_named(k->key, r.klavesa)) return "no pad button the game answers is called '" + ukazka(x) + "'";
    } else if (slovo == "click") {
        in >> x >> y;
        if (!v_rozsahu(x, 0, SCREEN_W - 1, r.a, "X and Y") || !v_rozsahu(y, 0, SCREEN_H - 1, r.b, "X and Y")) return proc;
        r.prikaz = Prikaz::click;
    } else if (slovo == "repeat") {
        in >> x;
        r.prikaz = Prikaz::repeat;
        if (!x.starts_with('-') && cislo(x, 0, nejvic_stisku, r.a) == Cislo::mimo) return "'repeat' of more than a million presses";
        if (!v_rozsahu(x, 0, nejvic_stisku, r.a, "a number")) return proc;
    } else if (slovo == "wait" || slovo == "seed") {
        in >> x;
        // seed N seeds both random sources; seed game N and seed title N one of them.
        if (slovo == "seed" && (x == "game" || x == "title")) {
            r.text = x;
            in >> x;
        }
        r.prikaz = slovo == "wait" ? Prikaz::wait : Prikaz::seed;
        if (r.prikaz == Prikaz::wait && !x.starts_with('-') && cislo(x, 0, nejdelsi_cekani, r.a) == Cislo::mimo)
            return "'wait' of more than a day (86400000 ms)";
        if (!v_rozsahu(x, 0, r.prikaz == Prikaz::wait ? nejdelsi_cekani : int64_t{UINT32_MAX}, r.a, "a number")) return proc;
    } else if (slovo == "language") {
        in >> r.text;
        if (r.text != "cs" && r.text != "en") return "unknown language '" + ukazka(r.text) + "' (cs or en)";
        r.prikaz = Prikaz::language;
    } else if (slovo == "set") {
        in >> r.text >> r.hodnota;
        if (r.hodnota.empty()) return chybi("SECTION.KEY and a value");
        if (!valid_setting(r.text, r.hodnota)) return "no setting '" + ukazka(r.text) + "' takes '" + ukazka(r.hodnota) + "'";
        r.prikaz = Prikaz::set;
    } else if (slovo == "shot") {
        r.prikaz = Prikaz::shot;
        r.text = zbytek(in);
        if (r.text.empty()) return chybi("a file name");
        // Never one of the game's own files (data.dat, the modules, the save, the settings).
        if (!jmeno_ve_slozce(r.text) || !konci_png(r.text))
            return "'shot' writes a .png file below the working folder, not '" + ukazka(r.text) + "'";
    } else if (slovo == "expect") {
        in >> x;
        if (auto it3 = ocekavani_cisla.find(x); it3 != ocekavani_cisla.end()) {
            in >> y;
            slovo += " " + x;
            if (!v_rozsahu(y, it3->second.lo, it3->second.hi, r.a, "a number")) return proc;
            r.prikaz = it3->second.prikaz;
        } else if (x == "screen") {
            in >> r.text;
            if (r.text != "title" && r.text != "info" && r.text != "game" && r.text != "victory")
                return "unknown screen '" + ukazka(r.text) + "'";
            r.prikaz = Prikaz::expect_screen;
        } else if (x == "text" || x == "said") {
            r.prikaz = x == "text" ? Prikaz::expect_text : Prikaz::expect_said;
            r.text = zbytek(in);
        } else if (x == "file") {
            in >> r.text >> y;
            slovo += " file";
            if (r.text.empty() || y.empty()) return "'expect file' needs a name and a size";
            if (!jmeno_ve_slozce(r.text)) return "'expect file' looks below the working folder only, not at '" + ukazka(r.text) + "'";
            if (!v_rozsahu(y, 0, INT64_MAX, r.a, "a name and a size")) return proc;
            r.prikaz = Prikaz::expect_file;
        } else if (x == "missing") {
            in >> r.text;
            if (r.text.empty()) return "'expect missing' needs a name";
            if (!jmeno_ve_slozce(r.text)) return "'expect missing' looks below the working folder only, not at '" + ukazka(r.text) + "'";
            r.prikaz = Prikaz::expect_missing;
        } else {
            return "unknown expectation '" + ukazka(x) + "'";
        }
    } else {
        return "unknown command '" + ukazka(slovo) + "'";
    }
    if (!na_radek(r.stisk) && r.prikaz != Prikaz::shot && r.prikaz != Prikaz::expect_text && r.prikaz != Prikaz::expect_said) {
        std::string navic;
        if (in >> navic) return "unexpected '" + ukazka(navic) + "'";
    }
    return "";
}
}  // namespace

Skript precti_skript(const std::string& obsah)
{
    Skript s;
    std::istringstream in(obsah.starts_with(bom) ? obsah.substr(bom.size()) : obsah);
    std::string line;
    int64_t cekani = 0, stisku = 0;
    bool jen_zahlavi = true;  // nothing yet but seeds and the language, which the game starts with
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.find('\0') != std::string::npos) {
            s.chyba = "line " + std::to_string(n) + ": a NUL byte";
            s.radky.clear();  // a script that cannot be read has no commands
            return s;
        }
        line = orizni(line);
        // '#' starts a comment, except inside the texts that run to the end of their line.
        bool text_do_konce = line.rfind("expect text", 0) == 0 || line.rfind("expect said", 0) == 0 ||
                             line.rfind("choose", 0) == 0 || line.rfind("setting ", 0) == 0 || line.rfind("shot", 0) == 0;
        if (size_t hash = line.find('#'); hash != std::string::npos && (!text_do_konce || hash == 0))
            line = orizni(line.substr(0, hash));
        if (line.empty() || line[0] == '#') continue;
        Radek r;
        r.cislo = n;
        r.zdroj = ukazka(line);
        if (std::string e = rozeber(line, r); !e.empty()) {
            s.chyba = "line " + std::to_string(n) + ": " + e;
            s.radky.clear();
            return s;
        }
        if (r.prikaz == Prikaz::language && !jen_zahlavi) {
            s.chyba = "line " + std::to_string(n) + ": 'language' stands before every command but 'seed'";
            s.radky.clear();
            return s;
        }
        if (r.prikaz != Prikaz::language && r.prikaz != Prikaz::seed) jen_zahlavi = false;
        // What the whole script asks for, counted before anything runs.
        if (r.prikaz == Prikaz::wait) cekani += r.a;
        if (r.prikaz == Prikaz::repeat) stisku += r.a;
        if (je_stisk(r.prikaz)) ++stisku;
        if (cekani > nejdelsi_cekani || stisku > nejvic_stisku) {
            s.chyba = "line " + std::to_string(n) + ": the script " +
                      (cekani > nejdelsi_cekani ? "waits more than a day (86400000 ms) in all" : "makes more than a million presses in all");
            s.radky.clear();
            return s;
        }
        s.radky.push_back(std::move(r));
    }
    return s;
}

bool jmeno_ve_slozce(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find_first_of("\\:") != std::string::npos) return false;
    size_t from = 0;
    for (;;) {
        const size_t slash = name.find('/', from);
        if (name.compare(from, slash == std::string::npos ? std::string::npos : slash - from, "..") == 0) return false;
        if (slash == std::string::npos) return true;
        from = slash + 1;
    }
}
