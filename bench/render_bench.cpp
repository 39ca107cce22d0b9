// Time of ChartRenderer::render_svg on charts of 1k to 1M bars: candles,
// volume, two moving-average overlays, 10 line tools and 10 signals on a
// 1600 × 900 canvas. Prints milliseconds per render (best of several) in CPU
// time of all threads and in wall time, megabytes of SVG per second, and
// beside them the CPU time the previous writers took on the same charts.
//
//     render_bench [SIZES...]   (default 1000 10000 100000 1000000)

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "mirovak/render/chart_renderer.hpp"

namespace {

using namespace mirovak;

// Passed CLOCK_PROCESS_CPUTIME_ID, this counts the CPU time of all threads.
double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Best CPU milliseconds of the renderer before the integer number writers,
// the cursor writing and the parallel sections (measured on the same machine
// with this benchmark, best of three runs).
double previous_cpu_ms(std::size_t count) {
    // Recorded figures exist only for the four default sizes; any other size prints nan.
    switch (count) {
        case 1'000: return 0.38;
        case 10'000: return 3.03;
        case 100'000: return 32.79;
        case 1'000'000: return 406.96;
        default: return std::nan("");
    }
}

// Seeded random-walk daily bars.
std::vector<Bar> random_walk(std::size_t count) {
    // Fixed seed with the same draws per bar, so a smaller chart's bars equal the start of a
    // larger chart's bars.
    std::mt19937_64 random(7);
    std::normal_distribution<double> change(0.0, 0.015);
    std::normal_distribution<double> wick(0.0, 0.006);
    std::uniform_real_distribution<double> volume(1e5, 5e6);
    std::vector<Bar> bars;
    bars.reserve(count);
    double price = 100.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double open = price;
        // The change is a log return with 1.5% spread. The floor of 1.0 keeps prices positive.
        const double close = std::max(1.0, open * std::exp(change(random)));
        // The wicks extend beyond the body, so high ≥ max(open, close) and low ≤ min(open, close).
        const double high = std::max(open, close) * (1 + std::fabs(wick(random)));
        const double low = std::min(open, close) * (1 - std::fabs(wick(random)));
        // Timestamps are one day (86,400 s) apart, starting at 1,000,000,000.
        bars.push_back({1'000'000'000 + 86'400 * static_cast<std::int64_t>(i), open, high, low, close, volume(random)});
        price = close;
    }
    return bars;
}

// Running-sum simple average. With period 3, index 2 gets (c0+c1+c2)/3 and index 3 first subtracts
// c0.
std::vector<double> moving_average(const std::vector<Bar>& bars, std::size_t period) {
    // Entries before index period−1 stay NaN.
    std::vector<double> out(bars.size(), std::numeric_limits<double>::quiet_NaN());
    double total = 0.0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        total += bars[i].close;
        if (i >= period) total -= bars[i - period].close;
        if (i + 1 >= period) out[i] = total / static_cast<double>(period);
    }
    return out;
}

Indicator overlay(std::string name, std::vector<double> values, std::string color) {
    // The name is used for the vector and for both arguments of Indicator::make.
    IndicatorVector vector = IndicatorVector::make(name, VectorStyle::line(std::move(color), 1.0));
    vector.values = std::move(values);
    return Indicator::make(name, name).add_vector(std::move(vector));
}

Chart build_chart(std::size_t count) {
    std::vector<Bar> bars = random_walk(count);
    Indicator volume = Indicator::make("volume", "Volume").add_vector(IndicatorVector::make("Volume", VectorStyle::histogram()));
    volume.placement = BottomBandPlacement{0.2};
    Chart chart = Chart::make(1600, 900)
                      .indicator(std::move(volume))
                      .indicator(overlay("SMA 20", moving_average(bars, 20), "#ff9800"))
                      .indicator(overlay("SMA 50", moving_average(bars, 50), "#2196f3"));
    for (std::size_t k = 0; k < 10; ++k) {
        // Line k runs from bar count·k/12 to count·(k+2)/12, clamped to the last bar. For 1000
        // bars and k = 9, it runs from bar 750 to bar 916.
        const std::size_t a = count * k / 12;
        const std::size_t b = std::min(count * (k + 2) / 12, count - 1);
        chart = std::move(chart).primitive(PrimitiveConfig::make(
            "trend_line", {{static_cast<double>(a), bars[a].close}, {static_cast<double>(b), bars[b].close}}));
        // Signals sit at tenths of the bars, alternating buy and sell, with labels "0" to "9".
        const std::size_t index = count * k / 10;
        chart = std::move(chart).signal(
            SignalConfig::make(k % 2 == 0 ? SignalKind::Buy : SignalKind::Sell, index, bars[index].close)
                .with_label(std::string(1, static_cast<char>('0' + k))));
    }
    // Bars are moved in last, after the trend lines and signals have read their closes.
    return std::move(chart).with_bars(std::move(bars));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    if (sizes.empty()) sizes = {1'000, 10'000, 100'000, 1'000'000};

    std::printf("%9s %12s %12s %12s %9s %9s %16s\n", "bars", "best CPU ms", "best wall ms", "mean wall ms",
                "SVG MB", "MB/s", "previous CPU ms");
    for (std::size_t count : sizes) {
        // Skipped because build_chart indexes bars and would fail on an empty chart.
        if (count == 0) continue;
        const Chart chart = build_chart(count);
        // 2,000,000 / count, clamped to 5–50: 1k and 10k bars give 50 repeats, 100k gives 20, and
        // 1M gives 5.
        const int repeats = static_cast<int>(std::clamp<std::size_t>(2'000'000 / count, 5, 50));
        double best_cpu = std::numeric_limits<double>::infinity();
        double best_wall = std::numeric_limits<double>::infinity();
        double total_wall = 0.0;
        std::size_t size = 0;
        for (int i = 0; i < repeats; ++i) {
            // Process CPU time includes every thread, so parallel rendering shows CPU time above
            // wall time.
            const double cpu_start = seconds(CLOCK_PROCESS_CPUTIME_ID);
            const double wall_start = seconds(CLOCK_MONOTONIC);
            const std::string document = ChartRenderer::render_svg(chart);
            const double wall = seconds(CLOCK_MONOTONIC) - wall_start;
            best_cpu = std::min(best_cpu, seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start);
            // Keeps the size of the last document.
            size = document.size();
            best_wall = std::min(best_wall, wall);
            total_wall += wall;
        }
        // MB/s is computed from the best wall time, not the CPU time.
        std::printf("%9zu %12.2f %12.2f %12.2f %9.2f %9.1f %16.2f\n", count, best_cpu * 1e3, best_wall * 1e3,
                    total_wall / repeats * 1e3, static_cast<double>(size) / 1e6,
                    static_cast<double>(size) / 1e6 / best_wall, previous_cpu_ms(count));
    }
    return 0;
}
