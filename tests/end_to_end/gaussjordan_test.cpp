// gaussjordan end to end: its two input files, the four blocks of INVER, the solution,
// and every way a run can fail; INVER alone, for other orders, through inver_cases.
#include <gtest/gtest.h>

#include <string>

#include "matrix_runs.hpp"

namespace {

using namespace matrix_runs;

// F4.1 records, one value each, with CR LF line ends.
std::string records(const std::vector<float>& values) {
    std::string s;
    for (const float v : values) s += F(v, 4, 1) + "\r\n";
    return s;
}

// "MATRIZ.txt" holds the matrix column by column.
std::string column_by_column(const grid& a) {
    std::vector<float> values;
    for (std::size_t j = 0; j < a.size(); ++j)
        for (const auto& r : a) values.push_back(r[j]);
    return records(values);
}

run_options files(const grid& a, const std::vector<float>& b) {
    return {.files = {{"MATRIZ.txt", column_by_column(a)}, {"B.txt", records(b)}}};
}

// The list-directed field of a whole number, 1 to 9999999 in magnitude.
std::string listed(int k) {
    const std::string t = std::to_string(k) + ".000000";
    return std::string(15 - t.size(), ' ') + t;
}

const std::string matriz_no_regular = "MATRIZ NO REGULAR\r\nStop - Program terminated.\r\n\r\n";

// The four blocks of INVER: A after the forward phase, INV after it, INV after the
// backward phase and the inverse.
void blocks(console& c, const grid& a, const grid& forward, const grid& backward, const grid& inverse) {
    c.line(
        "AH\xA1"
        " VA LA TRIANGULAR INFERIOR");
    for (const auto& r : a) c.record(row(r, 5, 1));
    c.line("EL TERMINO COMPLEMENTARIO TRAS TRIANGULAR SUPERIORMENTE");
    for (const auto& r : forward) c.record(row(r, 7, 3));
    c.line("EL TERMINO COMPLEMENTARIO TRAS DIAGONALIZAR");
    for (const auto& r : backward) c.record(row(r, 7, 2));
    c.line(
        "AH\xA1"
        " VA LA INVERSA");
    for (const auto& r : inverse) c.record(row(r, 7, 2));
}

TEST(Gaussjordan, IdentityRunShowsItsThirtySixLines) {
    const run_result r = run("gaussjordan", files(identity(5), {1, 2, 3, 4, 5}));
    EXPECT_EQ(r.out,
              "AH\xA1"
              " VA B\r\n"
              "       1.000000    0.000000E+00\r\n"
              "       2.000000    0.000000E+00\r\n"
              "       3.000000    0.000000E+00\r\n"
              "       4.000000    0.000000E+00\r\n"
              "       5.000000    0.000000E+00\r\n"
              "AH\xA1"
              " VA LA TRIANGULAR INFERIOR\r\n"
              " 1.0   .0   .0   .0   .0\r\n"
              "  .0  1.0   .0   .0   .0\r\n"
              "  .0   .0  1.0   .0   .0\r\n"
              "  .0   .0   .0  1.0   .0\r\n"
              "  .0   .0   .0   .0  1.0\r\n"
              "EL TERMINO COMPLEMENTARIO TRAS TRIANGULAR SUPERIORMENTE\r\n"
              " 1.000   .000   .000   .000   .000\r\n"
              "  .000  1.000   .000   .000   .000\r\n"
              "  .000   .000  1.000   .000   .000\r\n"
              "  .000   .000   .000  1.000   .000\r\n"
              "  .000   .000   .000   .000  1.000\r\n"
              "EL TERMINO COMPLEMENTARIO TRAS DIAGONALIZAR\r\n"
              "  1.00    .00    .00    .00    .00\r\n"
              "   .00   1.00    .00    .00    .00\r\n"
              "   .00    .00   1.00    .00    .00\r\n"
              "   .00    .00    .00   1.00    .00\r\n"
              "   .00    .00    .00    .00   1.00\r\n"
              "AH\xA1"
              " VA LA INVERSA\r\n"
              "  1.00    .00    .00    .00    .00\r\n"
              "   .00   1.00    .00    .00    .00\r\n"
              "   .00    .00   1.00    .00    .00\r\n"
              "   .00    .00    .00   1.00    .00\r\n"
              "   .00    .00    .00    .00   1.00\r\n"
              "AH\xA1"
              " VA LA SOLUCION\r\n"
              "       1.000000\r\n"
              "       2.000000\r\n"
              "       3.000000\r\n"
              "       4.000000\r\n"
              "       5.000000\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// A(1,1) is zero: rows 1 and 2 are exchanged in A and INV, then column 1 is cleared
// below with the multiplier 0.5; the inverse and the solution are those of the input.
TEST(Gaussjordan, ZeroPivotIsReplacedByTheFirstRowBelowIt) {
    const grid a = identity_with(5, {{0, 2, 0}, {2, 0, 0}, {1, 1, 1}});
    const run_result r = run("gaussjordan", files(a, {2, 4, 6, 1, 1}));

    console c;
    c.line(
        "AH\xA1"
        " VA B");
    for (const int b : {2, 4, 6, 1, 1}) c.line(listed(b) + "    0.000000E+00");
    const grid forward = identity_with(5, {{0, 1, 0}, {1, 0, 0}, {-0.5f, -0.5f, 1}});
    blocks(c, identity_with(5, {{2, 0, 0}, {0, 2, 0}}), forward, forward,
           identity_with(5, {{0, 0.5f, 0}, {0.5f, 0, 0}, {-0.5f, -0.5f, 1}}));
    c.line(
        "AH\xA1"
        " VA LA SOLUCION");
    for (const int x : {2, 1, 3, 1, 1}) c.line(listed(x));
    EXPECT_EQ(r.out, c.end());
    EXPECT_EQ(r.status, 0);
}

// A tridiagonal matrix whose solution is all ones: the stored multipliers and the
// rounding after each term of X(J) leave three components just below 1, and the
// list-directed output shows them in exponent form.
TEST(Gaussjordan, SingleRoundingShowsInTheSolution) {
    grid a = identity(5);
    for (int i = 0; i < 5; ++i) {
        a[i][i] = 4;
        if (i > 0) a[i][i - 1] = a[i - 1][i] = 1;
    }
    const run_result r = run("gaussjordan", files(a, {5, 6, 6, 6, 5}));
    EXPECT_TRUE(
        r.out.ends_with("AH\xA1"
                        " VA LA INVERSA\r\n"
                        "   .27   -.07    .02   -.01    .00\r\n"
                        "  -.07    .29   -.08    .02   -.01\r\n"
                        "   .02   -.08    .29   -.08    .02\r\n"
                        "  -.01    .02   -.08    .29   -.07\r\n"
                        "   .00   -.01    .02   -.07    .27\r\n"
                        "AH\xA1"
                        " VA LA SOLUCION\r\n"
                        "   9.999999E-01\r\n"
                        "   9.999999E-01\r\n"
                        "       1.000000\r\n"
                        "   9.999999E-01\r\n"
                        "       1.000000\r\n"))
        << r.out;
    EXPECT_EQ(r.status, 0);
}

// Rows 1 and 2 equal: row 2 becomes zero, the second pivot has no replacement below.
TEST(Gaussjordan, SingularMatrixStopsAfterB) {
    const run_result r = run("gaussjordan", files(identity_with(5, {{1, 0}, {1, 0}}), {1, 2, 3, 4, 5}));
    console c;
    c.line(
        "AH\xA1"
        " VA B");
    for (const int b : {1, 2, 3, 4, 5}) c.line(listed(b) + "    0.000000E+00");
    c.line("MATRIZ NO REGULAR");
    EXPECT_EQ(r.out, c.stop());
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Columns 5 to 8 of a record are not read: -12.5 is -12.0, and B shows it so.
TEST(Gaussjordan, ValueWiderThanFourColumnsIsReadFromTheFirstFour) {
    run_options o = files(identity(5), {0, 2, 3, 4, 5});
    o.files[1].second = "-12.5\r\n" + records({2, 3, 4, 5});
    const run_result r = run("gaussjordan", o);
    EXPECT_TRUE(
        r.out.starts_with("AH\xA1"
                          " VA B\r\n     -12.000000    0.000000E+00\r\n"))
        << r.out;
    EXPECT_TRUE(
        r.out.ends_with("VA LA SOLUCION\r\n     -12.000000\r\n       2.000000\r\n"
                        "       3.000000\r\n       4.000000\r\n       5.000000\r\n"))
        << r.out;
    EXPECT_EQ(r.status, 0);
}

// Each failure is reported before anything is shown; a missing file is left behind empty.
TEST(Gaussjordan, InputFailuresEndTheRunWithTheirReports) {
    const std::string matriz = column_by_column(identity(5));
    const std::string b = records({1, 2, 3, 4, 5});
    const failure cases[] = {
        {"no files", {}, "", "\r\nrun-time error F6501: READ(MATRIZ.txt)\r\n- ...\r\n", {"MATRIZ.txt"}},
        {"no B.txt",
         {.files = {{"MATRIZ.txt", matriz}}},
         "",
         "\r\nrun-time error F6501: READ(B.txt)\r\n- ...\r\n",
         {"B.txt"}},
        {"24 matrix records",
         {.files = {{"MATRIZ.txt", matriz.substr(0, 24 * 6)}, {"B.txt", b}}},
         "",
         "\r\nrun-time error F6501: READ(MATRIZ.txt)\r\n- ...\r\n"},
        {"4 records of B",
         {.files = {{"MATRIZ.txt", matriz}, {"B.txt", b.substr(0, 4 * 6)}}},
         "",
         "\r\nrun-time error F6501: READ(B.txt)\r\n- ...\r\n"},
        {"letters in the matrix",
         {.files = {{"MATRIZ.txt", "abcd\r\n" + matriz}, {"B.txt", b}}},
         "",
         "\r\nrun-time error F6103: READ(MATRIZ.txt)\r\n- ...\r\n"},
        {"two points in B",
         {.files = {{"MATRIZ.txt", matriz}, {"B.txt", "1.2.\r\n" + b}}},
         "",
         "\r\nrun-time error F6103: READ(B.txt)\r\n- ...\r\n"},
    };
    expect_failures("gaussjordan", cases);
}

// inver_cases: the order in the first record by (I2), then the rows by (8(F8.3)).
run_options inver_input(const grid& a) {
    std::string s = (a.size() < 10 ? " " : "") + std::to_string(a.size()) + "\r\n";
    for (const auto& r : a) s += row(r, 8, 3) + "\r\n";
    return {.files = {{"inver.txt", s}}};
}

TEST(Inver, OrderOneDividesByItsElement) {
    const run_result r = run("inver_cases", inver_input({{4}}));
    console c;
    blocks(c, {{4}}, {{1}}, {{1}}, {{0.25f}});
    EXPECT_EQ(r.out, c.end());
    EXPECT_EQ(r.status, 0);
}

// The search goes past a zero in row 2, and at J = 2 again takes the row below.
TEST(Inver, ZeroPivotsTakeTheFirstRowBelowWithANonZeroElement) {
    const run_result r = run("inver_cases", inver_input({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}));
    console c;
    const grid inverse = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    blocks(c, identity(3), inverse, inverse, inverse);
    EXPECT_EQ(r.out, c.end());
    EXPECT_EQ(r.status, 0);
}

// A zero pivot with non-zero elements only above it in its column is not replaced.
TEST(Inver, SingularMatricesStopBeforeAnyBlock) {
    const grid cases[] = {
        {{0}},
        {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, // rows 1 and 3 equal: row 3 becomes zero
        {{1, 1}, {1, 1}},
    };
    for (const grid& a : cases) {
        const run_result r = run("inver_cases", inver_input(a));
        EXPECT_EQ(r.out, matriz_no_regular);
        EXPECT_EQ(r.status, 0);
    }
}

// With seven values a row the format reverts to its group: five values, then two, each
// record with its own carriage-control character.
TEST(Inver, OrderSevenRowsGoOnInASecondRecord) {
    grid a = identity(7);
    grid inverse = identity(7);
    for (int i = 0; i < 7; ++i) {
        a[i][i] = float(i + 1);
        inverse[i][i] = 1.0f / float(i + 1);
    }
    const run_result r = run("inver_cases", inver_input(a));
    console c;
    const auto block = [&c](const char* heading, const grid& m, int w, int d) {
        c.line(heading);
        for (const auto& values : m) {
            c.record(row({values.begin(), values.begin() + 5}, w, d));
            c.record(row({values.begin() + 5, values.end()}, w, d));
        }
    };
    block(
        "AH\xA1"
        " VA LA TRIANGULAR INFERIOR",
        a, 5, 1);
    block("EL TERMINO COMPLEMENTARIO TRAS TRIANGULAR SUPERIORMENTE", identity(7), 7, 3);
    block("EL TERMINO COMPLEMENTARIO TRAS DIAGONALIZAR", identity(7), 7, 2);
    block(
        "AH\xA1"
        " VA LA INVERSA",
        inverse, 7, 2);
    EXPECT_EQ(r.out, c.end());
    // 1/3, 1/6 and 1/7 in single precision, to two decimals.
    EXPECT_NE(r.out.find("\r\n   .00    .00    .33    .00    .00\r\n   .00    .00\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n   .00    .00    .00    .00    .00\r\n   .17    .00\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n   .00    .00    .00    .00    .00\r\n   .00    .14\r\n"), std::string::npos);
    EXPECT_EQ(r.status, 0);
}

} // namespace
