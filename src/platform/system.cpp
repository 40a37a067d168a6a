// Start-up and shutdown of the platform, and the calls that each backend answers in its own way.
#include <csignal>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/speech_internal.h"

namespace {
Backend chosen = Backend::window;
const platform_detail::BackendOps* ops = &platform_detail::window_ops;
void (*poll_observer)() = nullptr;
volatile std::sig_atomic_t quit_signal = 0;  // a quit waiting for the pumps
volatile std::sig_atomic_t received = 0;     // the signal that asked for it
void (*keep_callback)() = nullptr;
void (*before_sleep_callback)() = nullptr;

// Whatever asks a program to end (a terminal closed, Ctrl+C, Ctrl+\, kill) ends it the same way.
constexpr int quit_signals[] = {
    SIGINT, SIGTERM,
#ifdef SIGHUP
    SIGHUP, SIGQUIT,
#endif
};

extern "C" void on_quit_signal(int signal);

void handle_quit_signals(bool ours)
{
    for (int s : quit_signals) {
#ifdef _WIN32
        std::signal(s, ours ? on_quit_signal : SIG_DFL);
#else
        // Without SA_RESTART: a call that blocks (an open, a write to a full pipe) returns at the
        // signal instead of being started again, and the pump that follows sees the quit.
        struct sigaction a {};
        a.sa_handler = ours ? on_quit_signal : SIG_DFL;
        sigemptyset(&a.sa_mask);
        sigaction(s, &a, nullptr);
#endif
    }
}

// The quit is delivered once: a second signal ends the process at once, even where the first one
// found the program in a call that never returned to a pump.
extern "C" void on_quit_signal(int signal)
{
    quit_signal = 1;
    received = signal;
    handle_quit_signals(false);
}
}  // namespace

void select_backend(Backend b)
{
    chosen = b;
    ops = b == Backend::window ? &platform_detail::window_ops : &platform_detail::headless_ops;
}

Backend current_backend() { return chosen; }

const platform_detail::BackendOps& platform_detail::backend() { return *ops; }

bool is_fullscreen() { return ops->fullscreen(); }

void set_fullscreen(bool on) { ops->set_fullscreen(on); }

void platform_detail::install_signal_handlers()
{
    quit_signal = 0;
    received = 0;
    handle_quit_signals(true);
#ifdef SIGPIPE
    // A closed standard output (a pager quit early) only loses what is written there.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int quit_signal_received() { return received; }

// Once: the shutdown that follows may pause and fade without being cut short.
bool platform_detail::quit_signalled()
{
    if (quit_signal == 0) return false;
    quit_signal = 0;
    return true;
}

void set_keep_callback(void (*callback)()) { keep_callback = callback; }

void platform_detail::keep_now()
{
    if (keep_callback) keep_callback();
}

void set_before_sleep_callback(void (*callback)()) { before_sleep_callback = callback; }

void platform_detail::before_sleep()
{
    if (before_sleep_callback) before_sleep_callback();
}

int allegro_init()
{
    platform_detail::install_signal_handlers();
    platform_detail::reset_pointer();
    platform_detail::speech::reset();
    return ops->init();
}

void allegro_exit()
{
    ops->exit();
    platform_detail::speech::close_voice();
    platform_detail::reset_pointer();
    handle_quit_signals(false);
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
