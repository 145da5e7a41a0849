// The scanner: walks a compiled format as the items of a READ or WRITE arrive.
//
// It reaches the record only through a narrow interface, so that output records,
// input records and test fakes all plug in:
//     int column() const;                 // 0-based column of the next character
//     void set_column(int c);
//     error literal(std::string_view s);  // output writes s; input refuses literals
//     error next_record();                // ends this record and begins the next
//     error beyond_last_column() const;   // a move past max_column: output 6422, input 6408
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "edit/edit.hpp"
#include "runtime/report.hpp"
#include "textio/errors.hpp"
#include "textio/format.hpp"

namespace textio {

template <class Record>
class scanner {
public:
    // No format yet: a statement's begin makes the scanner it walks afresh in place.
    scanner() = default;
    // Before the first element, scale factor 0, plus signs off, blanks by the unit's setting.
    scanner(format_view f, bool blanks_are_zeros) : format_(f) {
        TEXTIO_CHECK(f.size > 0 && f.elements[f.size - 1].kind == edit_kind::format_end);
        state_.blanks_are_zeros = blanks_are_zeros;
    }

    // Advances for a waiting item; returns its data edit descriptor, or nullptr when the
    // format has none to give (the format end without a reversion point, or an error,
    // which comes back in `e`).
    [[gnu::always_inline]] const element* next_data_edit(Record& r, error& e) {
        // Most items meet their descriptor at once, or at the start of another pass of
        // the innermost group.
        const element* el = &format_.elements[position_];
        if (is_data_edit(el->kind)) {
            ++position_;
            e = error::none;
            return el;
        }
        if (el->kind == edit_kind::group_end && depth_ > 0) {
            open_group& g = groups_[depth_ - 1];
            if (g.passes_left > 1 && is_data_edit(format_.elements[g.first].kind)) {
                --g.passes_left;
                position_ = g.first + 1;
                e = error::none;
                return &format_.elements[g.first];
            }
        }
        // A format that reverts to a data edit descriptor, as one without groups does
        // to its first, takes the next record and gives it.
        if (el->kind == edit_kind::format_end && el->reversion_point >= 0) {
            const element& first = format_.elements[el->reversion_point];
            if (is_data_edit(first.kind)) {
                if ((e = r.next_record()) != error::none) return nullptr;
                position_ = static_cast<std::size_t>(el->reversion_point) + 1;
                return &first;
            }
        }
        const taken t = advance_for_item(r);
        e = t.e;
        return t.el;
    }

    // The end step: advances with no item waiting, so that literals, "/" and "$" after
    // the last data edit descriptor take effect up to the next one, a colon or the format end.
    [[gnu::always_inline]] error finish(Record& r) {
        // Most statements end with their format.
        if (format_.elements[position_].kind == edit_kind::format_end) [[likely]]
            return error::none;
        return finish_rest(r);
    }

    const edit_state& state() const { return state_; }
    // A "$" was met at the end step: the statement leaves its last record unended.
    bool leave_open() const { return leave_open_; }

private:
    static constexpr bool is_data_edit(edit_kind k) { return k <= edit_kind::Z; }

    // The descriptor and error of advance() for an item, handed back in registers.
    struct taken {
        const element* el;
        error e;
    };
    [[gnu::noinline]] taken advance_for_item(Record& r) {
        error e = error::none;
        const element* el = advance(r, true, e);
        return {el, e};
    }

    [[gnu::noinline]] error finish_rest(Record& r) {
        error e = error::none;
        advance(r, false, e);
        return e;
    }

    struct open_group {
        std::size_t first; // the element after the group start
        std::int32_t passes_left;
    };

    const element* advance(Record& r, bool item_waiting, error& e) {
        e = error::none;
        // The elements passed since this walk began or its last record ended.
        for (std::int32_t steps = 0;;) {
            const element& el = format_.elements[position_];
            switch (el.kind) {
            case edit_kind::group_start:
                TEXTIO_CHECK(depth_ < max_depth);
                groups_[depth_++] = {position_ + 1, el.repeat};
                break;
            case edit_kind::group_end: {
                TEXTIO_CHECK(depth_ > 0);
                open_group& g = groups_[depth_ - 1];
                if (--g.passes_left > 0)
                    position_ = g.first - 1; // the step's end moves on to the group's first element
                else
                    --depth_;
                break;
            }
            case edit_kind::record_end:
                if ((e = r.next_record()) != error::none) return nullptr;
                steps = 0;
                break;
            case edit_kind::format_end:
                // Reverting lands on a group start, which pushes the group with its full count.
                if (!item_waiting || el.reversion_point < 0) return nullptr;
                if ((e = r.next_record()) != error::none) return nullptr;
                position_ = static_cast<std::size_t>(el.reversion_point);
                steps = 0;
                continue;
            case edit_kind::literal:
                if ((e = write_literal(r, el)) != error::none) return nullptr;
                break;
            case edit_kind::hollerith:
                // The compiled format holds the text's place: it lies within the text.
                if ((e = r.literal({format_.text.data() + el.digits, static_cast<std::size_t>(el.width)})) !=
                    error::none)
                    return nullptr;
                break;
            case edit_kind::X:
            case edit_kind::TR:
                if (el.width > max_column - r.column()) {
                    e = r.beyond_last_column();
                    return nullptr;
                }
                r.set_column(r.column() + el.width);
                break;
            case edit_kind::TL: r.set_column(std::max(0, r.column() - el.width)); break;
            case edit_kind::T: r.set_column(el.width - 1); break;
            case edit_kind::P: state_.scale = el.repeat; break;
            case edit_kind::SP: state_.plus = true; break;
            case edit_kind::SS:
            case edit_kind::S: state_.plus = false; break;
            case edit_kind::BN: state_.blanks_are_zeros = false; break;
            case edit_kind::BZ: state_.blanks_are_zeros = true; break;
            case edit_kind::colon:
                if (!item_waiting) return nullptr;
                break;
            case edit_kind::dollar:
                if (!item_waiting) leave_open_ = true;
                break;
            default: // a data edit descriptor
                if (!item_waiting) return nullptr;
                ++position_;
                return &el;
            }
            ++position_;
            if (++steps > max_idle_steps) {
                e = error::format_without_progress;
                return nullptr;
            }
        }
    }

    // The text as written, in pieces that end at each doubled quote, keeping one of the pair.
    error write_literal(Record& r, const element& el) const {
        const std::size_t offset = static_cast<std::size_t>(el.digits);
        const char quote = format_.text[offset - 1];
        std::string_view s(format_.text.data() + offset, static_cast<std::size_t>(el.width));
        for (std::size_t q; (q = s.find(quote)) != std::string_view::npos; s.remove_prefix(q + 2))
            if (error e = r.literal({s.data(), q + 1}); e != error::none) return e;
        return r.literal(s); // even when empty: an input format refuses every literal
    }

    // Nested groups, and a held group for a repeated descriptor inside the innermost.
    static constexpr int max_depth = max_group_depth + 1;

    format_view format_;
    std::size_t position_ = 0;
    open_group groups_[max_depth];
    int depth_ = 0;
    edit_state state_;
    bool leave_open_ = false;
};

} // namespace textio
