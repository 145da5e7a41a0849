// List-directed READ: each item the next free-form value of the records of a unit or
// of in-memory records, read by the list reader.
#pragma once

#include <cstddef>
#include <string_view>

#include "edit/list_input.hpp"
#include "records/memory_records.hpp"
#include "statements/statement.hpp"

namespace textio::statements {

// The longest record data a list-directed READ keeps.
inline constexpr int max_list_record = max_record_data;
static_assert(max_list_value <= max_record_data);

// The records of a list-directed READ: taken from the unit in place or copied into its
// record buffer, at most max_list_record bytes of each, a longer one marked as cut; or,
// for in-memory records (no unit), each record itself in the program's storage.
struct list_input_records {
    connection* c = nullptr;
    memory_input memory;

    error next_record(std::string_view& out, bool& cut) {
        const char* record = nullptr;
        int length = 0;
        error e = c ? take_record(*c, max_list_record, record, length) : memory.next_record(record, length);
        cut = e == error::input_record_too_long;
        if (cut) e = error::none;
        out = {record, static_cast<std::size_t>(length)};
        return e;
    }
};

struct list_read {
    list_input_records records;
    list_reader<list_input_records> reader;

    // Takes the first record (its source set); `held` keeps the values read.
    error begin(char* held) { return reader.begin(records, held); }
};

// A list-directed READ; on in-memory records its values are held in a buffer it owns
// (core::held).
struct list_read_state : core {
    list_read r;
};

template <class Item>
[[gnu::noinline]] error read_list_item(list_read& r, Item& v) {
    return r.reader.item(v);
}

} // namespace textio::statements
