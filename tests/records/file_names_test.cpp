// The names of files: trimmed, cut at 260 characters, and looked up as spelled, then
// ignoring case, on a file system that keeps case; in a scratch directory.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files_fixture.hpp"
#include "records/file.hpp"
#include "records/records.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

using testing::Files;

TEST_F(Files, NamesAreTrimmedAndCutAt260) {
    ASSERT_EQ(open_unit(7, {.FILE = "  a.txt  "}), error::none);
    EXPECT_EQ(unit(7).file_name(), "a.txt");
    EXPECT_TRUE(fs::exists("a.txt"));

    // d/eee.../fff... is 260 characters; what follows is cut off.
    const std::string directory = "d/" + std::string(200, 'e');
    const std::string name = directory + "/" + std::string(57, 'f');
    ASSERT_EQ(name.size(), 260u);
    fs::create_directories(directory);
    ASSERT_EQ(open_unit(8, {.FILE = name + "-cut-off.txt"}), error::none);
    EXPECT_EQ(unit(8).file_name(), name);
    EXPECT_TRUE(fs::exists(name));

    // One component of 260 characters is too long for the file system.
    EXPECT_EQ(open_unit(9, {.FILE = std::string(300, 'x')}), error::bad_file_name);
    EXPECT_EQ(open_unit(9, {.FILE = std::string("nul\0byte", 8)}), error::bad_file_name);
}

TEST_F(Files, NameIsLookedUpAsSpelledThenIgnoringCase) {
    struct lookup_case {
        const char* property;
        std::vector<std::string> present;
        std::string opened; // the file whose bytes the unit reads, "" when created
        std::vector<std::string> after;
    };
    const lookup_case cases[] = {
        {"OneMatchIsUsed", {"MATRIZ.TXT"}, "MATRIZ.TXT", {"MATRIZ.TXT"}},
        {"SpelledNameWins", {"matriz.txt", "Matriz.txt"}, "matriz.txt", {"Matriz.txt", "matriz.txt"}},
        {"SeveralMatchesCreateAsSpelled", {"MATRIZ.txt", "matriz.TXT"}, "", {"MATRIZ.txt", "matriz.TXT", "matriz.txt"}},
        {"NoMatchCreatesAsSpelled", {"other.txt"}, "", {"matriz.txt", "other.txt"}},
    };
    for (const lookup_case& l : cases) {
        SCOPED_TRACE(l.property);
        for (const std::string& name : l.present) put_file(name, name + "\n");
        ASSERT_EQ(open_unit(15, {.FILE = "matriz.txt", .STATUS = "UNKNOWN"}), error::none);
        EXPECT_EQ(unit(15).file_name(), "matriz.txt");
        error e;
        const std::string record = next_record(unit(15), e);
        EXPECT_EQ(record, l.opened);
        EXPECT_EQ(e, l.opened.empty() ? error::end_of_file : error::none);
        ASSERT_EQ(close_unit(15, {}), error::none);
        EXPECT_EQ(directory_names(), l.after);
        for (const std::string& name : l.after) fs::remove(name);
    }

    // DELETE removes the file that was found.
    put_file("B.TXT", "");
    ASSERT_EQ(open_unit(15, {.FILE = "b.txt"}), error::none);
    ASSERT_EQ(close_unit(15, "DELETE"), error::none);
    EXPECT_TRUE(directory_names().empty());

    // Only that file: when it is gone, the name is not looked up again.
    put_file("data.txt", "");
    put_file("DATA.TXT", "another file");
    ASSERT_EQ(open_unit(15, {.FILE = "data.txt"}), error::none);
    fs::remove("data.txt");
    EXPECT_EQ(close_unit(15, "DELETE"), error::delete_refused);
    EXPECT_EQ(find_unit(15), nullptr);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"DATA.TXT"});
}

} // namespace
} // namespace textio
