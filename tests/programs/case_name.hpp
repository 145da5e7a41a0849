// The case a test program runs, named by the environment's CASE.
#pragma once

#include <cstdlib>
#include <cstring>

namespace test_case {

// The case's name, "" until take_name().
inline const char* which = "";
inline void take_name() {
    if (const char* c = std::getenv("CASE")) which = c;
}
inline bool is(const char* name) { return std::strcmp(which, name) == 0; }

} // namespace test_case
