// What a program takes from its system and gives back beyond files: its arguments and environment in
// UTF-8, a console that shows UTF-8, and a fatal message where a windowed program has no console.
// Each system answers in its own program.cpp (posix/, which the browser shares, or windows/).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The arguments after the program's name (Windows hands main a code page that lacks most letters).
std::vector<std::string> program_arguments(int argc, char** argv);
// An environment variable's value; none when it is not set.
std::optional<std::string> environment(const char* name);
// The language the system asks for ("cs_CZ.UTF-8", "en-GB"): the first entry of LANGUAGE's list that
// is set, else LC_ALL, LC_MESSAGES, LANG, else (Windows) the user's locale; empty when nothing says.
std::string system_language();
// From here until the program ends, its console shows what it writes as UTF-8 (Windows' console
// reads an old code page otherwise); its previous code page comes back at exit.
void console_shows_utf8();
// The window game on Windows has no console that a player sees: the message it ends with shows in
// a message box too, and this returns when the player has closed it. Nothing elsewhere, nor headless.
void show_fatal_box(const std::string& text);

struct SDL_Window;
// Windows ends a session (logging out, shutting down) with messages sent to the window alone, which
// reach no event queue, and may end the program as soon as they are answered: from here on they run
// the keep callback first (set_keep_callback). Elsewhere a signal reaches the normal
// shutdown instead, and this does nothing.
void watch_session_end(SDL_Window* w);
