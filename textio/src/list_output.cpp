#include "list_output.hpp"

#include "records.hpp"

namespace textio {

void list_writer::begin(connection& c) {
    c_ = &c;
    pending_ = 1; // the carriage-control blank of the first record
    room_ = list_room;
    numeric_ = false;
}

error list_writer::place(std::string_view text) {
    set_column(*c_, column(*c_) + pending_);
    pending_ = 0;
    return put(*c_, text.data(), text.size());
}

error list_writer::next_record() {
    room_ = list_room;
    return end_record(*c_);
}

error list_writer::number(std::string_view text, int width) {
    if (numeric_) ++width;
    pending_ += width - static_cast<int>(text.size());
    numeric_ = true;
    if (room_ <= width) {
        // The item goes whole to a new record, its blanks with it; the first of them
        // is that record's carriage control.
        if (width >= list_room) return error::item_too_wide;
        if (error e = next_record(); e != error::none) return e;
    }
    room_ -= width;
    return place(text);
}

error list_writer::character(std::string_view text) {
    pending_ = pending_ == 1 ? 1 : 0;
    numeric_ = false;
    while (static_cast<int>(text.size()) >= room_) {
        // Fill the record with as much as it holds and go on in the next.
        if (error e = place({text.data(), static_cast<std::size_t>(room_)}); e != error::none) return e;
        text.remove_prefix(static_cast<std::size_t>(room_));
        if (error e = next_record(); e != error::none) return e;
        pending_ = 1;
    }
    room_ -= static_cast<int>(text.size());
    return place(text);
}

error list_writer::end() { return end_record(*c_); }

} // namespace textio
