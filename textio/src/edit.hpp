// Editing of one item: its text for a data edit descriptor or for list-directed
// output, and the value of an input field. Pure functions on buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/errors.hpp"

namespace textio {

// The state of a format that editing reads.
struct edit_state {
    int scale = 0;            // kP
    bool plus = false;        // SP in effect
    bool blanks_are_zeros = false;  // BZ in effect
};

// Output: each writes exactly `w` characters to `out` (w >= 1; the caller's buffer
// holds them) and returns w. A text wider than its field gives w asterisks.
std::size_t edit_f(char* out, float v, int w, int d, const edit_state& s);
std::size_t edit_f(char* out, double v, int w, int d, const edit_state& s);
std::size_t edit_e(char* out, float v, int w, int d, int e, char letter, const edit_state& s);
std::size_t edit_e(char* out, double v, int w, int d, int e, char letter, const edit_state& s);
std::size_t edit_g(char* out, float v, int w, int d, int e, const edit_state& s);
std::size_t edit_g(char* out, double v, int w, int d, int e, const edit_state& s);
std::size_t edit_i(char* out, std::int64_t v, int w, int m, const edit_state& s);
std::size_t edit_l(char* out, bool v, int w);
std::size_t edit_a(char* out, std::string_view text, int w);
std::size_t edit_z(char* out, const void* bytes, std::size_t size, int w);

// The width of A, L, I, Z and real descriptors written without one, for an item of `size` bytes.
int default_width(char descriptor, std::size_t size);

// List-directed texts, without justification; each returns the length written.
inline constexpr int list_real_width = 15;
inline constexpr int list_double_width = 24;
std::size_t list_text(char* out, float v);     // at most 13 characters
std::size_t list_text(char* out, double v);    // at most 22 characters
std::size_t list_text(char* out, std::int64_t v);

// Input: `field` is what the record gave for the field (already cut at CR, LF or a comma).
error read_real(std::string_view field, int d, const edit_state& s, float& out);
error read_real(std::string_view field, int d, const edit_state& s, double& out);
error read_integer(std::string_view field, const edit_state& s, std::int64_t min, std::int64_t max, std::int64_t& out);
error read_logical(std::string_view field, bool& out);

} // namespace textio
