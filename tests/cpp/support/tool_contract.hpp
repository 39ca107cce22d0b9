#pragma once
// Checks every drawing tool type must pass whatever its family: creation
// through the registry from any point list, identity, JSON envelope, deep
// copies, and drawing degenerate input without failing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/primitives/registry.hpp"
#include "support/recording_context.hpp"

namespace mirovak::testing {

// `has_levels`: the type keeps configurable levels (level_configs present,
// set_level_configs accepted); otherwise it has none.
inline void expect_tool_contract(std::string_view type_id, bool has_levels = false) {
    SCOPED_TRACE(type_id);
    const BuiltinType* row = find_builtin_type(type_id);
    ASSERT_NE(row, nullptr);
    const auto registry = PrimitiveRegistry::global().read();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<PrimitivePoint>> point_lists{
        {},
        {{5, 100}},
        {{1, 10}, {2, 20}, {3, 15}, {4, 25}, {5, 5}, {6, 30}, {7, 12}, {8, 40}, {9, 1}, {10, 2}},
        {{nan, nan}, {nan, 1}, {1, nan}},
        {{1e308, -1e308}, {-1e308, 1e308}, {0, 0}},
    };
    for (const auto& points : point_lists) {
        auto tool = registry->create(type_id, points, "#FF0000");
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->type_id(), type_id);
        EXPECT_EQ(tool->kind(), row->kind);
        EXPECT_EQ(tool->data().type_id, type_id);
        EXPECT_EQ(tool->data().color, PrimitiveColor::make("#FF0000"));
        EXPECT_EQ(tool->level_configs().has_value(), has_levels);
        EXPECT_EQ(tool->set_level_configs({FibLevelConfig::make(0.5)}), has_levels);

        const std::string json = tool->to_json();
        const auto parsed = nlohmann::ordered_json::parse(json);
        EXPECT_EQ(parsed.begin().key(), "data");
        EXPECT_EQ(parsed["data"]["type_id"], type_id);
        const auto copy = tool->clone_box();
        EXPECT_EQ(copy->to_json(), json);
        const std::optional<PrimitiveText> factory_text = tool->data().text;

        RecordingContext context;
        tool->render(context, false);
        tool->data_mut().text = PrimitiveText::make("a & <b> \"c\" \x01");
        (void)tool->text_anchor(context);
        copy->translate(nan, 1.0);
        copy->render(context, false);
        (void)copy->to_json();
        // Copies are independent.
        EXPECT_EQ(copy->data().text, factory_text);
    }
}

}  // namespace mirovak::testing
