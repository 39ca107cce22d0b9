#pragma once
// Oscillators bounded by their construction (0..100, -100..0, or around 0 by
// a normalisation). A window whose range is zero has no position in it: such
// entries are NaN.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Fast stochastic: %K = 100 (c - LL_k) / (HH_k - LL_k), %D = SMA(%K, d).
// Warm-up k - 1 and k + d - 2.
Lines stochastic(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                 std::uint64_t k, std::uint64_t d);
// Stochastic of RSI(p) over p bars, %K = SMA 3 of it, %D = SMA 3 of %K.
// Warm-up 2p + 1 and 2p + 3.
Lines stoch_rsi(std::span<const double> closes, std::uint64_t period);
// -100 (HH - c) / (HH - LL) over p bars. Warm-up p - 1.
Series williams_r(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                  std::uint64_t period);
// (TP - SMA(TP)) / (0.015 mean |TP - SMA(TP)|), TP = (h + l + c) / 3.
// Warm-up p - 1.
Series cci(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::uint64_t period);
// Ehlers' Fisher transform of the median price's position in its p-bar
// range, and the previous bar's value as signal. Fisher starts at 0 at
// p - 1; signal at p.
Lines fisher_transform(std::span<const double> highs, std::span<const double> lows, std::uint64_t period);
// Williams' ultimate oscillator over 7, 14 and 28 bars. Warm-up 28.
Series ultimate_oscillator(std::span<const double> highs, std::span<const double> lows,
                           std::span<const double> closes);
// (RSI(c, 3) + RSI(streak, 2) + percent rank of the one-bar return among the
// 100 before it) / 3. Warm-up 101.
Series connors_rsi(std::span<const double> closes);
// Schaff trend cycle: two stochastic-and-smooth stages (10 bars, factor 0.5)
// over EMA 23 - EMA 50 of the closes. Warm-up 67.
Series schaff_trend_cycle(std::span<const double> closes);
// Relative vigor index Σ_p SW(c - o) / Σ_p SW(h - l) with the symmetric
// weights SW(x) = (x + 2x[-1] + 2x[-2] + x[-3]) / 6, and SW of it as signal.
// Warm-up p + 2 and p + 5.
Lines rvi(std::span<const double> opens, std::span<const double> highs, std::span<const double> lows,
          std::span<const double> closes, std::uint64_t period);

}  // namespace mirovak::indicators
