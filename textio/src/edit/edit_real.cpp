// Real output: F, E, D and G editing and the list-directed text of a real.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "edit/bytes.hpp"
#include "edit/digits.hpp"
#include "edit/edit.hpp"
#include "edit/integers.hpp"
#include "edit/single_digits.hpp"

namespace textio {
namespace {

// The exponent field all ones: not a finite number. Tested inline, on the bits; the
// kind of marker is looked up only then.
bool is_special(float v) { return (std::bit_cast<std::uint32_t>(v) & 0x7F80'0000) == 0x7F80'0000; }
bool is_special(double v) { return (std::bit_cast<std::uint64_t>(v) & 0x7FF0'0000'0000'0000) == 0x7FF0'0000'0000'0000; }

// Whether a single's binary exponent is -33 to 59 (about 10^-10 to 10^18), where its
// leading digits take one product: a test that lets the compiler drop the other route.
bool in_near_range(float v) { return ((std::bit_cast<std::uint32_t>(v) >> 23 & 0xFF) - 94) <= 186 - 94; }

// Significant digits a real of type T ever shows.
template <class T>
constexpr int shown_digits = sizeof(T) == sizeof(float) ? 7 : 16;

using u64 = std::uint64_t;

// Stores of up to 8 bytes of `v` (first byte lowest) as at most two overlapping
// fixed-size moves: short fields take no library call.
void put_bytes(char* out, u64 v, int n) {
    static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
    if constexpr (std::endian::native == std::endian::big) v = byteswap64(v);
    by_two_words(static_cast<std::size_t>(n), [&]<class Word>(Word) {
        const auto first = static_cast<Word>(v), last = static_cast<Word>(v >> (8 * (n - int{sizeof(Word)})));
        std::memcpy(out, &first, sizeof first);
        std::memcpy(out + n - sizeof last, &last, sizeof last);
    });
}

// max(x, 0) without a branch (>> of a negative int is arithmetic): where the digits
// fall differs from one value to the next.
constexpr int at_least_zero(int x) { return x & ~(x >> 31); }

// w characters c.
std::size_t fill(char* out, int w, char c) {
    fill_bytes(out, c, static_cast<std::size_t>(w));
    return static_cast<std::size_t>(w);
}

// The marker of a value that is not a finite number, cut to w or filled up with ".".
std::size_t put_marker(char* out, special s, int w) {
    std::string_view m = marker(s);
    std::size_t n = std::min(m.size(), static_cast<std::size_t>(w));
    std::memcpy(out, m.data(), n);
    std::memset(out + n, '.', static_cast<std::size_t>(w) - n);
    return static_cast<std::size_t>(w);
}

// The digit string as characters, 8 at a time: its first 8 digits, and "0" before and
// after them (the zeros between the point and the first digit, and past the last one).
class digit_chars {
public:
    static constexpr u64 zeros = 0x3030'3030'3030'3030;

    // For a decimal of at most 8 digits.
    explicit digit_chars(const decimal& d) {
        u64 v;
        std::memcpy(&v, d.digit, 8);
        if constexpr (std::endian::native == std::endian::big) v = byteswap64(v);
        // The first digit in the low byte; bytes past the last digit are dropped.
        digits_ = v & (d.count >= 8 ? ~u64(0) : (u64(1) << (8 * d.count)) - 1);
    }
    // For 8 digit values, the first in the low byte.
    explicit digit_chars(u64 values) : digits_(values) {}
    // String positions q to q + 7, the first in the low byte: the digit values moved
    // into place over "0" characters (a digit plus 0x30 is its character). Both shifts
    // are made and one is taken, as where the digits fall differs from value to value.
    u64 at(int q) const {
        const unsigned bits = 8 * static_cast<unsigned>(q);
        const u64 moved = q >= 0 ? digits_ >> (bits & 63) : digits_ << (-bits & 63);
        return zeros | (static_cast<unsigned>(q + 7) <= 14 ? moved : 0);
    }

private:
    u64 digits_;
};

// The same one digit at a time, for a string or a field longer than the fast route takes.
[[gnu::noinline]] char* put_fixed_digitwise(char* out, const decimal& d, int point, int decimals) {
    for (int i = 0; i < point; ++i) *out++ = static_cast<char>('0' + digit_at(d, i));
    *out++ = '.';
    for (int i = point; i < point + decimals; ++i) *out++ = static_cast<char>('0' + (i < 0 ? 0 : digit_at(d, i)));
    return out;
}

// Inline in every layout: its stores then follow the layout's own without a call.
[[gnu::always_inline]] inline char* put_fixed(char* out, const decimal& d, int point, int decimals) {
    const int whole = at_least_zero(point);
    if (d.count > 8 || whole > 8) return put_fixed_digitwise(out, d, point, decimals);
    const digit_chars c(d);
    // Whole 8-byte stores where the text goes on long enough: the point and the
    // decimals written after them replace what a store put past its own part. Their
    // sizes then depend on the field alone, not on the value.
    put_bytes(out, c.at(0), whole + 1 + decimals >= 8 ? 8 : whole);
    out += whole;
    *out++ = '.';
    if (decimals < 8) {
        put_bytes(out, c.at(point), decimals);
    } else {
        for (int i = 0; i + 8 <= decimals; i += 8) put_bytes(out + i, c.at(point + i), 8);
        put_bytes(out + decimals - 8, c.at(point + decimals - 8), 8);
    }
    return out + decimals;
}

// The two characters of each number below 100, the first lowest.
constexpr auto digit_pairs = [] {
    std::array<std::uint16_t, 100> t{};
    for (unsigned i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
    return t;
}();

// The letter, the sign and the two digits of an exponent below 100 in magnitude, as 4
// bytes, the first lowest.
std::uint32_t exponent_chars(char letter, int exponent) {
    const auto m = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
    const std::uint32_t sign = '+' + 2 * (exponent < 0); // "-" follows "+" by two
    return static_cast<unsigned char>(letter) | sign << 8 | std::uint32_t{digit_pairs[m]} << 16;
}

// The exponent part: the letter (none when it is '\0'), its sign and at least `digits`
// digits, as many as Ee asks for: zeros, then the magnitude's own digits.
char* put_exponent(char* out, char letter, int exponent, int digits) {
    if (digits == 2 && exponent > -100 && exponent < 100) { // a single's exponent, at least
        put_bytes(out, exponent_chars(letter, exponent), 4);
        return out + 4;
    }
    *out = letter;
    out += letter != '\0';
    *out++ = exponent < 0 ? '-' : '+';
    unsigned m = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    int n = 1;
    for (unsigned rest = m; rest >= 10; rest /= 10) ++n;
    out += fill(out, at_least_zero(digits - n), '0');
    for (char* p = out + n; p != out; m /= 10) *--p = static_cast<char>('0' + m % 10);
    return out + n;
}

// The digits each type's editing rounds, and their rounding: a single's leading digits
// (it never shows more than 7), a double's 17.
leading_digits digits_of(float v) { return leading(v); }
decimal digits_of(double v) { return to_decimal(v); }
bool is_zero(const leading_digits& l) { return l.digits == 0; }
bool is_zero(const decimal& d) { return d.digit[0] == 0; }
decimal rounded(const leading_digits& l, int n) { return round_leading(l, n); }
decimal rounded(decimal d, int n) {
    round_to(d, n);
    return d;
}

// The sign character of a rounded value, or none.
char sign_of(const decimal& d, const edit_state& s) {
    // Arithmetic rather than a branch: the signs of the values edited in turn are random.
    return static_cast<char>(d.negative * '-' + (!d.negative & s.plus) * '+');
}

// The field of a text wider than it: w asterisks. Out of line, as a field's overflow is
// seldom and its fill would only grow the editing around it.
[[gnu::noinline]] bool too_wide(char* out, int w) {
    fill(out, w, '*');
    return false;
}

// The length of the zero text of Fw.d: "+" under SP, "0" when d is 0, the point and d zeros.
constexpr long long zero_length(int d, const edit_state& s) {
    return s.plus + (d == 0) + 1 + static_cast<long long>(d);
}

// The zero text of Fw.d in a field of at most 16 characters that holds its `length`
// characters: w bytes of one text of blanks, the point and zeros, then the lone zero
// and the sign over blanks.
[[gnu::always_inline]] inline void put_short_zero(char* out, int w, int d, int length, bool plus) {
    static constexpr char blanks_point_zeros[] = "                .0000000000000000";
    copy_short(out, blanks_point_zeros + 17 - w + d, static_cast<std::size_t>(w));
    if (d == 0) out[w - 2] = '0';
    if (plus) out[w - length] = '+';
}

// Fw.d of a value that is zero to d decimals, as many are in a run's output: "+" under
// SP, the point and d zeros, or "0." with none.
[[gnu::noinline]] bool put_zero(char* out, int w, int d, const edit_state& s) {
    const long long length = zero_length(d, s);
    if (length > w) return too_wide(out, w);
    if (w <= 16) {
        put_short_zero(out, w, d, static_cast<int>(length), s.plus);
        return true;
    }
    const int blanks = w - static_cast<int>(length);
    fill(out, blanks, ' ');
    out[blanks] = '+';
    char* o = out + blanks + s.plus;
    *o = '0';
    o += d == 0;
    *o++ = '.';
    fill(o, d, '0');
    return true;
}

// What the short route of Fw.d made: the text, or nothing when the rounded value is
// zero or too wide, which the caller then puts.
enum class short_f { done, zero, too_wide };

// Fw.d of a nonzero single in a field of at most 16 characters with at most 6 digits
// before the point, not rounded yet: its text by whole-word stores placed from the
// field's end, where the point's place is fixed, from the rounded digits as one word.
// It calls nothing, so that a caller with no other call saves no registers.
[[gnu::always_inline]] inline short_f put_f_short(char* out, leading_digits first, int point, int w, int d,
                                                  const edit_state& s) {
    const rounded_digits r = round_digits(first, std::min(point + d, 7));
    // No digit left: zero, without sign.
    if (r.values == 0) return short_f::zero;
    // A carry out of the first digit adds one before the point.
    point += r.exponent - first.exponent;
    const digit_chars c(r.values);
    const int whole = at_least_zero(point);
    const char sign = first.negative ? '-' : s.plus ? '+' : ' ';
    if ((sign != ' ') + whole + 1 + d > w) return short_f::too_wide;
    // What stands before the point, as the 8 characters up to it: the digits in its top
    // `whole` bytes, the sign's place below them, blanks below that. Shifts by 8 more
    // in two steps, as `whole` may be 0.
    const int before = w - d - 1;
    const unsigned below = 8 * static_cast<unsigned>(7 - whole);
    const u64 digits = ~u64(0) << below << 8;
    const u64 text = (c.at(0) << below << 8 | (0x2020'2020'2020'2020 & ~digits)) ^ u64(sign ^ ' ') << below;
    if (before >= 8) {
        put_bytes(out, 0x2020'2020'2020'2020, before - 8);
        put_bytes(out + before - 8, text, 8);
    } else {
        put_bytes(out, text >> (8 * (7 - before)) >> 8, before);
    }
    out[before] = '.';
    if (d <= 8) {
        put_bytes(out + before + 1, c.at(point), d);
    } else {
        put_bytes(out + before + 1, c.at(point), 8);
        put_bytes(out + w - 8, c.at(point + d - 8), 8);
    }
    return short_f::done;
}

// Fw.d once the digits are known not to vanish and to leave the point room: rounding,
// then the text right-justified. Out of line: the short route takes most singles.
template <class T, class Digits>
[[gnu::noinline]] bool put_f_rounded(char* out, const Digits& first, int point, int w, int d, const edit_state& s) {
    const decimal dec = rounded(first, std::min(point + d, shown_digits<T>));
    // A carry out of the first digit adds one before the point.
    point += dec.exponent - first.exponent;
    char sign = sign_of(dec, s);
    bool lone_zero = point == 0 && d == 0;
    long long length = (sign != 0) + at_least_zero(point) + lone_zero + 1 + static_cast<long long>(d);
    if (length > w) return too_wide(out, w);
    // The whole field blank first: its width, unlike the text's, is the same for every
    // value. A sign or lone zero that is not there is written over by what follows.
    fill(out, w, ' ');
    char* o = out + w - length;
    *o = sign;
    o += sign != 0;
    *o = '0';
    o += lone_zero;
    put_fixed(o, dec, point, d);
    return true;
}

// Fw.d; false (and w asterisks) when the text is wider than the field.
template <class T>
[[gnu::always_inline]] inline bool put_f(char* out, T v, int w, int d, const edit_state& s) {
    if (is_special(v)) {
        put_marker(out, classify(v), w);
        return true;
    }
    const auto first = digits_of(v);
    // Digits before the point; the last decimal is string position point + d - 1.
    const int point = first.exponent + s.scale;
    // Below 10^-(d+1) the value is zero to d decimals, without sign.
    if (is_zero(first) || point < -d) return put_zero(out, w, d, s);
    // Rounding only ever adds a digit before the point: a field too narrow for the
    // digits before it is too narrow after it.
    if (at_least_zero(point) + 1LL + d > w) return too_wide(out, w);
    if constexpr (sizeof(T) == sizeof(float)) {
        if (w <= 16 && point <= 6) {
            switch (put_f_short(out, first, point, w, d, s)) {
            case short_f::done: return true;
            case short_f::zero: return put_zero(out, w, d, s);
            case short_f::too_wide: return too_wide(out, w);
            }
        }
    }
    return put_f_rounded<T>(out, first, point, w, d, s);
}

template <class T>
std::size_t edit_e_as(char* out, T v, int w, int d, int e, char letter, const edit_state& s) {
    if (is_special(v)) return put_marker(out, classify(v), w);
    int k = s.scale;
    if (k <= -d || k >= d + 2) return fill(out, w, '*');
    const auto first = digits_of(v);
    bool zero = is_zero(first);
    int decimals = k > 0 ? d - k + 1 : d;
    const decimal dec = rounded(first, std::min(k > 0 ? d + 1 : d + k, shown_digits<T>));
    int exponent = zero ? 0 : dec.exponent - k;
    int needed = 1;
    for (int m = exponent < 0 ? -exponent : exponent; m >= 10; m /= 10) ++needed;
    // Without e: two digits after the letter, or three in the letter's place.
    const int digits = e > 0 ? e : default_exponent_digits;
    if (needed > digits + (e == 0)) return fill(out, w, '*');
    if (needed > digits) letter = '\0';
    char sign = sign_of(dec, s);
    long long length = (sign != 0) + std::max(k, 0) + 1 + static_cast<long long>(decimals) + 2 + digits;
    if (length > w) return fill(out, w, '*');
    char* o = out + fill(out, w - static_cast<int>(length), ' ');
    if (sign != 0) *o++ = sign;
    put_exponent(put_fixed(o, dec, k, decimals), letter, exponent, std::max(needed, digits));
    return static_cast<std::size_t>(w);
}

template <class T>
std::size_t edit_g_as(char* out, T v, int w, int d, int e, const edit_state& s) {
    if (!is_special(v) && d > 0) {
        const auto first = digits_of(v);
        bool zero = is_zero(first);
        const decimal dec = rounded(first, std::min(d, shown_digits<T>));
        if (zero || (dec.exponent >= 0 && dec.exponent <= d)) {
            int blanks = (e > 0 ? e : default_exponent_digits) + 2, width = w - blanks;
            edit_state fixed = s;
            fixed.scale = 0;
            if (width < 1 || !put_f(out, v, width, zero ? d - 1 : d - dec.exponent, fixed)) return fill(out, w, '*');
            fill(out + width, blanks, ' ');
            return static_cast<std::size_t>(w);
        }
    }
    return edit_e_as(out, v, w, d, e, 'E', s);
}

// The list-directed text of a finite single by four stores of fixed size, which may
// reach past it. The form follows the exponent before rounding; both forms are one text
// with the point after the first or the p-th digit, the exponent part counted or not,
// as the form of each value is random. No single with p = 7 rounds up to 10^7, so the
// point never follows more than 7 digits.
// The text of a finite single, unjustified (width 0) or right-justified in a field of
// `width` characters, blanks first. Returns the characters of the text or the field;
// up to 4 more may be written past them.
[[gnu::always_inline]] inline std::size_t list_single(char* out, float v, int width) {
    const leading_digits first = leading(v);
    const bool fixed = first.exponent >= 1 && first.exponent <= 7;
    const rounded_digits r = round_digits(first, 7);
    const digit_chars c(r.values);
    const bool zero = r.values == 0;
    const int exponent = r.exponent;
    const bool negative = first.negative && !zero;
    const int point = fixed ? exponent : 1;
    const int length = negative + point + 7 + 4 * !fixed;
    if (width > 0) {
        fill(out, width, ' ');
        out += width - length;
    }
    *out = '-';
    char* o = out + negative;
    put_bytes(o, (c.at(0) & ((u64(1) << (8 * point)) - 1)) | u64('.') << (8 * point), 8);
    put_bytes(o + point + 1, c.at(point), 8);
    put_bytes(o + point + 7, exponent_chars('E', exponent - !zero), 4);
    return static_cast<std::size_t>(width > 0 ? width : length);
}

// The same for a single that is not a finite number: its marker. Out of line, so that
// the entry points take no stack frame before they choose.
[[gnu::noinline]] std::size_t list_marker(char* out, float v, int width) {
    constexpr int length = list_real_width - 2;
    if (width > 0) out += fill(out, width - length, ' ');
    put_marker(out, classify(v), length);
    return static_cast<std::size_t>(width > 0 ? width : length);
}

// The same for every single outside the near range, zero among them; out of line, so
// that the near range's text takes no call.
[[gnu::noinline]] std::size_t list_far(char* out, float v, int width) {
    return is_special(v) ? list_marker(out, v, width) : list_single(out, v, width);
}

std::size_t list_double(char* out, double v) {
    if (is_special(v)) return put_marker(out, classify(v), list_double_width - 2);
    const decimal first = to_decimal(v);
    bool zero = is_zero(first);
    // The form follows the exponent before rounding; both forms show all the digits there are.
    bool fixed = first.exponent >= 1 && first.exponent <= 7;
    const decimal dec = rounded(first, shown_digits<double>);
    // As for a single, both forms are one text.
    char* o = out;
    *o = '-';
    o += dec.negative;
    o = put_fixed(o, dec, 1 + (dec.exponent - 1) * fixed, 15);
    const char* end = put_exponent(o, 'E', zero ? 0 : dec.exponent - 1, 3);
    return static_cast<std::size_t>(o - out + (end - o) * !fixed);
}

} // namespace

namespace {

// Fw.d of a value that is not a zero in a short field; out of line, so that such a zero
// takes none of the registers the digits need.
template <class T>
[[gnu::noinline]] std::size_t f_any(char* out, T v, int w, int d, const edit_state& s) {
    put_f(out, v, w, d, s);
    return static_cast<std::size_t>(w);
}
template <class T>
std::size_t f_field(char* out, T v, int w, int d, const edit_state& s) { return f_any(out, v, w, d, s); }

// The fields of put_zero() and too_wide() as tail calls, which take no stack frame.
[[gnu::noinline]] std::size_t zero_field(char* out, int w, int d, const edit_state& s) {
    put_zero(out, w, d, s);
    return static_cast<std::size_t>(w);
}
[[gnu::noinline]] std::size_t starred_field(char* out, int w) { return fill(out, w, '*'); }

// Fw.d of a single that is not a zero in a short field: the short route of a finite
// value with at most 6 digits before the point, and its text, with no call but tail
// calls; any other, a tail call to the route that takes them all, which starts over.
template <>
[[gnu::noinline]] std::size_t f_field(char* out, float v, int w, int d, const edit_state& s) {
    if (w <= 16 && in_near_range(v)) {
        const leading_digits first = leading(v);
        const int point = first.exponent + s.scale;
        if (point < -d) return zero_field(out, w, d, s);
        if (at_least_zero(point) + 1 + d > w) return starred_field(out, w);
        if (point <= 6) {
            switch (put_f_short(out, first, point, w, d, s)) {
            case short_f::done: return static_cast<std::size_t>(w);
            case short_f::zero: return zero_field(out, w, d, s);
            case short_f::too_wide: return starred_field(out, w);
            }
        }
    }
    return f_any(out, v, w, d, s);
}

template <class T>
[[gnu::always_inline]] inline std::size_t edit_f_as(char* out, T v, int w, int d, const edit_state& s) {
    using bits = std::conditional_t<sizeof(T) == sizeof(float), std::uint32_t, std::uint64_t>;
    if ((std::bit_cast<bits>(v) << 1) == 0 && w <= 16) {
        if (const long long length = zero_length(d, s); length <= w) {
            put_short_zero(out, w, d, static_cast<int>(length), s.plus);
            return static_cast<std::size_t>(w);
        }
    }
    return f_field(out, v, w, d, s);
}

} // namespace

std::size_t edit_f(char* out, float v, int w, int d, const edit_state& s) { return edit_f_as(out, v, w, d, s); }
std::size_t edit_f(char* out, double v, int w, int d, const edit_state& s) { return edit_f_as(out, v, w, d, s); }
std::size_t edit_e(char* out, float v, int w, int d, int e, char letter, const edit_state& s) {
    return edit_e_as(out, v, w, d, e, letter, s);
}
std::size_t edit_e(char* out, double v, int w, int d, int e, char letter, const edit_state& s) {
    return edit_e_as(out, v, w, d, e, letter, s);
}
std::size_t edit_g(char* out, float v, int w, int d, int e, const edit_state& s) {
    return edit_g_as(out, v, w, d, e, s);
}
std::size_t edit_g(char* out, double v, int w, int d, int e, const edit_state& s) {
    return edit_g_as(out, v, w, d, e, s);
}
std::size_t list_text(char* out, float v) { return is_special(v) ? list_marker(out, v, 0) : list_single(out, v, 0); }
std::size_t list_field(char* out, float v, int width) {
    return in_near_range(v) ? list_single(out, v, width) : list_far(out, v, width);
}
std::size_t list_text(char* out, double v) { return list_double(out, v); }

} // namespace textio
