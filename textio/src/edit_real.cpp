// Real output: F, E, D and G editing and the list-directed text of a real.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "digits.hpp"
#include "edit.hpp"

namespace textio {
namespace {

// Significant digits a real of type T ever shows.
template <class T>
constexpr int shown_digits = sizeof(T) == sizeof(float) ? 7 : 16;

std::size_t fill(char* out, int w, char c) {
    std::memset(out, c, static_cast<std::size_t>(w));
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

// `point` digits of the string before the point (none when point <= 0), ".", and
// `decimals` after it: the digits at string positions point to point + decimals - 1,
// where negative positions are the zeros between the point and the first digit.
char* put_fixed(char* out, const decimal& d, int point, int decimals) {
    for (int i = 0; i < point; ++i) *out++ = static_cast<char>('0' + digit_at(d, i));
    *out++ = '.';
    for (int i = point; i < point + decimals; ++i) *out++ = static_cast<char>('0' + (i < 0 ? 0 : digit_at(d, i)));
    return out;
}

// The exponent part: the letter, its sign and at least `digits` digits.
char* put_exponent(char* out, char letter, int exponent, int digits) {
    *out++ = letter;
    *out++ = exponent < 0 ? '-' : '+';
    char text[12];
    int n = 0;
    for (unsigned m = static_cast<unsigned>(exponent < 0 ? -exponent : exponent); m != 0 || n < digits; m /= 10)
        text[n++] = static_cast<char>('0' + m % 10);
    while (n > 0) *out++ = text[--n];
    return out;
}

// The digits each type's editing rounds: a single never shows more than 7 of them.
decimal digits_of(float v) { return leading_digits(v); }
decimal digits_of(double v) { return to_decimal(v); }

// The sign character of a rounded value, or none.
char sign_of(const decimal& d, const edit_state& s) { return d.negative ? '-' : s.plus ? '+' : 0; }

// Fw.d; false (and w asterisks) when the text is wider than the field.
template <class T>
bool put_f(char* out, T v, int w, int d, const edit_state& s) {
    if (special k = classify(v); k != special::finite) {
        put_marker(out, k, w);
        return true;
    }
    decimal dec = digits_of(v);
    // Digits before the point; the last decimal is string position point + d - 1.
    int point = dec.digit[0] == 0 ? 0 : dec.exponent + s.scale;
    if (point < -d) {
        // Below 10^-(d+1): zero to d decimals, without sign.
        point = -d;
        dec.count = 0;
        dec.negative = false;
    } else {
        int before = dec.exponent;
        round_to(dec, std::min(point + d, shown_digits<T>));
        point += dec.exponent - before;  // a carry out of the first digit
    }
    char sign = sign_of(dec, s);
    bool lone_zero = point == 0 && d == 0;
    long long length = (sign != 0) + std::max(point, 0) + lone_zero + 1 + static_cast<long long>(d);
    if (length > w) {
        fill(out, w, '*');
        return false;
    }
    char* o = out + fill(out, w - static_cast<int>(length), ' ');
    if (sign != 0) *o++ = sign;
    if (lone_zero) *o++ = '0';
    put_fixed(o, dec, point, d);
    return true;
}

template <class T>
std::size_t edit_e_as(char* out, T v, int w, int d, int e, char letter, const edit_state& s) {
    if (special k = classify(v); k != special::finite) return put_marker(out, k, w);
    int k = s.scale;
    if (k <= -d || k >= d + 2) return fill(out, w, '*');
    decimal dec = digits_of(v);
    bool zero = dec.digit[0] == 0;
    int decimals = k > 0 ? d - k + 1 : d;
    round_to(dec, std::min(k > 0 ? d + 1 : d + k, shown_digits<T>));
    int exponent = zero ? 0 : dec.exponent - k;
    int needed = 1;
    for (int m = exponent < 0 ? -exponent : exponent; m >= 10; m /= 10) ++needed;
    if (needed > e) return fill(out, w, '*');
    char sign = sign_of(dec, s);
    long long length = (sign != 0) + std::max(k, 0) + 1 + static_cast<long long>(decimals) + 2 + e;
    if (length > w) return fill(out, w, '*');
    char* o = out + fill(out, w - static_cast<int>(length), ' ');
    if (sign != 0) *o++ = sign;
    put_exponent(put_fixed(o, dec, k, decimals), letter, exponent, e);
    return static_cast<std::size_t>(w);
}

template <class T>
std::size_t edit_g_as(char* out, T v, int w, int d, int e, const edit_state& s) {
    if (classify(v) == special::finite && d > 0) {
        decimal dec = digits_of(v);
        bool zero = dec.digit[0] == 0;
        round_to(dec, std::min(d, shown_digits<T>));
        if (zero || (dec.exponent >= 0 && dec.exponent <= d)) {
            int blanks = e + 2, width = w - blanks;
            edit_state fixed = s;
            fixed.scale = 0;
            if (width < 1 || !put_f(out, v, width, zero ? d - 1 : d - dec.exponent, fixed)) return fill(out, w, '*');
            fill(out + width, blanks, ' ');
            return static_cast<std::size_t>(w);
        }
    }
    return edit_e_as(out, v, w, d, e, 'E', s);
}

template <class T>
std::size_t list_real(char* out, T v) {
    constexpr bool single = sizeof(T) == sizeof(float);
    constexpr int decimals = single ? 6 : 15, exponent_digits = single ? 2 : 3;
    if (special k = classify(v); k != special::finite)
        return put_marker(out, k, (single ? list_real_width : list_double_width) - 2);
    decimal dec = digits_of(v);
    bool zero = dec.digit[0] == 0;
    // The form follows the exponent before rounding; both forms show all the digits there are.
    bool fixed = dec.exponent >= 1 && dec.exponent <= 7;
    round_to(dec, shown_digits<T>);
    char* o = out;
    if (dec.negative) *o++ = '-';
    if (fixed) {
        o = put_fixed(o, dec, dec.exponent, decimals);
    } else {
        o = put_fixed(o, dec, 1, decimals);
        o = put_exponent(o, 'E', zero ? 0 : dec.exponent - 1, exponent_digits);
    }
    return static_cast<std::size_t>(o - out);
}

} // namespace

std::size_t edit_f(char* out, float v, int w, int d, const edit_state& s) {
    put_f(out, v, w, d, s);
    return static_cast<std::size_t>(w);
}
std::size_t edit_f(char* out, double v, int w, int d, const edit_state& s) {
    put_f(out, v, w, d, s);
    return static_cast<std::size_t>(w);
}
std::size_t edit_e(char* out, float v, int w, int d, int e, char letter, const edit_state& s) {
    return edit_e_as(out, v, w, d, e, letter, s);
}
std::size_t edit_e(char* out, double v, int w, int d, int e, char letter, const edit_state& s) {
    return edit_e_as(out, v, w, d, e, letter, s);
}
std::size_t edit_g(char* out, float v, int w, int d, int e, const edit_state& s) { return edit_g_as(out, v, w, d, e, s); }
std::size_t edit_g(char* out, double v, int w, int d, int e, const edit_state& s) { return edit_g_as(out, v, w, d, e, s); }
std::size_t list_text(char* out, float v) { return list_real(out, v); }
std::size_t list_text(char* out, double v) { return list_real(out, v); }

} // namespace textio
