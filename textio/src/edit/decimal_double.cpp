// The value is an exact fraction num / den (the digits times a power of ten above or
// below); its binary digits come from a long division that leaves 63 or 64 quotient
// bits and a remainder, and the quotient is rounded to 53 bits (fewer for a subnormal)
// with the remainder as the sticky bit.
#include "edit/decimal_double.hpp"

#include <algorithm>
#include <bit>

#include "runtime/report.hpp"

namespace textio {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

// A nonnegative integer in base 2^32, low limb first, without leading zero limbs. Room
// for 10^1126 shifted left by 127 bits, the largest number the conversion makes.
class big {
public:
    static constexpr int capacity = 125;

    explicit big(u32 v = 0) {
        if (v != 0) limb_[size_++] = v;
    }

    // this = this * f + add
    void multiply_add(u32 f, u32 add) {
        u64 carry = add;
        for (int i = 0; i < size_; ++i) {
            const u64 t = u64(limb_[i]) * f + carry;
            limb_[i] = static_cast<u32>(t);
            carry = t >> 32;
        }
        if (carry != 0) push(static_cast<u32>(carry));
    }
    void multiply_power_of_ten(long long n) {
        for (; n >= 9; n -= 9) multiply_add(1'000'000'000, 0);
        u32 rest = 1;
        for (; n > 0; --n) rest *= 10;
        multiply_add(rest, 0);
    }
    void shift_left(int bits) {
        if (size_ == 0) return;
        const int limbs = bits / 32, rest = bits % 32;
        TEXTIO_CHECK(size_ + limbs + 1 <= capacity);
        limb_[size_] = 0;
        for (int i = size_; i >= 0; --i) {
            const u32 low = i > 0 && rest != 0 ? limb_[i - 1] >> (32 - rest) : 0;
            limb_[i + limbs] = (limb_[i] << rest) | low;
        }
        std::fill(limb_, limb_ + limbs, 0u);
        size_ += limbs + 1;
        trim();
    }
    void shift_right_one() {
        for (int i = 0; i < size_; ++i) limb_[i] = (limb_[i] >> 1) | (i + 1 < size_ ? limb_[i + 1] << 31 : 0);
        trim();
    }
    // this -= b, for b <= this
    void subtract(const big& b) {
        u64 borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const u64 t = u64(limb_[i]) - (i < b.size_ ? b.limb_[i] : 0) - borrow;
            limb_[i] = static_cast<u32>(t);
            borrow = t >> 63;
        }
        trim();
    }
    int bit_length() const { return size_ == 0 ? 0 : 32 * (size_ - 1) + std::bit_width(limb_[size_ - 1]); }
    bool is_zero() const { return size_ == 0; }

    friend bool operator>=(const big& a, const big& b) {
        if (a.size_ != b.size_) return a.size_ > b.size_;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limb_[i] != b.limb_[i]) return a.limb_[i] > b.limb_[i];
        return true;
    }

private:
    void push(u32 v) {
        TEXTIO_CHECK(size_ < capacity);
        limb_[size_++] = v;
    }
    void trim() {
        while (size_ > 0 && limb_[size_ - 1] == 0) --size_;
    }

    u32 limb_[capacity];
    int size_ = 0;
};

} // namespace

error decimal_to_double(const char* digits, int count, long long exponent, double& out) {
    TEXTIO_CHECK(count > 0 && count <= max_decimal_digits && digits[0] != '0');
    // The value lies in [10^(count-1+exponent), 10^(count+exponent)).
    if (count - 1 + exponent > 308) return error::input_beyond_double; // 10^309 and up
    if (count + exponent < -324) { // below 10^-324, less than half the least subnormal
        out = 0;
        return error::none;
    }
    big num, den(1);
    for (int i = 0; i < count; i += 9) {
        u32 chunk = 0, scale = 1;
        for (int j = i; j < std::min(count, i + 9); ++j, scale *= 10) chunk = chunk * 10 + u32(digits[j] - '0');
        num.multiply_add(scale, chunk);
    }
    if (exponent > 0) num.multiply_power_of_ten(exponent);
    if (exponent < 0) den.multiply_power_of_ten(-exponent);

    // value = q * 2^-k + a remainder, with q of 63 or 64 bits.
    const int k = 63 - num.bit_length() + den.bit_length();
    if (k > 0) num.shift_left(k);
    if (k < 0) den.shift_left(-k);
    den.shift_left(63);
    u64 q = 0;
    for (int i = 63; i >= 0; --i, den.shift_right_one()) {
        if (num >= den) {
            num.subtract(den);
            q |= u64(1) << i;
        }
    }
    const bool sticky = !num.is_zero();

    // The bits below the last one kept: 11 or 12 for a normal double, more below 2^-1022.
    const int top = std::bit_width(q) - 1;
    const int lead = top - k; // the exponent of the leading bit
    const int drop = std::max(top - 52, k - 1074);
    if (drop > 64) {
        out = 0;
        return error::none;
    }
    const u64 kept_bits = drop == 64 ? 0 : q >> drop;
    const u64 rest = drop == 64 ? q : q & ((u64(1) << drop) - 1);
    const u64 half = u64(1) << (drop - 1);
    const u64 kept = kept_bits + (rest > half || (rest == half && (sticky || (kept_bits & 1))));
    u64 bits = 0;
    if (lead >= -1022) {
        // kept is 2^52 to 2^53; 2^53 is a carry into the next power of two.
        const int e = lead + (kept >> 53 != 0);
        if (e > 1023) return error::input_beyond_double;
        bits = u64(e + 1023) << 52 | ((kept >> (kept >> 53)) & ((u64(1) << 52) - 1));
    } else {
        bits = kept; // a subnormal, or the least normal when rounding reaches 2^52
    }
    out = std::bit_cast<double>(bits);
    return error::none;
}

} // namespace textio
