// The voices behind speak: one driver a system, chosen by the backend.
#pragma once

#include <string>

namespace platform_detail::speech {
struct Driver {
    const char* name;  // for the console's word when it cannot be reached
    bool (*open)();    // false: no voice here
    void (*say)(const std::string& text, bool interrupt, const std::string& language);
    void (*close)();
};
// The window's voice on this system (speech_system.cpp of each system), and the headless recorder.
extern const Driver system_driver;
extern const Driver headless_driver;
// Closes the voice (allegro_exit); reset also forgets what the headless driver heard (allegro_init).
void close_voice();
void reset();
}  // namespace platform_detail::speech
