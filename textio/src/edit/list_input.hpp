// List-directed input: the values of free-form records, one per item.
//
// Values are separated by blanks, a comma (with the blanks around it) or a line end;
// "r*c" is r uses of the value c, "r*" is r null values, and a comma after a comma (or
// at the start) is a null value, which leaves its item unchanged. A slash ends the
// statement: the items after it are unchanged. A value is undelimited text up to a
// separator, text in apostrophes or quotes (a doubled one stands for one; the value
// may go on over line ends, which add nothing), or, for a complex item, "(re, im)"
// with blanks and line ends allowed inside. Its text is then read by the item's own
// rules (list_input.cpp).
//
// The reader takes its records through a narrow interface, so that file records,
// in-memory records and test fakes all plug in:
//     error next_record(std::string_view& data, bool& cut);
// gives the data of the next record, up to its line end; `cut` says the record was
// longer than the data given: a reader that reaches their end fails (6408) rather than
// take the value or separator cut off for something else.
#pragma once

#include <algorithm>
#include <complex>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "textio/errors.hpp"
#include "textio/items.hpp"

namespace textio {

// The longest quoted value kept (the rest is dropped) and the longest part of a complex value.
inline constexpr int max_list_value = 65536;
// The largest repeat count r of "r*c".
inline constexpr std::uint32_t max_list_repeat = 2147483647;

// One value as the reader found it. Its texts stay valid while its repeats last.
struct list_value {
    enum class form : unsigned char { null, text, quoted, complex };
    form kind = form::null;
    std::string_view text; // text and quoted: the value; complex: the real part
    std::string_view imaginary;
};

// The value of an item from the text of a value: 6103 for a value that does not fit
// the item's syntax, 6104 (6102 for a double) for one beyond its range.
error read_list_value(const list_value& v, float& out);
error read_list_value(const list_value& v, double& out);
error read_list_value(const list_value& v, std::int8_t& out);
error read_list_value(const list_value& v, std::int16_t& out);
error read_list_value(const list_value& v, std::int32_t& out);
error read_list_value(const list_value& v, bool& out);
error read_list_value(const list_value& v, std::span<char> out);
error read_list_value(const list_value& v, std::complex<float>& out);
error read_list_value(const list_value& v, std::complex<double>& out);

template <class T>
error read_list_value(const list_value& v, logical<T>& out) {
    bool b = false;
    error e = read_list_value(v, b);
    if (e == error::none) out.value = b ? T{1} : T{0};
    return e;
}

// A complex item takes "(re, im)"; any other item reads a "(" as text.
template <class T>
inline constexpr bool is_complex = false;
template <class T>
inline constexpr bool is_complex<std::complex<T>> = true;

template <class Records>
class list_reader {
public:
    // The statement begins at the next record. `held`, max_list_value characters, keeps
    // the quoted and complex values read.
    error begin(Records& r, char* held) {
        records_ = &r;
        held_ = held;
        repeats_ = 0;
        after_value_ = false;
        ended_ = false;
        return next_record();
    }

    // Reads the next value into `v`; a null value, or any item after a slash, leaves it as it is.
    template <class Item>
    error item(Item&& v) {
        if (error e = next_value(is_complex<std::remove_cvref_t<Item>>); e != error::none) return e;
        return value_.kind == list_value::form::null ? error::none : read_list_value(value_, v);
    }

private:
    static constexpr int end = -1;

    int peek() const { return pos_ < data_.size() ? static_cast<unsigned char>(data_[pos_]) : end; }
    static bool is_blank(int c) { return c == ' ' || c == '\t'; }
    static bool ends_value(int c) { return c == end || c == ' ' || c == '\t' || c == ',' || c == '/'; }

    error next_record() {
        pos_ = 0;
        return records_->next_record(data_, cut_);
    }
    // Past the end of the current record's data: the next record, unless this one was cut.
    error more() { return cut_ ? error::input_record_too_long : next_record(); }

    // Blanks and line ends.
    error skip_blanks() {
        for (;;) {
            while (is_blank(peek())) ++pos_;
            if (peek() != end) return error::none;
            if (error e = more(); e != error::none) return e;
        }
    }

    // At the end of a cut record's data nothing can be told: what was cut may go on.
    error unless_cut() const { return peek() == end && cut_ ? error::input_record_too_long : error::none; }

    // Text up to the first of `stops` or the end of the record's data.
    error token(std::string_view stops, std::string_view& out) {
        const std::size_t start = pos_;
        while (pos_ < data_.size() && stops.find(data_[pos_]) == std::string_view::npos) ++pos_;
        out = data_.substr(start, pos_ - start);
        return unless_cut();
    }

    // The item's value into value_ (null: the item is left alone).
    error next_value(bool complex) {
        if (ended_) {
            value_ = {};
            return error::none;
        }
        if (repeats_ > 0) {
            --repeats_;
            return error::none;
        }
        for (;;) {
            if (error e = skip_blanks(); e != error::none) return e;
            const int c = peek();
            if (c == '/') {
                ended_ = true;
                value_ = {};
                return error::none;
            }
            if (c != ',') break;
            ++pos_;
            // The comma that follows a value separates it from the next; any other is a null value.
            if (!after_value_) {
                value_ = {};
                return error::none;
            }
            after_value_ = false;
        }
        after_value_ = true;
        return constant(complex);
    }

    // A value at pos_, with its repeat count.
    error constant(bool complex) {
        std::uint64_t r = 1;
        std::size_t digits = 0;
        while (pos_ + digits < data_.size() && data_[pos_ + digits] >= '0' && data_[pos_ + digits] <= '9') ++digits;
        if (digits > 0 && pos_ + digits < data_.size() && data_[pos_ + digits] == '*') {
            r = 0;
            for (std::size_t i = 0; i < digits; ++i)
                r = std::min<std::uint64_t>(r * 10 + static_cast<unsigned>(data_[pos_ + i] - '0'), UINT32_MAX);
            if (r == 0 || r > max_list_repeat) return error::input_bad_character;
            pos_ += digits + 1;
        }
        repeats_ = static_cast<std::uint32_t>(r - 1);
        const int c = peek();
        if (ends_value(c)) {
            value_ = {};
            return unless_cut();
        }
        if (c != '\'' && c != '"' && !(c == '(' && complex)) return plain();
        error e = c == '(' ? complex_value() : quoted(static_cast<char>(c));
        if (e == error::none) e = ends_value(peek()) ? unless_cut() : error::input_bad_character;
        return e;
    }

    error plain() {
        value_ = {list_value::form::text, {}, {}};
        return token(" \t,/", value_.text);
    }

    error quoted(char quote) {
        ++pos_;
        std::size_t n = 0;
        for (;;) {
            if (pos_ == data_.size()) {
                if (error e = more(); e != error::none) return e;
                continue;
            }
            const char c = data_[pos_++];
            if (c == quote) {
                if (peek() != quote) break;
                ++pos_;
            }
            if (n < held_size) held_[n++] = c;
        }
        value_ = {list_value::form::quoted, {held_, n}, {}};
        return error::none;
    }

    // "(re, im)": each part copied, as the value may go on over line ends.
    error complex_value() {
        ++pos_;
        std::size_t n = 0;
        std::string_view parts[2];
        for (int i = 0; i < 2; ++i) {
            std::string_view part;
            if (error e = skip_blanks(); e != error::none) return e;
            if (error e = token(" \t,)", part); e != error::none) return e;
            if (part.empty() || part.size() > held_size - n) return error::input_bad_character;
            std::copy(part.begin(), part.end(), held_ + n);
            parts[i] = {held_ + n, part.size()};
            n += part.size();
            if (error e = skip_blanks(); e != error::none) return e;
            if (peek() != (i == 0 ? ',' : ')')) return error::input_bad_character;
            ++pos_;
        }
        value_ = {list_value::form::complex, parts[0], parts[1]};
        return error::none;
    }

    Records* records_ = nullptr;
    std::string_view data_; // the current record's data
    std::size_t pos_ = 0;
    bool cut_ = false;
    list_value value_;
    std::uint32_t repeats_ = 0; // further uses of value_
    bool after_value_ = false;  // a value was read and no separator after it yet
    bool ended_ = false;
    char* held_ = nullptr;
    static constexpr std::size_t held_size = max_list_value;
};

} // namespace textio
