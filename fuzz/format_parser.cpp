// The format parser on arbitrary text, and the scanner over what it accepts.
//
// The parser must decide the same way every time and whatever room it is given beyond
// what it needs, and a run-time format made from the text must hold what the parser gives
// (the same error and offset, or the same elements); an accepted format must fit the
// room that compiled formats get, be
// well formed (groups balanced and not too deep, one format end, last; operands in
// range; literals inside the text; the reversion point where the format's rule puts
// it), and a scanner run over it with a record that only counts must end, whatever its
// repeats, within the step bound or with a record's error. Each real descriptor it gives
// edits values into exactly its field: w bytes, an exponent of exactly e digits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "edit/edit.hpp"
#include "format/scanner.hpp"
#include "textio/runtime_format.hpp"

namespace {

using namespace textio;

[[noreturn]] void fail(const char* what, std::string_view text, std::size_t at) {
    std::fprintf(stderr, "format \"%.*s\": %s (element or offset %zu)\n", static_cast<int>(text.size()), text.data(),
                 what, at);
    std::abort();
}

bool same(const parse_result& a, const parse_result& b) {
    return a.error == b.error && a.offset == b.offset && a.size == b.size;
}

bool same(const element& a, const element& b) {
    return a.kind == b.kind && a.held_group == b.held_group && a.exponent == b.exponent && a.repeat == b.repeat &&
           a.width == b.width && a.digits == b.digits && a.reversion_point == b.reversion_point;
}

bool in_range(std::int32_t v, std::int32_t low) { return v >= low && v <= max_operand; }

// The checks on an accepted format; returns the work of one pass over it (each element
// weighed by the passes of its groups), saturated.
double check_elements(std::string_view text, const element* e, std::size_t n) {
    if (n == 0 || e[n - 1].kind != edit_kind::format_end) fail("no format end last", text, n);
    std::vector<std::int32_t> repeats;
    double weight = 1, work = 0;
    std::int32_t last_top_group = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const element& el = e[i];
        work += weight;
        switch (el.kind) {
        case edit_kind::group_start:
            if (!in_range(el.repeat, 1)) fail("group count out of range", text, i);
            if (el.held_group && (i + 2 >= n || !is_data_edit(e[i + 1].kind) || e[i + 2].kind != edit_kind::group_end ||
                                  !e[i + 2].held_group))
                fail("held group is not one data edit descriptor", text, i);
            if (!el.held_group && repeats.size() == static_cast<std::size_t>(max_group_depth))
                fail("too deep", text, i);
            if (!el.held_group && repeats.empty()) last_top_group = static_cast<std::int32_t>(i);
            repeats.push_back(el.repeat);
            weight *= el.repeat;
            break;
        case edit_kind::group_end:
            if (repeats.empty()) fail("unbalanced group end", text, i);
            weight /= repeats.back();
            repeats.pop_back();
            break;
        case edit_kind::format_end:
            if (i != n - 1) fail("format end before the last element", text, i);
            break;
        case edit_kind::hollerith:
            if (el.width < 1 || static_cast<std::size_t>(el.digits) + static_cast<std::size_t>(el.width) > text.size())
                fail("Hollerith text outside the text", text, i);
            break;
        case edit_kind::literal:
            if (el.digits < 1 || el.width < 0 ||
                static_cast<std::size_t>(el.digits) + static_cast<std::size_t>(el.width) >= text.size())
                fail("literal outside the text", text, i);
            if (text[static_cast<std::size_t>(el.digits) - 1] != text[static_cast<std::size_t>(el.digits + el.width)] ||
                (text[static_cast<std::size_t>(el.digits) - 1] != '\'' &&
                 text[static_cast<std::size_t>(el.digits) - 1] != '"'))
                fail("literal not between its quotes", text, i);
            break;
        case edit_kind::P:
            if (el.repeat < -max_operand || el.repeat > max_operand) fail("scale factor out of range", text, i);
            break;
        case edit_kind::F:
        case edit_kind::E:
        case edit_kind::D:
        case edit_kind::G:
            if (!in_range(el.width, 1) || !in_range(el.digits, 0) || el.exponent < 0) fail("real operands", text, i);
            break;
        case edit_kind::X:
        case edit_kind::T:
        case edit_kind::TL:
        case edit_kind::TR:
            if (!in_range(el.width, 1)) fail("position out of range", text, i);
            break;
        default:
            if (!in_range(el.width, 0) || !in_range(el.digits, 0)) fail("operand out of range", text, i);
            break;
        }
        if (repeats.size() > static_cast<std::size_t>(max_group_depth) + 1) fail("too deep", text, i);
    }
    if (!repeats.empty()) fail("unbalanced group start", text, n);
    // The last group standing directly in the format, else the first element; none
    // when no data edit descriptor follows it.
    bool data_after = false;
    for (std::size_t i = static_cast<std::size_t>(last_top_group); i < n; ++i) data_after |= is_data_edit(e[i].kind);
    if (e[n - 1].reversion_point != (data_after ? last_top_group : -1)) fail("reversion point", text, n - 1);
    return work;
}

// A record that only counts what is done to it; its columns end where a record's do,
// and it fills, as a device does, after `records_left` records: the step bound holds
// between records, and a format may write records without bound as real work, so only
// the device ends such a walk.
struct counting_record {
    std::string_view text;
    long records_left;
    int col = 0;
    long operations = 0;

    int column() const { return col; }
    void set_column(int c) {
        ++operations;
        if (c < 0) std::abort();
        col = c;
    }
    error literal(std::string_view s) {
        ++operations;
        if (s.data() < text.data() || s.data() + s.size() > text.data() + text.size()) std::abort();
        if (s.size() > static_cast<std::size_t>(max_column - col)) return beyond_last_column();
        col += static_cast<int>(s.size());
        return error::none;
    }
    error next_record() {
        ++operations;
        col = 0;
        return records_left-- == 0 ? error::device_full : error::none;
    }
    error beyond_last_column() const { return error::device_full; }
};

// The errors a walk may end with: a column past the last, or the step bound.
bool walk_error(error e) { return e == error::device_full || e == error::format_without_progress; }

// A real descriptor's field of each of a few values, in storage of exactly its width.
void edit_reals(std::string_view text, const element& el, const edit_state& state) {
    if (el.kind > edit_kind::G) return;
    const int w = el.width, e = el.exponent;
    std::vector<char> out(static_cast<std::size_t>(w));
    for (const double v : {1.0, -2.5e-30, 3e38, 0.0}) { // all finite as singles
        std::size_t n = 0;
        if (el.kind == edit_kind::F)
            n = edit_f(out.data(), v, w, el.digits, state);
        else if (el.kind == edit_kind::G)
            n = edit_g(out.data(), static_cast<float>(v), w, el.digits, e, state);
        else
            n = edit_e(out.data(), v, w, el.digits, e, el.kind == edit_kind::E ? 'E' : 'D', state);
        if (n != static_cast<std::size_t>(w)) fail("a real field of another width", text, 0);
        if (e == 0 || el.kind == edit_kind::F || out[0] == '*') continue;
        // The exponent form ends in its sign and e digits; G's fixed form in e + 2 blanks.
        const std::string_view field(out.data(), out.size());
        const std::size_t at = field.size() - static_cast<std::size_t>(e);
        const std::string_view tail = field.substr(at);
        const bool digits = tail.find_first_not_of("0123456789") == std::string_view::npos &&
                            (field[at - 1] == '+' || field[at - 1] == '-');
        const bool blanks = el.kind == edit_kind::G && tail.find_first_not_of(' ') == std::string_view::npos;
        if (!digits && !blanks) fail("an exponent of other than e digits", text, 0);
    }
}

void scan(std::string_view text, const element* e, std::size_t n, int items, long records) {
    const format_view f{e, n, text};
    counting_record r{text, records};
    scanner<counting_record> s(f, false);
    for (int item = 0; item < items; ++item) {
        error err = error::none;
        const element* el = s.next_data_edit(r, err);
        if (walk_error(err)) return;
        if (err != error::none) fail("scanner error on output", text, static_cast<std::size_t>(item));
        if (el == nullptr) break;
        if (el < e || el >= e + n || !is_data_edit(el->kind)) fail("scanner gave no data edit descriptor", text, 0);
        if (item < 4) edit_reals(text, *el, s.state());
        r.col += el->width > max_column - r.col ? 0 : el->width;
    }
    const error end = s.finish(r);
    if (end != error::none && !walk_error(end)) fail("scanner error at the end", text, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t room = detail::element_bound(size);
    std::vector<element> a(room + 8), b(room + 8);

    const parse_result first = parse_format(text, a.data(), room);
    const parse_result again = parse_format(text, b.data(), room);
    if (!same(first, again)) fail("two parses differ", text, first.offset);
    const runtime_format made(text);
    if (made.error() != first.error || made.error_offset() != first.offset)
        fail("the run-time format tells another error", text, made.error_offset());
    if (made.view().size != first.size) fail("the run-time format holds another number of elements", text, 0);
    for (std::size_t i = 0; i < made.view().size; ++i)
        if (!same(made.view().elements[i], a[i])) fail("the run-time format holds other elements", text, i);
    if (!first) {
        if (first.error == format_error::too_many_elements)
            fail("more elements than a compiled format has room for", text, 0);
        if (first.offset > size) fail("error offset past the text", text, first.offset);
        // More room changes nothing about a malformed text.
        if (!same(parse_format(text, b.data(), room + 8), first)) fail("error depends on the room", text, first.offset);
        return 0;
    }
    for (std::size_t i = 0; i < first.size; ++i)
        if (!same(a[i], b[i])) fail("two parses give different elements", text, i);
    // Exactly the room it needs, and one element less.
    if (!same(parse_format(text, b.data(), first.size), first)) fail("fails in exactly its own room", text, first.size);
    const parse_result short_of_room = parse_format(text, b.data(), first.size - 1);
    if (short_of_room || short_of_room.error != format_error::too_many_elements)
        fail("no lack of room reported with one element too few", text, first.size);

    // Every walk ends within the step bound: formats whose groups repeat much are
    // scanned for fewer items and one record, so that each input stays quick.
    const bool quick = check_elements(text, a.data(), first.size) <= 100'000;
    scan(made.text(), made.view().elements, first.size, quick ? 40 : 2, quick ? 1000 : 1);
    return 0;
}
