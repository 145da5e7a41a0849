// F output and list-directed text of arbitrary bit patterns, byte for byte against a
// slow reference: the exact decimal expansion of the value by schoolbook arithmetic on
// decimal digits, then the documented roundings and layouts, written out plainly.
//
// Input: 4 bytes, a single's bit pattern; or 8 bytes, a double's, whose low half is
// also taken as a single. Every further 3 bytes are one more Fw.d: w, d and flags
// (bit 0: SP; bits 1-7: scale factor - 64). The programs' own F fields always run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "decimal_reference.hpp"
#include "edit/digits.hpp"
#include "edit/edit.hpp"

namespace {

using textio::testing::round_half_up;

// value = 0.digits x 10^p, sign apart; digits without trailing zeros, "0" for zero.
struct decimal_text {
    std::string digits;
    // Place of the point counted from the left end of digits: 12.5 is "125" with p = 2, 0.03125 is
    // "3125" with p = -1.
    int p = 0;
    bool negative = false;
};

// The exact value of m x 2^e.
decimal_text expand(std::uint64_t m, int e, bool negative) {
    // Zero must leave here: with no digits in n, the loop that strips trailing zeros would call
    // back() on an empty string. The sign is dropped, so minus zero reads as plain zero.
    if (m == 0) return {"0", 0, false};
    std::vector<int> n; // decimal digits, least significant first
    for (; m != 0; m /= 10) n.push_back(static_cast<int>(m % 10));
    // For negative e, m x 2^e equals m x 5^-e / 10^-e, so multiplying by 5 keeps the work in whole
    // numbers. With m = 3 and e = -2, 3 x 25 gives "75" and p = 2 - 2 = 0, which is 0.75.
    const int factor = e >= 0 ? 2 : 5;
    for (int k = 0; k < (e >= 0 ? e : -e); ++k) {
        int carry = 0;
        for (int& digit : n) {
            const int t = digit * factor + carry;
            digit = t % 10;
            carry = t / 10;
        }
        // The carry is at most 4 (9 x 5 + 4 = 49), so one more digit always holds it.
        if (carry != 0) n.push_back(carry);
    }
    // m x 5^-e has -e digits after the point.
    decimal_text t;
    t.negative = negative;
    for (auto it = n.rbegin(); it != n.rend(); ++it) t.digits += static_cast<char>('0' + *it);
    // Counted from the left, so stripping trailing zeros afterwards does not change it.
    t.p = static_cast<int>(n.size()) - (e < 0 ? -e : 0);
    while (t.digits.back() == '0') t.digits.pop_back();
    return t;
}

// The i-th digit, "0" past the string.
char digit(const decimal_text& t, int i) {
    return i >= 0 && i < static_cast<int>(t.digits.size()) ? t.digits[static_cast<std::size_t>(i)] : '0';
}

// A finite value is m x 2^e. When marker is set, m and e are zero and carry no meaning.
struct real {
    std::uint64_t m;
    int e;
    bool negative;
    const char* marker; // nullptr for a finite value
    int shown;          // significant digits ever shown: 7 or 16
};

const char* marker_of(bool negative, bool infinite, bool quiet, bool only_top_bit) {
    // Infinity is tested first: its fraction is zero, so the quiet bit is clear too and it would
    // otherwise read as signalling.
    if (infinite) return "1#INF";
    if (!quiet) return "1#SNAN";
    return negative && only_top_bit ? "1#IND" : "1#QNAN";
}

real single(std::uint32_t b) {
    const bool negative = b >> 31;
    const std::uint32_t biased = b >> 23 & 0xFF, f = b & 0x7FFFFF;
    if (biased == 0xFF) return {0, 0, negative, marker_of(negative, f == 0, f >> 22, f == 0x400000), 7};
    // Zero and subnormals have no hidden bit and share the exponent of biased 1, which is 1 - 150
    // = -149.
    if (biased == 0) return {f, -149, negative, nullptr, 7};
    // The hidden bit is restored and m taken as an integer: 1.0 has biased 127, so it is 2^23 x
    // 2^-23.
    return {f | 0x800000, static_cast<int>(biased) - 150, negative, nullptr, 7};
}

real double_(std::uint64_t b) {
    const bool negative = b >> 63;
    const std::uint64_t biased = b >> 52 & 0x7FF, f = b & 0xFFFFFFFFFFFFF;
    if (biased == 0x7FF) return {0, 0, negative, marker_of(negative, f == 0, f >> 51, f == std::uint64_t(1) << 51), 16};
    if (biased == 0) return {f, -1074, negative, nullptr, 16};
    return {f | std::uint64_t(1) << 52, static_cast<int>(biased) - 1075, negative, nullptr, 16};
}

// The decimal digits of a real: the exact expansion rounded half up to 17 digits.
decimal_text digits17(const real& r) {
    decimal_text t = expand(r.m, r.e, r.negative);
    // Later roundings start from these 17 digits, not from the exact value, so a tail just under a
    // half may become a half here and then round up.
    round_half_up(t.digits, t.p, t.negative, 17);
    return t;
}

std::string marker_text(const char* marker, int length) {
    std::string s(marker);
    // Pads with points or cuts: "1#INF" becomes "1#INF.." at length 7 and "1#IN" at length 4.
    s.resize(static_cast<std::size_t>(length), '.');
    return s;
}

std::string f_reference(const real& r, const decimal_text& digits, int w, int d, int scale, bool plus) {
    if (r.marker) return marker_text(r.marker, w);
    decimal_text t = digits;
    const bool zero = t.digits == "0";
    int x = t.p + scale;
    // integer is the number of digits before the point, negative for zeros after it; count is the
    // number of digits to keep. 12.5 with d = 1 gives 2 and 3.
    int integer = zero ? 0 : x, count = zero ? d : x + d;
    // The value is below a tenth of the last decimal place and cannot round up into it. 2^-9 with
    // d = 1 has x = -2 and prints ".0", without its sign.
    if (integer < -d) {
        integer = -d;
        count = 0;
        t = {"", 0, false};
    } else {
        const int before = t.p;
        // Digits past r.shown print as zeros: the single 16777216 with d = 1 keeps "1677722" and
        // prints 16777220.0.
        round_half_up(t.digits, t.p, t.negative, std::min(count, r.shown));
        // A carry into a new leading digit moves the point: 9.96 with d = 1 goes from one integer
        // digit to two, giving 10.0.
        integer += t.p - before;
        count += t.p - before;
    }
    std::string s;
    if (t.negative)
        s += '-';
    else if (plus)
        s += '+';
    // Only d = 0 gets a zero before the point; 0.5 with d = 1 is ".5".
    if (integer == 0 && count == 0) s += '0';
    for (int i = 0; i < integer; ++i) s += digit(t, i);
    s += '.';
    // 0.03125 with d = 4 has integer = -1 and count = 3: one zero, then "313", so ".0313".
    if (integer < 0) s.append(static_cast<std::size_t>(-integer), '0');
    const int rest = integer > 0 ? count - integer : count;
    for (int i = 0; i < rest; ++i) s += digit(t, std::max(integer, 0) + i);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string list_reference(const real& r, const decimal_text& digits) {
    const bool single_precision = r.shown == 7;
    const int decimals = single_precision ? 6 : 15, exponent_digits = single_precision ? 2 : 3;
    if (r.marker) return marker_text(r.marker, single_precision ? 13 : 22);
    decimal_text t = digits;
    const bool zero = t.digits == "0";
    // Decided before the rounding below. Zero has p = 0 and takes the exponent form.
    const bool fixed = t.p >= 1 && t.p <= 7;
    // The single 1234.56 keeps 7 digits, not 4 + 6, and its last decimals are filled with zeros:
    // 1234.560000.
    round_half_up(t.digits, t.p, t.negative, fixed ? std::min(t.p + decimals, r.shown) : std::min(decimals + 1, r.shown));
    std::string s = t.negative ? "-" : "";
    if (fixed) {
        for (int i = 0; i < t.p; ++i) s += digit(t, i);
        s += '.';
        for (int i = 0; i < decimals; ++i) s += digit(t, t.p + i);
    } else {
        s += digit(t, 0);
        s += '.';
        for (int i = 0; i < decimals; ++i) s += digit(t, 1 + i);
        // One digit stands before the point, hence p - 1: 0.5 has p = 0 and exponent -1. Zero
        // would otherwise show -1 as well.
        const int exponent = zero ? 0 : t.p - 1;
        std::string number = std::to_string(exponent < 0 ? -exponent : exponent);
        if (static_cast<int>(number.size()) < exponent_digits)
            number.insert(0, static_cast<std::size_t>(exponent_digits) - number.size(), '0');
        s += 'E';
        s += exponent < 0 ? '-' : '+';
        s += number;
    }
    return s;
}

template <class T>
[[noreturn]] void differ(const char* what, T value, const std::string& want, const char* got, std::size_t n) {
    std::uint64_t bits = 0;
    // Copies only the bytes of T; the rest of bits stays zero.
    std::memcpy(&bits, &value, sizeof value);
    std::fprintf(stderr, "%s of %0*llx: expected \"%s\", got \"%.*s\"\n", what, static_cast<int>(2 * sizeof value),
                 static_cast<unsigned long long>(bits), want.c_str(), static_cast<int>(n), got);
    std::abort();
}

struct f_field {
    int w, d, scale;
    bool plus;
};

template <class T>
void check(T value, const real& r, const std::vector<f_field>& fields) {
    // Fields are at most 200 wide, well within this buffer.
    static char out[1024];
    // Both references return the marker text before they look at the digits.
    const decimal_text digits = r.marker ? decimal_text{} : digits17(r);
    for (const f_field& f : fields) {
        // A fresh state for each field, so no scale factor or sign setting carries over to the
        // next.
        textio::edit_state s;
        s.scale = f.scale;
        s.plus = f.plus;
        const std::size_t n = textio::edit_f(out, value, f.w, f.d, s);
        const std::string want = f_reference(r, digits, f.w, f.d, f.scale, f.plus);
        char what[64];
        std::snprintf(what, sizeof what, "F%d.%d (scale %d%s)", f.w, f.d, f.scale, f.plus ? ", SP" : "");
        if (n != want.size() || want.compare(0, n, out, n) != 0) differ(what, value, want, out, n);
    }
    const std::size_t n = textio::list_text(out, value);
    const std::string want = list_reference(r, digits);
    if (n != want.size() || want.compare(0, n, out, n) != 0) differ("list-directed text", value, want, out, n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::vector<f_field> fields = {{4, 1, 0, false}, {5, 1, 0, false}, {6, 1, 0, false},  {7, 2, 0, false},
                                   {7, 3, 0, false}, {9, 4, 0, false}, {10, 5, 0, false}, {15, 10, 0, false}};
    const std::size_t pattern = size >= 8 ? 8 : 4;
    // One or two bytes left over at the end are ignored. The ranges are w 1 to 200, d 0 to 179 and
    // scale -64 to 63.
    for (std::size_t i = pattern; i + 3 <= size; i += 3)
        fields.push_back({1 + data[i] % 200, data[i + 1] % 180, (data[i + 2] >> 1) - 64, (data[i + 2] & 1) != 0});

    std::uint32_t b32;
    // memcpy takes the bits unchanged and needs no alignment of data.
    std::memcpy(&b32, data, sizeof b32);
    float f;
    std::memcpy(&f, &b32, sizeof f);
    // The expectation comes from the integer pattern, so no floating-point arithmetic enters the
    // reference.
    check(f, single(b32), fields);
    if (pattern == 8) {
        std::uint64_t b64;
        std::memcpy(&b64, data, sizeof b64);
        double v;
        std::memcpy(&v, &b64, sizeof v);
        check(v, double_(b64), fields);
    }
    return 0;
}
