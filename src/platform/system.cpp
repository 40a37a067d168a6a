// Start-up and shutdown of the platform, and the calls that each backend answers in its own way.
#include <csignal>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
namespace win = platform_detail::window;
namespace null = platform_detail::headless_backend;
constexpr platform_detail::BackendOps window_ops{
    win::init, win::exit, win::set_gfx_mode, win::rest, win::poll, win::now,
    win::pointer_moved_by_program, win::pointer_range_changed, true};
constexpr platform_detail::BackendOps headless_ops{
    null::init, null::exit, null::set_gfx_mode, null::rest, null::poll, null::now,
    null::pointer_moved_by_program, null::pointer_range_changed, false};

Backend chosen = Backend::window;
const platform_detail::BackendOps* ops = &window_ops;
volatile std::sig_atomic_t quit_signal = 0;
void (*poll_observer)() = nullptr;

extern "C" void on_quit_signal(int) { quit_signal = 1; }
}  // namespace

void select_backend(Backend b)
{
    chosen = b;
    ops = b == Backend::window ? &window_ops : &headless_ops;
}

Backend current_backend() { return chosen; }

const platform_detail::BackendOps& platform_detail::backend() { return *ops; }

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
    return ops->init();
}

void allegro_exit()
{
    ops->exit();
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

int set_gfx_mode_640x480() { return ops->set_gfx_mode(); }

void rest(int ms) { ops->rest(ms); }

void poll_mouse()
{
    platform_detail::poll_begins();
    ops->poll();
    platform_detail::poll_ends();
    if (poll_observer) poll_observer();
}

void set_poll_observer(void (*observer)()) { poll_observer = observer; }

uint64_t clock_ms() { return ops->now(); }
