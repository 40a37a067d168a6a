// The replay: the whole program on the headless backend, its mouse driven by a script, its trace
// printed. A command is taken only when the program polls for input.
#include "replay/replay.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/trace.h"
#include "replay/script.h"
#include "layout.h"
#include "rovadedu.h"
#include "shell/input.h"
#include "shell/language.h"
#include "shell/shell.h"

namespace {
class Prehravac {
public:
    Prehravac(const Skript& s, std::ostream& out) : skript_(s), out_(out) {}

    int spust(std::vector<std::string> args)
    {
        // Seeds before the first poll take effect before the program draws its first number; the
        // language there is the game's -lang, unless the replay's own arguments give one.
        seed_random(1);
        const bool ma_jazyk = std::find(args.begin(), args.end(), "-lang") != args.end();
        for (; dalsi_ < skript_.radky.size(); ++dalsi_) {
            const Radek& r = skript_.radky[dalsi_];
            if (r.prikaz == Prikaz::seed)
                zasej(r);
            else if (r.prikaz == Prikaz::language && !ma_jazyk)
                args.insert(args.end(), {"-lang", r.text});
            else if (r.prikaz != Prikaz::language)
                break;
        }

        select_backend(Backend::headless);
        set_trace_sink([this](const std::string& line) { pis(line); });
        headless::set_poll_hook([this] { pri_dotazu(); });
        std::vector<char*> argv;
        args.insert(args.begin(), "kralovanka");
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int status = kralovanka_main(static_cast<int>(args.size()), argv.data());
        headless::set_poll_hook(nullptr);
        set_trace_sink(nullptr);
        if (selhalo_) return 1;
        if (quit_signal_received()) return 0;  // ended from outside, not by itself: prehraj says so

        // The program has ended by itself: only `expect exit` may remain.
        for (; dalsi_ < skript_.radky.size(); ++dalsi_) {
            const Radek& r = skript_.radky[dalsi_];
            if (r.prikaz != Prikaz::expect_exit) {
                chyba(r, "the program has ended (exit " + std::to_string(status) + ") before this line");
                return 1;
            }
            if (r.a != status) {
                chyba(r, "the program ended with exit " + std::to_string(status));
                return 1;
            }
        }
        return 0;
    }

private:
    // Whether something said since the last `expect said` that held contains text; the next one
    // looks on from after it, so that a row of them checks the order too.
    bool slyseno(const std::string& text)
    {
        const std::vector<Utterance>& u = utterances_heard();
        for (size_t i = slyseno_; i < u.size(); ++i)
            if (!u[i].text.empty() && u[i].text.find(text) != std::string::npos) {
                slyseno_ = i + 1;
                return true;
            }
        return false;
    }

    std::string receno_naposledy() const
    {
        const std::vector<Utterance>& u = utterances_heard();
        std::string s;
        for (size_t i = slyseno_; i < u.size(); ++i)
            if (!u[i].text.empty()) s += (s.empty() ? "" : " | ") + u[i].text;
        return s.empty() ? "nothing" : s;
    }

    void pis(const std::string& line)
    {
        if (line.rfind("screen ", 0) == 0) novy_obraz_ = true;
        if (!console_at_line_start()) console_write("\n");
        out_ << line << '\n';
        out_.flush();
    }

    void chyba(const Radek& r, const std::string& proc)
    {
        pis("FAILED line " + std::to_string(r.cislo) + " (" + r.zdroj + "): " + proc);
        selhalo_ = true;
    }

    [[noreturn]] void selhani(const Radek& r, const std::string& proc)
    {
        chyba(r, proc);
        throw QuitRequest{};  // the program shuts down normally; the replay then reports the failure
    }

    // Called at every poll of the program, after its millisecond has passed.
    void pri_dotazu()
    {
        if (selhalo_) throw QuitRequest{};
        if (drzi_) {  // a click's button is down for exactly one poll
            headless::set_mouse(mouse_x, mouse_y, 0);
            drzi_ = false;
            return;  // and the game gets one pass without a click, as between a player's clicks
        }
        if (novy_obraz_) {  // a screen just built has its first pass before any click, as in the window
            novy_obraz_ = false;
            return;
        }
        if (clock_ms() < cekej_do_) return;
        if (opakuj_dal()) return;
        while (dalsi_ < skript_.radky.size()) {
            const Radek& r = skript_.radky[dalsi_++];
            if (proved(r)) return;  // the command gave the program input: the rest waits for the next poll
        }
        throw QuitRequest{};  // the script is used up: as if the window were closed
    }

    static void zasej(const Radek& r)
    {
        const auto seed = static_cast<uint32_t>(r.a);
        if (r.text == "game")
            seed_game_random(seed);
        else if (r.text == "title")
            seed_title_random(seed);
        else
            seed_random(seed);
    }

    void klikni(int x, int y, int tlacitko = 1)
    {
        headless::set_mouse(x, y, 0);
        // Up to the watcher's next tick, so that the pixels now under the pointer have been probed.
        uint64_t tick = headless::next_tick();
        if (tick != UINT64_MAX && tick > clock_ms()) headless::advance(tick - clock_ms());
        headless::set_mouse(x, y, tlacitko);
        drzi_ = true;
    }

    // The press before a `repeat` once more, while any of its count is left.
    bool opakuj_dal()
    {
        if (opakuj_ == 0) return false;
        --opakuj_;
        return proved(*stisk_);
    }

    // Carries out one command; true when it gave the program input (a click, a press, a wait).
    bool proved(const Radek& r)
    {
        switch (r.prikaz) {
        case Prikaz::key:
            stisk_ = &r;
            if (r.ctrl)
                speech_ctrl_key(r.ctrl);  // as the window answers it, before the game's keys
            else
                headless::press_key(r.klavesa);
            drzi_ = true;  // and the poll after it takes no command either, as after a click
            return true;
        case Prikaz::click:
            stisk_ = &r;
            klikni(static_cast<int>(r.a), static_cast<int>(r.b));
            return true;
        case Prikaz::repeat:
            if (!stisk_) selhani(r, "there is no press before it to repeat");
            opakuj_ = r.a;
            return opakuj_dal();
        case Prikaz::wait: cekej_do_ = clock_ms() + static_cast<uint64_t>(r.a); return true;
        case Prikaz::seed: zasej(r); return false;
        case Prikaz::language: return false;  // taken at the start
        case Prikaz::set:
            set_setting_for_run(r.text, r.hodnota);  // a later change in the popup writes the file without it
            if (r.text == "language.lang") poloz_jazyk();  // the texts at once, the pictures from the next screen on
            return false;
        case Prikaz::shot:
            if (link_on_the_way(r.text)) selhani(r, "a link on the way to " + r.text);
            if (!save_png(r.text, *displayed_screen(), get_palette())) selhani(r, "cannot write " + r.text);
            return false;
        case Prikaz::expect_screen: over(r, r.text == aktualni_obrazovka(), std::string("screen is ") + aktualni_obrazovka()); return false;
        case Prikaz::expect_pos: over(r, act_pos == r.a, "pos is " + std::to_string(act_pos)); return false;
        case Prikaz::expect_ukony: over(r, ukony == r.a, "ukony is " + std::to_string(ukony)); return false;
        case Prikaz::expect_carried: over(r, nese(static_cast<int>(r.a)), "item " + std::to_string(r.a) + " is not carried"); return false;
        case Prikaz::expect_not_carried: over(r, !nese(static_cast<int>(r.a)), "item " + std::to_string(r.a) + " is carried"); return false;
        case Prikaz::expect_worn:
            over(r, obuv == r.a || oblek == r.a, "worn are " + std::to_string(obuv) + " and " + std::to_string(oblek));
            return false;
        case Prikaz::expect_lies:
            over(r, lezi(act_pos, static_cast<int>(r.a)), "item " + std::to_string(r.a) + " does not lie at " + std::to_string(act_pos));
            return false;
        case Prikaz::expect_text:
            over(r, posledni_text().find(r.text) != std::string::npos, "the text window says: " + posledni_text());
            return false;
        case Prikaz::expect_said: over(r, slyseno(r.text), "said since: " + receno_naposledy()); return false;
        case Prikaz::expect_file: {
            uint64_t size = 0;
            const ReadResult je = link_on_the_way(r.text) ? ReadResult::not_a_file : regular_file_size(r.text, size);
            over(r, je == ReadResult::ok && size == static_cast<uint64_t>(r.a),
                 je == ReadResult::missing      ? r.text + " does not exist"
                 : je == ReadResult::not_a_file ? r.text + " is not a regular file"
                 : je != ReadResult::ok         ? "cannot look at " + r.text
                                                : "its size is " + std::to_string(size));
            return false;
        }
        case Prikaz::expect_missing: {
            uint64_t size = 0;
            over(r, !link_on_the_way(r.text) && regular_file_size(r.text, size) == ReadResult::missing, r.text + " is there");
            return false;
        }
        case Prikaz::expect_exit: selhani(r, "the program is still running");
        case Prikaz::stisk: stiskni(r); return true;
        }
        return false;
    }

    // A named press: the button down where the pointer is (continue), or at the first clickable
    // position of the press's area.
    void stiskni(const Radek& r)
    {
        stisk_ = &r;
        if (r.stisk == Stisk::dal || r.stisk == Stisk::zavrit) {  // the left button, or the right that closes
            headless::set_mouse(mouse_x, mouse_y, r.stisk == Stisk::dal ? 1 : 2);
            drzi_ = true;
            return;
        }
        if (r.stisk == Stisk::nastaveni) {  // a key, not the pointer
            headless::press_key({Key::f2});
            drzi_ = true;  // and the poll after it takes no command, as after a key
            return;
        }
        if (na_radek(r.stisk)) {
            const OtevrenaVolba& v = otevrena_volba();
            if (v.rows.empty() || (r.stisk != Stisk::volba) != (v.kde == Cekani::nastaveni))
                selhani(r, r.stisk == Stisk::volba ? "no choice popup is open" : "the settings are not open");
            if (r.a >= static_cast<int64_t>(v.rows.size())) selhani(r, "the popup has " + std::to_string(v.rows.size()) + " rows");
            if (!r.text.empty() && v.rows[static_cast<size_t>(r.a)] != r.text)
                selhani(r, "row " + std::to_string(r.a) + " is '" + v.rows[static_cast<size_t>(r.a)] + "'");
        }
        int x = 0, y = 0;
        if (!kam_stisknout(r.stisk, static_cast<int>(r.a), x, y)) selhani(r, "nothing clickable there");
        klikni(x, y, r.stisk == Stisk::nastav_zpet ? 2 : 1);
    }

    void over(const Radek& r, bool plati, const std::string& jinak)
    {
        if (!plati) selhani(r, jinak);
    }

    const Skript& skript_;
    std::ostream& out_;
    size_t dalsi_ = 0;
    size_t slyseno_ = 0;  // the utterances an `expect said` has gone past
    bool drzi_ = false;
    bool novy_obraz_ = false;
    const Radek* stisk_ = nullptr;  // the last press, for `repeat`
    int64_t opakuj_ = 0;            // how many times it is still to be repeated
    bool selhalo_ = false;
    uint64_t cekej_do_ = 0;
};
}  // namespace

int prehraj(const std::string& obsah, const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Skript s = precti_skript(obsah);
    if (!s.chyba.empty()) {
        err << "kralovanka-replay: " << s.chyba << '\n';
        return 2;
    }
    // The files it names lie in the working folder itself: none is reached through a link.
    for (const Radek& r : s.radky)
        if ((r.prikaz == Prikaz::shot || r.prikaz == Prikaz::expect_file || r.prikaz == Prikaz::expect_missing) &&
            link_on_the_way(r.text)) {
            err << "kralovanka-replay: line " << r.cislo << ": a link on the way to " << r.text << '\n';
            return 2;
        }
    Prehravac p(s, out);
    const int status = p.spust(args);
    // A signal has ended the game through its normal shutdown; the script has not run to its end.
    if (const int signal = quit_signal_received()) {
        err << "kralovanka-replay: ended by signal " << signal << '\n';
        return 128 + signal;
    }
    return status;
}
