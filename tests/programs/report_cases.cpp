// Run-time error reports raised directly, one per run:
//   report_cases F KIND NAME NUMBER   the report of error NUMBER in a KIND statement on NAME
//   report_cases M NUMBER [INTRINSIC] the math error report
//   report_cases partial_record       an error while a console record is being built
//   report_cases during_ending        errors in the program-end steps (one file's last write
//                                     fails, one scratch file cannot be removed) among units
//                                     that close as they should
#include <cstdlib>
#include <string_view>

#include "platform/platform.hpp"
#include "runtime/report.hpp"
#include "textio/textio.hpp"

namespace {

char** args;

textio::statement_kind kind_named(std::string_view name) {
    using enum textio::statement_kind;
    constexpr std::pair<std::string_view, textio::statement_kind> kinds[] = {
        {"none", none},       {"CLOSE", CLOSE},         {"WRITE", WRITE}, {"ENDFILE", ENDFILE},
        {"INQUIRE", INQUIRE}, {"LOCKING", LOCKING},     {"OPEN", OPEN},   {"READ", READ},
        {"REWIND", REWIND},   {"BACKSPACE", BACKSPACE}, {"EOF", EOF_},
    };
    for (auto [n, k] : kinds)
        if (n == name) return k;
    std::abort();
}

auto number(const char* text) { return static_cast<std::uint16_t>(std::atoi(text)); }

void program() {
    std::string_view form = args[1];
    if (form == "F") {
        textio::begin_statement(kind_named(args[2]), args[3]);
        textio::report(static_cast<textio::error>(number(args[4])));
    }
    if (form == "M") textio::report(static_cast<textio::math_error>(number(args[2])), args[3] ? args[3] : "");
    if (form == "partial_record") {
        textio::WRITE(textio::CON).item("kept").end();
        auto w = textio::WRITE(textio::CON);
        w.item("lost");
        textio::report(textio::error::item_too_wide);
    }
    if (form == "during_ending") {
        using namespace textio::platform;
        textio::WRITE(textio::CON).item("shown").end();
        textio::OPEN(20, {.FILE = "out.txt"});
        textio::WRITE(20).item("lost").end();
        textio::OPEN(21, {.FILE = "keep.txt"});
        textio::WRITE(21).item("kept").end();
        for (std::int32_t unit : {22, 23}) {
            textio::OPEN(unit, {.STATUS = "SCRATCH"});
            textio::WRITE(unit).item("scratch").end();
        }
        inject_failure(operation::write, 1, failure::no_space); // out.txt's flush
        inject_failure(operation::remove, 2, failure::access_denied); // scratch2.tmp
    }
}

} // namespace

int main(int, char** argv) {
    args = argv;
    return textio::run(program);
}
