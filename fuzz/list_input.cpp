// List-directed input of one statement: arbitrary records and item kinds. The reader
// gives every item the same value and error, and takes the same records, as a
// reference that follows the rules literally over the records joined by line ends.
// The text of a value is converted by the editing routines in both, which the
// read_real target checks on their own.
//
// Input: byte 0 the number of items (bits 0-3) and whether the last record was cut
// (bit 7); then one byte per item, its kind; then the records, each ended by LF.
#include <bit>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "edit/edit.hpp"
#include "fake_records.hpp"
#include "edit/list_input.hpp"

namespace {

using textio::error;
using textio::testing::fake_records;

constexpr int kinds = 9;
constexpr std::size_t text_length = 5;

// One item of any kind, compared by its bytes.
struct item {
    int kind = 0;
    alignas(16) unsigned char bytes[16];
    // The 0x5A fill gives both sides the same starting bytes, so an item left alone by a null
    // value still compares equal, and a write beyond the value's own size shows up as a
    // difference.
    item() { std::memset(bytes, 0x5A, sizeof bytes); }
    template <class T>
    T& as() {
        static_assert(sizeof(T) <= sizeof bytes);
        return *reinterpret_cast<T*>(bytes);
    }
};

// A number: an optional sign, an optional point, then a digit; the rest as the editing reads it.
bool begins_a_number(std::string_view text) {
    // The sign is removed before the point, so "-.5" comes down to "5" and passes, while ".-5",
    // "." and "E5" fail.
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    if (text.starts_with('.')) text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

template <class T>
error convert_text(std::string_view text, T& out) {
    if (!std::is_same_v<T, bool> && !begins_a_number(text)) return error::input_bad_character;
    if constexpr (std::is_floating_point_v<T>) {
        return textio::read_real(text, 0, {}, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        return textio::read_logical(text, out);
    } else {
        std::int64_t v = 0;
        error e = textio::read_integer(text, {}, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v);
        // The value is assigned on success alone, so a failed integer leaves the item's fill in
        // place.
        if (e == error::none) out = static_cast<T>(v);
        return e;
    }
}

// The rules, one character at a time over the records joined, each with its LF.
class reference {
public:
    // The joined text must be empty or end in LF: the scans below index without a bounds check and
    // rely on that last LF to stop them.
    reference(std::string joined, bool last_cut) : s_(std::move(joined)), last_cut_(last_cut) {}

    std::size_t taken = 0;

    // Takes the first record even when no items follow; with no records at all it reports end of
    // file and takes none.
    error begin() {
        if (s_.empty()) return error::end_of_file;
        taken = 1;
        return error::none;
    }

    // One call to next serves a whole repeat group. For "3*7" the first read scans the text and
    // leaves repeats_ at 2, and the next two reads count down and convert the same text again,
    // each for its own kind of item. null_ lasts through the group in the same way, so "3*" skips
    // three items.
    error read(item& it) {
        const bool complex = it.kind >= 7;
        // After a slash the remaining items keep their bytes and succeed, and no further record is
        // taken.
        if (slashed_) return error::none;
        if (repeats_ == 0) {
            if (error e = next(complex); e != error::none) return e;
            if (slashed_) return error::none;
        } else {
            --repeats_;
        }
        if (null_) return error::none;
        return store(it);
    }

private:
    bool line_end() const { return s_[i_] == '\n'; }
    // True on the LF of the final record when that record was cut. Code that meets an LF must ask
    // this first, because separator() accepts LF and would let a possibly incomplete value
    // through.
    bool cut_end() const { return last_cut_ && i_ == s_.size() - 1; }
    static bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/' || c == '\n'; }

    // Over the LF at i_ into the next record.
    error new_line() {
        if (cut_end()) return error::input_record_too_long;
        // Running off the last LF is end of file and does not count as a record taken.
        if (++i_ == s_.size()) return error::end_of_file;
        ++taken;
        return error::none;
    }
    error blanks() {
        for (;;) {
            if (s_[i_] == ' ' || s_[i_] == '\t') {
                ++i_;
            } else if (line_end()) {
                if (error e = new_line(); e != error::none) return e;
            } else {
                return error::none;
            }
        }
    }
    // After a value: a separator must follow.
    error value_ended() {
        if (line_end() && cut_end()) return error::input_record_too_long;
        return separator(s_[i_]) ? error::none : error::input_bad_character;
    }

    // Finds the next value, null or slash. after_ means that a value was read and its comma has
    // not been seen yet. In "1,,2" the first comma only closes the 1 and clears after_, so the
    // second stands for a null value. In ",5" the leading comma is a null value at once.
    error next(bool complex) {
        null_ = true;
        for (;;) {
            if (error e = blanks(); e != error::none) return e;
            if (s_[i_] == '/') {
                slashed_ = true;
                return error::none;
            }
            if (s_[i_] != ',') break;
            ++i_;
            if (!after_) return error::none;
            after_ = false;
        }
        after_ = true;
        std::size_t j = i_;
        while (s_[j] >= '0' && s_[j] <= '9') ++j;
        if (j > i_ && s_[j] == '*') {
            const std::string digits = s_.substr(i_, j - i_);
            const std::size_t nonzero = digits.find_first_not_of('0');
            // Leading zeros do not count, so "007*" repeats 7 times, while "0*" is refused. More
            // than ten significant digits are refused before stoull, which therefore cannot
            // overflow; the comparison then catches ten-digit counts such as 2147483648.
            if (nonzero == std::string::npos || digits.size() - nonzero > 10 ||
                std::stoull(digits) > 2147483647ULL)
                return error::input_bad_character;
            // One less, because the item being read uses the first repetition.
            repeats_ = std::stoull(digits) - 1;
            i_ = j + 1;
        } else {
            repeats_ = 0;
        }
        const char c = s_[i_];
        // Only a repeat count can lead to a separator here, since blanks, commas and slashes were
        // handled above: this is the "3*" form, with null_ still true.
        if (separator(c)) return line_end() && cut_end() ? error::input_record_too_long : error::none;
        null_ = false;
        text_.clear();
        imaginary_.clear();
        if (c == '\'' || c == '"') {
            form_ = quoted;
            ++i_;
            for (;;) {
                // A quoted value runs on into the next record and the line end adds no character,
                // so "ab" and "cd" on two lines give "abcd".
                if (line_end()) {
                    if (error e = new_line(); e != error::none) return e;
                } else if (s_[i_] == c && s_[i_ + 1] == c) {
                    text_ += c;
                    i_ += 2;
                } else if (s_[i_] == c) {
                    ++i_;
                    break;
                } else {
                    text_ += s_[i_++];
                }
            }
            return value_ended();
        }
        // The kind of the item that starts the value decides this. For other kinds the parenthesis
        // is ordinary text, and "(1,2)" gives "(1" up to the comma.
        if (c == '(' && complex) {
            form_ = pair;
            ++i_;
            for (std::string* part : {&text_, &imaginary_}) {
                if (error e = blanks(); e != error::none) return e;
                while (!line_end() && std::string_view(" \t,)").find(s_[i_]) == std::string_view::npos)
                    *part += s_[i_++];
                if (line_end() && cut_end()) return error::input_record_too_long;
                if (part->empty()) return error::input_bad_character;
                // Blanks and line ends may surround either part, but not split it: a part stops at
                // the first blank or LF, and then the comma or the closing parenthesis must come
                // next.
                if (error e = blanks(); e != error::none) return e;
                if (s_[i_] != (part == &text_ ? ',' : ')')) return error::input_bad_character;
                ++i_;
            }
            return value_ended();
        }
        form_ = plain;
        while (!separator(s_[i_])) text_ += s_[i_++];
        return line_end() && cut_end() ? error::input_record_too_long : error::none;
    }

    template <class Real>
    error store_complex(item& it) {
        if (form_ != pair) return error::input_bad_character;
        Real re, im;
        error e = convert_text(text_, re);
        if (e == error::none) e = convert_text(imaginary_, im);
        // Assigned once both parts have converted, so a bad imaginary part does not leave a
        // half-written value.
        if (e == error::none) it.as<std::complex<Real>>() = {re, im};
        return e;
    }
    template <class T>
    error store_number(item& it) {
        if (form_ != plain) return error::input_bad_character;
        return convert_text(text_, it.as<T>());
    }
    template <class Logical>
    error store_logical(item& it) {
        bool b = false;
        error e = store_number<bool>(it);
        if (e == error::none) {
            b = it.as<bool>();
            // Converting through bool used the item's own bytes; the fill is put back before the 1
            // or 0 is stored, so that only the logical's bytes differ from it.
            std::memset(it.bytes, 0x5A, sizeof it.bytes);
            it.as<Logical>() = b ? 1 : 0;
        }
        return e;
    }

    error store(item& it) {
        switch (it.kind) {
        case 0: return store_number<float>(it);
        case 1: return store_number<double>(it);
        case 2: return store_number<std::int8_t>(it);
        case 3: return store_number<std::int16_t>(it);
        case 4: return store_number<std::int32_t>(it);
        case 5: return store_logical<std::int8_t>(it);
        case 6: {
            // Plain and quoted text are both accepted here. A pair can reach a character item only
            // through a repeat count that a complex item began.
            if (form_ == pair) return error::input_bad_character;
            // Cut or padded with blanks to five characters: "abcdefg" gives "abcde", and "ab"
            // gives "ab" and three blanks.
            std::string t = text_.substr(0, text_length);
            t.resize(text_length, ' ');
            std::memcpy(it.bytes, t.data(), text_length);
            return error::none;
        }
        case 7: return store_complex<float>(it);
        default: return store_complex<double>(it);
        }
    }

    std::string s_;
    bool last_cut_;
    std::size_t i_ = 0;
    bool slashed_ = false, after_ = false, null_ = true;
    std::uint64_t repeats_ = 0;
    enum { plain, quoted, pair } form_ = plain;
    std::string text_, imaginary_;
};

// The kind numbers must match those in reference::store, or the two sides would read different
// types.
error read_item(textio::list_reader<fake_records>& r, item& it) {
    switch (it.kind) {
    case 0: return r.item(it.as<float>());
    case 1: return r.item(it.as<double>());
    case 2: return r.item(it.as<std::int8_t>());
    case 3: return r.item(it.as<std::int16_t>());
    case 4: return r.item(it.as<std::int32_t>());
    case 5: return r.item(it.as<textio::logical1>());
    case 6: return r.item(std::span<char>(reinterpret_cast<char*>(it.bytes), text_length));
    case 7: return r.item(it.as<std::complex<float>>());
    default: return r.item(it.as<std::complex<double>>());
    }
}

// One reader serves all inputs, so begin has to clear whatever the previous statement left behind.
textio::list_reader<fake_records> reader;
char held[textio::max_list_value]; // large: kept out of the stack

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t count = data[0] & 15u;
    const bool last_cut = data[0] & 0x80u;
    if (size < 1 + count) return 0;
    std::vector<item> got(count), want(count);
    for (std::size_t k = 0; k < count; ++k) got[k].kind = want[k].kind = data[1 + k] % kinds;

    const std::string_view text(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);
    fake_records records{{}, last_cut};
    std::string joined;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t lf = text.find('\n', at);
        if (lf == std::string_view::npos) lf = text.size();
        records.lines.emplace_back(text.substr(at, lf - at));
        // A last line without LF still becomes a record and gets one here, while a final LF adds
        // no empty record: "1" and "1" with LF both give one record.
        joined.append(text.substr(at, lf - at)).push_back('\n');
        at = lf + 1;
    }

    reference ref(joined, last_cut);
    error want_e = ref.begin();
    error got_e = reader.begin(records, held);
    std::size_t k = 0;
    for (; want_e == error::none && got_e == error::none && k < count; ++k) {
        want_e = ref.read(want[k]);
        got_e = read_item(reader, got[k]);
        // Leaving by break skips the increment, so k still names the differing item for the check
        // and the message below.
        if (std::memcmp(got[k].bytes, want[k].bytes, sizeof got[k].bytes) != 0) break;
    }
    // Comparing the records taken also catches a reader that gives the right values but moves to a
    // new record too early or too late.
    if (got_e != want_e || records.taken != ref.taken ||
        (k < count && std::memcmp(got[k].bytes, want[k].bytes, sizeof got[k].bytes) != 0)) {
        std::fprintf(stderr, "item %zu of %zu (kind %d): error %d, expected %d; records %zu, expected %zu\n", k, count,
                     k < count ? got[k].kind : -1, static_cast<int>(got_e), static_cast<int>(want_e), records.taken,
                     ref.taken);
        std::abort();
    }
    return 0;
}
