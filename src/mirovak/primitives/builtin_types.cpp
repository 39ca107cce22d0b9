/*
 * Holds a fixed catalogue of the 96 built-in tool types. Each entry gives an id, a display name, a
 * PrimitiveKind and three flags. builtin_types hands out the whole list in order,
 * find_builtin_type looks an entry up by its id, and builtin_display_name gives the name shown for
 * an id.
 */
#include "mirovak/primitives/builtin_types.hpp"

#include <array>

namespace mirovak {

namespace {

// The bound matches the 96 entries listed; a larger bound would add default entries to the span
// and the lookups. Ids are the type_key strings; for signpost, table, text, the arrows, brush and
// highlighter the kind here equals their tool_kind. Only the six price, date and sign entries have
// a false first flag, only the eleven Fibonacci, four pitchfork and four Gann entries set the
// second, and only the eleven Patterns entries set the third. Display names can differ from ids:
// "emoji" shows as "Sticker".
constexpr std::array<BuiltinType, 96> table{{
    {"trend_line", "Trend Line", PrimitiveKind::Lines, true, false, false},
    {"horizontal_line", "Horizontal Line", PrimitiveKind::Lines, true, false, false},
    {"vertical_line", "Vertical Line", PrimitiveKind::Lines, true, false, false},
    {"ray", "Ray", PrimitiveKind::Lines, true, false, false},
    {"extended_line", "Extended Line", PrimitiveKind::Lines, true, false, false},
    {"info_line", "Info Line", PrimitiveKind::Lines, true, false, false},
    {"trend_angle", "Trend Angle", PrimitiveKind::Lines, true, false, false},
    {"horizontal_ray", "Horizontal Ray", PrimitiveKind::Lines, true, false, false},
    {"cross_line", "Cross Line", PrimitiveKind::Lines, true, false, false},
    {"parallel_channel", "Parallel Channel", PrimitiveKind::Channels, true, false, false},
    {"regression_trend", "Regression Trend", PrimitiveKind::Channels, true, false, false},
    {"flat_top_bottom", "Flat Top/Bottom", PrimitiveKind::Channels, true, false, false},
    {"disjoint_channel", "Disjoint Channel", PrimitiveKind::Channels, true, false, false},
    {"rectangle", "Rectangle", PrimitiveKind::Shapes, true, false, false},
    {"circle", "Circle", PrimitiveKind::Shapes, true, false, false},
    {"ellipse", "Ellipse", PrimitiveKind::Shapes, true, false, false},
    {"triangle", "Triangle", PrimitiveKind::Shapes, true, false, false},
    {"arc", "Arc", PrimitiveKind::Shapes, true, false, false},
    {"polyline", "Polyline", PrimitiveKind::Shapes, true, false, false},
    {"path", "Path", PrimitiveKind::Shapes, true, false, false},
    {"rotated_rectangle", "Rotated Rectangle", PrimitiveKind::Shapes, true, false, false},
    {"curve", "Curve", PrimitiveKind::Shapes, true, false, false},
    {"double_curve", "Double Curve", PrimitiveKind::Shapes, true, false, false},
    {"fib_retracement", "Fib Retracement", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_trend_extension", "Fib Extension", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_channel", "Fib Channel", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_time_zones", "Fib Time Zones", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_speed_resistance", "Speed Resistance", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_trend_time", "Fib Trend Time", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_circles", "Fib Circles", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_spiral", "Fib Spiral", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_arcs", "Fib Arcs", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_wedge", "Fib Wedge", PrimitiveKind::Fibonacci, true, true, false},
    {"fib_fan", "Fib Fan", PrimitiveKind::Fibonacci, true, true, false},
    {"pitchfork", "Pitchfork", PrimitiveKind::Channels, true, true, false},
    {"schiff_pitchfork", "Schiff Pitchfork", PrimitiveKind::Channels, true, true, false},
    {"modified_schiff", "Modified Schiff", PrimitiveKind::Channels, true, true, false},
    {"inside_pitchfork", "Inside Pitchfork", PrimitiveKind::Channels, true, true, false},
    {"gann_box", "Gann Box", PrimitiveKind::Gann, true, true, false},
    {"gann_square_fixed", "Gann Square Fixed", PrimitiveKind::Gann, true, true, false},
    {"gann_square", "Gann Square", PrimitiveKind::Gann, true, true, false},
    {"gann_fan", "Gann Fan", PrimitiveKind::Gann, true, true, false},
    {"arrow_marker", "Arrow Marker", PrimitiveKind::Annotations, true, false, false},
    {"arrow_line", "Arrow Line", PrimitiveKind::Annotations, true, false, false},
    {"arrow_up", "Arrow Up", PrimitiveKind::Events, true, false, false},
    {"arrow_down", "Arrow Down", PrimitiveKind::Events, true, false, false},
    {"text", "Text", PrimitiveKind::Annotations, true, false, false},
    {"anchored_text", "Anchored Text", PrimitiveKind::Annotations, true, false, false},
    {"note", "Note", PrimitiveKind::Annotations, true, false, false},
    {"price_note", "Price Note", PrimitiveKind::Annotations, false, false, false},
    {"signpost", "Signpost", PrimitiveKind::Annotations, true, false, false},
    {"callout", "Callout", PrimitiveKind::Annotations, true, false, false},
    {"comment", "Comment", PrimitiveKind::Annotations, true, false, false},
    {"price_label", "Price Label", PrimitiveKind::Annotations, false, false, false},
    {"sign", "Sign", PrimitiveKind::Events, false, false, false},
    {"flag", "Flag", PrimitiveKind::Annotations, true, false, false},
    {"table", "Table", PrimitiveKind::Annotations, true, false, false},
    {"xabcd_pattern", "XABCD Pattern", PrimitiveKind::Patterns, true, false, true},
    {"cypher_pattern", "Cypher Pattern", PrimitiveKind::Patterns, true, false, true},
    {"head_shoulders", "Head & Shoulders", PrimitiveKind::Patterns, true, false, true},
    {"abcd_pattern", "ABCD Pattern", PrimitiveKind::Patterns, true, false, true},
    {"triangle_pattern", "Triangle Pattern", PrimitiveKind::Patterns, true, false, true},
    {"three_drives", "Three Drives", PrimitiveKind::Patterns, true, false, true},
    {"elliott_impulse", "Elliott Impulse Wave", PrimitiveKind::Patterns, true, false, true},
    {"elliott_correction", "Elliott Correction", PrimitiveKind::Patterns, true, false, true},
    {"elliott_triangle", "Elliott Triangle", PrimitiveKind::Patterns, true, false, true},
    {"elliott_double_combo", "Elliott Double Combo", PrimitiveKind::Patterns, true, false, true},
    {"elliott_triple_combo", "Elliott Triple Combo", PrimitiveKind::Patterns, true, false, true},
    {"cycle_lines", "Cycle Lines", PrimitiveKind::Measurement, true, false, false},
    {"time_cycles", "Time Cycles", PrimitiveKind::Measurement, true, false, false},
    {"sine_wave", "Sine Wave", PrimitiveKind::Measurement, true, false, false},
    {"long_position", "Long Position", PrimitiveKind::Projection, true, false, false},
    {"short_position", "Short Position", PrimitiveKind::Projection, true, false, false},
    {"forecast", "Forecast", PrimitiveKind::Projection, true, false, false},
    {"bars_pattern", "Bars Pattern", PrimitiveKind::Projection, true, false, false},
    {"price_projection", "Price Projection", PrimitiveKind::Projection, true, false, false},
    {"projection", "Projection", PrimitiveKind::Projection, true, false, false},
    {"anchored_vwap", "Anchored VWAP", PrimitiveKind::Measurement, true, false, false},
    {"fixed_volume_profile", "Fixed Volume Profile", PrimitiveKind::Measurement, true, false, false},
    {"anchored_volume_profile", "Anchored Volume Profile", PrimitiveKind::Measurement, true, false, false},
    {"price_range", "Price Range", PrimitiveKind::Measurement, false, false, false},
    {"date_range", "Date Range", PrimitiveKind::Measurement, false, false, false},
    {"price_date_range", "Price/Date Range", PrimitiveKind::Measurement, false, false, false},
    {"brush", "Brush", PrimitiveKind::Annotations, true, false, false},
    {"highlighter", "Highlighter", PrimitiveKind::Annotations, true, false, false},
    {"image", "Image", PrimitiveKind::Annotations, true, false, false},
    {"emoji", "Sticker", PrimitiveKind::Annotations, true, false, false},
    {"crossover", "Crossover", PrimitiveKind::Events, true, false, false},
    {"breakdown", "Breakdown", PrimitiveKind::Events, true, false, false},
    {"divergence", "Divergence", PrimitiveKind::Events, true, false, false},
    {"pattern_match", "Pattern Match", PrimitiveKind::Events, true, false, false},
    {"zone_event", "Zone Event", PrimitiveKind::Events, true, false, false},
    {"volume_event", "Volume Event", PrimitiveKind::Events, true, false, false},
    {"trend_event", "Trend Event", PrimitiveKind::Events, true, false, false},
    {"momentum_event", "Momentum Event", PrimitiveKind::Events, true, false, false},
    {"custom_event", "Custom Event", PrimitiveKind::Events, true, false, false},
}};

}  // namespace

// The table has static storage, so the span stays valid for the whole program and lists the
// entries in the order they are written.
std::span<const BuiltinType> builtin_types() noexcept { return table; }

// Scans the 96 entries in order with an exact, case-sensitive comparison, so a display name such
// as "Sticker" or an id with different case finds nothing.
const BuiltinType* find_builtin_type(std::string_view type_id) noexcept {
    for (const BuiltinType& type : table) {
        // The first match is returned, and the pointer refers into the static table, so it never
        // dangles.
        if (type.type_id == type_id) return &type;
    }
    // Unknown ids, including the empty string, end here.
    return nullptr;
}

// No entry has an empty display name, so an empty result means the id is not in the table.
std::string_view builtin_display_name(std::string_view type_id) noexcept {
    const BuiltinType* type = find_builtin_type(type_id);
    // An empty view rather than the id itself, so callers cannot mistake an unknown id for a name.
    return type ? type->display_name : std::string_view();
}

}  // namespace mirovak
