#include "mirovak/indicators/price_columns.hpp"

namespace mirovak::indicators {

namespace {

// A buffer for one column, or none when the column is not wanted.
template <typename Value>
std::unique_ptr<Value[]> column_buffer(ColumnSet wanted, ColumnSet flag, std::size_t size) {
    if ((wanted & flag) == 0) return nullptr;
    std::unique_ptr<Value[]> column(new Value[size]);
    advise_large_pages(column.get(), size * sizeof(Value));
    return column;
}

}  // namespace

BarColumns::BarColumns(std::span<const Bar> bars, ColumnSet wanted)
    : opens_(column_buffer<double>(wanted, column::open, bars.size())),
      highs_(column_buffer<double>(wanted, column::high, bars.size())),
      lows_(column_buffer<double>(wanted, column::low, bars.size())),
      closes_(column_buffer<double>(wanted, column::close, bars.size())),
      volumes_(column_buffer<double>(wanted, column::volume, bars.size())),
      timestamps_(column_buffer<std::int64_t>(wanted, column::timestamp, bars.size())),
      count_(bars.size()) {
    // One pass over the bars for all the columns: the bars are the larger
    // part of the memory read, so a second column costs a fraction of the
    // first. The tests of which columns are wanted do not vary from bar to
    // bar and cost nothing measurable.
    double* opens = opens_.get();
    double* highs = highs_.get();
    double* lows = lows_.get();
    double* closes = closes_.get();
    double* volumes = volumes_.get();
    std::int64_t* timestamps = timestamps_.get();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        if (opens != nullptr) opens[i] = bar.open;
        if (highs != nullptr) highs[i] = bar.high;
        if (lows != nullptr) lows[i] = bar.low;
        if (closes != nullptr) closes[i] = bar.close;
        if (volumes != nullptr) volumes[i] = bar.volume;
        if (timestamps != nullptr) timestamps[i] = bar.timestamp;
    }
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
