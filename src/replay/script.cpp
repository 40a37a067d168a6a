#include "replay/script.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {
constexpr int64_t nejdelsi_cekani = 24LL * 60 * 60 * 1000;  // a day of game time
constexpr int64_t nejvic_opakovani = 1000000;               // a press waits for a watcher tick: about a day
constexpr size_t nejdelsi_ukazka = 200;                     // characters of a line quoted in a message

// The first 200 characters (UTF-8) of s, marked when cut: a message never repeats a huge line.
std::string ukazka(const std::string& s)
{
    size_t znaku = 0, i = 0;
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && znaku++ == nejdelsi_ukazka) break;
    if (i == s.size()) return s;
    std::string kus(s.data(), i);
    kus.append(3, '.');
    return kus;
}

// Windows' long has 32 bits, too few for a recorded seed.
bool cislo(const std::string& s, int64_t& out)
{
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

std::string zbytek(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    size_t i = rest.find_first_not_of(" \t");
    return i == std::string::npos ? "" : rest.substr(i);
}

std::string orizni(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    size_t i = s.find_first_not_of(" \t");
    return i == std::string::npos ? "" : s.substr(i);
}

const std::map<std::string, Prikaz> jednoduche = {
    {"go", Prikaz::go}, {"take", Prikaz::take}, {"drop", Prikaz::drop}, {"examine", Prikaz::examine},
    {"use", Prikaz::use}, {"talk", Prikaz::talk}, {"hint", Prikaz::hint}, {"load", Prikaz::load},
    {"save", Prikaz::save}, {"quit", Prikaz::quit}, {"yes", Prikaz::yes}, {"no", Prikaz::no},
    {"ok", Prikaz::ok}, {"continue", Prikaz::continue_},
};
const std::map<std::string, Prikaz> titulni = {
    {"new", Prikaz::title_new}, {"load", Prikaz::title_load}, {"info", Prikaz::title_info}, {"quit", Prikaz::title_quit},
};
const std::map<std::string, Prikaz> ocekavani_cisla = {
    {"pos", Prikaz::expect_pos}, {"ukony", Prikaz::expect_ukony}, {"carried", Prikaz::expect_carried},
    {"not-carried", Prikaz::expect_not_carried}, {"worn", Prikaz::expect_worn}, {"lies", Prikaz::expect_lies},
    {"exit", Prikaz::expect_exit},
};

// Reads one line into r; returns an error message, or "" when it is good.
std::string rozeber(const std::string& line, Radek& r)
{
    std::istringstream in(line);
    std::string slovo;
    in >> slovo;
    auto chybi = [&](const char* co) { return std::string("'").append(ukazka(slovo)).append("' needs ").append(co); };
    std::string x, y;
    if (auto it = jednoduche.find(slovo); it != jednoduche.end()) {
        r.prikaz = it->second;
    } else if (slovo == "title") {
        in >> x;
        auto it2 = titulni.find(x);
        if (it2 == titulni.end()) return "unknown title button '" + ukazka(x) + "'";
        r.prikaz = it2->second;
    } else if (slovo == "choose") {
        in >> x;
        if (!cislo(x, r.a)) return chybi("a row number");
        r.prikaz = Prikaz::choose;
        r.text = zbytek(in);
    } else if (slovo == "click") {
        in >> x >> y;
        if (!cislo(x, r.a) || !cislo(y, r.b)) return chybi("X and Y");
        r.prikaz = Prikaz::click;
    } else if (slovo == "repeat") {
        in >> x;
        if (!cislo(x, r.a)) return chybi("a number");
        r.prikaz = Prikaz::repeat;
        if (r.a > nejvic_opakovani) return "'repeat' of more than a million presses";
    } else if (slovo == "wait" || slovo == "seed") {
        in >> x;
        // seed N seeds both random sources; seed game N and seed title N one of them.
        if (slovo == "seed" && (x == "game" || x == "title")) {
            r.text = x;
            in >> x;
        }
        if (!cislo(x, r.a)) return chybi("a number");
        r.prikaz = slovo == "wait" ? Prikaz::wait : Prikaz::seed;
        if (r.prikaz == Prikaz::wait && r.a > nejdelsi_cekani) return "'wait' of more than a day (86400000 ms)";
    } else if (slovo == "shot") {
        r.prikaz = Prikaz::shot;
        r.text = zbytek(in);
        if (r.text.empty()) return chybi("a file name");
    } else if (slovo == "expect") {
        in >> x;
        if (auto it3 = ocekavani_cisla.find(x); it3 != ocekavani_cisla.end()) {
            in >> y;
            if (!cislo(y, r.a)) return "'expect " + x + "' needs a number";
            r.prikaz = it3->second;
        } else if (x == "screen") {
            in >> r.text;
            if (r.text != "title" && r.text != "info" && r.text != "game" && r.text != "victory")
                return "unknown screen '" + ukazka(r.text) + "'";
            r.prikaz = Prikaz::expect_screen;
        } else if (x == "text") {
            r.prikaz = Prikaz::expect_text;
            r.text = zbytek(in);
        } else if (x == "file") {
            in >> r.text >> y;
            if (r.text.empty() || !cislo(y, r.a)) return "'expect file' needs a name and a size";
            r.prikaz = Prikaz::expect_file;
        } else {
            return "unknown expectation '" + ukazka(x) + "'";
        }
    } else {
        return "unknown command '" + ukazka(slovo) + "'";
    }
    if (r.prikaz != Prikaz::choose && r.prikaz != Prikaz::shot && r.prikaz != Prikaz::expect_text) {
        std::string navic;
        if (in >> navic) return "unexpected '" + ukazka(navic) + "'";
    }
    return "";
}
}  // namespace

Skript precti_skript(const std::string& obsah)
{
    Skript s;
    std::istringstream in(obsah);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.find('\0') != std::string::npos) {
            s.chyba = "line " + std::to_string(n) + ": a NUL byte";
            return s;
        }
        line = orizni(line);
        // '#' starts a comment, except inside the texts that run to the end of their line.
        bool text_do_konce = line.rfind("expect text", 0) == 0 || line.rfind("choose", 0) == 0 || line.rfind("shot", 0) == 0;
        if (size_t hash = line.find('#'); hash != std::string::npos && (!text_do_konce || hash == 0))
            line = orizni(line.substr(0, hash));
        if (line.empty() || line[0] == '#') continue;
        Radek r;
        r.cislo = n;
        r.zdroj = ukazka(line);
        if (std::string e = rozeber(line, r); !e.empty()) {
            s.chyba = "line " + std::to_string(n) + ": " + e;
            return s;
        }
        s.radky.push_back(std::move(r));
    }
    return s;
}
