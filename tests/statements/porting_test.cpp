// The types a ported program declares its variables with: LOGICAL from bool, and what
// each gives as an item, in-process on in-memory records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "textio/textio.hpp"

namespace {

using textio::format;
using textio::IOSTAT;
using textio::logical1;
using textio::logical4;

// What a WRITE of one item into a record of `length` puts there, list-directed or by
// `f`.
template <class T>
std::string written(const T& value, std::size_t length = 20) {
    std::string record(length, '#');
    EXPECT_EQ(textio::WRITE(record, IOSTAT).item(value).end().number(), 0);
    return record;
}
template <class T>
std::string written(const T& value, const textio::format_view& f, std::size_t length = 4) {
    std::string record(length, '#');
    EXPECT_TRUE(textio::WRITE(record, f, IOSTAT).item(value).end().ok());
    return record;
}

// A bool converts to each LOGICAL and back, true stored as 1; an integer only explicitly.
static_assert(logical4(true).value == 1 && logical1(false).value == 0);
static_assert(bool(logical4{7}) && !bool(logical4{}));
static_assert(std::is_convertible_v<bool, logical4> && std::is_convertible_v<logical4, bool>);
static_assert(!std::is_convertible_v<int, logical4> && std::is_constructible_v<logical4, int>);

// READ, WRITE, their items and end() cannot throw, so that a function whose statements
// end normally keeps no unwinding path for them.
static_assert(noexcept(textio::WRITE(textio::CON, format<"(F5.1)">).item(1.0f).item("A").end()));
static_assert(noexcept(textio::READ(20).item(std::declval<float&>()).end()));
constexpr textio::record_number first_record = textio::REC(1);
static_assert(noexcept(textio::WRITE(20, first_record, IOSTAT).item(1).end()));
static_assert(noexcept(textio::READ(20, textio::UNFORMATTED).item(std::declval<double&>()).end()));

TEST(Porting, BoolIsALogicalItem) {
    // List-directed and by L, as a LOGICAL is; never as an integer (I is 6208, a LOGICAL under I).
    EXPECT_EQ(written(true), " T                  ");
    EXPECT_EQ(written(false), " F                  ");
    EXPECT_EQ(written(logical4(true)), written(true));
    EXPECT_EQ(written(true, format<"(L2)">), " T  ");
    EXPECT_EQ(written(false, format<"(L1)">), "F   ");
    std::string record(4, '#');
    EXPECT_EQ(textio::WRITE(record, format<"(I2)">, IOSTAT).item(true).end(), textio::error::logical_needs_l);

    // INQUIRE's EXIST assigned to a LOGICAL, as the original assigns it.
    logical4 THERE = textio::INQUIRE("no such file.txt").EXIST;
    EXPECT_FALSE(THERE);

    // A READ into a bool takes a LOGICAL's forms; a failed one keeps the value.
    bool B = false;
    textio::READ(" .TRUE.", format<"(L7)">).item(B).end();
    EXPECT_TRUE(B);
    textio::READ("F").item(B).end();
    EXPECT_FALSE(B);
    B = true;
    EXPECT_EQ(textio::READ("2", format<"(L1)">, IOSTAT).item(B).end(), textio::error::input_bad_character);
    EXPECT_TRUE(B);
}

using textio::real;

static_assert(sizeof(real) == sizeof(float) && std::is_trivially_copyable_v<real>);
// A REAL constant is taken at compile time, as it is.
constexpr real E = 1.0E-7f;
static_assert(E.single() == 1.0E-7f);

real half(const real& X) { return X / 2; }
void square(const real& X, real& Y) { Y = X * X; }

// Each REAL result beside the store() the numeric model writes for it.
TEST(Porting, RealCarriesInDoubleAndRoundsOnceWhereItIsStored) {
    const real A = 16777216.0f, B = 1.0f, T = 1.0f / 3, Q = 0.1f;
    real X;
    const struct {
        const char* name;
        real value;
        float stored;
    } cases[] = {
        // 2^24 + 1 - 2^24 is 1 in double, 0 in single.
        {"SumCarried", A + B - A, textio::store(double(A) + B - A)},
        {"ProductExact", T * T * 9.0f, textio::store(double(T) * T * 9.0f)},
        {"ReturnedRounded", half(T), textio::store(double(T) / 2)},
        {"IntegerExact", real(16777217), 16777216.0f},
        {"IntegerOperand", Q * 16777217, textio::store(double(Q) * 16777217)},
        {"FloatConstant", Q * 3.0f, textio::store(double(Q) * 3.0f)},
        // A double constant is DOUBLE PRECISION: its operation is another one.
        {"DoubleConstant", real(1.0) / 3 * 0.1, textio::store(1.0 / 3.0f * 0.1)},
        {"Compound", (X = T, X += Q, X), textio::store(double(T) + Q)},
        {"Passed", (square(T + Q, X), X),
         textio::store(double(textio::store(double(T) + Q)) * textio::store(double(T) + Q))},
        {"Sqrt", textio::SQRT(T), textio::store(textio::SQRT(double(T)))},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.single(), c.stored) << c.name;
    EXPECT_NE(real(A + B - A).single(), A.single() + B.single() - A.single());
}

TEST(Porting, RealIsAnItemAndAnElement) {
    textio::vector<real, 3> V;
    textio::matrix<real, 2, 2> M;
    V(2) = 2.5f;
    M(2, 1) = V(2) * 3;
    EXPECT_EQ(M.element[1].single(), 7.5f);
    EXPECT_EQ(written(M(2, 1)), written(7.5f));
    EXPECT_EQ(written(V(2), format<"(F5.2)">, 5), " 2.50");

    real X = -1.0f;
    textio::READ("  3.25").item(X).end();
    EXPECT_EQ(X.single(), 3.25f);
    textio::READ("1.5E1", format<"(E5.0)">).item(V(1)).end();
    EXPECT_EQ(V(1).single(), 15.0f);
}

// The guide's differences and initialisers, as a ported program sees them.
TEST(Porting, TheGuidesDifferencesAndInitialisersHold) {
    const struct {
        float x;
        const char* f51;
    } fields[] = {{0.25f, "   .3"}, {-0.25f, "  -.3"}, {0.5f, "   .5"}, {0.0f, "   .0"}};
    for (const auto& c : fields) EXPECT_EQ(written(c.x, format<"(F5.1)">, 5), c.f51) << c.x;
    EXPECT_EQ(written(1.0f / 3, format<"(F15.10)">, 15), "    .3333333000");
    float X = 0;
    textio::READ("1\t5", format<"(BZ,F3.0)">).item(X).end();
    EXPECT_EQ(X, 105.0f);

    const textio::matrix<real, 2, 2> A{{1.0f, 3.0f, 2.0f, 4.0f}};
    const textio::vector<std::int32_t, 3> V{{1, 2, 3}};
    EXPECT_EQ(A(1, 2).single(), 2.0f);
    EXPECT_EQ(A(2, 1).single(), 3.0f);
    EXPECT_EQ(written(V(3), format<"(I4)">), "   3");
}

// A std::array of char is character storage, as a char array is: all N characters.
TEST(Porting, StdArrayOfCharIsACharacterItem) {
    std::array<char, 5> NAME{'A', 'B', ' ', ' ', ' '};
    EXPECT_EQ(written(NAME, format<"(A,'|')">, 6), "AB   |");
    EXPECT_EQ(written(NAME, format<"(A3)">), "AB  ");
    textio::READ("XYZ", format<"(A3)">).item(NAME).end();
    EXPECT_EQ(std::string_view(NAME.data(), 5), "XYZ  ");
}

using textio::character;

// Assignment cuts or pads with blanks, at compile time as at run time.
static_assert(std::string_view(character<5>("AB")) == "AB   " && std::string_view(character<2>("ABC")) == "AB");
static_assert(std::string_view(character<3>()) == "   ");
static_assert(character<3>("AB") == "AB" && "AB " == character<5>("AB") && character<2>("AB") == character<6>("AB"));
static_assert(character<3>("AB") < "AB!" && character<3>("A") > "A\t"); // by code, the blank padding included
static_assert(std::string_view(character<2>("AB") + "CD" + character<1>("E")) == "ABCDE");
static_assert(textio::LEN(character<7>()) == 7 && textio::INDEX("OBS.TX", ".T") == 4);
static_assert(textio::INDEX("ABC", "D") == 0 && textio::INDEX("ABC", "") == 1);
static_assert(textio::ICHAR(textio::CHAR(200)) == 200 && textio::CHAR(65) == "A" && textio::ICHAR("") == 0);

// A result kept as a std::string: a view of a temporary would not outlast its table.
struct text : std::string {
    template <class T>
    text(const T& v) : std::string(std::string_view(v)) {}
};

// Assignment and comparison with blank padding, substrings, and a character variable as
// an item of every statement: A editing, list-directed, and as in-memory records.
TEST(Porting, CharacterIsBlankPaddedText) {
    character<8> NAME = std::string("OBS");
    const character<4> EXT = ".TXT";
    const struct {
        const char* what;
        text result;
        std::string_view expected;
    } cases[] = {
        {"from a std::string", NAME, "OBS     "},
        {"substring", NAME(2, 3), "BS"},
        {"substring beyond the variable", NAME(0, 99), "OBS     "},
        {"substring J below I", NAME(3, 2), ""},
        {"concatenation", character<12>(NAME + EXT), "OBS     .TXT"},
        {"TRIM", textio::TRIM(NAME), "OBS"},
        {"from INDEX", NAME(textio::INDEX(NAME, "S"), textio::LEN(NAME)), "S     "},
        {"A, the whole variable", written(NAME, format<"(A,'|')">, 9), "OBS     |"},
        {"A3", written(NAME, format<"(A3)">), "OBS "},
        {"A10, blanks before", written(EXT, format<"(A6)">, 6), "  .TXT"},
        {"list-directed", written(EXT, 6), " .TXT "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;

    NAME(4, 8) = EXT; // NAME(4:8) = '.TXT': padded to 5
    EXPECT_EQ(std::string_view(NAME), "OBS.TXT ");
    NAME(2, 5) = NAME(1, 4); // overlapping, as if through a copy
    EXPECT_EQ(std::string_view(NAME), "OOBS.XT ");
    EXPECT_TRUE(NAME(2, 4) == "OBS" && NAME(2, 5) != "OBS" && NAME(2, 4) < EXT(2, 4));

    // READ into a variable and into a substring: A pads a short field with blanks.
    textio::READ("XY", format<"(A2)">).item(NAME).end();
    EXPECT_EQ(std::string_view(NAME), "XY      ");
    textio::READ("'Q R'").item(NAME(3, 5)).end();
    EXPECT_EQ(std::string_view(NAME), "XYQ R   ");

    // The variable as in-memory records: WRITE fills it with blanks, READ takes it.
    character<10> LINE;
    textio::WRITE(LINE, format<"(I4)">).item(42).end();
    EXPECT_EQ(std::string_view(LINE), "  42      ");
    std::int32_t N = 0;
    textio::READ(LINE, format<"(I4)">).item(N).end();
    EXPECT_EQ(N, 42);
}

// INQUIRE's NAME is a CHARACTER*260: its item is the name and blanks, never NULs.
TEST(Porting, InquiresTextResultsAreCharacterValues) {
    const textio::inquire_result R = textio::INQUIRE("missing.txt");
    EXPECT_EQ(textio::TRIM(R.NAME), "missing.txt");
    EXPECT_EQ(written(R.NAME, format<"(A13)">, 13), "missing.txt  ");
    EXPECT_EQ(written(R.NAME, 262), " missing.txt" + std::string(250, ' '));
    const character<12> ACC = R.ACCESS;
    EXPECT_TRUE(ACC == "UNDEFINED" && R.NAME == "missing.txt");
}

} // namespace
