// A backend selected for one test and the one before put back at its end, also when an assertion
// ends the test early.
#pragma once

#include "platform/platform.h"

struct ScopedBackend {
    Backend before = current_backend();
    explicit ScopedBackend(Backend b) { select_backend(b); }
    ~ScopedBackend() { select_backend(before); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;
};
