// Interval callbacks, run from the backends' pumps on the main thread, never from another thread.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
struct Interval {
    void (*callback)();
    uint64_t every;
    uint64_t next;
};
std::vector<Interval> intervals;
bool running = false;  // a callback never runs inside another one
}  // namespace

void install_int(void (*callback)(), int ms)
{
    remove_int(callback);
    auto every = static_cast<uint64_t>(std::max(ms, 1));
    intervals.push_back({callback, every, clock_ms() + every});
}

void remove_int(void (*callback)())
{
    std::erase_if(intervals, [callback](const Interval& i) { return i.callback == callback; });
}

uint64_t platform_detail::next_callback_due()
{
    uint64_t due = UINT64_MAX;
    for (const auto& i : intervals) due = std::min(due, i.next);
    return due;
}

// With catch_up, every boundary that has passed gets its call, in order (the virtual clock); without,
// a late pump runs each callback once and the next call falls on the next boundary (the real clock).
void platform_detail::run_due_callbacks(uint64_t now, bool catch_up)
{
    if (running) return;
    running = true;
    for (;;) {
        auto it = std::min_element(intervals.begin(), intervals.end(),
                                   [](const Interval& a, const Interval& b) { return a.next < b.next; });
        if (it == intervals.end() || it->next > now) break;
        it->next += it->every;
        if (!catch_up && it->next <= now) it->next += (now - it->next) / it->every * it->every + it->every;
        auto callback = it->callback;
        callback();  // may install or remove intervals, so the iterator is not used after this
    }
    running = false;
}

void platform_detail::reset_callbacks(uint64_t now)
{
    for (auto& i : intervals) i.next = now + i.every;
}
