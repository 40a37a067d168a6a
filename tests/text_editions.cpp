/*
 * Builds the Czech and the English edition once each, lists their texts under readable names and
 * runs lines of text through hunspell. The message list feeds both editions, so they hold the same
 * message names. The texts come in two layers: those of the text window, and all of them, which
 * adds place names, descriptions, item names and the messages shown elsewhere. The lists keep the
 * game's Windows-1250 bytes, so a caller converts them to UTF-8 before the spelling check.
 */
#include "text_editions.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "world/en/messages.h"
#include "world/en/tables.h"
#include "world/messages.h"

const std::vector<MessagePair>& message_pairs()
{
// The name is used as a string and as an identifier in both namespaces, so a message that lacks
// one language stops the build.
#define PAIR(n) {#n, cs::n, en::n},
    static const std::vector<MessagePair> pairs = {KRALOVANKA_ZPRAVY(PAIR)};
#undef PAIR
    return pairs;
}

namespace {
// The messages that the text window does not show: the panel's, the victory's, the information's and
// the Go list's.
const std::set<std::string> shown_elsewhere = {"neni_nic", "vidis_tu", "vezmi", "poloz", "nevezmes", "textend01",
    "textend02", "textend03", "Autor", "movestrz", "movejezero", "movemost", "info_text", "info_popis",
    "outro_nadpis", "outro_text"};

Edition make(const std::string& language)
{
    const bool cs = language == "cs";
    // The initialisers go by position and must follow the member order of Edition; the empty
    // braces are the messages, filled in below.
    Edition e{language,
              cs ? "cs_CZ" : "en_GB",
              std::string(TEST_DIR) + (cs ? "/words.dic" : "/words_en.dic"),
              cs ? pozice1 : pozice1_en,
              cs ? pouvec1 : pouvec1_en,
              {},
              cs ? " a "_w : en::spojka};
    for (const MessagePair& m : message_pairs()) e.messages[m.name] = cs ? m.cs : m.en;
    return e;
}
}  // namespace

const Edition& edition(const std::string& language)
{
    // Both are built on the first call and live until the program ends, so the returned references
    // stay valid.
    static const Edition cs = make("cs"), en = make("en");
    return language == "cs" ? cs : en;
}

std::vector<Named> text_window_texts(const Edition& e)
{
    std::vector<Named> all;
    for (int p = 1; p < pocet_pozic; ++p)
        for (int k = 0; k < 2; ++k) {
            all.push_back({"location " + std::to_string(p) + " pomoc[" + std::to_string(k) + "]", e.pozice[p].pomoc[k]});
            all.push_back({"location " + std::to_string(p) + " mluv[" + std::to_string(k) + "]", e.pozice[p].mluv[k]});
        }
    for (int v = 1; v < pocet_veci; ++v) {
        const Vec& r = e.veci[v];
        std::string n = "item " + std::to_string(v);
        all.push_back({n + " popis", r.popis});
        all.push_back({n + " popis_skryta", r.popis_skryta});
        for (int k = 0; k < 3; ++k) all.push_back({n + " pouzij_text[" + std::to_string(k) + "]", r.pouzij_text[k]});
        all.push_back({n + " nejde_text", r.nejde_text});
    }
    for (const auto& [n, t] : e.messages)
        if (!shown_elsewhere.count(n)) all.push_back({n, t});
    return all;
}

std::vector<Named> all_texts(const Edition& e)
{
    std::vector<Named> all = text_window_texts(e);
    for (int p = 1; p < pocet_pozic; ++p) {
        all.push_back({"location " + std::to_string(p) + " popis", e.pozice[p].popis});
        all.push_back({"location " + std::to_string(p) + " nazev", e.pozice[p].nazev});
    }
    for (int v = 1; v < pocet_veci; ++v) all.push_back({"item " + std::to_string(v) + " nazev", e.veci[v].nazev});
    // message() looks up with at(), so a name in shown_elsewhere that is no message throws instead
    // of being passed over.
    for (const std::string& n : shown_elsewhere) all.push_back({n, e.message(n)});
    return all;
}

std::set<std::string> unknown_words(const Edition& e, const std::vector<std::string>& lines)
{
    // One file per process: ctest runs the spelling tests of one edition at the same time.
    const std::string words =
        BINARY_DIR "/texts-words-" + e.language + "-" + std::to_string(::getpid()) + ".txt";
    {
        // The inner block closes the file, so every line is on disk before hunspell reads it.
        std::ofstream out(words);
        for (const std::string& l : lines) out << l << '\n';
    }
    const std::string cmd = "LC_ALL=C.UTF-8 hunspell -d " + e.dictionary + " -i utf-8 -p " + e.word_list + " -l < " + words;
    std::set<std::string> unknown;
    FILE* p = popen(cmd.c_str(), "r");
    EXPECT_NE(p, nullptr);
    // EXPECT_NE records the failure but does not stop the function, so a null pipe has to leave
    // here.
    if (!p) return unknown;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string w(buf);
        while (!w.empty() && (w.back() == '\n' || w.back() == '\r')) w.pop_back();
        if (!w.empty()) unknown.insert(w);
    }
    // popen succeeds once the shell starts, even if hunspell is not found. Only the exit status
    // tells that case from a clean text, since both give no words.
    EXPECT_EQ(pclose(p), 0) << "hunspell with the " << e.dictionary << " dictionary must be installed (scripts/setup)";
    std::remove(words.c_str());
    return unknown;
}
