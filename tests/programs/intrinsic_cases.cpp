// The intrinsic functions' checks under the run's floating-point environment, one case
// per run: intrinsic_cases CASE, or a call by name with its arguments as strtod reads
// them ("inf", "-0", "nan"), "intrinsic_cases call atan2 1 -inf", and "store" in place
// of "call" for its result stored into a REAL. A result that survives is written as its
// bits.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include <unistd.h>

#include "textio/textio.hpp"

namespace {

using namespace textio;

// Arguments the compiler cannot fold.
volatile double zero = 0.0, one = 1.0, two = 2.0, ten = 10.0;
// A quiet NaN passes through ordinary arithmetic without raising the invalid exception, so
// hardware traps alone would not notice it.
volatile double not_a_number = std::numeric_limits<double>::quiet_NaN();
// The integer cases need operands of their own type, since MOD and IDIV by a floating zero would
// be a different operation.
volatile std::int32_t izero = 0, ione = 1;

// The bits tell apart values that print alike, such as 0 and -0, and show a NaN's sign and
// payload: 1.0 appears as 3ff0000000000000. Writing straight to descriptor 1 leaves nothing in a
// buffer that a later trap could lose.
void show(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[32];
    // The count n is 17, sixteen zero-padded digits and the newline, well inside the 32 bytes.
    const int n = std::snprintf(text, sizeof text, "%016" PRIx64 "\n", bits);
    (void)!::write(1, text, static_cast<std::size_t>(n));
}

// Many operands sit just past a limit. 2147483647.5 rounds to 2147483648, one more than an INTEGER
// holds, and -2147483649 truncates to one less than the smallest. SINH(100) is about 1.3E43, which
// fits a double but not a REAL, so that case goes through store.
const struct {
    std::string_view name;
    // The lambdas capture nothing, so each converts to a plain function pointer, and building the
    // table evaluates no intrinsic. REAL and INTEGER results widen to double exactly, so one
    // show() serves them all.
    double (*call)();
} cases[] = {
    {"sqrt_negative", [] { return SQRT(-one); }},
    {"log_negative", [] { return LOG(-one); }},
    {"log_zero", [] { return LOG(zero); }},
    {"log10_zero", [] { return LOG10(-zero); }},
    {"asin_2", [] { return ASIN(two); }},
    {"acos_below_minus_1", [] { return ACOS(-1.0000001f); }},
    {"atan2_origin", [] { return ATAN2(zero, -zero); }},
    {"sinh_1000", [] { return SINH(1000 * one); }},
    {"cosh_minus_711", [] { return COSH(-711 * one); }},
    {"sinh_100_stored", [] { return double(store(SINH(100 * one))); }},
    {"pow_zero_to_negative", [] { return POW(zero, -1); }},
    {"pow_zero_to_negative_real", [] { return POW(zero, -0.5); }},
    {"pow_zero_to_zero_real", [] { return POW(zero, zero); }},
    {"pow_negative_to_fraction", [] { return POW(-8 * one, 1 / 3.0); }},
    {"pow_10_to_400", [] { return POW(ten, 400); }},
    {"pow_10_to_400_real", [] { return POW(ten, 400.0); }},
    {"pow_10_to_minus_400", [] { return POW(ten, -400); }},
    {"sin_2_53", [] { return SIN(0x1p53 * one); }},
    {"sin_real_2_24", [] { return SIN(16777216.0f); }},
    {"cos_2_53", [] { return COS(-0x1p53 * one); }},
    {"tan_real_2_24", [] { return TAN(-16777216.0f); }},
    {"tan_real_below_2_24", [] { return TAN(16777215.0f); }},
    {"mod_real_zero", [] { return MOD(one, zero); }},
    {"mod_integer_zero", [] { return double(MOD(ione, izero)); }},
    {"idiv_zero", [] { return double(IDIV(ione, izero)); }},
    {"int_2_31", [] { return double(INT(0x1p31 * one)); }},
    {"ifix_1e10", [] { return double(IFIX(float(1.0E10 * one))); }},
    {"idint_below", [] { return double(IDINT(-2147483649.0 * one)); }},
    {"nint_half_beyond", [] { return double(NINT(2147483647.5 * one)); }},
    {"idnint_half_below", [] { return double(IDNINT(-2147483648.5 * one)); }},
    {"max1_3e9", [] { return double(MAX1(one, 3.0E9f)); }},
    {"min1_minus_3e9", [] { return double(MIN1(one, -3.0E9 * one)); }},
    {"sngl_1e300", [] { return double(SNGL(1.0E300 * one)); }},
    // A NaN in each argument of each function.
    {"nan_sqrt", [] { return SQRT(not_a_number); }},
    {"nan_log", [] { return LOG(not_a_number); }},
    {"nan_log10", [] { return LOG10(not_a_number); }},
    {"nan_sin_real", [] { return SIN(float(not_a_number)); }},
    {"nan_sin", [] { return SIN(not_a_number); }},
    {"nan_cos", [] { return COS(not_a_number); }},
    {"nan_tan_real", [] { return TAN(float(not_a_number)); }},
    {"nan_asin", [] { return ASIN(not_a_number); }},
    {"nan_acos", [] { return ACOS(not_a_number); }},
    {"nan_atan", [] { return ATAN(not_a_number); }},
    {"nan_atan2_y", [] { return ATAN2(not_a_number, one); }},
    {"nan_atan2_x", [] { return ATAN2(zero, not_a_number); }},
    {"nan_sinh", [] { return SINH(not_a_number); }},
    {"nan_cosh", [] { return COSH(not_a_number); }},
    {"nan_tanh", [] { return TANH(not_a_number); }},
    {"nan_tanh_negative", [] { return TANH(-not_a_number); }},
    {"nan_pow_to_zero", [] { return POW(not_a_number, 0); }},
    {"nan_pow_to_three", [] { return POW(not_a_number, 3); }},
    {"nan_pow_real", [] { return POW(not_a_number, two); }},
    {"nan_pow_one_to", [] { return POW(one, not_a_number); }},
    {"nan_mod", [] { return MOD(not_a_number, two); }},
    {"nan_mod_by", [] { return MOD(one, not_a_number); }},
    {"nan_int", [] { return double(INT(not_a_number)); }},
    {"nan_nint", [] { return double(NINT(not_a_number)); }},
    {"nan_abs_stored", [] { return double(store(ABS(not_a_number))); }},
    {"nan_max_stored", [] { return double(store(MAX(not_a_number, one))); }},
    {"nan_min_of_stored", [] { return double(store(MIN(one, two, not_a_number))); }},
    {"nan_dim_stored", [] { return double(store(DIM(one, not_a_number))); }},
    {"nan_aint_stored", [] { return double(store(AINT(not_a_number))); }},
    {"nan_sign_stored", [] { return double(store(SIGN(one, not_a_number))); }},
    {"nan_sign_of_stored", [] { return double(store(SIGN(not_a_number, one))); }},
    {"nan_sign_negative_stored", [] { return double(store(SIGN(-two, not_a_number))); }},
    {"nan_cos_real", [] { return COS(float(not_a_number)); }},
    {"nan_tan", [] { return TAN(not_a_number); }},
    {"nan_exp_stored", [] { return double(store(EXP(not_a_number))); }},
};

// The functions by name; a REAL argument takes the single form ("sin_real"), an INTEGER
// exponent the integer one ("pow_int").
const struct {
    // This name is matched against the second command-line word, whereas a name in the table above
    // is matched against the first.
    std::string_view name;
    // All entries share one signature, and those of one argument ignore the second. The order is
    // that of the command line: "atan2 1 -inf" passes y = 1 and x = -inf. For pow_int the exponent
    // is truncated to an integer, so 3.7 acts as 3, and it must lie within the 32-bit range.
    double (*call)(double, double);
} functions[] = {
    {"sqrt", [](double x, double) { return SQRT(x); }},
    {"log", [](double x, double) { return LOG(x); }},
    {"log10", [](double x, double) { return LOG10(x); }},
    {"exp", [](double x, double) { return EXP(x); }},
    {"sin", [](double x, double) { return SIN(x); }},
    {"sin_real", [](double x, double) { return SIN(float(x)); }},
    {"cos", [](double x, double) { return COS(x); }},
    {"cos_real", [](double x, double) { return COS(float(x)); }},
    {"tan", [](double x, double) { return TAN(x); }},
    {"tan_real", [](double x, double) { return TAN(float(x)); }},
    {"asin", [](double x, double) { return ASIN(x); }},
    {"acos", [](double x, double) { return ACOS(x); }},
    {"atan", [](double x, double) { return ATAN(x); }},
    {"atan2", [](double y, double x) { return ATAN2(y, x); }},
    {"sinh", [](double x, double) { return SINH(x); }},
    {"cosh", [](double x, double) { return COSH(x); }},
    {"tanh", [](double x, double) { return TANH(x); }},
    {"pow_int", [](double x, double n) { return POW(x, static_cast<std::int32_t>(n)); }},
    {"pow", [](double x, double y) { return POW(x, y); }},
    {"mod", [](double x, double p) { return MOD(x, p); }},
    {"abs", [](double x, double) { return ABS(x); }},
    {"sign", [](double a, double b) { return SIGN(a, b); }},
};

// For a named case only which is set and function stays empty; for a call, which is "call" or
// "store", names that no case bears. So at most one of the two loops in program() finds a match.
// Both views point into argv, which lasts as long as the process.
std::string_view which, function;
bool stored;
// Static storage starts these at zero, so a second argument left off the command line is passed as
// 0.
double arguments[2];

// It takes no parameters, so main leaves the request in the variables above before calling run.
void program() {
    // The intrinsic is called here, inside run, so that it executes under the run's floating-point
    // environment. An unknown name matches nothing and writes nothing.
    for (const auto& c : cases)
        if (c.name == which) show(c.call());
    for (const auto& f : functions)
        if (f.name == function) {
            // The function finishes in double before any store, so a failure of its own comes
            // ahead of one caused by the narrowing.
            const double result = f.call(arguments[0], arguments[1]);
            // Storing rounds to single and widens back, which the bits reveal: "call abs 0.1"
            // shows 3fb999999999999a, while "store abs 0.1" shows 3fb99999a0000000.
            show(stored ? double(store(result)) : result);
        }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) which = argv[1];
    // More than three words means the program, the mode, a function and at least one argument;
    // with fewer, function stays empty and no call is made.
    if ((which == "call" || which == "store") && argc > 3) {
        stored = which == "store";
        function = argv[2];
        // The bound of 5 keeps the index within the two elements: argv[3] and argv[4] fill them,
        // and further words are ignored. Text that strtod cannot read counts as 0.
        for (int i = 3; i < argc && i < 5; ++i) arguments[i - 3] = std::strtod(argv[i], nullptr);
    }
    return textio::run(program);
}
