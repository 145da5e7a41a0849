/*
 * Draws a million singles and then a million six-character fields from one seeded engine, on the
 * first call of data(), and keeps them until the program ends. value() and field() share that
 * engine's stream and take a varying number of draws each. An added, dropped or reordered draw
 * therefore changes what follows it, and figures measured before and after no longer compare.
 */
#include "data.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace textio_bench {
namespace {

// The engine is fully specified by the standard; the distributions are not, so the
// mapping to [0, 1) and to integers is done here.
class source {
public:
    // The top 53 bits convert to double exactly, so the product never rounds up to 1 and between()
    // stays within hi.
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    bool coin() { return engine_() >> 63; }
    // Uniform in [lo, hi].
    long between(long lo, long hi) { return lo + static_cast<long>(unit() * static_cast<double>(hi - lo + 1)); }

private:
    std::mt19937_64 engine_{20261220};
};

float value(source& s) {
    if (s.unit() < 0.02) return s.coin() ? -0.0f : 0.0f;
    const auto v = static_cast<float>(std::pow(10.0, -8.0 + 16.0 * s.unit()));
    return s.coin() ? -v : v;
}

std::array<char, 6> field(source& s) {
    std::array<char, 6> f;
    f.fill(' ');
    char text[16];
    const double r = s.unit();
    int n = 0;
    if (r < 0.59) {
        const long k = s.between(-9999, 9999);
        const long a = k < 0 ? -k : k;
        n = std::snprintf(text, sizeof text, "%s%ld.%ld", k < 0 ? "-" : "", a / 10, a % 10);
    } else if (r < 0.99) {
        n = std::snprintf(text, sizeof text, "%ld", s.between(-9999, 9999));
    }
    // Right-justified: k = -5 gives "-0.5", n = 4, in f[2] to f[5]; "-999.9" fills all six. From r
    // = 0.99 up, n stays 0 and the field blank.
    for (int i = 0; i < n; ++i) f[static_cast<std::size_t>(6 - n + i)] = text[i];
    return f;
}

} // namespace

const data_set& data() {
    static const data_set d = [] {
        data_set d;
        source s;
        d.values.reserve(data_size);
        for (std::size_t i = 0; i < data_size; ++i) d.values.push_back(value(s));
        d.fields.reserve(data_size);
        for (std::size_t i = 0; i < data_size; ++i) d.fields.push_back(field(s));
        return d;
    }();
    return d;
}

} // namespace textio_bench
