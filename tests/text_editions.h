// The game's two editions as the text tests see them: the constant tables, the fixed messages by
// name and the spelling dictionary, so that one set of fit and spelling checks serves both.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rovadedu.h"

struct Edition {
    std::string language;    // "cs" or "en"
    std::string dictionary;  // hunspell's name for the dictionary
    std::string word_list;   // the game's own words the dictionary lacks
    const std::array<Pozice, pocet_pozic>& pozice;
    const std::array<Vec, pocet_veci>& veci;
    std::map<std::string, Text> messages;  // every fixed message, by its name
    Text spojka;                           // joins the last two names of the item sentence

    Text message(const std::string& name) const { return messages.at(name); }
};

// The fixed messages, each with both editions' text: the one list both editions are built from.
struct MessagePair {
    const char* name;
    Text cs;
    Text en;
};
const std::vector<MessagePair>& message_pairs();

const Edition& edition(const std::string& language);

// A text with the name the failure messages give it.
struct Named {
    std::string name;
    Text text;
};
// Every text that the text window shows: hints, talk, Examine and Use texts and the messages.
std::vector<Named> text_window_texts(const Edition& e);
// Every text of the edition's tables and messages.
std::vector<Named> all_texts(const Edition& e);

// The words hunspell does not know in the given UTF-8 lines, with the edition's dictionary and word
// list; fails the calling test when hunspell cannot run.
std::set<std::string> unknown_words(const Edition& e, const std::vector<std::string>& lines);
