#include "statements/list_output.hpp"

#include "records/memory_records.hpp"

namespace textio {

template <class Record>
error list_writer<Record>::next_record() {
    room_ = record_room_;
    return textio::next_record(*c_);
}

// A text that reaches the end of the record.
template <class Record>
error list_writer<Record>::character_across(std::string_view text) {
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

template class list_writer<connection>;
template class list_writer<memory_output>;

} // namespace textio
