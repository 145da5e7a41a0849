// Shared by the end-to-end tests of the matrix programs. The expected side is built from
// the rules of the console and of F output, never from a program's output: the bytes a
// run writes to standard output, the Fw.d text of a value. Also: a run that checks its
// input files are left as they were, a run's output cut into the screens between its
// pauses, and an error report with its free-worded message masked.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness.hpp"

namespace matrix_runs {

using textio::testing::run_options;
using textio::testing::run_result;

inline constexpr std::string_view prompt = "Pause - Please enter a blank line (to continue) or a DOS command.";
inline constexpr std::string_view stop_message = "Stop - Program terminated.";

// Fw.d output of a single-precision value: its 17 significant digits rounded half up
// to as many as the field shows, at most 7; no "0" before the point; asterisks when
// the text is wider than the field. (The 17 digits come rounded to nearest; a tie there,
// which half up would settle differently, needs a value with 18 significant digits
// ending in 5, and no test uses one.)
inline std::string F(float value, int w, int d) {
    std::string digits; // value = 0.digits x 10^x
    int x = 0;
    bool negative = std::signbit(value) && value != 0.0f;
    if (value != 0.0f) {
        char e[32];
        std::snprintf(e, sizeof e, "%.16e", std::fabs(double(value)));
        digits = std::string(1, e[0]) + std::string(e + 2, 16);
        x = std::atoi(std::strchr(e, 'e') + 1) + 1;
    }
    int I = value == 0.0f ? 0 : x;
    int N = value == 0.0f ? d : x + d;
    if (I < -d) {
        I = -d;
        N = 0;
        digits.clear();
    } else if (value != 0.0f) {
        const int n = std::min(N, 7);
        const bool up = n < int(digits.size()) && digits[n] >= '5';
        digits.resize(std::max(n, 0));
        int k = n - 1;
        for (; up && k >= 0 && digits[k] == '9'; --k) digits[k] = '0';
        if (up && k >= 0) {
            ++digits[k];
        } else if (up) {
            digits.insert(digits.begin(), '1');
            ++I;
            ++N;
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos) negative = false;

    std::string text = negative ? "-" : "";
    auto digit = [&](int k) { return k < int(digits.size()) ? digits[k] : '0'; };
    if (I == 0 && N == 0) text += '0';
    int k = 0;
    for (; k < I; ++k) text += digit(k);
    text += '.';
    if (I < 0) text.append(-I, '0');
    for (int m = 0; m < (I > 0 ? N - I : N); ++m) text += digit(k++);
    if (int(text.size()) > w) return std::string(w, '*');
    return std::string(w - text.size(), ' ') + text;
}

// A formatted record of values: the first in Fw1.d1, the others in Fw.d.
inline std::string row(const std::vector<float>& values, int w1, int d1, int w, int d) {
    std::string r;
    for (const float v : values) r += r.empty() ? F(v, w1, d1) : F(v, w, d);
    return r;
}
inline std::string row(const std::vector<float>& values, int w, int d) { return row(values, w, d, w, d); }

// A matrix as its rows.
using grid = std::vector<std::vector<float>>;

inline grid identity(int n) {
    grid m(n, std::vector<float>(n, 0.0f));
    for (int i = 0; i < n; ++i) m[i][i] = 1.0f;
    return m;
}

// The identity of order n with its top-left corner replaced by `corner`.
inline grid identity_with(int n, const grid& corner) {
    grid m = identity(n);
    for (std::size_t i = 0; i < corner.size(); ++i)
        for (std::size_t j = 0; j < corner[i].size(); ++j) m[i][j] = corner[i][j];
    return m;
}

// The bytes of standard output: each record shown without its carriage-control
// character, its line end owed until the next console operation.
class console {
public:
    // A whole record, carriage-control character first.
    console& record(std::string_view r) {
        if (r.empty()) r = " ";
        switch (r[0]) {
        case '0': bytes_ += wrote_last_ ? "\r\n\r\n" : "\r\n"; break;
        case '1': bytes_ += "\r\n\f\b \r"; break;
        case '+': bytes_ += "\r"; break;
        default:
            if (wrote_last_) bytes_ += "\r\n";
        }
        bytes_ += r.substr(1);
        wrote_last_ = true;
        return *this;
    }
    // A record shown as `text`, its carriage-control character a blank.
    console& line(std::string_view text) { return record(" " + std::string(text)); }
    console& pause() {
        owed_line_end();
        bytes_ += prompt;
        bytes_ += "\r\n";
        return *this;
    }
    // STOP: the stop message, then the program end.
    std::string stop() {
        owed_line_end();
        bytes_ += stop_message;
        bytes_ += "\r\n";
        return end();
    }
    // The program end: the owed line end.
    std::string end() {
        owed_line_end();
        return bytes_;
    }

private:
    void owed_line_end() {
        if (wrote_last_) bytes_ += "\r\n";
    }
    std::string bytes_;
    bool wrote_last_ = false;
};

// Runs `program` and checks that every input file is there afterwards, byte for byte.
inline run_result run(std::string_view program, const run_options& options) {
    run_result r = textio::testing::run_program(program, options);
    for (const auto& [name, bytes] : options.files) {
        const auto after = r.files.find(name);
        EXPECT_TRUE(after != r.files.end() && after->second == bytes) << name << " changed";
    }
    return r;
}

// An error report with its message, whose wording is free, replaced by "...".
inline std::string report_frame(std::string_view err) {
    const std::size_t message = err.rfind("\r\n- ");
    if (message == std::string_view::npos || !err.ends_with("\r\n") || message + 4 >= err.size() - 2)
        return std::string(err);
    return std::string(err.substr(0, message + 4)) + "...\r\n";
}

// A run that ends in an error report: what it shows first, the report's frame, and the
// files the run creates, which it leaves empty.
struct failure {
    const char* what;
    run_options options;
    std::string out;
    std::string report;
    std::vector<std::string> created = {};
};

// Each case ends with its report and exit status 1, creates only its empty files and
// leaves its input files as they were.
inline void expect_failures(std::string_view program, std::span<const failure> cases) {
    for (const failure& c : cases) {
        SCOPED_TRACE(c.what);
        const run_result r = run(program, c.options);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(report_frame(r.err), c.report);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.files, textio::testing::files_after(c.options, c.created));
    }
}

// The lines of a run's output between its pauses: screen 0 before the first prompt, the
// last one after the last prompt. The line end before each prompt, the prompt's own,
// and the one that the next record owes after a pause belong to no screen.
inline std::vector<std::vector<std::string>> screens(std::string_view out) {
    const std::string cut = "\r\n" + std::string(prompt) + "\r\n";
    std::vector<std::vector<std::string>> result;
    for (std::size_t at = 0;;) {
        if (!result.empty() && out.substr(at, 2) == "\r\n") at += 2;
        const std::size_t end = std::min(out.find(cut, at), out.size());
        std::vector<std::string>& lines = result.emplace_back();
        for (std::size_t start = at; start <= end;) {
            const std::size_t line_end = std::min(out.find("\r\n", start), end);
            lines.emplace_back(out.substr(start, line_end - start));
            start = line_end + 2;
        }
        if (end == out.size()) return result;
        at = end + cut.size();
    }
}

} // namespace matrix_runs
