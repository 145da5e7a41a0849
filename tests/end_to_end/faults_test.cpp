// Whole programs under broken standard streams and hostile data files. Every case ends
// in the one report it names, or normally; none changes an input file or leaves a file
// behind that its program does not create (gaussjordan's STATUS="UNKNOWN" creates a
// missing data file empty).
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace {

std::string example(const std::string& path) {
    std::ifstream in(std::string(TEXTIO_SOURCE_DIR) + "/examples/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}

std::string blank_lines(int n) { return std::string(static_cast<std::size_t>(n), '\n'); }

using files = std::vector<std::pair<std::string, std::string>>;

const std::string gj_matrix = example("gaussjordan/MATRIZ.txt");
const std::string gj_b = example("gaussjordan/B.txt");
const std::string eq_matrix = example("equacio/matriz.txt");
const std::string eq_b = example("equacio/b.txt");
const std::string inv_matrix = example("inversa/matriz.txt");

files gaussjordan(std::string matrix = gj_matrix, std::string b = gj_b) {
    return {{"MATRIZ.txt", std::move(matrix)}, {"B.txt", std::move(b)}};
}
files equacio(std::string matrix = eq_matrix, std::string b = eq_b) {
    return {{"matriz.txt", std::move(matrix)}, {"b.txt", std::move(b)}};
}
files inversa(std::string matrix = inv_matrix) { return {{"matriz.txt", std::move(matrix)}}; }

// The pauses of a whole run, and replies to all of them.
constexpr int inversa_pauses = 14, equacio_pauses = 5;
const std::string all_replies = blank_lines(inversa_pauses);

const std::string ten_mib(10u << 20, '1');
const std::string one_megabyte_of_values = [] {
    std::string s;
    while (s.size() < (1u << 20)) s += "1.5 ";
    return s + "\n";
}();
const std::string lines_of_text = [] {
    std::string s;
    for (int i = 0; i < 100'000; ++i) s += "abc\r\n";
    return s;
}();

struct fault_case {
    const char* name;
    const char* program;
    run_options options;
    const char* report; // "F6422: WRITE(CON)", the report's letter, number and statement; "" for a normal end
    int prompts = -1;   // pause prompts written before the end, when standard output shows them
    std::vector<std::string> created{}; // files the run creates, empty
};
void PrintTo(const fault_case& c, std::ostream* os) { *os << c.name; }

const fault_case cases[] = {
    // Standard output: a full device is an error; a reader that went away, or no
    // standard output at all, is not.
    {"GaussjordanOutputFull",
     "gaussjordan",
     {.files = gaussjordan(), .output = output_fault::full},
     "F6422: WRITE(CON)"},
    {"InversaOutputFull",
     "inversa",
     {.files = inversa(), .input = all_replies, .output = output_fault::full},
     "F6422: WRITE(CON)"},
    {"EquacioOutputFull",
     "equacio",
     {.files = equacio(), .input = all_replies, .output = output_fault::full},
     "F6422: WRITE(CON)"},
    {"ExprootOutputFull", "exproot", {.output = output_fault::full}, "F6422: WRITE(CON)"},
    {"GaussjordanOutputBrokenPipe", "gaussjordan", {.files = gaussjordan(), .output = output_fault::broken}, ""},
    {"InversaOutputBrokenPipe",
     "inversa",
     {.files = inversa(), .input = all_replies, .output = output_fault::broken},
     ""},
    {"PolyrootOutputBrokenPipe", "polyroot", {.output = output_fault::broken}, ""},
    {"EquacioOutputClosed", "equacio", {.files = equacio(), .input = all_replies, .output = output_fault::closed}, ""},

    // Standard input ends at a pause: end of file on the console, named by the last
    // statement before the pause, a console WRITE.
    {"InversaInputClosed", "inversa", {.files = inversa(), .close_input = true}, "F6501: WRITE(CON)", 1},
    {"EquacioInputClosed", "equacio", {.files = equacio(), .close_input = true}, "F6501: WRITE(CON)", 1},
    {"InversaInputEmpty", "inversa", {.files = inversa()}, "F6501: WRITE(CON)", 1},
    {"EquacioInputEmpty", "equacio", {.files = equacio()}, "F6501: WRITE(CON)", 1},
    {"InversaInputEndsAtAMiddlePause",
     "inversa",
     {.files = inversa(), .input = blank_lines(7)},
     "F6501: WRITE(CON)",
     8},
    {"EquacioInputEndsAtAMiddlePause",
     "equacio",
     {.files = equacio(), .input = blank_lines(2)},
     "F6501: WRITE(CON)",
     3},
    {"InversaInputEndsAtTheLastPause",
     "inversa",
     {.files = inversa(), .input = blank_lines(inversa_pauses - 1)},
     "F6501: WRITE(CON)",
     inversa_pauses},
    {"EquacioInputEndsAtTheLastPause",
     "equacio",
     {.files = equacio(), .input = blank_lines(equacio_pauses - 1)},
     "F6501: WRITE(CON)",
     equacio_pauses},
    {"InversaLastReplyWithoutLineEnd",
     "inversa",
     {.files = inversa(), .input = blank_lines(inversa_pauses - 1) + "x"},
     "",
     inversa_pauses},

    // A data file that is a directory, missing or empty.
    {"GaussjordanMatrixIsADirectory",
     "gaussjordan",
     {.files = {{"MATRIZ.txt/inside", "1.0\n"}, {"B.txt", gj_b}}},
     "F6414: OPEN(MATRIZ.txt)"},
    {"InversaMatrixIsADirectory", "inversa", {.files = {{"matriz.txt/inside", inv_matrix}}}, "F6414: OPEN(matriz.txt)"},
    {"GaussjordanMatrixMissing",
     "gaussjordan",
     {.files = {{"B.txt", gj_b}}},
     "F6501: READ(MATRIZ.txt)",
     -1,
     {"MATRIZ.txt"}},
    {"GaussjordanBMissing", "gaussjordan", {.files = {{"MATRIZ.txt", gj_matrix}}}, "F6501: READ(B.txt)", -1, {"B.txt"}},
    {"EquacioBMissing", "equacio", {.files = {{"matriz.txt", eq_matrix}}}, "F6416: OPEN(b.txt)"},
    {"InversaMatrixMissing", "inversa", {}, "F6416: OPEN(matriz.txt)"},
    {"GaussjordanMatrixEmpty", "gaussjordan", {.files = gaussjordan("")}, "F6501: READ(MATRIZ.txt)"},
    {"EquacioBEmpty", "equacio", {.files = equacio(eq_matrix, "")}, "F6501: READ(b.txt)"},

    // Hostile contents. A record is a line up to LF: one line of 10 MiB, or a file whose
    // lines end in CR alone, is one record, and the next READ meets the end of the file.
    {"GaussjordanTenMebibyteLine", "gaussjordan", {.files = gaussjordan(ten_mib)}, "F6501: READ(MATRIZ.txt)"},
    {"EquacioTenMebibyteLine", "equacio", {.files = equacio(std::string(10u << 20, ' '))}, "F6501: READ(matriz.txt)"},
    {"GaussjordanCrOnlyLineEnds",
     "gaussjordan",
     {.files = gaussjordan(replace_all(gj_matrix, "\r\n", "\r"))},
     "F6501: READ(MATRIZ.txt)"},
    {"InversaCrOnlyLineEnds",
     "inversa",
     {.files = inversa(replace_all(inv_matrix, "\r\n", "\r"))},
     "F6501: READ(matriz.txt)"},
    {"GaussjordanNulInAField",
     "gaussjordan",
     {.files = gaussjordan(std::string(" 1\0\0\r\n", 6) + gj_matrix)},
     "F6103: READ(MATRIZ.txt)"},
    {"GaussjordanNulsPastTheFields",
     "gaussjordan",
     {.files = gaussjordan(replace_all(gj_matrix, "\r\n", std::string("\0\0\r\n", 4)))},
     ""},
    {"InversaHighByteInAField", "inversa", {.files = inversa("\xA1" + inv_matrix)}, "F6103: READ(matriz.txt)"},
    {"EquacioHighBytesPastTheFields",
     "equacio",
     {.files = equacio(replace_all(eq_matrix, "\r\n", "\xA1\xFF\x80\r\n"), replace_all(eq_b, "\r\n", "\xDB\r\n")),
      .input = all_replies},
     ""},

    // A loop with a status over hostile records ends at the end of the file; an
    // in-memory record of length 0 takes no field.
    {"StatusLoopOverATenMebibyteLine",
     "status_cases",
     {.files = {{"in.txt", "  1.0  2.0\r\n" + ten_mib + "\r\n  3.0  4.0\r\n"}}, .env = {"CASE=read_loop"}},
     ""},
    {"StatusLoopOverBinaryJunk",
     "status_cases",
     {.files = {{"in.txt", std::string("\0\xFF\r\n\x80\x01\x02\n  1.0\r\r\n\0", 17)}}, .env = {"CASE=read_loop"}},
     ""},
    {"StatusLoopOverCrOnlyLineEnds",
     "status_cases",
     {.files = {{"in.txt", replace_all(gj_matrix, "\r\n", "\r")}}, .env = {"CASE=read_loop"}},
     ""},
    {"ListStatusLoopOverATenMebibyteLine",
     "status_cases",
     {.files = {{"in.txt", "1 2\r\n" + ten_mib + "\r\n3 4\r\n"}}, .env = {"CASE=list_read_loop"}},
     ""},
    {"ListStatusLoopOverBinaryJunk",
     "status_cases",
     {.files = {{"in.txt", std::string("\0\xFF\r\n'\x80\x01\x02\n  1.0\r\r\n\0", 18)}}, .env = {"CASE=list_read_loop"}},
     ""},
    {"ListStatusLoopOverAQuoteThatNeverEnds",
     "status_cases",
     {.files = {{"in.txt", "1 2\r\n'" + lines_of_text}}, .env = {"CASE=list_read_loop"}},
     ""},
    {"MemoryRecordOfLengthZero",
     "status_cases",
     {.files = {{"in.txt", ""}}, .env = {"CASE=memory_zero"}},
     "F6502: WRITE(memory)"},
    // List-directed READ of hostile records: a repeat count at and past its limit, a
    // quoted value that never ends, records of a megabyte and more.
    {"ListReadLargestRepeat", "list_read_cases", {.files = {{"in.txt", "2147483647*1.5\n"}}, .env = {"CASE=first"}}, ""},
    {"ListReadHugeRepeat",
     "list_read_cases",
     {.files = {{"in.txt", "99999999999999999999999999*1\n"}}, .env = {"CASE=first"}},
     "F6103: READ(in.txt)"},
    {"ListReadUnterminatedQuote",
     "list_read_cases",
     {.files = {{"in.txt", "1 2 3 'x\n" + lines_of_text}}, .env = {"CASE=file"}},
     "F6501: READ(in.txt)"},
    {"ListReadUnterminatedQuoteOnTheConsole", "list_read_cases", {.input = "'abc\n", .env = {"CASE=console"}},
     "F6501: READ(CON)"},
    {"ListReadMegabyteRecordPastItsData",
     "list_read_cases",
     {.files = {{"in.txt", one_megabyte_of_values}}, .env = {"CASE=many"}},
     "F6408: READ(in.txt)"},
    {"ListReadValueOfTenMebibytes", "list_read_cases", {.files = {{"in.txt", ten_mib}}, .env = {"CASE=first"}},
     "F6408: READ(in.txt)"},
    {"ListReadMegabyteRecordFirstValue",
     "list_read_cases",
     {.files = {{"in.txt", one_megabyte_of_values}}, .env = {"CASE=first"}},
     ""},

    // Every numbered unit in use, and one OPEN more.
    {"SixtyFourthUnit", "unit_limit", {}, "F6418: OPEN(one-too-many.txt)"},
};

// The names of the files that differ, with their sizes: some files are 10 MiB.
std::string differences(const std::map<std::string, std::string>& got, const std::map<std::string, std::string>& want) {
    std::string d;
    auto size = [](const std::map<std::string, std::string>& m, const std::string& name) {
        auto it = m.find(name);
        return it == m.end() ? std::string("none") : std::to_string(it->second.size()) + " bytes";
    };
    std::map<std::string, int> names;
    for (const auto& [name, bytes] : got) names[name];
    for (const auto& [name, bytes] : want) names[name];
    for (const auto& [name, unused] : names) {
        auto g = got.find(name), w = want.find(name);
        if (g == got.end() || w == want.end() || g->second != w->second)
            d += name + ": " + size(got, name) + " after the run, " + size(want, name) + " expected\n";
    }
    return d;
}

class Fault : public ::testing::TestWithParam<fault_case> {};

TEST_P(Fault, EndsInItsReportAndLeavesTheFilesAlone) {
    const fault_case& c = GetParam();
    const run_result r = run_program(c.program, c.options);

    if (*c.report == '\0') {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.status, 1);
        // The report's frame and fixed parts; the message is one line of free wording.
        const std::string head = std::string("\r\nrun-time error ") + c.report + "\r\n- ";
        EXPECT_TRUE(r.err.starts_with(head)) << r.err;
        EXPECT_TRUE(r.err.ends_with("\r\n")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 3) << r.err;
    }
    if (c.prompts >= 0) {
        std::size_t prompts = 0;
        for (std::size_t at = 0; (at = r.out.find("Pause - ", at)) != std::string::npos; ++at) ++prompts;
        EXPECT_EQ(prompts, static_cast<std::size_t>(c.prompts));
    }

    const std::map<std::string, std::string> expected = files_after(c.options, c.created);
    EXPECT_TRUE(r.files == expected) << differences(r.files, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fault, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<fault_case>& info) { return std::string(info.param.name); });

} // namespace
