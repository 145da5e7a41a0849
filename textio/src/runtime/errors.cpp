// The run-time error report: the message table and the bytes written to standard error.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "platform/platform.hpp"
#include "records/console.hpp"
#include "records/records.hpp"
#include "runtime/report.hpp"
#include "runtime/runtime.hpp"
#include "records/units.hpp"

namespace textio {
namespace {

struct entry_text {
    std::uint16_t number;
    const char* text;
};

// Ordered by value: the second message of a number comes after all the numbers.
constexpr entry_text messages[] = {
    {6102, "real value beyond the double-precision range"},
    {6103, "invalid character in numeric field"},
    {6104, "real value beyond the single-precision range"},
    {6200, "formatted transfer on an unformatted file"},
    {6201, "sequential transfer on a direct-access file"},
    {6202, "record number on a sequential file"},
    {6203, "unformatted transfer on a formatted file"},
    {6205, "character item needs an A edit descriptor"},
    {6206, "real item needs a D, E, F or G edit descriptor"},
    {6207, "integer item needs an I edit descriptor"},
    {6208, "logical item needs an L edit descriptor"},
    {6209, "unit already connected to this file with another kind"},
    {6210, "malformed format"},
    {6211, "format takes too many steps without an item"},
    {6300, "a scratch file cannot be kept"},
    {6301, "a scratch file cannot have a name"},
    {6304, "invalid STATUS value"},
    {6305, "invalid MODE value"},
    {6306, "invalid ACCESS value"},
    {6307, "invalid BLANK value"},
    {6308, "invalid FORM value"},
    {6309, "invalid SHARE value"},
    {6314, "invalid unit number"},
    {6315, "record length must be at least 1"},
    {6316, "unit cannot be positioned so"},
    {6317, "direct access needs a record length"},
    {6404, "file cannot be deleted"},
    {6405, "transfer after end of file"},
    {6407, "console line longer than 132 characters"},
    {6408, "input record too long"},
    {6412, "invalid file name"},
    {6413, "file already connected to another unit"},
    {6414, "permission denied"},
    {6415, "file already exists"},
    {6416, "file not found"},
    {6417, "no more file handles"},
    {6418, "too many units connected"},
    {6419, "statement on a unit before textio::run()"},
    {6421, "write refused"},
    {6422, "no space left on device"},
    {6500, "read failed"},
    {6501, "end of file met"},
    {6502, "output beyond the in-memory records"},
    {6503, "record number below 1"},
    {6504, "record not written"},
    {6505, "transfer beyond the end of the record"},
    {6506, "unformatted record damaged"},
    {6509, "literal in input format"},
    {6520, "statement already under way on this unit"},
    {6521, "statement not ended"},
    {6602, "list-directed item wider than the record"},
    {static_cast<std::uint16_t>(error::input_beyond_item), "integer value beyond the range of its item"},
};

static_assert(std::is_sorted(std::begin(messages), std::end(messages),
                             [](const entry_text& a, const entry_text& b) { return a.number < b.number; }));

// The word of a trap (61nn) or the kind of an intrinsic's error (62nn).
constexpr entry_text math_words[] = {
    {6101, "invalid"},         {6102, "denormal"}, {6103, "divide by zero"}, {6104, "overflow"},
    {6105, "underflow"},       {6106, "inexact"},  {6108, "square root"},    {6110, "stack overflow"},
    {6111, "stack underflow"}, {6201, "DOMAIN"},   {6202, "SING"},           {6203, "OVERFLOW"},
    {6204, "UNDERFLOW"},       {6205, "TLOSS"},    {6206, "PLOSS"},          {6207, "RANGE"},
};

template <std::size_t N>
std::string_view look_up(const entry_text (&table)[N], std::uint16_t number) {
    auto found = std::lower_bound(std::begin(table), std::end(table), number,
                                  [](const entry_text& e, std::uint16_t n) { return e.number < n; });
    return found != std::end(table) && found->number == number ? found->text : "";
}

constexpr std::string_view fragments[] = {
    "",        ": CLOSE(", ": WRITE(",  ": ENDFILE(",   ": INQUIRE(", ": LOCKING(",
    ": OPEN(", ": READ(",  ": REWIND(", ": BACKSPACE(", ": EOF(",
};
static_assert(std::size(fragments) == static_cast<std::size_t>(statement_kind::EOF_) + 1);

// The report is built whole and written in one call.
class report_text {
public:
    report_text& operator<<(std::string_view s) {
        std::size_t n = std::min(s.size(), sizeof bytes_ - length_);
        std::copy_n(s.data(), n, bytes_ + length_); // s may be empty with no data
        length_ += n;
        return *this;
    }
    report_text& number(char letter, unsigned value) {
        char digits[5] = {letter, char('0' + value / 1000 % 10), char('0' + value / 100 % 10),
                          char('0' + value / 10 % 10), char('0' + value % 10)};
        return *this << std::string_view(digits, sizeof digits);
    }
    void write() const { platform::write(platform::standard_error, bytes_, length_); }

private:
    char bytes_[512];
    std::size_t length_ = 0;
};

constexpr std::string_view line_end = "\r\n";

[[noreturn]] void finish(const report_text& text) {
    // The record the failing statement was building is never completed; a record of
    // another thread's on the console is not this report's to drop.
    if (console_taken_at_end()) console_output().output.discard_record();
    // The program's own output comes before the report, as it was written before it.
    platform::flush_c_streams();
    text.write();
    // The program-end steps report their failures and go on: one that does not return
    // to them ends the run here, lest the steps begin again.
    if (ending()) platform::exit(1);
    end_program(1);
}

report_text io_report(error e, std::string_view detail) {
    std::string_view text = message(e);
    report_text r;
    r << line_end << "run-time error ";
    r.number('F', number(e));
    if (current_statement() == statement_kind::none) {
        r << line_end << "- ";
    } else {
        const statement_note& n = noted_statement;
        r << fragments[static_cast<int>(n.kind)] << std::string_view(n.name, static_cast<std::size_t>(n.name_length))
          << ")" << line_end;
        if (!text.empty()) r << "- ";
    }
    r << text << detail << line_end;
    return r;
}

} // namespace

std::string_view message(error e) { return look_up(messages, static_cast<std::uint16_t>(e)); }

void report(error e) { report(e, {}); }

void report(error e, std::string_view detail) { finish(io_report(e, detail)); }

void write_report(error e) { io_report(e, {}).write(); }

// Beside the other reports rather than with the run-time formats: a program that makes
// none links no allocation (and no exception support) through a statement's report.
void report(const runtime_format& f) {
    // "malformed format: expected_separator at offset 5"
    char detail[64];
    char* p = detail;
    for (std::string_view s : {std::string_view(": "), format_error_name(f.error()), std::string_view(" at offset ")})
        p = std::copy(s.begin(), s.end(), p);
    p = std::to_chars(p, detail + sizeof detail, f.error_offset()).ptr;
    report(error::malformed_format, {detail, static_cast<std::size_t>(p - detail)});
}

void report(math_error e, std::string_view intrinsic) {
    std::string_view word = look_up(math_words, static_cast<std::uint16_t>(e));
    report_text r;
    r << line_end << "run-time error ";
    r.number('M', static_cast<unsigned>(e));
    r << ": MATH" << line_end << "- ";
    if (intrinsic.empty())
        r << "floating-point error: " << word;
    else
        r << intrinsic << ": " << word << " error";
    r << line_end;
    finish(r);
}

void invariant_failed(const char* condition, const char* file, int line) {
    char number[12];
    char* p = number + sizeof number;
    unsigned n = static_cast<unsigned>(line);
    do *--p = char('0' + n % 10);
    while ((n /= 10) != 0);
    report_text r;
    r << "textio internal error: " << condition << " (" << file << ":"
      << std::string_view(p, static_cast<std::size_t>(number + sizeof number - p)) << ")\n";
    r.write();
    std::abort();
}

} // namespace textio
