// What the Chart drawing-tool methods record: the table's type ids against
// the registry, and the points and text each argument shape produces.

#include "python/drawing_tool_methods.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "mirovak/primitives/builtin_types.hpp"

namespace mirovak::python {
namespace {

using Points = std::vector<AnchorPoint>;

// Searches the table by method name and throws std::out_of_range carrying that name, so a misspelt
// method in a case fails at once instead of recording some other tool.
const DrawingToolMethod& method_named(std::string_view name) {
    const auto methods = drawing_tool_methods();
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [&](const DrawingToolMethod& method) { return method.method == name; });
    if (found == methods.end()) throw std::out_of_range(std::string(name));
    return *found;
}

// Checks the whole table: exactly 85 rows, each type id known to the registry, method names and
// type ids each used once, the name equal to the type id except for one row, and ascending order
// by name.
TEST(DrawingToolMethods, EveryMethodRecordsABuiltInTypeAndElevenTypesHaveNone) {
    const auto methods = drawing_tool_methods();
    ASSERT_EQ(methods.size(), 85u);
    std::set<std::string_view> names;
    std::set<std::string_view> recorded;
    for (const DrawingToolMethod& method : methods) {
        EXPECT_NE(find_builtin_type(method.type_id), nullptr) << method.method;
        // set::insert reports false in .second for a name already seen, which flags a duplicate
        // row.
        EXPECT_TRUE(names.insert(method.method).second) << method.method;
        EXPECT_TRUE(recorded.insert(method.type_id).second) << method.type_id;
        // fib_extension is the one row allowed a name that differs from its type id; its id is
        // checked right after the loop.
        if (method.method != "fib_extension") {
            EXPECT_EQ(method.method, method.type_id);
        }
    }
    // The order is plain string_view comparison, so the table must be sorted bytewise by method
    // name.
    EXPECT_TRUE(std::is_sorted(methods.begin(), methods.end(),
                               [](const auto& a, const auto& b) { return a.method < b.method; }));
    EXPECT_EQ(method_named("fib_extension").type_id, "fib_trend_extension");

    // Registry types that no row records; sorting them makes the comparison independent of
    // registry order.
    std::vector<std::string_view> without_method;
    for (const BuiltinType& type : builtin_types()) {
        if (!recorded.contains(type.type_id)) without_method.push_back(type.type_id);
    }
    std::sort(without_method.begin(), without_method.end());
    EXPECT_EQ(without_method,
              (std::vector<std::string_view>{"breakdown", "crossover", "custom_event", "divergence", "emoji", "image",
                                             "momentum_event", "pattern_match", "trend_event", "volume_event",
                                             "zone_event"}));
}

// Each case gives the method, its arguments as passed, and the points expected in the order they
// are recorded.
TEST(DrawingToolMethods, ArgumentsBecomePointsInRecordingOrder) {
    struct Case {
        std::string_view method;
        std::vector<ToolArgument> arguments;
        Points points;
    };
    // A single number fills one coordinate and leaves the other 0: the horizontal line's number is
    // the price at bar 0, the vertical line's is the bar at price 0. The position tools swap their
    // second and third arguments, so for the long position 120 and 90 come out as 90 then 120. A
    // list argument is kept as given: empty gives no points, and the XABCD list keeps its unsorted
    // order.
    const std::vector<Case> cases = {
        {"trend_line", {AnchorPoint{10, 100.5}, AnchorPoint{20, 110}}, {{10.0, 100.5}, {20.0, 110.0}}},
        {"horizontal_line", {105.25}, {{0.0, 105.25}}},
        {"vertical_line", {42.0}, {{42.0, 0.0}}},
        {"fib_extension", {AnchorPoint{1, 2}, AnchorPoint{3, 4}, AnchorPoint{5, 6}}, {{1, 2}, {3, 4}, {5, 6}}},
        // The position tools read entry, stop-loss, take-profit.
        {"long_position", {AnchorPoint{10, 100}, AnchorPoint{20, 120}, AnchorPoint{20, 90}},
         {{10, 100}, {20, 90}, {20, 120}}},
        {"short_position", {AnchorPoint{10, 100}, AnchorPoint{20, 80}, AnchorPoint{20, 110}},
         {{10, 100}, {20, 110}, {20, 80}}},
        {"path", {Points{}}, {}},
        {"xabcd_pattern", {Points{{3, 1}, {1, 3}, {2, 2}}}, {{3, 1}, {1, 3}, {2, 2}}},
        {"circle", {AnchorPoint{5, 50}, AnchorPoint{6, 60}}, {{5, 50}, {6, 60}}},
    };
    // No options are passed, so every recording must carry the row's type id, no text, the same
    // default colour string and the main pane.
    for (const Case& test : cases) {
        const PrimitiveConfig config = record_drawing(method_named(test.method), test.arguments);
        EXPECT_EQ(config.type_id, method_named(test.method).type_id);
        EXPECT_EQ(config.points, test.points) << test.method;
        EXPECT_FALSE(config.text.has_value()) << test.method;
        EXPECT_EQ(config.color, "#2196F3");
        EXPECT_TRUE(std::holds_alternative<MainPane>(config.pane));
    }
}

// A string argument after the anchors becomes the text exactly as given, with the angle brackets
// left unescaped. An empty string stays a present empty text, because comparing an empty optional
// with "" would fail.
TEST(DrawingToolMethods, ContentIsKeptAsTheText) {
    const PrimitiveConfig note = record_drawing(method_named("note"), {AnchorPoint{5, 100}, std::string("buy <here>")});
    EXPECT_EQ(note.points, (Points{{5.0, 100.0}}));
    EXPECT_EQ(note.text, "buy <here>");
    const PrimitiveConfig anchored =
        record_drawing(method_named("anchored_text"), {AnchorPoint{1, 2}, AnchorPoint{3, 4}, std::string()});
    EXPECT_EQ(anchored.points, (Points{{1, 2}, {3, 4}}));
    EXPECT_EQ(anchored.text, "");
}

}  // namespace
}  // namespace mirovak::python
