// Output of integers, logicals, characters and bytes, and the default field widths.
#include <algorithm>
#include <bit>
#include <cstring>

#include "edit/edit.hpp"
#include "runtime/report.hpp"

namespace textio {
namespace {

std::size_t fill(char* out, int w, char c) {
    std::memset(out, c, static_cast<std::size_t>(w));
    return static_cast<std::size_t>(w);
}

// The decimal digits of |v|, least significant first; none for zero.
int reversed_digits(std::int64_t v, char (&digits)[20]) {
    std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    int n = 0;
    for (; m != 0; m /= 10) digits[n++] = static_cast<char>('0' + m % 10);
    return n;
}

// An integer field from the n digits of the value, least significant first (none for
// zero): an optional sign and at least m digits, leading zeros added, right-justified.
// Zero with m = 0 is blanks; a field too narrow is asterisks.
std::size_t put_integer(char* out, int w, int m, char sign, const char* reversed, int n) {
    if (n == 0 && m == 0) return fill(out, w, ' ');
    const int shown = std::max(n, m);
    const bool has_sign = sign != '\0';
    if (static_cast<long long>(shown) + has_sign > w) return fill(out, w, '*');
    char* o = out + fill(out, w - shown - has_sign, ' ');
    *o = sign;
    o += has_sign;
    o += fill(o, shown - n, '0');
    while (n > 0) *o++ = reversed[--n];
    return static_cast<std::size_t>(w);
}

} // namespace

std::size_t edit_i(char* out, std::int64_t v, int w, int m, const edit_state& s) {
    char digits[20];
    const int n = reversed_digits(v, digits);
    return put_integer(out, w, m, v < 0 ? '-' : s.plus ? '+' : '\0', digits, n);
}

std::size_t list_text(char* out, std::int64_t v) {
    char digits[20];
    int n = reversed_digits(v, digits);
    char* o = out;
    if (v < 0) *o++ = '-';
    if (n == 0) *o++ = '0';
    while (n > 0) *o++ = digits[--n];
    return static_cast<std::size_t>(o - out);
}

std::size_t edit_l(char* out, bool v, int w) {
    fill(out, w - 1, ' ');
    out[w - 1] = v ? 'T' : 'F';
    return static_cast<std::size_t>(w);
}

std::size_t edit_a(char* out, std::string_view text, int w) {
    auto width = static_cast<std::size_t>(w);
    if (text.size() >= width) {
        std::memcpy(out, text.data(), width);
    } else {
        std::size_t blanks = width - text.size();
        std::memset(out, ' ', blanks);
        std::memcpy(out + blanks, text.data(), text.size());
    }
    return width;
}

std::size_t edit_z(char* out, const void* bytes, std::size_t size, int w, int m) {
    TEXTIO_CHECK(size <= 16);
    static constexpr char hex[] = "0123456789ABCDEF";
    const auto* b = static_cast<const unsigned char*>(bytes);
    // The digits of the item's bytes, least significant first, then without the
    // leading zeros.
    char digits[32];
    int n = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = b[std::endian::native == std::endian::little ? i : size - 1 - i];
        digits[n++] = hex[byte & 15];
        digits[n++] = hex[byte >> 4];
    }
    while (n > 0 && digits[n - 1] == '0') --n;
    return put_integer(out, w, m, '\0', digits, n);
}

int default_width(char descriptor, std::size_t size) {
    switch (descriptor) {
    case 'A': return static_cast<int>(size);
    case 'L': return 2;
    case 'I': return size <= 1 ? 5 : size == 2 ? 7 : size == 4 ? 12 : 21;
    case 'Z': return static_cast<int>(2 * size + 1);
    case 'D':
    case 'E':
    case 'F':
    case 'G': return size == sizeof(double) ? list_double_width : list_real_width;
    default: return 0;
    }
}

} // namespace textio
