// Start-up and shutdown of the platform, and the calls that each backend answers in its own way.
#include <csignal>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
Backend backend = Backend::window;
volatile std::sig_atomic_t quit_signal = 0;

extern "C" void on_quit_signal(int) { quit_signal = 1; }
}  // namespace

void select_backend(Backend b) { backend = b; }

Backend current_backend() { return backend; }

void platform_detail::install_signal_handlers()
{
    quit_signal = 0;
    std::signal(SIGINT, on_quit_signal);
    std::signal(SIGTERM, on_quit_signal);
}

// The quit is delivered once: the shutdown that follows may pause and fade without being cut short,
// and a second signal then ends the process at once.
bool platform_detail::quit_signalled()
{
    if (quit_signal == 0) return false;
    quit_signal = 0;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return true;
}

int allegro_init()
{
    platform_detail::install_signal_handlers();
    platform_detail::reset_pointer();
    return backend == Backend::window ? platform_detail::window::init() : platform_detail::headless_backend::init();
}

void allegro_exit()
{
    if (backend == Backend::window)
        platform_detail::window::exit();
    else
        platform_detail::headless_backend::exit();
    platform_detail::reset_pointer();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

int install_keyboard() { return 0; }
void remove_keyboard() {}
int install_timer() { return 0; }
void remove_timer() {}
// A pointing device is always there: the window's pointer, or the headless backend's driver.
int install_mouse() { return 0; }

int set_gfx_mode_640x480() { return backend == Backend::window ? platform_detail::window::set_gfx_mode() : 0; }

void rest(int ms)
{
    if (backend == Backend::window)
        platform_detail::window::rest(ms);
    else
        platform_detail::headless_backend::rest(ms);
}

void poll_mouse()
{
    platform_detail::poll_begins();
    if (backend == Backend::window)
        platform_detail::window::poll();
    else
        platform_detail::headless_backend::poll();
    platform_detail::poll_ends();
}

uint64_t clock_ms()
{
    return backend == Backend::window ? platform_detail::window::now() : platform_detail::headless_backend::now();
}
