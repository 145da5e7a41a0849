// What every READ and WRITE shares: this thread's statements under way, the look-up of
// a statement's unit and its lock, the buffers statements own, and the last of a
// statement that ends otherwise than alone.
#include "statements/statement.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "edit/list_input.hpp"

namespace textio {
namespace statements {

constinit thread_local core* innermost = nullptr;
constinit thread_local last_transfer last[2];

namespace {

// The buffers that list-directed READs on in-memory records have given back, one for
// each such READ that was under way at once, in any thread; each free one holds the
// address of the next at its start. A statement in memory has no unit whose buffer it
// could use. They are kept to the end of the run: a thread's own list would need a
// destructor at the thread's end, and with it the C++ run time's exception support.
char* free_held = nullptr;
unit_lock held_lock;

} // namespace

char* take_held() {
    held_lock.lock();
    char* b = free_held;
    if (b != nullptr) std::memcpy(&free_held, b, sizeof free_held);
    held_lock.unlock();
    return b != nullptr ? b : static_cast<char*>(std::malloc(max_list_value));
}

void give_back_held(char* held) {
    held_lock.lock();
    std::memcpy(held, &free_held, sizeof free_held);
    free_held = held;
    held_lock.unlock();
}

void drop_record(core& s) {
    if (s.c && s.lock && s.noted == statement_kind::WRITE) s.c->output.discard_record();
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
    if (s.owns_held) give_back_held(s.held);
    // Out of this thread's chain; the statement now innermost is again the one a report names.
    core** p = &innermost;
    while (*p != nullptr && *p != &s) p = &(*p)->outer;
    if (*p != nullptr) *p = s.outer;
    if (innermost != nullptr) note(*innermost);
}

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
            if (c->kind != unit_kind::terminal && c->input.end_of_file) {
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
        if (platform::single_threaded() || thread_holds_a_unit_lock()) return error::unit_busy;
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
        if (t == nullptr || (l->generation() == t->generation && !c->input.end_of_file)) {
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

} // namespace statements

using namespace statements;

void statement_base::not_ended() noexcept {
    core& s = statement_begin::state(*this);
    const bool marked = in_threads(s);
    if (marked) enter_unit(*s.lock);
    drop_record(s);
    if (marked) s.lock->leave();
    finish(s);
    note(s);
    report(error::statement_not_ended);
}


} // namespace textio
