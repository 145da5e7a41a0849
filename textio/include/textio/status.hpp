// The status of a statement, in place of the report.
//
// A statement begun with the tag IOSTAT writes no report when it fails: its end (or the
// OPEN or CLOSE itself) returns the status, and the run goes on. Ignoring that status
// is a compiler warning:
//
//     textio::io_status IOS = textio::READ(20, F_PAIR, textio::IOSTAT).item(X).item(Y).end();
//     if (IOS.end_of_file()) ...        // the file has no record left
//     else if (!IOS.ok()) ...           // IOS.number() is the number the report would carry
//
// value() is the INTEGER that IOSTAT= gives a ported program: 0 after success, -1 at
// the end of a file, the report's number after every other failure, so that
// `IF (IOS .LT. 0)` is `if (IOS.value() < 0)` and `IF (IOS .GT. 0)` is `if (IOS.value() > 0)`.
//
// Math errors are never a status: they always end the run with their report.
#pragma once

#include <cstdint>

#include "textio/errors.hpp"

namespace textio {

// The tag that gives a statement a place for its status.
struct iostat_tag {
    explicit constexpr iostat_tag() = default;
};
inline constexpr iostat_tag IOSTAT{};

class [[nodiscard("a statement begun with IOSTAT reports its failure only in its status")]] io_status {
public:
    constexpr io_status() = default; // success
    constexpr io_status(error e) : error_(e) {}

    // 0 after success, else the number of the error, as its report shows it.
    constexpr std::int32_t number() const { return static_cast<std::int32_t>(textio::number(error_)); }
    // 0 after success, -1 at the end of a file (6501), else the report's number.
    constexpr std::int32_t value() const { return end_of_file() ? -1 : number(); }
    // The error itself: of two that share a number, the one that happened.
    constexpr error code() const { return error_; }
    constexpr bool ok() const { return error_ == error::none; }
    constexpr bool end_of_file() const { return error_ == error::end_of_file; }

    // Statuses, and a status and an error, are equal when their numbers are: both
    // errors numbered 6104 match either. code() tells them apart.
    friend constexpr bool operator==(io_status a, io_status b) { return a.number() == b.number(); }

private:
    error error_ = error::none;
};

} // namespace textio
