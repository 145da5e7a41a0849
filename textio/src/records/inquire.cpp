// INQUIRE by unit and by file name.
#include <algorithm>
#include <cstring>

#include "records/file.hpp"
#include "runtime/report.hpp"
#include "textio/inquire.hpp"
#include "records/unit_io.hpp"

namespace textio {
namespace {

std::string_view yes_no(bool yes) { return yes ? "YES" : "NO"; }

// What the connection of unit `number` tells.
void describe(const connection& c, std::int32_t number, inquire_result& r) {
    const bool formatted = c.kind == unit_kind::terminal || c.kind == unit_kind::formatted_sequential ||
                           c.kind == unit_kind::formatted_direct;
    r.OPENED = true;
    r.NUMBER = number;
    r.NAME = c.file_name();
    r.ACCESS = c.direct ? "DIRECT" : "SEQUENTIAL";
    r.FORM = formatted ? "FORMATTED" : c.kind == unit_kind::binary ? "BINARY" : "UNFORMATTED";
    r.SEQUENTIAL = yes_no(!c.direct);
    r.DIRECT = yes_no(c.direct);
    r.FORMATTED = yes_no(formatted);
    r.UNFORMATTED = yes_no(!formatted);
    r.RECL = c.direct_access.record_length;
    r.NEXTREC = c.direct ? c.direct_access.next_record : 0;
    r.BLANK = !formatted ? "UNDEFINED" : c.blanks_are_zeros ? "ZERO" : "NULL";
}

inquire_result inquire_unit(std::int32_t unit) {
    inquire_result r;
    r.EXIST = true;
    const connection* c = find_unit(unit);
    begin_statement(statement_kind::INQUIRE, c == nullptr ? std::string_view() : c->file_name());
    if (c != nullptr) describe(*c, unit, r);
    return r;
}

error inquire_file(std::string_view file, inquire_result& r) {
    r = {};
    const std::string_view name = file_name(file);
    begin_statement(statement_kind::INQUIRE, name);
    if (name.empty() || name.find('\0') != std::string_view::npos) return error::bad_file_name;
    if (name == "CON") {
        r.EXIST = true;
        describe(*find_unit(console_unit), console_unit, r);
        return error::none;
    }
    char spelled[max_name_length + 1];
    std::copy_n(name.data(), name.size(), spelled);
    spelled[name.size()] = '\0';
    char found[path_capacity];
    const char* path = resolve(spelled, found);
    r.EXIST = unit_io::exists(path);
    // The console is no numbered unit: every unit connected to the file is a candidate.
    if (const connection* c = connected_elsewhere(console_unit, spelled))
        describe(*c, c->unit, r);
    else
        r.NAME = path;
    return error::none;
}

// A unit's answers are taken while no statement of another thread is under way on it;
// a statement of this thread on it changes nothing while INQUIRE runs.
inquire_result inquire_locked(std::int32_t unit) {
    return with_unit_locked(unit, [unit] { return inquire_unit(unit); }, [unit] { return inquire_unit(unit); });
}
error inquire_file_locked(std::string_view file, inquire_result& r) {
    table_lock.lock();
    const error e = inquire_file(file, r);
    table_lock.unlock();
    return e;
}

} // namespace

inquire_result INQUIRE(std::int32_t unit) { return inquire_locked(unit); }

inquire_result INQUIRE(std::string_view FILE) {
    inquire_result r;
    if (const error e = inquire_file_locked(FILE, r); e != error::none) report(e);
    return r;
}

io_status INQUIRE(std::int32_t unit, inquire_result& result, iostat_tag) {
    result = inquire_locked(unit);
    return {};
}

io_status INQUIRE(std::string_view FILE, inquire_result& result, iostat_tag) {
    return inquire_file_locked(FILE, result);
}

} // namespace textio
