// What every READ and WRITE shares: this thread's statements under way, the look-up of
// a statement's unit and its lock, and the item and end calls, which choose the kind's
// step by the kind the statement object holds.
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

constinit thread_local core* innermost = nullptr;
constinit thread_local last_transfer last[2];

void drop_record(core& s) {
    if (s.c && s.lock && s.noted == statement_kind::WRITE) discard_record(*s.c);
}

void note(const core& s) {
    if (s.c != nullptr)
        begin_statement_on(s.noted, *s.c);
    else if (s.in_memory)
        begin_statement_from(s.noted, &memory_name, [] { return memory_name; });
    else
        begin_statement(s.noted, {});
}

void fail(core& s, error e) {
    drop_record(s);
    if (innermost != &s) note(s);
    report(e);
}

void finish_rest(core& s) {
    if (s.owns_format) std::destroy_at(std::launder(reinterpret_cast<runtime_format*>(s.format)));
    if (s.owns_held) give_back_held(static_cast<list_read_state&>(s).memory_held);
    // Out of this thread's chain; the statement now innermost is again the one a report names.
    core** p = &innermost;
    while (*p != nullptr && *p != &s) p = &(*p)->outer;
    if (*p != nullptr) *p = s.outer;
    if (innermost != nullptr) note(*innermost);
}

namespace {

// Whether a statement of this thread under way holds a unit's lock: waiting for
// another then could wait for a thread that waits for this one.
bool holds_a_lock(const core* s) {
    for (; s != nullptr; s = s->outer)
        if (s->lock != nullptr) return true;
    return false;
}

} // namespace

} // namespace statements

bool thread_holds_a_unit_lock() { return statements::holds_a_lock(statements::innermost); }

bool thread_holds_lock(const unit_lock& l) {
    for (const statements::core* s = statements::innermost; s != nullptr; s = s->outer)
        if (s->lock == &l) return true;
    return false;
}

namespace statements {

error find_connection(core& s, std::int32_t unit, bool for_input) {
    s.c = nullptr;
    s.lock = nullptr;
    begin_statement(s.noted, {});
    for (;;) {
        // The table locked, so that no other thread connects or closes a unit meanwhile.
        table_lock.lock();
        connection* c = nullptr;
        if (error e = connection_for_transfer(unit, for_input, c); e != error::none) {
            table_lock.unlock();
            return e;
        }
        unit_lock& l = lock_of(*c);
        if (l.try_lock()) {
            table_lock.unlock();
            if (!platform::single_threaded()) enter_unit(l);
            // The end of a file is met under the unit's lock.
            if (c->kind != unit_kind::terminal && c->end_of_file) {
                l.leave();
                l.unlock();
                return error::after_end_of_file;
            }
            begin_statement_on(s.noted, *c);
            s.lock = &l;
            s.c = c;
            return error::none;
        }
        begin_statement_on(s.noted, *c);
        table_lock.unlock();
        // Held by a statement of this thread, or by another thread while this one holds
        // a lock: waiting could be a deadlock. Else the unit is looked up again once the
        // other thread's statement has ended, as it may have been closed meanwhile.
        if (platform::single_threaded() || holds_a_lock(s.outer)) return error::unit_busy;
        l.lock();
        l.unlock();
    }
}

[[gnu::noinline]] error look_up(core& s, std::int32_t unit, bool for_input) {
    if (error e = find_connection(s, unit, for_input); e != error::none) return e;
    connection* c = s.c;
    if (error e = transfer_refused(*c, for_input); e != error::none) return e;
    const std::int64_t key = last_transfer::key(unit, for_input);
    if (last[0].of != key) last[1] = last[0];
    last[0] = {key, c, s.lock, s.lock->generation()};
    return error::none;
}

// With threads the console's lock or the last unit's is taken as with one, then the
// unit's bytes are marked as in use, and the last unit is checked under its lock.
[[gnu::noinline]] error begin_rest(core& s, std::int32_t unit, bool for_input) {
    if (platform::single_threaded()) return look_up(s, unit, for_input);
    unit_lock* l = nullptr;
    connection* c = nullptr;
    const last_transfer* t = nullptr;
    if (unit == console_unit) {
        c = console_connections[for_input ? 1 : 0];
        if (c != nullptr && c->connected) l = &lock_of(*c);
    } else if ((t = remembered(last_transfer::key(unit, for_input))) != nullptr) {
        l = t->lock;
        c = t->c;
    }
    if (l != nullptr && l->try_lock()) {
        enter_unit(*l);
        if (t == nullptr || (l->generation() == t->generation && !c->end_of_file)) {
            s.lock = l;
            s.c = c;
            begin_statement_on(s.noted, *c);
            return error::none;
        }
        l->leave();
        l->unlock();
    }
    return look_up(s, unit, for_input);
}

namespace {

// An output item: `formatted` edits it in the format's next field, `list` lays it out;
// each takes the statement's state, on a unit or on in-memory records.
template <class Formatted, class List>
[[gnu::always_inline]] inline error output_item(core& s, Formatted formatted, List list) {
    if (s.kind == under_way::formatted_write) [[likely]]
        return formatted(static_cast<formatted_write_state&>(s).w);
    if (s.kind == under_way::list_write) [[likely]]
        return list(static_cast<list_write_state&>(s).w);
    if (s.kind == under_way::list_memory_write) return list(static_cast<memory_list_write_state&>(s).w);
    return formatted(static_cast<memory_write_state&>(s).w); // in memory, or a direct-access record
}

error character_item(core& s, std::string_view text) {
    return output_item(
        s, [text](auto& fw) { return write_character(fw, text); },
        [text](auto& lw) { return lw.writer.character(text); });
}

template <class Integer>
error integer_item(core& s, Integer v) {
    return output_item(
        s, [v](auto& fw) { return write_integer(fw, v); },
        [v](auto& lw) { return list_number(lw, std::int64_t{v}, list_integer_width); });
}

template <class T>
error logical_item(core& s, logical<T> v) {
    return output_item(
        s, [v](auto& fw) { return write_logical(fw, v.value != 0, sizeof v.value); },
        [v](auto& lw) { return lw.writer.number(v.value ? "T" : "F", list_logical_width); });
}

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

error end_write(core& s) {
    if (s.kind == under_way::formatted_write) return end_formatted_write(static_cast<formatted_write_state&>(s).w);
    if (s.kind == under_way::list_write) return static_cast<list_write_state&>(s).w.writer.end();
    if (s.kind == under_way::list_memory_write) return static_cast<memory_list_write_state&>(s).w.writer.end();
    // A formatted WRITE by record number ends as one in memory, then writes its record.
    auto& m = static_cast<memory_write_state&>(s);
    const error e = end_formatted_write(m.w);
    return e == error::none && s.kind == under_way::formatted_direct_write ? write_direct_record(m) : e;
}

// An input item: read by the format's next edit, or as a list-directed READ's next value.
template <class Item>
[[gnu::always_inline]] inline error input_item(core& s, Item& v) {
    if (s.kind == under_way::formatted_read) [[likely]]
        return read_formatted(static_cast<formatted_read_state&>(s).r, v);
    return read_list_item(static_cast<list_read_state&>(s).r, v);
}

// A list-directed READ has nothing left to do: the next statement takes the next record.
error end_read(core& s) {
    if (s.kind != under_way::formatted_read) return error::none;
    formatted_read& r = static_cast<formatted_read_state&>(s).r;
    return r.scan.finish(r.record);
}

} // namespace
} // namespace statements

using namespace statements;

void statement_base::not_ended() {
    core& s = statement_begin::state(*this);
    const bool marked = in_threads(s);
    if (marked) enter_unit(*s.lock);
    drop_record(s);
    if (marked) s.lock->leave();
    finish(s);
    note(s);
    report(error::statement_not_ended);
}

// The item steps of each kind of statement are kept out of line, so that the entry
// points only choose between them.
template <class End>
void basic_output_statement<End>::transfer(std::string_view text) noexcept {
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
    return end_step<End>(*this, [](core& s) { return end_write(s); });
}

template <class End>
void basic_input_statement<End>::transfer(std::span<char> text) noexcept {
    core& s = statement_begin::state(*this);
    step<End>(s, [&s, &text] { return input_item(s, text); });
}
template <class End>
void basic_input_statement<End>::transfer(std::int8_t& v) noexcept {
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

template class basic_output_statement<void>;
template class basic_output_statement<io_status>;
template class basic_input_statement<void>;
template class basic_input_statement<io_status>;

} // namespace textio
