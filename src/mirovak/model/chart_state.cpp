#include "mirovak/model/chart_state.hpp"

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>

#include "mirovak/util/byte_stream.hpp"

namespace mirovak {

namespace {

// Changes whenever the layout below changes.
constexpr std::string_view kMagic = "mirovak-chart-state-2";

// Each record type has a save overload and a load function; a variant
// alternative without them fails to compile instead of being dropped.

void save(ByteWriter& out, const std::string& value) { out.text(value); }
void save(ByteWriter& out, double value) { out.number(value); }
void save(ByteWriter& out, bool value) { out.number(static_cast<std::uint8_t>(value)); }
void save(ByteWriter& out, std::uint8_t value) { out.number(value); }
void save(ByteWriter& out, std::uint64_t value) { out.number(value); }

template <typename Value>
void save(ByteWriter& out, const std::optional<Value>& value) {
    save(out, value.has_value());
    if (value) save(out, *value);
}

std::string load_text(ByteReader& in) { return in.text(); }
double load_f64(ByteReader& in) { return in.number<double>(); }
std::uint8_t load_u8(ByteReader& in) { return in.number<std::uint8_t>(); }
std::uint64_t load_u64(ByteReader& in) { return in.number<std::uint64_t>(); }

template <typename Load>
auto load_optional(ByteReader& in, Load load) -> std::optional<decltype(load(in))> {
    if (!in.flag()) return std::nullopt;
    return load(in);
}

// Lists: a count, then the items; `minimum` is the fewest bytes one item takes.
template <typename Item, typename Save>
void save_list(ByteWriter& out, const std::vector<Item>& items, Save save_item) {
    out.count(items.size());
    for (const Item& item : items) save_item(out, item);
}

// No reserve: a record is far larger than its fewest bytes, so a damaged
// count must not decide the allocation; a short input fails on reading.
template <typename Load>
auto load_list(ByteReader& in, std::size_t minimum, Load load) -> std::vector<decltype(load(in))> {
    const std::size_t count = in.count(minimum);
    std::vector<decltype(load(in))> items;
    for (std::size_t i = 0; i < count; ++i) items.push_back(load(in));
    return items;
}

// Arrays of plain values (numbers, bars) as their bytes.
template <typename Item>
void save_array(ByteWriter& out, const std::vector<Item>& items) {
    static_assert(std::is_trivially_copyable_v<Item>);
    out.count(items.size());
    if (!items.empty()) out.raw(items.data(), items.size() * sizeof(Item));
}

template <typename Item>
void load_array(ByteReader& in, std::vector<Item>& items) {
    items.resize(in.count(sizeof(Item)));
    if (!items.empty()) std::memcpy(items.data(), in.take(items.size() * sizeof(Item)), items.size() * sizeof(Item));
}

// Variants: the alternative's index, then its fields.
template <typename Variant, typename Save>
void save_variant(ByteWriter& out, const Variant& value, Save save_alternative) {
    out.number(static_cast<std::uint8_t>(value.index()));
    std::visit([&](const auto& alternative) { save_alternative(out, alternative); }, value);
}

void save_fields(ByteWriter&, const OverlayPlacement&) {}
void save_fields(ByteWriter& out, const BottomBandPlacement& value) { save(out, value.ratio); }
void save_fields(ByteWriter& out, const SeparatePanePlacement& value) { save(out, value.ratio); }
void save_fields(ByteWriter&, const AutoRange&) {}
void save_fields(ByteWriter& out, const FixedRange& value) {
    save(out, value.min);
    save(out, value.max);
}
void save_fields(ByteWriter&, const SymmetricRange&) {}
void save_fields(ByteWriter&, const PriceRange&) {}
void save_fields(ByteWriter& out, const LineVectorStyle& value) {
    save(out, value.color);
    save(out, value.width);
    save(out, value.dashed);
    save(out, value.stepped);
}
void save_fields(ByteWriter& out, const SolidLineVectorStyle& value) {
    save(out, value.color);
    save(out, value.extra);
    save(out, value.width);
}
void save_fields(ByteWriter& out, const HistogramVectorStyle& value) {
    save(out, value.up_color);
    save(out, value.down_color);
    save(out, value.bar_width_factor);
}
void save_fields(ByteWriter& out, const DotsVectorStyle& value) {
    save(out, value.color);
    save(out, value.radius);
    save(out, value.filled);
}
void save_fields(ByteWriter& out, const StepLineVectorStyle& value) {
    save(out, value.color);
    save(out, value.width);
}
void save_fields(ByteWriter& out, const CloudVectorStyle& value) {
    save(out, value.first_color);
    save(out, value.second_color);
    save(out, value.opacity);
    save(out, value.count);
    save(out, value.fill_to);
}
void save_fields(ByteWriter&, const HiddenVectorStyle&) {}

constexpr auto save_alternative = [](ByteWriter& out, const auto& value) { save_fields(out, value); };

IndicatorPlacement load_placement(ByteReader& in) {
    switch (load_u8(in)) {
        case 0: return OverlayPlacement{};
        case 1: return BottomBandPlacement{load_f64(in)};
        case 2: return SeparatePanePlacement{load_f64(in)};
        default: ByteReader::fail("bad indicator placement");
    }
}

IndicatorRangeMode load_range_mode(ByteReader& in) {
    switch (load_u8(in)) {
        case 0: return AutoRange{};
        case 1: {
            const double min = load_f64(in);
            return FixedRange{min, load_f64(in)};
        }
        case 2: return SymmetricRange{};
        case 3: return PriceRange{};
        default: ByteReader::fail("bad indicator range");
    }
}

VectorStyle load_style(ByteReader& in) {
    switch (load_u8(in)) {
        case 0: {
            LineVectorStyle style{load_text(in)};
            style.width = load_f64(in);
            style.dashed = in.flag();
            style.stepped = in.flag();
            return {style};
        }
        case 1: {
            SolidLineVectorStyle style{load_text(in)};
            style.extra = load_f64(in);
            style.width = load_f64(in);
            return {style};
        }
        case 2: {
            HistogramVectorStyle style;
            style.up_color = load_text(in);
            style.down_color = load_text(in);
            style.bar_width_factor = load_f64(in);
            return {style};
        }
        case 3: {
            DotsVectorStyle style{load_text(in)};
            style.radius = load_f64(in);
            style.filled = in.flag();
            return {style};
        }
        case 4: {
            StepLineVectorStyle style{load_text(in)};
            style.width = load_f64(in);
            return {style};
        }
        case 5: {
            CloudVectorStyle style;
            style.first_color = load_text(in);
            style.second_color = load_text(in);
            style.opacity = load_f64(in);
            style.count = load_u64(in);
            style.fill_to = load_text(in);
            return {style};
        }
        case 6: return {HiddenVectorStyle{}};
        default: ByteReader::fail("bad vector style");
    }
}

void save_vector(ByteWriter& out, const IndicatorVector& vector) {
    save(out, vector.name);
    save_array(out, vector.values);
    save_list(out, vector.colors, [](ByteWriter& o, bool up) { save(o, up); });
    save_variant(out, vector.style.value, save_alternative);
    save(out, vector.visible);
}

IndicatorVector load_vector(ByteReader& in) {
    IndicatorVector vector;
    vector.name = load_text(in);
    load_array(in, vector.values);
    const std::size_t colors = in.count(1);
    vector.colors.reserve(colors);
    for (std::size_t i = 0; i < colors; ++i) vector.colors.push_back(in.flag());
    vector.style = load_style(in);
    vector.visible = in.flag();
    return vector;
}

void save_level(ByteWriter& out, const IndicatorLevel& level) {
    save(out, level.color);
    save(out, level.style);
    save(out, level.label);
    save(out, level.value);
    save(out, level.width);
}

IndicatorLevel load_level(ByteReader& in) {
    IndicatorLevel level;
    level.color = load_text(in);
    level.style = load_text(in);
    level.label = load_optional(in, load_text);
    level.value = load_f64(in);
    level.width = load_f64(in);
    return level;
}

void save_indicator(ByteWriter& out, const Indicator& indicator) {
    save_variant(out, indicator.placement, save_alternative);
    save_variant(out, indicator.range_mode, save_alternative);
    save(out, indicator.id);
    save(out, indicator.name);
    save_list(out, indicator.levels, save_level);
    save_list(out, indicator.vectors, save_vector);
    save(out, indicator.reserved_first);
    save(out, indicator.reserved_second);
}

Indicator load_indicator(ByteReader& in) {
    Indicator indicator;
    indicator.placement = load_placement(in);
    indicator.range_mode = load_range_mode(in);
    indicator.id = load_text(in);
    indicator.name = load_text(in);
    indicator.levels = load_list(in, 8, load_level);
    indicator.vectors = load_list(in, 8, load_vector);
    indicator.reserved_first = load_u8(in);
    indicator.reserved_second = load_u8(in);
    return indicator;
}

void save_signal(ByteWriter& out, const SignalConfig& signal) {
    save(out, signal.reserved);
    save(out, signal.color);
    save(out, signal.label);
    save(out, signal.bar_index);
    save(out, signal.price);
    save(out, signal.size);
    save(out, static_cast<std::uint8_t>(signal.kind));
}

SignalConfig load_signal(ByteReader& in) {
    SignalConfig signal;
    signal.reserved = load_optional(in, load_u64);
    signal.color = load_optional(in, load_text);
    signal.label = load_optional(in, load_text);
    signal.bar_index = load_u64(in);
    signal.price = load_f64(in);
    signal.size = load_f64(in);
    const std::uint8_t kind = load_u8(in);
    if (kind > static_cast<std::uint8_t>(SignalKind::Custom)) ByteReader::fail("bad signal kind");
    signal.kind = static_cast<SignalKind>(kind);
    return signal;
}

void save_series(ByteWriter& out, const SeriesConfig& series) {
    save(out, series.kind);
    save(out, series.line_color);
    save(out, series.reserved_color_first);
    save(out, series.reserved_color_second);
    save(out, series.reserved_code_first);
    save(out, series.reserved_code_second);
    save(out, series.reserved_code_third);
    save(out, series.reserved_flag);
    save(out, series.reserved_width);
}

SeriesConfig load_series(ByteReader& in) {
    SeriesConfig series;
    series.kind = load_u8(in);
    series.line_color = load_optional(in, load_text);
    series.reserved_color_first = load_optional(in, load_text);
    series.reserved_color_second = load_optional(in, load_text);
    series.reserved_code_first = load_u8(in);
    series.reserved_code_second = load_u8(in);
    series.reserved_code_third = load_u8(in);
    series.reserved_flag = in.flag();
    series.reserved_width = load_f64(in);
    return series;
}

void save_theme(ByteWriter& out, const ThemeConfig& theme) {
    for (const std::string* text : {&theme.background, &theme.grid_color, &theme.up_color, &theme.down_color,
                                    &theme.text_color, &theme.border_color}) {
        save(out, *text);
    }
    save(out, theme.show_grid);
    save(out, theme.show_legend);
}

ThemeConfig load_theme(ByteReader& in) {
    ThemeConfig theme;
    for (std::string* text : {&theme.background, &theme.grid_color, &theme.up_color, &theme.down_color,
                              &theme.text_color, &theme.border_color}) {
        *text = load_text(in);
    }
    theme.show_grid = in.flag();
    theme.show_legend = in.flag();
    return theme;
}

}  // namespace

std::string save_chart_state(const Chart& chart) {
    ByteWriter out;
    out.text(kMagic);
    out.number(chart.width);
    out.number(chart.height);
    save(out, chart.dpr);
    save_series(out, chart.series);
    save_theme(out, chart.theme);
    save_list(out, chart.indicators, save_indicator);
    save_list(out, chart.signals, save_signal);
    save_array(out, chart.bars);
    return std::move(out).take();
}

Chart load_chart_state(std::string_view state) {
    ByteReader in(state);
    if (in.text() != kMagic) ByteReader::fail("not a chart state of this version");
    Chart chart;
    chart.width = in.number<std::uint32_t>();
    chart.height = in.number<std::uint32_t>();
    chart.dpr = load_f64(in);
    chart.series = load_series(in);
    chart.theme = load_theme(in);
    chart.indicators = load_list(in, 8, load_indicator);
    chart.signals = load_list(in, 8, load_signal);
    load_array(in, chart.bars);
    in.expect_end();
    return chart;
}

}  // namespace mirovak
