// Unit locks across threads for the end-to-end tests: the case named by CASE runs.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "case_name.hpp"
#include "textio/textio.hpp"

using textio::format;
using textio::WRITE;

namespace {

using test_case::is;

std::atomic<bool> holding = false;
std::atomic<bool> asked = false;

// A statement on unit 2 under way in another thread until the first has asked for the
// unit: a first thread that waited for it would wait two seconds, then write.
void hold_unit_two() {
    textio::begin_thread();
    auto w = WRITE(2, format<"('theirs')">);
    holding = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!asked && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    w.end();
}

// Console records from another thread, without end.
std::atomic<int> console_records = 0;
void write_console_records() {
    textio::begin_thread();
    for (int i = 0;; ++i) {
        WRITE(textio::CON, format<"(' console record',I8)">).item(i).end();
        ++console_records;
    }
}

void PROGRAM() {
    textio::OPEN(1, {.FILE = "one.txt", .STATUS = "NEW"});
    textio::OPEN(2, {.FILE = "two.txt", .STATUS = "NEW"});
    if (is("refused_with_a_lock_taken_alone")) {
        // Unit 1's lock is taken while this is the process's only thread.
        auto mine = WRITE(1, format<"('mine',I5)">);
        std::thread t(hold_unit_two);
        while (!holding) std::this_thread::yield();
        const int n = WRITE(2, format<"('lost')">, textio::IOSTAT).end().number();
        asked = true;
        t.join();
        mine.item(n).end();
    }
    if (is("report_in_a_statement_begun_alone")) {
        WRITE(1, format<"('whole')">).end();
        auto w = WRITE(1, format<"(I4)">);
        std::thread([] {
            textio::begin_thread();
            for (;;) std::this_thread::yield();
        }).detach();
        w.item(std::string_view("text")); // a character item for I: the report
    }
    if (is("report_while_a_thread_writes_the_console")) {
        std::thread(write_console_records).detach();
        while (console_records < 100) std::this_thread::yield();
        textio::CLOSE(1, "MAYBE");
    }
}

} // namespace

int main(int argc, char** argv) {
    test_case::take_name();
    return textio::run(PROGRAM, argc, argv);
}
