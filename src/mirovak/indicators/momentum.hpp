#pragma once
// Momentum computations over closing prices.

#include <cstdint>
#include <span>

#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

// Relative Strength Index with Wilder smoothing. The first value is at index
// `period`; all NaN when there are not more values than the period, or for
// period 0. A NaN change counts as a NaN loss, which stays NaN from then on.
Series rsi(std::span<const double> closes, std::uint64_t period);

struct MacdSeries {
    Series macd;
    Series signal;
    Series histogram;
};

// MACD line (fast EMA - slow EMA), its signal line (an EMA of the MACD line
// seeded at its first value) and the histogram (MACD - signal). Any period
// of 0 gives three all-NaN series.
MacdSeries macd(std::span<const double> closes, std::uint64_t fast, std::uint64_t slow,
                std::uint64_t signal);

// Rate of change in percent, 100 (c / c[-p] - 1). Warm-up p.
Series roc(std::span<const double> closes, std::uint64_t period);
// c - c[-p]. Warm-up p.
Series momentum(std::span<const double> closes, std::uint64_t period);
// Chande's momentum oscillator with plain sums of the last p gains and
// losses: 100 (U - D) / (U + D). Warm-up p.
Series cmo(std::span<const double> closes, std::uint64_t period);

// True strength index 100 EMA_s(EMA_r(Δc)) / EMA_s(EMA_r(|Δc|)) and its EMA
// signal line. Warm-up r + s - 1, signal + signal_period - 1.
Lines tsi(std::span<const double> closes, std::uint64_t r, std::uint64_t s, std::uint64_t signal_period);
// TRIX: 100 x the one-bar rate of change of a triple EMA, and an EMA 9 signal.
// Warm-up 3p - 2, signal 3p + 6.
Lines trix(std::span<const double> closes, std::uint64_t period);
// Know Sure Thing: Σ w SMA(ROC(r), s) over (10,10,1), (15,10,2), (20,10,3),
// (30,15,4), and its SMA 9 signal. Warm-up 44 and 52.
Lines kst(std::span<const double> closes);
// Coppock curve: WMA 10 of ROC 14 + ROC 11. Warm-up 23.
Series coppock_curve(std::span<const double> closes);

}  // namespace mirovak::indicators
