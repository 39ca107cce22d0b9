/*
 * Holds the static lookup tables behind the event-marker enumerations. row_of indexes each table
 * by the enum's underlying value, so every table's rows must keep the enum's declaration order. A
 * value past the end falls back to the final row, which for most tables is "custom". The public
 * functions are one-line lookups. The info functions return references into these constexpr
 * arrays, so the references stay valid for the program's lifetime.
 */
#include "mirovak/primitives/events/event_tables.hpp"

#include <array>
#include <cstddef>

namespace mirovak {

namespace {

// The row of `value`, the last row for a value outside the table.
template <typename Row, std::size_t N, typename Enum>
const Row& row_of(const std::array<Row, N>& table, Enum value) noexcept {
    // The cast exposes the raw underlying value. For example, ZoneAction value 7 is not below 5,
    // so it reads row 4, "active". Every table here is non-empty, so N - 1 is a valid row.
    const auto index = static_cast<std::size_t>(value);
    return table[index < N ? index : N - 1];
}

// Seven names in CrossoverType order, with "custom" last as the fallback.
constexpr std::array<std::string_view, 7> crossover_types{
    "moving_average", "macd", "stochastic", "price_level", "rsi_level", "zero_line", "custom"};

// Only two rows, so any stray direction value reads as "bearish".
constexpr std::array<std::string_view, 2> crossover_directions{"bullish", "bearish"};

// Nine names in BreakdownType order; each row reads exactly like its enumerator.
constexpr std::array<std::string_view, 9> breakdown_types{
    "support_break", "resistance_break", "trend_line_break", "channel_break", "range_break",
    "ma_break",      "swing_break",      "consolidation_break", "custom"};

// Eleven rows. Names such as "volume_po_c" are spelled exactly like their enumerators.
constexpr std::array<std::string_view, 11> zone_types{
    "supply",         "demand",        "order_block",      "fair_value_gap",
    "liquidity_pool", "breaker_block", "mitigation_block", "volume_po_c",
    "volume_v_a_h",   "volume_v_a_l",  "custom"};

// The fields are name, bullish and hidden. Divergence::render uses bullish for the arrow's
// direction and hidden for the dash pattern.
constexpr std::array<DivergenceInfo, 4> divergences{{
    {"regular_bullish", true, false},
    {"regular_bearish", false, false},
    {"hidden_bullish", true, true},
    {"hidden_bearish", false, true},
}};

// Thirteen rows of name, glyph and label_below. label_below is set only for acceleration, oversold
// and building. Several types share a glyph, such as letter for the last five.
constexpr std::array<MomentumEventInfo, 13> momentum_events{{
    {"acceleration", MomentumGlyph::rising_triangles, true},
    {"deceleration", MomentumGlyph::falling_bars, false},
    {"exhaustion", MomentumGlyph::exhaustion, false},
    {"shift", MomentumGlyph::shift, false},
    {"oversold", MomentumGlyph::oversold, true},
    {"overbought", MomentumGlyph::overbought, false},
    {"rsi_divergence", MomentumGlyph::letter, false},
    {"macd_divergence", MomentumGlyph::letter, false},
    {"building", MomentumGlyph::rising_triangles, true},
    {"fading", MomentumGlyph::falling_bars, false},
    {"extreme", MomentumGlyph::letter, false},
    {"neutral", MomentumGlyph::letter, false},
    {"custom", MomentumGlyph::letter, false},
}};

// Sixteen rows of name, short label, glyph and label_below. The short label is the text shown on
// the marker; for example, c_ho_c_h shows "CHoCH". label_below is set for higher_high, higher_low
// and swing_low only.
constexpr std::array<TrendEventInfo, 16> trend_events{{
    {"trend_start", "TS", TrendGlyph::diamond, false},
    {"trend_end", "TE", TrendGlyph::diamond, false},
    {"reversal", "REV", TrendGlyph::reversal, false},
    {"continuation", "CONT", TrendGlyph::diamond, false},
    {"higher_high", "HH", TrendGlyph::high_tick, true},
    {"higher_low", "HL", TrendGlyph::low_tick, true},
    {"lower_high", "LH", TrendGlyph::high_tick, false},
    {"lower_low", "LL", TrendGlyph::low_tick, false},
    {"swing_high", "SH", TrendGlyph::high_tick, false},
    {"swing_low", "SL", TrendGlyph::low_tick, true},
    {"c_ho_c_h", "CHoCH", TrendGlyph::structure, false},
    {"bo_s", "BoS", TrendGlyph::structure, false},
    {"pullback_start", "PB", TrendGlyph::diamond, false},
    {"pullback_end", "PBE", TrendGlyph::diamond, false},
    {"ranging", "RNG", TrendGlyph::diamond, false},
    {"custom", "?", TrendGlyph::diamond, false},
}};

// Thirteen rows that only choose a glyph. For example, spike, climax and breakout all draw rising
// bars.
constexpr std::array<VolumeEventInfo, 13> volume_events{{
    {"spike", VolumeGlyph::rising_bars},
    {"climax", VolumeGlyph::rising_bars},
    {"dry_up", VolumeGlyph::dots},
    {"breakout", VolumeGlyph::rising_bars},
    {"divergence", VolumeGlyph::crossing},
    {"accumulation", VolumeGlyph::stacked_bars},
    {"distribution", VolumeGlyph::stacked_bars},
    {"confirmation", VolumeGlyph::circled_v},
    {"churning", VolumeGlyph::circled_v},
    {"no_demand", VolumeGlyph::dots},
    {"no_supply", VolumeGlyph::dots},
    {"stopping", VolumeGlyph::circled_v},
    {"custom", VolumeGlyph::circled_v},
}};

constexpr std::array<ZoneActionInfo, 5> zone_actions{{
    {"created", 0.6, false},
    {"tested", 0.5, false},
    {"broken", 0.2, true},
    {"mitigated", 0.2, true},
    {"active", 0.6, false},
}};

// Short aliases that keep the pattern rows below on compact lines.
constexpr PatternGroup bear = PatternGroup::bearish;
constexpr PatternGroup bull = PatternGroup::bullish;
constexpr PatternGroup neutral = PatternGroup::neutral;

// Forty-one rows in PatternType order, each giving the pattern's bullish, bearish or neutral
// group. The final "custom" row is neutral and is the fallback.
constexpr std::array<PatternInfo, 41> patterns{{
    {"head_and_shoulders", bear},    {"inverse_head_and_shoulders", bull},
    {"double_top", bear},            {"double_bottom", bull},
    {"triple_top", bear},            {"triple_bottom", bull},
    {"ascending_triangle", bull},    {"descending_triangle", bear},
    {"symmetrical_triangle", neutral}, {"bull_flag", bull},
    {"bear_flag", bear},             {"bull_pennant", bull},
    {"bear_pennant", bear},          {"rectangle", neutral},
    {"wedge", neutral},              {"gartley", neutral},
    {"butterfly", neutral},          {"bat", neutral},
    {"crab", neutral},               {"shark", neutral},
    {"cypher", neutral},             {"doji", neutral},
    {"hammer", bull},                {"inverted_hammer", bull},
    {"shooting_star", bear},         {"hanging_man", bear},
    {"marubozu", neutral},           {"spinning_top", neutral},
    {"engulfing", neutral},          {"harami", neutral},
    {"morning_star", bull},          {"evening_star", bear},
    {"three_white_soldiers", bull},  {"three_black_crows", bear},
    {"piercing", bull},              {"dark_cloud_cover", bear},
    {"tweezer_top", bear},           {"tweezer_bottom", bull},
    {"impulse_wave", neutral},       {"corrective_wave", neutral},
    {"custom", neutral},
}};

}  // namespace

// The row type here is std::string_view, so the row is the name itself.
std::string_view crossover_type_name(CrossoverType type) noexcept {
    return row_of(crossover_types, type);
}
std::string_view crossover_direction_name(CrossoverDirection direction) noexcept {
    return row_of(crossover_directions, direction);
}
std::string_view breakdown_type_name(BreakdownType type) noexcept {
    return row_of(breakdown_types, type);
}
std::string_view zone_type_name(ZoneType type) noexcept { return row_of(zone_types, type); }
// The four, two, thirteen, sixteen, thirteen, five and forty-one row counts above must match the
// enumerators declared in the header.
const DivergenceInfo& divergence_info(DivergenceType type) noexcept {
    return row_of(divergences, type);
}
const MomentumEventInfo& momentum_event_info(MomentumEventType type) noexcept {
    return row_of(momentum_events, type);
}
const TrendEventInfo& trend_event_info(TrendEventType type) noexcept {
    return row_of(trend_events, type);
}
const VolumeEventInfo& volume_event_info(VolumeEventType type) noexcept {
    return row_of(volume_events, type);
}
const ZoneActionInfo& zone_action_info(ZoneAction action) noexcept {
    return row_of(zone_actions, action);
}
const PatternInfo& pattern_info(PatternType type) noexcept { return row_of(patterns, type); }

}  // namespace mirovak
