// The fast paths of SQRT, EXP, LOG and LOG10, and the public functions.
#include "numeric/fast_exponential.hpp"

#include <cmath>
#include <cstdint>

#include "numeric/exponential_kernels.hpp"
#include "numeric/intrinsics.hpp"
#include "numeric/fpenv.hpp"
#include "textio/intrinsics.hpp"

namespace textio {
namespace {

using namespace exponential_kernels;

// 1 / ln 10 as a pair, to within 2^-110.
constexpr double_double inverse_log10{0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};

// Below 2^-54, e^x rounds to 1, and its series's terms would leave the normal range.
template <class Product>
double exp_of(double x) {
    if (!exp_takes(x) || std::fabs(x) < 0x1p-54) return no_answer;
    const scaled_pair e = exp_kernel<Product>(x, 0);
    return scaled_result(e, e.hi * exp_error);
}

// log10 x = ln x / ln 10: hi times the pair exactly (|hi| is 0 or above 2^-54 and below
// 745), the rest rounded (below 2^-104 of the product), and the bound of ln x times 1 /
// ln 10 < 1/2.
template <class Product>
double log10_of(double x) {
    if (!log_takes(x)) return no_answer;
    const log_pair l = log_kernel(x);
    const double_double p = Product::product(l.hi, inverse_log10.hi);
    const double lo = p.lo + (l.hi * inverse_log10.lo + l.lo * inverse_log10.hi);
    return settled(p.hi, lo, 0.5 * l.err + std::fabs(p.hi) * 0x1p-100);
}

} // namespace

double fast_sqrt(double x) {
    if (!positive_within(x, DBL_TRUE_MIN, DBL_MAX)) return no_answer;
    return std::sqrt(x);
}

double fast_exp(double x, fast::products kind) {
    const auto kernel = [](auto product, double x) { return exp_of<decltype(product)>(x); };
    return fast::with_products(kind, kernel, x);
}

double fast_log(double x) {
    if (!log_takes(x)) return no_answer;
    const log_pair l = log_kernel(x);
    return settled(l.hi, l.lo, l.err);
}

double fast_log10(double x, fast::products kind) {
    const auto kernel = [](auto product, double x) { return log10_of<decltype(product)>(x); };
    return fast::with_products(kind, kernel, x);
}

// The public functions: the fast path first, here where it can be inlined, and the
// exact one for the arguments and results it leaves.
double EXP(double x) {
    fpenv::check_raised();
    if (const double r = fast_exp(x); answered(r)) return r;
    return exact::EXP(x);
}
double SQRT(double x) {
    if (const double r = fast_sqrt(x); answered(r)) return r;
    return exact::SQRT(x);
}
double LOG(double x) {
    if (const double r = fast_log(x); answered(r)) return r;
    return exact::LOG(x);
}
double LOG10(double x) {
    if (const double r = fast_log10(x); answered(r)) return r;
    return exact::LOG10(x);
}

} // namespace textio
