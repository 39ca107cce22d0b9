#pragma once
// The bars' prices as separate arrays, so that each computation reads plain
// spans of the columns it needs.

#include <span>
#include <vector>

#include "mirovak/model/bar.hpp"

namespace mirovak::indicators {

struct PriceColumns {
    std::vector<double> opens;
    std::vector<double> highs;
    std::vector<double> lows;
    std::vector<double> closes;
    std::vector<double> volumes;

    static PriceColumns from_bars(std::span<const Bar> bars) {
        PriceColumns columns;
        for (std::vector<double>* column :
             {&columns.opens, &columns.highs, &columns.lows, &columns.closes, &columns.volumes}) {
            column->reserve(bars.size());
        }
        for (const Bar& bar : bars) {
            columns.opens.push_back(bar.open);
            columns.highs.push_back(bar.high);
            columns.lows.push_back(bar.low);
            columns.closes.push_back(bar.close);
            columns.volumes.push_back(bar.volume);
        }
        return columns;
    }

    std::size_t size() const noexcept { return closes.size(); }
};

}  // namespace mirovak::indicators
