// What the game reports of itself for the replay's trace: screens, texts, popups, music. Nothing is
// done unless a sink listens, so the window game pays nothing for it.
#pragma once

#include <functional>
#include <string>

// line is UTF-8, without a line end.
void set_trace_sink(std::function<void(const std::string& line)> sink);
bool tracing();
void trace(const std::string& line);
