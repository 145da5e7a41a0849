// Editing of one item: its text for a data edit descriptor or for list-directed
// output, and the value of an input field. Pure functions on buffers.
//
// Real output (F, E, D, G and list-directed) takes the digits of digits.hpp: a single
// shows at most 7 significant digits and a double at most 16; digit positions beyond
// them print as "0". A value that is not a finite number shows its marker ("1#INF",
// "1#QNAN", "1#SNAN", "1#IND"), without sign, cut to the field or filled up with ".".
// A sign is "-" for a negative value and "+" for a non-negative one under SP; a value
// that rounds to zero shows no minus sign. In F, E and D fields no "0" stands before
// the point of a number below 1 unless nothing else would show (F3.0 of 0.4 is " 0.").
//
// Fw.d   fixed point with d decimals, the value times 10^k under a scale factor kP.
// Ew.dEe exponent form ".ddddE+xx": with k <= 0, -k zeros after the point and d + k
//        significant digits; with k > 0, k digits before the point and d - k + 1 after.
//        Outside -d < k < d + 2 the field is asterisks. The exponent has exactly e
//        digits with its sign always written; one that needs more gives asterisks.
// Ew.d   the same with e not written (e = 0 here): an exponent below 100 in magnitude
//        is the letter, its sign and 2 digits ("E+05"); one of 100 to 999 is its sign
//        and 3 digits in the letter's place (".1000+101" in E12.4); a larger one
//        gives asterisks.
// Dw.d   as Ew.d with the letter D.
// Gw.dEe the value rounded to d significant digits decides: zero or 0.1 <= |v| < 10^d
//        is written as F(w-e-2) with d minus the digits before the point as decimals
//        (d - 1 for zero), followed by e + 2 blanks, without the scale factor; any
//        other value, and any value when d is 0, as Ew.dEe. Gw.d takes e = 2 for the
//        blanks and Ew.d for the exponent form.
// Iw.m   optional sign and at least m digits (leading zeros); zero with m = 0 is blanks.
// Lw     w - 1 blanks and "T" or "F".
// Aw     w >= length: w - length blanks, then the characters; w < length: the leftmost w.
// Zw.m   the item's bytes as one unsigned value in hexadecimal (upper case), its fewest
//        digits and at least m (leading zeros), right-justified: Z4 of 1 is "   1", Z1
//        of 10 is "A", Z4.3 of 10 is " 00A", Z4 of -1 in 4 bytes is "****". Zw is
//        Zw.1; zero with m = 0 is blanks.
// F, E, D, G, I and Z fill a field too narrow for their text with asterisks.
//
// Input: blanks and tabs of a numeric field are dropped (BN), or under BZ read as
// zeros once a character has been kept, but not directly after an exponent letter
// ("E", "e", "D" or "d"), so "1.5D -2" is 1.5D-2 there too. D, E, F and G read a real
// as Fw.d does; a real beyond the single range is 6104 (a single item). I reads an
// optional sign and digits; Z reads hexadecimal digits; both take an empty field as
// zero, give 6103 for any other character and input_beyond_item, reported as 6104
// with a message of its own, for a value beyond the range of the item. L skips
// blanks, takes an optional "." and then "T" or "F" in either case and ignores the
// rest; a blank field is false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textio/errors.hpp"

namespace textio {

// The state of a format that editing reads.
struct edit_state {
    int scale = 0;                 // kP
    bool plus = false;             // SP in effect
    bool blanks_are_zeros = false; // BZ in effect
};

// Output: each writes exactly `w` characters to `out` (w >= 1; the caller's buffer
// holds them) and returns w. A text wider than its field gives w asterisks. An `e` of 0
// is an exponent width not written.
inline constexpr int default_exponent_digits = 2;
std::size_t edit_f(char* out, float v, int w, int d, const edit_state& s);
std::size_t edit_f(char* out, double v, int w, int d, const edit_state& s);
std::size_t edit_e(char* out, float v, int w, int d, int e, char letter, const edit_state& s);
std::size_t edit_e(char* out, double v, int w, int d, int e, char letter, const edit_state& s);
std::size_t edit_g(char* out, float v, int w, int d, int e, const edit_state& s);
std::size_t edit_g(char* out, double v, int w, int d, int e, const edit_state& s);
std::size_t edit_i(char* out, std::int64_t v, int w, int m, const edit_state& s);
std::size_t edit_l(char* out, bool v, int w);
std::size_t edit_a(char* out, std::string_view text, int w);
std::size_t edit_z(char* out, const void* bytes, std::size_t size, int w, int m); // size <= 16

// The width of A, L, I, Z and real descriptors written without one, for an item of
// `size` bytes: A the item's length; L 2; I the most negative value's text plus one
// blank (5, 7, 12, 21); Z two digits a byte plus one blank; D, E, F and G the
// list-directed widths, 15 for a single and 24 for a double.
int default_width(char descriptor, std::size_t size);

// List-directed texts, without justification; each returns the length of its text.
// A real's may write past it: `out` has room for list_text_room characters.
// A real is in fixed form ("-9999999.000000") when its decimal exponent p is 1 to 7,
// else in exponent form ("-1.234567E-45"); a double has 15 decimals and 3 exponent
// digits. An integer is "-" and its digits.
inline constexpr int list_real_width = 15;
inline constexpr int list_double_width = 24;
inline constexpr int list_text_room = 32;
std::size_t list_text(char* out, float v);        // at most 15 characters
std::size_t list_text(char* out, double v);       // at most 24 characters
std::size_t list_text(char* out, std::int64_t v); // at most 20 characters
// The text of a single right-justified in a field of `width` >= 15 characters, blanks
// first; returns width. Up to list_field_slack characters past the field may be written.
inline constexpr int list_field_slack = 4;
std::size_t list_field(char* out, float v, int width);

// Input: `field` is what the record gave for the field (already cut at CR, LF or a comma).
error read_real(std::string_view field, int d, const edit_state& s, float& out);
error read_real(std::string_view field, int d, const edit_state& s, double& out);
// The same for a plain field (blanks, an optional sign, digits with at most one point):
// false, `out` untouched, for any other, which read_real() then reads. A plain field
// holds no comma, and its value is below 10^38, within a single's range.
bool read_plain(std::string_view field, int d, int scale, double& out);
error read_integer(std::string_view field, const edit_state& s, std::int64_t min, std::int64_t max, std::int64_t& out);
error read_logical(std::string_view field, bool& out);
// Z input into an item of `size` bytes.
error read_hex(std::string_view field, const edit_state& s, void* bytes, std::size_t size);

} // namespace textio
