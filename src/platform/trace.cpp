/*
 * Passes trace lines synchronously to one shared sink, which each new setting replaces.
 */
#include "platform/trace.h"

namespace {
std::function<void(const std::string&)> trace_sink;
}

// An empty function turns tracing off again.
void set_trace_sink(std::function<void(const std::string& line)> sink) { trace_sink = std::move(sink); }

bool tracing() { return static_cast<bool>(trace_sink); }

void trace(const std::string& line)
{
    if (trace_sink) trace_sink(line);
}
