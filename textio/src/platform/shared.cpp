#include "platform/shared.hpp"

#include <cstdio>
#include <cstring>

namespace textio::platform {
namespace {

// One armed fault per operation: a countdown of calls and the failure to give.
struct injected {
    unsigned countdown = 0;
    failure f = failure::none;
};
injected injections[static_cast<int>(operation::count_)];

} // namespace

failure injected_now(operation op) {
    injected& i = injections[static_cast<int>(op)];
    if (i.countdown == 0 || --i.countdown != 0) return failure::none;
    return i.f;
}

bool place(char* out, std::size_t capacity, std::size_t at, const char* text, std::size_t n) {
    if (at + n >= capacity) return false;
    std::memcpy(out + at, text, n);
    out[at + n] = '\0';
    return true;
}

// A failure here is the program's stream's, which it may ask about itself.
void flush_c_standard_output() { std::fflush(stdout); }
void flush_c_streams() { std::fflush(nullptr); }

void inject_failure(operation op, unsigned nth, failure f) { injections[static_cast<int>(op)] = {nth, f}; }

void clear_injected_failures() {
    for (injected& i : injections) i = {};
}

} // namespace textio::platform
