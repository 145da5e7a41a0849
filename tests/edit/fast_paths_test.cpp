// The fast routes of editing against plain ones: F and list-directed output of singles
// built by the editing rules on strings from the exact big-integer expansion, and F
// input beside the correctly rounded conversion of the same decimal.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#if defined(_WIN32)
#include <io.h>
#endif

#include "decimal_reference.hpp"
#include "edit/edit.hpp"
#include "records/records.hpp"
#include "edit/single_digits.hpp"
#include "textio/textio.hpp"

namespace {

using textio::testing::reference;
using textio::testing::round_half_up;

// A reference expansion "-digits e exponent" (value = 0.digits x 10^exponent) in parts.
struct expansion {
    bool negative = false;
    std::string digits; // no trailing zeros; "" once rounding leaves nothing
    int exponent = 0;
};

expansion expand(float v) {
    std::string s = reference(v);
    expansion x;
    if (s.front() == '-') {
        x.negative = true;
        s.erase(0, 1);
    }
    const std::size_t e = s.find('e');
    x.digits = s.substr(0, e);
    x.exponent = std::stoi(s.substr(e + 1));
    return x;
}

char digit(const expansion& x, int i) {
    return i >= 0 && i < static_cast<int>(x.digits.size()) ? x.digits[static_cast<std::size_t>(i)] : '0';
}

// Fw.d of a finite single under kP and SP, step by step as the editing rules say.
std::string reference_f(float v, int w, int d, int scale = 0, bool plus = false) {
    expansion x = expand(v);
    const bool zero = x.digits == "0";
    if (!zero) x.exponent += scale;
    int before = zero ? 0 : x.exponent, shown = zero ? d : x.exponent + d;
    if (before < -d) {
        before = -d;
        shown = 0;
        x = {};
    } else {
        const int exponent = x.exponent;
        round_half_up(x.digits, x.exponent, x.negative, std::min(shown, 7));
        before += x.exponent - exponent;
        shown += x.exponent - exponent;
    }
    std::string text = x.negative ? "-" : plus ? "+" : "";
    if (before == 0 && shown == 0) text += '0';
    for (int i = 0; i < before; ++i) text += digit(x, i);
    text += '.';
    for (int i = before; i < before + d; ++i) text += i < 0 ? '0' : digit(x, i);
    if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// The list-directed text of a finite single.
std::string reference_list(float v) {
    expansion x = expand(v);
    const bool zero = x.digits == "0";
    const bool fixed = x.exponent >= 1 && x.exponent <= 7;
    round_half_up(x.digits, x.exponent, x.negative, 7);
    std::string text = x.negative ? "-" : "";
    const int before = fixed ? x.exponent : 1;
    for (int i = 0; i < before + 6; ++i) {
        if (i == before) text += '.';
        text += digit(x, i);
    }
    if (fixed) return text;
    const int e = zero ? 0 : x.exponent - 1;
    const int magnitude = e < 0 ? -e : e;
    return text + (e < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

bool finite(std::uint32_t bits) { return (bits & 0x7F800000) != 0x7F800000; }

TEST(FastPaths, FloatFieldsMatchTheRulesAppliedToTheExactExpansion) {
    struct field {
        int w, d;
        int scale = 0;
        bool plus = false;
    };
    // The programs' fields, some that reach past 8 digits or have none after the point,
    // and some under a scale factor or SP.
    const field fields[] = {{15, 10}, {9, 4},    {5, 1},      {7, 2},          {7, 3},          {10, 5},  {4, 1},
                            {3, 0},   {1, 0},    {12, 0},     {25, 20},        {40, 1},         {50, 12}, {16, 15},
                            {16, 2},  {9, 4, 3}, {12, 5, -2}, {8, 2, 0, true}, {16, 0, 5, true}};
    char out[64];
    // Negative zero first, then bit patterns 99991 apart from zero up.
    for (std::uint64_t n = 0; n <= UINT32_MAX / 99991 + 1; ++n) {
        const auto bits = n == 0 ? 0x80000000 : static_cast<std::uint32_t>((n - 1) * 99991);
        const float v = std::bit_cast<float>(bits);
        // The list-directed field edited in place is the text right-justified, for every
        // value, the markers of the values that are not numbers too.
        for (int w : {textio::list_real_width, textio::list_real_width + 1}) {
            const std::string text(out, textio::list_text(out, v));
            ASSERT_EQ(std::string(out, textio::list_field(out, v, w)), std::string(w - text.size(), ' ') + text)
                << std::hex << bits;
        }
        if (!finite(bits)) continue;
        for (auto [w, d, scale, plus] : fields) {
            textio::edit_f(out, v, w, d, {.scale = scale, .plus = plus});
            ASSERT_EQ(std::string(out, static_cast<std::size_t>(w)), reference_f(v, w, d, scale, plus))
                << std::hex << bits << std::dec << " " << scale << "PF" << w << "." << d << (plus ? " SP" : "");
        }
        ASSERT_EQ(std::string(out, textio::list_text(out, v)), reference_list(v)) << std::hex << bits;
    }
}

// The eight digits of a number below 10^8, made in lanes of one word, against division
// by ten; the lanes' edges (9999 and 10000, 99 and 100 in each half) included.
TEST(FastPaths, DigitValuesAreTheDecimalDigits) {
    auto digits = [](std::uint32_t v) {
        std::uint64_t bytes = 0;
        for (int i = 7; i >= 0; --i, v /= 10) bytes |= std::uint64_t(v % 10) << (8 * i);
        return bytes;
    };
    for (std::uint32_t v : {0u, 9u, 99u, 100u, 9'999u, 10'000u, 99'990'099u, 99'999'999u})
        EXPECT_EQ(textio::single_digits::digit_values(v), digits(v)) << v;
    for (std::uint32_t v = 0; v < 100'000'000; v += 997)
        ASSERT_EQ(textio::single_digits::digit_values(v), digits(v)) << v;
}

// Values whose 8th, 7th or first digit carries, and the ones around powers of ten.
TEST(FastPaths, CarriesAndPowersOfTenMatchTheRules) {
    const textio::edit_state plain;
    char out[64];
    for (float v : {9.9999995f, 0.99999994f, 9.96f, -99.96f, 0.05f, -0.05f, 0.5f, 99999.99f, 9999999.0f, 1.0e7f,
                    9.99999975e-5f, 1.0e-8f, 1.0e8f, 123456.78f, 3.4028235e38f, 1.0e-45f}) {
        for (float s : {v, -v}) {
            for (int d = 0; d <= 12; ++d) {
                textio::edit_f(out, s, 20, d, plain);
                EXPECT_EQ(std::string(out, 20), reference_f(s, 20, d)) << s << " F20." << d;
            }
            EXPECT_EQ(std::string(out, textio::list_text(out, s)), reference_list(s)) << s;
        }
    }
}

// Fields of random digits with and without a point, a sign and an exponent, short
// enough for the one-operation route and too long for it, read as doubles beside the
// correctly rounded conversion of the same decimal by the C library.
TEST(FastPaths, NumericFieldsReadAsTheirDecimalValueCorrectlyRounded) {
    std::mt19937_64 random(6103);
    auto below = [&random](unsigned n) { return static_cast<int>(random() % n); };
    const textio::edit_state plain;
    for (int i = 0; i < 200000; ++i) {
        const int length = 1 + below(i % 4 == 0 ? 26 : 12);
        std::string digits;
        for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + below(10));
        const int point = below(3) == 0 ? -1 : below(static_cast<unsigned>(length) + 1); // -1: none
        const int d = below(7);
        const int exponent = below(4) == 0 ? below(61) - 30 : 0;
        const bool negative = below(2) == 0;

        std::string field = negative ? "-" : "";
        field += point < 0 ? digits
                           : digits.substr(0, static_cast<std::size_t>(point)) + "." +
                                 digits.substr(static_cast<std::size_t>(point));
        if (exponent != 0) field += "E" + std::to_string(exponent);
        const int decimals = point < 0 ? d : length - point;
        const std::string decimal = (negative ? "-" : "") + digits + "e" + std::to_string(exponent - decimals);

        double value = 0;
        ASSERT_EQ(textio::read_real(field, d, plain, value), textio::error::none) << field;
        const double expected = std::strtod(decimal.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << field << " with d = " << d << " is " << decimal;
    }
}

// The ends of the double range, ties, and digit strings longer than any tie needs.
TEST(FastPaths, ExtremeAndTiedFieldsReadAsTheirDecimalValueCorrectlyRounded) {
    const std::string halfway_above_one = "1.00000000000000011102230246251565404236316680908203125";
    const std::string least_subnormal_tie =
        "2."
        "47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996189898282347"
        "72285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500"
        "31937045767824921936562366986365848075700158576926990370631192827955855133292783433840935197801553124659726357"
        "95746227664652728272200563740064854999770965994704540208281662262378573934507363390079677619305775067401763246"
        "73600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524"
        "91262365388187963623937328042389101867234849766823508986338858792562830275599565752445550725518931369083625477"
        "9186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324";
    const std::string cases[] = {
        "1.7976931348623157E308",
        "1.7976931348623158E308",
        "1.797693134862315807E308",
        "2.2250738585072014E-308",
        "2.2250738585072011E-308",
        "4.9406564584124654E-324",
        "2.4703282292062328E-324",
        "1E-400",
        "9E-325",
        "123456789012345678901234567890E-50",
        "0.000000000000000000000000000001",
        halfway_above_one,
        halfway_above_one + "00000000000000000000001",
        least_subnormal_tie,
        least_subnormal_tie.substr(0, 40) + "9E-324",
    };
    const textio::edit_state plain;
    for (const std::string& field : cases) {
        double value = 0;
        ASSERT_EQ(textio::read_real(field, 0, plain, value), textio::error::none) << field;
        const double expected = std::strtod(field.c_str(), nullptr);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << field;
    }
    for (const char* field : {"1.797693134862315808E308", "1E309", "99999E99999"}) {
        double value = 0;
        EXPECT_EQ(textio::read_real(field, 0, plain, value), textio::error::input_beyond_double) << field;
    }
}

// A field and the same field with "E0" after it have one value when no scale factor is
// in effect, but only the first can take the one-pass route for plain fields: the
// second is read by the full scan. Both give the same bits and the same error, as
// doubles and as singles.
void expect_same_as_full_scan(const std::string& field, int d, const textio::edit_state& s) {
    const std::string spelled = field + "E0";
    double plain = 0, full = 0;
    ASSERT_EQ(textio::read_real(field, d, s, plain), textio::read_real(spelled, d, s, full)) << field;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(plain), std::bit_cast<std::uint64_t>(full)) << field << " d = " << d;
    float single = 0, single_full = 0;
    ASSERT_EQ(textio::read_real(field, d, s, single), textio::read_real(spelled, d, s, single_full)) << field;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(single), std::bit_cast<std::uint32_t>(single_full)) << field;
}

// Every field of six characters that holds, right-justified, an optional sign and
// digits with at most one point, under F6.1 and F6.0.
TEST(FastPaths, EveryShortPlainFieldReadsAsTheFullScanReadsIt) {
    const textio::edit_state plain;
    std::string text;
    // All texts of `n` digits and points with at most one point, signed or not.
    auto each_text = [&](auto& self, std::size_t n, bool point) -> void {
        if (::testing::Test::HasFatalFailure()) return;
        if (text.size() == n) {
            for (const char* sign : {"", "-", "+"}) {
                const std::string body = sign + text;
                if (body.empty() || body.size() > 6) continue;
                const std::string field = std::string(6 - body.size(), ' ') + body;
                expect_same_as_full_scan(field, 1, plain);
                if (text.size() % 3 == 0) expect_same_as_full_scan(field, 0, plain);
            }
            return;
        }
        for (char c = '0'; c <= '9'; ++c) {
            text.push_back(c);
            self(self, n, point);
            text.pop_back();
        }
        if (!point) {
            text.push_back('.');
            self(self, n, true);
            text.pop_back();
        }
    };
    for (std::size_t n = 0; n <= 6; ++n) each_text(each_text, n, false);
}

// Fields at the edges of the one-pass route, and fields it refuses, under BN and BZ.
TEST(FastPaths, PlainFieldsAtTheEdgesReadAsTheFullScanReadsThem) {
    const std::string cases[] = {
        "9007199254740992",         // 2^53: an exact integer
        "9007199254740993",         // 2^53 + 1: not one
        "9999999999999999999",      // 19 digits
        "1000000000000000000.0",    // 19 digits and a point
        "12345678901234567890",     // 20 digits
        "1" + std::string(64, '0'), // 10^64: wraps a 64-bit integer to zero
        "0." + std::string(21, '0') + "1",
        "0." + std::string(22, '0') + "1",
        "-" + std::string(30, '0') + "7.25",
        "-0.000",
        "+.",
        "-",
        "\t 12.5",
        "1 2.5",
        "12.5 ",
        "- 3",
        "1.2.3",
        "12,5",
        std::string("\xA1") + "12",
    };
    for (const bool zeros : {false, true}) {
        textio::edit_state s;
        s.blanks_are_zeros = zeros;
        for (const std::string& field : cases)
            for (const int d : {0, 1, 7, 23, 40}) expect_same_as_full_scan(field, d, s);
    }
}

// A field of blanks or tabs alone reads as zero without a sign, on the one-word route
// (4 to 8 characters) as on the others, under BN and BZ.
TEST(FastPaths, BlankFieldsReadAsZeroOnEveryRoute) {
    for (const bool zeros : {false, true}) {
        textio::edit_state s;
        s.blanks_are_zeros = zeros;
        for (const char blank : {' ', '\t'})
            for (std::size_t n = 0; n <= 12; ++n) {
                const std::string field(n, blank);
                double value = -1;
                ASSERT_EQ(textio::read_real(field, 1, s, value), textio::error::none) << n;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value), 0u) << n << (zeros ? " BZ" : " BN");
            }
    }
}

// Blanks before a field never change it, but fields of 4 to 8 characters take the
// one-word route and longer ones the character loop. Random fields of characters that
// a plain field holds, and of others, among them bytes that differ from a sign, a
// point or a digit in the high bit only, read alike both ways, value and error.
TEST(FastPaths, LeadingBlanksChangeNoFieldOfAnyCharacters) {
    const char alphabet[] = {' ', ' ', '\t', '+', '-', '.', '.', 'E', 'd', ',', '/', ':'};
    const char high[] = {'\xAB', '\xAD', '\xAE', '\xB0', '\xB9'}; // '+', '-', '.', '0' and '9' with the high bit
    std::mt19937_64 random(6101);
    for (int i = 0; i < 300000; ++i) {
        std::string field(1 + random() % 8, ' ');
        for (char& c : field)
            c = random() % 2 == 0   ? static_cast<char>('0' + random() % 10)
                : random() % 4 == 0 ? high[random() % sizeof high]
                                    : alphabet[random() % sizeof alphabet];
        textio::edit_state s;
        s.blanks_are_zeros = random() % 4 == 0;
        s.scale = random() % 4 == 0 ? 2 : 0;
        const int d = static_cast<int>(random() % 4);
        const std::string padded = "         " + field;
        double value = 0, padded_value = 0;
        ASSERT_EQ(textio::read_real(field, d, s, value), textio::read_real(padded, d, s, padded_value)) << field;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(padded_value)) << field;
        float single = 0, padded_single = 0;
        ASSERT_EQ(textio::read_real(field, d, s, single), textio::read_real(padded, d, s, padded_single)) << field;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(single), std::bit_cast<std::uint32_t>(padded_single)) << field;
    }
}

// A scale factor moves the point of a field without an exponent: the one-pass route
// takes it into its exponent as the full scan does.
TEST(FastPaths, ScaleFactorMovesThePointOfAPlainField) {
    struct scaled {
        const char* field;
        int d, scale;
        double value;
    };
    const scaled cases[] = {
        {"123", 1, 2, 0.123}, {"1.5", 1, -3, 1500.0}, {"-25", 0, 1, -2.5}, {"1", 0, 22, 1e-22},
        {"1", 0, 23, 1e-23},  {"7", 0, -22, 7e22},    {"7", 0, -23, 7e23}, {"4.25", 3, 30, 4.25e-30},
    };
    for (const scaled& c : cases) {
        textio::edit_state s;
        s.scale = c.scale;
        double value = 0;
        ASSERT_EQ(textio::read_real(c.field, c.d, s, value), textio::error::none) << c.field;
        EXPECT_EQ(value, c.value) << c.field << " with scale " << c.scale;
    }
}

// A formatted READ tries each real field as a plain one first and cuts it at a comma
// only when that refuses: the items and the status are those of the full scan of each
// field as the record gives it (cut at a comma, which is consumed), for doubles and singles.
template <class Real>
void expect_read_as_fields_cut(const std::string& record, int scale, bool zeros, const textio::format_view& f) {
    textio::edit_state s;
    s.scale = scale;
    s.blanks_are_zeros = zeros;
    Real expected[2] = {-1, -1}, read[2] = {-1, -1};
    textio::error status = textio::error::none;
    for (std::size_t col = 0, i = 0; i < 2 && status == textio::error::none; ++i) {
        std::string field = record.substr(std::min(col, record.size()), 6);
        if (const std::size_t comma = field.find(','); comma != std::string::npos) field.resize(comma);
        col += field.size() < 6 && col + field.size() < record.size() ? field.size() + 1 : 6;
        status = textio::read_real(field, 1, s, expected[i]);
        if (status != textio::error::none) expected[i] = -1;
    }
    auto r = textio::READ(record, f, textio::IOSTAT);
    EXPECT_EQ(r.item(read[0]).item(read[1]).end().code(), status) << record;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(read[0])),
              std::bit_cast<std::uint64_t>(static_cast<double>(expected[0])))
        << record;
    EXPECT_EQ(read[1], expected[1]) << record;
}

TEST(FastPaths, FormattedReadGivesEachFieldTheValueAndErrorOfTheFullScan) {
    const std::string records[] = {
        "  12.5  -3.0", "1,2,3       ", "12.5E1   3,4", "  1 2    4.5", "   -7.    +.",
        "  4",          ",,          ", "1.2.3  -0.0 ", "  -0  99999x", "123456789012",
    };
    for (const std::string& record : records) {
        expect_read_as_fields_cut<float>(record, 0, false, textio::format<"(2F6.1)">);
        expect_read_as_fields_cut<double>(record, 0, false, textio::format<"(2F6.1)">);
        expect_read_as_fields_cut<float>(record, 0, true, textio::format<"(BZ,2F6.1)">);
        expect_read_as_fields_cut<double>(record, 2, false, textio::format<"(2P,2F6.1)">);
    }
}

// Records of a file built at random from texts, fields edited in place and moves of
// the column to the right (blanks owed), many of them across the end of the buffer and
// longer than it: the file holds every byte a plain model of the records gives.
TEST(FastPaths, RecordsAcrossTheBufferEndKeepEveryByte) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    textio::connection c;
    c.connected = true;
    c.kind = textio::unit_kind::formatted_sequential;
#if defined(_WIN32)
    c.handle = ::_get_osfhandle(::_fileno(file));
#else
    c.handle = ::fileno(file);
#endif
    std::mt19937 random(1024);
    std::string expected, record;
    int column = 0;
    for (int i = 0; i < 30000; ++i) {
        const unsigned choice = random() % 8;
        if (choice == 0) {
            ASSERT_EQ(textio::end_record(c), textio::error::none);
            expected += record + "\r\n";
            record.clear();
            column = 0;
        } else if (choice == 1) {
            column += static_cast<int>(random() % 60);
            textio::set_column(c, column);
        } else {
            std::string text(random() % 30, ' ');
            for (char& ch : text) ch = static_cast<char>('a' + random() % 26);
            if (char* to = choice == 2 ? textio::room(c, text.size()) : nullptr) {
                std::copy(text.begin(), text.end(), to);
                textio::commit(c, text.size());
            } else {
                ASSERT_EQ(textio::put(c, text.data(), text.size()), textio::error::none);
            }
            if (!text.empty()) {
                record.resize(std::max(record.size(), static_cast<std::size_t>(column)), ' ');
                record.replace(static_cast<std::size_t>(column), text.size(), text);
                column += static_cast<int>(text.size());
            }
        }
    }
    ASSERT_EQ(textio::end_record(c), textio::error::none);
    expected += record + "\r\n";
    ASSERT_EQ(textio::flush(c), textio::error::none);
    std::string bytes;
    std::rewind(file);
    for (int ch; (ch = std::fgetc(file)) != EOF;) bytes += static_cast<char>(ch);
    std::fclose(file);
    ASSERT_GT(expected.size(), 20 * textio::file_buffer_size);
    EXPECT_EQ(bytes, expected);
}

} // namespace
