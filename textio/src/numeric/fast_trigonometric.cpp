// The fast paths of the trigonometric intrinsics. SIN, COS and TAN reduce x by pi/512
// in three parts; SIN and COS then take sin and cos of the multiple from a table and
// short series in the rest, TAN the tangent of the multiple from a table and one
// quotient with the series of tan in the rest; ATAN and ATAN2 take atan from a table of
// i/128 and a short series in the angle left; ASIN and ACOS are angles of points whose
// other coordinate is sqrt(1 - x^2). Each sum is a pair of doubles whose error has a bound, argued at its
// kernel, relative to the result: the rounding test returns the rounded pair only where
// both ends of that bound round alike.
#include "numeric/fast_trigonometric.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "numeric/double_double.hpp"

namespace textio {
namespace {

using dd = double_double;
using detail::quick_two_sum;
using detail::two_product;
using detail::two_sum;

// hi + lo rounded, or no_answer: when the exact value lies within `bound` of it and no rounding
// boundary does: then both ends round alike (bound carries a margin for the roundings of
// lo - bound and lo + bound themselves, below 2^-104 of hi).
double settled(double hi, double lo, double bound) {
    const double low = hi + (lo - bound), high = hi + (lo + bound);
    return low == high ? low : no_answer;
}

// Whether low <= |x| < high, by the bits of their magnitudes: no comparison of a NaN
// is made, which would raise the invalid exception. low and high are positive.
bool within(double x, double low, double high) {
    const std::uint64_t magnitude = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
    return magnitude >= std::bit_cast<std::uint64_t>(low) && magnitude < std::bit_cast<std::uint64_t>(high);
}

// pi/512 = part_1 + part_2 + part_3 to within 2^-122; the first two have 29 bits, so
// that their products with a whole n below 2^24 in magnitude are exact.
constexpr double part_1 = 0x1.921fb54p-8, part_2 = 0x1.10b4612p-38, part_3 = -0x1.676733ae8fe48p-68;
constexpr double inverse_part = 0x1.45f306dc9c883p+7; // 512/pi
// Added and taken away again, it rounds a double below 2^51 in magnitude to a whole
// number, whose low bits are then those of the sum's significand.
constexpr double round_shift = 0x1.8p52;

// sin(j pi/512) for j from 0 to 256, each as a pair to within 2^-106 of it: a quarter
// of the circle, from which the others follow.
constexpr dd sine_table[257] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.921f0fe670071p-8, 0x1.ab967fe6b7a9bp-64},
    {0x1.921d1fcdec784p-7, 0x1.9878ebe836d9dp-61},
    {0x1.2d936bbe30efdp-6, 0x1.b5f91ee371d64p-61},
    {0x1.92155f7a3667ep-6, -0x1.b1d63091a0130p-64},
    {0x1.f693731d1cf01p-6, -0x1.3fe9bc66286c7p-66},
    {0x1.2d865759455cdp-5, 0x1.686f65ba93ac0p-61},
    {0x1.5fc00d290cd43p-5, 0x1.a2669a693a8e1p-59},
    {0x1.91f65f10dd814p-5, -0x1.912bd0d569a90p-61},
    {0x1.c428d12c0d7e3p-5, -0x1.89bc74b58c513p-60},
    {0x1.f656e79f820e0p-5, -0x1.2e1ebe392bffep-61},
    {0x1.1440134d709b3p-4, -0x1.fec446daea6adp-58},
    {0x1.2d52092ce19f6p-4, -0x1.9a088a8bf6b2cp-59},
    {0x1.4661179272096p-4, -0x1.4b109f2406c4cp-58},
    {0x1.5f6d00a9aa419p-4, -0x1.f4022d03f6c9ap-59},
    {0x1.787586a5d5b21p-4, 0x1.5f7589f083399p-58},
    {0x1.917a6bc29b42cp-4, -0x1.e2718d26ed688p-60},
    {0x1.aa7b724495c03p-4, 0x1.e5399ba0967b8p-58},
    {0x1.c3785c79ec2d5p-4, -0x1.4f39df133fb21p-61},
    {0x1.dc70ecbae9fc9p-4, 0x1.2fda2d73295eep-60},
    {0x1.f564e56a9730ep-4, 0x1.a2704729ae56dp-59},
    {0x1.072a047ba831dp-3, 0x1.19db1f70118cap-58},
    {0x1.139f0cedaf577p-3, -0x1.523434d1b3cfap-57},
    {0x1.20116d4ec7bcfp-3, -0x1.242c8e1053452p-57},
    {0x1.2c8106e8e613ap-3, 0x1.13000a89a11e0p-58},
    {0x1.38edbb0cd8d14p-3, -0x1.198c21fbf7718p-57},
    {0x1.45576b1293e5ap-3, -0x1.285a24119f7b1p-58},
    {0x1.51bdf8597c5f2p-3, -0x1.9f9976af04aa5p-61},
    {0x1.5e214448b3fc6p-3, 0x1.531ff779ddac6p-57},
    {0x1.6a81304f64ab2p-3, 0x1.f0cd73fb5d8d4p-58},
    {0x1.76dd9de50bf31p-3, 0x1.1d5eeec501b2fp-57},
    {0x1.83366e89c64c6p-3, -0x1.192952df10db8p-57},
    {0x1.8f8b83c69a60bp-3, -0x1.26d19b9ff8d82p-57},
    {0x1.9bdcbf2dc4366p-3, 0x1.9632d189956fep-57},
    {0x1.a82a025b00451p-3, -0x1.87905ffd084adp-57},
    {0x1.b4732ef3d6722p-3, 0x1.bbe5d5d75cbd8p-57},
    {0x1.c0b826a7e4f63p-3, -0x1.af1439e521935p-62},
    {0x1.ccf8cb312b286p-3, 0x1.2382b0aecadf8p-58},
    {0x1.d934fe5454311p-3, 0x1.75b92277107adp-57},
    {0x1.e56ca1e101a1bp-3, 0x1.46ac3f9fd0227p-57},
    {0x1.f19f97b215f1bp-3, -0x1.42deef11da2c4p-57},
    {0x1.fdcdc1adfedf9p-3, -0x1.2dba4580ed7bbp-57},
    {0x1.04fb80e37fdaep-2, -0x1.412cdb72583ccp-63},
    {0x1.0b0d9cfdbdb90p-2, 0x1.3b3a7b8d1200dp-58},
    {0x1.111d262b1f677p-2, 0x1.824c20ab7aa9ap-56},
    {0x1.172a0d7765177p-2, 0x1.22575f33366bep-57},
    {0x1.1d3443f4cdb3ep-2, -0x1.720d41c13519ep-57},
    {0x1.233bbabc3bb71p-2, 0x1.99b04e23259efp-56},
    {0x1.294062ed59f06p-2, -0x1.5d28da2c4612dp-56},
    {0x1.2f422daec0387p-2, -0x1.7501ba473da6fp-56},
    {0x1.35410c2e18152p-2, -0x1.3cb002f96e062p-56},
    {0x1.3b3cefa0414b7p-2, 0x1.f36dc4a9c2294p-56},
    {0x1.4135c94176601p-2, 0x1.0c97c4afa2518p-56},
    {0x1.472b8a5571054p-2, -0x1.01ea0fe4dff23p-56},
    {0x1.4d1e24278e76ap-2, 0x1.2417218792858p-57},
    {0x1.530d880af3c24p-2, -0x1.fab8e2103fbd6p-56},
    {0x1.58f9a75ab1fddp-2, -0x1.efdc0d58cf620p-62},
    {0x1.5ee27379ea693p-2, 0x1.634ff2fa75245p-56},
    {0x1.64c7ddd3f27c6p-2, 0x1.10d2b4a664121p-58},
    {0x1.6aa9d7dc77e17p-2, -0x1.38b470592c7b3p-56},
    {0x1.7088530fa459fp-2, -0x1.44b19e0864c5dp-56},
    {0x1.766340f2418f6p-2, 0x1.2b2adc9041b2cp-56},
    {0x1.7c3a9311dcce7p-2, 0x1.9a3f21ef3e8d9p-62},
    {0x1.820e3b04eaac4p-2, -0x1.92379eb01c6b6p-59},
    {0x1.87de2a6aea963p-2, -0x1.72cedd3d5a610p-57},
    {0x1.8daa52ec8a4b0p-2, -0x1.72eb2db8c621ep-57},
    {0x1.9372a63bc93d7p-2, 0x1.684319e5ad5b1p-57},
    {0x1.993716141bdffp-2, -0x1.15e8cce261c55p-56},
    {0x1.9ef7943a8ed8ap-2, 0x1.6da81290bdbabp-57},
    {0x1.a4b4127dea1e5p-2, -0x1.bec6f01bc22f1p-56},
    {0x1.aa6c82b6d3fcap-2, -0x1.d5f106ee5ccf7p-56},
    {0x1.b020d6c7f4009p-2, 0x1.414ae7e555208p-58},
    {0x1.b5d1009e15cc0p-2, 0x1.5b362cb974183p-57},
    {0x1.bb7cf2304bd01p-2, 0x1.9e1a5bd9269d4p-57},
    {0x1.c1249d8011ee7p-2, -0x1.813aabb515206p-56},
    {0x1.c6c7f4997000bp-2, -0x1.bec2669c68e74p-56},
    {0x1.cc66e9931c45ep-2, 0x1.6850e59c37f8fp-58},
    {0x1.d2016e8e9db5bp-2, -0x1.c8bce9d93efb8p-57},
    {0x1.d79775b86e389p-2, 0x1.550ec87bc0575p-56},
    {0x1.dd28f1481cc58p-2, -0x1.e7576fa6c944ep-59},
    {0x1.e2b5d3806f63bp-2, 0x1.e0d891d3c6841p-58},
    {0x1.e83e0eaf85114p-2, -0x1.7bc380ef24ba7p-57},
    {0x1.edc1952ef78d6p-2, -0x1.dd0f7c33edee6p-56},
    {0x1.f3405963fd067p-2, 0x1.06846d44a238fp-56},
    {0x1.f8ba4dbf89abap-2, -0x1.2ec1fc1b776b8p-60},
    {0x1.fe2f64be71210p-2, -0x1.297ab1ca2d7dbp-56},
    {0x1.01cfc874c3eb7p-1, -0x1.34a35e7c2368cp-56},
    {0x1.0485626ae221ap-1, 0x1.b937d9091ff70p-55},
    {0x1.073879922ffeep-1, -0x1.a5a014347406cp-55},
    {0x1.09e907417c5e1p-1, -0x1.fe573741a9bd4p-55},
    {0x1.0c9704d5d898fp-1, -0x1.8d3d7de6ee9b2p-55},
    {0x1.0f426bb2a8e7ep-1, -0x1.bb58fb774f8eep-55},
    {0x1.11eb3541b4b23p-1, -0x1.ef23b69abe4f1p-55},
    {0x1.14915af336cebp-1, 0x1.f3660558a0213p-56},
    {0x1.1734d63dedb49p-1, -0x1.7eef2ccc50575p-55},
    {0x1.19d5a09f2b9b8p-1, -0x1.33656c68a1d4ap-57},
    {0x1.1c73b39ae68c8p-1, 0x1.b25dd267f6600p-55},
    {0x1.1f0f08bbc861bp-1, -0x1.10d9dcafb74cbp-57},
    {0x1.21a799933eb59p-1, -0x1.3a7b177c68fb2p-55},
    {0x1.243d5fb98ac1fp-1, 0x1.c533d0a284a8dp-56},
    {0x1.26d054cdd12dfp-1, -0x1.5da743ef3770cp-55},
    {0x1.2960727629ca8p-1, 0x1.56d6c7af02d5cp-56},
    {0x1.2bedb25faf3eap-1, -0x1.14981c796ee46p-58},
    {0x1.2e780e3e8ea17p-1, -0x1.b19fafe36587ap-55},
    {0x1.30ff7fce17035p-1, -0x1.efcc626f74a6fp-57},
    {0x1.338400d0c8e57p-1, -0x1.abf2a5e95e6e5p-55},
    {0x1.36058b10659f3p-1, -0x1.1fcb3a35857e7p-55},
    {0x1.3884185dfeb22p-1, -0x1.a038026abe6b2p-56},
    {0x1.3affa292050b9p-1, 0x1.e3e25e3954964p-56},
    {0x1.3d78238c58344p-1, -0x1.0219f5f0f79cep-55},
    {0x1.3fed9534556d4p-1, 0x1.36916608c5061p-55},
    {0x1.425ff178e6bb1p-1, 0x1.7b38d675140cap-55},
    {0x1.44cf325091dd6p-1, 0x1.8076a2cfdc6b3p-57},
    {0x1.473b51b987347p-1, 0x1.ca1953514e41bp-57},
    {0x1.49a449b9b0939p-1, -0x1.27ee16d719b94p-55},
    {0x1.4c0a145ec0004p-1, 0x1.2630cfafceaa1p-58},
    {0x1.4e6cabbe3e5e9p-1, 0x1.3c293edceb327p-57},
    {0x1.50cc09f59a09bp-1, 0x1.693463a2c2e6fp-56},
    {0x1.5328292a35596p-1, -0x1.a12eb89da0257p-56},
    {0x1.5581038975137p-1, 0x1.4570d9efe26dfp-55},
    {0x1.57d69348ceca0p-1, -0x1.75720992bfbb2p-55},
    {0x1.5a28d2a5d7250p-1, 0x1.57a25f8b13430p-55},
    {0x1.5c77bbe65018cp-1, 0x1.069ea9c0bc32ap-55},
    {0x1.5ec3495837074p-1, 0x1.dea89a9b8f727p-56},
    {0x1.610b7551d2cdfp-1, -0x1.251b352ff2a37p-56},
    {0x1.63503a31c1be9p-1, 0x1.1248f09e6587cp-57},
    {0x1.6591925f0783dp-1, 0x1.c3d64fbf5de23p-55},
    {0x1.67cf78491af10p-1, 0x1.750ab23477b61p-59},
    {0x1.6a09e667f3bcdp-1, -0x1.bdd3413b26456p-55},
    {0x1.6c40d73c18275p-1, 0x1.25d4f802be257p-57},
    {0x1.6e74454eaa8afp-1, -0x1.dbc03c84e226ep-55},
    {0x1.70a42b3176d7ap-1, -0x1.d9e3fbe2e15a0p-56},
    {0x1.72d0837efff96p-1, 0x1.0d4ef0f1d915cp-55},
    {0x1.74f948da8d28dp-1, 0x1.19900a3b9a3a2p-63},
    {0x1.771e75f037261p-1, 0x1.5cfce8d84068fp-56},
    {0x1.79400574f55e5p-1, -0x1.0adadbdb4c65ap-55},
    {0x1.7b5df226aafafp-1, -0x1.0f537acdf0ad7p-56},
    {0x1.7d7836cc33db2p-1, 0x1.162715ef03f85p-56},
    {0x1.7f8ece3571771p-1, -0x1.9c8d8ce93c917p-55},
    {0x1.81a1b33b57accp-1, -0x1.5dea12d66bb66p-55},
    {0x1.83b0e0bff976ep-1, -0x1.6f420f8ea3475p-56},
    {0x1.85bc51ae958ccp-1, 0x1.45ba6478086ccp-55},
    {0x1.87c400fba2ebfp-1, -0x1.2dabc0c3f64cdp-55},
    {0x1.89c7e9a4dd4aap-1, 0x1.db6ea04a8678fp-55},
    {0x1.8bc806b151741p-1, -0x1.2c5e12ed1336dp-55},
    {0x1.8dc45331698ccp-1, 0x1.1d9fcd83634d7p-57},
    {0x1.8fbcca3ef940dp-1, -0x1.6dfa99c86f2f1p-57},
    {0x1.91b166fd49da2p-1, -0x1.3be953a7fe996p-57},
    {0x1.93a22499263fbp-1, 0x1.3d419a920df0bp-55},
    {0x1.958efe48e6dd7p-1, -0x1.561335da0f4e7p-55},
    {0x1.9777ef4c7d742p-1, -0x1.15479a240665ep-55},
    {0x1.995cf2ed80d22p-1, 0x1.7783e907fbd7bp-56},
    {0x1.9b3e047f38741p-1, -0x1.30ee286712474p-55},
    {0x1.9d1b1f5ea80d5p-1, 0x1.c5fadd5ffb36fp-55},
    {0x1.9ef43ef29af94p-1, 0x1.b1dfcb60445c2p-56},
    {0x1.a0c95eabaf937p-1, -0x1.e0ca3acbd049ap-55},
    {0x1.a29a7a0462782p-1, -0x1.128bb015df175p-56},
    {0x1.a4678c8119ac8p-1, 0x1.1b4c0dd3f212ap-55},
    {0x1.a63091b02fae2p-1, -0x1.e911152248d10p-56},
    {0x1.a7f58529fe69dp-1, -0x1.97a441584a179p-55},
    {0x1.a9b66290ea1a3p-1, 0x1.9f630e8b6dac8p-60},
    {0x1.ab7325916c0d4p-1, 0x1.a8b8c85baaa9bp-55},
    {0x1.ad2bc9e21d511p-1, -0x1.47fbe07bea548p-55},
    {0x1.aee04b43c1474p-1, -0x1.3a79a438bf8ccp-55},
    {0x1.b090a58150200p-1, -0x1.926da300ffccep-55},
    {0x1.b23cd470013b4p-1, 0x1.5a1bb35ad6d2ep-56},
    {0x1.b3e4d3ef55712p-1, -0x1.eb6b8bf11a493p-55},
    {0x1.b5889fe921405p-1, -0x1.df49b307c8602p-57},
    {0x1.b728345196e3ep-1, -0x1.bc69f324e6d61p-55},
    {0x1.b8c38d27504e9p-1, -0x1.1529abff40e45p-55},
    {0x1.ba5aa673590d2p-1, 0x1.7ea4e370753b6p-55},
    {0x1.bbed7c49380eap-1, 0x1.beacbd88500b4p-59},
    {0x1.bd7c0ac6f952ap-1, -0x1.825a732ac700ap-55},
    {0x1.bf064e15377ddp-1, 0x1.2156026a1e028p-57},
    {0x1.c08c426725549p-1, 0x1.b157fd80e2946p-58},
    {0x1.c20de3fa971b0p-1, -0x1.b4ca2bab1322cp-55},
    {0x1.c38b2f180bdb1p-1, -0x1.6e0b1757c8d07p-56},
    {0x1.c5042012b6907p-1, -0x1.5c058dd8eaba5p-57},
    {0x1.c678b3488739bp-1, 0x1.d86cac7c5ff5bp-57},
    {0x1.c7e8e52233cf3p-1, 0x1.b2ad324aa35c1p-57},
    {0x1.c954b213411f5p-1, -0x1.2fb761e946603p-58},
    {0x1.cabc169a0b900p-1, 0x1.c42d3e10851d1p-55},
    {0x1.cc1f0f3fcfc5cp-1, 0x1.e57613b68f6abp-56},
    {0x1.cd7d9898b32f6p-1, -0x1.f2fa062496738p-57},
    {0x1.ced7af43cc773p-1, -0x1.e7b6bb5ab58aep-58},
    {0x1.d02d4feb2bd92p-1, 0x1.195ff41bc55fep-55},
    {0x1.d17e7743e35dcp-1, -0x1.101da3540130ap-58},
    {0x1.d2cb220e0ef9fp-1, -0x1.f07656d4e6652p-56},
    {0x1.d4134d14dc93ap-1, -0x1.4ef5295d25af2p-55},
    {0x1.d556f52e93eb1p-1, -0x1.80ed9233a9630p-55},
    {0x1.d696173c9e68bp-1, -0x1.e8c61c6393d55p-56},
    {0x1.d7d0b02b8ecf9p-1, 0x1.800f4ce65cd6ep-55},
    {0x1.d906bcf328d46p-1, 0x1.457e610231ac2p-56},
    {0x1.da383a9668988p-1, -0x1.5811000b39d84p-55},
    {0x1.db6526238a09bp-1, -0x1.adee7eae69460p-56},
    {0x1.dc8d7cb410260p-1, 0x1.6b7872773830dp-56},
    {0x1.ddb13b6ccc23cp-1, 0x1.83c37c6107db3p-55},
    {0x1.ded05f7de47dap-1, -0x1.2cc4c1f8ba966p-55},
    {0x1.dfeae622dbe2bp-1, -0x1.514ea88425567p-55},
    {0x1.e100cca2980acp-1, -0x1.02d182acdf825p-57},
    {0x1.e212104f686e5p-1, -0x1.014c76c126527p-55},
    {0x1.e31eae870ce25p-1, -0x1.bc7094538d678p-56},
    {0x1.e426a4b2bc17ep-1, 0x1.a873889744882p-55},
    {0x1.e529f04729ffcp-1, 0x1.9075d6e6dfc8bp-55},
    {0x1.e6288ec48e112p-1, -0x1.16b56f2847754p-57},
    {0x1.e7227db6a9744p-1, 0x1.2128794da5a50p-55},
    {0x1.e817bab4cd10dp-1, -0x1.d0afe686b5e0ap-56},
    {0x1.e9084361df7f2p-1, 0x1.cdfc7ce9dc3e9p-55},
    {0x1.e9f4156c62ddap-1, 0x1.760b1e2e3f81ep-55},
    {0x1.eadb2e8e7a88ep-1, -0x1.92ec52ea226a3p-55},
    {0x1.ebbd8c8df0b74p-1, 0x1.c6c8c615e7277p-56},
    {0x1.ec9b2d3c3bf84p-1, 0x1.19119d358de05p-56},
    {0x1.ed740e7684963p-1, 0x1.e82c791f59cc2p-56},
    {0x1.ee482e25a9dbcp-1, -0x1.b6066ef81af2ap-56},
    {0x1.ef178a3e473c2p-1, 0x1.6310a67fe774fp-55},
    {0x1.efe220c0b95ecp-1, 0x1.c853b7bf7e0cdp-55},
    {0x1.f0a7efb9230d7p-1, 0x1.52c7adc6b4989p-56},
    {0x1.f168f53f7205dp-1, -0x1.26a6c1f015601p-57},
    {0x1.f2252f7763adap-1, -0x1.20cb81c8d94abp-55},
    {0x1.f2dc9c9089a9dp-1, 0x1.5407460bdfc07p-59},
    {0x1.f38f3ac64e589p-1, -0x1.d7bafb51f72e6p-56},
    {0x1.f43d085ff92ddp-1, -0x1.8fde71e361c05p-55},
    {0x1.f4e603b0b2f2dp-1, -0x1.8ee01e695ac05p-56},
    {0x1.f58a2b1789e84p-1, 0x1.1f4a188aa3680p-56},
    {0x1.f6297cff75cb0p-1, 0x1.562172a361fd3p-56},
    {0x1.f6c3f7df5bbb7p-1, 0x1.8561ce9d5ef5bp-56},
    {0x1.f7599a3a12077p-1, 0x1.84f31d743195cp-55},
    {0x1.f7ea629e63d6ep-1, 0x1.ba92d57ebfeddp-55},
    {0x1.f8764fa714ba9p-1, 0x1.ab256778ffcb6p-56},
    {0x1.f8fd5ffae41dbp-1, -0x1.8cfd77fd970d2p-56},
    {0x1.f97f924c9099bp-1, -0x1.e2ae0eea5963bp-55},
    {0x1.f9fce55adb2c8p-1, 0x1.f2a06fab9f9d1p-56},
    {0x1.fa7557f08a517p-1, -0x1.7a0a8ca13571fp-55},
    {0x1.fae8e8e46cfbbp-1, -0x1.3a9e414732d97p-56},
    {0x1.fb5797195d741p-1, 0x1.1bfac7397cc08p-56},
    {0x1.fbc1617e44186p-1, -0x1.58ec496dc4ecbp-59},
    {0x1.fc26470e19fd3p-1, 0x1.1ec8668ecaceep-55},
    {0x1.fc8646cfeb721p-1, 0x1.3143dc43a9b9dp-55},
    {0x1.fce15fd6da67bp-1, -0x1.5dd6f830d4c09p-56},
    {0x1.fd37914220b84p-1, 0x1.52e9d7b772791p-55},
    {0x1.fd88da3d12526p-1, -0x1.87df6378811c7p-55},
    {0x1.fdd539ff1f456p-1, -0x1.ab13cbbec1781p-56},
    {0x1.fe1cafcbd5b09p-1, 0x1.a23e3202a884ep-57},
    {0x1.fe5f3af2e3940p-1, 0x1.b213f18c9cf17p-55},
    {0x1.fe9cdad01883ap-1, 0x1.521ecd0c67e35p-57},
    {0x1.fed58ecb673c4p-1, -0x1.e6e462a7ae686p-56},
    {0x1.ff095658e71adp-1, 0x1.01a8ce18a4b9ep-55},
    {0x1.ff3830f8d575cp-1, -0x1.95e1e79d335f7p-56},
    {0x1.ff621e3796d7ep-1, -0x1.c57bc2e24aa15p-57},
    {0x1.ff871dadb81dfp-1, 0x1.8b1c676208aa4p-56},
    {0x1.ffa72effef75dp-1, -0x1.8b4cdcdb25956p-55},
    {0x1.ffc251df1d3f8p-1, 0x1.7a7d209f32d43p-56},
    {0x1.ffd886084cd0dp-1, -0x1.1354d4556e4cbp-55},
    {0x1.ffe9cb44b51a1p-1, 0x1.5b43366df6670p-56},
    {0x1.fff62169b92dbp-1, 0x1.5dda3c81fbd0dp-55},
    {0x1.fffd8858e8a92p-1, 0x1.359c71883bcf7p-55},
    {0x1.0000000000000p+0, 0x0.0p+0},
};

// x = n pi/512 + r, r = hi + lo with |lo| <= 2^-53 |hi|, 2^-30 <= |hi| <= pi/1024 (and
// a rounding), and n mod 1024 in `n`.
struct reduced {
    double hi, lo;
    unsigned n;
};

// For 2^-26 <= |x| < 2^16, so that |n| < 2^24; nullopt where x lies within 2^-30 of
// n pi/512. x - n part_1 is exact (both are multiples of 2^-61 or x is, and the
// difference is below 2^-8), and so are n part_2, the pair of their difference and the
// quick sum at the end (|r| >= 2^-30 is far above the low part, at most 2^-44). The
// errors are the roundings of n part_3 and of the low part (2^-97 each) and the 2^-122
// of the parts' sum times n (2^-98.7): below 2^-95.7 in all, and 0 for n = 0.
[[gnu::always_inline]] inline std::optional<reduced> reduce(double x) {
    if (!within(x, 0x1p-26, 0x1p16)) return std::nullopt;
    const double shifted = x * inverse_part + round_shift, n = shifted - round_shift;
    const dd s = two_sum(x - n * part_1, -n * part_2);
    if (!within(s.hi, 0x1p-30, 1)) return std::nullopt;
    const dd r = quick_two_sum(s.hi, s.lo - n * part_3);
    return reduced{r.hi, r.lo, static_cast<unsigned>(std::bit_cast<std::uint64_t>(shifted)) & 1023};
}
constexpr double reduction_error = 0x1p-95;

// A table entry with its high part split into halves of 26 bits, as two_product splits
// a factor, so that the kernel's product of it needs no split of its own.
struct split_entry {
    double hi, lo, high, low;
};
template <std::size_t size> constexpr std::array<split_entry, size> split(const dd (&table)[size]) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    std::array<split_entry, size> t{};
    for (std::size_t i = 0; i < size; ++i) {
        const double hi = table[i].hi, s = splitter * hi, high = s - (s - hi);
        t[i] = {hi, table[i].lo, high, hi - high};
    }
    return t;
}
constexpr std::array<split_entry, 257> split_sine_table = split(sine_table);

// v with its sign flipped where `sign` is the sign bit: exact, as a product by -1 is.
double flipped(double v, std::uint64_t sign) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) ^ sign); }
split_entry flipped(const split_entry& e, std::uint64_t sign) {
    return {flipped(e.hi, sign), flipped(e.lo, sign), flipped(e.high, sign), flipped(e.low, sign)};
}

// sin and cos of n pi/512, by the symmetries of the quarter the table holds.
struct angle_functions {
    split_entry sin, cos;
};
angle_functions functions_of(unsigned n) {
    const unsigned quarter = n >> 8 & 3, j = n & 255;
    const unsigned s = quarter & 1 ? 256 - j : j;
    const std::uint64_t sin_sign = std::uint64_t{quarter >> 1} << 63, cos_sign = std::uint64_t{(quarter + 1) >> 1 & 1} << 63;
    return {flipped(split_sine_table[s], sin_sign), flipped(split_sine_table[256 - s], cos_sign)};
}

// b.hi r exactly, as two_product(b.hi, r) gives it, with b.hi's halves from the table.
dd entry_product(const split_entry& b, double r) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double t = splitter * r, high = t - (t - r), low = r - high;
    const double p = b.hi * r;
    return {p, ((b.high * high - p) + b.high * low + b.low * high) + b.low * low};
}

// The series of r that every kernel takes: cos r.hi - 1 and sin r.hi - r.hi.
struct series {
    double cos_minus_one, sin_minus_angle;
};
series series_of(const reduced& r) {
    const double z = r.hi * r.hi;
    return {z * (-0.5 + z * (0x1.5555555555555p-5 + z * -0x1.6c16c16c16c17p-10)),
            r.hi * z * (-0x1.5555555555555p-3 + z * (0x1.1111111111111p-7 + z * -0x1.a01a01a01a01ap-13))};
}

// sin(t + r) = a + b r + a (cos r - 1) + b (sin r - r), with (a, b) = (sin t, cos t);
// cos(t + r) is the same with (a, b) = (cos t, -sin t). b r is an exact product (b's
// halves from the table, the same as a split of it gives), a + b r a quick sum (|a| >=
// sin(pi/512) is twice |b r| at most, or a is 0); the rest, below 2^-16.6 of the
// result, is summed in double. Relative to the result v, |r| <= 2^-8.35
// and |a| <= 2 |v|: a (cos r - 1) is at most 2^-16.7 of v and its four roundings
// 2^-67.7; b (sin r - r) at most 2^-19.3 of v, 2^-70.3 with its roundings; the two
// sums it passes and the last one 2^-69.6 each, the roundings in the rounding test as
// much; the terms of lo left out (b lo (cos r - 1), lo^2) and the series' tails 2^-70.7.
// In all below 2^-66.8 of v, taken as 2^-66, and the reduction's 2^-95.7 besides.
dd sine_kernel(const reduced& r, const series& e, const split_entry& a, const split_entry& b) {
    const dd p = entry_product(b, r.hi);
    const dd s = quick_two_sum(a.hi, p.hi);
    const double small = (a.hi * e.cos_minus_one + b.hi * e.sin_minus_angle) +
                         ((a.lo + p.lo) + (b.hi * r.lo + (b.lo * r.hi - a.hi * r.hi * r.lo)));
    return {s.hi, s.lo + small};
}
constexpr double sine_error = 0x1p-66;

// sin(x + quarters pi/2) rounded, if the bound settles it.
double sine(double x, unsigned quarters) {
    const std::optional<reduced> r = reduce(x);
    if (!r) return no_answer;
    const angle_functions t = functions_of(r->n + 256 * quarters);
    const dd v = sine_kernel(*r, series_of(*r), t.sin, t.cos);
    return settled(v.hi, v.lo, sine_error * std::fabs(v.hi) + reduction_error);
}

// n / d to within 2^-103 of it: the quotient of the high parts and that of its
// remainder, computed exactly but for the low parts' products. The remainder is divided
// by multiplying with 1 / d.hi, which is computed beside the first quotient, not after
// it: at most 2^-52 of a part below 2^-52 of the quotient is lost so.
dd quotient(dd n, dd d) {
    const double q = n.hi / d.hi, inverse = 1 / d.hi;
    const dd p = two_product(q, d.hi);
    const double remainder = ((n.hi - p.hi) - p.lo) + n.lo - q * d.lo;
    return {q, remainder * inverse};
}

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
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double t = splitter * b, high = t - (t - b), low = b - high;
    const double p = c * b;
    return {p, (c * high - p) + c * low};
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

// tan(k pi/512) for k from 0 to 255, each as a pair to within 2^-106 of it: half of the
// period but the pole, from which the other half follows.
constexpr dd tangent_table[256] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.9221000157a0fp-8, -0x1.9c58180d640dap-63},
    {0x1.9224e047e368ep-7, -0x1.a3da9c08120b7p-62},
    {0x1.2da080b45c00cp-6, 0x1.59a58dd2e02d8p-62},
    {0x1.92346247a91f0p-6, -0x1.13b5915a8e316p-64},
    {0x1.f6d005e6cea06p-6, -0x1.fa98f10d612ecp-60},
    {0x1.2dbaae9a05db0p-5, -0x1.3753f24c8eeb4p-59},
    {0x1.60132d48b55c3p-5, -0x1.42748a2714120p-59},
    {0x1.927278a3b1162p-5, 0x1.ada13ceebab9dp-64},
    {0x1.c4d98ad5cdd2ap-5, 0x1.577a7db1fa2f7p-59},
    {0x1.f7495ea3f3783p-5, -0x1.07ea8d1aa6faep-59},
    {0x1.14e177c057ff5p-4, -0x1.883b2ceaebf19p-58},
    {0x1.2e239ccff3831p-4, 0x1.87a2cb08f812cp-58},
    {0x1.476b9d0550adep-4, -0x1.8cc6762622703p-61},
    {0x1.60b9f7597fdecp-4, 0x1.d22b8ec11f006p-60},
    {0x1.7a0f2b442a1f8p-4, -0x1.c78d625305992p-58},
    {0x1.936bb8c5b2da2p-4, 0x1.87d054f689d7ap-58},
    {0x1.acd02071704d7p-4, 0x1.6a6ba636596dep-58},
    {0x1.c63ce377fc802p-4, -0x1.43faadb4fa996p-58},
    {0x1.dfb283b1a07bbp-4, -0x1.716abf69a1c10p-61},
    {0x1.f93183a8db9e9p-4, -0x1.12206d2ac3013p-59},
    {0x1.095d3352846e3p-3, 0x1.00606a68580acp-57},
    {0x1.1626d85a91e70p-3, -0x1.007bfc8d53bd6p-58},
    {0x1.22f5f35d57bcdp-3, -0x1.47c5ee6b78bcbp-58},
    {0x1.2fcac73a60640p-3, 0x1.2cfb5a746f62cp-58},
    {0x1.3ca597459751dp-3, -0x1.e486883e3d808p-58},
    {0x1.4986a74cf4e57p-3, 0x1.9ab2dced77971p-57},
    {0x1.566e3b9e3f35dp-3, 0x1.2e02f2f8066cep-58},
    {0x1.635c990ce0d36p-3, -0x1.9debab5988b6bp-58},
    {0x1.705204f7d6965p-3, -0x1.dc1a13f73a98ap-57},
    {0x1.7d4ec54fb5968p-3, 0x1.fb9248f211674p-59},
    {0x1.8a53209cca730p-3, 0x1.d46dbc1dab441p-58},
    {0x1.975f5e0553158p-3, 0x1.ef5d367441946p-61},
    {0x1.a473c553d4277p-3, 0x1.fb2a237303741p-58},
    {0x1.b1909efd8b762p-3, 0x1.8448dfdb1cb08p-58},
    {0x1.beb63429008c0p-3, -0x1.6a7062ee4e093p-58},
    {0x1.cbe4ceb4b4cf2p-3, 0x1.4a5be32c624f4p-57},
    {0x1.d91cb93df47ebp-3, 0x1.b6a75472016f1p-57},
    {0x1.e65e3f27c9f2ap-3, 0x1.f636049d8d810p-57},
    {0x1.f3a9aca2148cfp-3, -0x1.796ce5d7450c0p-57},
    {0x1.007fa758626aep-2, 0x1.5a6d6c3c8b6a7p-57},
    {0x1.072fb9999fa4ap-2, -0x1.493c741349565p-56},
    {0x1.0de53475f3b3cp-2, 0x1.7b35cc20fc4b0p-57},
    {0x1.14a03fc3ea543p-2, -0x1.cbb61a2077508p-62},
    {0x1.1b6103d3597e9p-2, 0x1.cbda4f63658a0p-57},
    {0x1.2227a971684eep-2, -0x1.55ab4c276dcdbp-57},
    {0x1.28f459ecad74dp-2, 0x1.0336036e321e9p-60},
    {0x1.2fc73f19661bap-2, 0x1.556b3ac8066d3p-56},
    {0x1.36a08355c63dcp-2, -0x1.d704d1bfdb6e8p-57},
    {0x1.3d80518e6361fp-2, 0x1.227debef74457p-60},
    {0x1.4466d542bac92p-2, -0x1.04fe7bde135dfp-56},
    {0x1.4b543a89d41bcp-2, -0x1.acd0e4c5da89cp-57},
    {0x1.5248ae1701b17p-2, 0x1.be976387851c1p-56},
    {0x1.59445d3ebf968p-2, 0x1.f72abea6f5227p-56},
    {0x1.604775fbb27dfp-2, 0x1.ac77af460d60ap-57},
    {0x1.675226f3c7da8p-2, 0x1.b57c0df58546cp-56},
    {0x1.6e649f7d78649p-2, 0x1.78e945dc3913cp-57},
    {0x1.757f0fa52e5eap-2, -0x1.91fe359dd101ap-57},
    {0x1.7ca1a832d0f84p-2, -0x1.ee4e2b216ab8cp-56},
    {0x1.83cc9aaf763bdp-2, -0x1.c46bf2e4a90bap-56},
    {0x1.8b00196b3d022p-2, -0x1.7327a64e1229dp-57},
    {0x1.923c57835075bp-2, 0x1.a89d143f62bf4p-58},
    {0x1.998188e816bf0p-2, 0x1.3dc181e8f9a99p-56},
    {0x1.a0cfe2638c83bp-2, 0x1.5d54f80edaf7dp-58},
    {0x1.a827999fcef32p-2, 0x1.08b2fb1366ea9p-56},
    {0x1.af88e52dd62dbp-2, 0x1.2c894893bfd9ep-56},
    {0x1.b6f3fc8c61e5bp-2, -0x1.a1a6ac60f81efp-57},
    {0x1.be69182f1a2d9p-2, -0x1.ebf8a40d0c6a8p-56},
    {0x1.c5e87185e67b6p-2, 0x1.ff57fa14eec2fp-59},
    {0x1.cd7243047cff2p-2, 0x1.89c1387d40656p-56},
    {0x1.d506c82a2c800p-2, 0x1.e19808ba6ac14p-57},
    {0x1.dca63d89e30d4p-2, -0x1.ff18c18d04637p-56},
    {0x1.e450e0d273e7ap-2, 0x1.41522f15e53c5p-56},
    {0x1.ec06f0d71f23cp-2, -0x1.db6f860989f83p-56},
    {0x1.f3c8ad985d9eep-2, 0x1.56988da4c4bacp-59},
    {0x1.fb96584cf400cp-2, 0x1.c5f10532fd243p-57},
    {0x1.01b819b5a7cf7p-1, 0x1.0bfceebbe8797p-55},
    {0x1.05ab4159981ccp-1, -0x1.35f29ac112948p-61},
    {0x1.09a4c59bd0d4dp-1, -0x1.50ca527eaf477p-59},
    {0x1.0da4c9b4a45e5p-1, -0x1.0def876861019p-57},
    {0x1.11ab7190834ecp-1, -0x1.e564bcd1e635dp-55},
    {0x1.15b8e1d57b2a0p-1, 0x1.08a4589c4729bp-58},
    {0x1.19cd3fe8e405dp-1, -0x1.4e47e0a655706p-55},
    {0x1.1de8b1f53efe6p-1, -0x1.34db022a94b28p-56},
    {0x1.220b5ef047825p-1, 0x1.aed6fb930f332p-58},
    {0x1.26356ea13991fp-1, 0x1.cf5865324214cp-58},
    {0x1.2a6709a74f289p-1, 0x1.6e6d4a65123b1p-56},
    {0x1.2ea059807720bp-1, 0x1.0e4b1a5870969p-55},
    {0x1.32e1889047ffdp-1, -0x1.10b4421e6a4f8p-55},
    {0x1.372ac22731344p-1, 0x1.52f535e42ee64p-58},
    {0x1.3b7c3289ed6f3p-1, -0x1.c4afc9c7cbe7ep-55},
    {0x1.3fd606f938e45p-1, -0x1.ab10eaaa991f0p-57},
    {0x1.44386db9ce5dbp-1, -0x1.a7d457cee5076p-55},
    {0x1.48a3961cae342p-1, -0x1.68e102cc0e053p-55},
    {0x1.4d17b087b265dp-1, -0x1.885b7a8a267fbp-56},
    {0x1.5194ee7e732b8p-1, -0x1.50e0626be2dc1p-63},
    {0x1.561b82ab7f990p-1, 0x1.7a8c52172b675p-55},
    {0x1.5aaba0e9ee02ep-1, -0x1.466b27a6d9111p-56},
    {0x1.5f457e4f4812ep-1, 0x1.f71fdb590c2bap-55},
    {0x1.63e95135d6a93p-1, -0x1.6133d5b89604ep-55},
    {0x1.6897514751db6p-1, 0x1.439bc2d43ebfcp-56},
    {0x1.6d4fb787f99f3p-1, -0x1.5e3a5c2f2cb5ap-56},
    {0x1.7212be621be6dp-1, 0x1.ad52a614d0f8ep-55},
    {0x1.76e0a1b20d38cp-1, -0x1.705787694f1ffp-57},
    {0x1.7bb99ed2990cfp-1, -0x1.aa7538e44e996p-55},
    {0x1.809df4a9ef840p-1, 0x1.94f63253403fap-56},
    {0x1.858de3b716571p-1, 0x1.c682666d6d8c7p-55},
    {0x1.8a89ae1fe32fdp-1, 0x1.88ef6938a6827p-56},
    {0x1.8f9197bf85eebp-1, -0x1.78bf71a952738p-56},
    {0x1.94a5e635a9befp-1, 0x1.dfd6d20097b80p-55},
    {0x1.99c6e0f634394p-1, 0x1.1a76b9103fbfap-55},
    {0x1.9ef4d159aa3acp-1, 0x1.ed6874956fde5p-56},
    {0x1.a43002ae42850p-1, -0x1.a6db80fe796fep-56},
    {0x1.a978c249aeacdp-1, -0x1.a6575846a4497p-55},
    {0x1.aecf5f9ba35a6p-1, 0x1.5b5f994ac2a63p-59},
    {0x1.b4342c41295eep-1, 0x1.69cd436f4f318p-55},
    {0x1.b9a77c18c1af2p-1, 0x1.6fc7e578d57abp-56},
    {0x1.bf29a55766e72p-1, 0x1.609cf3f0939dap-57},
    {0x1.c4bb009e77983p-1, -0x1.2f33321f26146p-58},
    {0x1.ca5be912954b0p-1, 0x1.426f1a2e2a8c6p-59},
    {0x1.d00cbc7384d2ep-1, 0x1.8dcad85e60fbep-56},
    {0x1.d5cddb351d4e5p-1, -0x1.aaeb45277878ap-55},
    {0x1.db9fa89953fcfp-1, 0x1.bd3a07e67cab7p-61},
    {0x1.e1828acb73edep-1, 0x1.4ffd4fb869fc6p-55},
    {0x1.e776eafc91706p-1, 0x1.915eabb7f20cbp-55},
    {0x1.ed7d35814a2b6p-1, -0x1.8e4aaf286f348p-55},
    {0x1.f395d9f0e3c92p-1, -0x1.47d150a88aa18p-58},
    {0x1.f9c14b45dc420p-1, -0x1.63135ab2a81b3p-56},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.032939240daeap+0, 0x1.07e6e8368baa4p-55},
    {0x1.065c900aaf2d8p+0, 0x1.eaf9102cca0edp-54},
    {0x1.099a45aa45736p+0, -0x1.b5352d720111ep-55},
    {0x1.0ce29d0883c99p+0, 0x1.4986267a7063bp-54},
    {0x1.1035db4ff92e7p+0, 0x1.577fff0a8a8e8p-54},
    {0x1.139447e6a86eep+0, -0x1.4b91328f14045p-54},
    {0x1.16fe2c85bea30p+0, -0x1.8dc88c3b6688ap-55},
    {0x1.1a73d55278c4bp+0, 0x1.946cc0b66979fp-54},
    {0x1.1df590f84a358p+0, 0x1.c3284635a4027p-55},
    {0x1.2183b0c4573ffp+0, -0x1.a41539f49e916p-54},
    {0x1.251e88c257ed5p+0, 0x1.8083dd8cff812p-59},
    {0x1.28c66fdaf8f09p+0, 0x1.0322c95986960p-55},
    {0x1.2c7bbff3d1e8dp+0, 0x1.b9358f3057e84p-58},
    {0x1.303ed61109e20p+0, 0x1.d71d875f24fe6p-54},
    {0x1.34101278c4bc0p+0, 0x1.4c8d786bcef1cp-54},
    {0x1.37efd8d87607ep+0, -0x1.87e5ad9735569p-56},
    {0x1.3bde906c37fafp+0, -0x1.541cc6df40726p-54},
    {0x1.3fdca42847507p+0, -0x1.202daaacc78c6p-54},
    {0x1.43ea82e4c75c2p+0, 0x1.6d78ea27af3c4p-54},
    {0x1.48089f8bf42ccp+0, 0x1.f86b7ea4ce3dcp-54},
    {0x1.4c37714aeb71dp+0, -0x1.3ef6b2a9974cap-54},
    {0x1.507773c537eadp+0, 0x1.5637c70f9028cp-54},
    {0x1.54c9274b4e7c7p+0, -0x1.92a8c34fbe5f2p-54},
    {0x1.592d11142fa55p+0, 0x1.6a085e3bc3af6p-55},
    {0x1.5da3bb7a6400fp+0, -0x1.61145db86725ep-55},
    {0x1.622db63c8ecc2p+0, 0x1.b5f504ce2b0a7p-54},
    {0x1.66cb96c1d60e9p+0, 0x1.38f54c5b82abfp-58},
    {0x1.6b7df86265200p+0, -0x1.50debdd3e20b2p-54},
    {0x1.70457cb453d0bp+0, 0x1.60fbfe4bfe84cp-56},
    {0x1.7522cbdd428a8p+0, 0x1.3d8c08320316bp-55},
    {0x1.7a1694e90260fp+0, 0x1.3517dc2b1a420p-56},
    {0x1.7f218e25a7461p+0, 0x1.419fa6954928fp-54},
    {0x1.844475856a889p+0, 0x1.96ede4b68c06dp-54},
    {0x1.89801106cc709p+0, 0x1.bddea0fec54c4p-54},
    {0x1.8ed52f236d5a1p+0, -0x1.e053f9bb62925p-57},
    {0x1.9444a7462122ap+0, 0x1.ccbeeba3801a8p-54},
    {0x1.99cf5a48cb419p+0, 0x1.e0076b84f927dp-54},
    {0x1.9f7632fa9e871p+0, -0x1.d65af627fd7a8p-54},
    {0x1.a53a26af696efp+0, 0x1.1571b2bfcf690p-65},
    {0x1.ab1c35d8a74eap+0, -0x1.b6fb77846d763p-56},
    {0x1.b11d6ca91f962p+0, 0x1.38ddac85e2daep-54},
    {0x1.b73ee3c3ef16ap+0, -0x1.6e89cdf4598adp-54},
    {0x1.bd81c0f7ebf19p+0, -0x1.2bd3d47a52c13p-54},
    {0x1.c3e738086bc0fp+0, 0x1.0a392d9ac6a3bp-54},
    {0x1.ca708b848cee5p+0, 0x1.ee1975ad8eeb8p-54},
    {0x1.d11f0dae40609p+0, -0x1.3be120883efe4p-56},
    {0x1.d7f421726ffadp+0, -0x1.6746ef769d9a7p-55},
    {0x1.def13b73c1406p+0, 0x1.0fb3e75c7098ep-55},
    {0x1.e617e3299a421p+0, -0x1.54f0ac9fffa4bp-57},
    {0x1.ed69b4153a45dp+0, -0x1.68b87129d61a6p-54},
    {0x1.f4e85f0ee7f53p+0, 0x1.aae6c0df4ed3bp-54},
    {0x1.fc95abad6cf4ap+0, 0x1.b7127cf34b46cp-55},
    {0x1.0239bce529abap+1, 0x1.ff408713cd310p-54},
    {0x1.0641e192ceab3p+1, 0x1.4e550b987cec2p-54},
    {0x1.0a644e95fe012p+1, -0x1.ae329439115f3p-53},
    {0x1.0ea21d716fbf7p+1, 0x1.7ce6cb463c972p-54},
    {0x1.12fc777f0e0edp+1, 0x1.caf7e498b588cp-53},
    {0x1.17749711a6679p+1, 0x1.e82de7a7702b0p-55},
    {0x1.1c0bc8afcb6c0p+1, -0x1.c376182494a93p-54},
    {0x1.20c36c6a7f38ep+1, -0x1.291fd400280bfp-54},
    {0x1.259cf7528d443p+1, -0x1.ba04a071d4940p-53},
    {0x1.2a99f50fd4f4fp+1, -0x1.d16b14ea167bap-53},
    {0x1.2fbc099e2caa4p+1, 0x1.91141407ef512p-53},
    {0x1.3504f333f9de6p+1, 0x1.21165f626cdd5p-53},
    {0x1.3a768c5720be0p+1, -0x1.143890257e32ep-54},
    {0x1.4012ce2586a17p+1, 0x1.713e56b78f98ep-53},
    {0x1.45dbd2d7127d9p+1, 0x1.06ced84b9c46ap-55},
    {0x1.4bd3d87fe0650p+1, -0x1.82c5b9ae77a8bp-53},
    {0x1.51fd441a46076p+1, 0x1.46ba8f5d989a6p-54},
    {0x1.585aa4e1530fap+1, -0x1.bc3860b76a0c1p-53},
    {0x1.5eeeb805afadep+1, -0x1.42025bfab811cp-53},
    {0x1.65bc6cc825147p+1, 0x1.aca947bfb1dccp-56},
    {0x1.6cc6e906c04bcp+1, -0x1.d2fc51dc2dc71p-54},
    {0x1.74118e4b6a7c8p+1, 0x1.9332f9992f13cp-53},
    {0x1.7b9fff6d0fddap+1, 0x1.951d1ee46ecd1p-53},
    {0x1.837626d70fdb8p+1, 0x1.b35c6e3b49ecdp-55},
    {0x1.8b983d8dc94fap+1, -0x1.936025f8ca789p-55},
    {0x1.940ad30abc792p+1, -0x1.c5fa353e91db7p-55},
    {0x1.9cd2d60f0ef6cp+1, 0x1.0857ff87039f2p-56},
    {0x1.a5f59e90600ddp+1, -0x1.b7a14d0d691bep-54},
    {0x1.af78f8e9f9341p+1, -0x1.1773f7a839e61p-53},
    {0x1.b9633283b6d14p+1, 0x1.3b155ea971faep-55},
    {0x1.c3bb2828cb90ep+1, 0x1.144a55158ba8bp-53},
    {0x1.ce885653127e7p+1, 0x1.77f638a8d7d8ap-56},
    {0x1.d9d2ebbc6c612p+1, 0x1.09056fe963981p-57},
    {0x1.e5a3de972a377p+1, -0x1.bc26eb46532f3p-54},
    {0x1.f20504e174552p+1, 0x1.0fc052b70e2b5p-54},
    {0x1.ff01305ecd8dcp+1, -0x1.89fcd637fbf3bp-55},
    {0x1.0652276fadc75p+2, -0x1.c04f3f874a6b2p-53},
    {0x1.0d7dc7cff4c9ep+2, 0x1.bd764f61bf3dbp-52},
    {0x1.150ac75cbe4f3p+2, -0x1.eb203f90317e8p-52},
    {0x1.1d0143e71565fp+2, -0x1.ee737686fd43ep-53},
    {0x1.256a48b2ee6bfp+2, 0x1.d186e1788b4a6p-54},
    {0x1.2e4ff1626b949p+2, -0x1.39fb1a029e4cep-54},
    {0x1.37bd933a73962p+2, 0x1.168193a3b5923p-52},
    {0x1.41bfee2424771p+2, 0x1.10706fed37f0ep-55},
    {0x1.4c65672a6cf51p+2, -0x1.0edfe4aff3742p-53},
    {0x1.57be4eaa5e11bp+2, -0x1.fb3a54724e178p-54},
    {0x1.63dd350911c45p+2, -0x1.2b19315723e0ep-52},
    {0x1.70d751908c1b1p+2, -0x1.10e285b56fe74p-52},
    {0x1.7ec500285c763p+2, 0x1.37eb05650f2d8p-52},
    {0x1.8dc25c117782bp+2, -0x1.4ca69b1383902p-53},
    {0x1.9defffc4e933bp+2, -0x1.b2214ee13ad9cp-53},
    {0x1.af73f4ca3310fp+2, -0x1.ae397239c5a0dp-53},
    {0x1.c27ae21ea18f2p+2, 0x1.e9a63ff0ae9bcp-52},
    {0x1.d7398d15e70dbp+2, -0x1.d50328dd1a53ep-52},
    {0x1.edeec831be5aep+2, -0x1.d841c93f9b5d1p-54},
    {0x1.0372fb36b87e2p+3, -0x1.d4a376685482fp-52},
    {0x1.113d2cd7580aep+3, -0x1.ab982d386caafp-53},
    {0x1.208dbdae055efp+3, -0x1.d383613dd12e5p-52},
    {0x1.31a991a34e753p+3, -0x1.93a9ef343ae06p-51},
    {0x1.44e6c595afdccp+3, 0x1.351daea79411dp-51},
    {0x1.5ab26d00e665fp+3, -0x1.84bb5fc273222p-52},
    {0x1.7398c57f3f1adp+3, -0x1.aff96fee0f57cp-51},
    {0x1.9051334b82241p+3, -0x1.b6b67f274b50bp-51},
    {0x1.b1d03c03d2f7fp+3, 0x1.67e518f25e3f8p-52},
    {0x1.d963500567bdap+3, 0x1.cfec60c90fd44p-51},
    {0x1.046e9fe60a77ep+4, -0x1.e4d5b07ab794fp-50},
    {0x1.21702a737045dp+4, 0x1.6aea0c9ff065fp-50},
    {0x1.45affed201b55p+4, -0x1.b6e6b4de0cd24p-56},
    {0x1.7448cf15e3757p+4, 0x1.d56555ccdd1e3p-50},
    {0x1.b267195b1ffaep+4, 0x1.356e28008d848p-54},
    {0x1.04ad79e6c751bp+5, -0x1.c42a0731b2823p-50},
    {0x1.45e2455e4aaa7p+5, 0x1.e2447b82ca2f3p-50},
    {0x1.b28ccd6b36866p+5, 0x1.961afac776f49p-53},
    {0x1.45eed6854ce99p+6, -0x1.e9228d4858457p-51},
    {0x1.45f1fac74cec4p+7, -0x1.b2b7b8048c584p-49},
};
constexpr std::array<split_entry, 256> split_tangent_table = split(tangent_table);

// tan(t + r) = n / d, as pairs whose low parts are below 2^-18.2 of them: not
// normalised, so that the quotient begins on the high parts.
struct tangent_parts {
    dd n, d;
};

// tan(t + r) = (a + tan r) / (1 - a tan r) with a = tan t from the table, t taken modulo
// pi and tan(pi - t) = -tan t; at the pole t = pi/2 it is 1 / -tan r. Relative to the
// result v:
// - tan r = r.hi + tail, the series to r^7 with the low part of r: the terms left out
//   are below 2^-72.3 of r, the roundings 2^-69.1 and twice 2^-71.3: 2^-68.3 in all. An
//   error relative to tan r carries into v at most as much of it (by sin 2r / sin 2x, x
//   = t + r being at least |r| from a multiple of pi/2).
// - a + r.hi is a quick sum (|a| >= tan(pi/512) is twice |r| at most, or a is 0), so that
//   |tan r| <= |n| and |a| <= 2 |n|: the two roundings of the low part are 2^-70.3 of n.
// - a.hi r.hi is an exact product and 1 less it a quick sum (|a tan r| < 1/2, so that d
//   > 1/2): the four roundings of the rest and the term a.lo tail left out, 2^-69 of d.
// - The table's pairs, 2^-104.
tangent_parts tangent_kernel(const reduced& r) {
    const unsigned m = r.n & 511, beyond = m > 256;
    const double z = r.hi * r.hi;
    const double tail =
        r.lo + (r.hi * z * (0x1.5555555555555p-2 + z * (0x1.1111111111111p-3 + z * 0x1.ba1ba1ba1ba1cp-5)) + r.lo * z);
    if (m == 256) return {{1, 0}, {-r.hi, -tail}};
    // The sign by a product with -1 or 1, exact, and not by a branch on it.
    const split_entry& e = split_tangent_table[beyond ? 512 - m : m];
    const double sign = std::bit_cast<double>(std::uint64_t{0x3ff} << 52 | std::uint64_t{beyond} << 63);
    const split_entry a{sign * e.hi, sign * e.lo, sign * e.high, sign * e.low};
    const dd s = quick_two_sum(a.hi, r.hi);
    const dd p = entry_product(a, r.hi), c = quick_two_sum(1, -p.hi);
    return {{s.hi, s.lo + (a.lo + tail)}, {c.hi, c.lo - (p.lo + (a.hi * tail + a.lo * r.hi))}};
}
// With the quotient's errors (at fast_tan), below 2^-66.2 of v.
constexpr double tangent_error = 0x1p-66;

} // namespace

double fast_sin(double x) { return sine(x, 0); }

double fast_cos(double x) { return sine(x, 1); }

// n / d = q + (n - q d) / d with q = n.hi / d.hi: n.hi - q d.hi is exact, and the
// remainder, below 2^-17.3 of n, is within 2^-68.4 of v with its four roundings. It is
// divided by d as by d.hi with 1 - e + e^2, e = d.lo / d.hi (e^3 is below 2^-54.8): with
// four roundings the correction is within 2^-68.2 of v. The rounding test's own sums
// add 2^-70.3, lo not being below 2^-53 of q. The reduction's error is below 2^-87 of v,
// or 2^-75.7 within 2^-20 of a multiple of pi/2: x nearer than that, where it may be
// more, is left to the exact path.
double fast_tan(double x) {
    const std::optional<reduced> r = reduce(x);
    if (!r) return no_answer;
    if ((r->n & 255) == 0 && !within(r->hi, 0x1p-20, 1)) return no_answer;
    const tangent_parts t = tangent_kernel(*r);
    const double q = t.n.hi / t.d.hi, inverse = 1 / t.d.hi, e = t.d.lo * inverse;
    const dd p = two_product(q, t.d.hi);
    const double remainder = ((t.n.hi - p.hi) + (t.n.lo - q * t.d.lo)) - p.lo;
    return settled(q, remainder * (inverse * (1 - e * (1 - e))), tangent_error * std::fabs(q));
}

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
