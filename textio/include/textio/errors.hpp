// Error numbers of textio. Every failure ends the run with a report naming one of them
// (see report() in the library); the core returns these numbers instead of ending the process.
#pragma once

#include <cstdint>

namespace textio {

// Two conditions may share a number and differ in their message: the second is held as
// its number plus `another_message`.
inline constexpr std::uint16_t another_message = 10000;

// Input, output and format errors: reported with the letter F.
enum class error : std::uint16_t {
    none = 0,

    // Numeric input fields (a value read by D, E, F or G editing, or by I).
    input_beyond_double = 6102, // magnitude beyond the double-precision range
    input_bad_character = 6103, // a character outside the numeric syntax
    input_beyond_single = 6104, // magnitude above the largest single-precision value
    input_beyond_item = another_message + 6104, // an integer value beyond the range of its item (I, Z)

    // Items and descriptors.
    formatted_on_unformatted = 6200, // formatted or list-directed transfer on an UNFORMATTED or BINARY file
    sequential_on_direct = 6201,     // a transfer without a record number on an ACCESS="DIRECT" unit
    direct_on_sequential = 6202,     // a transfer with a record number on a sequential unit
    unformatted_on_formatted = 6203, // an unformatted transfer on a FORMATTED unit
    character_needs_a = 6205,        // character item edited by a descriptor other than A
    real_needs_defg = 6206,          // real item edited by a descriptor other than D, E, F or G
    integer_needs_i = 6207,          // integer item edited by a descriptor other than I
    logical_needs_l = 6208,          // logical item edited by a descriptor other than L
    other_kind_same_file = 6209,     // OPEN of a connected unit on the same file with another kind
    malformed_format = 6210,         // a run-time format whose text is not a format
    format_without_progress = 6211,  // a format walks more than max_idle_steps elements without an item

    // OPEN and CLOSE options.
    keep_scratch = 6300,      // CLOSE with STATUS="KEEP" on a scratch file
    file_with_scratch = 6301, // OPEN with FILE and STATUS="SCRATCH"
    bad_status = 6304,
    bad_mode = 6305,
    bad_access = 6306,
    bad_blank = 6307,
    bad_form = 6308,
    bad_share = 6309,
    bad_unit = 6314,          // the unit number reserved for the console
    bad_record_length = 6315, // RECL below 1
    cannot_position = 6316,   // REWIND, BACKSPACE or ENDFILE on a unit that cannot be positioned so
    direct_needs_record_length = 6317, // OPEN with ACCESS="DIRECT" and no RECL

    // The operating system.
    delete_refused = 6404,
    after_end_of_file = 6405,     // READ or WRITE on a unit whose end-of-file flag is set
    console_line_too_long = 6407, // a typed console line longer than 132 characters
    input_record_too_long = 6408, // a line past what formatted READ takes, or past the data list input keeps
    bad_file_name = 6412,
    connected_elsewhere = 6413, // the file is connected to another unit
    permission_denied = 6414,
    file_exists = 6415,
    file_not_found = 6416,
    no_more_handles = 6417,
    too_many_units = 6418,
    before_run = 6419, // OPEN, READ or WRITE on a unit or the console before run() began the run
    write_refused = 6421,
    device_full = 6422,
    read_failed = 6500,
    end_of_file = 6501,
    record_overflow = 6502, // output beyond an in-memory record or past the last one
    bad_record_number = 6503,  // a record number below 1
    record_not_written = 6504, // READ of a direct-access record beyond the end of the file
    beyond_record = 6505,      // a transfer beyond a direct-access or unformatted record
    damaged_record = 6506,     // an unformatted record whose length markers are not whole or do not match
    literal_in_input = 6509,
    unit_busy = 6520,           // a statement on a unit that has one under way in this thread
    statement_not_ended = 6521, // a READ or WRITE that went away without its end()

    // List-directed output.
    item_too_wide = 6602,
};

// The number a report shows for `e`.
constexpr unsigned number(error e) { return static_cast<unsigned>(e) % another_message; }

// Floating-point and math errors: reported with the letter M.
enum class math_error : std::uint16_t {
    invalid = 6101,
    denormal = 6102,
    divide_by_zero = 6103,
    overflow = 6104,
    underflow = 6105,
    inexact = 6106,
    square_root = 6108,
    stack_overflow = 6110,
    stack_underflow = 6111,
    domain = 6201,
    singularity = 6202,
    result_overflow = 6203,
    result_underflow = 6204,
    total_loss = 6205,
    partial_loss = 6206,
    integer_range = 6207, // INT or NINT of a value whose result lies beyond the INTEGER range
};

} // namespace textio
