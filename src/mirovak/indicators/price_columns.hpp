#pragma once
// The bars' prices as separate columns, so that each computation reads plain
// spans of the columns it needs. A chart extracts only the columns an
// indicator reads; the Python functions view the caller's arrays directly.

#include <cstdint>
#include <memory>
#include <span>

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

// Owns the columns taken out of a bar list. The buffers are left
// uninitialised until filled: zeroing them first would be one more pass over
// memory that the copy writes anyway.
class BarColumns {
public:
    BarColumns(std::span<const Bar> bars, ColumnSet wanted);
    BarColumns(const BarColumns&) = delete;
    BarColumns& operator=(const BarColumns&) = delete;

    PriceColumns view() const noexcept;

private:
    std::unique_ptr<double[]> opens_, highs_, lows_, closes_, volumes_;
    std::unique_ptr<std::int64_t[]> timestamps_;
    std::size_t count_;
};

}  // namespace mirovak::indicators
