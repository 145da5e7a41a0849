// Input editing: the value of a numeric, logical or character field.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "edit/bytes.hpp"
#include "edit/decimal_double.hpp"
#include "edit/edit.hpp"
#include "edit/integers.hpp"
#include "runtime/report.hpp"

namespace textio {
namespace {

constexpr int end_of_field = -1;

bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_exponent_letter(int c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The characters of a numeric field that take part in its value: blanks and tabs are
// dropped, or under BZ read as "0" once a character has been kept, except directly
// after an exponent letter ("E", "e", "D" or "d"), where a sign may still follow.
class kept_chars {
public:
    kept_chars(std::string_view field, bool blanks_are_zeros) : field_(field), zeros_(blanks_are_zeros) { settle(); }
    int peek() const { return c_; }
    void next() {
        last_ = c_;
        ++i_;
        settle();
    }
    // Takes the next character when it is `a` or `b`.
    bool take(char a, char b) {
        if (c_ != a && c_ != b) return false;
        next();
        return true;
    }

private:
    void settle() {
        for (; i_ < field_.size(); ++i_) {
            auto ch = static_cast<unsigned char>(field_[i_]);
            if (ch != ' ' && ch != '\t') {
                c_ = ch;
                return;
            }
            if (zeros_ && last_ != end_of_field && !is_exponent_letter(last_)) {
                c_ = '0';
                return;
            }
        }
        c_ = end_of_field;
    }

    std::string_view field_;
    std::size_t i_ = 0;
    bool zeros_;
    int c_ = end_of_field, last_ = end_of_field;
};

// Significant digits kept for the conversion. A double's halfway cases have at most
// 767 significant digits, so the digits past these only matter as a nonzero "sticky"
// digit, which keeps the rounding correct.
constexpr int kept_digits = max_decimal_digits - 1;

// The short route of a conversion: an integer of up to 19 digits below 2^53 and the
// powers of ten that a double holds exactly.
constexpr int max_integer_digits = 19;
constexpr std::uint64_t exact_integer = std::uint64_t(1) << 53;
constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Digits that make an integer of at most 53 bits, and a power of ten that a double
// holds exactly (10^22 at most): one multiplication or division, correctly rounded as
// every IEEE operation is, gives the nearest double, as the exact conversion does.
// False where this route does not apply.
bool by_short_route(bool negative, std::uint64_t integer, long long exponent, double& out) {
    if (integer > exact_integer || exponent < -22 || exponent > 22) return false;
    const double v = static_cast<double>(integer);
    const double power = powers_of_ten[exponent < 0 ? -exponent : exponent];
    const double value = exponent < 0 ? v / power : v * power; // not negative
    out = std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) | std::uint64_t{negative} << 63);
    return true;
}

// The real of a field as Fw.d reads it, in double precision.
error scan_real(std::string_view field, int d, const edit_state& s, double& out) {
    if (read_plain(field, d, s.scale, out)) return error::none;
    kept_chars c(field, s.blanks_are_zeros);
    bool negative = c.peek() == '-';
    // A lone sign or point reads as zero: "-" is "-0", "." is "0.".
    bool mantissa = c.take('+', '-');
    char text[max_decimal_digits];
    int count = 0;
    long long exponent = 0;    // value = text * 10^exponent
    std::uint64_t integer = 0; // the first 19 digits of the text as an integer
    bool point = false, dropped = false;
    for (;; c.next()) {
        int ch = c.peek();
        if (is_digit(ch)) {
            mantissa = true;
            if (count == 0 && ch == '0') { // a leading zero
                if (point) --exponent;
            } else if (count < kept_digits) {
                if (count < max_integer_digits) integer = integer * 10 + static_cast<unsigned>(ch - '0');
                text[count++] = static_cast<char>(ch);
                if (point) --exponent;
            } else { // past the kept digits
                dropped |= ch != '0';
                if (!point) ++exponent;
            }
        } else if (ch == '.' && !point) {
            mantissa = point = true;
        } else {
            break;
        }
    }
    if (!mantissa && c.peek() != end_of_field) return error::input_bad_character;

    // An exponent: a letter, an optional sign and digits, or a sign and digits.
    bool has_exponent = false;
    if (int ch = c.peek(); is_exponent_letter(ch) || ch == '+' || ch == '-') {
        if (is_exponent_letter(ch)) c.next();
        bool minus = c.peek() == '-';
        c.take('+', '-');
        if (!is_digit(c.peek())) return error::input_bad_character;
        long long e = 0;
        for (; is_digit(c.peek()); c.next()) e = std::min(e * 10 + (c.peek() - '0'), 1'000'000'000LL);
        exponent += minus ? -e : e;
        has_exponent = true;
    }
    if (c.peek() != end_of_field) return error::input_bad_character;
    if (!point) exponent -= d;
    if (!has_exponent) exponent -= s.scale;

    if (count == 0) {
        out = negative ? -0.0 : 0.0;
        return error::none;
    }
    if (count <= max_integer_digits && by_short_route(negative, integer, exponent, out)) return error::none;
    if (dropped) {
        text[count++] = '1';
        --exponent;
    }
    double value = 0;
    if (error e = decimal_to_double(text, count, exponent, value); e != error::none) return e;
    out = negative ? -value : value;
    return error::none;
}

// The largest single, as the limit of a single-precision field is written.
constexpr double largest_single = 3.402823466385289e38;

} // namespace

namespace {

// A plain field of 4 to 8 characters as one word, with no branch on its characters
// (their kinds come in any order): right-justified in eight bytes after blanks, its
// bytes classed all at once (marks are the high bits of the bytes); the point taken
// out, the digits close up and combine in pairs, then fours, then all eight.
bool read_plain_word(std::string_view field, int d, int scale, double& out) {
    const std::size_t n = field.size();
    // Two loads of four bytes, which may overlap, moved to the top; blanks below them.
    const std::uint64_t head = load_in_order<std::uint32_t>(field.data());
    const std::uint64_t tail = load_in_order<std::uint32_t>(field.data() + n - 4);
    const std::uint64_t text = (head | tail << 8 * (n - 4)) << 8 * (8 - n) | byte_ones * ' ' >> 8 * (n - 4) >> 32;
    // No character of a plain field has the high bit. Without it, a byte plus 0x7F
    // reaches the high bit exactly when it is not zero, and carries into no other byte.
    const auto differs = [text](char c) {
        return ((text ^ byte_ones * static_cast<unsigned char>(c)) + byte_ones * 0x7F) & byte_highs;
    };
    const std::uint64_t from_zero = text ^ byte_ones * '0';
    const std::uint64_t not_digit = (from_zero + byte_ones * (0x80 - 10)) & byte_highs, not_minus = differs('-');
    const std::uint64_t not_blank = differs(' ') & differs('\t'), not_sign = differs('+') & not_minus;
    const std::uint64_t not_point = differs('.');
    const std::uint64_t blanks = not_blank ^ byte_highs, sign = not_sign ^ byte_highs, point = not_point ^ byte_highs;
    // Every byte of one kind; blanks only below the first other byte, a sign only in
    // that byte, at most one point.
    const std::uint64_t first = not_blank & (0 - not_blank);
    if (((text & byte_highs) | (not_blank & not_sign & not_point & not_digit) | (blanks & (0 - first)) |
         (sign & ~first) | (point & (point - 1))) != 0)
        return false;
    const std::uint64_t digits = not_digit ^ byte_highs, minus = not_minus ^ byte_highs;
    std::uint64_t value = from_zero & (digits >> 7) * 0xFF;                 // others zero
    const std::uint64_t before_point = (point >> 7) - (point != 0);        // the bytes' low bits, or none
    const auto at = static_cast<long long>((before_point & byte_ones) * byte_ones >> 56); // their count
    value = (value & ~before_point) | (value & before_point) << 8;
    // Eight digits, the first in the lowest byte: pairs in every other byte, then
    // 10^6, 10^4, 10^2 and 1 times the pairs summed in the upper half of one product.
    value = value * 10 + (value >> 8);
    value = ((value & 0x0000'00FF'0000'00FF) * (100 + (1'000'000ULL << 32)) +
             (value >> 16 & 0x0000'00FF'0000'00FF) * (1 + (10'000ULL << 32))) >>
            32;
    // Digits after the point, or d, chosen by a mask.
    const long long has_point = -static_cast<long long>(point != 0);
    const long long decimals = (has_point & (7 - at)) | (~has_point & d);
    return by_short_route(minus != 0, value, -decimals - scale, out);
}

} // namespace

// The short route of scan_real for a plain field: blanks, an optional sign, then only
// digits with at most one point, 19 digits at most. Its digits make the same integer as
// scan_real's (leading zeros add nothing to it) and the same exponent: scan_real lowers
// the exponent once for each digit after the point, leading zeros included, which is
// every character after the point here. So where this accepts, scan_real takes its
// short route with the same operands and gives the same double (a zero, for no digit,
// with the sign). Anything else (blanks after the first kept character, which BZ reads
// as zeros; an exponent; more digits) is refused.
bool read_plain(std::string_view field, int d, int scale, double& out) {
    if (field.size() >= 4 && field.size() <= 8) return read_plain_word(field, d, scale, out);
    const char* p = field.data();
    const char* const end = p + field.size();
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    std::uint64_t integer = 0;
    int digits = 0;
    const char* point = nullptr;
    for (; p < end; ++p) {
        if (const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'}; digit < 10) {
            integer = integer * 10 + digit;
            ++digits;
        } else if (*p == '.' && point == nullptr) {
            point = p;
        } else {
            return false;
        }
    }
    if (digits > max_integer_digits) return false; // the integer may have wrapped
    return by_short_route(negative, integer, (point ? -(end - point - 1) : -static_cast<long long>(d)) - scale, out);
}

error read_real(std::string_view field, int d, const edit_state& s, double& out) { return scan_real(field, d, s, out); }

error read_real(std::string_view field, int d, const edit_state& s, float& out) {
    double v = 0;
    if (error e = scan_real(field, d, s, v); e != error::none) return e;
    if (v > largest_single || v < -largest_single) return error::input_beyond_single;
    out = static_cast<float>(v); // may underflow to a subnormal or zero, which never traps
    return error::none;
}

error read_integer(std::string_view field, const edit_state& s, std::int64_t min, std::int64_t max, std::int64_t& out) {
    kept_chars c(field, s.blanks_are_zeros);
    bool negative = c.peek() == '-';
    c.take('+', '-');
    std::uint64_t magnitude = 0;
    bool beyond = false;
    for (; is_digit(c.peek()); c.next()) {
        beyond |= magnitude > (UINT64_MAX - 9) / 10;
        magnitude = magnitude * 10 + static_cast<unsigned>(c.peek() - '0');
    }
    if (c.peek() != end_of_field) return error::input_bad_character;
    // Every bound is a 64-bit integer, so a magnitude beyond 2^63 is outside them all.
    constexpr std::uint64_t int64_span = std::uint64_t{1} << 63;
    if (beyond || magnitude > int64_span - (negative ? 0 : 1)) return error::input_beyond_item;
    const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    if (value < min || value > max) return error::input_beyond_item;
    out = value;
    return error::none;
}

error read_logical(std::string_view field, bool& out) {
    std::size_t i = field.find_first_not_of(" \t");
    if (i == std::string_view::npos) {
        out = false;
        return error::none;
    }
    if (field[i] == '.') ++i;
    char c = i < field.size() ? field[i] : ' ';
    if (c == 'T' || c == 't' || c == 'F' || c == 'f') {
        out = c == 'T' || c == 't';
        return error::none;
    }
    return error::input_bad_character;
}

error read_hex(std::string_view field, const edit_state& s, void* bytes, std::size_t size) {
    TEXTIO_CHECK(size <= sizeof(u128));
    kept_chars c(field, s.blanks_are_zeros);
    u128 value = 0;
    std::size_t significant = 0;
    for (int ch; (ch = c.peek()) != end_of_field; c.next()) {
        int digit = is_digit(ch)             ? ch - '0'
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                             : -1;
        if (digit < 0) return error::input_bad_character;
        if (significant > 0 || digit != 0) ++significant;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    if (significant > 2 * size) return error::input_beyond_item;
    auto* b = static_cast<unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i, value >>= 8)
        b[std::endian::native == std::endian::little ? i : size - 1 - i] = static_cast<unsigned char>(value);
    return error::none;
}

} // namespace textio
