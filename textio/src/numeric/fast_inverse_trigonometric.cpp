// The fast paths of ATAN, ATAN2, ASIN and ACOS: ATAN and ATAN2 take atan from a table
// of i/128 and a short series in the angle left; ASIN and ACOS are angles of points whose
// other coordinate is sqrt(1 - x^2). Each sum is a pair of doubles whose error has a
// bound, argued at its kernel, relative to the result: the rounding test returns the
// rounded pair only where both ends of that bound round alike.
#include "numeric/fast_inverse_trigonometric.hpp"

#include <cmath>

#include "numeric/double_double.hpp"
#include "numeric/fast_path.hpp"

namespace textio {
namespace {

using dd = double_double;
using detail::quick_two_sum;
using detail::two_product;
using detail::two_sum;
using fast::quotient;
using fast::settled;
using fast::within;

// atan(i/128) for i from 0 to 128, each as a pair to within 2^-106 of it.
constexpr dd arctangent_table[129] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.fffd555bbba97p-8, 0x1.68062351fbbe6p-63},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61},
    {0x1.7fee0184a5c36p-6, -0x1.43189fc0a354bp-60},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.3fd65f169c9d9p-5, 0x1.7230a716461b5p-61},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.bf8ddf139c444p-5, -0x1.89fe34b2a7fa8p-59},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.1f86dbf082d59p-4, -0x1.095dc7732ef81p-59},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.5f2324fd2d7b2p-4, 0x1.8a8da4401318ep-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.9e94153cfdcf1p-4, 0x1.a332e1d69c47ep-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.ddd21701eba6ep-4, 0x1.94effcd76fe58p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.025fa510665b6p-2, -0x1.672df6832fa48p-56},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.1151a362431cap-2, -0x1.4dc8dc9077b9fp-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.2025567e47c96p-2, -0x1.1832328f4290ep-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.2ed987a823cfep-2, 0x1.b91258ea012cap-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.3d6d129271134p-2, 0x1.137ca41cc958ap-56},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.4bdee586890e7p-2, -0x1.e4dc77c22a757p-57},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.5a2e0175e0f4ep-2, 0x1.13b7a8f82e457p-56},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56},
    {0x1.685979f5fa6fep-2, -0x1.257814d1ada9cp-59},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7660752817502p-2, -0x1.dd11791cc7600p-59},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.84422b8df95d7p-2, 0x1.d76a0299b41b6p-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.91fde7cd0c662p-2, 0x1.1074188054b53p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.9f93066168002p-2, -0x1.c827047c9439ap-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.ad00f5422058bp-2, 0x1.fc4c33891d2e8p-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.ba473378624a5p-2, 0x1.519a1b46e4affp-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56},
    {0x1.c76550aad71f9p-2, -0x1.74b8bff7043e4p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.d45aec9ec862bp-2, 0x1.89421163ef92dp-57},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e127b6b0744b0p-2, -0x1.2b0986398d4abp-58},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.edcb6d43f8435p-2, -0x1.fc976330884e4p-58},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.fa45dd3029259p-2, -0x1.ca563dc28d8b5p-56},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.034b709250488p-1, 0x1.8f9b38d855410p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.095f30861a590p-1, -0x1.121b20a15a9f3p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.0f5e28b67e295p-1, 0x1.311b17ec990d0p-65},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.154859637646ap-1, -0x1.4ba7c548bf3c3p-55},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1b1dc87904285p-1, -0x1.21e8c8aef8f29p-57},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.20de813e823b2p-1, -0x1.791d753ebb744p-55},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.268a940696da6p-1, 0x1.d1348a04c73ccp-58},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2c2215e024466p-1, -0x1.4b810da3a4be1p-59},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.31a52048874bep-1, 0x1.40cab87a7ac24p-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.3713d0df6c504p-1, -0x1.4f789e031606dp-58},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3c6e491c78dc5p-1, -0x1.e145094fd0ba7p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},
    {0x1.41b4ae06fea41p-1, 0x1.3d60a53277652p-57},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.46e727efe4716p-1, -0x1.39b9b1b844cc9p-57},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4c05e22de94e5p-1, -0x1.c0ac1f09f2edfp-55},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.51110adc5ed81p-1, 0x1.23dcd6832a63ep-56},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.5608d29c70c34p-1, 0x1.9939cf0de8088p-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5aed6c5909517p-1, 0x1.7312f714a9436p-55},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.5fbf0d0d5cc4ap-1, -0x1.b4cfd000b7158p-58},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.647deb8e20b90p-1, -0x1.eca04023a51cfp-58},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.692a40556fb6ap-1, 0x1.d94b95a8ea2ccp-55},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.6dc44551553afp-1, -0x1.bf8863573828ep-58},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.724c35b4fae7bp-1, 0x1.948b32db3499bp-58},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.76c24dcc6c6c0p-1, 0x1.1952551adc83dp-55},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},
    {0x1.7b26cad2e50fep-1, -0x1.ce80df30411fbp-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.7f79eacb97898p-1, 0x1.fd5ca80ead221p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.83bbec5cdee22p-1, 0x1.3107104ffc6c3p-57},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.87ed0eadc5a2ap-1, 0x1.0af5ad957f4bcp-56},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8c0d9145cf49dp-1, 0x1.bea4076dc4333p-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.901db3eeef187p-1, 0x1.68665e5603c8fp-55},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// c b exactly, for a c of at most 8 significant bits: only b is split, and each product
// of a half of it by c is exact.
dd narrow_product(double c, double b) {
    const dd halves = detail::split(b);
    const double p = c * b;
    return {p, (c * halves.hi - p) + c * halves.lo};
}

// atan(n/d) for pairs n and d, from z = n.hi / d.hi rounded, 2^-100 <= z <= 1: atan z =
// atan c + atan u, c = i/128 nearest z and u = (n - c d) / (d + c n), with one quotient.
// The products of c are exact, and so are n.hi - c d.hi and d.hi + c n.hi as pairs; the
// roundings of the low parts are below 2^-104 of d, hence of u's denominator, and u is a
// quotient to 2^-103 of it; atan c + u is a quick sum (atan c >= 2^-7 >= 2 |u|, or c is
// 0). Relative to the result v: |u| <= 2^-8, the series' tail past u is at most 2^-17.6
// of v (|u| / v <= 1 for c = 0, and v >= 2^-8 for c > 0) and its five roundings 2^-68.3;
// the four sums it passes, the rounding test's among them, 2^-70.6 each; the series left
// out (u^11 / 11) and u's own error below 2^-83. In all below 2^-67.3 of v, taken as
// 2^-66. An error e relative to n / d carries into atan(n/d) at most e of it (z / (1 +
// z^2) <= atan z). pi/2 or pi less or plus it keeps that bound, the sum being larger
// than atan(n/d).
[[gnu::always_inline]] inline dd arctangent(dd n, dd d, double z) {
    const int i = static_cast<int>(z * 128 + 0.5);
    const double c = i * 0x1p-7;
    const dd cd = narrow_product(c, d.hi), cn = narrow_product(c, n.hi);
    const dd top = two_sum(n.hi, -cd.hi), bottom = quick_two_sum(d.hi, cn.hi);
    const dd u = quotient({top.hi, top.lo + ((n.lo - cd.lo) - c * d.lo)},
                          {bottom.hi, bottom.lo + ((cn.lo + d.lo) + c * n.lo)});
    const double u2 = u.hi * u.hi;
    const double tail =
        u.hi * u2 *
        (-0x1.5555555555555p-2 + u2 * (0x1.999999999999ap-3 + u2 * (-0x1.2492492492492p-3 + u2 * 0x1.c71c71c71c71cp-4)));
    const dd& a = arctangent_table[i];
    const dd s = quick_two_sum(a.hi, u.hi);
    return {s.hi, s.lo + ((a.lo + u.lo) + (tail - u2 * u.lo))};
}
constexpr double arctangent_error = 0x1p-66;

constexpr dd half_pi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr dd pi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};

// base + atan(n/d), or base - atan(n/d) where `minus`, rounded with its sign given by
// `negative`, if the bound settles it; z is n.hi / d.hi.
[[gnu::always_inline]] inline double angle(dd base, bool minus, dd n, dd d, double z, bool negative) {
    const dd a = arctangent(n, d, z);
    const double sign = minus ? -1.0 : 1.0, result_sign = negative ? -1.0 : 1.0;
    const dd s = quick_two_sum(base.hi, sign * a.hi);
    const double hi = result_sign * s.hi, lo = result_sign * (s.lo + (base.lo + sign * a.lo));
    return settled(hi, lo, arctangent_error * std::fabs(hi));
}

// sqrt(1 - x^2) for |x| < 1, to within 2^-103.7 of it. 1 - x^2 is a pair to within
// 2^-106 of it (its low part is exact but where x^2 < 1/2, and then below 2^-53), made
// normal, so that its square root r and the remainder a - r^2 (exact before its low part
// is added) give the correction of one Newton step: the remainder's rounding, the
// correction's and the step's own error are 2^-105.4, 2^-105.4 and 2^-106.8 of it.
dd cofunction(double x) {
    const dd p = two_product(x, x), s = quick_two_sum(1, -p.hi);
    const dd a = quick_two_sum(s.hi, s.lo - p.lo);
    const double r = std::sqrt(a.hi);
    const dd q = two_product(r, r);
    return {r, (((a.hi - q.hi) - q.lo) + a.lo) / (2 * r)};
}

} // namespace

// atan x = pi/2 - atan(1/x) beyond 1.
double fast_atan(double x) {
    if (!within(x, 0x1p-100, 0x1p100)) return no_answer;
    const double a = std::fabs(x);
    if (a <= 1) return angle({}, false, {a, 0}, {1, 0}, a, x < 0);
    return angle(half_pi, true, {1, 0}, {a, 0}, 1 / a, x < 0);
}

// The angle of (x, y) from the quotient of the smaller coordinate by the larger: atan z
// for |y| <= |x|, pi/2 less it beyond, and the angles of x < 0 reflected: pi - atan z
// and pi/2 + atan z.
double fast_atan2(double y, double x) {
    if (!within(y, 0x1p-500, 0x1p500) || !within(x, 0x1p-500, 0x1p500)) return no_answer;
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool steep = ay > ax, left = x < 0;
    const double n = steep ? ax : ay, d = steep ? ay : ax, z = n / d;
    if (!within(z, 0x1p-100, 2)) return no_answer;
    const dd base = steep ? half_pi : left ? pi : dd{};
    return angle(base, steep != left, {n, 0}, {d, 0}, z, y < 0);
}

// asin x = atan(|x| / c) with c = sqrt(1 - x^2), or pi/2 - atan(c / |x|) where |x| > c;
// c's error adds 2^-103.7 to the bound.
double fast_asin(double x) {
    if (!within(x, 0x1p-100, 1)) return no_answer;
    const double a = std::fabs(x);
    const dd c = cofunction(a);
    if (a <= c.hi) return angle({}, false, {a, 0}, c, a / c.hi, x < 0);
    return angle(half_pi, true, c, {a, 0}, c.hi / a, x < 0);
}

// acos x is the angle of (x, sqrt(1 - x^2)), as fast_atan2 takes it.
double fast_acos(double x) {
    if (!within(x, 0x1p-100, 1)) return no_answer;
    const double a = std::fabs(x);
    const dd c = cofunction(a);
    const bool steep = c.hi > a, left = x < 0;
    const dd base = steep ? half_pi : left ? pi : dd{};
    if (steep) return angle(base, !left, {a, 0}, c, a / c.hi, false);
    return angle(base, left, c, {a, 0}, c.hi / a, false);
}

} // namespace textio
