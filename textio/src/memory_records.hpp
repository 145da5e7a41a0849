// In-memory records as a statement sees them, and the records of a WRITE, which are a
// unit's or in-memory ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "bytes.hpp"
#include "records.hpp"
#include "textio/memory.hpp"
#include "units.hpp"

namespace textio {

// The name an error report shows for in-memory records.
inline constexpr std::string_view memory_name = "memory";

// The records a WRITE fills: each record it reaches is first filled with blanks, and
// nothing goes beyond a record's length or past the last record (error 6502).
class memory_output {
public:
    // Begins the first record.
    error begin(const memory_records& r);
    // Ends this record and begins the next.
    error next_record();

    // Room for n characters at the column, or nullptr when they do not fit (or are none).
    char* room(std::size_t n) const {
        return n > 0 && static_cast<std::size_t>(column_) + n <= length_ ? record_ + column_ : nullptr;
    }
    void commit(std::size_t n) { column_ += static_cast<int>(n); }
    error put(const char* text, std::size_t n) {
        if (n == 0) return error::none;
        char* to = room(n);
        if (to == nullptr) return error::record_overflow;
        copy_bytes(to, text, n);
        commit(n);
        return error::none;
    }
    int column() const { return column_; }
    void set_column(int column) { column_ = std::max(0, column); }
    std::size_t length() const { return length_; }

private:
    char* record_ = nullptr;
    std::size_t length_ = 0;
    std::size_t left_ = 0; // records after this one
    int column_ = 0;
};

// The records a READ takes, in order; each up to its first NUL, if it holds one.
class memory_input {
public:
    void begin(const memory_text& t) {
        next_ = t.data();
        length_ = t.length();
        left_ = t.count();
    }
    // The next record's data, or end of file past the last record.
    error next_record(const char*& data, int& length);

private:
    const char* next_ = nullptr;
    std::size_t length_ = 0;
    std::size_t left_ = 0;
};

// The records of a WRITE: a unit's connection, or in-memory records when `memory` is
// set. The scanner and the list-directed layout reach them only through these calls.
struct output_record {
    connection* c = nullptr;
    memory_output* memory = nullptr;

    int column() const { return memory ? memory->column() : textio::column(*c); }
    void set_column(int col) {
        if (memory)
            memory->set_column(col);
        else
            textio::set_column(*c, col);
    }
    error literal(std::string_view s);
    error next_record() { return memory ? memory->next_record() : end_record(*c); }
};

inline char* room(output_record& r, std::size_t n) { return r.memory ? r.memory->room(n) : room(*r.c, n); }
inline void commit(output_record& r, std::size_t n) {
    if (r.memory)
        r.memory->commit(n);
    else
        commit(*r.c, n);
}
inline error put(output_record& r, const char* text, std::size_t n) {
    return r.memory ? r.memory->put(text, n) : put(*r.c, text, n);
}
inline error output_record::literal(std::string_view s) { return put(*this, s.data(), s.size()); }
inline void set_column(output_record& r, int col) { r.set_column(col); }
inline int column(const output_record& r) { return r.column(); }
inline error next_record(output_record& r) { return r.next_record(); }
// The end of the statement: a unit's record is ended ("$": left open); in-memory
// records are complete as they stand.
inline error end_record(output_record& r) { return r.memory ? error::none : end_record(*r.c); }
inline error leave_record_open(output_record& r) { return r.memory ? error::none : leave_record_open(*r.c); }

} // namespace textio
