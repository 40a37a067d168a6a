// The headless backend: no window, no device, a virtual clock, and a mouse moved by its driver.
#include "platform/headless.h"

#include <utility>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
uint64_t virtual_now = 0;
std::function<void()> poll_hook;
int device_buttons = 0;  // as the driver holds them; mouse_b may still show a press it has released
bool fullscreen_asked = false;  // there is no window to fill: what the game asked is all there is

void check_signal()
{
    if (platform_detail::quit_signalled()) throw QuitRequest{};
}
}  // namespace

namespace platform_detail::headless_backend {
int init()
{
    virtual_now = 0;
    device_buttons = 0;
    fullscreen_asked = false;
    reset_callbacks(0);
    return 0;
}

void exit() {}

int set_gfx_mode() { return 0; }

uint64_t now() { return virtual_now; }

void pointer_moved_by_program() {}

void pointer_range_changed() {}

bool fullscreen() { return fullscreen_asked; }

void set_fullscreen(bool on) { fullscreen_asked = on; }

void rest(int ms)
{
    check_signal();
    headless::advance(ms > 0 ? static_cast<uint64_t>(ms) : 0);
}

void poll()
{
    check_signal();
    headless::advance(1);
    if (poll_hook) poll_hook();
}
}  // namespace platform_detail::headless_backend

const platform_detail::BackendOps platform_detail::headless_ops{
    headless_backend::init, headless_backend::exit, headless_backend::set_gfx_mode, headless_backend::rest,
    headless_backend::poll, headless_backend::now, headless_backend::pointer_moved_by_program,
    headless_backend::pointer_range_changed, headless_backend::fullscreen, headless_backend::set_fullscreen, false};

namespace headless {
void set_poll_hook(std::function<void()> hook) { poll_hook = std::move(hook); }

void advance(uint64_t ms)
{
    const uint64_t target = virtual_now + ms;
    // Step from boundary to boundary so each callback sees the clock at its own tick.
    for (;;) {
        uint64_t due = platform_detail::next_callback_due();
        if (due > target) break;
        virtual_now = std::max(virtual_now, due);
        platform_detail::run_due_callbacks(virtual_now, true);
        if (platform_detail::next_callback_due() <= virtual_now) break;  // a callback inside a callback
    }
    virtual_now = target;
}

void press_key(const KeyPress& k) { platform_detail::key_down(k, false); }

uint64_t next_tick() { return platform_detail::next_callback_due(); }

void set_mouse(int x, int y, int buttons)
{
    platform_detail::move_pointer(x, y);
    for (int bit : {1, 2, 4}) {
        if ((buttons & bit) && !(device_buttons & bit)) platform_detail::button_down(bit);
        if (!(buttons & bit) && (device_buttons & bit)) platform_detail::button_up(bit);
    }
    device_buttons = buttons;
}
}  // namespace headless
