// The connection a transfer finds: the console under its names, a unit never opened
// taking its file from the arguments or from a name asked for; in a scratch directory.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "files_fixture.hpp"
#include "records/file.hpp"
#include "records/records.hpp"

namespace fs = std::filesystem;

namespace textio {
namespace {

using testing::Files;

// Standard input from `input` and standard output into a file while alive; the console
// connections are made anew on both sides.
class redirected_console {
public:
    explicit redirected_console(const std::string& input) {
        // Text still buffered belongs to the real output and would otherwise end up in the
        // temporary file.
        std::fflush(stdout);
        saved_in_ = ::dup(0);
        saved_out_ = ::dup(1);
        std::FILE* in = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), in);
        std::fflush(in);
        std::rewind(in);
        ::dup2(::fileno(in), 0);
        // Descriptor 0 keeps the unnamed file open after this, being a duplicate that shares its
        // offset, which the rewind has set to the start.
        std::fclose(in);
        out_ = std::tmpfile();
        ::dup2(::fileno(out_), 1);
        // Comes last, once descriptors 0 and 1 lead to the temporary files.
        connect_console();
    }
    // A copy would restore and close the saved descriptors a second time.
    redirected_console(const redirected_console&) = delete;
    ~redirected_console() {
        ::dup2(saved_in_, 0);
        ::dup2(saved_out_, 1);
        ::close(saved_in_);
        ::close(saved_out_);
        std::fclose(out_);
        connect_console();
    }
    // The stream shares its offset with descriptor 1, so reading through to the end leaves later
    // output to continue after the last byte.
    std::string output() const {
        std::string bytes;
        std::rewind(out_);
        for (int ch; (ch = std::fgetc(out_)) != EOF;) bytes += static_cast<char>(ch);
        return bytes;
    }

private:
    int saved_in_;
    int saved_out_;
    std::FILE* out_;
};

TEST_F(Files, UserAndConNameTheConsole) {
    for (std::string_view name : {"user", "USER", "  con "}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(open_unit(10, {.FILE = name}), error::none);
        EXPECT_EQ(unit(10).file_name(), "CON");
        connection* c = nullptr;
        // The second argument is true for a READ: the one unit 10 leads to the console's output or
        // input connection according to the direction of the transfer.
        ASSERT_EQ(connection_for_transfer(10, false, c), error::none);
        EXPECT_EQ(c, &console_output());
        ASSERT_EQ(connection_for_transfer(10, true, c), error::none);
        EXPECT_EQ(c, &console_input());
        ASSERT_EQ(close_unit(10, {}), error::none);
        EXPECT_EQ(find_unit(10), nullptr);
    }
    EXPECT_TRUE(directory_names().empty());
}

TEST_F(Files, TransferFindsTheConnection) {
    connection* c = nullptr;
    ASSERT_EQ(connection_for_transfer(console_unit, true, c), error::none);
    EXPECT_EQ(c, &console_input());
    ASSERT_EQ(connection_for_transfer(console_unit, false, c), error::none);
    EXPECT_EQ(c, &console_output());

    put_file("in.txt", "1\n");
    ASSERT_EQ(open_unit(21, {.FILE = "in.txt"}), error::none);
    ASSERT_EQ(connection_for_transfer(21, true, c), error::none);
    EXPECT_EQ(c, &unit(21));
    error e;
    // The file has one record, so the first call takes it and the second meets the end.
    next_record(*c, e);
    next_record(*c, e);
    EXPECT_EQ(e, error::end_of_file);
    // The flag is the statement's to meet, once it holds the unit's lock (6405 end to end).
    ASSERT_EQ(connection_for_transfer(21, true, c), error::none);
    EXPECT_EQ(c, &unit(21));
}

TEST_F(Files, UnopenedUnitTakesTheNextArgument) {
    char program[] = "program", blank[] = "  ", missing[] = "missing.txt", out[] = "out.txt";
    char* argv[] = {program, blank, missing, out, nullptr};
    // The blank argument is skipped. Unit 7 uses up missing.txt although its READ fails, so unit 8
    // gets out.txt, which is created because the transfer is a WRITE.
    set_arguments(4, argv);
    connection* c = nullptr;
    EXPECT_EQ(connection_for_transfer(7, true, c), error::file_not_found); // a READ needs the file
    EXPECT_FALSE(fs::exists("missing.txt"));
    ASSERT_EQ(connection_for_transfer(8, false, c), error::none);
    EXPECT_EQ(c, &unit(8));
    EXPECT_EQ(c->file_name(), "out.txt");
    EXPECT_EQ(directory_names(), std::vector<std::string>{"out.txt"});
}

TEST_F(Files, UnopenedUnitAsksForItsName) {
    const std::string question = "File name missing or blank - please enter file name\r\nUNIT -9? ";
    // Compared outside the block, when standard output is restored: a message printed by a failing
    // check inside it would go into the temporary file.
    std::string shown;
    {
        // The first reply is blank, so the question is put again and the second reply names the
        // file; the OPEN of unit 10 then finds the input at its end.
        redirected_console console("   \nasked.txt\n");
        console_output().output.wrote_last = true;
        connection* c = nullptr;
        ASSERT_EQ(connection_for_transfer(-9, false, c), error::none);
        EXPECT_EQ(c->file_name(), "asked.txt");
        EXPECT_FALSE(console_output().output.wrote_last);
        EXPECT_EQ(open_unit(10, {.FILE = "  "}), error::end_of_file); // no reply left
        shown = console.output();
    }
    // The leading line end is the one owed to the console, paid before the first question. Unit -9
    // is asked about twice and unit 10 once.
    EXPECT_EQ(shown, "\r\n" + question + question + "File name missing or blank - please enter file name\r\nUNIT 10? ");
    EXPECT_EQ(directory_names(), std::vector<std::string>{"asked.txt"});
}

TEST_F(Files, CloseOfTheConsolePaysItsLineEnd) {
    std::string shown;
    {
        redirected_console console("");
        EXPECT_EQ(close_unit(console_unit, {}), error::none); // nothing owed
        console_output().output.wrote_last = true;
        EXPECT_EQ(close_unit(console_unit, {}), error::none);
        EXPECT_FALSE(console_output().output.wrote_last);
        // Unit 11 has no line end of its own to pay: its CLOSE pays the console's.
        ASSERT_EQ(open_unit(11, {.FILE = "CON"}), error::none);
        console_output().output.wrote_last = true;
        EXPECT_EQ(close_unit(11, {}), error::none);
        shown = console.output();
    }
    // Two line ends for three CLOSE statements, as the first owed nothing.
    EXPECT_EQ(shown, "\r\n\r\n");
}

} // namespace
} // namespace textio
