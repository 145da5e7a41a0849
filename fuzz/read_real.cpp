// F input of one field: arbitrary bytes, width, decimals, blank mode and scale factor.
// Every field gives a value or one of 6102, 6103, 6104, and the same outcome as a
// reference that follows the editing rules literally and converts with strtod.
//
// Input: width, d, flags (bit 0: BZ; bits 1-5: scale factor - 16), then the record.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "edit/edit.hpp"

namespace {

using textio::edit_state;
using textio::error;

struct outcome {
    error e = error::none;
    double value = 0;
};

// The characters of the field that take part: blanks and tabs dropped, or under BZ
// read as "0" after a kept character other than an exponent letter.
std::string kept(std::string_view field, bool blanks_are_zeros) {
    std::string k;
    for (char ch : field) {
        if (ch != ' ' && ch != '\t')
            k += ch;
        else if (blanks_are_zeros && !k.empty() && std::string_view("EeDd").find(k.back()) == std::string_view::npos)
            k += '0';
    }
    return k;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// Adds without leaving a range far beyond any exponent that matters.
long long bounded(long long a, long long b) {
    constexpr long long limit = 1'000'000'000'000LL;
    long long s = a + b;
    return s > limit ? limit : s < -limit ? -limit : s;
}

// The value of a field read by Fw.d, in double precision.
outcome reference(std::string_view field, int d, const edit_state& s) {
    const std::string t = kept(field, s.blanks_are_zeros);
    std::size_t i = 0;
    bool negative = false, mantissa = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i++] == '-';
        mantissa = true; // an inserted "0"
    }
    std::string digits;
    long long exponent = 0; // of the last digit in `digits`
    bool point = false;
    for (; i < t.size(); ++i) {
        if (digit(t[i])) {
            digits += t[i];
            if (point) --exponent;
            mantissa = true;
        } else if (t[i] == '.' && !point) {
            point = mantissa = true;
        } else {
            break;
        }
    }
    if (t.empty()) return {error::none, 0.0};
    if (!mantissa) return {error::input_bad_character};
    bool has_exponent = false;
    if (i < t.size() && std::string_view("EeDd+-").find(t[i]) != std::string_view::npos) {
        if (t[i] != '+' && t[i] != '-') ++i;
        bool minus = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i == t.size() || !digit(t[i])) return {error::input_bad_character};
        long long e = 0;
        for (; i < t.size() && digit(t[i]); ++i) e = bounded(e * 10, t[i] - '0');
        exponent = bounded(exponent, minus ? -e : e);
        has_exponent = true;
    }
    if (i != t.size()) return {error::input_bad_character};
    if (!point) exponent = bounded(exponent, -d);
    if (!has_exponent) exponent = bounded(exponent, -s.scale);
    if (digits.empty()) digits = "0";

    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    const double v = std::strtod(text.c_str(), nullptr);
    if (std::isinf(v)) return {error::input_beyond_double};
    return {error::none, v};
}

[[noreturn]] void mismatch(const char* what, std::string_view field, int d, const edit_state& s, const outcome& want,
                           error got_e, double got) {
    std::fprintf(stderr, "%s: field \"%.*s\" d=%d BZ=%d scale=%d: expected %d %a, got %d %a\n", what,
                 static_cast<int>(field.size()), field.data(), d, s.blanks_are_zeros, s.scale, static_cast<int>(want.e),
                 want.value, static_cast<int>(got_e), got);
    std::abort();
}

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int w = 1 + data[0] % 64;
    const int d = data[1] % 24;
    edit_state s;
    s.blanks_are_zeros = data[2] & 1;
    s.scale = ((data[2] >> 1) & 31) - 16;
    std::string_view record(reinterpret_cast<const char*>(data + 3), size - 3);

    // The field: the next w characters, ending early at a CR or LF (the end of the
    // record's data) or at a comma.
    std::string_view field = record.substr(0, static_cast<std::size_t>(w));
    field = field.substr(0, field.find_first_of("\r\n,"));

    const outcome want = reference(field, d, s);

    double as_double = 0;
    const error de = textio::read_real(field, d, s, as_double);
    if (de != want.e || (de == error::none && !same_bits(as_double, want.value)))
        mismatch("double", field, d, s, want, de, as_double);

    // Single precision: the double value rounded once more, with its own range.
    outcome single = want;
    if (want.e == error::none && std::fabs(want.value) > 3.402823466385289e38) single.e = error::input_beyond_single;
    float as_float = 0;
    const error fe = textio::read_real(field, d, s, as_float);
    if (fe != single.e || (fe == error::none && !same_bits(as_float, static_cast<float>(want.value))))
        mismatch("single", field, d, s, single, fe, as_float);
    return 0;
}
