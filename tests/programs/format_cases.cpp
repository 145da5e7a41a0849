// Run-time formats end to end, one case per run: format_cases CASE.
#include <string>
#include <string_view>

#include "textio/textio.hpp"

namespace {

using textio::CON;
using textio::runtime_format;

std::string_view which;

void program() {
    if (which == "built_from_a_count") {
        // The decimals of the F field come from a value of the program.
        const std::int32_t decimals = 3;
        std::string text = "(1X,5HX IS ,F10." + std::to_string(decimals) + ",SP,2(I3,S,I3))";
        const runtime_format f(text);
        text.clear();
        textio::WRITE(CON, f).item(3.14159f).item(5).item(5).item(-5).item(5).end();
        textio::WRITE(CON, f).item(-1.0f).end();
    }
    if (which == "checked_when_made") {
        const runtime_format bad("(I3,,I4)");
        if (!bad)
            textio::WRITE(CON)
                .item(textio::format_error_name(bad.error()))
                .item(static_cast<std::int32_t>(bad.error_offset()))
                .end();
    }
    if (which == "malformed_write") textio::WRITE(CON, runtime_format("(F5.1 F6.1)")).item(1.0f).end();
    if (which == "walk_without_end")
        textio::WRITE(CON, runtime_format("(32767(32767(32767(32767(TL1)))),I5)")).item(1).end();
    if (which == "malformed_memory_read") textio::READ("1", runtime_format("(I3,,I4)")).end();
    if (which == "megabyte_text") {
        // A megabyte of items that never closes, after Hollerith text of a NUL, a CR, 0xFF and ")".
        std::string text("(1X,4H\0\r\xff),", 11);
        while (text.size() < (1 << 20)) text += "I1,";
        textio::WRITE(CON, runtime_format(text)).item(1).end();
    }
    if (which == "malformed_read" || which == "hollerith_read") {
        textio::OPEN(15, {.FILE = "data.txt"});
        std::int32_t i = 0;
        textio::READ(15, runtime_format(which == "malformed_read" ? "(I2,)" : "(2HAB,I1)")).item(i).end();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) which = argv[1];
    return textio::run(program);
}
