#include "mirovak/indicators/price_columns.hpp"

namespace mirovak::indicators {

namespace {

// The field of every bar in its own buffer. One tight loop per column: the
// bars are copied at the speed of the memory, where one loop writing several
// columns (or appending with a capacity check per value) was several times
// slower.
template <typename Value, typename Field>
std::unique_ptr<Value[]> column_of(std::span<const Bar> bars, Field field) {
    std::unique_ptr<Value[]> column(new Value[bars.size()]);
    advise_large_pages(column.get(), bars.size() * sizeof(Value));
    Value* out = column.get();
    for (std::size_t i = 0; i < bars.size(); ++i) out[i] = bars[i].*field;
    return column;
}

}  // namespace

BarColumns::BarColumns(std::span<const Bar> bars, ColumnSet wanted) : count_(bars.size()) {
    auto take = [&](ColumnSet flag, std::unique_ptr<double[]>& column, double Bar::*field) {
        if ((wanted & flag) != 0) column = column_of<double>(bars, field);
    };
    take(column::open, opens_, &Bar::open);
    take(column::high, highs_, &Bar::high);
    take(column::low, lows_, &Bar::low);
    take(column::close, closes_, &Bar::close);
    take(column::volume, volumes_, &Bar::volume);
    if ((wanted & column::timestamp) != 0) timestamps_ = column_of<std::int64_t>(bars, &Bar::timestamp);
}

PriceColumns BarColumns::view() const noexcept {
    auto span_of = [&](const std::unique_ptr<double[]>& column) {
        return column ? std::span<const double>(column.get(), count_) : std::span<const double>();
    };
    std::span<const std::int64_t> times;
    if (timestamps_) times = std::span<const std::int64_t>(timestamps_.get(), count_);
    return {span_of(opens_), span_of(highs_), span_of(lows_), span_of(closes_), span_of(volumes_), times, count_};
}

}  // namespace mirovak::indicators
