// Files when the system refuses: each failure injected through the platform layer gives
// its error or its fallback, and the file keeps its bytes where the output failed; in a
// scratch directory.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files_fixture.hpp"
#include "platform/platform.hpp"
#include "records/file.hpp"
#include "records/records.hpp"
#include "textio/textio.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

using testing::Files;

TEST_F(Files, SystemsReasonSelectsTheError) {
    struct reason_case {
        platform::failure f;
        error expected;
    };
    const reason_case cases[] = {
        {platform::failure::not_found, error::file_not_found},   {platform::failure::exists, error::file_exists},
        {platform::failure::no_handles, error::no_more_handles}, {platform::failure::bad_name, error::bad_file_name},
        {platform::failure::no_space, error::device_full},       {platform::failure::other, error::bad_file_name},
    };
    put_file("r.txt", "");
    for (const reason_case& r : cases) {
        SCOPED_TRACE(static_cast<int>(r.expected));
        platform::inject_failure(platform::operation::open, 1, r.f);
        EXPECT_EQ(open_unit(3, {.FILE = "r.txt", .STATUS = "OLD"}), r.expected);
        EXPECT_EQ(find_unit(3), nullptr);
    }
}

TEST_F(Files, AccessFallsBackFromReadWriteToRead) {
    put_file("ro.txt", "1.0\n");
    platform::inject_failure(platform::operation::open, 1, platform::failure::access_denied);
    ASSERT_EQ(open_unit(4, {.FILE = "ro.txt", .STATUS = "OLD"}), error::none);
    EXPECT_EQ(unit(4).access, access_mode::read);

    // With MODE only that access is tried.
    platform::inject_failure(platform::operation::open, 1, platform::failure::access_denied);
    EXPECT_EQ(open_unit(5, {.FILE = "other.txt", .MODE = "READWRITE"}), error::permission_denied);
    ASSERT_EQ(open_unit(5, {.FILE = "other.txt", .MODE = "WRITE"}), error::none);
    EXPECT_EQ(unit(5).access, access_mode::write);
}

TEST_F(Files, RefusedDeletionIsReportedAndTheUnitFreed) {
    ASSERT_EQ(open_unit(5, {.FILE = "c.txt"}), error::none);
    platform::inject_failure(platform::operation::remove, 1, platform::failure::access_denied);
    EXPECT_EQ(close_unit(5, "DELETE"), error::delete_refused);
    EXPECT_EQ(find_unit(5), nullptr);
    EXPECT_TRUE(fs::exists("c.txt"));
}

// The end is set at the flush, once, and only where the file may have held bytes: a
// file this OPEN created, or one appended to, needs no call.
TEST_F(Files, EndIsSetOnlyWhereOldBytesMayFollow) {
    struct cut_case {
        const char* property;
        open_options options;
        bool existed;
        error at_close; // with every call to set the end failing
    };
    const cut_case cases[] = {
        {"ExistingFile", {.FILE = "cut.txt", .STATUS = "OLD"}, true, error::device_full},
        {"CreatedFile", {.FILE = "cut.txt", .STATUS = "NEW"}, false, error::none},
        {"ScratchFile", {.STATUS = "SCRATCH"}, false, error::none},
        {"Appended", {.FILE = "cut.txt", .ACCESS = "APPEND"}, true, error::none},
    };
    for (const cut_case& k : cases) {
        SCOPED_TRACE(k.property);
        if (k.existed) put_file("cut.txt", "old\r\n");
        ASSERT_EQ(open_unit(13, k.options), error::none);
        write_record(unit(13), "new");
        platform::inject_failure(platform::operation::set_end, 1, platform::failure::no_space);
        EXPECT_EQ(close_unit(13, {}), k.at_close);
        platform::clear_injected_failures();
        fs::remove("cut.txt");
    }
}

TEST_F(Files, OutputThatCannotGoToItsPlaceLeavesTheFile) {
    const std::string bytes = "a\nb\nc\n";
    put_file("rw.txt", bytes);
    ASSERT_EQ(open_unit(14, {.FILE = "rw.txt", .STATUS = "OLD"}), error::none);
    error e;
    EXPECT_EQ(next_record(unit(14), e), "a");
    write_record(unit(14), "new");
    platform::inject_failure(platform::operation::seek, 1, platform::failure::access_denied);
    EXPECT_EQ(close_unit(14, {}), error::write_refused);
    EXPECT_EQ(file_bytes("rw.txt"), bytes);
}

// Every write to a file that the system refuses is an error, at the CLOSE that writes
// the buffer out: a full device F6422, any other failure (a file-size limit, a device
// error, an argument refused) F6421.
TEST_F(Files, EveryFailedWriteIsAnError) {
    struct failed_case {
        const char* property;
        platform::operation op;
        platform::failure f;
        error expected;
        std::string after; // the file's bytes: where the output failed, the old ones stay
    };
    using enum platform::operation;
    const std::string old_bytes = "old bytes\r\n";
    const failed_case cases[] = {
        {"DeviceFull", write, platform::failure::no_space, error::device_full, old_bytes},
        {"AccessDenied", write, platform::failure::access_denied, error::write_refused, old_bytes},
        {"ArgumentRefused", write, platform::failure::bad_name, error::write_refused, old_bytes},
        {"AnyOtherFailure", write, platform::failure::other, error::write_refused, old_bytes},
        {"CutFails", set_end, platform::failure::other, error::write_refused, "new\r\nytes\r\n"},
        {"CloseFails", close, platform::failure::other, error::write_refused, "new\r\n"},
    };
    for (const failed_case& k : cases) {
        SCOPED_TRACE(k.property);
        put_file("w.txt", old_bytes);
        ASSERT_EQ(open_unit(13, {.FILE = "w.txt", .STATUS = "OLD"}), error::none);
        write_record(unit(13), "new");
        platform::inject_failure(k.op, 1, k.f);
        EXPECT_EQ(close_unit(13, {}), k.expected);
        EXPECT_EQ(find_unit(13), nullptr);
        platform::clear_injected_failures();
        EXPECT_EQ(file_bytes("w.txt"), k.after);
    }

    // At the WRITE whose record does not fit the buffer, which writes out the ones before.
    ASSERT_EQ(open_unit(13, {.FILE = "w.txt"}), error::none);
    const std::string line(98, 'x'); // 100 bytes with the line end: ten fill the buffer
    for (int i = 0; i < 10; ++i) ASSERT_EQ(WRITE(13, format<"(A)">, IOSTAT).item(line).end().number(), 0);
    platform::inject_failure(platform::operation::write, 1, platform::failure::other);
    EXPECT_EQ(WRITE(13, format<"(A)">, IOSTAT).item(line).end().number(), 6421);
}

// A WRITE that fails drops its record, however it meets the failure: here the record's
// line end reaches the buffer's end, and writing out the records before it fails.
TEST_F(Files, FailedWriteDropsItsRecord) {
    struct dropped_case {
        const char* property;
        io_status (*failing)(); // puts 23 characters, which end at the buffer's 1023rd byte
    };
    static const std::string filler(21, 'y');
    const dropped_case cases[] = {
        {"Formatted", [] { return WRITE(13, format<"(A,'zz')">, IOSTAT).item(filler).end(); }},
        {"ListDirected", [] { return WRITE(13, IOSTAT).item(filler + "z").end(); }},
    };
    for (const dropped_case& k : cases) {
        SCOPED_TRACE(k.property);
        ASSERT_EQ(open_unit(13, {.FILE = "d.txt", .STATUS = "NEW"}), error::none);
        for (int i = 0; i < 10; ++i) write_record(unit(13), std::string(98, 'x'));
        platform::inject_failure(platform::operation::write, 1, platform::failure::no_space);
        EXPECT_EQ(k.failing().number(), 6422);
        EXPECT_EQ(WRITE(13, format<"(A)">, IOSTAT).item("next").end().number(), 0);
        ASSERT_EQ(close_unit(13, {}), error::none);
        EXPECT_EQ(file_bytes("d.txt"), "next\r\n"); // the ten records went with the failed write
        fs::remove("d.txt");
    }
}

} // namespace
} // namespace textio
