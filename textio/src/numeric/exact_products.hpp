// The exact products of the fast paths, a b as the pair p + e with p = a b rounded, made
// one of two ways: by halves of 26 bits (split_product, about 17 operations) or by one
// fused multiply-add, e = fma(a, b, -p) (fused_product, 2). Both give e = a b - p exactly,
// and so the same bits, wherever that difference is a double: where |a| and |b| are below
// 2^995 (the split's own product stays finite) and a b is 0 or above 2^-969 in magnitude
// (no part of it falls below the normal range). Every product the fast paths take is
// range-checked so, at its kernel. The build compiles no other operation fused.
//
// The fused instruction is taken where the processor has it: on x86-64 as the processor
// says, read once (its test includes the operating system's saving of the registers it
// needs), on aarch64 always; elsewhere the split. The fused kernels are compiled inside
// one function with the instruction's target, into which everything they call is inlined,
// so that no inline function is ever compiled for two targets.
#pragma once

#include "numeric/double_double.hpp"

namespace textio::fast {

struct split_product {
    static double_double product(double a, double b) { return detail::two_product(a, b); }
    // The same for an a of at most 26 significant bits, its own upper half: one split.
    static double_double short_product(double a, double b) {
        const double_double bh = detail::split(b);
        const double p = a * b;
        return {p, (a * bh.hi - p) + a * bh.lo};
    }
    // The same for an a whose halves a table holds: no split of a.
    static double_double product(double a, double_double a_halves, double b) { return detail::two_product(a, a_halves, b); }
};

struct fused_product {
    [[gnu::always_inline]] static double_double product(double a, double b) {
        const double p = a * b;
        return {p, __builtin_fma(a, b, -p)};
    }
    [[gnu::always_inline]] static double_double short_product(double a, double b) { return product(a, b); }
    [[gnu::always_inline]] static double_double product(double a, double_double, double b) { return product(a, b); }
};

// The ways of making the products: fused where the processor has the instruction (the
// calls' own), and split, which the tests take beside it.
enum class products { split, fused };

// Whether this processor has the fused instruction, read once as the program starts: a
// call made before (from another static's initializer) takes the split products, with
// the same bits.
#if defined(__x86_64__)
inline const bool has_fused_multiply_add = (__builtin_cpu_init(), __builtin_cpu_supports("fma"));
#elif defined(__aarch64__)
inline constexpr bool has_fused_multiply_add = true;
#else
inline constexpr bool has_fused_multiply_add = false;
#endif

// f(Product{}, a...) out of line, with all of it inlined there, so that the choice
// between the products stays small enough to inline.
template <class Product, class F, class... A>
[[gnu::flatten, gnu::noinline]] double call_with(F f, A... a) {
    return f(Product{}, a...);
}
#if defined(__x86_64__)
// The same with the fused products, compiled for the instruction.
template <class F, class... A>
[[gnu::target("fma"), gnu::flatten, gnu::noinline]] double call_fused(F f, A... a) {
    return f(fused_product{}, a...);
}
#endif

// f(fused_product{}, a...) for products::fused where the processor has the instruction,
// f(split_product{}, a...) otherwise. f is a lambda of its caller's, so that each
// instantiation is that file's own.
template <class F, class... A>
[[gnu::always_inline]] inline double with_products(products kind, F f, A... a) {
#if defined(__x86_64__)
    if (kind == products::fused && has_fused_multiply_add) return call_fused(f, a...);
#elif defined(__aarch64__)
    if (kind == products::fused) return call_with<fused_product>(f, a...);
#endif
    return call_with<split_product>(f, a...);
}

} // namespace textio::fast
