// Formats: the edit elements of a format, compiled from its text when the program is built.
//
// A program names a format by its text; a malformed text does not compile:
//
//     inline constexpr textio::format_view F_ROW = textio::format<"(F5.1,7(F6.1))">;
//     textio::READ(15, textio::format<"(F4.1)">).item(x).end();
//
// A text known only at run time makes a runtime_format (runtime_format.hpp), which the
// same parser checks and which statements take as they take a compiled one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace textio {

enum class edit_kind : std::uint8_t {
    // Data edit descriptors.
    F,
    E,
    D,
    G,
    I,
    L,
    A,
    Z,
    // Everything else.
    group_start, // r( ; r in `repeat`
    group_end,   // )
    record_end,  // /
    format_end,  // the closing ) ; `reversion_point`
    literal,     // quoted text: `width` characters from offset `digits` of the format text,
                 // as written (a doubled quote stands for one)
    hollerith,   // nH text: `width` characters from offset `digits`, taken as they stand
    X,
    T,
    TL,
    TR, // positioning by `width` columns (T: to column `width`)
    P,  // scale factor `repeat`
    SP,
    SS,
    S, // back to the default sign rule: no "+"
    BN,
    BZ,
    colon,
    dollar,
};

constexpr bool is_data_edit(edit_kind k) { return k <= edit_kind::Z; }

// One element of a compiled format. Operands not written take width 0, digits 1,
// exponent 0 (an Iw.m or Zw.m keeps its m in `digits`; with no m it is 1; an exponent
// width is at least 1 when written). A, L, I and Z written without a width have width
// 0: the item's default width.
struct element {
    edit_kind kind{};
    bool held_group = false;   // group_start/group_end made for a repeated descriptor, rFw.d
    std::int16_t exponent = 0; // e of Ew.dEe and Gw.dEe, 0 when not written
    std::int32_t repeat = 1;   // r of a group; k of kP
    std::int32_t width = 0;    // w; n of nX, Tn, TLn, TRn; literal length
    std::int32_t digits = 1;   // d; m of Iw.m; literal offset
    // format_end: index of the element to resume at when items outlast the format: the
    // group_start of the last group standing directly in the format (so the group is
    // pushed afresh with its full repeat count), else 0. It is -1 when no data edit
    // descriptor lies from there to the end, as reverting could never serve an item.
    std::int32_t reversion_point = 0;
};

// A compiled format as the statements see it.
struct format_view {
    const element* elements = nullptr;
    std::size_t size = 0;
    std::string_view text; // the format text, for literals
};

// Groups nest at most this deep. A repeated descriptor inside the innermost group is
// held as one more level.
inline constexpr int max_group_depth = 16;
// Every width, count and digit operand is at most this; a scale factor at most this in magnitude.
inline constexpr std::int32_t max_operand = 32767;
// The last column a record reaches: a position (or a field's end) beyond it is an error.
inline constexpr std::int32_t max_column = INT32_MAX;
// The elements a statement's walk over its format may pass (each pass over a group's
// end counting as one) without giving an item or ending a record: a short format can
// otherwise position for hours.
inline constexpr std::int32_t max_idle_steps = 1 << 24;

enum class format_error : std::uint8_t {
    none,
    unexpected_end,     // the text ends before the format does
    expected_open,      // a format begins with "("
    expected_item,      // an edit descriptor, literal or group
    expected_separator, // items are separated by commas
    expected_number,
    expected_period, // the ".d" of Fw.d, Ew.d, Dw.d, Gw.d
    number_out_of_range,
    misplaced_count,   // a count or sign before an item that takes none
    too_deep,          // groups nested deeper than max_group_depth
    trailing_text,     // text after the closing ")"
    too_many_elements, // the output array is full
    text_too_long,     // offsets into the text must fit an operand's 32 bits
    too_many_steps,    // every walk passes more than max_idle_steps elements before its first item
};

// The name of a format error as the compile-time check spells it: "expected_separator".
constexpr std::string_view format_error_name(format_error e) {
    constexpr std::string_view names[] = {
        "none",
        "unexpected_end",
        "expected_open",
        "expected_item",
        "expected_separator",
        "expected_number",
        "expected_period",
        "number_out_of_range",
        "misplaced_count",
        "too_deep",
        "trailing_text",
        "too_many_elements",
        "text_too_long",
        "too_many_steps",
    };
    static_assert(std::size(names) == static_cast<std::size_t>(format_error::too_many_steps) + 1);
    return names[static_cast<std::size_t>(e)];
}

struct parse_result {
    format_error error = format_error::none;
    std::size_t offset = 0; // of the byte where the error was found
    std::size_t size = 0;   // elements written
    constexpr explicit operator bool() const { return error == format_error::none; }
};

namespace detail {

// Recursive descent over the text; each step either succeeds or records the first error.
class format_parser {
public:
    constexpr format_parser(std::string_view text, element* out, std::size_t capacity)
        : text_(text), out_(out), capacity_(capacity) {}

    constexpr parse_result run() {
        if (whole()) result_.size = size_;
        return result_;
    }

private:
    static constexpr int end = -1;
    // What may follow an item without a comma: nothing after most, anything after "/", ":" and kP.
    enum class after : std::uint8_t { open, item, comma, free };

    // The next character that is not a blank, upper-cased; `end` past the text.
    constexpr int peek() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        if (pos_ == text_.size()) return end;
        const int c = static_cast<unsigned char>(text_[pos_]);
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
    static constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }

    constexpr bool whole() {
        if (text_.size() > INT32_MAX) return fail(format_error::text_too_long);
        if (peek() != '(') return fail(format_error::expected_open);
        ++pos_;
        if (!list(0)) return false;
        if (peek() != end) return fail(format_error::trailing_text);
        element last{edit_kind::format_end};
        last.reversion_point = data_since_top_group_ ? top_group_ : -1;
        return emit(last);
    }

    // An error about the next character is, past the end of the text, the text ending too soon.
    constexpr bool fail(format_error e) {
        const bool at_end = pos_ == text_.size() && e != format_error::too_many_elements;
        result_.error = at_end ? format_error::unexpected_end : e;
        result_.offset = pos_;
        return false;
    }

    // With no output array the elements are only counted.
    constexpr bool emit(const element& e) {
        if (size_ == capacity_) return fail(format_error::too_many_elements);
        if (out_) out_[size_] = e;
        ++size_;
        lead(e.kind);
        return true;
    }

    // Every statement walks the format from its start up to the first data edit
    // descriptor, colon or "/" (the end step stops at the first two, an item at the
    // first): the walk's steps are counted as the scanner takes them, and list() refuses
    // an item that takes the walk beyond max_idle_steps, as it could never give an item.
    // A group's end is counted where the group closes, once a pass.
    constexpr void lead(edit_kind k) {
        if (is_data_edit(k) || k == edit_kind::colon || k == edit_kind::record_end) leading_ = false;
        leading_steps_ += leading_ && k != edit_kind::group_end && k != edit_kind::format_end;
    }

    // Digits, blanks among them ignored, into `value` within [min, max_operand].
    constexpr bool number(std::int32_t& value, std::int32_t min) {
        if (!is_digit(peek())) return fail(format_error::expected_number);
        const std::size_t start = pos_;
        value = 0;
        for (int c = peek(); is_digit(c); c = peek()) {
            if (value <= max_operand) value = value * 10 + (c - '0'); // saturates past the bound
            ++pos_;
        }
        if (value < min || value > max_operand) {
            pos_ = start;
            return fail(format_error::number_out_of_range);
        }
        return true;
    }

    constexpr bool list(int depth) {
        for (after state = after::open;;) {
            const int c = peek();
            if (c == ')' && state != after::comma) {
                ++pos_;
                return true;
            }
            if (c == ',' && (state == after::item || state == after::free)) {
                ++pos_;
                state = after::comma;
                continue;
            }
            if (c == ')' || c == ',') return fail(format_error::expected_item);
            if (state == after::item && c != '/' && c != ':') return fail(format_error::expected_separator);
            const std::size_t start = pos_;
            if (!item(depth, state)) return false;
            if (leading_steps_ > max_idle_steps) {
                pos_ = start;
                return fail(format_error::too_many_steps);
            }
        }
    }

    constexpr bool item(int depth, after& state) {
        const int c = peek();
        state = after::item;
        switch (c) {
        case '\'':
        case '"': return literal();
        case '/':
            ++pos_;
            state = after::free;
            return emit({edit_kind::record_end});
        case ':':
            ++pos_;
            state = after::free;
            return emit({edit_kind::colon});
        case '$': ++pos_; return emit({edit_kind::dollar});
        case '(': return group(depth, 1);
        case 'T': ++pos_; return tab();
        case 'S': ++pos_; return sign();
        case 'B': ++pos_; return pair('N', edit_kind::BN, 'Z', edit_kind::BZ);
        case 'X':
        case 'P': return fail(format_error::expected_number);
        }
        if (is_digit(c) || c == '+' || c == '-') return counted(depth, state);
        if (data_kind(c) < 0) return fail(format_error::expected_item);
        element e;
        return data_edit(e) && emit(e);
    }

    constexpr bool pair(int first, edit_kind a, int second, edit_kind b) {
        const int c = peek();
        if (c != first && c != second) return fail(format_error::expected_item);
        ++pos_;
        return emit({c == first ? a : b});
    }

    // SP, SS, or S alone.
    constexpr bool sign() {
        const int c = peek();
        if (c != 'P' && c != 'S') return emit({edit_kind::S});
        ++pos_;
        return emit({c == 'P' ? edit_kind::SP : edit_kind::SS});
    }

    constexpr bool tab() {
        element e{edit_kind::T};
        const int c = peek();
        if (c == 'L' || c == 'R') {
            e.kind = c == 'L' ? edit_kind::TL : edit_kind::TR;
            ++pos_;
        }
        return number(e.width, 1) && emit(e);
    }

    // An item after a number: kP, nX, nH, r( or a repeated data edit descriptor.
    constexpr bool counted(int depth, after& state) {
        const int sign = peek();
        if (sign == '+' || sign == '-') {
            ++pos_;
            peek();
        }
        const std::size_t count_at = pos_;
        std::int32_t n = 0;
        if (!number(n, 0)) return false;
        const int c = peek();
        if (c == 'P') {
            ++pos_;
            state = after::free;
            element e{edit_kind::P};
            e.repeat = sign == '-' ? -n : n;
            return emit(e);
        }
        if (sign == '+' || sign == '-' || (c != 'X' && c != 'H' && c != '(' && data_kind(c) < 0))
            return fail(format_error::misplaced_count);
        if (n == 0) {
            pos_ = count_at;
            return fail(format_error::number_out_of_range);
        }
        if (c == 'X') {
            ++pos_;
            element e{edit_kind::X};
            e.width = n;
            return emit(e);
        }
        if (c == 'H') return hollerith(n);
        if (c == '(') return group(depth, n);
        element held{edit_kind::group_start, true};
        held.repeat = n;
        element e;
        return emit(held) && data_edit(e) && emit(e) && emit({edit_kind::group_end, true});
    }

    constexpr bool group(int depth, std::int32_t repeat) {
        if (depth == max_group_depth) return fail(format_error::too_deep);
        ++pos_;
        if (depth == 0) {
            top_group_ = static_cast<std::int32_t>(size_);
            data_since_top_group_ = false;
        }
        element start{edit_kind::group_start};
        start.repeat = repeat;
        if (!emit(start)) return false;
        const std::int64_t before = leading_steps_;
        if (!list(depth + 1)) return false;
        // Each pass walks the group's elements and its end. Both counts are within the
        // bound here, so the product stays far inside 64 bits.
        if (leading_) leading_steps_ = before + repeat * (leading_steps_ - before + 1);
        return emit({edit_kind::group_end});
    }

    constexpr bool literal() {
        const char quote = text_[pos_++];
        element e{edit_kind::literal};
        e.digits = static_cast<std::int32_t>(pos_);
        for (;;) {
            if (pos_ == text_.size()) return fail(format_error::unexpected_end);
            if (text_[pos_++] != quote) continue;
            if (pos_ == text_.size() || text_[pos_] != quote) break;
            ++pos_; // a doubled quote
        }
        e.width = static_cast<std::int32_t>(pos_ - 1 - static_cast<std::size_t>(e.digits));
        return emit(e);
    }

    // The n characters after the H, blanks and quotes among them.
    constexpr bool hollerith(std::int32_t n) {
        element e{edit_kind::hollerith};
        e.digits = static_cast<std::int32_t>(++pos_);
        e.width = n;
        if (text_.size() - pos_ < static_cast<std::size_t>(n)) {
            pos_ = text_.size();
            return fail(format_error::unexpected_end);
        }
        pos_ += static_cast<std::size_t>(n);
        return emit(e);
    }

    static constexpr int data_kind(int c) {
        constexpr std::string_view letters = "FEDGILAZ"; // in the order of edit_kind
        const auto i = letters.find(static_cast<char>(c));
        return i == std::string_view::npos ? -1 : static_cast<int>(i);
    }

    // The descriptor at the cursor, whose letter data_kind() knows.
    constexpr bool data_edit(element& e) {
        e = {static_cast<edit_kind>(data_kind(peek()))};
        ++pos_;
        data_since_top_group_ = true;
        switch (e.kind) {
        case edit_kind::F:
        case edit_kind::D:
        case edit_kind::E:
        case edit_kind::G:
            if (!number(e.width, 1)) return false;
            if (peek() != '.') return fail(format_error::expected_period);
            ++pos_;
            if (!number(e.digits, 0)) return false;
            if ((e.kind == edit_kind::E || e.kind == edit_kind::G) && peek() == 'E') {
                ++pos_;
                std::int32_t exponent = 0;
                if (!number(exponent, 1)) return false;
                e.exponent = static_cast<std::int16_t>(exponent);
            }
            return true;
        case edit_kind::I:
        case edit_kind::Z:
            if (!is_digit(peek())) return true;
            if (!number(e.width, 1)) return false;
            if (peek() != '.') return true;
            ++pos_;
            return number(e.digits, 0);
        default: // L, A: the width alone, if any
            return !is_digit(peek()) || number(e.width, 1);
        }
    }

    std::string_view text_;
    element* out_;
    std::size_t capacity_;
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    std::int32_t top_group_ = 0; // the last group standing directly in the format, else 0
    bool data_since_top_group_ = false;
    bool leading_ = true;            // no data edit descriptor, colon or "/" yet
    std::int64_t leading_steps_ = 0; // the scanner's steps up to here, while leading_
    parse_result result_;
};

} // namespace detail

// Parses `text` into at most `capacity` elements at `out`, the last of them the format end.
// On an error the elements written are unspecified. With `out` null the elements are
// only counted: `size` is the room the text needs.
constexpr parse_result parse_format(std::string_view text, element* out, std::size_t capacity) {
    return detail::format_parser(text, out, capacity).run();
}

namespace detail {

// A format text as a template argument.
template <std::size_t N>
struct fixed_text {
    char data[N];

    consteval fixed_text(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) data[i] = text[i];
    }
    constexpr std::string_view view() const { return {data, N - 1}; }
};

// Each element takes at least one character of the text, a repeated descriptor three
// elements for at least two ("2A"), and the opening "(" none.
constexpr std::size_t element_bound(std::size_t length) { return length * 3 / 2 + 1; }

template <std::size_t Capacity>
struct parsed_format {
    element elements[Capacity]{};
    parse_result result;
};

template <std::size_t Capacity>
consteval parsed_format<Capacity> parse_fixed(std::string_view text) {
    parsed_format<Capacity> p;
    p.result = parse_format(text, p.elements, Capacity);
    return p;
}

} // namespace detail

// Instantiated for every compiled format; for a malformed text the compiler's message
// names this template, whose arguments are the error and its offset in the text.
template <format_error Error, std::size_t Offset>
struct format_syntax_error {
    static_assert(Error == format_error::none, "malformed format");
    static constexpr bool ok = true;
};

namespace detail {

// The elements of a compiled format, sized exactly.
template <fixed_text Text>
inline constexpr auto compiled_elements = []() consteval {
    constexpr auto parsed = parse_fixed<element_bound(Text.view().size())>(Text.view());
    static_assert(format_syntax_error<parsed.result.error, parsed.result.offset>::ok);
    std::array<element, parsed.result.size> elements{};
    for (std::size_t i = 0; i != parsed.result.size; ++i) elements[i] = parsed.elements[i];
    return elements;
}
();

} // namespace detail

// A format compiled with the program. A statement takes it by reference: the view
// itself is a constant in the program's image, never built at run time.
template <detail::fixed_text Text>
inline constexpr format_view format{detail::compiled_elements<Text>.data(), detail::compiled_elements<Text>.size(),
                                    Text.view()};

} // namespace textio
