// speak and what stands around it: whether it is on, the language, the keys, and the driver that
// the backend speaks through, opened the first time something is to be said.
#include "platform/speech.h"

#include <utility>

#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/speech_internal.h"
#include "platform/trace.h"

namespace platform_detail::speech {
namespace {
std::vector<Utterance> heard;

bool headless_open() { return true; }
void headless_say(const std::string& text, bool interrupt, const std::string&) { heard.push_back({text, interrupt}); }
void headless_close() {}
}  // namespace

const Driver headless_driver{"headless", headless_open, headless_say, headless_close};
}  // namespace platform_detail::speech

namespace {
namespace sp = platform_detail::speech;
std::string language = "cs-CZ";
void (*request_callback)(SpeechRequest) = nullptr;

const sp::Driver* driver = nullptr;  // the voice once it has been opened; nullptr before
bool reachable = false;              // it opened: a voice that did not is never asked again in this run

const sp::Driver& chosen_driver() { return current_backend() == Backend::headless ? sp::headless_driver : sp::system_driver; }

bool voice()
{
    if (driver != nullptr) return reachable;
    driver = &chosen_driver();
    reachable = driver->open();
    if (!reachable)
        console_write(std::string("Predcitani: ") + driver->name + " neni k dispozici, hra pokracuje bez hlasu.\n");
    return reachable;
}
}  // namespace

void platform_detail::speech::close_voice()
{
    if (driver != nullptr && reachable) driver->close();
    driver = nullptr;
    reachable = false;
}

void platform_detail::speech::reset()
{
    close_voice();
    heard.clear();
}

bool speech_enabled() { return settings().speech; }

void set_speech_enabled(bool on)
{
    if (on == speech_enabled()) return;
    set_setting("speech.on", on ? "1" : "0");
    // A player who cannot see the screen finds it as he left it; a replay leaves the file alone.
    if (current_backend() == Backend::window) save_settings();
}

void toggle_speech()
{
    const bool on = !speech_enabled();
    if (!on) speak("", true);  // what is being said stops with it
    set_speech_enabled(on);
    if (request_callback) request_callback(SpeechRequest::toggled);
}

void set_speech_language(const std::string& tag) { language = tag; }
const std::string& speech_language() { return language; }

void speak(const std::string& text, bool interrupt)
{
    if (!speech_enabled()) return;
    if (text.empty() && driver == nullptr) return;  // nothing has been said that could be cut
    if (!text.empty()) trace("said " + text);
    if (voice()) driver->say(text, interrupt, language);
}

void set_speech_request_callback(void (*callback)(SpeechRequest)) { request_callback = callback; }

namespace {
constexpr std::pair<char, SpeechRequest> again_keys[] = {{'p', SpeechRequest::place},
                                                         {'i', SpeechRequest::carried},
                                                         {'u', SpeechRequest::counter},
                                                         {'z', SpeechRequest::message}};
}  // namespace

bool speech_answers_ctrl(char letter)
{
    if (letter == 's') return true;
    for (auto [key, request] : again_keys)
        if (key == letter) return true;
    return false;
}

bool speech_ctrl_key(char letter)
{
    if (letter == 's') {
        toggle_speech();
        return true;
    }
    for (auto [key, request] : again_keys)
        if (key == letter) {
            // Only a player who hears them asks again.
            if (speech_enabled() && request_callback) request_callback(request);
            return true;
        }
    return false;
}

const std::vector<Utterance>& utterances_heard() { return sp::heard; }
