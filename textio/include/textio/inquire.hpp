// INQUIRE: what a unit is connected to, or whether a file exists and which unit has it.
//
//     textio::inquire_result R = textio::INQUIRE("data.txt");
//     if (!R.EXIST) ...                          // no file of that name, in any case of letters
//     else if (R.OPENED) ... R.NUMBER ...        // the unit it is connected to
//
// The keyword values are upper-case texts of static storage; each is text a character
// variable takes (`textio::character<10> ACC = R.ACCESS;`) and compares with. A default-made result is
// the answer for a unit or a file that is not connected, which the comments give.
#pragma once

#include <cstdint>
#include <string_view>

#include "textio/character.hpp"
#include "textio/status.hpp"

namespace textio {

struct inquire_result {
    // By unit: true, every unit number names a unit. By name: an entry of that name
    // exists, found as spelled or as the one entry that matches it ignoring case.
    bool EXIST = false;
    bool OPENED = false;      // the unit, or the file, is connected
    std::int32_t NUMBER = -1; // the unit connected (CON for the console); -1 when none
    // The file's name, a CHARACTER*260 padded with blanks (TRIM(R.NAME) is the name
    // alone): by unit or for a connected file, the name it was opened by ("CON" for the
    // console, the generated name of a scratch file); for a file not connected, the name
    // as found; blank for a unit not connected.
    character<260> NAME;
    std::string_view ACCESS = "UNDEFINED"; // SEQUENTIAL (APPEND included), DIRECT
    std::string_view FORM = "UNDEFINED";   // FORMATTED, UNFORMATTED, BINARY
    // YES for the access and the form of the connection, NO for the others; UNKNOWN when
    // not connected, since a file may be opened with any of them.
    std::string_view SEQUENTIAL = "UNKNOWN";
    std::string_view DIRECT = "UNKNOWN";
    std::string_view FORMATTED = "UNKNOWN";
    std::string_view UNFORMATTED = "UNKNOWN"; // YES for BINARY too
    std::int32_t RECL = 0;                    // the RECL OPEN gave; 0 when none
    std::int32_t NEXTREC = 0;                 // direct access: the number of the next record; 0 otherwise
    std::string_view BLANK = "UNDEFINED";     // formatted: NULL or ZERO, as OPEN's BLANK
};

// By unit: never fails. By name: a name that is blank or holds a NUL is error 6412; the
// name is taken as OPEN takes it (cut at 260 characters, blanks trimmed, "CON" and
// "USER" the console).
inquire_result INQUIRE(std::int32_t unit);
inquire_result INQUIRE(std::string_view FILE);
io_status INQUIRE(std::int32_t unit, inquire_result& result, iostat_tag);
io_status INQUIRE(std::string_view FILE, inquire_result& result, iostat_tag);

} // namespace textio
