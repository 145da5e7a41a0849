// The scanner: which descriptor serves each item, and what the format does to the record
// between them, seen through a record that logs every call.
#include "format/scanner.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using textio::element;
using textio::error;
using textio::format;
using textio::format_view;

// Logs "col5" for a move to (1-based) column 5, 'text' for a literal, "/" for a new record.
struct recording_record {
    std::string log;
    std::string literals; // every literal byte written, in order
    int col = 0;
    bool input = false;               // refuses literals, as an input record does
    error record_error = error::none; // what next_record() returns

    int column() const { return col; }
    void set_column(int c) {
        col = c;
        log += "col" + std::to_string(c + 1) + " ";
    }
    error literal(std::string_view s) {
        if (input) return error::literal_in_input;
        if (!s.empty()) log += "'" + std::string(s) + "' ";
        literals += s;
        col += static_cast<int>(s.size());
        return error::none;
    }
    error next_record() {
        log += "/ ";
        col = 0;
        return record_error;
    }
    error beyond_last_column() const { return input ? error::input_record_too_long : error::device_full; }
};

// Each item logs its descriptor, the edit state when it is not the default (k2 for a scale
// factor, + for plus signs, z for blanks as zeros) and the column its field starts at,
// then fills the field. The end step logs "$" when the record is left open, then "end".
std::string scan(format_view f, int items, recording_record r = {}, bool blanks_are_zeros = false) {
    textio::scanner<recording_record> s(f, blanks_are_zeros);
    for (int i = 0; i < items; ++i) {
        error e = error::none;
        const element* d = s.next_data_edit(r, e);
        if (e != error::none) return r.log + "error " + std::to_string(static_cast<int>(e));
        if (!d) return r.log + "none";
        r.log += "FEDGILAZ"[static_cast<int>(d->kind)] + std::to_string(d->width);
        if (d->kind <= textio::edit_kind::G) r.log += "." + std::to_string(d->digits);
        const textio::edit_state& st = s.state();
        if (st.scale != 0) r.log += "k" + std::to_string(st.scale);
        if (st.plus) r.log += "+";
        if (st.blanks_are_zeros) r.log += "z";
        r.log += ":" + std::to_string(r.col + 1) + " ";
        r.col += d->width;
    }
    if (error e = s.finish(r); e != error::none) return r.log + "error " + std::to_string(static_cast<int>(e));
    return r.log + (s.leave_open() ? "$ end" : "end");
}

struct scan_case {
    format_view f;
    int items;
    const char* log;
};

void expect_scans(std::initializer_list<scan_case> cases) {
    for (const scan_case& c : cases) {
        SCOPED_TRACE(std::string(c.f.text) + " with " + std::to_string(c.items) + " items");
        EXPECT_EQ(scan(c.f, c.items), c.log);
    }
}

TEST(Scanner, WorkedExamples) {
    constexpr format_view row = format<"(F5.1,7(F6.1))">;
    expect_scans({
        // The end step stops at the seventh F6.1: one record.
        {row, 7, "F5.1:1 F6.1:6 F6.1:12 F6.1:18 F6.1:24 F6.1:30 F6.1:36 end"},
        {row, 5, "F5.1:1 F6.1:6 F6.1:12 F6.1:18 F6.1:24 end"},
        // Items beyond the group's passes start a new record at the group, not at F5.1.
        {row, 10, "F5.1:1 F6.1:6 F6.1:12 F6.1:18 F6.1:24 F6.1:30 F6.1:36 F6.1:42 / F6.1:1 F6.1:7 end"},
        {format<"(5(F7.2))">, 5, "F7.2:1 F7.2:8 F7.2:15 F7.2:22 F7.2:29 end"},
        {format<"(5(F7.2))">, 7, "F7.2:1 F7.2:8 F7.2:15 F7.2:22 F7.2:29 / F7.2:1 F7.2:8 end"},
        {format<"(F4.1)">, 1, "F4.1:1 end"},
        // One record ended and one begun: with the statement's own end, two empty records.
        {format<"(/)">, 0, "/ end"},
    });
}

TEST(Scanner, RevertsToTheLastTopLevelGroupWithItsFullCount) {
    expect_scans({
        {format<"(I1,2(I2,3(I3)))">, 18,
         "I1:1 I2:2 I3:4 I3:7 I3:10 I2:13 I3:15 I3:18 I3:21 / "
         "I2:1 I3:3 I3:6 I3:9 I2:12 I3:14 I3:17 I3:20 / I2:1 end"},
        // A repeated descriptor is no group for reversion: back to the format's start.
        {format<"(I2,5F7.2)">, 7, "I2:1 F7.2:3 F7.2:10 F7.2:17 F7.2:24 F7.2:31 / I2:1 end"},
        {format<"(I2,5(F7.2))">, 7, "I2:1 F7.2:3 F7.2:10 F7.2:17 F7.2:24 F7.2:31 / F7.2:1 end"},
        {format<"(I1,2(I2),I3)">, 5, "I1:1 I2:2 I2:4 I3:6 / I2:1 end"},
        // Straight back to a data edit descriptor, or through the elements after one.
        {format<"(F6.1)">, 3, "F6.1:1 / F6.1:1 / F6.1:1 end"},
        {format<"(F6.1,2X)">, 2, "F6.1:1 col9 / F6.1:1 col9 end"},
    });
}

TEST(Scanner, EndStepRunsToTheNextDataEditColonOrFormatEnd) {
    expect_scans({
        {format<"(F5.1,' end',/)">, 1, "F5.1:1 ' end' / end"},
        {format<"(F5.1,' end',/)">, 2, "F5.1:1 ' end' / / F5.1:1 ' end' / end"},
        {format<"(I1,' a',:,' b')">, 1, "I1:1 ' a' end"},
        {format<"(I1,' a',:,' b')">, 2, "I1:1 ' a' ' b' / I1:1 ' a' end"},
        {format<"(' x',:,I1)">, 0, "' x' end"},
        // "$" leaves the last record open only when met at the end step.
        {format<"('Prompt: ',$)">, 0, "'Prompt: ' $ end"},
        {format<"(I1,$,I1)">, 1, "I1:1 $ end"},
        {format<"(I1,$,I1)">, 2, "I1:1 I1:2 end"},
        {format<"()">, 0, "end"},
    });
}

TEST(Scanner, WithoutADataEditToGiveItGivesNone) {
    expect_scans({
        {format<"('x')">, 1, "'x' none"},
        {format<"(/)">, 1, "/ none"},
        {format<"()">, 1, "none"},
        // Reverting to a group without data edit descriptors could never serve an item.
        {format<"(I2,2('x'))">, 2, "I2:1 'x' 'x' none"},
    });
    // Asked again, it stays at the format end and writes nothing more.
    textio::scanner<recording_record> s(format<"('x')">, false);
    recording_record r;
    error e = error::none;
    EXPECT_EQ(s.next_data_edit(r, e), nullptr);
    EXPECT_EQ(s.next_data_edit(r, e), nullptr);
    EXPECT_EQ(s.finish(r), error::none);
    EXPECT_EQ(r.log, "'x' ");
}

TEST(Scanner, PositionsTheRecordColumn) {
    expect_scans({
        {format<"(T5,I2,TL3,I1,TR2,I1,3X,I1,TL9)">, 4, "col5 I2:5 col4 I1:4 col7 I1:7 col11 I1:11 col3 end"},
        {format<"(I1,TL5)">, 1, "I1:1 col1 end"},
        {format<"(5X,'a',T2,'b')">, 0, "col6 'a' col2 'b' end"},
    });
}

TEST(Scanner, KeepsScaleSignsAndBlanksForTheStatement) {
    expect_scans({
        {format<"(I1,SP,2P,I1,SS,-1P,BZ,I1,BN,0P,I1)">, 4, "I1:1 I1k2+:2 I1k-1z:3 I1:4 end"},
        // The state carries over reversion: it belongs to the statement, not the record.
        {format<"(I1,SP)">, 2, "I1:1 / I1+:1 end"},
        // S is the default sign rule again: no plus.
        {format<"(SP,I1,S,I1,SP,I1)">, 3, "I1+:1 I1:2 I1+:3 end"},
    });
    EXPECT_EQ(scan(format<"(I1,BN,I1,BZ,I1)">, 3, {}, true), "I1z:1 I1:2 I1z:3 end");
}

TEST(Scanner, WritesDoubledQuotesOnce) {
    recording_record r;
    textio::scanner<recording_record> s(format<R"(('it''s',"a ""b""",''))">, false);
    EXPECT_EQ(s.finish(r), error::none);
    EXPECT_EQ(r.literals, R"(it'sa "b")");
}

TEST(Scanner, WritesHollerithTextAsItStands) {
    expect_scans({
        {format<"(5HHELLO,I1,4H'',),I1)">, 2, "'HELLO' I1:6 ''',)' I1:11 end"},
        {format<"(1H ,I1)">, 1, "' ' I1:2 end"},
    });
}

TEST(Scanner, PassesOnRecordErrors) {
    recording_record input;
    input.input = true;
    recording_record refusing;
    refusing.record_error = error::write_refused;
    const struct {
        format_view f;
        int items;
        const recording_record& r;
        const char* log;
    } cases[] = {
        {format<"(I1,'x')">, 2, input, "I1:1 error 6509"},   {format<"(I1,'x')">, 1, input, "I1:1 error 6509"},
        {format<"(I1,'')">, 1, input, "I1:1 error 6509"},    {format<"(I1/I1)">, 2, refusing, "I1:1 / error 6421"},
        {format<"(2HAB,I1)">, 1, input, "error 6509"},       {format<"(I1)">, 2, refusing, "I1:1 / error 6421"},
        {format<"(I1/)">, 1, refusing, "I1:1 / error 6421"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f.text);
        EXPECT_EQ(scan(c.f, c.items, c.r), c.log);
    }
}

} // namespace
