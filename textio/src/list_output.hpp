// List-directed output: the layout of items over records of at most 79 characters.
#pragma once

#include <string_view>

#include "records.hpp"
#include "units.hpp"

namespace textio {

// The field width of each kind of item; a numeric item after another also takes one
// separating blank.
inline constexpr int list_integer_width = 11;
inline constexpr int list_logical_width = 1;
inline constexpr int list_room = 79;

class list_writer {
public:
    void begin(connection& c) {
        c_ = &c;
        pending_ = 1; // the carriage-control blank of the first record
        room_ = list_room;
        numeric_ = false;
    }

    // A non-character item: its text, right-justified in its field.
    error number(std::string_view text, int width) {
        if (numeric_) ++width;
        pending_ += width - static_cast<int>(text.size());
        numeric_ = true;
        if (room_ <= width) {
            // The item goes whole to a new record, its blanks with it; the first of
            // them is that record's carriage control.
            if (width >= list_room) return error::item_too_wide;
            if (error e = next_record(); e != error::none) return e;
        }
        room_ -= width;
        return place(text);
    }

    // A character item: split over records as needed.
    error character(std::string_view text);

    error end() { return end_record(*c_); }

private:
    connection* c_ = nullptr;
    int pending_ = 0; // blanks owed before the next text
    int room_ = 0;
    bool numeric_ = false;

    error place(std::string_view text) {
        set_column(*c_, column(*c_) + pending_);
        pending_ = 0;
        return put(*c_, text.data(), text.size());
    }
    error next_record();
};

} // namespace textio
