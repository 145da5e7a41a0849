// The fast paths of SIN, COS and TAN: x reduced by pi/512 in three parts, then sin and
// cos of the multiple from a table and short series in the rest. Each sum is a pair of
// doubles whose error has a bound, argued at its kernel, relative to the result: the
// rounding test returns the rounded pair only where both ends of that bound round alike.
#include "numeric/fast_trigonometric.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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
constexpr std::array<split_entry, 257> split_sine_table = [] {
    std::array<split_entry, 257> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const dd halves = detail::split(sine_table[i].hi);
        t[i] = {sine_table[i].hi, sine_table[i].lo, halves.hi, halves.lo};
    }
    return t;
}();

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
dd entry_product(const split_entry& b, double r) { return two_product(b.hi, {b.high, b.low}, r); }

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
constexpr double sine_error = 0x1p-66, tangent_error = 0x1p-65;

// sin(x + quarters pi/2) rounded, if the bound settles it.
double sine(double x, unsigned quarters) {
    const std::optional<reduced> r = reduce(x);
    if (!r) return no_answer;
    const angle_functions t = functions_of(r->n + 256 * quarters);
    const dd v = sine_kernel(*r, series_of(*r), t.sin, t.cos);
    return settled(v.hi, v.lo, sine_error * std::fabs(v.hi) + reduction_error);
}


// tan(t + r) = (a + b tan r) / (b - a tan r) with (a, b) = (sin t, cos t): the sine
// kernel's sin(t + r) and cos(t + r) over cos r, which need no cos r - 1. tan r = r +
// tail, the series to r^7 (r^9 and past it are below 2^-72.3 of r), with the low part
// of r in the tail. Each of the two is normalised; its bound is the sine kernel's
// without the term of cos r - 1 and its roundings, within 2^-67 of it; the quotient adds
// their errors, and 2^-103 of its own. Where either is below 2^-20, the reduction's
// error may be more than 2^-75 of it: such an x is left to the exact path.
dd tangent_part(const split_entry& a, const split_entry& b, const reduced& r, double tail) {
    const dd p = entry_product(b, r.hi);
    const dd s = quick_two_sum(a.hi, p.hi);
    return quick_two_sum(s.hi, s.lo + ((a.lo + p.lo) + (b.hi * tail + b.lo * r.hi)));
}

} // namespace

double fast_sin(double x) { return sine(x, 0); }

double fast_cos(double x) { return sine(x, 1); }

double fast_tan(double x) {
    const std::optional<reduced> r = reduce(x);
    if (!r) return no_answer;
    const angle_functions t = functions_of(r->n);
    const double z = r->hi * r->hi;
    const double tail =
        r->lo + (r->hi * z * (0x1.5555555555555p-2 + z * (0x1.1111111111111p-3 + z * 0x1.ba1ba1ba1ba1cp-5)) + r->lo * z);
    const dd s = tangent_part(t.sin, t.cos, *r, tail), c = tangent_part(t.cos, flipped(t.sin, std::uint64_t{1} << 63), *r, tail);
    if (!within(s.hi, 0x1p-20, 2) || !within(c.hi, 0x1p-20, 2)) return no_answer;
    const dd v = quotient(s, c);
    return settled(v.hi, v.lo, tangent_error * std::fabs(v.hi));
}


} // namespace textio
