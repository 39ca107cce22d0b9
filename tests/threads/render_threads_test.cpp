// Rendering from several threads at once: one shared chart rendered by every
// thread, and a different chart per thread. Each document must equal the one
// rendered alone. Built apart from the other tests so a ThreadSanitizer build
// needs only the core and this file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"
#include "mirovak/model/chart.hpp"
#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/render/chart_renderer.hpp"

namespace mirovak {
namespace {

// Number of threads in each test; documents and charts are indexed by it.
constexpr int thread_count = 4;

// Gives the same chart for the same arguments. Bars are an hour apart, and each bar's base price
// is 100 plus (index times seed) mod 23; for seed 7, bar 4 has 28 mod 23 = 5, so base 105.
Chart sample_chart(std::size_t bar_count, std::uint64_t seed) {
    std::vector<Bar> bars;
    for (std::size_t i = 0; i < bar_count; ++i) {
        const double base = 100.0 + static_cast<double>((i * seed) % 23);
        bars.push_back(Bar{static_cast<std::int64_t>(1'700'000'000 + 3600 * i), base, base + 3.0, base - 2.0,
                           base + static_cast<double>(i % 5) - 2.0, 1000.0 + static_cast<double>(i % 17)});
    }
    Chart chart = Chart::make(900, 500).with_bars(std::move(bars)).grid(true);
    // Every indicator that takes integer arguments only, with small periods.
    for (const auto& definition : indicators::indicator_catalog()) {
        std::vector<indicators::IndicatorArgument> arguments;
        bool integers_only = true;
        for (const auto& parameter : definition.parameters) {
            integers_only = integers_only && parameter.kind == indicators::ParameterKind::Integer;
            // An argument is pushed for every parameter, by position as 5, 8, 11 and so on, but
            // the indicator is added only when every parameter is an integer.
            arguments.emplace_back(std::uint64_t(5 + arguments.size() * 3));
        }
        if (integers_only) chart = indicators::add_indicator(std::move(chart), definition, arguments);
    }
    // Every built-in tool type, anchored across the bars.
    const double last = static_cast<double>(bar_count - 1);
    for (const BuiltinType& type : builtin_types()) {
        PrimitiveConfig config = PrimitiveConfig::make(
            std::string(type.type_id), {{last * 0.1, 101.0}, {last * 0.5, 118.0}, {last * 0.8, 104.0}, {last * 0.9, 110.0}});
        config.text = "t";
        chart = std::move(chart).primitive(std::move(config));
    }
    for (std::uint64_t i = 0; i < 6; ++i) {
        // Six signals of kinds 0 to 5 are spread evenly; for 3000 bars they fall on bars 0, 500,
        // 1000, 1500, 2000 and 2500.
        chart = std::move(chart).signal(SignalConfig::make(static_cast<SignalKind>(i), i * bar_count / 6, 100.0));
    }
    return chart;
}

TEST(RenderThreads, OneSharedChartRendersTheSameInEveryThread) {
    const Chart chart = sample_chart(3000, 7);
    // Rendered on this thread before any worker starts, as the reference.
    const std::string expected = ChartRenderer::render_svg(chart);
    std::vector<std::string> documents(thread_count);
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        // Every thread reads the same chart and writes only its own slot, so documents is sized up
        // front and needs no lock.
        threads.emplace_back([&chart, &documents, t] { documents[t] = ChartRenderer::render_svg(chart); });
    }
    // Joining every thread before reading documents makes their writes visible here.
    for (std::thread& thread : threads) thread.join();
    for (const std::string& document : documents) EXPECT_EQ(document, expected);
}

TEST(RenderThreads, DifferentChartsRenderTheSameAsAlone) {
    std::vector<Chart> charts;
    std::vector<std::string> expected;
    for (int t = 0; t < thread_count; ++t) {
        // Charts of 200, 350, 500 and 650 bars with seeds 3 to 6, each with a reference rendered
        // alone first.
        charts.push_back(sample_chart(200 + 150 * t, 3 + t));
        expected.push_back(ChartRenderer::render_svg(charts.back()));
    }
    std::vector<std::string> documents(thread_count);
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            // Three renders per thread lengthen the overlap; only the last result is kept.
            for (int round = 0; round < 3; ++round) documents[t] = ChartRenderer::render_svg(charts[t]);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < thread_count; ++t) EXPECT_EQ(documents[t], expected[t]) << "chart " << t;
}

// Long enough that candles, volume and the overlay's points are written in
// chunks on worker threads of their own, while two renders run at once.
TEST(RenderThreads, LongChartsDrawnInParallelSections) {
    constexpr std::size_t bar_count = 210'000;
    std::vector<Bar> bars;
    for (std::size_t i = 0; i < bar_count; ++i) {
        const double base = 100.0 + static_cast<double>(i % 41);
        bars.push_back(Bar{static_cast<std::int64_t>(1'700'000'000 + 60 * i), base, base + 2.0, base - 1.5,
                           base + static_cast<double>(i % 3) - 1.0, 500.0 + static_cast<double>(i % 13)});
    }
    Indicator volume = Indicator::make("volume", "Volume").add_vector(IndicatorVector::make("Volume", VectorStyle::histogram()));
    volume.placement = BottomBandPlacement{0.2};
    Chart chart = Chart::make(900, 500).with_bars(std::move(bars)).indicator(std::move(volume));
    std::vector<indicators::IndicatorArgument> period_and_color;
    period_and_color.emplace_back(std::uint64_t{20});
    period_and_color.emplace_back(std::string("#ff9800"));
    // The lookup result is dereferenced, so sma must be in the catalog; its arguments are a period
    // of 20 and a colour text.
    chart = indicators::add_indicator(std::move(chart), *indicators::find_indicator("sma"), period_and_color);
    std::vector<std::string> documents(2);
    std::vector<std::thread> threads;
    // Each thread writes to its own element through a reference, and both read the one chart.
    for (std::string& document : documents) {
        threads.emplace_back([&chart, &document] { document = ChartRenderer::render_svg(chart); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(documents[0], documents[1]);
    // Both concurrent documents must also equal a render made afterwards on its own.
    EXPECT_EQ(documents[0], ChartRenderer::render_svg(chart));
}

}  // namespace
}  // namespace mirovak
