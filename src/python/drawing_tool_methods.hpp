/*
 * A constexpr table of 85 rows maps each drawing method of Chart to its docstring, registry type
 * id and a shared ToolSignature. The signature describes the parameters. record_drawing turns a
 * call's converted arguments into a PrimitiveConfig: it visits the parameters in record_order,
 * flattens points, prices and bar indices into one AnchorPoint list, and keeps the Content
 * argument as the text. The arguments must arrive in parameter order, each holding the variant
 * alternative its kind expects.
 */
#pragma once
// The drawing-tool methods of Chart, one row per method: its name, docstring,
// the registry type id it records and the shape of its arguments. Each call
// only records a PrimitiveConfig; the tool is created when the chart renders.
// Free of the binding layer, so the recording can be checked from C++.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "mirovak/model/config.hpp"

namespace mirovak::python {

// The kind decides which ToolArgument alternative is expected and how record_drawing turns it into
// points.
enum class ToolArgumentKind : std::uint8_t {
    Point,     // a (bar, price) tuple, recorded as one point
    Points,    // a sequence of points, recorded unchanged
    Price,     // recorded as the point (0, price)
    BarIndex,  // recorded as the point (bar_index, 0)
    Content,   // stored as the configuration's text
};

struct ToolParameter {
    const char* name = nullptr;
    ToolArgumentKind kind = ToolArgumentKind::Point;
};

// A method's parameters, and the order in which the arguments are recorded
// (parameter indices; the parameter order unless stated).
struct ToolSignature {
    // Only the first count entries are real; the rest stay default-initialized.
    std::array<ToolParameter, 3> parameters{};
    std::size_t count = 0;
    // record_order[position] is an index into both parameters and the arguments; the default keeps
    // parameter order.
    std::array<std::uint8_t, 3> record_order{0, 1, 2};

    // Trimmed to count, so unused slots never reach callers.
    constexpr std::span<const ToolParameter> list() const { return {parameters.data(), count}; }
};

namespace tool_signatures {
using enum ToolArgumentKind;
// One list parameter, so methods such as brush or polyline take any number of points.
inline constexpr ToolSignature points{{{{"points", Points}}}, 1};
inline constexpr ToolSignature position{{{{"position", Point}}}, 1};
// The text is stored apart from the points, so the points list holds only the position.
inline constexpr ToolSignature position_content{{{{"position", Point}, {"content", Content}}}, 2};
inline constexpr ToolSignature start_end{{{{"start", Point}, {"end", Point}}}, 2};
inline constexpr ToolSignature center_edge{{{{"center", Point}, {"edge", Point}}}, 2};
inline constexpr ToolSignature two_points{{{{"p1", Point}, {"p2", Point}}}, 2};
inline constexpr ToolSignature two_points_content{{{{"p1", Point}, {"p2", Point}, {"content", Content}}}, 3};
inline constexpr ToolSignature three_points{{{{"p1", Point}, {"p2", Point}, {"p3", Point}}}, 3};
// For example, horizontal_line with price 101.5 records the single point (0, 101.5).
inline constexpr ToolSignature price{{{{"price", Price}}}, 1};
// For example, vertical_line with bar_index 20 records the single point (20, 0).
inline constexpr ToolSignature bar_index{{{{"bar_index", BarIndex}}}, 1};
// The position tools read their points as entry, stop-loss, take-profit.
inline constexpr ToolSignature trade_position{{{{"entry", Point}, {"tp", Point}, {"sl", Point}}}, 3, {0, 2, 1}};
}  // namespace tool_signatures

// method is the Python attribute name and type_id is the recorded registry id. They are equal in
// every row except fib_extension, which records fib_trend_extension. signature points into
// tool_signatures, which has static storage.
struct DrawingToolMethod {
    std::string_view method;
    const char* docstring;
    std::string_view type_id;
    const ToolSignature* signature;
};

namespace detail {
namespace s = tool_signatures;
// The row count is fixed by the array type, so adding a row means raising 85. Rows are sorted by
// method name.
inline constexpr std::array<DrawingToolMethod, 85> drawing_tool_methods{{
    {"abcd_pattern", "ABCD Pattern", "abcd_pattern", &s::points},
    {"anchored_text", "Anchored text", "anchored_text", &s::two_points_content},
    {"anchored_volume_profile", "Anchored volume profile", "anchored_volume_profile", &s::two_points},
    {"anchored_vwap", "Anchored VWAP", "anchored_vwap", &s::position},
    {"arc", "Arc", "arc", &s::three_points},
    {"arrow_down", "Arrow down", "arrow_down", &s::position},
    {"arrow_line", "Arrow line", "arrow_line", &s::two_points},
    {"arrow_marker", "Arrow marker", "arrow_marker", &s::two_points},
    {"arrow_up", "Arrow up", "arrow_up", &s::position},
    {"bars_pattern", "Bars pattern", "bars_pattern", &s::two_points},
    {"brush", "Brush", "brush", &s::points},
    {"callout", "Callout", "callout", &s::position_content},
    {"circle", "Circle", "circle", &s::center_edge},
    {"comment", "Comment", "comment", &s::position_content},
    {"cross_line", "Cross line at position", "cross_line", &s::position},
    {"curve", "Curve", "curve", &s::points},
    {"cycle_lines", "Cycle lines", "cycle_lines", &s::two_points},
    {"cypher_pattern", "Cypher Pattern", "cypher_pattern", &s::points},
    {"date_range", "Date range", "date_range", &s::two_points},
    {"disjoint_channel", "Disjoint channel", "disjoint_channel", &s::points},
    {"double_curve", "Double curve", "double_curve", &s::points},
    {"elliott_correction", "Elliott Correction Wave", "elliott_correction", &s::points},
    {"elliott_double_combo", "Elliott Double Combo", "elliott_double_combo", &s::points},
    {"elliott_impulse", "Elliott Impulse Wave", "elliott_impulse", &s::points},
    {"elliott_triangle", "Elliott Triangle", "elliott_triangle", &s::points},
    {"elliott_triple_combo", "Elliott Triple Combo", "elliott_triple_combo", &s::points},
    {"ellipse", "Ellipse", "ellipse", &s::center_edge},
    {"extended_line", "Extended line (infinite in both directions)", "extended_line", &s::two_points},
    {"fib_arcs", "Fibonacci arcs", "fib_arcs", &s::two_points},
    {"fib_channel", "Fibonacci channel", "fib_channel", &s::three_points},
    {"fib_circles", "Fibonacci circles", "fib_circles", &s::two_points},
    {"fib_extension", "Fibonacci extension", "fib_trend_extension", &s::three_points},
    {"fib_fan", "Fibonacci fan", "fib_fan", &s::two_points},
    {"fib_retracement", "Fibonacci retracement", "fib_retracement", &s::two_points},
    {"fib_speed_resistance", "Fibonacci speed/resistance", "fib_speed_resistance", &s::two_points},
    {"fib_spiral", "Fibonacci spiral", "fib_spiral", &s::two_points},
    {"fib_time_zones", "Fibonacci time zones", "fib_time_zones", &s::two_points},
    {"fib_trend_time", "Fibonacci trend time", "fib_trend_time", &s::three_points},
    {"fib_wedge", "Fibonacci wedge", "fib_wedge", &s::two_points},
    {"fixed_volume_profile", "Fixed volume profile", "fixed_volume_profile", &s::two_points},
    {"flag", "Flag", "flag", &s::position},
    {"flat_top_bottom", "Flat top/bottom channel", "flat_top_bottom", &s::three_points},
    {"forecast", "Forecast", "forecast", &s::two_points},
    {"gann_box", "Gann Box", "gann_box", &s::two_points},
    {"gann_fan", "Gann Fan", "gann_fan", &s::two_points},
    {"gann_square", "Gann Square", "gann_square", &s::two_points},
    {"gann_square_fixed", "Gann Square Fixed", "gann_square_fixed", &s::two_points},
    {"head_shoulders", "Head and Shoulders", "head_shoulders", &s::points},
    {"highlighter", "Highlighter", "highlighter", &s::points},
    {"horizontal_line", "Horizontal line at price level", "horizontal_line", &s::price},
    {"horizontal_ray", "Horizontal ray", "horizontal_ray", &s::two_points},
    {"info_line", "Info line with measurements", "info_line", &s::two_points},
    {"inside_pitchfork", "Inside Pitchfork", "inside_pitchfork", &s::three_points},
    {"long_position", "Long position", "long_position", &s::trade_position},
    {"modified_schiff", "Modified Schiff Pitchfork", "modified_schiff", &s::three_points},
    {"note", "Note", "note", &s::position_content},
    {"parallel_channel", "Parallel channel", "parallel_channel", &s::three_points},
    {"path", "Path (closed polygon)", "path", &s::points},
    {"pitchfork", "Pitchfork", "pitchfork", &s::three_points},
    {"polyline", "Polyline", "polyline", &s::points},
    {"price_date_range", "Price and date range", "price_date_range", &s::two_points},
    {"price_label", "Price label", "price_label", &s::position},
    {"price_note", "Price note", "price_note", &s::position_content},
    {"price_projection", "Price projection", "price_projection", &s::three_points},
    {"price_range", "Price range", "price_range", &s::two_points},
    {"projection", "Projection", "projection", &s::two_points},
    {"ray", "Ray from p1 through p2", "ray", &s::two_points},
    {"rectangle", "Rectangle", "rectangle", &s::two_points},
    {"regression_trend", "Regression trend channel", "regression_trend", &s::two_points},
    {"rotated_rectangle", "Rotated rectangle", "rotated_rectangle", &s::three_points},
    {"schiff_pitchfork", "Schiff Pitchfork", "schiff_pitchfork", &s::three_points},
    {"short_position", "Short position", "short_position", &s::trade_position},
    {"sign", "Sign", "sign", &s::position},
    {"signpost", "Signpost", "signpost", &s::position_content},
    {"sine_wave", "Sine wave", "sine_wave", &s::two_points},
    {"table", "Table", "table", &s::position},
    {"text", "Text annotation", "text", &s::position_content},
    {"three_drives", "Three Drives", "three_drives", &s::points},
    {"time_cycles", "Time cycles", "time_cycles", &s::two_points},
    {"trend_angle", "Trend angle", "trend_angle", &s::two_points},
    {"trend_line", "Trend line between two points", "trend_line", &s::start_end},
    {"triangle", "Triangle", "triangle", &s::three_points},
    {"triangle_pattern", "Triangle Pattern", "triangle_pattern", &s::three_points},
    {"vertical_line", "Vertical line at bar index", "vertical_line", &s::bar_index},
    {"xabcd_pattern", "XABCD Pattern", "xabcd_pattern", &s::points},
}};
}  // namespace detail

// The methods in registration order.
constexpr std::span<const DrawingToolMethod> drawing_tool_methods() { return detail::drawing_tool_methods; }

// One converted argument: a point, a point list, a number (price or bar
// index) or a text.
using ToolArgument = std::variant<AnchorPoint, std::vector<AnchorPoint>, double, std::string>;

// The configuration a call records from its converted arguments (given in
// parameter order).
inline PrimitiveConfig record_drawing(const DrawingToolMethod& method, std::vector<ToolArgument> arguments) {
    // Every table row has a non-null signature.
    const ToolSignature& signature = *method.signature;
    std::vector<AnchorPoint> points;
    std::optional<std::string> text;
    // For long_position, record_order {0, 2, 1} visits entry, sl and tp, so the points are
    // recorded in the order entry, stop-loss, take-profit even though tp is the second parameter.
    for (std::size_t position = 0; position < signature.count; ++position) {
        const std::size_t index = signature.record_order[position];
        // at() throws std::out_of_range when fewer arguments were given than the index needs.
        ToolArgument& argument = arguments.at(index);
        // The kind is looked up by parameter index, not by position, so a reordered signature
        // still pairs each argument with its own kind.
        switch (signature.parameters[index].kind) {
            // std::get throws std::bad_variant_access when the argument holds a different
            // alternative than the kind expects.
            case ToolArgumentKind::Point: points.push_back(std::get<AnchorPoint>(argument)); break;
            case ToolArgumentKind::Points: {
                auto& list = std::get<std::vector<AnchorPoint>>(argument);
                // The list is appended in the order given; an empty list adds nothing.
                points.insert(points.end(), list.begin(), list.end());
                break;
            }
            case ToolArgumentKind::Price: points.emplace_back(0.0, std::get<double>(argument)); break;
            case ToolArgumentKind::BarIndex: points.emplace_back(std::get<double>(argument), 0.0); break;
            // arguments is taken by value, so moving the string out of it is fine. Each signature
            // in the table has at most one Content parameter.
            case ToolArgumentKind::Content: text = std::move(std::get<std::string>(argument)); break;
        }
    }
    PrimitiveConfig config = PrimitiveConfig::make(std::string(method.type_id), std::move(points));
    // text stays empty for signatures with no Content parameter.
    config.text = std::move(text);
    return config;
}

}  // namespace mirovak::python
