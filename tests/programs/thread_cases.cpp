// Statements in threads for the end-to-end tests: the case named by CASE runs.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "case_name.hpp"
#include "textio/textio.hpp"

using textio::format;
using textio::READ;
using textio::WRITE;

namespace {

using test_case::is;

constexpr int statements = 20000;

// One worker's run: a file unit of its own, and in-memory records of its own that each
// record goes through first.
void worker(int k) {
    const std::int32_t unit = 10 + k;
    textio::OPEN(unit, {.FILE = std::to_string(k) + ".txt", .STATUS = "NEW"});
    char record[24];
    for (int i = 0; i < statements; ++i) {
        const float x = static_cast<float>(i) / 7 + static_cast<float>(k);
        WRITE(record, format<"(F12.4,I12)">).item(x).item(i).end();
        float y = 0;
        std::int32_t n = 0;
        READ(record, format<"(F12.4,I12)">).item(y).item(n).end();
        if (i % 2 == 0)
            WRITE(unit, format<"(F12.4,I8)">).item(y).item(n).end();
        else
            WRITE(unit).item(y).item(n).end();
    }
    textio::CLOSE(unit);
}

// Records of one letter on a unit that two threads share.
void letters(char letter) {
    const std::string text(60, letter);
    for (int i = 0; i < statements; ++i) {
        auto w = WRITE(20, format<"(A,A)">);
        w.item(std::string_view(text).substr(0, 30));
        w.item(std::string_view(text).substr(30));
        w.end();
    }
}

// A worker's records on its own unit, then a record under way there while the first
// thread's report ends the run.
std::atomic<bool> under_way = false;
void until_the_end() {
    for (int i = 0; i < 3; ++i) WRITE(41, format<"('whole',I2)">).item(i).end();
    auto w = WRITE(41, format<"('part',I2)">);
    w.item(9);
    under_way = true;
    for (;;) std::this_thread::yield();
}

// Console records without end, numbered, while the first thread stops the run.
std::atomic<bool> writing = false;
void console_records() {
    for (std::int32_t i = 0;; ++i) {
        WRITE(textio::CON, format<"(' line',I6)">).item(i).end();
        if (i == 100) writing = true;
    }
}

void PROGRAM() {
    if (is("four_units") || is("four_units_alone")) {
        if (is("four_units_alone")) {
            for (int k = 0; k < 4; ++k) worker(k);
        } else {
            std::vector<std::thread> threads;
            for (int k = 0; k < 4; ++k)
                threads.emplace_back([k] {
                    textio::begin_thread();
                    worker(k);
                });
            for (std::thread& t : threads) t.join();
        }
    }
    if (is("one_unit")) {
        textio::OPEN(20, {.FILE = "shared.txt", .STATUS = "NEW"});
        std::thread a([] {
            textio::begin_thread();
            letters('a');
        });
        std::thread b([] {
            textio::begin_thread();
            letters('b');
        });
        a.join();
        b.join();
    }
    if (is("report_while_a_thread_writes")) {
        textio::OPEN(40, {.FILE = "mine.txt", .STATUS = "NEW"});
        textio::OPEN(41, {.FILE = "theirs.txt", .STATUS = "NEW"});
        WRITE(40, format<"('mine')">).end();
        std::thread t([] {
            textio::begin_thread();
            until_the_end();
        });
        while (!under_way) std::this_thread::yield();
        textio::CLOSE(40, "MAYBE");
        t.join();
    }
    if (is("stop_while_a_thread_writes")) {
        std::thread t([] {
            textio::begin_thread();
            console_records();
        });
        t.detach();
        while (!writing) std::this_thread::yield();
        textio::STOP();
    }
    if (is("trap_in_thread")) {
        // A thread begun as the guide says traps as the first thread does.
        std::thread t([] {
            textio::begin_thread();
            volatile float zero = 0;
            WRITE(textio::CON).item(textio::store(1.0 / zero)).end();
        });
        t.join();
    }
}

} // namespace

int main(int argc, char** argv) {
    test_case::take_name();
    return textio::run(PROGRAM, argc, argv);
}
