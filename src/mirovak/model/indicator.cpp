/*
 * Builds the MACD indicator preset with empty series, named after its three periods.
 */
#include "mirovak/model/indicator.hpp"

namespace mirovak {

Indicator Indicator::macd(std::string id, std::uint32_t fast, std::uint32_t slow, std::uint32_t signal) {
    // For example, fast 12, slow 26 and signal 9 give the name "MACD (12,26,9)".
    std::string name = "MACD (" + std::to_string(fast) + "," + std::to_string(slow) + "," +
                       std::to_string(signal) + ")";
    Indicator indicator = Indicator::make(std::move(id), std::move(name));
    indicator.placement = SeparatePanePlacement{0.2};
    indicator.range_mode = SymmetricRange{};
    // The vectors are added in this order, which is the vector order the indicator stores.
    return std::move(indicator)
        .add_level(IndicatorLevel::make("#787b86", 0.0).dotted())
        .add_vector(IndicatorVector::make("MACD", VectorStyle::line("#2196F3", 1.0)))
        .add_vector(IndicatorVector::make("Signal", VectorStyle::line("#FF9800", 1.0)))
        .add_vector(IndicatorVector::make("Histogram", VectorStyle::histogram()));
}

}  // namespace mirovak
