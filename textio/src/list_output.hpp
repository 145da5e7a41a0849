// List-directed output: the layout of items over records of at most 79 characters.
#pragma once

#include <string_view>

#include "units.hpp"

namespace textio {

// The field width of each kind of item; a numeric item after another also takes one
// separating blank.
inline constexpr int list_integer_width = 11;
inline constexpr int list_logical_width = 1;
inline constexpr int list_room = 79;

class list_writer {
public:
    void begin(connection& c);
    // A non-character item: its text, right-justified in its field.
    error number(std::string_view text, int width);
    // A character item: split over records as needed.
    error character(std::string_view text);
    error end();

private:
    connection* c_ = nullptr;
    int pending_ = 0; // blanks owed before the next text
    int room_ = 0;
    bool numeric_ = false;

    error place(std::string_view text);
    error next_record();
};

} // namespace textio
