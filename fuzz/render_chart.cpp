// libFuzzer target: a chart built from the input bytes (canvas size, bars,
// series kind, pixel ratio, theme colours, indicators of the catalog, tools of
// every registered type with points and texts, signals), rendered twice. The
// document must be well-formed XML in valid UTF-8, free of NaN and infinity in
// its attribute values, and the same on the second render. Tool types and
// indicators come from the registry and the catalog, so new ones are fuzzed
// without a change here.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/indicators/build.hpp"
#include "mirovak/indicators/catalog.hpp"
#include "mirovak/model/chart.hpp"
#include "mirovak/primitives/registry.hpp"
#include "mirovak/render/chart_renderer.hpp"
#include "../tests/cpp/support/document_checks.hpp"
#include "../tests/cpp/support/xml_check.hpp"

namespace {

using namespace mirovak;

const std::vector<std::string_view>& tool_types() {
    // Built on the first call from every registry category and then cached. Tools registered after
    // that call are not fuzzed.
    static const std::vector<std::string_view> types = [] {
        std::vector<std::string_view> ids;
        const auto registry = PrimitiveRegistry::global().read();
        for (std::size_t kind = 0; kind < primitive_kind_count; ++kind) {
            for (std::string_view id : registry->category(static_cast<PrimitiveKind>(kind))) ids.push_back(id);
        }
        return ids;
    }();
    return types;
}

// Mostly ordinary numbers near 100, often a hostile one.
double number(FuzzedDataProvider& input) {
    // Values that stress scaling and number writing: NaN, infinities, signed zeros, the smallest
    // and largest magnitudes, and very large integers.
    static constexpr double hostile[] = {std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         0.0,
                                         -0.0,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::max(),
                                         -std::numeric_limits<double>::max(),
                                         1e-300,
                                         1e15,
                                         9.3e18};
    // Case 0 (a quarter) picks a hostile value, case 1 (a quarter) takes any double, and cases 2–3
    // (half) give values in 50–150.
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return hostile[input.ConsumeIntegralInRange<std::size_t>(0, std::size(hostile) - 1)];
        case 1: return input.ConsumeFloatingPoint<double>();
        default: return 100.0 + input.ConsumeFloatingPointInRange<double>(-50.0, 50.0);
    }
}

// Raw input bytes, so the text may be invalid UTF-8 or contain XML markup characters.
std::string text(FuzzedDataProvider& input) { return input.ConsumeRandomLengthString(24); }

std::string color(FuzzedDataProvider& input) {
    static constexpr std::string_view colors[] = {"#2196F3", "#fff", "#12345678", "rgb(1,2,3)", "rgba(255,0,0,0.5)",
                                                  "rgba(0,0,0,nan)", "red", "", "#zzzzzz"};
    // Half the time the colour is random text. Otherwise it comes from a list mixing valid,
    // malformed and empty colours.
    if (input.ConsumeBool()) return text(input);
    return std::string(colors[input.ConsumeIntegralInRange<std::size_t>(0, std::size(colors) - 1)]);
}

std::vector<Bar> bars(FuzzedDataProvider& input) {
    // From 0 to 300 bars, so empty charts are fuzzed too.
    std::vector<Bar> result(input.ConsumeIntegralInRange<std::size_t>(0, 300));
    std::int64_t timestamp = input.ConsumeIntegral<std::int64_t>();
    // The step may be negative, so timestamps can run backwards.
    const std::int64_t step = input.ConsumeIntegralInRange<std::int64_t>(-86400, 604800);
    for (Bar& bar : result) {
        // Adds in unsigned arithmetic so overflow wraps instead of being undefined. Each bar
        // either follows the previous one by the step or jumps to any value.
        timestamp = input.ConsumeBool() ? input.ConsumeIntegral<std::int64_t>()
                                        : static_cast<std::int64_t>(static_cast<std::uint64_t>(timestamp) +
                                                                    static_cast<std::uint64_t>(step));
        // A braced list is evaluated left to right, so the fields take input bytes in a fixed
        // order.
        bar = Bar{timestamp, number(input), number(input), number(input), number(input), number(input)};
    }
    return result;
}

Chart add_indicator(FuzzedDataProvider& input, Chart chart) {
    const auto catalog = indicators::indicator_catalog();
    // Requires a non-empty catalog, since the range ends at size − 1.
    const auto& definition = catalog[input.ConsumeIntegralInRange<std::size_t>(0, catalog.size() - 1)];
    std::vector<indicators::IndicatorArgument> arguments;
    for (const auto& parameter : definition.parameters) {
        switch (parameter.kind) {
            case indicators::ParameterKind::Integer:
                // Integers usually fall in 0–60 but may be any 64-bit value.
                arguments.emplace_back(input.ConsumeBool() ? input.ConsumeIntegralInRange<std::uint64_t>(0, 60)
                                                           : input.ConsumeIntegral<std::uint64_t>());
                break;
            case indicators::ParameterKind::Float: arguments.emplace_back(number(input)); break;
            case indicators::ParameterKind::Text: arguments.emplace_back(color(input)); break;
        }
    }
    // The binding reports a refused argument list as an error; nothing to render.
    try {
        return indicators::add_indicator(chart, definition, arguments);
    } catch (const std::logic_error&) {
        return chart;
    }
}

PrimitiveConfig tool(FuzzedDataProvider& input, std::size_t bar_count) {
    const auto& types = tool_types();
    // About one in 41 tools gets a random type id, so unknown types are fuzzed.
    std::string type_id = input.ConsumeIntegralInRange<int>(0, 40) == 0
                              ? text(input)
                              : std::string(types[input.ConsumeIntegralInRange<std::size_t>(0, types.size() - 1)]);
    std::vector<AnchorPoint> points(input.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (AnchorPoint& point : points) {
        // Either any number or a position from −20% to 120% of bar_count+1. With 100 bars that is
        // −20.2 to 121.2, reaching just past both ends.
        const double bar = input.ConsumeBool() ? number(input)
                                               : input.ConsumeFloatingPointInRange<double>(-0.2, 1.2) *
                                                     static_cast<double>(bar_count + 1);
        point = {bar, number(input)};
    }
    PrimitiveConfig config = PrimitiveConfig::make(std::move(type_id), std::move(points));
    config.color = color(input);
    if (input.ConsumeBool()) config.text = text(input);
    if (input.ConsumeBool()) config.second_text = text(input);
    // About one in five tools is placed on one of four sub-panes.
    if (input.ConsumeIntegralInRange<int>(0, 4) == 0) config.pane = SubPane{input.ConsumeIntegral<std::uint64_t>() % 4};
    if (input.ConsumeIntegralInRange<int>(0, 4) == 0) config.width = number(input);
    return config;
}

SignalConfig signal(FuzzedDataProvider& input, std::size_t bar_count) {
    const auto kind = static_cast<SignalKind>(input.ConsumeIntegralInRange<int>(0, 6));
    // Either an index up to two past the last bar or any 64-bit value.
    const std::uint64_t bar = input.ConsumeBool() ? input.ConsumeIntegralInRange<std::uint64_t>(0, bar_count + 2)
                                                  : input.ConsumeIntegral<std::uint64_t>();
    SignalConfig config = SignalConfig::make(kind, bar, number(input));
    if (input.ConsumeBool()) config.label = text(input);
    if (input.ConsumeIntegralInRange<int>(0, 3) == 0) config.color = color(input);
    if (input.ConsumeIntegralInRange<int>(0, 3) == 0) config.size = number(input);
    return config;
}

Chart chart_of(FuzzedDataProvider& input) {
    // Both canvas sides may be zero.
    Chart chart = Chart::make(input.ConsumeIntegralInRange<std::uint32_t>(0, 3000),
                              input.ConsumeIntegralInRange<std::uint32_t>(0, 2000));
    chart = std::move(chart).with_bars(bars(input));
    // Any 8-bit value is passed as the series kind.
    chart = std::move(chart).with_series_kind(input.ConsumeIntegral<std::uint8_t>());
    // The pixel ratio is either 0.5–4 or a number() value, which may be NaN, zero or infinite.
    chart = std::move(chart).with_dpr(input.ConsumeBool() ? input.ConsumeFloatingPointInRange<double>(0.5, 4.0)
                                                          : number(input));
    chart = std::move(chart).grid(input.ConsumeBool());
    // Theme: each colour kept or replaced.
    for (std::string* field : {&chart.theme.background, &chart.theme.grid_color, &chart.theme.up_color,
                               &chart.theme.down_color, &chart.theme.text_color}) {
        if (input.ConsumeBool()) *field = color(input);
    }
    if (input.ConsumeBool()) chart.series.line_color = color(input);
    // Items in an order the input chooses, up to a bound that keeps one run short.
    for (int item = 0; item < 24 && input.remaining_bytes() > 0; ++item) {
        switch (input.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: chart = add_indicator(input, std::move(chart)); break;
            case 1: chart = std::move(chart).primitive(tool(input, chart.bars.size())); break;
            case 2: chart = std::move(chart).signal(signal(input, chart.bars.size())); break;
            // A quarter of the choices stop adding items.
            default: return chart;
        }
    }
    return chart;
}

[[noreturn]] void fail(const char* what, std::string_view detail, const std::string& document) {
    // Prints at most 4000 characters of the document.
    std::fprintf(stderr, "%s: %.*s\n--- document (%zu bytes) ---\n%.4000s\n", what, static_cast<int>(detail.size()),
                 detail.data(), document.size(), document.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Chart chart = chart_of(input);
    const std::string document = ChartRenderer::render_svg(chart);
    // The document must first be well-formed XML, then valid UTF-8.
    if (const std::string error = testing::xml_error(document); !error.empty()) fail("not well-formed", error, document);
    if (testing::invalid_utf8_at(document) != std::string_view::npos) fail("invalid UTF-8", "", document);
    // The fixed "No data" document carries the background text as given.
    if (!chart.bars.empty()) {
        // Checked only when bars exist.
        if (const std::string value = testing::non_finite_attribute(document); !value.empty()) {
            fail("non-finite attribute value", value, document);
        }
    }
    // Must match byte for byte, so a render may depend only on the chart.
    if (ChartRenderer::render_svg(chart) != document) fail("second render differs", "", document);
    return 0;
}
