// List-directed output: the layout of items over records of at most 79 characters
// after their first blank, or of the length of in-memory records.
#pragma once

#include <string_view>

#include "records/records.hpp"
#include "runtime/report.hpp"
#include "records/units.hpp"

namespace textio {

// The field width of each kind of item; a numeric item after another also takes one
// separating blank.
inline constexpr int list_integer_width = 11;
inline constexpr int list_logical_width = 1;
inline constexpr int list_room = 79;

// The layout over the records of a connection, or of anything else that takes the
// calls a connection takes (room, commit, put, column, set_column, end_record) and
// next_record(), which begins the next record.
template <class Record>
class list_writer {
public:
    // `room`: the characters of a record after its first blank.
    void begin(Record& r, int room = list_room) {
        c_ = &r;
        pending_ = 1; // the carriage-control blank of the first record
        record_room_ = room;
        room_ = room;
        numeric_ = false;
    }

    // A non-character item: its text, right-justified in its field.
    error number(std::string_view text, int width) {
        if (error e = make_room(width); e != error::none) return e;
        pending_ += width - static_cast<int>(text.size());
        return place(text);
    }

    // A numeric item edited as its whole field by edit(out, width): blanks, then its
    // text, `width` characters, and up to `slack` more past them that the record does
    // not keep. In the record's buffer when it has room there, so the text is not copied.
    // The blanks owed before it are the first of its own.
    template <class Edit>
    error field(int width, int slack, Edit edit) {
        if (error e = make_room(width); e != error::none) return e;
        width += pending_;
        pending_ = 0;
        const auto n = static_cast<std::size_t>(width);
        if (char* to = room(*c_, n + static_cast<std::size_t>(slack))) {
            edit(to, width);
            commit(*c_, n);
            return error::none;
        }
        return put_edited(width, slack, edit);
    }

    // A character item: split over records as needed.
    error character(std::string_view text) {
        if (!text.empty() && static_cast<int>(text.size()) >= room_) return character_across(text);
        pending_ = pending_ == 1 ? 1 : 0;
        numeric_ = false;
        room_ -= static_cast<int>(text.size());
        return place(text);
    }

    error end() { return end_record(*c_); }

private:
    // Set by begin(), which each statement calls on the state made afresh for it.
    Record* c_;
    int pending_; // blanks owed before the next text
    int record_room_;
    int room_;
    bool numeric_;

    // Room for a numeric field of `width`, which takes a separating blank after another
    // numeric item: in this record, or else whole in the next, its blanks with it (the
    // first of them is that record's carriage control).
    error make_room(int& width) {
        if (numeric_) ++width;
        numeric_ = true;
        if (room_ <= width) {
            if (width >= record_room_) return error::item_too_wide;
            if (error e = next_record(); e != error::none) return e;
        }
        room_ -= width;
        return error::none;
    }

    error place(std::string_view text) {
        set_column(*c_, column(*c_) + pending_);
        pending_ = 0;
        return put(*c_, text.data(), text.size());
    }
    error next_record();
    error character_across(std::string_view text);

    // The field edited aside and put from there: it meets the end of the buffer.
    template <class Edit>
    [[gnu::noinline]] error put_edited(int width, int slack, Edit edit) {
        char text[list_room + max_slack];
        TEXTIO_CHECK(slack <= max_slack);
        edit(text, width);
        return put(*c_, text, static_cast<std::size_t>(width));
    }

    static constexpr int max_slack = 8;
};

// On a connection the next record begins where this one ends.
inline error next_record(connection& c) { return end_record(c); }

} // namespace textio
