// The fast paths of the exponential functions. e^t = 2^m 2^(j/128) e^r and ln x = e ln 2 -
// ln c + ln(1 + z), each from a table and a short polynomial in double arithmetic, the
// products that must be exact split by halves (the build has no fused multiply-add), and
// one rounding test on the pair hi + lo that comes out.
#include "numeric/fast_exponential.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numeric/double_double.hpp"
#include "numeric/exponential.hpp"
#include "numeric/fpenv.hpp"
#include "textio/intrinsics.hpp"
#include "textio/numeric.hpp"

namespace textio {
namespace {

using detail::quick_two_sum;
using detail::two_product;

// hi + lo rounded once to double, when every value within err of it rounds alike, so
// that the value it approximates to within err does too; nothing when one does not.
// Rounding is monotonic, so the two ends of the interval decide it.
[[gnu::always_inline]] inline double settled(double hi, double lo, double err) {
    const double below = hi + (lo - err), above = hi + (lo + err);
    if (below != above) return no_answer;
    return below;
}

// low <= x <= high, false for a NaN: these comparisons raise no exception on one, as <=
// may.
bool within(double x, double low, double high) { return std::isgreaterequal(x, low) && std::islessequal(x, high); }

// ---- e^t ----

// 2^(j/128), j from 0 to 127: upper + middle within 2^-80 of it, upper of 26 bits so that
// its products with the halves of a double are exact, and the double nearest it.
struct power_of_two_128 {
    double upper, middle, nearest;
};
constexpr power_of_two_128 powers_of_two_128[128] = {
    {0x1.0000000000000p+0, 0.0, 0x1.0000000000000p+0},
    {0x1.0163da8000000p+0, 0x1.fb33356d84a67p-28, 0x1.0163da9fb3335p+0},
    {0x1.02c9a40000000p+0, -0x1.887f9f1190835p-28, 0x1.02c9a3e778061p+0},
    {0x1.04315e8000000p+0, 0x1.b9fe12f5ce3e7p-30, 0x1.04315e86e7f85p+0},
    {0x1.059b0d0000000p+0, 0x1.8ac2ba1d73e2ap-27, 0x1.059b0d3158574p+0},
    {0x1.0706b28000000p+0, 0x1.ddf6ddc6dc404p-28, 0x1.0706b29ddf6dep+0},
    {0x1.0874518000000p+0, 0x1.d66f20230d7c9p-30, 0x1.0874518759bc8p+0},
    {0x1.09e3ec8000000p+0, 0x1.6379c1a290f03p-27, 0x1.09e3ecac6f383p+0},
    {0x1.0b55870000000p+0, -0x1.833b784eb3a37p-27, 0x1.0b5586cf9890fp+0},
    {0x1.0cc9228000000p+0, 0x1.b923fba03db83p-27, 0x1.0cc922b7247f7p+0},
    {0x1.0e3ec30000000p+0, 0x1.69e8d10103a17p-27, 0x1.0e3ec32d3d1a2p+0},
    {0x1.0fb66b0000000p+0, -0x1.2ce50dcdf6e22p-36, 0x1.0fb66affed31bp+0},
    {0x1.11301d0000000p+0, 0x1.25b50a4ebbf1bp-32, 0x1.11301d0125b51p+0},
    {0x1.12abdc0000000p+0, 0x1.b0c72fee4aeb5p-30, 0x1.12abdc06c31ccp+0},
    {0x1.1429ab0000000p+0, -0x1.56d2204cbefe7p-28, 0x1.1429aaea92de0p+0},
    {0x1.15a98c8000000p+0, 0x1.4b1ca24901aaep-29, 0x1.15a98c8a58e51p+0},
    {0x1.172b840000000p+0, -0x1.c15742919041cp-27, 0x1.172b83c7d517bp+0},
    {0x1.18af938000000p+0, 0x1.191bd3777ee17p-29, 0x1.18af9388c8deap+0},
    {0x1.1a35be8000000p+0, 0x1.b7e5ba9e5b4c8p-27, 0x1.1a35beb6fcb75p+0},
    {0x1.1bbe088000000p+0, -0x1.fdd19632a70c7p-27, 0x1.1bbe084045cd4p+0},
    {0x1.1d48730000000p+0, 0x1.68b9aa7805b80p-28, 0x1.1d4873168b9aap+0},
    {0x1.1ed5020000000p+0, 0x1.7e6c8e5c40d00p-27, 0x1.1ed5022fcd91dp+0},
    {0x1.2063b88000000p+0, 0x1.8a3358ee3bac1p-30, 0x1.2063b88628cd6p+0},
    {0x1.21f4990000000p+0, 0x1.7ddc962552fd3p-28, 0x1.21f49917ddc96p+0},
    {0x1.2387a70000000p+0, -0x1.8a9dc7993e052p-28, 0x1.2387a6e756238p+0},
    {0x1.251ce50000000p+0, -0x1.35670329f5521p-30, 0x1.251ce4fb2a63fp+0},
    {0x1.26b4568000000p+0, -0x1.0ec1916d42cc6p-27, 0x1.26b4565e27cddp+0},
    {0x1.284dfe0000000p+0, 0x1.f5638096cf15dp-28, 0x1.284dfe1f56381p+0},
    {0x1.29e9df8000000p+0, -0x1.70108f69ed175p-27, 0x1.29e9df51fdee1p+0},
    {0x1.2b87fd0000000p+0, 0x1.b5b31ffbbd48dp-29, 0x1.2b87fd0dad990p+0},
    {0x1.2d285a8000000p+0, -0x1.1bfcf4bff6e2bp-28, 0x1.2d285a6e4030bp+0},
    {0x1.2ecafa8000000p+0, 0x1.3e2f5611ca0f4p-28, 0x1.2ecafa93e2f56p+0},
    {0x1.306fe08000000p+0, 0x1.18db8a96f46adp-27, 0x1.306fe0a31b715p+0},
    {0x1.3217100000000p+0, -0x1.d993e76563187p-27, 0x1.32170fc4cd831p+0},
    {0x1.33c08b0000000p+0, 0x1.320b7fa64e431p-27, 0x1.33c08b26416ffp+0},
    {0x1.356c560000000p+0, -0x1.b5803cdae772ep-30, 0x1.356c55f929ff1p+0},
    {0x1.371a738000000p+0, -0x1.8aac6ab1d7560p-29, 0x1.371a7373aa9cbp+0},
    {0x1.38cae70000000p+0, -0x1.7d13cd3d2b1a8p-27, 0x1.38cae6d05d866p+0},
    {0x1.3a7db38000000p+0, -0x1.8d30048af21b7p-27, 0x1.3a7db34e59ff7p+0},
    {0x1.3c32dc0000000p+0, 0x1.89d47242000f9p-27, 0x1.3c32dc313a8e5p+0},
    {0x1.3dea650000000p+0, -0x1.f6e5eee525f6fp-27, 0x1.3dea64c123422p+0},
    {0x1.3fa4508000000p+0, -0x1.a9bff22fa047fp-27, 0x1.3fa4504ac801cp+0},
    {0x1.4160a20000000p+0, 0x1.f72e29f84325cp-28, 0x1.4160a21f72e2ap+0},
    {0x1.431f5d8000000p+0, 0x1.50a896dc70444p-28, 0x1.431f5d950a897p+0},
    {0x1.44e0860000000p+0, 0x1.8624b40c4dbd0p-30, 0x1.44e086061892dp+0},
    {0x1.46a41f0000000p+0, -0x1.717fd446d7686p-27, 0x1.46a41ed1d0057p+0},
    {0x1.486a2b8000000p+0, -0x1.1f6197f61f2e2p-27, 0x1.486a2b5c13cd0p+0},
    {0x1.4a32af0000000p+0, 0x1.afa7bcce5b17ap-29, 0x1.4a32af0d7d3dep+0},
    {0x1.4bfdad8000000p+0, -0x1.64eaec715e343p-27, 0x1.4bfdad5362a27p+0},
    {0x1.4dcb298000000p+0, 0x1.fddd0d63b36efp-28, 0x1.4dcb299fddd0dp+0},
    {0x1.4f9b278000000p+0, -0x1.62d35952cc275p-28, 0x1.4f9b2769d2ca7p+0},
    {0x1.516daa0000000p+0, 0x1.67b320e0897a9p-27, 0x1.516daa2cf6642p+0},
    {0x1.5342b58000000p+0, -0x1.62b07e20f57c4p-28, 0x1.5342b569d4f82p+0},
    {0x1.551a4c8000000p+0, 0x1.2ec9076297631p-27, 0x1.551a4ca5d920fp+0},
    {0x1.56f4738000000p+0, -0x1.4ad8259913500p-28, 0x1.56f4736b527dap+0},
    {0x1.58d12d8000000p+0, -0x1.b41c016d6a1eap-27, 0x1.58d12d497c7fdp+0},
    {0x1.5ab07e0000000p+0, -0x1.5bd5eb539b67fp-27, 0x1.5ab07dd485429p+0},
    {0x1.5c92688000000p+0, 0x1.2ca35b80e258ep-27, 0x1.5c9268a5946b7p+0},
    {0x1.5e76f18000000p+0, -0x1.296f5bc8b20dap-27, 0x1.5e76f15ad2148p+0},
    {0x1.605e1b8000000p+0, 0x1.76dc08b076f59p-28, 0x1.605e1b976dc09p+0},
    {0x1.6247eb0000000p+0, 0x1.d2ac258f87d03p-31, 0x1.6247eb03a5585p+0},
    {0x1.6434638000000p+0, -0x1.999e701c483c7p-27, 0x1.6434634ccc320p+0},
    {0x1.6623880000000p+0, 0x1.2a91124893ecfp-27, 0x1.6623882552225p+0},
    {0x1.68155d8000000p+0, -0x1.d9ab467bf1d47p-27, 0x1.68155d44ca973p+0},
    {0x1.6a09e68000000p+0, -0x1.80c4336f74d05p-28, 0x1.6a09e667f3bcdp+0},
    {0x1.6c01278000000p+0, -0x1.7a12a08944ab3p-27, 0x1.6c012750bdabfp+0},
    {0x1.6dfb240000000p+0, -0x1.cd72e886ef8eap-27, 0x1.6dfb23c651a2fp+0},
    {0x1.6ff7df8000000p+0, 0x1.519483cf87e1bp-28, 0x1.6ff7df9519484p+0},
    {0x1.71f75e8000000p+0, 0x1.d8bee7ba46e1ep-29, 0x1.71f75e8ec5f74p+0},
    {0x1.73f9a48000000p+0, 0x1.4b02e77ab934ap-29, 0x1.73f9a48a58174p+0},
    {0x1.75feb58000000p+0, -0x1.bd98374091656p-28, 0x1.75feb564267c9p+0},
    {0x1.7806950000000p+0, -0x1.0d1604f328fecp-31, 0x1.780694fde5d3fp+0},
    {0x1.7a11470000000p+0, 0x1.f580c36bea881p-27, 0x1.7a11473eb0187p+0},
    {0x1.7c1ed00000000p+0, 0x1.30c1327c49334p-28, 0x1.7c1ed0130c132p+0},
    {0x1.7e2f338000000p+0, -0x1.30b19defa2fd4p-28, 0x1.7e2f336cf4e62p+0},
    {0x1.8042758000000p+0, -0x1.e0f2f724f90ccp-27, 0x1.80427543e1a12p+0},
    {0x1.8258998000000p+0, 0x1.4cce128acf88bp-28, 0x1.82589994cce13p+0},
    {0x1.8471a48000000p+0, -0x1.dc385331ad094p-28, 0x1.8471a4623c7adp+0},
    {0x1.868d998000000p+0, 0x1.a2497640720edp-27, 0x1.868d99b4492edp+0},
    {0x1.88ac7d8000000p+0, 0x1.8a669966530bdp-28, 0x1.88ac7d98a6699p+0},
    {0x1.8ace540000000p+0, 0x1.15506dadd3e2bp-27, 0x1.8ace5422aa0dbp+0},
    {0x1.8cf3218000000p+0, -0x1.4abb7410d55e3p-28, 0x1.8cf3216b5448cp+0},
    {0x1.8f1ae98000000p+0, 0x1.1577362b98274p-28, 0x1.8f1ae99157736p+0},
    {0x1.9145b08000000p+0, 0x1.c8ffe2c4530dap-27, 0x1.9145b0b91ffc6p+0},
    {0x1.93737b0000000p+0, 0x1.9b8bc9e8a0388p-29, 0x1.93737b0cdc5e5p+0},
    {0x1.95a44c8000000p+0, 0x1.e4290774da41bp-27, 0x1.95a44cbc8520fp+0},
    {0x1.97d82a0000000p+0, -0x1.0d8d83a30b6f8p-31, 0x1.97d829fde4e50p+0},
    {0x1.9a0f170000000p+0, 0x1.940f737462137p-29, 0x1.9a0f170ca07bap+0},
    {0x1.9c49180000000p+0, 0x1.51f8480e3e236p-27, 0x1.9c49182a3f090p+0},
    {0x1.9e86318000000p+0, 0x1.e323231824ca8p-28, 0x1.9e86319e32323p+0},
    {0x1.a0c6678000000p+0, 0x1.aef2b2594d6d4p-27, 0x1.a0c667b5de565p+0},
    {0x1.a309bf0000000p+0, -0x1.dae966539f470p-27, 0x1.a309bec4a2d33p+0},
    {0x1.a5503b0000000p+0, 0x1.1f12ae45a1225p-27, 0x1.a5503b23e255dp+0},
    {0x1.a799e10000000p+0, 0x1.9859ac3796fd9p-27, 0x1.a799e1330b358p+0},
    {0x1.a9e6b58000000p+0, -0x1.4301205e0a6dep-27, 0x1.a9e6b5579fdbfp+0},
    {0x1.ac36bc0000000p+0, -0x1.606431f9234cbp-31, 0x1.ac36bbfd3f37ap+0},
    {0x1.ae89f98000000p+0, 0x1.5ad3ad5e8734dp-28, 0x1.ae89f995ad3adp+0},
    {0x1.b0e0728000000p+0, 0x1.8db66590842adp-28, 0x1.b0e07298db666p+0},
    {0x1.b33a2b8000000p+0, 0x1.3c57ebdaff43ap-30, 0x1.b33a2b84f15fbp+0},
    {0x1.b597290000000p+0, -0x1.0d536338e3bf7p-27, 0x1.b59728de5593ap+0},
    {0x1.b7f76f0000000p+0, 0x1.7daf237553d84p-27, 0x1.b7f76f2fb5e47p+0},
    {0x1.ba5b030000000p+0, 0x1.420c930819679p-29, 0x1.ba5b030a1064ap+0},
    {0x1.bcc1e90000000p+0, 0x1.2f074891ee83dp-30, 0x1.bcc1e904bc1d2p+0},
    {0x1.bf2c258000000p+0, 0x1.eb8f0442046b8p-27, 0x1.bf2c25bd71e09p+0},
    {0x1.c199be0000000p+0, -0x1.3d56b1eeef9a7p-27, 0x1.c199bdd85529cp+0},
    {0x1.c40ab60000000p+0, -0x1.7c2c975903ef8p-39, 0x1.c40ab5fffd07ap+0},
    {0x1.c67f130000000p+0, -0x1.a82eb4b5dec80p-28, 0x1.c67f12e57d14bp+0},
    {0x1.c8f6d98000000p+0, -0x1.fc8c257729a1ep-27, 0x1.c8f6d9406e7b5p+0},
    {0x1.cb720e0000000p+0, -0x1.8837cb757e1a1p-27, 0x1.cb720dcef9069p+0},
    {0x1.cdf0b58000000p+0, -0x1.511e031dd83b5p-27, 0x1.cdf0b555dc3fap+0},
    {0x1.d072d48000000p+0, 0x1.03c4bdc687918p-27, 0x1.d072d4a07897cp+0},
    {0x1.d2f8708000000p+0, 0x1.b13e315bc2473p-33, 0x1.d2f87080d89f2p+0},
    {0x1.d5818e0000000p+0, -0x1.822dbc6d12fd3p-27, 0x1.d5818dcfba487p+0},
    {0x1.d80e318000000p+0, -0x1.367c68447b063p-28, 0x1.d80e316c98398p+0},
    {0x1.da9e600000000p+0, 0x1.ed9942b84600dp-27, 0x1.da9e603db3285p+0},
    {0x1.dd321f0000000p+0, 0x1.80da3025b4aefp-27, 0x1.dd321f301b460p+0},
    {0x1.dfc9730000000p+0, 0x1.bdcdaf5cb4656p-27, 0x1.dfc97337b9b5fp+0},
    {0x1.e264618000000p+0, -0x1.852f6baf6c4f0p-27, 0x1.e264614f5a129p+0},
    {0x1.e502ee8000000p+0, -0x1.d30027630bb40p-30, 0x1.e502ee78b3ff6p+0},
    {0x1.e7a51f8000000p+0, 0x1.e3a641a5aa459p-27, 0x1.e7a51fbc74c83p+0},
    {0x1.ea4afa0000000p+0, 0x1.52486cc2c7b9dp-27, 0x1.ea4afa2a490dap+0},
    {0x1.ecf4830000000p+0, -0x1.38cc07b927e77p-27, 0x1.ecf482d8e67f1p+0},
    {0x1.efa1bf0000000p+0, -0x1.9ea5d888e02dep-28, 0x1.efa1bee615a27p+0},
    {0x1.f252b38000000p+0, -0x1.288ad162f2d20p-29, 0x1.f252b376bba97p+0},
    {0x1.f507658000000p+0, 0x1.b722a033a7c26p-27, 0x1.f50765b6e4540p+0},
    {0x1.f7bfdb0000000p+0, -0x1.31a0f63b7625ap-27, 0x1.f7bfdad9cbe14p+0},
    {0x1.fa7c180000000p+0, 0x1.9e90d82e90a7ep-28, 0x1.fa7c1819e90d8p+0},
    {0x1.fd3c228000000p+0, 0x1.c7b8f884badd2p-27, 0x1.fd3c22b8f71f1p+0},
};

// ln 2 / 128 = step_1 + step_2 to within 2^-98: step_1 has 35 bits, so that its product
// with any k below 2^17 in magnitude is exact.
constexpr double step_1 = 0x1.62e42fefc0000p-8, step_2 = -0x1.c610ca86c3899p-44;
constexpr double inverse_step = 0x1.71547652b82fep+7; // 128 / ln 2
// Its product with a double, less the difference of the two, is the double's upper 26
// bits.
constexpr double splitter = 134217729.0; // 2^27 + 1
// Added to a value below 2^51 in magnitude, it leaves that value rounded to an integer in
// its last bits.
constexpr double shifter = 0x1.8p52;

// e^t = 2^m (hi + lo).
struct scaled_pair {
    double hi, lo;
    int m;
};

// The error bound of exp_kernel(), relative to its hi.
constexpr double exp_error = 0x1p-66;

// e^(th + tl) for th within [-708, 709.78] and |tl| <= 2^-42, to within exp_error of
// 2^m hi, hi within [0.99, 2].
//
// The reduction: k = th 128 / ln 2 rounded, j = k mod 128, m = k div 128, and r = th +
// tl - k ln 2 / 128, |r| <= ln 2 / 256 (1 + 2^-40) < 2^-8.52. th - k step_1 is exact (k
// step_1 is, and the two are within a factor of 2 of each other or k is 0); k step_2 is
// rounded (2^-78.5, as |k step_2| < 2^-25.5), tl - k step_2 too (2^-78.5), and their
// quick sum is the exact pair rh + rl, |rl| <= 2^-62, where th - k step_1 is the larger;
// where it is not, |r| < 2^-24.5 and the pair is off by 2^-76 at most. The step's own
// error times k is below 2^-81.
//
// e^r - 1 = rh + rl + q, q = rh^2 (1/2 + rh/6 + ... + rh^4/720): the series cut after rh^6
// leaves below 2^-71.9; rl rh is dropped (2^-70.5); q, at most 2^-18.06, is computed to
// 3.5 units of its last place (2^-69.3), as the sum of its even and odd terms. With
// 2^(j/128) = U + M (to 2^-80) and rh = ru + rd, halves of 26 bits: 2^(j/128) e^r = U + U
// ru + U rd + M (1 + rh) + N (rl + q), N the double nearest 2^(j/128) (off by 2^-53 N,
// 2^-71 in the product). U + U ru is the exact pair hi + e, U rd is exact, and lo sums
// the rest: the roundings of the terms below 2^-25 are below 2^-77, those of N (rl + q),
// rl + q and the last sum, near 2^-17, 2^-70, 2^-71 and 2^-70. Beside N < 2 the error of
// q counts twice. In all below 2^-67.2 beside hi >= 0.99, and exp_error leaves room for
// the rounding test's own roundings.
struct reduced {
    std::int64_t k;
    double rh, rl;
};
[[gnu::always_inline]] inline reduced reduce(double th, double tl) {
    const double shifted = th * inverse_step + shifter;
    const double kd = shifted - shifter;
    const double_double r = quick_two_sum(th - kd * step_1, tl - kd * step_2);
    return {std::bit_cast<std::int64_t>(shifted) - std::bit_cast<std::int64_t>(shifter), r.hi, r.lo};
}

// e^r - 1 - r, q in the text above, split into its even and odd terms, so that e^-r
// takes them too.
struct series_parts {
    double even, odd;
};
[[gnu::always_inline]] inline series_parts exp_series(double rh) {
    const double r2 = rh * rh;
    return {r2 * (0.5 + r2 * (0x1.5555555555555p-5 + r2 * 0x1.6c16c16c16c17p-10)),
            r2 * rh * (0x1.5555555555555p-3 + r2 * 0x1.1111111111111p-7)};
}

// 2^(k/128) e^(rh + rl), given q.
[[gnu::always_inline]] inline scaled_pair scaled_exp(std::int64_t k, double rh, double rl, double q) {
    const double split = splitter * rh, r_upper = split - (split - rh), r_lower = rh - r_upper;
    const power_of_two_128& power = powers_of_two_128[k & 127];
    const double_double s = quick_two_sum(power.upper, power.upper * r_upper);
    const double lo = ((s.lo + power.upper * r_lower) + power.middle * (1 + rh)) + power.nearest * (rl + q);
    return {s.hi, lo, static_cast<int>(k >> 7)};
}

[[gnu::always_inline]] inline scaled_pair exp_kernel(double th, double tl) {
    const reduced r = reduce(th, tl);
    const series_parts q = exp_series(r.rh);
    return scaled_exp(r.k, r.rh, r.rl, q.even + q.odd);
}

// The magnitudes of t whose e^t exp_kernel() takes and leaves in the normal range.
bool exp_takes(double th) { return within(th, -708, 709.78); }

// 2^m (hi + lo) rounded, once err settles it: m is within the normal exponents, and so
// the scaling is exact.
[[gnu::always_inline]] inline double scaled_result(const scaled_pair& e, double err) {
    const double below = e.hi + (e.lo - err), above = e.hi + (e.lo + err);
    if (below != above) return no_answer;
    return below * power_of_two(e.m);
}

// ---- ln x ----

// For the x whose top 8 bits after the leading one (rounded) are i: c, within 2^-13 of
// the reciprocal of 1 + i/256 and a multiple of 2^-12, and -ln c = hi + lo, hi a multiple
// of 2^-42.
struct reciprocal {
    double c, log_hi, log_lo;
};
constexpr reciprocal reciprocals[256] = {
    {0x1.0000000000000p+0, 0.0, 0.0},
    {0x1.fe00000000000p-1, 0x1.0080559580000p-8, 0x1.166afcb31c67bp-45},
    {0x1.fc00000000000p-1, 0x1.0101575880000p-7, 0x1.bce251998b506p-44},
    {0x1.fa20000000000p-1, 0x1.7a2c82e220000p-7, -0x1.a736e8e4ab98bp-44},
    {0x1.f820000000000p-1, 0x1.fbea8b13c0000p-7, 0x1.ec927b17e4e13p-50},
    {0x1.f640000000000p-1, 0x1.3b024b78c0000p-6, 0x1.59a5e23a02f83p-44},
    {0x1.f440000000000p-1, 0x1.7c61b1cf60000p-6, -0x1.08fc8f849a447p-45},
    {0x1.f260000000000p-1, 0x1.b9e8027e20000p-6, -0x1.b9c9bb4f4fcfcp-44},
    {0x1.f080000000000p-1, 0x1.f7a9b16780000p-6, 0x1.42ad9271be7d7p-45},
    {0x1.eea0000000000p-1, 0x1.1ad398c6d0000p-5, -0x1.53c3692e2dde5p-44},
    {0x1.ecc0000000000p-1, 0x1.39f07ba0e8000p-5, 0x1.eb129d642e577p-44},
    {0x1.eae0000000000p-1, 0x1.592bbc1520000p-5, 0x1.5c8f0d4e58c9fp-45},
    {0x1.e920000000000p-1, 0x1.766d923c20000p-5, 0x1.ff0a82f1c24c1p-46},
    {0x1.e740000000000p-1, 0x1.95e430f8d0000p-5, -0x1.ba22cf76874ddp-45},
    {0x1.e580000000000p-1, 0x1.b35dd9b588000p-5, 0x1.d5674d6cf558ep-44},
    {0x1.e3a0000000000p-1, 0x1.d310ba2048000p-5, -0x1.52f56484a2ce1p-44},
    {0x1.e1e0000000000p-1, 0x1.f0c30c1118000p-5, -0x1.caef3588b7d80p-45},
    {0x1.e020000000000p-1, 0x1.0748836298000p-4, -0x1.bf52a3dd04986p-44},
    {0x1.de60000000000p-1, 0x1.163d6ef958000p-4, -0x1.7f3b038d8e6ebp-46},
    {0x1.dca0000000000p-1, 0x1.254062f0a8000p-4, 0x1.416fe50bf3c56p-44},
    {0x1.dae0000000000p-1, 0x1.345179b63c000p-4, 0x1.d4203d36150d0p-44},
    {0x1.d920000000000p-1, 0x1.4370ce02b8000p-4, -0x1.0c1308315b2d0p-47},
    {0x1.d780000000000p-1, 0x1.5188742260000p-4, 0x1.30a1d96258b3ep-44},
    {0x1.d5c0000000000p-1, 0x1.60c38ba798000p-4, 0x1.45cb10ebb04a5p-44},
    {0x1.d420000000000p-1, 0x1.6ef528c058000p-4, -0x1.5d462d767cadep-44},
    {0x1.d280000000000p-1, 0x1.7d33687c28000p-4, 0x1.3c88c3e706706p-44},
    {0x1.d0c0000000000p-1, 0x1.8c985e9ba0000p-4, -0x1.37c377e430036p-44},
    {0x1.cf20000000000p-1, 0x1.9af124d64c000p-4, 0x1.897585039dcc9p-46},
    {0x1.cd80000000000p-1, 0x1.a956d3ecac000p-4, 0x1.e63794c02c4afp-44},
    {0x1.cbe0000000000p-1, 0x1.b7c9832f58000p-4, 0x1.a026b11277c2dp-52},
    {0x1.ca40000000000p-1, 0x1.c6494a2e40000p-4, 0x1.8a5e8ab20c4e6p-44},
    {0x1.c8c0000000000p-1, 0x1.d3b73f37e0000p-4, 0x1.f9a8099ed2804p-44},
    {0x1.c720000000000p-1, 0x1.e2507702b0000p-4, -0x1.f897980522249p-45},
    {0x1.c580000000000p-1, 0x1.f0f70cdd98000p-4, 0x1.2e31f6c272c1ep-44},
    {0x1.c400000000000p-1, 0x1.fe89139dbc000p-4, 0x1.56594d82f7a82p-44},
    {0x1.c260000000000p-1, 0x1.06a4d1d26c000p-3, 0x1.7964dd105c4b2p-45},
    {0x1.c0e0000000000p-1, 0x1.0d79e7cd48000p-3, 0x1.cb422847849e4p-44},
    {0x1.bf60000000000p-1, 0x1.1454d89538000p-3, -0x1.7c74877e09501p-44},
    {0x1.bde0000000000p-1, 0x1.1b35ae3b82000p-3, -0x1.20a2e76016a9dp-46},
    {0x1.bc40000000000p-1, 0x1.22aff2ddbe000p-3, -0x1.a3c2a6b069620p-45},
    {0x1.bac0000000000p-1, 0x1.299d30c606000p-3, 0x1.d4d0079dc08d9p-44},
    {0x1.b960000000000p-1, 0x1.2ffbf29a66000p-3, 0x1.16e4b9de5d43bp-45},
    {0x1.b7e0000000000p-1, 0x1.36f4c27578000p-3, -0x1.4d9e2683a54edp-44},
    {0x1.b660000000000p-1, 0x1.3df3ab1350000p-3, 0x1.7da75b0836142p-45},
    {0x1.b4e0000000000p-1, 0x1.44f8b726f8000p-3, 0x1.df6a4432b9bb4p-44},
    {0x1.b380000000000p-1, 0x1.4b6d6fefe2000p-3, 0x1.522ecf56e7952p-46},
    {0x1.b200000000000p-1, 0x1.527e5e4a1c000p-3, -0x1.4e60b8d4b411dp-44},
    {0x1.b0a0000000000p-1, 0x1.58fe0e4c62000p-3, 0x1.d5bdfddc3fdafp-44},
    {0x1.af20000000000p-1, 0x1.601b076e7a000p-3, 0x1.152d7d4dfc8e5p-44},
    {0x1.adc0000000000p-1, 0x1.66a5d42a3a000p-3, 0x1.a68933aa00298p-44},
    {0x1.ac60000000000p-1, 0x1.6d35fee52c000p-3, -0x1.f127eb4f64e1fp-45},
    {0x1.ab00000000000p-1, 0x1.73cb9074fe000p-3, -0x1.d66a90d0005a6p-44},
    {0x1.a980000000000p-1, 0x1.7b00916516000p-3, -0x1.ae75fcb067e57p-44},
    {0x1.a820000000000p-1, 0x1.81a18b4220000p-3, 0x1.4d345155726adp-45},
    {0x1.a6e0000000000p-1, 0x1.87ad07c494000p-3, -0x1.70f53c386330ap-44},
    {0x1.a580000000000p-1, 0x1.8e588ebac2000p-3, 0x1.b7d5cab2d1140p-44},
    {0x1.a420000000000p-1, 0x1.9509aa0044000p-3, 0x1.f1e675b4d35c6p-44},
    {0x1.a2c0000000000p-1, 0x1.9bc062f270000p-3, -0x1.e2c9f9fd864adp-46},
    {0x1.a160000000000p-1, 0x1.a27cc30640000p-3, 0x1.d954963274bb8p-44},
    {0x1.a020000000000p-1, 0x1.a8a14ffee6000p-3, 0x1.af5f2ba95e8bbp-45},
    {0x1.9ec0000000000p-1, 0x1.af6895610e000p-3, -0x1.148288bf7a937p-45},
    {0x1.9d80000000000p-1, 0x1.b5971a213a000p-3, 0x1.9b50e83aa91dfp-44},
    {0x1.9c20000000000p-1, 0x1.bc69684aee000p-3, 0x1.8f6d5d141f9bdp-45},
    {0x1.9ae0000000000p-1, 0x1.c2a2056106000p-3, -0x1.b027c66fb405bp-45},
    {0x1.99a0000000000p-1, 0x1.c8df7cb9a8000p-3, 0x1.eee42f58e1e6ep-44},
    {0x1.9860000000000p-1, 0x1.cf21d5ecba000p-3, 0x1.4c9ba732fcff7p-44},
    {0x1.9700000000000p-1, 0x1.d60a17f904000p-3, -0x1.5d6e06fc20d39p-44},
    {0x1.95c0000000000p-1, 0x1.dc56cae452000p-3, 0x1.eb37aa24e1817p-44},
    {0x1.9480000000000p-1, 0x1.e2a877a6b2000p-3, 0x1.823817787081ap-44},
    {0x1.9340000000000p-1, 0x1.e8ff2622ba000p-3, 0x1.78e13d33981e5p-44},
    {0x1.9200000000000p-1, 0x1.ef5ade4dd0000p-3, -0x1.a211565bb8e11p-51},
    {0x1.90e0000000000p-1, 0x1.f518262c38000p-3, 0x1.04217142ba112p-48},
    {0x1.8fa0000000000p-1, 0x1.fb7d86eee4000p-3, -0x1.1c061cdb8097bp-45},
    {0x1.8e60000000000p-1, 0x1.00f40470c7000p-2, 0x1.921a5f3a45f05p-45},
    {0x1.8d40000000000p-1, 0x1.03d95a1d67000p-2, 0x1.a17880f236109p-44},
    {0x1.8c00000000000p-1, 0x1.07138604d6000p-2, -0x1.e76324e912b17p-44},
    {0x1.8ac0000000000p-1, 0x1.0a504e97bb000p-2, 0x1.03094e6690c44p-44},
    {0x1.89a0000000000p-1, 0x1.0d3c7586cd000p-2, 0x1.790b213085e60p-44},
    {0x1.8860000000000p-1, 0x1.107e404ab1000p-2, -0x1.fb921823aafdap-48},
    {0x1.8740000000000p-1, 0x1.136ef02e83000p-2, -0x1.bd05830e58250p-44},
    {0x1.8620000000000p-1, 0x1.1661caecba000p-2, -0x1.171fff9fc4abbp-44},
    {0x1.8500000000000p-1, 0x1.1956d3b9bc000p-2, 0x1.7d2f73ad1aa14p-45},
    {0x1.83c0000000000p-1, 0x1.1ca28c64bb000p-2, -0x1.ac4f842f5566bp-46},
    {0x1.82a0000000000p-1, 0x1.1f9c39f74c000p-2, 0x1.55d515541d5d7p-44},
    {0x1.8180000000000p-1, 0x1.22981fbef8000p-2, -0x1.a1421609580dap-44},
    {0x1.8060000000000p-1, 0x1.2596410df9000p-2, 0x1.8e7c177a43938p-44},
    {0x1.7f40000000000p-1, 0x1.2896a13e08000p-2, 0x1.a8ed027e16952p-44},
    {0x1.7e20000000000p-1, 0x1.2b9943b06c000p-2, -0x1.450053120cc49p-45},
    {0x1.7d00000000000p-1, 0x1.2e9e2bce12000p-2, 0x1.4300c128d1dc2p-45},
    {0x1.7be0000000000p-1, 0x1.31a55d07a8000p-2, 0x1.642a204b4eee8p-44},
    {0x1.7ae0000000000p-1, 0x1.34585a594c000p-2, -0x1.d4d9bf230f411p-44},
    {0x1.79c0000000000p-1, 0x1.3763e64645000p-2, 0x1.18b1f291dcb56p-44},
    {0x1.78a0000000000p-1, 0x1.3a71c56bb5000p-2, -0x1.ce772094aef70p-44},
    {0x1.77a0000000000p-1, 0x1.3d2abb3b3b000p-2, 0x1.37bbee1a39cd8p-44},
    {0x1.7680000000000p-1, 0x1.403d086cea000p-2, 0x1.e6ef574487308p-44},
    {0x1.7560000000000p-1, 0x1.4351b33744000p-2, -0x1.474d03d2d95b8p-46},
    {0x1.7460000000000p-1, 0x1.4610bc29c6000p-2, -0x1.e82c9f310c8e6p-46},
    {0x1.7340000000000p-1, 0x1.4929e8db4e000p-2, 0x1.b9056556c70dep-44},
    {0x1.7240000000000p-1, 0x1.4becf95d98000p-2, -0x1.bb33b20023a70p-44},
    {0x1.7140000000000p-1, 0x1.4eb1f36b07000p-2, 0x1.8404746e5797bp-46},
    {0x1.7020000000000p-1, 0x1.51d1d93104000p-2, 0x1.5b0faa20d9c8ep-44},
    {0x1.6f20000000000p-1, 0x1.549aec5df0000p-2, -0x1.dfa8e9950d499p-44},
    {0x1.6e20000000000p-1, 0x1.5765f1749e000p-2, -0x1.6532d93e0d82bp-44},
    {0x1.6d20000000000p-1, 0x1.5a32eb2e4f000p-2, -0x1.4d2a2a5b4e74dp-44},
    {0x1.6c20000000000p-1, 0x1.5d01dc49ff000p-2, 0x1.740ab8cfa5ed3p-45},
    {0x1.6b20000000000p-1, 0x1.5fd2c78c79000p-2, -0x1.f5f6dea9486b7p-44},
    {0x1.6a20000000000p-1, 0x1.62a5afc061000p-2, 0x1.0f54a2beeff32p-45},
    {0x1.6920000000000p-1, 0x1.657a97b64d000p-2, 0x1.0db301257c908p-44},
    {0x1.6820000000000p-1, 0x1.68518244d0000p-2, -0x1.3c6e803ba0773p-44},
    {0x1.6720000000000p-1, 0x1.6b2a72488b000p-2, -0x1.38ae81d75b441p-45},
    {0x1.6620000000000p-1, 0x1.6e056aa442000p-2, 0x1.d5417249679bcp-46},
    {0x1.6520000000000p-1, 0x1.70e26e40eb000p-2, 0x1.7e9aedeca7617p-44},
    {0x1.6420000000000p-1, 0x1.73c1800dc1000p-2, -0x1.9be4811571280p-45},
    {0x1.6340000000000p-1, 0x1.76466197e3000p-2, 0x1.b7826eb8babdfp-44},
    {0x1.6240000000000p-1, 0x1.792955fdf4000p-2, 0x1.e889b0253ca88p-44},
    {0x1.6140000000000p-1, 0x1.7c0e612786000p-2, -0x1.c64e11d8f5a7ep-45},
    {0x1.6060000000000p-1, 0x1.7e9883fa4a000p-2, -0x1.401a62f035dd6p-50},
    {0x1.5f60000000000p-1, 0x1.81818203b0000p-2, -0x1.c006ef082029fp-45},
    {0x1.5e80000000000p-1, 0x1.840f1e1266000p-2, 0x1.fc03bddc7f361p-44},
    {0x1.5d80000000000p-1, 0x1.86fc19d051000p-2, 0x1.239fc8edbd99ap-44},
    {0x1.5ca0000000000p-1, 0x1.898d38a893000p-2, 0x1.1f666071e2f57p-44},
    {0x1.5ba0000000000p-1, 0x1.8c7e3d1c81000p-2, -0x1.341eb27842f62p-44},
    {0x1.5ac0000000000p-1, 0x1.8f12e87386000p-2, 0x1.63e9b66795610p-45},
    {0x1.59e0000000000p-1, 0x1.91a93f1f4a000p-2, 0x1.ea1f9e3c8bcf9p-44},
    {0x1.58e0000000000p-1, 0x1.94a0428036000p-2, 0x1.0e7bcb08c6b44p-44},
    {0x1.5800000000000p-1, 0x1.973a343135000p-2, 0x1.ab73b16bf4984p-44},
    {0x1.5720000000000p-1, 0x1.99d5d81306000p-2, 0x1.f2041f94ec30bp-48},
    {0x1.5640000000000p-1, 0x1.9c73305d48000p-2, -0x1.44e11363841bfp-46},
    {0x1.5560000000000p-1, 0x1.9f123f4bf7000p-2, -0x1.2edbfd41b7fc2p-45},
    {0x1.5480000000000p-1, 0x1.a1b3071f76000p-2, -0x1.2ca6d08a922a3p-49},
    {0x1.53a0000000000p-1, 0x1.a4558a1c9c000p-2, -0x1.f70faf3f84ff8p-44},
    {0x1.52a0000000000p-1, 0x1.a75a8a89c9000p-2, -0x1.e6de4d96464cap-45},
    {0x1.51e0000000000p-1, 0x1.a99fcabdb8000p-2, 0x1.1e89c5f87a311p-46},
    {0x1.5100000000000p-1, 0x1.ac478d0205000p-2, 0x1.bc0e8cc8a54afp-48},
    {0x1.5020000000000p-1, 0x1.aef113b0bc000p-2, 0x1.de1e7f07adbd4p-44},
    {0x1.4f40000000000p-1, 0x1.b19c6125a7000p-2, -0x1.2a5adde8eb833p-47},
    {0x1.4e60000000000p-1, 0x1.b44977c149000p-2, -0x1.cae5e0256c925p-47},
    {0x1.4d80000000000p-1, 0x1.b6f859e8ef000p-2, 0x1.8e7e65e11079ap-44},
    {0x1.4ca0000000000p-1, 0x1.b9a90a06bd000p-2, -0x1.308b53f5c09fdp-44},
    {0x1.4be0000000000p-1, 0x1.bbf8c95e49000p-2, -0x1.90338c483d84fp-44},
    {0x1.4b00000000000p-1, 0x1.beacd9e272000p-2, -0x1.4bac8923c3257p-44},
    {0x1.4a20000000000p-1, 0x1.c162bf5df2000p-2, 0x1.f256375226e3fp-45},
    {0x1.4960000000000p-1, 0x1.c3b6fb361e000p-2, 0x1.80ab596d9efcap-45},
    {0x1.4880000000000p-1, 0x1.c6704e4017000p-2, -0x1.f0b4f8740cb80p-52},
    {0x1.47a0000000000p-1, 0x1.c92b7d6bb1000p-2, -0x1.bc058001e24cfp-44},
    {0x1.46e0000000000p-1, 0x1.cb844750ba000p-2, -0x1.9abd17115c662p-44},
    {0x1.4600000000000p-1, 0x1.ce42f18064000p-2, 0x1.d0d0798270b2ap-44},
    {0x1.4540000000000p-1, 0x1.d09ebaee2a000p-2, -0x1.143cf05203239p-45},
    {0x1.4460000000000p-1, 0x1.d360e90c38000p-2, 0x1.42cdb58440fd6p-44},
    {0x1.43a0000000000p-1, 0x1.d5bfb9b5ae000p-2, 0x1.c7bd4fbfb48f1p-44},
    {0x1.42e0000000000p-1, 0x1.d81ff2cce9000p-2, -0x1.6c99c641aa0c0p-44},
    {0x1.4200000000000p-1, 0x1.dae75484c9000p-2, 0x1.856f4a7c8e7a6p-44},
    {0x1.4140000000000p-1, 0x1.dd4aa04e1c000p-2, 0x1.2d8512df01afdp-44},
    {0x1.4080000000000p-1, 0x1.dfaf59de8c000p-2, 0x1.5d4a7f2c45f39p-46},
    {0x1.3fc0000000000p-1, 0x1.e21582ecdc000p-2, -0x1.18dfb659ddea2p-47},
    {0x1.3ee0000000000p-1, 0x1.e4e3daeddb000p-2, 0x1.7d833d2483c15p-44},
    {0x1.3e20000000000p-1, 0x1.e74d262789000p-2, -0x1.e146ba126ba84p-44},
    {0x1.3d60000000000p-1, 0x1.e9b7e66108000p-2, 0x1.5a3bfae07ca25p-46},
    {0x1.3ca0000000000p-1, 0x1.ec241d5e30000p-2, -0x1.83f91f5d1fb7bp-49},
    {0x1.3be0000000000p-1, 0x1.ee91cce60d000p-2, 0x1.2448cc2e41ee9p-45},
    {0x1.3b20000000000p-1, 0x1.f100f6c2eb000p-2, 0x1.cce779d37f3d8p-45},
    {0x1.3a60000000000p-1, 0x1.f3719cc25d000p-2, -0x1.93fbaeda7c14fp-44},
    {0x1.39a0000000000p-1, 0x1.f5e3c0b542000p-2, 0x1.717da2f1dc6a9p-44},
    {0x1.38e0000000000p-1, 0x1.f857646fd4000p-2, 0x1.88869e4e4381fp-44},
    {0x1.3820000000000p-1, 0x1.facc89c9aa000p-2, -0x1.a707cbbfc4e25p-44},
    {0x1.3760000000000p-1, 0x1.fd43329dc0000p-2, 0x1.b24982834edf0p-45},
    {0x1.36a0000000000p-1, 0x1.ffbb60ca86000p-2, 0x1.d9555b2ef9e1dp-45},
    {0x1.35e0000000000p-1, 0x1.011a8b18f1000p-1, -0x1.2961eb89cfec6p-45},
    {0x1.3520000000000p-1, 0x1.02582a5c9d000p-1, 0x1.22c6c4e98e18cp-45},
    {0x1.3460000000000p-1, 0x1.03968f24c0000p-1, -0x1.24bf7023f131fp-44},
    {0x1.33a0000000000p-1, 0x1.04d5ba679b000p-1, -0x1.b298eb21bad44p-44},
    {0x1.3300000000000p-1, 0x1.05e04c1aa3000p-1, -0x1.fcfe79d1ac1c7p-44},
    {0x1.3240000000000p-1, 0x1.0720e5c40e000p-1, -0x1.c762ffd3f0109p-46},
    {0x1.3180000000000p-1, 0x1.086248abc5000p-1, -0x1.8a931eaa58575p-46},
    {0x1.30e0000000000p-1, 0x1.096eb58872800p-1, 0x1.6eab8ed791a8ap-44},
    {0x1.3020000000000p-1, 0x1.0ab18bf582000p-1, 0x1.e1b1a85e682f0p-44},
    {0x1.2f60000000000p-1, 0x1.0bf52e7353800p-1, 0x1.9b5899cd387d3p-46},
    {0x1.2ec0000000000p-1, 0x1.0d037d237f800p-1, -0x1.ce1f0e4a30826p-44},
    {0x1.2e00000000000p-1, 0x1.0e4898611d000p-1, -0x1.8f599fe1ffa30p-44},
    {0x1.2d60000000000p-1, 0x1.0f58227450000p-1, -0x1.aeb783ce33e16p-44},
    {0x1.2ca0000000000p-1, 0x1.109eb9e2e5000p-1, -0x1.b496635b07d06p-44},
    {0x1.2be0000000000p-1, 0x1.11e62229bc000p-1, -0x1.6c97942a2fdd6p-46},
    {0x1.2b40000000000p-1, 0x1.12f799594f000p-1, -0x1.0e0950a8ee2fbp-47},
    {0x1.2aa0000000000p-1, 0x1.1409a2e6c8000p-1, 0x1.da11f2d833317p-45},
    {0x1.29e0000000000p-1, 0x1.15533d3b8d800p-1, -0x1.33f1aba7961e6p-47},
    {0x1.2940000000000p-1, 0x1.16668af4dd000p-1, 0x1.cad3f3cb57f16p-44},
    {0x1.2880000000000p-1, 0x1.17b1ac17cc000p-1, -0x1.52762a46c5b48p-44},
    {0x1.27e0000000000p-1, 0x1.18c640ff76000p-1, -0x1.f48f456f6e880p-46},
    {0x1.2740000000000p-1, 0x1.19db6ba0ba800p-1, -0x1.24c53bd2daeccp-44},
    {0x1.2680000000000p-1, 0x1.1b28cbb6ec800p-1, 0x1.3e8a5db7bb4e8p-45},
    {0x1.25e0000000000p-1, 0x1.1c3f41fa98000p-1, -0x1.ca798412ff675p-44},
    {0x1.2540000000000p-1, 0x1.1d5650035a800p-1, 0x1.8abd0e3f709a1p-45},
    {0x1.24a0000000000p-1, 0x1.1e6df676ff800p-1, 0x1.a58ba81b983aap-46},
    {0x1.23e0000000000p-1, 0x1.1fbe551db4000p-1, 0x1.e09be70ca49a9p-44},
    {0x1.2340000000000p-1, 0x1.20d74d2fbb000p-1, -0x1.b321c53d151e2p-49},
    {0x1.22a0000000000p-1, 0x1.21f0dfc65d000p-1, -0x1.141d7a46166ddp-45},
    {0x1.2200000000000p-1, 0x1.230b0d8bec000p-1, -0x1.b40fe646de661p-44},
    {0x1.2160000000000p-1, 0x1.2425d72bd3800p-1, 0x1.fa4b7ebfbd28cp-50},
    {0x1.20c0000000000p-1, 0x1.25413d529c800p-1, 0x1.76dfca70af4b9p-44},
    {0x1.2020000000000p-1, 0x1.265d40adef000p-1, 0x1.70a85d1c172b6p-46},
    {0x1.1f80000000000p-1, 0x1.2779e1ec94000p-1, -0x1.35b991994c90fp-45},
    {0x1.1ec0000000000p-1, 0x1.28d041990b000p-1, 0x1.d552f272431fap-46},
    {0x1.1e20000000000p-1, 0x1.29ee409f15800p-1, -0x1.dfca5febcc6f0p-44},
    {0x1.1d80000000000p-1, 0x1.2b0cdfbf7b000p-1, -0x1.7eadb7f3d2d11p-44},
    {0x1.1d00000000000p-1, 0x1.2bf29f9842000p-1, -0x1.e275c79e2c481p-44},
    {0x1.1c60000000000p-1, 0x1.2d1260ad9a000p-1, -0x1.c4e6a0e9154f0p-44},
    {0x1.1bc0000000000p-1, 0x1.2e32c3d74d800p-1, -0x1.3a9e0d9bfad3ep-44},
    {0x1.1b20000000000p-1, 0x1.2f53c9cc59800p-1, -0x1.eef115a225e3bp-44},
    {0x1.1a80000000000p-1, 0x1.30757344f1000p-1, -0x1.ec82f533a1f99p-45},
    {0x1.19e0000000000p-1, 0x1.3197c0fa81000p-1, -0x1.95e1f20c51be4p-45},
    {0x1.1940000000000p-1, 0x1.32bab3a7b2000p-1, 0x1.e86c98c5d5b38p-45},
    {0x1.18a0000000000p-1, 0x1.33de4c086c800p-1, -0x1.fb06116ccb53cp-44},
    {0x1.1820000000000p-1, 0x1.34c80a8958000p-1, 0x1.d4093fcac34bdp-46},
    {0x1.1780000000000p-1, 0x1.35eccf0ac6000p-1, 0x1.cfc32dd28719fp-45},
    {0x1.16e0000000000p-1, 0x1.37123b5498800p-1, -0x1.26a88b54debbfp-47},
    {0x1.1640000000000p-1, 0x1.383850278d000p-1, -0x1.3aebc2a2da8b5p-48},
    {0x1.15c0000000000p-1, 0x1.39240dde5d000p-1, -0x1.6d8482a914e99p-45},
    {0x1.1520000000000p-1, 0x1.3a4b53f86c800p-1, 0x1.9734e4dc99253p-44},
    {0x1.1480000000000p-1, 0x1.3b7344be40000p-1, 0x1.88bb6943a0521p-44},
    {0x1.1400000000000p-1, 0x1.3c6080c36c000p-1, -0x1.2b7367cfe13c2p-47},
    {0x1.1360000000000p-1, 0x1.3d89a6b1a5800p-1, -0x1.39c19502bf0e1p-44},
    {0x1.12c0000000000p-1, 0x1.3eb37978b8800p-1, -0x1.254ca3d292964p-44},
    {0x1.1240000000000p-1, 0x1.3fa238ac24800p-1, 0x1.49eb5a15b20a8p-46},
    {0x1.11a0000000000p-1, 0x1.40cd448ff7000p-1, -0x1.14c6b692aa587p-44},
    {0x1.1120000000000p-1, 0x1.41bcff4860000p-1, 0x1.76fd6b90e2a84p-47},
    {0x1.1080000000000p-1, 0x1.42e946de08000p-1, 0x1.7e040a2c943b9p-46},
    {0x1.0fe0000000000p-1, 0x1.44163ef728000p-1, 0x1.ec58a3f8fb594p-44},
    {0x1.0f60000000000p-1, 0x1.450785145c800p-1, 0x1.7ec27a335f5b1p-44},
    {0x1.0ec0000000000p-1, 0x1.4635bcf40e000p-1, -0x1.18b9515f69aa9p-44},
    {0x1.0e40000000000p-1, 0x1.472803f35e800p-1, 0x1.56e0d6e341304p-44},
    {0x1.0dc0000000000p-1, 0x1.481abdce32800p-1, -0x1.33ceb89775f8bp-50},
    {0x1.0d20000000000p-1, 0x1.494ac84ab1000p-1, -0x1.2d50e471e6de4p-45},
    {0x1.0ca0000000000p-1, 0x1.4a3e862342800p-1, -0x1.6d82b36043dcep-44},
    {0x1.0c00000000000p-1, 0x1.4b6fd6f971000p-1, -0x1.f047750959d5fp-44},
    {0x1.0b80000000000p-1, 0x1.4c649aff0f000p-1, -0x1.ea4e6e935367dp-45},
    {0x1.0b00000000000p-1, 0x1.4d59d43fda800p-1, 0x1.d0f65949c0a34p-44},
    {0x1.0a60000000000p-1, 0x1.4e8d015787000p-1, -0x1.d38fcbf3f2776p-46},
    {0x1.09e0000000000p-1, 0x1.4f8343f9cb800p-1, -0x1.8720d0cad4d82p-45},
    {0x1.0960000000000p-1, 0x1.5079fd4736800p-1, -0x1.07e991980a7afp-45},
    {0x1.08c0000000000p-1, 0x1.51af0c774a000p-1, 0x1.6805cb7ab9cffp-44},
    {0x1.0840000000000p-1, 0x1.52a6d269bc800p-1, -0x1.ffbbb2e12ec6dp-45},
    {0x1.07c0000000000p-1, 0x1.539f107e1d000p-1, 0x1.84ea8e8d65018p-44},
    {0x1.0740000000000p-1, 0x1.5497c72923000p-1, 0x1.d74b64ca8a320p-44},
    {0x1.06a0000000000p-1, 0x1.55cf55c5a5800p-1, -0x1.e41cb3ee128bbp-44},
    {0x1.0620000000000p-1, 0x1.56c91d71cf800p-1, 0x1.07bafd1366e9ep-49},
    {0x1.05a0000000000p-1, 0x1.57c35f3490000p-1, 0x1.83ba5ff3bade2p-45},
    {0x1.0520000000000p-1, 0x1.58be1b857b000p-1, -0x1.422bd0cc58b53p-45},
    {0x1.04a0000000000p-1, 0x1.59b952dcd4000p-1, -0x1.d7e69735a31bap-45},
    {0x1.0420000000000p-1, 0x1.5ab505b390800p-1, -0x1.faa7614266a70p-44},
    {0x1.0380000000000p-1, 0x1.5bf053a486800p-1, 0x1.0e06747e89b78p-45},
    {0x1.0300000000000p-1, 0x1.5ced1e17c3800p-1, -0x1.1d52fdabeaa73p-44},
    {0x1.0280000000000p-1, 0x1.5dea65985a000p-1, 0x1.a7e8cc9788422p-44},
    {0x1.0200000000000p-1, 0x1.5ee82aa241800p-1, 0x1.202380cda46bep-45},
    {0x1.0180000000000p-1, 0x1.5fe66db228800p-1, 0x1.920e2a312d8aep-45},
    {0x1.0100000000000p-1, 0x1.60e52f4578800p-1, 0x1.c6ea5e681638dp-46},
    {0x1.0080000000000p-1, 0x1.61e46fda56800p-1, -0x1.cc9ee18ba867dp-44},
};

// ln 2 = log2_hi + log2_lo to within 2^-97, log2_hi a multiple of 2^-42.
constexpr double log2_hi = 0x1.62e42fefa3800p-1, log2_lo = 0x1.ef35793c76730p-45;

// ln x = hi + lo to within err.
struct log_pair {
    double hi, lo, err;
};

// ln x for a normal positive x.
//
// x = 2^e m with m within [1 - 2^-10, 2 - 2^-9) so that the top 8 bits of m - 1 are its
// index i rounded, and ln x = e ln 2 - ln c + ln(1 + z), z = c m - 1 with |z| < 2^-8.93.
// z is the exact pair zh + zl: with m = mh + ml, mh of 41 bits, c mh (53 bits) - 1 and c
// ml are exact, and so is their quick sum (when c mh - 1 is the smaller, z is below 2^-39
// and a multiple of 2^-64, one double). A = e log2_hi - log c hi is exact (a multiple of
// 2^-42 below 2^10), and 0 only for x within [1 - 2^-10, 1 + 2^-9); elsewhere |A| >=
// 2^-9.002 and |ln x| >= 2^-10, and A's exponent is at least zh's (for every entry and
// e; beyond e = 1 or -1, |A| > ln 2), so that A + zh is the exact quick pair hi + t.
//
// ln(1 + z) = zh + zl - Z/2 + zh^3 P(zh), Z = zh^2 rounded, P the series 1/3 - zh/4 + ...
// + zh^4/7, cut where it leaves below Z 2^-56.4. Relative to Z the errors are: Z's
// rounding halved (2^-54), zh zl dropped (2^-53), P's own (2^-61) and the roundings of
// the two sums near Z/2 (2^-53.97 each): below Z 2^-51.8. Where A is not 0, the tables'
// ln 2 and ln c, B = e log2_lo + log_lo and the sums below Z/2 add below 2^-83 < |A|
// 2^-73. err = Z 2^-50 + |A| 2^-72 keeps above them with room for the rounding test's
// own roundings.
[[gnu::always_inline]] inline log_pair log_kernel(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t rounded = bits + (std::uint64_t{1} << 43);
    const int e = static_cast<int>(rounded >> 52) - 1023;
    const reciprocal& t = reciprocals[(rounded >> 44) & 255];
    const std::uint64_t m = bits - (static_cast<std::uint64_t>(e) << 52);
    const double mh = std::bit_cast<double>(m & ~std::uint64_t{0xfff});
    const double ml = std::bit_cast<double>(m) - mh;
    const double_double z = quick_two_sum(t.c * mh - 1, t.c * ml);
    const double zh = z.hi, zz = zh * zh, z4 = zz * zz;
    const double series =
        zh * zz *
        (((0x1.5555555555555p-2 - zh * 0x1p-2) + zz * (0x1.999999999999ap-3 - zh * 0x1.5555555555555p-3)) +
         z4 * 0x1.2492492492492p-3);
    const double ed = e;
    const double a = ed * log2_hi + t.log_hi;
    const double_double s = quick_two_sum(a, zh);
    const double lo = series + ((s.lo + (z.lo + (ed * log2_lo + t.log_lo))) - 0.5 * zz);
    return {s.hi, lo, zz * 0x1p-50 + std::fabs(a) * 0x1p-72};
}

// The x that log_kernel() takes: positive, normal and finite.
bool log_takes(double x) { return within(x, DBL_MIN, DBL_MAX); }

// 1 / ln 10 as a pair, to within 2^-110.
constexpr double_double inverse_log10{0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};

// y b as the exact pair, for an integer y below 2^26 in magnitude: y is its own upper
// half and has no lower one, so that two of two_product()'s four partial products are 0
// and the pair is the same, from one split in place of two.
[[gnu::always_inline]] inline double_double small_integer_product(double y, double b) {
    const double split = splitter * b, b_upper = split - (split - b), b_lower = b - b_upper;
    const double p = y * b;
    return {p, (y * b_upper - p) + y * b_lower};
}

// x^y = e^(y ln x) for a normal positive x and 2^-60 <= |y| <= 2^64 (no product of the
// two overflows or leaves the normal range). ln x = n.hi + n.lo, the pair made exactly
// of l (|l.lo| < |l.hi| or both are 0), and y ln x = th + tl: y n.hi is the exact pair,
// y n.lo is rounded (2^-105 |t|), and so is their sum (2^-105 |t|): the argument is off
// by at most |y| l.err + 2^-100 |th|, and e^t then by that much relative to e^t (the
// bound's factor 2^-66 for exp_kernel() has room for the square of that error).
// small_integer says that y is an integer below 2^26 in magnitude.
template <bool small_integer>
[[gnu::always_inline]] inline double power(double x, double y) {
    const double a = std::fabs(y);
    if (!log_takes(x) || !within(a, 0x1p-60, 0x1p64)) return no_answer;
    const log_pair l = log_kernel(x);
    const double_double n = quick_two_sum(l.hi, l.lo);
    const double_double t = small_integer ? small_integer_product(y, n.hi) : two_product(y, n.hi);
    if (!exp_takes(t.hi)) return no_answer;
    const scaled_pair e = exp_kernel(t.hi, t.lo + y * n.lo);
    return scaled_result(e, e.hi * (exp_error + (a * l.err + std::fabs(t.hi) * 0x1p-100)));
}

// ---- sinh, cosh, tanh ----

// e^a and e^-a for 2^-7 <= a <= 40 as pairs over 2^m, 0 <= m <= 57 (e^-a scaled by
// 2^(f.m - m) >= 2^-116, which stays exact in the normal range), each to within exp_error
// of its hi: -a reduces to -k and -r, and e^-r takes the series' terms with the odd ones
// negated.
struct exponentials {
    double_double up, down;
    int m;
};
[[gnu::always_inline]] inline exponentials both_exponentials(double a) {
    const reduced r = reduce(a, 0);
    const series_parts q = exp_series(r.rh);
    const scaled_pair e = scaled_exp(r.k, r.rh, r.rl, q.even + q.odd);
    const scaled_pair f = scaled_exp(-r.k, -r.rh, -r.rl, q.even - q.odd);
    const double down = power_of_two(f.m - e.m);
    return {{e.hi, e.lo}, {f.hi * down, f.lo * down}, e.m};
}

// (e^a + e^-a) / 2^m and (e^a - e^-a) / 2^m as pairs, to within exp_error of the first
// each, but for the roundings of their low parts (2^-105 of the sum).
[[gnu::always_inline]] inline double_double sum_of(const exponentials& e) {
    const double_double s = quick_two_sum(e.up.hi, e.down.hi);
    return {s.hi, s.lo + (e.up.lo + e.down.lo)};
}
[[gnu::always_inline]] inline double_double difference_of(const exponentials& e) {
    const double_double d = quick_two_sum(e.up.hi, -e.down.hi);
    return {d.hi, d.lo + (e.up.lo - e.down.lo)};
}
// The bound of either, with room for those roundings.
double pair_error(const double_double& sum) { return sum.hi * 0x1.02p-66; }

// An odd series a + a^3 P(a^2) for 2^-26 <= a < 2^-7, whose cut leaves below 2^-74 a:
// a^2, a^2 P and a a^2 P round once each and P to 1.1 units of its last place (a^3 P is
// below 2^-15.5 a), in all below 2^-66.4 a; the bound 2^-65 a keeps room for the rounding test's own roundings.
template <std::size_t n>
double odd_series(double a, const double (&coefficients)[n]) {
    const double a2 = a * a;
    double p = coefficients[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) p = coefficients[i] + a2 * p;
    return settled(a, a * (a2 * p), a * 0x1p-65);
}

// Below 2^-26 the series' second term is below half a unit of the first, and the
// results round to a, 1 and a, left to the exact path; beyond 40, e^-a is below 2^-115
// e^a.
constexpr double series_limit = 0x1p-7, tiny_limit = 0x1p-26, one_sided = 40;

// e^a / 2 for a beyond one_sided, the value of sinh a and cosh a there.
double half_exp(double a) {
    const scaled_pair e = exp_kernel(a, 0);
    return 0.5 * scaled_result(e, e.hi * exp_error);
}

// sinh a: the series below 2^-7 (its terms to a^7/7!); then (e^a - e^-a) / 2, whose
// bound beside the difference grows as coth a, at most 128; beyond 40, e^a / 2.
double sinh_of(double a) {
    static constexpr double coefficients[] = {0x1.5555555555555p-3, 0x1.1111111111111p-7, 0x1.a01a01a01a01ap-13};
    if (a < series_limit) return odd_series(a, coefficients);
    if (a > one_sided) return half_exp(a);
    const exponentials e = both_exponentials(a);
    const double_double d = difference_of(e);
    return settled(d.hi, d.lo, pair_error(sum_of(e))) * power_of_two(e.m - 1);
}

// tanh a = 1 - u, u = 2 / (e^2a + 1), for 0.55 <= a <= 20, where u <= 1/2 takes no
// digit from the difference. w = e^2a + 1 as a pair whose lo is below half a unit of its
// hi, u = q + r from the exact remainder of q w.hi (r times q/2 for a division by w.hi,
// off by 2^-52 of r), and 1 - q the exact pair. e^2a is off by at most exp_error of it,
// which moves u by 2 e^2a / (e^2a + 1)^2 <= 1/2 as much; the other roundings are below
// 2^-100.
double complement_of_tanh(double a) {
    const scaled_pair e = exp_kernel(2 * a, 0);
    const double scale = power_of_two(e.m);
    const double_double w1 = quick_two_sum(e.hi * scale, 1), w = quick_two_sum(w1.hi, w1.lo + e.lo * scale);
    const double q = 2 / w.hi;
    const double_double p = two_product(q, w.hi);
    const double r = (((2 - p.hi) - p.lo) - q * w.lo) * (0.5 * q);
    const double_double t = quick_two_sum(1, -q);
    return settled(t.hi, t.lo - r, exp_error);
}

// tanh a: the series below 2^-7 (its terms to a^9, -1/3, 2/15, -17/315, 62/2835); below
// 0.55 (e^a - e^-a) / (e^a + e^-a), the quotient of the pairs q + r, q = d.hi / s.hi
// rounded and r from the exact remainder of q s.hi, with s made a pair whose lo is below
// half a unit of its hi (the quotient's own roundings are below 2^-100 q). Each pair is
// off by at most exp_error s, which moves the quotient by exp_error (1 + q).
double tanh_of(double a) {
    static constexpr double coefficients[] = {-0x1.5555555555555p-2, 0x1.1111111111111p-3, -0x1.ba1ba1ba1ba1cp-5,
                                              0x1.664f4882c10fap-6};
    if (a < series_limit) return odd_series(a, coefficients);
    if (a >= 0.55) return complement_of_tanh(a);
    const exponentials e = both_exponentials(a);
    const double_double d = difference_of(e), s_pair = sum_of(e), s = quick_two_sum(s_pair.hi, s_pair.lo);
    const double q = d.hi / s.hi;
    const double_double p = two_product(q, s.hi);
    const double r = (((d.hi - p.hi) - p.lo) + (d.lo - q * s.lo)) / s.hi;
    return settled(q, r, (1 + q) * 0x1.02p-66);
}

} // namespace

double fast_sqrt(double x) {
    if (!within(x, DBL_TRUE_MIN, DBL_MAX)) return no_answer;
    return std::sqrt(x);
}

// Below 2^-54, e^x rounds to 1, and its series's terms would leave the normal range.
double fast_exp(double x) {
    if (!exp_takes(x) || std::fabs(x) < 0x1p-54) return no_answer;
    const scaled_pair e = exp_kernel(x, 0);
    return scaled_result(e, e.hi * exp_error);
}

double fast_log(double x) {
    if (!log_takes(x)) return no_answer;
    const log_pair l = log_kernel(x);
    return settled(l.hi, l.lo, l.err);
}

// log10 x = ln x / ln 10: hi times the pair exactly, the rest rounded (below 2^-104 of
// the product), and the bound of ln x times 1 / ln 10 < 1/2.
double fast_log10(double x) {
    if (!log_takes(x)) return no_answer;
    const log_pair l = log_kernel(x);
    const double_double p = two_product(l.hi, inverse_log10.hi);
    const double lo = p.lo + (l.hi * inverse_log10.lo + l.lo * inverse_log10.hi);
    return settled(p.hi, lo, 0.5 * l.err + std::fabs(p.hi) * 0x1p-100);
}

double fast_pow(double x, double y) { return power<false>(x, y); }

// x^0 is 1 for every x but a NaN; a negative x takes the sign of its odd powers. The
// sign is read from its bit: x < 0 would raise the invalid exception on a NaN.
double fast_pow(double x, std::int32_t n) {
    if (n == 0) return std::isnan(x) ? no_answer : 1;
    const double a = std::fabs(x);
    const double r = n > -(1 << 26) && n < (1 << 26) ? power<true>(a, n) : power<false>(a, n);
    return std::signbit(x) && n % 2 != 0 ? -r : r;
}

// Their arguments' sign is the results' (sinh, tanh) or none of theirs (cosh).
double fast_sinh(double x) {
    const double a = std::fabs(x);
    if (!within(a, tiny_limit, 709)) return no_answer;
    return std::copysign(sinh_of(a), x);
}

// cosh a = (e^a + e^-a) / 2, no cancellation; beyond 40, e^a / 2.
double fast_cosh(double x) {
    const double a = std::fabs(x);
    if (!within(a, tiny_limit, 709)) return no_answer;
    if (a > one_sided) return half_exp(a);
    const exponentials e = both_exponentials(a);
    const double_double c = sum_of(e);
    return settled(c.hi, c.lo, pair_error(c)) * power_of_two(e.m - 1);
}

// Beyond 20, tanh a is within 2^-56 of 1 and rounds to it.
double fast_tanh(double x) {
    const double a = std::fabs(x);
    if (!within(a, tiny_limit, DBL_MAX)) return no_answer;
    return std::copysign(a > 20 ? 1 : tanh_of(a), x);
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
double POW(double x, std::int32_t n) {
    if (const double r = fast_pow(x, n); answered(r)) return r;
    return exact::POW(x, n);
}
double POW(double x, double y) {
    if (const double r = fast_pow(x, y); answered(r)) return r;
    return exact::POW(x, y);
}

double SINH(double x) {
    if (const double r = fast_sinh(x); answered(r)) return r;
    return exact::SINH(x);
}
double COSH(double x) {
    if (const double r = fast_cosh(x); answered(r)) return r;
    return exact::COSH(x);
}
double TANH(double x) {
    if (const double r = fast_tanh(x); answered(r)) return r;
    return exact::TANH(x);
}

} // namespace textio
