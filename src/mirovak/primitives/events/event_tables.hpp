#pragma once
// The enumerations of the event markers and their tables: the JSON name of
// every value and, where a value changes the picture, the glyph it draws and
// the side its label goes to. The marker tools only look values up here.

#include <cstdint>
#include <string_view>

namespace mirovak {

enum class CrossoverType : std::uint8_t {
    moving_average, macd, stochastic, price_level, rsi_level, zero_line, custom,
};

enum class CrossoverDirection : std::uint8_t { bullish, bearish };

enum class DivergenceType : std::uint8_t {
    regular_bullish, regular_bearish, hidden_bullish, hidden_bearish,
};

enum class BreakdownType : std::uint8_t {
    support_break, resistance_break, trend_line_break, channel_break, range_break, ma_break,
    swing_break, consolidation_break, custom,
};

enum class MomentumEventType : std::uint8_t {
    acceleration, deceleration, exhaustion, shift, oversold, overbought, rsi_divergence,
    macd_divergence, building, fading, extreme, neutral, custom,
};

enum class TrendEventType : std::uint8_t {
    trend_start, trend_end, reversal, continuation, higher_high, higher_low, lower_high,
    lower_low, swing_high, swing_low, c_ho_c_h, bo_s, pullback_start, pullback_end, ranging,
    custom,
};

enum class VolumeEventType : std::uint8_t {
    spike, climax, dry_up, breakout, divergence, accumulation, distribution, confirmation,
    churning, no_demand, no_supply, stopping, custom,
};

enum class ZoneType : std::uint8_t {
    supply, demand, order_block, fair_value_gap, liquidity_pool, breaker_block,
    mitigation_block, volume_po_c, volume_v_a_h, volume_v_a_l, custom,
};

enum class ZoneAction : std::uint8_t { created, tested, broken, mitigated, active };

enum class PatternType : std::uint8_t {
    head_and_shoulders, inverse_head_and_shoulders, double_top, double_bottom, triple_top,
    triple_bottom, ascending_triangle, descending_triangle, symmetrical_triangle, bull_flag,
    bear_flag, bull_pennant, bear_pennant, rectangle, wedge, gartley, butterfly, bat, crab,
    shark, cypher, doji, hammer, inverted_hammer, shooting_star, hanging_man, marubozu,
    spinning_top, engulfing, harami, morning_star, evening_star, three_white_soldiers,
    three_black_crows, piercing, dark_cloud_cover, tweezer_top, tweezer_bottom, impulse_wave,
    corrective_wave, custom,
};

// JSON names. A value outside its enumeration reads as the table's last entry.
std::string_view crossover_type_name(CrossoverType type) noexcept;
std::string_view crossover_direction_name(CrossoverDirection direction) noexcept;
std::string_view breakdown_type_name(BreakdownType type) noexcept;
std::string_view zone_type_name(ZoneType type) noexcept;

struct DivergenceInfo {
    std::string_view name;
    bool bullish;
    bool hidden;
};
const DivergenceInfo& divergence_info(DivergenceType type) noexcept;

enum class MomentumGlyph : std::uint8_t {
    rising_triangles,  // two stacked up-pointing triangles
    falling_bars,      // three bars of decreasing height
    exhaustion,        // an X in a circle
    shift,             // an S-shaped curve
    oversold,          // a band with an up-pointing triangle
    overbought,        // a band with a down-pointing triangle
    letter,            // a circle with the letter M
};
struct MomentumEventInfo {
    std::string_view name;
    MomentumGlyph glyph;
    bool label_below;
};
const MomentumEventInfo& momentum_event_info(MomentumEventType type) noexcept;

enum class TrendGlyph : std::uint8_t {
    high_tick,  // tick with a stem up, label above
    low_tick,   // tick with a stem down, label below
    structure,  // line with a labelled box above it
    reversal,   // half-circle with an arrowhead
    diamond,
};
struct TrendEventInfo {
    std::string_view name;
    std::string_view short_label;
    TrendGlyph glyph;
    bool label_below;
};
const TrendEventInfo& trend_event_info(TrendEventType type) noexcept;

enum class VolumeGlyph : std::uint8_t {
    rising_bars,   // three bars standing on the glyph's bottom
    dots,          // three dots in a row
    crossing,      // two crossing lines
    stacked_bars,  // four bars widening downwards
    circled_v,     // a circle with a V
};
struct VolumeEventInfo {
    std::string_view name;
    VolumeGlyph glyph;
};
const VolumeEventInfo& volume_event_info(VolumeEventType type) noexcept;

struct ZoneActionInfo {
    std::string_view name;
    double base_alpha;  // fill opacity at strength 1
    bool dashed;        // outline dashed
};
const ZoneActionInfo& zone_action_info(ZoneAction action) noexcept;

enum class PatternGroup : std::uint8_t { bearish, bullish, neutral };
struct PatternInfo {
    std::string_view name;
    PatternGroup group;
};
const PatternInfo& pattern_info(PatternType type) noexcept;

}  // namespace mirovak
