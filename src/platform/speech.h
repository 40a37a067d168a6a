// The game read aloud, for a player who cannot see the screen. Off until the player turns it on
// (Ctrl+S, -speech, or settings.ini's [speech] on), and remembered. The system's own voice speaks:
// speech-dispatcher on Linux, SAPI on Windows, the browser's speech synthesis on the page; the
// headless backend keeps what was said, for the replay and the tests. Where no voice can be reached
// the game plays on silently and says so once on the console.
#pragma once

#include <string>
#include <vector>

bool speech_enabled();
// Turns speech on or off and writes settings.ini when that changes it.
void set_speech_enabled(bool on);
void toggle_speech();
// The language the voice speaks, as a BCP 47 tag: "cs-CZ" or "en-GB".
void set_speech_language(const std::string& tag);
const std::string& speech_language();

// Says text (UTF-8) when speech is on. interrupt cuts what is being said and what waits; otherwise
// text waits until what was said before it has been said. Traced as "said TEXT".
void speak(const std::string& text, bool interrupt);

// What the player asks of the speech by a key: Ctrl+S turns it on or off, the others read again.
enum class SpeechRequest { toggled, place, carried, counter, message };
// The game answers the requests (nullptr: none).
void set_speech_request_callback(void (*callback)(SpeechRequest));
// A Ctrl+letter the speech answers (s, p, i, u, z; a browser keeps Ctrl+T for itself); false for any other letter.
bool speech_ctrl_key(char letter);
// Whether speech_ctrl_key answers that letter (lower case), without pressing it.
bool speech_answers_ctrl(char letter);

// What the headless backend heard since allegro_init, for the tests.
struct Utterance {
    std::string text;
    bool interrupt = false;
    bool operator==(const Utterance&) const = default;
};
const std::vector<Utterance>& utterances_heard();
