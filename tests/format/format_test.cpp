// The format parser: texts to element lists, errors with their offsets, and garbage.
#include "textio/format.hpp"
#include "textio/runtime_format.hpp"

#include <gtest/gtest.h>

#include "harness.hpp"

#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using textio::edit_kind;
using textio::element;
using textio::format_error;
using textio::format_view;

// One word per element: "F5.1", "E10.3E2" ("E10.3" without Ee), "I5.1", "Z4.1", "A0", "3(" and "3[" (held) for group
// starts, ")" and "]" for group ends, ")@1" for the format end and its reversion point,
// <text> for a literal as written.
std::string word(const element& e, std::string_view text) {
    const std::string w = std::to_string(e.width);
    const std::string wd = w + "." + std::to_string(e.digits);
    const std::string exponent = e.exponent > 0 ? "E" + std::to_string(e.exponent) : ""; // 0: not written
    switch (e.kind) {
    case edit_kind::F: return "F" + wd;
    case edit_kind::D: return "D" + wd;
    case edit_kind::E: return "E" + wd + exponent;
    case edit_kind::G: return "G" + wd + exponent;
    case edit_kind::I: return "I" + wd;
    case edit_kind::L: return "L" + w;
    case edit_kind::A: return "A" + w;
    case edit_kind::Z: return "Z" + wd;
    case edit_kind::group_start: return std::to_string(e.repeat) + (e.held_group ? "[" : "(");
    case edit_kind::group_end: return e.held_group ? "]" : ")";
    case edit_kind::record_end: return "/";
    case edit_kind::format_end: return ")@" + std::to_string(e.reversion_point);
    case edit_kind::literal: return "<" + std::string(text.substr(e.digits, e.width)) + ">";
    case edit_kind::hollerith: return w + "H<" + std::string(text.substr(e.digits, e.width)) + ">";
    case edit_kind::X: return w + "X";
    case edit_kind::T: return "T" + w;
    case edit_kind::TL: return "TL" + w;
    case edit_kind::TR: return "TR" + w;
    case edit_kind::P: return std::to_string(e.repeat) + "P";
    case edit_kind::SP: return "SP";
    case edit_kind::SS: return "SS";
    case edit_kind::S: return "S";
    case edit_kind::BN: return "BN";
    case edit_kind::BZ: return "BZ";
    case edit_kind::colon: return ":";
    case edit_kind::dollar: return "$";
    }
    return "?";
}

std::string words(format_view f) {
    std::string s;
    for (std::size_t i = 0; i < f.size; ++i) s += (i ? " " : "") + word(f.elements[i], f.text);
    return s;
}

// Parsing into an array of exactly `capacity` elements on the heap, so that a write
// past its end is caught by the address sanitizer.
struct parsed {
    std::string_view text;
    std::vector<element> elements;
    textio::parse_result result;

    parsed(std::string_view t, std::size_t capacity = 64) : text(t), elements(capacity) {
        result = textio::parse_format(text, elements.data(), capacity);
    }
    format_view view() const { return {elements.data(), result.size, text}; }
};

std::string nested(int depth) { return "(" + std::string(depth, '(') + "I1" + std::string(depth, ')') + ")"; }

TEST(FormatParser, WellFormedTextsGiveTheirElements) {
    const struct {
        std::string_view text;
        const char* elements;
    } cases[] = {
        // The programs' formats.
        {"(F5.1,7(F6.1))", "F5.1 7( F6.1 ) )@1"},
        {"(7(F10.5))", "7( F10.5 ) )@0"},
        {"(F4.1)", "F4.1 )@0"},
        {"(/)", "/ )@-1"},
        // Blanks outside literals and the case of letters do not matter.
        {"  ( f 5 . 1 , 1 2 ( e10.3e3 ) )  ", "F5.1 12( E10.3E3 ) )@1"},
        {"(tl5,Tr2,t7,sp,Ss,bn,bZ,4x,I1)", "TL5 TR2 T7 SP SS BN BZ 4X I1.1 )@0"},
        // Every data edit descriptor; omitted operands take their defaults.
        {"(E12.4,E12.4E2,G10.3,G10.3E3,D20.12,F5.0)", "E12.4 E12.4E2 G10.3 G10.3E3 D20.12 F5.0 )@0"},
        {"(I5,I5.3,I,L2,L,A,A10,Z,Z8,Z8.3)", "I5.1 I5.3 I0.1 L2 L0 A0 A10 Z0.1 Z8.1 Z8.3 )@0"},
        // A repeated descriptor is a held group, which reversion passes over.
        {"(3F5.1)", "3[ F5.1 ] )@0"},
        {"(I2,3(F5.1),2I3)", "I2.1 3( F5.1 ) 2[ I3.1 ] )@1"},
        // Reversion: the last group standing directly in the format, nested ones aside.
        {"(I1,2(I2,3(I3)),I4)", "I1.1 2( I2.1 3( I3.1 ) ) I4.1 )@1"},
        {"((I1),(I2))", "1( I1.1 ) 1( I2.1 ) )@3"},
        {"(I2,3('x'),I3)", "I2.1 3( <x> ) I3.1 )@1"},
        // No data edit descriptor to revert to: none in the format, or none after the group.
        {"()", ")@-1"},
        {"(I2,3('x'))", "I2.1 3( <x> ) )@-1"},
        {"('Prompt: ',$)", "<Prompt: > $ )@-1"},
        // Literals as written, doubled quotes and the other quote included; blanks kept.
        {R"(('it''s'," say ""a"" ",'"',''))", R"(<it''s> < say ""a"" > <"> <> )@-1)"},
        // Commas are optional next to "/" and ":" and after kP.
        {"(I1/I2//I3:I4,/,:)", "I1.1 / I2.1 / / I3.1 : I4.1 / : )@0"},
        {"(2PF10.3,-1P,F5.1,+0P3F2.0)", "2P F10.3 -1P F5.1 0P 3[ F2.0 ] )@0"},
        {"(/F5.1)", "/ F5.1 )@0"},
        // Hollerith text: n characters after the H as they stand, in either case; blanks
        // in the count are ignored. S alone is the default sign rule.
        {"(5HHELLO,1H',3H),(,2H  ,I1)", "5H<HELLO> 1H<'> 3H<),(> 2H<  > I1.1 )@0"},
        {R"((1 2hAbc'd"efghij,s,Sp,sS,S P))", R"(12H<Abc'd"efghij> S SP SS SP )@-1)"},
        // Empty groups and the bounds of operands.
        {"(2())", "2( ) )@-1"},
        {"(32767X,A32767,-32767P,E32767.32767E32767)", "32767X A32767 -32767P E32767.32767E32767 )@0"},
        // Walks before the first data edit descriptor, colon or "/" of up to 2^24 steps,
        // and any walk after one, are the scanner's to bound.
        {"(2(TL1),I5)", "2( TL1 ) I5.1 )@0"},
        {"(8191(1023(TL1)),1023(TL1),I1)", "8191( 1023( TL1 ) ) 1023( TL1 ) I1.1 )@5"},
        {"(I1,32767(32767(32767(TL1))))", "I1.1 32767( 32767( 32767( TL1 ) ) ) )@-1"},
        {"(:,32767(32767(32767(TL1))),I1)", ": 32767( 32767( 32767( TL1 ) ) ) I1.1 )@1"},
        {"(/,32767(32767(32767(TL1))))", "/ 32767( 32767( 32767( TL1 ) ) ) )@-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const parsed p(c.text);
        ASSERT_TRUE(p.result) << static_cast<int>(p.result.error) << " at " << p.result.offset;
        EXPECT_EQ(words(p.view()), c.elements);
    }
}

// Malformed texts, the error the parser finds and its offset.
const struct malformed_case {
    std::string_view text;
    format_error error;
    std::size_t offset;
} malformed[] = {
    {"", format_error::unexpected_end, 0},
    {"   ", format_error::unexpected_end, 3},
    {"F5.1", format_error::expected_open, 0},
    {"(F5.1", format_error::unexpected_end, 5},
    {"(F5.1,7(F6.1)", format_error::unexpected_end, 13},
    {"('abc)", format_error::unexpected_end, 6},
    {"('it'')", format_error::unexpected_end, 7},
    {"(F5.1 F6.1)", format_error::expected_separator, 6},
    {"('x'F5.1)", format_error::expected_separator, 4},
    {"($F5.1)", format_error::expected_separator, 2},
    {"(F10.3E2)", format_error::expected_separator, 6},
    {"(I.3)", format_error::expected_separator, 2},
    {"(F5.1,)", format_error::expected_item, 6},
    {"(,F5.1)", format_error::expected_item, 1},
    {"(F5.1,,F6.1)", format_error::expected_item, 6},
    {"(/,)", format_error::expected_item, 3},
    {"(Q5)", format_error::expected_item, 1},
    {"(SQ)", format_error::expected_separator, 2},
    {"(5HABC", format_error::unexpected_end, 6},
    {"(5HABC)", format_error::unexpected_end, 7},
    {"(0HA)", format_error::number_out_of_range, 1},
    {"(-2HAB)", format_error::misplaced_count, 3},
    {"(2HABF5.1)", format_error::expected_separator, 5},
    {"(B)", format_error::expected_item, 2},
    {std::string_view("(\0)", 3), format_error::expected_item, 1},
    {"(F5)", format_error::expected_period, 3},
    {"(F.1)", format_error::expected_number, 2},
    {"(F5.)", format_error::expected_number, 4},
    {"(E10.3E)", format_error::expected_number, 7},
    {"(X)", format_error::expected_number, 1},
    {"(P)", format_error::expected_number, 1},
    {"(TL)", format_error::expected_number, 3},
    {"(F0.1)", format_error::number_out_of_range, 2},
    {"(F32768.1)", format_error::number_out_of_range, 2},
    {"(E9.2E0)", format_error::number_out_of_range, 6},
    {"(99999999999999999999999X)", format_error::number_out_of_range, 1},
    {"(0X)", format_error::number_out_of_range, 1},
    {"( 0 (F5.1))", format_error::number_out_of_range, 2},
    {"(-32768P)", format_error::number_out_of_range, 2},
    {"(3/)", format_error::misplaced_count, 2},
    {"(2'x')", format_error::misplaced_count, 2},
    {"(-2X)", format_error::misplaced_count, 3},
    {"(+2F5.1)", format_error::misplaced_count, 3},
    {"(F5.1))", format_error::trailing_text, 6},
    {"(F5.1) x", format_error::trailing_text, 7},
    // Every walk passes more than 2^24 elements before its first item: at the item that
    // takes it past them.
    {"(32767(32767(32767(32767(TL1)))),I5)", format_error::too_many_steps, 13},
    {"(8191(1023(TL1)),1023(TL1),TL1,I1)", format_error::too_many_steps, 27},
    {"(2(32767(32767('x'))))", format_error::too_many_steps, 3},
    {"(1X,(32767(32767(TL1))):)", format_error::too_many_steps, 5},
};

TEST(FormatParser, MalformedTextsGiveTheErrorAndItsOffset) {
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.text);
        const parsed p(c.text);
        EXPECT_EQ(p.result.error, c.error);
        EXPECT_EQ(p.result.offset, c.offset);
        EXPECT_FALSE(p.result);
    }
}

TEST(FormatParser, GroupsNestSixteenDeep) {
    EXPECT_TRUE(parsed(nested(textio::max_group_depth)).result);
    const parsed deeper(nested(textio::max_group_depth + 1));
    EXPECT_EQ(deeper.result.error, format_error::too_deep);
    EXPECT_EQ(deeper.result.offset, std::size_t(textio::max_group_depth + 1));
}

TEST(FormatParser, StopsAtTheEndOfTheArray) {
    for (std::string_view text : {"(F5.1,7(F6.1))", "(I2,3F5.1)", "(/)", "('a',2('b'))"}) {
        SCOPED_TRACE(text);
        const std::size_t size = parsed(text).result.size;
        EXPECT_TRUE(parsed(text, size).result);
        const parsed short_of_one(text, size - 1);
        EXPECT_EQ(short_of_one.result.error, format_error::too_many_elements);
    }
    EXPECT_EQ(parsed("(F4.1)", 0).result.error, format_error::too_many_elements);
}

// Compiled with the program: the same elements, sized exactly.
inline constexpr auto& row = textio::format<"(F5.1,7(F6.1))">;
static_assert(row.size == 5 && textio::detail::compiled_elements<"(F5.1,7(F6.1))">.size() == 5);
static_assert(row.elements[4].kind == edit_kind::format_end && row.elements[4].reversion_point == 1);

TEST(CompiledFormat, HoldsWhatTheRunTimeParserGives) {
    const format_view compiled[] = {
        row,
        textio::format<"(/)">,
        textio::format<"('it''s',2PF10.3,3(I2,:,A))">,
    };
    for (const format_view& f : compiled) {
        SCOPED_TRACE(f.text);
        const parsed p(f.text);
        ASSERT_TRUE(p.result);
        EXPECT_EQ(words(f), words(p.view()));
    }
}

TEST(RuntimeFormat, HoldsWhatTheCompiledFormatHoldsInStorageOfItsOwn) {
    constexpr format_view compiled = textio::format<"(1X,5HX IS ,F10.3,SP,2(I3,S,I3),'''')">;
    std::string text(compiled.text);
    const textio::runtime_format f(text);
    text.assign(text.size(), '?'); // the format keeps its own copy
    ASSERT_TRUE(f);
    EXPECT_EQ(f.error(), format_error::none);
    EXPECT_EQ(f.text(), compiled.text);
    EXPECT_EQ(words(f.view()), words(compiled));

    textio::runtime_format copy(f), moved(std::move(copy));
    EXPECT_EQ(words(moved.view()), words(compiled));
    EXPECT_EQ(words(f.view()), words(compiled));
    // What is left behind is the format of the empty text.
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.error(), format_error::unexpected_end);
    EXPECT_EQ(copy.view().size, 0u);
    copy = moved;
    EXPECT_EQ(words(copy.view()), words(compiled));
}

TEST(RuntimeFormat, MalformedTextTellsTheParsersErrorAndOffset) {
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.text);
        const textio::runtime_format f(c.text);
        EXPECT_FALSE(f);
        EXPECT_EQ(f.error(), c.error);
        EXPECT_EQ(f.error_offset(), c.offset);
        EXPECT_EQ(f.view().size, 0u);
        // Copied, moved and assigned, the format keeps its error and offset.
        textio::runtime_format copy(f), moved(std::move(copy)), assigned("(I1)");
        assigned = moved;
        for (const textio::runtime_format* g : {&moved, &assigned}) {
            EXPECT_FALSE(*g);
            EXPECT_EQ(g->error(), c.error);
            EXPECT_EQ(g->error_offset(), c.offset);
            EXPECT_EQ(g->text(), c.text);
        }
    }
    EXPECT_EQ(textio::format_error_name(format_error::expected_separator), "expected_separator");
    EXPECT_EQ(textio::format_error_name(format_error::text_too_long), "text_too_long");
    EXPECT_EQ(textio::format_error_name(format_error::too_many_steps), "too_many_steps");
}

TEST(RuntimeFormat, TakesATextOfAnyLength) {
    std::string text = "(";
    for (int i = 0; i < 100000; ++i) text += "I1,";
    text += "'x')";
    const textio::runtime_format f(text);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.view().size, 100002u);
    EXPECT_EQ(f.view().elements[100000].kind, edit_kind::literal);
}

// Through the statements: a format built by the program, its check as it is made, and
// the report of a malformed one, which names the statement, the error and its offset.
TEST(RuntimeFormat, DrivesStatementsAndReportsAMalformedTextAsTheyBegin) {
    const struct {
        const char* name;
        std::string out, err;
    } cases[] = {
        {"built_from_a_count", "X IS      3.142 +5  5 -5  5\r\nX IS     -1.000\r\n", ""},
        {"checked_when_made", "expected_item          4\r\n", ""},
        {"malformed_write", "",
         "\r\nrun-time error F6210: WRITE(CON)\r\n- malformed format: expected_separator at offset 6\r\n"},
        {"malformed_memory_read", "",
         "\r\nrun-time error F6210: READ(memory)\r\n- malformed format: expected_item at offset 4\r\n"},
        {"malformed_read", "",
         "\r\nrun-time error F6210: READ(data.txt)\r\n- malformed format: expected_item at offset 4\r\n"},
        {"hollerith_read", "", "\r\nrun-time error F6509: READ(data.txt)\r\n- literal in input format\r\n"},
        {"megabyte_text", "",
         "\r\nrun-time error F6210: WRITE(CON)\r\n- malformed format: unexpected_end at offset 1048577\r\n"},
        {"walk_without_end", "",
         "\r\nrun-time error F6210: WRITE(CON)\r\n- malformed format: too_many_steps at offset 13\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const run_result r = run_program("format_cases", {.files = {{"data.txt", "1\r\n"}}, .args = {c.name}});
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.err.empty() ? 0 : 1);
    }
}

// What every parse promises, whatever the text: a format end last, balanced groups no
// deeper than allowed, a reversion point on a top-level group start or the first element,
// literals inside the text, operands within their bounds.
void expect_well_formed(const parsed& p) {
    const auto& r = p.result;
    if (!r) {
        ASSERT_LE(r.offset, p.text.size());
        return;
    }
    ASSERT_GE(r.size, 1u);
    ASSERT_LE(r.size, 3 * p.text.size() / 2 + 1); // the bound that sizes compile-time parsing
    const element& last = p.elements[r.size - 1];
    ASSERT_EQ(last.kind, edit_kind::format_end);
    int depth = 0;
    bool data = false;
    for (std::size_t i = 0; i + 1 < r.size; ++i) {
        const element& e = p.elements[i];
        ASSERT_NE(e.kind, edit_kind::format_end);
        if (e.kind == edit_kind::group_start) ++depth;
        if (e.kind == edit_kind::group_end) --depth;
        ASSERT_GE(depth, 0);
        ASSERT_LE(depth, textio::max_group_depth + 1);
        data = data || textio::is_data_edit(e.kind);
        if (e.kind == edit_kind::literal || e.kind == edit_kind::hollerith) {
            ASSERT_LE(std::size_t(e.digits + e.width), p.text.size());
        }
        if (textio::is_data_edit(e.kind) || e.kind == edit_kind::X) {
            ASSERT_GE(e.width, 0);
            ASSERT_LE(e.width, textio::max_operand);
        }
    }
    ASSERT_EQ(depth, 0);
    if (!data) {
        ASSERT_EQ(last.reversion_point, -1);
    }
    if (last.reversion_point > 0) {
        const element& g = p.elements[last.reversion_point];
        ASSERT_EQ(g.kind, edit_kind::group_start);
        ASSERT_FALSE(g.held_group);
    }
}

TEST(FormatParser, ArbitraryBytesNeverBreakIt) {
    std::mt19937 random(20240601);
    auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    constexpr std::string_view format_bytes = "((()))),,,///:$''\" 0123456789.+-FEDGILAZXTPSBNRHfexh";
    const std::string_view seeds[] = {
        "(F5.1,7(F6.1))",
        "(I2,3('x'),I3)",
        "(2PF10.3,-1P,F5.1,+0P3F2.0)",
        "(I1/I2//I3:I4,/,:)",
        R"(('it''s'," say ""a"" ",'"',''))",
        "(E12.4,G10.3E3,3(2(TL5,Tr2,SP,BZ,4x,I1)))",
    };
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        if (round % 2) {
            // Bytes near the format alphabet, with a few of any value.
            for (std::size_t n = random() % 40; n > 0; --n)
                text += random() % 16 ? pick(format_bytes) : static_cast<char>(random());
        } else {
            // A good format with a few bytes changed, dropped or added.
            text = seeds[random() % std::size(seeds)];
            for (int edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
                const std::size_t at = random() % text.size();
                switch (random() % 3) {
                case 0: text[at] = pick(format_bytes); break;
                case 1: text.erase(at, 1); break;
                default: text.insert(at, 1, pick(format_bytes)); break;
                }
            }
        }
        const parsed p(text, 1 + random() % 48);
        SCOPED_TRACE(text);
        expect_well_formed(p);
        if (HasFatalFailure()) return;
    }
}

} // namespace
