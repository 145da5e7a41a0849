// The benchmark suite: every benchmark over the fixed data set, five repetitions by
// default, and a closing table of each median time beside its baseline and target.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench.hpp"
#include "data.hpp"
#include "runtime/runtime.hpp"

namespace textio_bench {
namespace {

// A row of the closing table: a benchmark's median time per item beside its
// baseline's, in the same run. A row without a benchmark heads a group.
struct target {
    const char* name;
    const char* baseline;
    double limit; // 0: shown without a target
};

// The statements on a file unit: /0 is the default buffer of 1024 bytes.
constexpr target targets[] = {
    {"Statements beside their floor, the system calls of the same bytes", nullptr, 0},
    {"statement/WRITE F15.10/0", "floor/WRITE F15.10/1024", 1.3},
    {"statement/WRITE list/0", "floor/WRITE list/1024", 1.3},
    {"statement/WRITE (5(F7.2)) all/0", "floor/WRITE (5(F7.2)) all/1024", 1.3},
    {"statement/WRITE F15.10/65536", "floor/WRITE F15.10/65536", 0},
    {"statement/WRITE list/65536", "floor/WRITE list/65536", 0},
    {"statement/WRITE (5(F7.2)) all/65536", "floor/WRITE (5(F7.2)) all/65536", 0},
    {"statement/READ F6.1", "floor/READ F6.1", 1.3},
    {"statement/READ (F6.1) all", "floor/READ F6.1", 1.3},
    {"console/textio", "console/bare", 0},
    {"Guards of the editing, in-memory records and list-directed input", nullptr, 0},
    {"edit/F15.10", "digits/to_chars", 0.4},
    {"edit/list", "digits/to_chars", 0.35},
    {"statement/WRITE memory F15.10", "edit/F15.10", 1.3},
    {"statement/READ list", "statement/READ (4F16.0)", 2.0},
    {"Statements beside the editing alone, and the editing's parts", nullptr, 0},
    {"statement/WRITE F15.10/0", "edit/F15.10", 0},
    {"statement/WRITE list/0", "edit/list", 0},
    {"statement/WRITE (5(F7.2)) all/0", "edit/F7.2", 0},
    {"statement/WRITE F15.10/65536", "edit/F15.10", 0},
    {"statement/WRITE list/65536", "edit/list", 0},
    {"statement/WRITE (5(F7.2)) all/65536", "edit/F7.2", 0},
    {"statement/READ F6.1", "read_field/textio", 0},
    {"digits/textio", "digits/to_chars", 0},
    {"digits/textio 17", "digits/to_chars", 0},
    {"digits/snprintf", "digits/to_chars", 0},
    {"edit/F15.10", "digits/textio", 0},
    {"edit/F9.4", "digits/textio", 0},
    {"edit/F5.1", "digits/textio", 0},
    {"edit/list", "digits/textio", 0},
    {"read_field/textio", "read_field/from_chars", 0},
    {"read_field/strtod", "read_field/from_chars", 0},
    {"numeric/store", "numeric/rounding", 0},
    {"numeric/EXP", "numeric/exp", 0},
    {"Exponential intrinsics beside the C library's, uniform arguments; then hard ones", nullptr, 0},
    {"exponential/EXP", "exponential/exp", 1.5},
    {"exponential/LOG", "exponential/log", 1.5},
    {"exponential/LOG10", "exponential/log10", 1.5},
    {"exponential/SQRT", "exponential/sqrt", 1.5},
    {"exponential/SINH", "exponential/sinh", 1.5},
    {"exponential/COSH", "exponential/cosh", 1.5},
    {"exponential/TANH", "exponential/tanh", 1.5},
    {"exponential/POW", "exponential/pow", 1.5},
    {"exponential/POW n", "exponential/pow n", 1.5},
    {"exponential/EXP near overflow", "exponential/exp near overflow", 0},
    {"exponential/LOG near 1", "exponential/log near 1", 0},
    {"Trigonometric intrinsics beside the C library's, uniform arguments and the tests' hard ones", nullptr, 0},
    {"trigonometric/SIN", "trigonometric/sin", 1.5},
    {"trigonometric/COS", "trigonometric/cos", 1.5},
    {"trigonometric/TAN", "trigonometric/tan", 1.5},
    {"trigonometric/ASIN", "trigonometric/asin", 1.5},
    {"trigonometric/ACOS", "trigonometric/acos", 1.5},
    {"trigonometric/ATAN", "trigonometric/atan", 1.5},
    {"trigonometric/ATAN2", "trigonometric/atan2", 1.5},
    {"trigonometric/SIN hard", "trigonometric/sin hard", 0},
    {"trigonometric/COS hard", "trigonometric/cos hard", 0},
    {"trigonometric/TAN hard", "trigonometric/tan hard", 0},
    {"trigonometric/ASIN hard", "trigonometric/asin hard", 0},
    {"trigonometric/ACOS hard", "trigonometric/acos hard", 0},
    {"trigonometric/ATAN hard", "trigonometric/atan hard", 0},
    {"trigonometric/ATAN2 hard", "trigonometric/atan2 hard", 0},
};

// The console report as usual, and the median time per item of every benchmark kept
// for the summary.
class summary_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With one repetition there are no aggregates: its one run stands for the median.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && (r.run_type == Run::RT_Aggregate || runs.size() > 1)) continue;
            if (auto c = r.counters.find(per_item); c != r.counters.end())
                median_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
                    c->second.value * 1e9;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        int met = 0, missed = 0;
        std::printf("\n%-36s %9s  %-32s %9s %7s  %s\n", "benchmark", "ns/item", "baseline", "ns/item", "ratio",
                    "target");
        for (const target& t : targets) {
            if (t.baseline == nullptr) {
                std::printf("-- %s\n", t.name);
                continue;
            }
            auto a = median_.find(t.name), b = median_.find(t.baseline);
            if (a == median_.end() || b == median_.end()) continue;
            const double ratio = a->second / b->second;
            char limit[24] = "-";
            if (t.limit > 0) {
                const bool pass = ratio <= t.limit;
                (pass ? met : missed) += 1;
                std::snprintf(limit, sizeof limit, "<= %.2fx %s", t.limit, pass ? "pass" : "FAIL");
            }
            std::printf("%-36s %9.2f  %-32s %9.2f %6.2fx  %s\n", t.name, a->second, t.baseline, b->second, ratio,
                        limit);
        }
        std::printf("(/0: the unit's default buffer of 1024 bytes; medians of CPU time per item)\n");
        if (met + missed > 0) std::printf("targets met: %d of %d\n", met, met + missed);
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> median_;
};

bool given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

} // namespace
} // namespace textio_bench

int main(int argc, char** argv) {
    // Five repetitions and their aggregates unless the command line says otherwise. The
    // repetitions of all benchmarks run in a random order, so that a change of the
    // machine's speed during the run falls on a benchmark and its baseline alike.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregates[] = "--benchmark_display_aggregates_only=true";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!textio_bench::given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions);
    if (!textio_bench::given(argc, argv, "--benchmark_display_aggregates_only")) args.push_back(aggregates);
    if (!textio_bench::given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleaving);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    // The files of the statements live in a directory of their own, removed at the end.
    char directory[] = "/tmp/textio-bench-XXXXXX";
    if (::mkdtemp(directory) == nullptr || ::chdir(directory) != 0) return 1;
    textio_bench::data();
    // As a program starts: the floating-point environment and the console.
    textio::start_program();

    textio_bench::summary_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove("fields.txt");
    std::remove("reals.txt");
    if (::chdir("/") != 0 || ::rmdir(directory) != 0) return 1;
    return 0;
}
