// The game put into words for the speech (platform/speech.h): what each screen, place, message and
// popup says as it comes, and what the player asks for again by a key. Each call says nothing while
// speech is off. A move of the focus (by a key, or the mouse onto another button or row) cuts what is
// being said; everything else waits its turn, so that a message is heard whole before the place's
// description that follows it.
#pragma once

#include <string>
#include <vector>

#include "layout.h"

// At start-up, after the settings: the keys' answers, and -speech (for this run).
void zacni_predcitat(int argc, char** argv);
// A screen is built: its name ("title", "info", "game", "victory"); what stood under the pointer before
// is forgotten, so the first button is read again.
void precti_obrazovku(const char* jmeno);
// The focus has gone to s (row radek of the choice popup) of what waits in kde: said when it is another
// one than this wait's focus last said; where the wait starts, at its next poll (precti_cekajici).
void precti_zamer(Cekani kde, Stisk s, int radek);
void precti_cekajici();
// A popup opens, saying what it is (UTF-8): the quit question, an error, a choice popup's title; its
// focused button or row follows.
void precti_popup(const std::string& co);
// A message (UTF-8) as the text window begins to type it.
void precti_zpravu(const std::string& zprava);
// The location panel is drawn with this text (UTF-8): on arriving at a place, its name and the text.
void precti_misto(const std::string& popis);
// A story screen's text (UTF-8): the information screen, the victory's tale and its verdict.
void precti_pribeh(const std::string& text);
// Lines (UTF-8) as one text to be said, each ended as a sentence.
std::string precti_radky(const std::vector<std::string>& radky);
