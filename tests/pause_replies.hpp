// The replies to PAUSE that its end-to-end tests type, with the line each pause hands to
// the interpreter: one table for the stand-in interpreter (pause_test.cpp) and for the
// system's own on Windows (windows_programs_test.cpp). Every line that runs is an echo,
// or a line no interpreter but the stand-in could run, so both can show what they got.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace textio::testing {

inline const std::string pause_prompt = "Pause - Please enter a blank line (to continue) or a DOS command.\r\n";

struct reply_case {
    const char* label;
    const char* program_case; // of pause_cases: "once" or "twice"
    std::string input;
    std::vector<std::string> lines; // the line each pause runs; empty when it runs none
    bool piped_only = false;        // a terminal delivers such input otherwise
};
inline void PrintTo(const reply_case& c, std::ostream* os) { *os << c.label; }

// Standard output after the first prompt: each pause's line as `show` shows it, the
// prompt between pauses.
template <class Show>
std::string shown_after_prompt(const reply_case& c, Show show) {
    std::string out;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        if (i > 0) out += pause_prompt;
        if (!c.lines[i].empty()) out += show(c.lines[i]);
    }
    return out;
}

inline const std::string y123(123, 'y');

inline const reply_case reply_cases[] = {
    {"EmptyLine", "once", "\n", {""}},
    {"OneCharacter", "once", "x\n", {""}},
    {"OneCharacterAfterTrimming", "once", "x \t \n", {""}},
    {"BlanksAndTabs", "once", " \t \n", {""}},
    {"TwoCharacters", "once", "ab\n", {"ab"}},
    {"LastCharacterKept", "once", "echo ab\n", {"echo ab"}},
    {"CrLfEndsTheLine", "once", "echo ab\r\n", {"echo ab"}},
    {"TrailingBlanksAndTabsTrimmed", "once", "echo ab \t\t \n", {"echo ab"}},
    {"LeadingAndInnerBlanksKept", "once", "  echo ran  \"a  b\"\n", {"  echo ran  \"a  b\""}},
    {"OneLinePerPause", "twice", "echo ab\necho cd\n", {"echo ab", "echo cd"}},
    {"LastLineWithoutLineEnd", "once", "echo ab", {"echo ab"}, true},
    {"PipedLinesKeep128Characters", "twice", "echo " + y123 + "zzz\necho ab\n", {"echo " + y123, "echo ab"}, true},
    {"CrTakesTheByteAfterIt", "twice", "echo ab\rXecho cd\n", {"echo ab", "echo cd"}, true},
};

} // namespace textio::testing
