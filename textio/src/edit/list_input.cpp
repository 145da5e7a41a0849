// List-directed input: an item's value from the text of a value. Reals are read by the
// F input rules with no implied decimals, integers as I, both only when a digit begins
// the number; logicals as L; a character item takes the leftmost characters of the
// value, padded with blanks.
#include "edit/list_input.hpp"

#include <algorithm>
#include <limits>

#include "edit/edit.hpp"

namespace textio {
namespace {

bool is_text(const list_value& v) { return v.kind == list_value::form::text; }

// A number's first character after its sign and point is a digit: a sign, a point or
// both without one ("-", ".", "+.E5") are no value, though a field of F or I reads them
// as zero. The text of a value holds no blank.
bool has_digit(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

template <class Real>
error read_real_text(std::string_view text, Real& out) {
    return has_digit(text) ? read_real(text, 0, edit_state{}, out) : error::input_bad_character;
}

template <class Real>
error read_real_value(const list_value& v, Real& out) {
    return is_text(v) ? read_real_text(v.text, out) : error::input_bad_character;
}

template <class Integer>
error read_integer_value(const list_value& v, Integer& out) {
    if (!is_text(v) || !has_digit(v.text)) return error::input_bad_character;
    std::int64_t value = 0;
    error e = read_integer(v.text, edit_state{}, std::numeric_limits<Integer>::min(),
                           std::numeric_limits<Integer>::max(), value);
    if (e == error::none) out = static_cast<Integer>(value);
    return e;
}

// Both parts are read before either is stored: a bad imaginary part leaves the item unchanged.
template <class Real>
error read_complex_value(const list_value& v, std::complex<Real>& out) {
    if (v.kind != list_value::form::complex) return error::input_bad_character;
    Real re = 0, im = 0;
    error e = read_real_text(v.text, re);
    if (e == error::none) e = read_real_text(v.imaginary, im);
    if (e == error::none) out = {re, im};
    return e;
}

} // namespace

error read_list_value(const list_value& v, float& out) { return read_real_value(v, out); }
error read_list_value(const list_value& v, double& out) { return read_real_value(v, out); }
error read_list_value(const list_value& v, std::int8_t& out) { return read_integer_value(v, out); }
error read_list_value(const list_value& v, std::int16_t& out) { return read_integer_value(v, out); }
error read_list_value(const list_value& v, std::int32_t& out) { return read_integer_value(v, out); }
error read_list_value(const list_value& v, std::complex<float>& out) { return read_complex_value(v, out); }
error read_list_value(const list_value& v, std::complex<double>& out) { return read_complex_value(v, out); }

// The first letter after an optional "." decides; the rest of the value is ignored.
error read_list_value(const list_value& v, bool& out) {
    return is_text(v) ? read_logical(v.text, out) : error::input_bad_character;
}

error read_list_value(const list_value& v, std::span<char> out) {
    if (v.kind == list_value::form::complex) return error::input_bad_character;
    const std::size_t n = std::min(v.text.size(), out.size());
    std::copy_n(v.text.begin(), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), ' ');
    return error::none;
}

} // namespace textio
