#pragma once
// Doubles that probe the fixed-point and shortest writers where they can go
// wrong: chart coordinates, every magnitude, exact binary ties of 2 and 1
// decimals and their neighbours, decimal near-ties, the edges of the fast
// path and of the digit groups, signed zeros, subnormals and random bits.
// Shared by the writer tests and the exactness run of the benchmark.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace mirovak::number_cases {

// SplitMix64: the same values on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

inline double step_ulps(double value, std::int64_t steps) {
    const double toward = steps < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (std::int64_t i = 0; i < (steps < 0 ? -steps : steps); ++i) value = std::nextafter(value, toward);
    return value;
}

constexpr int category_count = 9;

// The case of `category` (0 .. category_count - 1) drawn from `random`.
inline double make_case(int category, Random& random) {
    const double sign = random.next() & 1 ? -1.0 : 1.0;
    switch (category) {
        case 0:  // a chart coordinate
            return -50.0 + random.unit() * 1550.0;
        case 1:  // any magnitude from 1e-5 to 1e14
            return sign * std::pow(10.0, -5.0 + random.unit() * 19.0);
        case 2: {  // exact binary ties of 2 decimals (k/8) and of 1 decimal (k/4), odd k
            const double whole = static_cast<double>(random.between(0, std::int64_t{1} << (random.next() % 40)));
            const double quarters[] = {0.125, 0.375, 0.625, 0.875, 0.25, 0.75};
            return sign * (whole + quarters[random.next() % 6]);
        }
        case 3: {  // a few ulps around an exact tie
            const double whole = static_cast<double>(random.between(0, std::int64_t{1} << (random.next() % 38)));
            const double quarters[] = {0.125, 0.375, 0.625, 0.875, 0.25, 0.75};
            return sign * step_ulps(whole + quarters[random.next() % 6], random.between(-6, 6));
        }
        case 4: {  // decimal half-way points (2k+1)/200 and (2k+1)/20 as doubles, and their neighbours
            const double odd = static_cast<double>(2 * random.between(0, std::int64_t{1} << (random.next() % 38)) + 1);
            const double value = random.next() & 1 ? odd / 200.0 : odd / 20.0;
            return sign * step_ulps(value, random.between(-3, 3));
        }
        case 5: {  // around the fast path's limit 2^40 of the scaled value
            const double scale = random.next() & 1 ? 100.0 : 10.0;
            const double value = (0x1p40 + static_cast<double>(random.between(-4096, 4096)) * 0.25) / scale;
            return sign * step_ulps(value, random.between(-2, 2));
        }
        case 6: {  // around a power of ten less half a unit of the last place (9.995, 99999999.95, ...)
            const int power = static_cast<int>(random.next() % 14);
            const double half = random.next() & 1 ? 0.005 : 0.05;
            return sign * step_ulps(std::pow(10.0, power) - half, random.between(-3, 3));
        }
        case 7: {  // zeros, subnormals and the smallest normals
            const double smallest = std::numeric_limits<double>::denorm_min();
            switch (random.next() % 4) {
                case 0: return sign * 0.0;
                case 1: return sign * smallest * static_cast<double>(random.between(1, 1 << 20));
                case 2: return sign * std::numeric_limits<double>::min() * (1.0 + random.unit());
                default: return sign * std::ldexp(random.unit(), -static_cast<int>(random.next() % 1070));
            }
        }
        default: {  // random bits: any double, NaN and infinities included
            const std::uint64_t bits = random.next();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
    }
}

// std::to_chars with the writers' forms of NaN and infinities; decimals < 0
// asks for the shortest form.
inline char* reference(char* out, char* end, double value, int decimals) {
    if (std::isnan(value)) return std::memcpy(out, "NaN", 3), out + 3;
    if (std::isinf(value)) {
        const std::string_view text = value < 0 ? "-inf" : "inf";
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    if (decimals < 0) return std::to_chars(out, end, value, std::chars_format::fixed).ptr;
    return std::to_chars(out, end, value, std::chars_format::fixed, decimals).ptr;
}

}  // namespace mirovak::number_cases
