// inversa end to end, with the replies to its pauses piped in: every display of the
// worked run, exchanges at J = 1 and later, the singular and the A(7,7) = 0 cases, the
// structure of a run on a general matrix, and the failures of its input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "matrix_runs.hpp"

namespace {

using namespace matrix_runs;

// "matriz.txt": row I in line I, by (F5.1,7(F6.1)).
std::string matriz(const grid& a) {
    std::string s;
    for (const auto& r : a) s += row(r, 5, 1, 6, 1) + "\r\n";
    return s;
}

// The 14 pauses answered with empty lines.
run_options input(const grid& a) { return {.files = {{"matriz.txt", matriz(a)}}, .input = std::string(14, '\n')}; }

void show_identity(console& c) {
    for (const auto& r : identity(7)) c.record(row(r, 5, 1));
    c.pause();
}

void show_step(console& c, const grid& a, const grid& id) {
    for (const auto& r : a) c.record(row(r, 5, 1, 9, 4));
    c.record("").record("");
    for (const auto& r : id) c.record(row(r, 5, 1, 9, 4));
    c.pause();
}

void show_backward(console& c, const grid& a) {
    for (const auto& r : a) c.record(row(r, 10, 5));
    c.pause();
}

// A whole run: the identity, the forward displays of A and ID, the backward displays of
// A for J = 7 down to 1, the stop.
std::string run_text(const std::vector<std::pair<grid, grid>>& forward, const std::vector<grid>& backward) {
    console c;
    show_identity(c);
    for (const auto& [a, id] : forward) show_step(c, a, id);
    for (const grid& a : backward) show_backward(c, a);
    return c.stop();
}

// Rows 1 to 3 of the worked run; its rows 4 to 7 are those of the identity.
const grid worked = identity_with(7, {{2, 4, 0}, {2, 5, 1}, {4, 9, 2}});

// A run whose A, from step 2 on, is the worked run's reduced one: the displays of A and
// ID after step 1, ID after the later forward steps, and the worked run's backward phase.
std::string reduced_run(const grid& step1, const grid& id1, const grid& id2) {
    const grid reduced = identity_with(7, {{2, 4, 0}, {0, 1, 1}, {0, 0, 1}});
    std::vector<std::pair<grid, grid>> forward = {{step1, id1}};
    forward.insert(forward.end(), 5, {reduced, id2});
    return run_text(forward, {reduced, reduced, reduced, reduced, identity_with(7, {{2, 4, 0}, {0, 1, 0}}),
                              identity_with(7, {{2, 0, 0}}), identity(7)});
}

TEST(Inversa, WorkedRunShowsEveryStep) {
    const run_result r = run("inversa", input(worked));
    const grid step1 = identity_with(7, {{2, 4, 0}, {0, 1, 1}, {0, 1, 2}});
    const grid id1 = identity_with(7, {{1, 0, 0}, {-1, 1, 0}, {-2, 0, 1}});
    // ID(3,1) is -1 after step 2: row 2 of ID, (-1, 1, 0), is taken off row 3 in every column.
    const grid id2 = identity_with(7, {{1, 0, 0}, {-1, 1, 0}, {-1, -1, 1}});
    EXPECT_EQ(r.out, reduced_run(step1, id1, id2));

    const auto s = screens(r.out);
    ASSERT_EQ(s.size(), 15u);
    EXPECT_EQ(s[0][0], " 1.0   .0   .0   .0   .0   .0   .0");
    EXPECT_EQ(s[2][9 + 2], "-1.0  -1.0000   1.0000    .0000    .0000    .0000    .0000");
    EXPECT_EQ(s[13][0], "  1.00000    .00000    .00000    .00000    .00000    .00000    .00000");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Rows 1 and 2 are exchanged in A and ID, then column 1 is cleared below row 1.
TEST(Inversa, ZeroPivotAtTheFirstStepTakesTheRowBelow) {
    const run_result r = run("inversa", input(identity_with(7, {{0, 1, 1}, {2, 4, 0}, {4, 9, 2}})));
    EXPECT_EQ(r.out, reduced_run(identity_with(7, {{2, 4, 0}, {0, 1, 1}, {0, 1, 2}}),
                                 identity_with(7, {{0, 1, 0}, {1, 0, 0}, {0, -2, 1}}),
                                 identity_with(7, {{0, 1, 0}, {1, 0, 0}, {-1, -2, 1}})));
    EXPECT_EQ(r.status, 0);
}

// A(2,2) becomes zero while A(1,2) is not: the row taken is row 3, below the pivot.
TEST(Inversa, ZeroPivotAtALaterStepTakesTheRowBelowNotAbove) {
    const run_result r = run("inversa", input(identity_with(7, {{2, 4, 0}, {1, 2, 1}, {0, 1, 1}})));
    EXPECT_EQ(r.out, reduced_run(identity_with(7, {{2, 4, 0}, {0, 0, 1}, {0, 1, 1}}),
                                 identity_with(7, {{1, 0, 0}, {-0.5f, 1, 0}, {0, 0, 1}}),
                                 identity_with(7, {{1, 0, 0}, {0, 0, 1}, {-0.5f, 1, 0}})));
    EXPECT_EQ(r.status, 0);
}

// Rows 1 and 2 equal: at J = 2 no row below has a non-zero element in column 2.
TEST(Inversa, SingularMatrixStopsWithMatrizNoRegular) {
    const run_result r = run("inversa", input(identity_with(7, {{1, 1}, {1, 1}})));
    console c;
    show_identity(c);
    show_step(c, identity_with(7, {{1, 1}, {0, 0}}), identity_with(7, {{1, 0}, {-1, 1}}));
    c.line("MATRIZ NO REGULAR");
    EXPECT_EQ(r.out, c.stop());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// The forward phase never tests A(7,7); the first backward step divides 0 by it.
TEST(Inversa, ZeroLastPivotIsAMathErrorAfterTheForwardDisplays) {
    grid a = identity(7);
    a[6][6] = 0.0f;
    const run_result r = run("inversa", input(a));
    console c;
    show_identity(c);
    for (int step = 1; step <= 6; ++step) show_step(c, a, identity(7));
    EXPECT_EQ(r.out, c.end());
    EXPECT_EQ(r.err, "\r\nrun-time error M6101: MATH\r\n- floating-point error: invalid\r\n");
    EXPECT_EQ(r.status, 1);
}

// 100.0 fills its F5.1 field: its "1" is the new-page control and "00.0" is shown. A
// field of blanks and the digit 3 is read as tenths.
TEST(Inversa, FullFirstFieldLosesItsFirstCharacterToCarriageControl) {
    run_options o = input(identity(7));
    o.files[0].second.replace(0, 11, "100.0     3");
    const run_result r = run("inversa", o);
    const grid a = identity_with(7, {{100, 0.3f}});
    std::vector<std::pair<grid, grid>> forward(6, {a, identity(7)});
    const grid cleared = identity_with(7, {{100}});
    EXPECT_EQ(r.out, run_text(forward, {a, a, a, a, a, cleared, identity(7)}));
    EXPECT_NE(r.out.find("\r\n\f\b \r00.0    .3000    .0000"), std::string::npos);
    EXPECT_EQ(r.status, 0);
}

// A general matrix: the run's shape, ID times the input is A after the forward phase,
// and the last display is the identity to five decimals.
TEST(Inversa, RegularMatrixRunsFourteenStepsAndReducesToTheIdentity) {
    grid a0(7, std::vector<float>(7));
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) a0[i][j] = i == j ? 8.0f : float((3 * i + 5 * j) % 3) - 1.0f;
    const run_result r = run("inversa", input(a0));
    ASSERT_EQ(r.status, 0);

    const auto s = screens(r.out);
    ASSERT_EQ(s.size(), 15u);
    std::size_t records = 0;
    for (std::size_t k = 0; k < 14; ++k) {
        const std::size_t expected = k == 0 ? 7 : k <= 6 ? 16 : 7;
        ASSERT_EQ(s[k].size(), expected) << "screen " << k;
        records += s[k].size();
    }
    EXPECT_EQ(records, 152u);
    EXPECT_TRUE(r.out.ends_with("\r\n\r\nStop - Program terminated.\r\n\r\n"));

    // A shown line: the first field less its carriage-control column, then fields of `w`.
    const auto values = [](const std::string& line, int first, int w) {
        std::vector<double> v{std::stod(line.substr(0, first))};
        for (std::size_t at = first; at < line.size(); at += w) v.push_back(std::stod(line.substr(at, w)));
        return v;
    };
    const auto& last_step = s[6];
    EXPECT_EQ(last_step[7], "");
    EXPECT_EQ(last_step[8], "");
    for (int i = 0; i < 7; ++i) {
        const std::vector<double> a = values(last_step[i], 4, 9);
        const std::vector<double> id = values(last_step[9 + i], 4, 9);
        for (int k = 0; k < 7; ++k) {
            // Shown to one decimal in column 1, to four elsewhere.
            double product = 0, tolerance = k == 0 ? 0.05 : 0.00005;
            for (int m = 0; m < 7; ++m) {
                product += id[m] * a0[m][k];
                tolerance += (m == 0 ? 0.05 : 0.00005) * std::fabs(a0[m][k]);
            }
            EXPECT_NEAR(product, a[k], tolerance + 1e-4) << "row " << i + 1 << ", column " << k + 1;
        }
    }
    for (int i = 0; i < 7; ++i) {
        const std::vector<double> a = values(s[13][i], 9, 10);
        for (int k = 0; k < 7; ++k) EXPECT_NEAR(a[k], i == k ? 1.0 : 0.0, 1e-5);
    }
}

TEST(Inversa, InputFailuresEndTheRunWithTheirReports) {
    const std::string full = matriz(worked);
    console shown_identity;
    show_identity(shown_identity);
    const failure cases[] = {
        {"no matriz.txt",
         {.input = std::string(14, '\n')},
         "",
         "\r\nrun-time error F6416: OPEN(matriz.txt)\r\n- ...\r\n"},
        {"six lines",
         {.files = {{"matriz.txt", full.substr(0, 6 * 43)}}, .input = std::string(14, '\n')},
         "",
         "\r\nrun-time error F6501: READ(matriz.txt)\r\n- ...\r\n"},
        {"a letter",
         {.files = {{"matriz.txt", "  2.0     x" + full.substr(11)}}, .input = std::string(14, '\n')},
         "",
         "\r\nrun-time error F6103: READ(matriz.txt)\r\n- ...\r\n"},
        // The pause reads the end of standard input; its report names the last statement.
        {"no replies",
         {.files = {{"matriz.txt", full}}},
         shown_identity.end(),
         "\r\nrun-time error F6501: WRITE(CON)\r\n- ...\r\n"},
    };
    expect_failures("inversa", cases);
}

} // namespace
