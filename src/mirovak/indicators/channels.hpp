#pragma once
// Bands and channels drawn over the price: Bollinger Bands with a fixed width,
// Keltner, Donchian, envelopes, ATR bands, the price channel and the Chande
// Kroll stop.

#include <cstdint>
#include <span>
#include <utility>

#include "mirovak/indicators/bands.hpp"
#include "mirovak/indicators/series.hpp"

namespace mirovak::indicators {

struct ChannelSeries {
    Series upper;
    Series lower;
};

struct StopSeries {
    Series long_stop;   // below the price
    Series short_stop;  // above the price
};

// The series in the order of the indicators' vectors.
inline Lines to_lines(BandSeries bands) {
    return {std::move(bands.middle), std::move(bands.upper), std::move(bands.lower)};
}
inline Lines to_lines(ChannelSeries channel) { return {std::move(channel.upper), std::move(channel.lower)}; }
inline Lines to_lines(StopSeries stops) { return {std::move(stops.long_stop), std::move(stops.short_stop)}; }

// Mean of each window of `period` closes ± 2 population standard deviations,
// carried from window to window; first value at period - 1.
BandSeries bollinger_filled(std::span<const double> closes, std::uint64_t period);

// EMA(period) of the closes ± 2 ATR(period): middle from period - 1, bands
// from `period`.
BandSeries keltner(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                   std::uint64_t period);

// Highest high and lowest low of the last `period` bars, the current one
// included; first value at period - 1.
ChannelSeries donchian(std::span<const double> highs, std::span<const double> lows, std::uint64_t period);

// SMA(period) of the closes times 1 ± percent / 100; first value at period - 1.
BandSeries envelopes(std::span<const double> closes, std::uint64_t period, double percent);

// SMA(period) of the closes ± multiplier * ATR(period): middle from
// period - 1, bands from `period`.
BandSeries atr_bands(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                     std::uint64_t period, double multiplier);

// Highest high and lowest low of the `period` bars before the current one;
// first value at `period`.
ChannelSeries price_channel(std::span<const double> highs, std::span<const double> lows, std::uint64_t period);

// Chande Kroll stop (10, 1, 9): the highest of the last 9 values of
// (highest high of 10 - ATR(10)), and the lowest of the last 9 values of
// (lowest low of 10 + ATR(10)); first value at 18.
StopSeries chande_kroll_stop(std::span<const double> highs, std::span<const double> lows,
                             std::span<const double> closes);

}  // namespace mirovak::indicators
