// What every implementation of the platform layer shares.
#pragma once

#include <cstddef>

#include "platform/platform.hpp"

namespace textio::platform {

// The failure injected for this call of `op`, or none.
failure injected_now(operation op);

// Copies `n` bytes of `text` and a terminating NUL to out[at...]; false when they do not fit.
bool place(char* out, std::size_t capacity, std::size_t at, const char* text, std::size_t n);

} // namespace textio::platform
