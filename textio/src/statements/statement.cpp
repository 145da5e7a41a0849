// What every READ and WRITE shares: the statement under way, its status, the look-up of
// its unit, and the item and end calls, which choose the kind's step.
#include "statements/statement.hpp"

#include <complex>
#include <cstdint>
#include <span>
#include <string_view>

#include "statements/formatted_read.hpp"
#include "statements/formatted_write.hpp"
#include "statements/list_read.hpp"
#include "statements/list_write.hpp"

namespace textio {
namespace statements {

// Keeps the state of the one statement under way and sends its item and end calls to the step for
// its kind. A begin step finds the unit's connection and sets `current`; each item call then tests
// `current` to pick formatted or list-directed, unit or memory, and passes the matching global
// state to the step. The steps return an error, which the `step` and `end_step` wrappers receive.
// Because this state is global, a statement must be ended or failed before another begins.
under_way current = under_way::none;
// Null when the look-up of a unit found no connection, which `drop_record` relies on.
connection* unit_connection = nullptr;
error failed = error::none;
last_transfer last;

// Throws away the partly built output record of a unit. The two READ kinds are left out, since
// they build no output record, and without a connection there is nothing to discard.
void drop_record() {
    if (unit_connection && current != under_way::formatted_read && current != under_way::list_read)
        discard_record(*unit_connection);
}

void fail(error e) {
    // Must come before the reset below: it reads `current` to tell a READ from a WRITE.
    drop_record();
    // Cleared before the report, so that no statement counts as under way by then.
    current = under_way::none;
    report(e);
}

// Begins the statement before the unit is known, and again on the connection once it is found.
// `unit_connection` is cleared first, so a failed look-up cannot leave the previous statement's
// connection for `drop_record` to act on.
error find_connection(statement_kind kind, std::int32_t unit, bool for_input) {
    begin_statement(kind, {});
    unit_connection = nullptr;
    connection* c = nullptr;
    if (error e = connection_for_transfer(unit, for_input, c); e != error::none) return e;
    begin_statement_on(kind, *c);
    unit_connection = c;
    return error::none;
}

// The full look-up: finds the connection, then asks whether it refuses a transfer in this
// direction. On a refusal `unit_connection` stays set, but `last` keeps its earlier value.
[[gnu::noinline]] error look_up(statement_kind kind, std::int32_t unit, bool for_input) {
    if (error e = find_connection(kind, unit, for_input); e != error::none) return e;
    connection* c = unit_connection;
    if (error e = transfer_refused(*c, for_input); e != error::none) return e;
    // Recorded only after both checks have passed, so a unit that was refused is not remembered
    // here as good for this direction.
    last = {c, unit, for_input};
    return error::none;
}

namespace {

// An output item: `formatted` edits it in the format's next field, `list` lays it out;
// each takes the statement's state, on a unit or on in-memory records.
template <class Formatted, class List>
[[gnu::always_inline]] inline error output_item(Formatted formatted, List list) {
    // Both callables are generic lambdas, because each must compile for the unit's state and for
    // the memory one, which differ in type.
    if (current == under_way::formatted_write) [[likely]]
        return formatted(fw);
    if (current == under_way::list_write) [[likely]]
        return list(lw);
    if (current == under_way::list_memory_write) return list(memory_lw);
    // Reached by `formatted_memory_write` and `formatted_direct_write` alike: a direct-access
    // record is edited in memory first and written at the end.
    return formatted(memory_fw); // in memory, or a direct-access record
}

error character_item(std::string_view text) {
    return output_item([text](auto& fw) { return write_character(fw, text); },
                       [text](auto& lw) { return lw.writer.character(text); });
}

template <class Integer>
error integer_item(Integer v) {
    // The formatted step keeps the item's own type, since Z edits its bytes and the default width
    // depends on its size. The list step widens to 64 bits, so one instantiation for each kind of
    // record serves all integer sizes.
    return output_item([v](auto& fw) { return write_integer(fw, v); },
                       [v](auto& lw) { return list_number(lw, std::int64_t{v}, list_integer_width); });
}

template <class T>
error logical_item(logical<T> v) {
    // Any nonzero value counts as true: 2 gives T, 0 gives F. The size is passed along because a
    // formatted L without a width takes its default from it.
    return output_item([v](auto& fw) { return write_logical(fw, v.value != 0, sizeof v.value); },
                       [v](auto& lw) { return lw.writer.number(v.value ? "T" : "F", list_logical_width); });
}

error real_item(float v) {
    // A single is edited in place by `list_single`; a double below goes through a text buffer in
    // `list_number`.
    return output_item([v](auto& fw) { return write_real(fw, v); }, [v](auto& lw) { return list_single(lw, v); });
}
error real_item(double v) {
    return output_item([v](auto& fw) { return write_real(fw, v); },
                       [v](auto& lw) { return list_number(lw, v, list_double_width); });
}

template <class Real>
error complex_item(std::complex<Real> v) {
    // A formatted complex takes two descriptors, real part first, and stops if that part fails. A
    // list-directed one is a single item, "(re,im)".
    return output_item([v](auto& fw) { return write_complex(fw, v); }, [v](auto& lw) { return list_complex(lw, v); });
}

// A formatted WRITE by record number ends as one in memory, then writes its record.
error end_formatted_statement(formatted_write<output_record>& fw) { return end_formatted_write(fw); }
error end_formatted_statement(formatted_write<memory_output>& fw) {
    const error e = end_formatted_write(fw);
    // The record goes out only if the rest of the format ended without error; otherwise that error
    // is returned and nothing is written here. A plain in-memory WRITE takes the same path and
    // returns `e` as it is.
    return e == error::none && current == under_way::formatted_direct_write ? write_direct_record() : e;
}

error end_write() {
    return output_item([](auto& fw) { return end_formatted_statement(fw); }, [](auto& lw) { return lw.writer.end(); });
}

// An input item: read by the format's next edit, or as a list-directed READ's next value.
template <class Item>
[[gnu::always_inline]] inline error input_item(Item& v) {
    // Only two kinds of READ exist here, so anything but a formatted one goes to the list reader.
    if (current == under_way::formatted_read) [[likely]]
        return read_formatted(v);
    return read_list_item(v);
}

// A list-directed READ has nothing left to do: the next statement takes the next record.
error end_read() { return current == under_way::formatted_read ? fr.scan->finish(fr.record) : error::none; }

} // namespace
} // namespace statements

using namespace statements;

namespace {

// What an item call returns: the statement object of its kind, which `this` is. Known
// at build time, it needs no register kept across the step.
template <class Statement>
Statement& one_of_kind(Statement*) {
    // Depends on the type alone; the pointer argument serves just to deduce it.
    return statement_begin::object<Statement>();
}

} // namespace

// The item steps of each kind of statement are kept out of line, so that the entry
// points only choose between them.
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::string_view text) {
    // Copies the view, not the characters, which must stay valid until the step is done.
    step<End>([text] { return character_item(text); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::int8_t v) {
    step<End>([v] { return integer_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::int16_t v) {
    step<End>([v] { return integer_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::int32_t v) {
    step<End>([v] { return integer_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(logical1 v) {
    step<End>([v] { return logical_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(logical2 v) {
    step<End>([v] { return logical_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(logical4 v) {
    step<End>([v] { return logical_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(float v) {
    // Float and double stay separate down to the step, because the default field width and the
    // list layout differ by type.
    step<End>([v] { return real_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(double v) {
    step<End>([v] { return real_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::complex<float> v) {
    step<End>([v] { return complex_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_output_statement<End>& basic_output_statement<End>::item(std::complex<double> v) {
    step<End>([v] { return complex_item(v); });
    return one_of_kind(this);
}
template <class End>
End basic_output_statement<End>::end() {
    // One function serves all WRITE kinds, as `end_write` makes the choice by `current`.
    return end_step<End>(end_write);
}

template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::span<char> text) {
    // Captured by reference so that the step gets a plain `std::span<char>&`; a copy held in the
    // lambda would be const.
    step<End>([&text] { return input_item(text); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::int8_t& v) {
    // The reference makes the value read land in the caller's variable, here and in the items
    // below.
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::int16_t& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::int32_t& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(logical1& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(logical2& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(logical4& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(float& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(double& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::complex<float>& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
basic_input_statement<End>& basic_input_statement<End>::item(std::complex<double>& v) {
    step<End>([&v] { return input_item(v); });
    return one_of_kind(this);
}
template <class End>
End basic_input_statement<End>::end() {
    // A formatted READ still walks the rest of its format here; a list-directed one ends with no
    // error and no further step.
    return end_step<End>(end_read);
}

// The item and end bodies are only in this file, so both forms, without and with a status, are
// instantiated here for the callers to link to.
template class basic_output_statement<void>;
template class basic_output_statement<io_status>;
template class basic_input_statement<void>;
template class basic_input_statement<io_status>;

} // namespace textio
