// The voice on the web page: the browser's speech synthesis, in the game's language.
#include <emscripten.h>

#include "platform/speech_internal.h"

namespace {
// clang-format off
EM_JS(int, web_speech_open, (), {
    return typeof speechSynthesis !== "undefined" && typeof SpeechSynthesisUtterance !== "undefined" ? 1 : 0;
});

// The cancel comes before the empty-text return, so an empty text with interrupt set silences the
// voice and queues nothing. UTF8ToString copies both strings into JavaScript, so the caller's may
// go once this returns, though the speaking goes on.
EM_JS(void, web_speech_say, (const char* text, int interrupt, const char* language), {
    if (interrupt) speechSynthesis.cancel();
    const said = UTF8ToString(text);
    if (said === "") return;
    const u = new SpeechSynthesisUtterance(said);
    u.lang = UTF8ToString(language);
    speechSynthesis.speak(u);
});

EM_JS(void, web_speech_close, (), { speechSynthesis.cancel(); });
// clang-format on

bool open() { return web_speech_open() != 0; }

void say(const std::string& text, bool interrupt, const std::string& language)
{
    web_speech_say(text.c_str(), interrupt ? 1 : 0, language.c_str());
}

// Cancelling also drops the utterances still waiting; there is no handle to release.
void close() { web_speech_close(); }
}  // namespace

const platform_detail::speech::Driver platform_detail::speech::system_driver{"speechSynthesis", open, say, close};
