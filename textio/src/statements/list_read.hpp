// List-directed READ: each item the next free-form value of the records of a unit or
// of in-memory records, read by the list reader.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "list_input.hpp"
#include "memory_records.hpp"
#include "statements/statement.hpp"

namespace textio::statements {

// The longest record data a list-directed READ keeps.
inline constexpr int max_list_record = 65536;

// The records of a list-directed READ: read from the unit into `data`, a byte more than
// is kept, to tell a record that was cut; or, for in-memory records (no unit), each
// record itself in the program's storage.
struct list_input_records {
    connection* c = nullptr;
    memory_input memory;
    char data[max_list_record + 1] = {};

    error next_record(std::string_view& out, bool& cut) {
        int length = 0;
        cut = false;
        if (c == nullptr) {
            const char* record = nullptr;
            const error e = memory.next_record(record, length);
            out = {record, static_cast<std::size_t>(length)};
            return e;
        }
        const char* record = nullptr;
        const error e = take_record(*c, data, max_list_record + 1, record, length);
        cut = length > max_list_record;
        out = {record, static_cast<std::size_t>(std::min(length, max_list_record))};
        return e;
    }
};

struct list_read {
    list_input_records records;
    list_reader<list_input_records> reader;

    // Takes the first record (its source set).
    error begin() {
        current = under_way::list_read;
        return reader.begin(records);
    }
};

extern list_read lr;

template <class Item>
[[gnu::noinline]] error read_list_item(Item& v) {
    return lr.reader.item(v);
}

} // namespace textio::statements
