// Windows: a session that ends (logging out, shutting down) asks the window and tells it with sent
// messages, which go straight to the window's procedure and never reach SDL's event queue; the
// program may be ended as soon as they are answered. So the procedure is wrapped to act on them first.
#define NOGDI  // without GDI's names, whose BITMAP is not the game's
#include <windows.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/internal.h"
#include "platform/program.h"

namespace {
WNDPROC sdl_procedure = nullptr;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    // Asked first whether the session may end, then told that it does: the game is kept at both.
    if (message == WM_QUERYENDSESSION || (message == WM_ENDSESSION && w)) platform_detail::keep_now();
    return CallWindowProcW(sdl_procedure, window, message, w, l);
}
}  // namespace

void watch_session_end(SDL_Window* w)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
    sdl_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(info.info.win.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}
