// The voice on Linux: speech-dispatcher, the service the screen readers speak through. Its library
// is loaded when speech is first needed, so the game starts and plays on (silently) where it is
// not installed or its service cannot be started.
#include <dlfcn.h>
#include <libspeechd.h>

#include "platform/speech_internal.h"

namespace {
struct Library {
    void* handle = nullptr;
    decltype(&spd_open) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_language) set_language = nullptr;
};
Library lib;
SPDConnection* connection = nullptr;
std::string language_set;  // what the connection speaks now

template <typename F>
bool find(F& f, const char* name)
{
    f = reinterpret_cast<F>(dlsym(lib.handle, name));
    return f != nullptr;
}

void unload()
{
    if (lib.handle != nullptr) dlclose(lib.handle);
    lib = {};
}

bool open()
{
    lib.handle = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (lib.handle == nullptr || !find(lib.open, "spd_open") || !find(lib.close, "spd_close") ||
        !find(lib.say, "spd_say") || !find(lib.cancel, "spd_cancel") || !find(lib.set_language, "spd_set_language")) {
        unload();
        return false;
    }
    // SPEECHD_ADDRESS, when set, says where the service listens; otherwise its own default, started
    // by the library when it is not running.
    connection = lib.open("kralovanka", "main", nullptr, SPD_MODE_SINGLE);
    if (connection == nullptr) {
        unload();
        return false;
    }
    language_set.clear();
    return true;
}

void say(const std::string& text, bool interrupt, const std::string& language)
{
    if (interrupt) lib.cancel(connection);
    if (text.empty()) return;
    const std::string code = language.substr(0, language.find('-'));  // speech-dispatcher names "cs", "en"
    if (code != language_set && lib.set_language(connection, code.c_str()) == 0) language_set = code;
    // Messages wait for each other in the order they came; only a cancel cuts them.
    lib.say(connection, SPD_MESSAGE, text.c_str());
}

void close()
{
    lib.close(connection);
    connection = nullptr;
    unload();
}
}  // namespace

const platform_detail::speech::Driver platform_detail::speech::system_driver{"speech-dispatcher", open, say, close};
