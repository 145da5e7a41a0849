// The item and end calls of the READ and WRITE statements that every kind of statement
// takes: each chooses its kind's step by the kind the statement object holds.
#include <complex>
#include <cstdint>
#include <span>
#include <string_view>

#include "statements/direct.hpp"
#include "statements/formatted_read.hpp"
#include "statements/formatted_write.hpp"
#include "statements/list_read.hpp"
#include "statements/list_write.hpp"

namespace textio {
namespace statements {
namespace {

// An output item: `formatted` edits it in the format's next field, `list` lays it out;
// each takes the statement's state, on a unit or on in-memory records.
template <class Formatted, class List>
[[gnu::always_inline]] inline error output_item(core& s, Formatted formatted, List list) {
    // The casts here are unchecked: s.kind alone says which derived state the core belongs to, so
    // it must match the state that the begin step made. Both callables are generic lambdas,
    // because w has a different type for a unit and for memory.
    if (s.kind == under_way::formatted_write) [[likely]]
        return formatted(static_cast<formatted_write_state&>(s).w);
    if (s.kind == under_way::list_write) [[likely]]
        return list(static_cast<list_write_state&>(s).w);
    if (s.kind == under_way::list_memory_write) return list(static_cast<memory_list_write_state&>(s).w);
    // No test guards this cast. A kind not matched above is taken for a memory_write_state, so a
    // new kind of output statement needs its own test before this line.
    return formatted(static_cast<memory_write_state&>(s).w); // in memory, or a direct-access record
}

// Only the view is captured, not the characters. In list output a long text is split: with 79
// characters of room, a text of 100 puts 79 in this record, begins the next, and puts the other 21
// there after one blank.
error character_item(core& s, std::string_view text) {
    return output_item(
        s, [text](auto& fw) { return write_character(fw, text); },
        [text](auto& lw) { return lw.writer.character(text); });
}

// The formatted step keeps the item's own type, since Z edits its bytes and the default width
// depends on its size. The list step widens to 64 bits first, so one number type serves all three
// integer sizes; the braces would reject a narrowing conversion.
template <class Integer>
error integer_item(core& s, Integer v) {
    return output_item(
        s, [v](auto& fw) { return write_integer(fw, v); },
        [v](auto& lw) { return list_number(lw, std::int64_t{v}, list_integer_width); });
}

template <class T>
error logical_item(core& s, logical<T> v) {
    // In a list, T and then F at the start of a record give " T F". The first takes width 1 after
    // the record's leading blank, and the second width 2, which includes its separating blank, so
    // the room goes from 79 to 78 to 76. For formatted output the size of the value matters only
    // when L has no width.
    return output_item(
        s, [v](auto& fw) { return write_logical(fw, v.value != 0, sizeof v.value); },
        [v](auto& lw) { return lw.writer.number(v.value ? "T" : "F", list_logical_width); });
}

// Kept apart from the double overload because the list layout of a float has its own step,
// list_single. In formatted output the two differ by sizeof, which sets the default width.
error real_item(core& s, float v) {
    return output_item(
        s, [v](auto& fw) { return write_real(fw, v); }, [v](auto& lw) { return list_single(lw, v); });
}
error real_item(core& s, double v) {
    return output_item(
        s, [v](auto& fw) { return write_real(fw, v); },
        [v](auto& lw) { return list_number(lw, v, list_double_width); });
}

template <class Real>
error complex_item(core& s, std::complex<Real> v) {
    return output_item(
        s, [v](auto& fw) { return write_complex(fw, v); }, [v](auto& lw) { return list_complex(lw, v); });
}

// Tests the kinds in the same order as output_item and relies on the same rule: what is left over
// must be a memory_write_state.
error end_write(core& s) {
    if (s.kind == under_way::formatted_write) return end_formatted_write(static_cast<formatted_write_state&>(s).w);
    if (s.kind == under_way::list_write) return static_cast<list_write_state&>(s).w.writer.end();
    if (s.kind == under_way::list_memory_write) return static_cast<memory_list_write_state&>(s).w.writer.end();
    // A formatted WRITE by record number ends as one in memory, then writes its record.
    auto& m = static_cast<memory_write_state&>(s);
    // The rest of the format may still add to the record, so it has to run before the record is
    // written.
    const error e = end_formatted_write(m.w);
    // The condition groups as (no error and direct) ? write : e. A failed edit therefore never
    // writes the record, and a WRITE in memory returns e as it is.
    return e == error::none && s.kind == under_way::formatted_direct_write ? write_direct_record(m) : e;
}

// An input item: read by the format's next edit, or as a list-directed READ's next value.
template <class Item>
[[gnu::always_inline]] inline error input_item(core& s, Item& v) {
    // Two kinds are told apart here. Anything but a formatted READ is cast to list_read_state, so
    // another kind of input would need a test of its own.
    if (s.kind == under_way::formatted_read) [[likely]]
        return read_formatted(static_cast<formatted_read_state&>(s).r, v);
    // One state serves list reads on a unit and in memory: list_input_records looks at whether its
    // connection is null each time it takes a record.
    return read_list_item(static_cast<list_read_state&>(s).r, v);
}

// A list-directed READ has nothing left to do: the next statement takes the next record.
error end_read(core& s) {
    // This test also protects the cast below, which is valid only for a formatted_read_state.
    if (s.kind != under_way::formatted_read) [[unlikely]]
        return error::none;
    formatted_read& r = static_cast<formatted_read_state&>(s).r;
    // Walks the rest of the format after the last item. An error met there becomes the result of
    // the statement's end, even if every item was read.
    return r.scan.finish(r.record);
}

} // namespace
} // namespace statements

using namespace statements;

// The item steps of each kind of statement are kept out of line, so that the entry
// points only choose between them.
template <class End>
void basic_output_statement<End>::transfer(std::string_view text) noexcept {
    // transfer returns nothing, so the error from the item goes to step<End>, which handles it
    // according to whether the statement reports a status.
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, text] { return character_item(s, text); });
}
template <class End>
void basic_output_statement<End>::transfer(std::int8_t v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return integer_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(std::int16_t v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return integer_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(std::int32_t v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return integer_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(logical1 v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return logical_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(logical2 v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return logical_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(logical4 v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return logical_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(float v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return real_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(double v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return real_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(std::complex<float> v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return complex_item(s, v); });
}
template <class End>
void basic_output_statement<End>::transfer(std::complex<double> v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, v] { return complex_item(s, v); });
}
template <class End>
End basic_output_statement<End>::end() noexcept {
    // Passes no lock_held, unlike end() in formatted_write.cpp: this class serves units and memory
    // alike, so its type cannot tell whether there is a lock.
    return end_step<End>(*this, [](core& s) { return end_write(s); });
}

template <class End>
void basic_input_statement<End>::transfer(std::span<char> text) noexcept {
    // Captured by reference so that input_item deduces std::span<char>. A copy in a lambda that is
    // not mutable would be const and would select the step for a const span instead.
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &text] { return input_item(s, text); });
}
template <class End>
void basic_input_statement<End>::transfer(std::int8_t& v) noexcept {
    // The reference capture reaches the caller's variable, where the value read has to be stored;
    // the same holds for the overloads below.
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(std::int16_t& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(std::int32_t& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(logical1& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(logical2& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(logical4& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(float& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(double& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(std::complex<float>& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
void basic_input_statement<End>::transfer(std::complex<double>& v) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &v] { return input_item(s, v); });
}
template <class End>
End basic_input_statement<End>::end() noexcept {
    return end_step<End>(*this, [](core& s) { return end_read(s); });
}

// The templates are defined in this source file only, so a statement type with another End would
// not link without a line here.
template class basic_output_statement<void>;
template class basic_output_statement<io_status>;
template class basic_input_statement<void>;
template class basic_input_statement<io_status>;


} // namespace textio
