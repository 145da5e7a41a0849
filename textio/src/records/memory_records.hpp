// In-memory records as a statement sees them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "edit/bytes.hpp"
#include "textio/format.hpp"
#include "textio/memory.hpp"
#include "records/units.hpp"

namespace textio {

// The name an error report shows for in-memory records.
inline constexpr std::string_view memory_name = "memory";

// The records a WRITE fills: each record it reaches is first filled with blanks, and
// nothing goes beyond a record's length or past the last record (error 6502, or the
// `overflow` begin() names: a direct-access record is one of a file). The
// scanner reaches them through column(), set_column(), literal() and next_record().
class memory_output {
public:
    // Begins the first record.
    error begin(const memory_records& r, error overflow = error::record_overflow) {
        overflow_ = overflow;
        record_ = r.data();
        length_ = r.length();
        columns_ = std::min<std::size_t>(length_, max_column);
        column_ = 0;
        if (r.count() == 0) {
            left_ = 0;
            return overflow_;
        }
        left_ = r.count() - 1;
        fill_bytes(record_, ' ', length_);
        return error::none;
    }
    // Ends this record and begins the next.
    error next_record();

    // Room for n characters at the column, or nullptr when they do not fit (or are none).
    char* room(std::size_t n) const {
        return n > 0 && static_cast<std::size_t>(column_) + n <= columns_ ? record_ + column_ : nullptr;
    }
    void commit(std::size_t n) { column_ += static_cast<int>(n); }
    error put(const char* text, std::size_t n) {
        if (n == 0) return error::none;
        char* to = room(n);
        if (to == nullptr) return static_cast<std::size_t>(column_) + n > max_column ? beyond_last_column() : overflow_;
        copy_bytes(to, text, n);
        commit(n);
        return error::none;
    }
    int column() const { return column_; }
    void set_column(int column) { column_ = std::max(0, column); }
    error literal(std::string_view s) { return put(s.data(), s.size()); }
    error beyond_last_column() const { return error::device_full; }

private:
    // Set by begin(), which each statement calls: a statement's state is made afresh
    // for it, and stores made before begin() would be lost.
    char* record_;
    std::size_t length_;
    std::size_t columns_; // of the record that a column reaches
    std::size_t left_;    // records after this one
    int column_;
    error overflow_;
};

// The records a READ takes, in order; each up to its first NUL, if it holds one. Past
// the last is the end of file, or the error begin() names `past_last`.
class memory_input {
public:
    void begin(const memory_text& t, error past_last = error::end_of_file) {
        past_last_ = past_last;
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
    error past_last_ = error::none; // set by begin()
};

// The calls through which the list-directed layout reaches a record, as it reaches a
// connection's. The statement's end leaves the records as they stand.
inline char* room(memory_output& m, std::size_t n) { return m.room(n); }
inline void commit(memory_output& m, std::size_t n) { m.commit(n); }
inline error put(memory_output& m, const char* text, std::size_t n) { return m.put(text, n); }
inline void set_column(memory_output& m, int column) { m.set_column(column); }
inline int column(const memory_output& m) { return m.column(); }
inline error next_record(memory_output& m) { return m.next_record(); }
inline error end_record(memory_output&) { return error::none; }
inline error leave_record_open(memory_output&) { return error::none; }

} // namespace textio
