// Anchor, level and copy plumbing of PrimitiveBase, through small tools of
// each shape: all-or-nothing and prefix anchors, single-axis anchors, full
// level records and bare ratios.
#include "mirovak/primitives/primitive_base.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "mirovak/primitives/lines/horizontal_line.hpp"
#include "mirovak/primitives/lines/trend_line.hpp"
#include "mirovak/primitives/lines/vertical_line.hpp"

namespace mirovak {
namespace {

using Points = std::vector<PrimitivePoint>;

// Three anchors, prefix rule, full level records.
class ForkTool final : public PrimitiveBase<ForkTool> {
public:
    // type_id() reports this key even after data().type_id is overwritten (see the last test), and
    // the default display name "Pitchfork" appears alongside it.
    static constexpr std::string_view type_key = "pitchfork";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Channels;
    // With Prefix, set_points replaces only as many leading anchors as points are given. An empty
    // list changes nothing, and points beyond the third are dropped.
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    // These defaults are what points() returns before any set_points call: {1,10}, {2,20}, {3,30}.
    double bar1 = 1, price1 = 10, bar2 = 2, price2 = 20, bar3 = 3, price3 = 30;
    // Three full records, one per ratio; the levels test expects entry 2 to equal
    // FibLevelConfig::make(1.0).
    std::vector<FibLevelConfig> level_list = level_configs_from_ratios({-1.0, 0.0, 1.0});

    // The array order fixes the order of points(): element i pairs the bar and price members read
    // and written for anchor i.
    static constexpr auto anchor_fields() {
        return std::array{AnchorField<ForkTool>{&ForkTool::bar1, &ForkTool::price1},
                          AnchorField<ForkTool>{&ForkTool::bar2, &ForkTool::price2},
                          AnchorField<ForkTool>{&ForkTool::bar3, &ForkTool::price3}};
    }
    // Because the field holds whole FibLevelConfig records, set_level_configs replaces visibility,
    // colour and style along with the ratio.
    static constexpr auto level_field() { return &ForkTool::level_list; }

    ForkTool() : PrimitiveBase(factory_data("#abc", 2.0)) {}
    // render and text_anchor are empty so that the tool can be built directly; these tests only
    // use anchors, levels and copying.
    void render(RenderContext&, bool) const override {}
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override { return {}; }
    // Exposes the level list under the key "level_configs".
    void visit_fields(FieldVisitor& out) { out.field("level_configs", level_list); }
};

// Bare ratios exposed as level records.
class RatioTool final : public PrimitiveBase<RatioTool> {
public:
    static constexpr std::string_view type_key = "fib_fan";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Fibonacci;

    // Declares no anchor_fields, so this tool carries ratios only, stored as bare doubles rather
    // than records.
    std::vector<double> levels{0.382, 0.618};

    // A level field of doubles makes level_configs build FibLevelConfig::make(r) for each ratio.
    // Writing back keeps only each record's ratio.
    static constexpr auto level_field() { return &RatioTool::levels; }

    RatioTool() : PrimitiveBase(factory_data("#abc", 2.0)) {}
    void render(RenderContext&, bool) const override {}
    std::optional<TextAnchor> text_anchor(const RenderContext&) const override { return {}; }
    void visit_fields(FieldVisitor& out) { out.field("levels", levels); }
};

// Worked through the Prefix rule: {5,50} replaces anchor 1 only. Four points keep the first three.
// translate(1,-10) then adds 1 to each bar and -10 to each price, so {6,60} becomes {7,50}.
TEST(PrimitivePoints, PrefixRuleReplacesOnlyTheGivenAnchors) {
    ForkTool tool;
    tool.set_points(Points{});
    EXPECT_EQ(tool.points(), (Points{{1, 10}, {2, 20}, {3, 30}}));
    tool.set_points(Points{{5, 50}});
    EXPECT_EQ(tool.points(), (Points{{5, 50}, {2, 20}, {3, 30}}));
    tool.set_points(Points{{6, 60}, {7, 70}, {8, 80}, {9, 90}});
    EXPECT_EQ(tool.points(), (Points{{6, 60}, {7, 70}, {8, 80}}));
    tool.translate(1, -10);
    EXPECT_EQ(tool.points(), (Points{{7, 50}, {8, 60}, {9, 70}}));
}

// TrendLine needs both anchors. One point or none leaves {1,10},{2,20} untouched, and a third
// point is ignored. translate(-5,0.5) turns {5,50} into {0,50.5}.
TEST(PrimitivePoints, AllOrNothingRuleNeedsEveryAnchor) {
    auto tool = TrendLine::create(Points{{1, 10}, {2, 20}}, "#000");
    tool->set_points(Points{{5, 50}});
    EXPECT_EQ(tool->points(), (Points{{1, 10}, {2, 20}}));
    tool->set_points(Points{});
    EXPECT_EQ(tool->points(), (Points{{1, 10}, {2, 20}}));
    tool->set_points(Points{{5, 50}, {6, 60}, {7, 70}});
    EXPECT_EQ(tool->points(), (Points{{5, 50}, {6, 60}}));
    tool->translate(-5, 0.5);
    EXPECT_EQ(tool->points(), (Points{{0, 50.5}, {1, 60.5}}));
}

// The horizontal line keeps only a price, so its bar reads back as 0 even after translate(3,2):
// 55.5+2 gives 57.5. The vertical line keeps only a bar: 7+3 gives 10, and its price stays 0. It
// takes the bar of the first point only.
TEST(PrimitivePoints, SingleAxisToolsUseOnlyTheirAxis) {
    auto horizontal = HorizontalLine::create(Points{{3, 4}}, "#000");
    EXPECT_EQ(horizontal->points(), (Points{{0, 4}}));
    horizontal->set_points(Points{{7, 55.5}});
    horizontal->translate(3, 2);
    EXPECT_EQ(horizontal->points(), (Points{{0, 57.5}}));
    EXPECT_EQ(static_cast<const HorizontalLine&>(*horizontal).price, 57.5);

    auto vertical = VerticalLine::create(Points{{3, 4}}, "#000");
    EXPECT_EQ(vertical->points(), (Points{{3, 0}}));
    vertical->set_points(Points{{7, 55.5}, {8, 1}});
    vertical->translate(3, 2);
    EXPECT_EQ(vertical->points(), (Points{{10, 0}}));
}

// level_configs hands out a copy inside an optional. Setting a one-record list or an empty list
// replaces the list whole and returns true.
TEST(PrimitiveLevels, FullRecordsAreCopiedOutAndReplacedWhole) {
    ForkTool tool;
    auto levels = tool.level_configs();
    ASSERT_TRUE(levels.has_value());
    ASSERT_EQ(levels->size(), 3u);
    EXPECT_EQ((*levels)[2], FibLevelConfig::make(1.0));

    FibLevelConfig hidden = FibLevelConfig::make(0.5);
    hidden.visible = false;
    hidden.color = "#f00";
    EXPECT_TRUE(tool.set_level_configs({hidden}));
    EXPECT_EQ(tool.level_configs(), std::vector<FibLevelConfig>{hidden});
    EXPECT_TRUE(tool.set_level_configs({}));
    EXPECT_EQ(tool.level_configs(), std::vector<FibLevelConfig>{});
}

// A styled record at 2.0 comes back as plain make(2.0), because the dash style has nowhere to live
// in a vector of doubles.
TEST(PrimitiveLevels, RatiosGoOutAsDefaultRecordsAndComeBackAsLevels) {
    RatioTool tool;
    EXPECT_EQ(tool.level_configs(),
              (std::vector<FibLevelConfig>{FibLevelConfig::make(0.382), FibLevelConfig::make(0.618)}));
    FibLevelConfig styled = FibLevelConfig::make(2.0);
    styled.style = "dashed";
    EXPECT_TRUE(tool.set_level_configs({styled, FibLevelConfig::make(-1.0)}));
    EXPECT_EQ(tool.levels, (std::vector<double>{2.0, -1.0}));
    EXPECT_EQ(tool.level_configs()->front(), FibLevelConfig::make(2.0));
}

// TrendLine has no level field, so reading gives nullopt and writing fails even for an empty list.
TEST(PrimitiveLevels, ToolsWithoutLevelsRefuse) {
    auto tool = TrendLine::create({}, "#000");
    EXPECT_FALSE(tool->level_configs().has_value());
    EXPECT_FALSE(tool->set_level_configs({FibLevelConfig::make(1.0)}));
    EXPECT_FALSE(tool->set_level_configs({}));
}

// The copy is changed in text, in its first anchor and in its levels. The original must keep
// "label", {1,10} and three levels, which shows that clone_box shares none of them.
TEST(PrimitiveCopy, CloneIsADeepIndependentCopy) {
    ForkTool tool;
    tool.data_mut().text = PrimitiveText::make("label");
    tool.data_mut().color.fill = "#eee";
    const auto copy = tool.clone_box();
    EXPECT_EQ(copy->to_json(), tool.to_json());
    EXPECT_EQ(copy->type_id(), "pitchfork");

    copy->data_mut().text->content = "changed";
    copy->set_points(Points{{0, 0}});
    copy->set_level_configs({});
    EXPECT_EQ(tool.data().text->content, "label");
    EXPECT_EQ(tool.points().front(), (PrimitivePoint{1, 10}));
    EXPECT_EQ(tool.level_configs()->size(), 3u);
}

// type_id comes from the static key, while display_name is read from the stored data, so only the
// display name follows edits.
TEST(PrimitiveCopy, TypeIdIsFixedWhileDisplayNameIsStored) {
    ForkTool tool;
    EXPECT_EQ(tool.display_name(), "Pitchfork");
    tool.data_mut().type_id = "other";
    tool.data_mut().display_name = "Mine";
    EXPECT_EQ(tool.type_id(), "pitchfork");
    EXPECT_EQ(tool.display_name(), "Mine");
}

}  // namespace
}  // namespace mirovak
