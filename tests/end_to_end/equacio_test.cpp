// equacio end to end, with the replies to its pauses piped in: the worked run and its
// exchange variant byte for byte, an exchange at a later step, the singular and the
// A(5,5) = 0 cases, a general system, and the failures of its input.
#include <gtest/gtest.h>

#include <string>

#include "matrix_runs.hpp"

namespace {

using namespace matrix_runs;

// A system as the rows of A with B(I) as a sixth value.
struct files {
    std::string matriz, b;
};

files of(const grid& system) {
    files f;
    for (const auto& r : system) {
        f.matriz += row({r.begin(), r.begin() + 5}, 5, 1, 6, 1) + "\r\n";
        f.b += F(r[5], 5, 1) + "\r\n";
    }
    return f;
}

// The five pauses answered with empty lines.
run_options input(const files& f) {
    return {.files = {{"matriz.txt", f.matriz}, {"b.txt", f.b}}, .input = std::string(5, '\n')};
}
run_options input(const grid& system) { return input(of(system)); }

void show(console& c, const grid& system, int w, int d) {
    for (const auto& r : system) c.record(row(r, 5, 1, w, d));
    c.pause();
}

// A whole run: the system as read, the four step displays, the solution, the stop.
std::string run_text(const grid& read, const std::vector<grid>& steps, const std::vector<float>& z) {
    console c;
    show(c, read, 6, 1);
    for (const grid& s : steps) show(c, s, 9, 4);
    for (const float v : z) c.record(F(v, 15, 10));
    return c.stop();
}

const grid worked = {
    {2, 1, 0, 1, 0, 8}, {4, 3, 1, 2, 0, 21}, {2, 2, 5, 2, 1, 34}, {0, 0, 8, 3, 3, 51}, {0, 0, 0, 1, 3, 19},
};

// The worked run's displays after each step; every value is exact.
std::vector<grid> worked_steps() {
    grid s = worked;
    s[1] = {0, 1, 1, 0, 0, 5};
    s[2] = {0, 1, 5, 1, 1, 26};
    std::vector<grid> steps = {s};
    s[2] = {0, 0, 4, 1, 1, 21};
    steps.push_back(s);
    s[3] = {0, 0, 0, 1, 1, 9};
    steps.push_back(s);
    s[4] = {0, 0, 0, 0, 2, 10};
    steps.push_back(s);
    return steps;
}

TEST(Equacio, WorkedRunShowsEveryStepAndTheSolution) {
    const run_result r = run("equacio", input(worked));
    EXPECT_EQ(r.out, run_text(worked, worked_steps(), {1, 2, 3, 4, 5}));

    const auto s = screens(r.out);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0][0], " 2.0   1.0    .0   1.0    .0   8.0");
    EXPECT_EQ(s[4][4], "  .0    .0000    .0000    .0000   2.0000  10.0000");
    EXPECT_EQ(s[5][0], "  1.0000000000");
    EXPECT_EQ(s[5][4], "  5.0000000000");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Equations 1 and 2 of the worked run, given the other way round: the exchange at J = 1
// gives the worked run's display after step 1, and the run goes on as that one.
TEST(Equacio, ZeroPivotAtTheFirstStepRejoinsTheWorkedRun) {
    const grid read = {
        {0, 1, 1, 0, 0, 5}, {2, 1, 0, 1, 0, 8}, {2, 2, 5, 2, 1, 34}, {0, 0, 8, 3, 3, 51}, {0, 0, 0, 1, 3, 19},
    };
    const run_result r = run("equacio", input(read));
    EXPECT_EQ(r.out, run_text(read, worked_steps(), {1, 2, 3, 4, 5}));
    EXPECT_EQ(r.status, 0);
}

// A(2,2) becomes zero while A(1,2) is not: equation 3, below the pivot, is taken.
TEST(Equacio, ZeroPivotAtALaterStepTakesTheEquationBelow) {
    const grid read = {
        {2, 1, 0, 0, 0, 4}, {2, 1, 1, 0, 0, 7}, {0, 1, 0, 0, 0, 2}, {0, 0, 0, 1, 0, 4}, {0, 0, 0, 0, 1, 5},
    };
    grid step1 = read;
    step1[1] = {0, 0, 1, 0, 0, 3};
    grid step2 = step1;
    step2[1] = read[2];
    step2[2] = step1[1];
    const run_result r = run("equacio", input(read));
    EXPECT_EQ(r.out, run_text(read, {step1, step2, step2, step2}, {1, 2, 3, 4, 5}));
    EXPECT_EQ(r.status, 0);
}

// Equations 1 and 2 equal: at J = 2 no equation below has a non-zero element in column 2.
TEST(Equacio, SingularSystemStopsWithMatrizNoRegular) {
    const grid read = {
        {1, 1, 0, 0, 0, 2}, {1, 1, 0, 0, 0, 2}, {0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 1}, {0, 0, 0, 0, 1, 1},
    };
    grid step1 = read;
    step1[1] = {0, 0, 0, 0, 0, 0};
    const run_result r = run("equacio", input(read));
    console c;
    show(c, read, 6, 1);
    show(c, step1, 9, 4);
    c.line("MATRIZ NO REGULAR");
    EXPECT_EQ(r.out, c.stop());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// The forward phase never tests A(5,5); the back substitution divides B(5) by it.
TEST(Equacio, ZeroLastPivotIsAMathErrorAfterTheStepDisplays) {
    grid read = {
        {1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 1},
    };
    const run_result r = run("equacio", input(read));
    console c;
    show(c, read, 6, 1);
    for (int step = 1; step <= 4; ++step) show(c, read, 9, 4);
    EXPECT_EQ(r.out, c.end());
    EXPECT_EQ(r.err, "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n");
    EXPECT_EQ(r.status, 1);
}

// -12.5 fills its F5.1 field and is shown without its sign. "    8" in b.txt is 0.8.
// Z(1) is -12.5 times the single-precision reciprocal of -12.5, which rounds to 1.
TEST(Equacio, FullFirstFieldLosesItsSignAndAValueWithoutPointIsTenths) {
    grid read = {
        {-12.5f, 0, 0, 0, 0, -12.5f}, {0, 1, 0, 0, 0, 0.8f}, {0, 0, 1, 0, 0, 3}, {0, 0, 0, 1, 0, 4}, {0, 0, 0, 0, 1, 5},
    };
    files f = of(read);
    f.b.replace(7, 5, "    8");
    const run_result r = run("equacio", input(f));
    EXPECT_EQ(r.out, run_text(read, {read, read, read, read}, {1, 0.8f, 3, 4, 5}));
    EXPECT_TRUE(r.out.starts_with("12.5    .0    .0    .0    .0 -12.5\r\n"));
    EXPECT_NE(r.out.find("\r\n   .8000000000\r\n"), std::string::npos);
    EXPECT_EQ(r.status, 0);
}

// A general system whose solution is (1, 2, 3, 4, 5): the run's shape and the solution
// to the accuracy of single precision.
// Values that are not exact show both rounding points. q = 0.1/3 updates B(2)
// unrounded, giving .8466667 (the stored X would give .8466666); Z(3) is 0.8 times the
// stored reciprocal of 1.2, .6666667 (a division would give .6666666). No rounding on
// the way is a tie, so the digits do not depend on the width of the evaluation.
TEST(Equacio, BTakesTheUnroundedQuotientAndZTheStoredReciprocal) {
    const grid read = {
        {3, 0, 0, 0, 0, 4.6f}, {0.1f, 1, 0, 0, 0, 1}, {0, 0, 1.2f, 0, 0, 0.8f}, {0, 0, 0, 1, 0, 4}, {0, 0, 0, 0, 1, 5},
    };
    const run_result r = run("equacio", input(read));
    const auto s = screens(r.out);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[1][1], "  .0   1.0000    .0000    .0000    .0000    .8467");
    const std::vector<std::string> solution(s[5].begin(), s[5].begin() + 5);
    EXPECT_EQ(solution, (std::vector<std::string>{"  1.5333330000", "   .8466667000", "   .6666667000",
                                                  "  4.0000000000", "  5.0000000000"}));
    EXPECT_EQ(r.status, 0);
}

TEST(Equacio, RegularSystemShowsThirtyRecordsAndFivePauses) {
    grid read(5, std::vector<float>(6));
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            read[i][j] = i == j ? 9.0f : float((2 * i + 3 * j) % 5) - 2.0f;
            read[i][5] += read[i][j] * float(j + 1);
        }
    }
    const run_result r = run("equacio", input(read));
    ASSERT_EQ(r.status, 0);
    const auto s = screens(r.out);
    ASSERT_EQ(s.size(), 6u);
    std::size_t records = 0;
    for (std::size_t k = 0; k < 5; ++k) records += s[k].size();
    ASSERT_EQ(s[5].size(), 8u); // the solution, the stop message and the two line ends
    EXPECT_EQ(records + 5, 30u);
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(std::stod(s[5][j]), j + 1, 1e-5);
    EXPECT_TRUE(r.out.ends_with("\r\nStop - Program terminated.\r\n\r\n"));
}

TEST(Equacio, InputFailuresEndTheRunWithTheirReports) {
    const files f = of(worked);
    const std::string replies(5, '\n');
    console shown_system;
    show(shown_system, worked, 6, 1);
    const failure cases[] = {
        {"no matriz.txt",
         {.files = {{"b.txt", f.b}}, .input = replies},
         "",
         "\r\nrun-time error F6416: OPEN(matriz.txt)\r\n- ...\r\n"},
        {"no b.txt",
         {.files = {{"matriz.txt", f.matriz}}, .input = replies},
         "",
         "\r\nrun-time error F6416: OPEN(b.txt)\r\n- ...\r\n"},
        {"three lines of matriz.txt",
         {.files = {{"matriz.txt", f.matriz.substr(0, 3 * 31)}, {"b.txt", f.b}}, .input = replies},
         "",
         "\r\nrun-time error F6501: READ(matriz.txt)\r\n- ...\r\n"},
        {"two lines of b.txt",
         {.files = {{"matriz.txt", f.matriz}, {"b.txt", f.b.substr(0, 2 * 7)}}, .input = replies},
         "",
         "\r\nrun-time error F6501: READ(b.txt)\r\n- ...\r\n"},
        {"a letter",
         {.files = {{"matriz.txt", f.matriz}, {"b.txt", "  8.0\r\n 2x.0\r\n"}}, .input = replies},
         "",
         "\r\nrun-time error F6103: READ(b.txt)\r\n- ...\r\n"},
        // The pause reads the end of standard input; its report names the last statement.
        {"no replies",
         {.files = {{"matriz.txt", f.matriz}, {"b.txt", f.b}}},
         shown_system.end(),
         "\r\nrun-time error F6501: WRITE(CON)\r\n- ...\r\n"},
    };
    expect_failures("equacio", cases);
}

} // namespace
