// Whole statements through the public interface: formatted and list-directed WRITE
// statements to a file unit, formatted WRITE to an in-memory record, one WRITE of the
// whole data set with format reversion, READ statements from a file (one field each,
// and all fields by reversion), and console records beside the bare writes they make.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "bench.hpp"
#include "data.hpp"
#include "edit/edit.hpp"
#include "statements.hpp"
#include "textio/textio.hpp"

namespace textio_bench {
namespace {

// A scratch file is opened before and closed after the timed part of each iteration,
// with the default output buffer of 1024 bytes or the BLOCKSIZE given.
template <class Body>
void on_scratch_file(benchmark::State& state, Body body) {
    const auto block = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        textio::OPEN(unit, {.STATUS = "SCRATCH", .BLOCKSIZE = block > 0 ? std::optional(block) : std::nullopt});
        state.ResumeTiming();
        body();
        state.PauseTiming();
        textio::CLOSE(unit);
        state.ResumeTiming();
    }
}

template <void (*body)()>
void write_statements(benchmark::State& state) {
    on_scratch_file(state, body);
    count_items(state, data_size);
}

// In-memory records: one record of 15 characters, filled by each statement.
void write_memory_f15_10(benchmark::State& state) {
    const auto& values = data().values;
    char record[15];
    for (auto _ : state) {
        for (float v : values) {
            textio::WRITE(record, textio::format<"(F15.10)">).item(v).end();
            benchmark::DoNotOptimize(record);
        }
    }
    count_items(state, values.size());
}

// The file of fields_file() read from its start, opened and closed outside the timed part.
template <class Body>
void on_fields_file(benchmark::State& state, Body body) {
    const char* name = fields_file();
    for (auto _ : state) {
        state.PauseTiming();
        textio::OPEN(unit, {.FILE = name, .STATUS = "OLD"});
        state.ResumeTiming();
        body();
        state.PauseTiming();
        textio::CLOSE(unit);
        state.ResumeTiming();
    }
    count_items(state, data_size);
}

// One statement a field.
void read_f6_1(benchmark::State& state) {
    float v = 0;
    on_fields_file(state, [&] {
        for (std::size_t i = 0; i < data_size; ++i) {
            textio::READ(unit, textio::format<"(F6.1)">).item(v).end();
            benchmark::DoNotOptimize(v);
        }
    });
}

// One statement of all fields: the format reverts to a new record for each item.
void read_reversion(benchmark::State& state) {
    float v = 0;
    on_fields_file(state, [&] {
        auto r = textio::READ(unit, textio::format<"(F6.1)">);
        for (std::size_t i = 0; i < data_size; ++i) {
            r.item(v);
            benchmark::DoNotOptimize(v);
        }
        r.end();
    });
}

// The values of the data set as list-directed WRITE leaves them in a file: four to a
// record, each in a field of 16 characters (the first with the record's leading blank).
const char* list_file() {
    static const char* name = [] {
        const char* n = "reals.txt";
        const auto& values = data().values;
        textio::OPEN(unit, {.FILE = n, .STATUS = "UNKNOWN"});
        for (std::size_t i = 0; i < values.size(); i += 4)
            textio::WRITE(unit).item(values[i]).item(values[i + 1]).item(values[i + 2]).item(values[i + 3]).end();
        textio::CLOSE(unit);
        return n;
    }();
    return name;
}

// The file of list_file() read four values a statement, by list-directed READ or by
// the format that matches its fields.
template <bool list>
void read_reals(benchmark::State& state) {
    const char* name = list_file();
    float v[4] = {};
    for (auto _ : state) {
        state.PauseTiming();
        textio::OPEN(unit, {.FILE = name, .STATUS = "OLD"});
        state.ResumeTiming();
        for (std::size_t i = 0; i < data_size; i += 4) {
            auto r = list ? textio::READ(unit) : textio::READ(unit, textio::format<"(4F16.0)">);
            r.item(v[0]).item(v[1]).item(v[2]).item(v[3]).end();
            benchmark::DoNotOptimize(v);
        }
        state.PauseTiming();
        textio::CLOSE(unit);
        state.ResumeTiming();
    }
    count_items(state, data_size);
}

// Standard output goes to the null device for the body; the reports of the benchmark
// library are flushed first and go on to the real standard output after it.
template <class Body>
void on_null_output(Body body) {
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
    body();
    ::dup2(saved, 1);
    ::close(saved);
}

// exproot's record: the text "RAIZ" and one real.
void console_textio(benchmark::State& state) {
    const auto& values = data().values;
    on_null_output([&] {
        for (auto _ : state)
            for (float v : values) textio::WRITE(textio::CON).item("RAIZ").item(v).end();
    });
    count_items(state, values.size());
}

// The same bytes, made beforehand: the line end owed to the record before, then the
// record without its carriage-control blank.
void console_bare(benchmark::State& state) {
    const auto& values = data().values;
    struct record {
        char text[32];
        std::size_t length;
    };
    std::vector<record> records(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        char real[32];
        const std::size_t n = textio::list_text(real, values[i]);
        record& r = records[i];
        std::memcpy(r.text, "RAIZ", 4);
        std::memset(r.text + 4, ' ', textio::list_real_width - n);
        std::memcpy(r.text + 4 + textio::list_real_width - n, real, n);
        r.length = 4 + textio::list_real_width;
    }
    on_null_output([&] {
        for (auto _ : state)
            for (const record& r : records) {
                benchmark::DoNotOptimize(::write(1, "\r\n", 2));
                benchmark::DoNotOptimize(::write(1, r.text, r.length));
            }
    });
    count_items(state, values.size());
}

const int registered = [] {
    // The name's suffix is the output buffer: /0 the default 1024 bytes.
    for (std::int64_t block : {0, 65536}) {
        benchmark::RegisterBenchmark("statement/WRITE F15.10", write_statements<write_f15_10_all>)->Arg(block);
        benchmark::RegisterBenchmark("statement/WRITE list", write_statements<write_list_all>)->Arg(block);
        benchmark::RegisterBenchmark("statement/WRITE (5(F7.2)) all", write_statements<write_reversion_all>)
            ->Arg(block);
    }
    benchmark::RegisterBenchmark("statement/WRITE memory F15.10", write_memory_f15_10);
    benchmark::RegisterBenchmark("statement/READ F6.1", read_f6_1);
    benchmark::RegisterBenchmark("statement/READ (F6.1) all", read_reversion);
    benchmark::RegisterBenchmark("statement/READ (4F16.0)", read_reals<false>);
    benchmark::RegisterBenchmark("statement/READ list", read_reals<true>);
    benchmark::RegisterBenchmark("console/textio", console_textio);
    benchmark::RegisterBenchmark("console/bare", console_bare);
    return 0;
}();

} // namespace

void write_f15_10_all() {
    for (float v : data().values) textio::WRITE(unit, textio::format<"(F15.10)">).item(v).end();
}

void write_list_all() {
    for (float v : data().values) textio::WRITE(unit).item(v).end();
}

void write_reversion_all() {
    auto w = textio::WRITE(unit, textio::format<"(5(F7.2))">);
    for (float v : data().values) w.item(v);
    w.end();
}

const char* fields_file() {
    static const char* name = [] {
        const char* n = "fields.txt";
        std::string text;
        for (const auto& f : data().fields) text.append(f.data(), f.size()).append("\r\n");
        std::FILE* out = std::fopen(n, "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
        return n;
    }();
    return name;
}

} // namespace textio_bench
