/*
 * Turns bar prices and volumes into three windowed, volume-weighted series. Each function walks
 * the bars once, pushes one value per bar into rolling-sum stages and divides window sums with
 * ratio. Chaikin money flow weighs volume by close location, the money flow index splits
 * typical-price flow by direction, and ease of movement averages a scaled move per unit of volume.
 */
#include "mirovak/indicators/money_flow.hpp"

#include <cmath>

#include "mirovak/indicators/ratio.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"

namespace mirovak::indicators {

Series cmf(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::span<const double> volumes, std::uint64_t period) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    window::RollingSumStage flow(period, size);
    window::RollingSumStage volume(period, size);
    for (std::size_t i = 0; i < size; ++i) {
        // Both stages take one push per bar in step, so the money and volume sums cover the same
        // window.
        const double money = flow.push(close_location(highs[i], lows[i], closes[i]) * volumes[i]);
        result[i] = ratio(money, volume.push(volumes[i]));
    }
    return result;
}

Series mfi(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
           std::span<const double> volumes, std::uint64_t period) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    // Flows start with the first change of the typical price, at bar 1.
    window::RollingSumStage positive(period, size > 0 ? size - 1 : 0);
    window::RollingSumStage negative(period, size > 0 ? size - 1 : 0);
    double previous = size == 0 ? 0.0 : (highs[0] + lows[0] + closes[0]) / 3.0;
    for (std::size_t i = 1; i < size; ++i) {
        const double typical = (highs[i] + lows[i] + closes[i]) / 3.0;
        double flow = typical * volumes[i];
        // A NaN previous typical price gives no direction, so the flow becomes NaN and goes into
        // both sums.
        if (std::isnan(previous)) flow = missing_value;
        // Example: a typical price of 10 and then 11, with volume 100, pushes 1100 as gain and 0
        // as loss.
        const double gain = positive.push(typical > previous || std::isnan(flow) ? flow : 0.0);
        const double loss = negative.push(typical < previous || std::isnan(flow) ? flow : 0.0);
        result[i] = 100.0 * ratio(gain, gain + loss);
        previous = typical;
    }
    return result;
}

Series eom(std::span<const double> highs, std::span<const double> lows, std::span<const double> volumes,
           std::uint64_t period) {
    const std::size_t size = highs.size();
    Series result = missing_series(size);
    // The moves start at bar 1.
    window::RollingSumStage sum(period, size > 0 ? size - 1 : 0);
    // Dividing each window sum by the period turns it into the mean of the moves.
    const double divisor = static_cast<double>(period);
    for (std::size_t i = 1; i < size; ++i) {
        const double move = (highs[i] + lows[i]) / 2.0 - (highs[i - 1] + lows[i - 1]) / 2.0;
        result[i] = sum.push(ratio(move * (highs[i] - lows[i]) * 1e8, volumes[i])) / divisor;
    }
    return result;
}

}  // namespace mirovak::indicators
