// Formats: the edit elements of a format, compiled from its text when the program is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace textio {

enum class edit_kind : std::uint8_t {
    // Data edit descriptors.
    F, E, D, G, I, L, A, Z,
    // Everything else.
    group_start,   // r( ; r in `repeat`
    group_end,     // )
    record_end,    // /
    format_end,    // the closing ) ; `reversion_point` and `repeat` of the group to revert to
    literal,       // quoted text: `width` characters from offset `digits` of the format text
    X, T, TL, TR,  // positioning by `width` columns (T: to column `width`)
    P,             // scale factor `repeat`
    SP, SS, BN, BZ,
    colon,
    dollar,
};

constexpr bool is_data_edit(edit_kind k) { return k <= edit_kind::Z; }

// One element of a compiled format. Operands not written take width 0, digits 1,
// exponent 2 (an Iw.m keeps its m in `digits`; with no m it is 1).
struct element {
    edit_kind kind{};
    bool held_group = false;        // group_start/group_end made for a repeated descriptor, rFw.d
    std::int16_t exponent = 2;      // e of Ew.dEe and Gw.dEe
    std::int32_t repeat = 1;        // r of a group; k of kP
    std::int32_t width = 0;         // w; n of nX, Tn, TLn, TRn; literal length
    std::int32_t digits = 1;        // d; m of Iw.m; literal offset
    std::int32_t reversion_point = 0;  // format_end: index of the element to resume at, -1 for none
};

// A compiled format as the statements see it.
struct format_view {
    const element* elements = nullptr;
    std::size_t size = 0;
    std::string_view text;          // the format text, for literals
};

} // namespace textio
