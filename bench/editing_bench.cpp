// Editing alone, on buffers: the decimal digits of a real, F and list-directed output
// of one value, and F input of one field, each beside the standard library's nearest
// routine.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench.hpp"
#include "data.hpp"
#include "edit/digits.hpp"
#include "edit/edit.hpp"
#include "edit/single_digits.hpp"

namespace textio_bench {
namespace {

// What editing takes of a single: the digits that its 17 digits rounded to 7 leave.
void digits_textio(benchmark::State& state) {
    // The reference is taken before the timed loop, so building the data set on its first use is
    // not counted in any value's time.
    const auto& values = data().values;
    for (auto _ : state) {
        for (float v : values) {
            textio::decimal d = textio::round_leading(textio::leading(v), 7);
            benchmark::DoNotOptimize(d);
        }
    }
    count_items(state, values.size());
}

// The same through the whole 17-digit string.
void digits_textio_17(benchmark::State& state) {
    const auto& values = data().values;
    for (auto _ : state) {
        for (float v : values) {
            // Here d holds all 17 digits first and round_to then cuts it to 7 in place, so the gap
            // to digits_textio is the cost of producing the digits that rounding drops.
            textio::decimal d = textio::to_decimal(v);
            textio::round_to(d, 7);
            benchmark::DoNotOptimize(d);
        }
    }
    count_items(state, values.size());
}

// The same 17 significant digits, correctly rounded.
void digits_to_chars(benchmark::State& state) {
    const auto& values = data().values;
    char text[32];
    for (auto _ : state) {
        for (float v : values) {
            // Precision 16 counts the digits after the point, so with the one before it there are
            // 17. The cast picks the double overload. The longest result, such as a sign, 18
            // characters of digits and point, and e-08, is 23 characters and fits text.
            auto r = std::to_chars(text, text + sizeof text, static_cast<double>(v), std::chars_format::scientific, 16);
            benchmark::DoNotOptimize(r);
            benchmark::DoNotOptimize(text);
        }
    }
    count_items(state, values.size());
}

void digits_snprintf(benchmark::State& state) {
    const auto& values = data().values;
    char text[32];
    for (auto _ : state) {
        for (float v : values) {
            // The same digits as digits_to_chars, with a format string to interpret on every call
            // and a terminator to store.
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.16e", static_cast<double>(v)));
            benchmark::DoNotOptimize(text);
        }
    }
    count_items(state, values.size());
}

// One body serves every F format: w and d come from the registration. The widest field registered
// is 15, well inside the 32 characters of field.
void edit_f(benchmark::State& state, int w, int d) {
    const auto& values = data().values;
    const textio::edit_state s;
    char field[32];
    for (auto _ : state) {
        for (float v : values) {
            // The qualified name is needed, since this benchmark is itself called edit_f.
            // Magnitudes run up to 10^8, so a narrow format also meets values it has no room for:
            // 1000.0 needs six places and F5.1 has five.
            benchmark::DoNotOptimize(textio::edit_f(field, v, w, d, s));
            benchmark::DoNotOptimize(field);
        }
    }
    count_items(state, values.size());
}

void list_real(benchmark::State& state) {
    const auto& values = data().values;
    char text[32];
    for (auto _ : state) {
        for (float v : values) {
            benchmark::DoNotOptimize(textio::list_text(text, v));
            benchmark::DoNotOptimize(text);
        }
    }
    count_items(state, values.size());
}

// The view borrows the six characters, which have no terminator, so its length is what ends the
// field.
std::string_view text_of(const std::array<char, 6>& f) { return {f.data(), f.size()}; }

void read_f_textio(benchmark::State& state) {
    const auto& fields = data().fields;
    const textio::edit_state s;
    for (auto _ : state) {
        for (const auto& f : fields) {
            float v = 0;
            // The 1 is the d of F6.1, which applies to a field without a point: 123 reads as 12.3.
            // The two library benchmarks below leave that scaling out and get 123.
            benchmark::DoNotOptimize(textio::read_real(text_of(f), 1, s, v));
            benchmark::DoNotOptimize(v);
        }
    }
    count_items(state, fields.size());
}

// from_chars takes no leading blanks: they are skipped first.
void read_f_from_chars(benchmark::State& state) {
    const auto& fields = data().fields;
    for (auto _ : state) {
        for (const auto& f : fields) {
            const char* p = f.data();
            const char* end = p + f.size();
            while (p != end && *p == ' ') ++p;
            // In a blank field p reaches end, from_chars reports an error and leaves v alone, so
            // this zero is the value that stands.
            float v = 0;
            benchmark::DoNotOptimize(std::from_chars(p, end, v));
            benchmark::DoNotOptimize(v);
        }
    }
    count_items(state, fields.size());
}

// strtod needs its text terminated.
void read_f_strtod(benchmark::State& state) {
    const auto& fields = data().fields;
    for (auto _ : state) {
        for (const auto& f : fields) {
            char text[7];
            std::memcpy(text, f.data(), 6);
            text[6] = '\0';
            // strtod skips leading blanks itself and returns 0 for a blank field. It converts to
            // double, and the cast then rounds to single.
            auto v = static_cast<float>(std::strtod(text, nullptr));
            benchmark::DoNotOptimize(v);
        }
    }
    count_items(state, fields.size());
}

// Initializing this constant registers the benchmarks before main runs them. The closing table in
// main.cpp finds its rows by these exact names and silently drops a row whose name it cannot find,
// so a renaming must be made in both places.
const int registered = [] {
    benchmark::RegisterBenchmark("digits/textio", digits_textio);
    benchmark::RegisterBenchmark("digits/textio 17", digits_textio_17);
    benchmark::RegisterBenchmark("digits/to_chars", digits_to_chars);
    benchmark::RegisterBenchmark("digits/snprintf", digits_snprintf);
    // The trailing numbers are passed on to edit_f as w and d; they do not become part of the
    // benchmark's name.
    benchmark::RegisterBenchmark("edit/F15.10", edit_f, 15, 10);
    benchmark::RegisterBenchmark("edit/F9.4", edit_f, 9, 4);
    benchmark::RegisterBenchmark("edit/F5.1", edit_f, 5, 1);
    benchmark::RegisterBenchmark("edit/F7.2", edit_f, 7, 2);
    benchmark::RegisterBenchmark("edit/list", list_real);
    benchmark::RegisterBenchmark("read_field/textio", read_f_textio);
    benchmark::RegisterBenchmark("read_field/from_chars", read_f_from_chars);
    benchmark::RegisterBenchmark("read_field/strtod", read_f_strtod);
    return 0;
}();

} // namespace
} // namespace textio_bench
