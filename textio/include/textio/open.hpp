// OPEN and CLOSE of numbered units, and the console's unit number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "textio/status.hpp"

namespace textio {

// The console unit, written "*" in statements.
inline constexpr std::int32_t CON = INT32_MIN;

// OPEN options. An option left empty is not given; keyword values are matched
// ignoring case and blanks.
struct open_options {
    std::string_view FILE{};   // none: a scratch file with a generated name
    std::string_view STATUS{}; // OLD, NEW, SCRATCH, UNKNOWN (default)
    std::string_view ACCESS{}; // SEQUENTIAL (default), DIRECT, APPEND
    std::string_view FORM{};   // FORMATTED, UNFORMATTED, BINARY
    std::string_view BLANK{};  // NULL (default), ZERO
    std::string_view MODE{};   // READ, WRITE, READWRITE; none: read-write, else read, else write
    std::string_view SHARE{};  // COMPAT (default), DENYRW, DENYWR, DENYRD, DENYNONE
    std::optional<std::int32_t> RECL{};
    std::optional<std::int32_t> BLOCKSIZE{};
};

void OPEN(std::int32_t unit, const open_options& options);
// STATUS: KEEP or DELETE; empty for the default (DELETE for a scratch file).
void CLOSE(std::int32_t unit, std::string_view STATUS = {});
// With IOSTAT: the status in place of the report. A failed OPEN leaves the unit as it
// was; a CLOSE refused for its STATUS leaves the unit connected, and one that fails in
// writing or deleting the file disconnects it all the same.
io_status OPEN(std::int32_t unit, const open_options& options, iostat_tag);
io_status CLOSE(std::int32_t unit, iostat_tag);
io_status CLOSE(std::int32_t unit, std::string_view STATUS, iostat_tag);

} // namespace textio
