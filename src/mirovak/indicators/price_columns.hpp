#pragma once
// The bars' prices as separate columns, so that each computation reads plain
// spans of the columns it needs. A chart extracts only the columns an
// indicator reads; the Python functions view the caller's arrays directly.

#include <cstdint>
#include <span>
#include <vector>

#include "mirovak/indicators/series.hpp"
#include "mirovak/model/bar.hpp"

namespace mirovak::indicators {

// The columns an indicator reads, as a set of flags.
using ColumnSet = std::uint8_t;
namespace column {
inline constexpr ColumnSet open = 1;
inline constexpr ColumnSet high = 2;
inline constexpr ColumnSet low = 4;
inline constexpr ColumnSet close = 8;
inline constexpr ColumnSet volume = 16;
inline constexpr ColumnSet timestamp = 32;
}  // namespace column

// Views of equally long columns; columns an indicator does not read may be
// empty.
struct PriceColumns {
    std::span<const double> opens;
    std::span<const double> highs;
    std::span<const double> lows;
    std::span<const double> closes;
    std::span<const double> volumes;
    std::span<const std::int64_t> timestamps;
    std::size_t count = 0;  // bars

    std::size_t size() const noexcept { return count; }
};

// Owns the columns taken out of a bar list.
class BarColumns {
public:
    BarColumns(std::span<const Bar> bars, ColumnSet wanted) : count_(bars.size()) {
        auto prepare = [&](ColumnSet flag, std::vector<double>& column) {
            if ((wanted & flag) != 0) column = reserved_series(bars.size());
        };
        prepare(column::open, opens_);
        prepare(column::high, highs_);
        prepare(column::low, lows_);
        prepare(column::close, closes_);
        prepare(column::volume, volumes_);
        if ((wanted & column::timestamp) != 0) timestamps_.reserve(bars.size());
        // One pass over the bars, however many columns: the bars are the
        // larger part of the memory read.
        for (const Bar& bar : bars) {
            if ((wanted & column::open) != 0) opens_.push_back(bar.open);
            if ((wanted & column::high) != 0) highs_.push_back(bar.high);
            if ((wanted & column::low) != 0) lows_.push_back(bar.low);
            if ((wanted & column::close) != 0) closes_.push_back(bar.close);
            if ((wanted & column::volume) != 0) volumes_.push_back(bar.volume);
            if ((wanted & column::timestamp) != 0) timestamps_.push_back(bar.timestamp);
        }
    }
    BarColumns(const BarColumns&) = delete;
    BarColumns& operator=(const BarColumns&) = delete;

    PriceColumns view() const noexcept {
        return {opens_, highs_, lows_, closes_, volumes_, timestamps_, count_};
    }

private:
    std::vector<double> opens_, highs_, lows_, closes_, volumes_;
    std::vector<std::int64_t> timestamps_;
    std::size_t count_;
};

}  // namespace mirovak::indicators
