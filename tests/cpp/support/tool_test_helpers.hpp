#pragma once
// Drawing tools for tests: created through the registry or their own factory
// (in the colour the expected calls use), drawn through a RecordingContext,
// and their JSON keys listed.
//
//     auto tool = create_tool("fib_fan", {{0, 100}, {10, 200}});   // as a Primitive
//     auto fan = make_tool<FibFan>({{0, 100}, {10, 200}});         // as its record type
//     fan->extend = false;
//     EXPECT_EQ(rendered(*fan), (Calls{...}));
//     expect_renders(cases);   // a table of RenderCase rows

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/registry.hpp"
#include "support/expected_calls.hpp"
#include "support/recording_context.hpp"

namespace mirovak::testing {

using Points = std::vector<PrimitivePoint>;

inline std::unique_ptr<Primitive> create_tool(std::string_view type_id, const Points& points,
                                              std::string_view color = "#2196F3") {
    return PrimitiveRegistry::global().read()->create(type_id, points, color);
}

template <typename Tool>
std::unique_ptr<Tool> make_tool(const Points& points, std::string_view color = "#2196F3") {
    auto tool = Tool::create(points, color);
    return std::unique_ptr<Tool>(static_cast<Tool*>(tool.release()));
}

template <typename Tool>
Tool& as(std::unique_ptr<Primitive>& tool) {
    return static_cast<Tool&>(*tool);
}

// The calls `tool` records on an 800 × 600 area with the identity mapping.
inline Calls rendered(const Primitive& tool, double dpr = 1.0) {
    RecordingContext context;
    context.device_pixel_ratio = dpr;
    tool.render(context, false);
    return context.calls;
}

// One row of a table of drawings: the tool, made afresh, records `expected`
// when drawn at `dpr`.
struct RenderCase {
    const char* name;
    std::function<std::unique_ptr<Primitive>()> tool;
    Calls expected;
    double dpr = 1.0;
};

inline void expect_renders(std::span<const RenderCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rendered(*c.tool(), c.dpr), c.expected);
    }
}

// Gives `tool` the label `content` with the given alignments.
inline void set_label(Primitive& tool, std::string_view content, TextAlign h_align, TextAlign v_align) {
    tool.data_mut().text = PrimitiveText::make(content);
    tool.data_mut().text->h_align = h_align;
    tool.data_mut().text->v_align = v_align;
}

// Without a text, and with an empty one, `tool` has no label to place.
inline void expect_no_anchor_without_text(Primitive& tool, const RenderContext& context) {
    EXPECT_FALSE(tool.text_anchor(context).has_value());
    tool.data_mut().text = PrimitiveText::make("");
    EXPECT_FALSE(tool.text_anchor(context).has_value());
}

// One row of a table of label anchors: the tool, made afresh, has no anchor
// without a text; labelled with these alignments it has `expected`.
struct LabelCase {
    const char* name;
    std::function<std::unique_ptr<Primitive>()> tool;
    TextAlign h_align;
    TextAlign v_align;
    std::optional<TextAnchor> expected;
};

inline void expect_label_anchors(std::span<const LabelCase> cases) {
    RecordingContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tool = c.tool();
        EXPECT_FALSE(tool->text_anchor(context).has_value());
        set_label(*tool, "label", c.h_align, c.v_align);
        EXPECT_EQ(tool->text_anchor(context), c.expected);
    }
}

inline std::vector<std::string> json_keys(const Primitive& tool) {
    std::vector<std::string> keys;
    const auto json = nlohmann::ordered_json::parse(tool.to_json());
    for (const auto& item : json.items()) keys.push_back(item.key());
    return keys;
}

// One row of a table of JSON layouts: the top-level keys of a type, in order.
struct JsonKeysCase {
    std::string_view type_id;
    std::vector<std::string> keys;
};

// Each type, created from no points, writes its keys in order, and its copy
// writes the same JSON.
inline void expect_json_keys(std::span<const JsonKeysCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type_id);
        const auto tool = create_tool(c.type_id, {});
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(json_keys(*tool), c.keys);
        EXPECT_EQ(tool->clone_box()->to_json(), tool->to_json());
    }
}

}  // namespace mirovak::testing
