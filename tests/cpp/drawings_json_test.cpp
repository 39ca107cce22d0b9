// Drawings written as JSON and read back: every registered type, styled and
// with every own field changed from its default, survives a save and load
// into a fresh chart with the same bars (same JSON, byte-identical render);
// bad text is refused whole with its position or field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mirovak/model/chart.hpp"
#include "mirovak/model/drawings.hpp"
#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/primitives/fields/field_visitor.hpp"
#include "mirovak/primitives/fields/tool_options.hpp"
#include "mirovak/render/chart_renderer.hpp"

namespace mirovak {
namespace {

// Sixty bars whose middle value follows 100 + 12·sin(i/6), with timestamps stepping by 86400. The
// next four values lie at −1, +2.5, −2.5 and +1 around the middle, and the volume cycles through
// nine values, e.g. i=0 gives 99, 102.5, 97.5, 101 and volume 1000.
std::vector<Bar> swing_bars() {
    std::vector<Bar> bars;
    for (int i = 0; i < 60; ++i) {
        const double middle = 100 + 12 * std::sin(i / 6.0);
        bars.push_back({1700000000 + i * 86400LL, middle - 1, middle + 2.5, middle - 2.5, middle + 1,
                        1000.0 + 37 * (i % 9)});
    }
    return bars;
}

// Moves every own field that is not an anchor away from its value: numbers
// grow, switches flip, names step to the next name, texts and lists grow.
class FieldChanger final : public FieldVisitor {
protected:
    // Anchor values are left alone, so the drawing's points stay where they are. Every other
    // number maps to x·1.5+1.25, e.g. 2 becomes 4.25 and 0 becomes 1.25.
    void visit_double(std::string_view, double& value, bool anchor) override {
        if (!anchor) value = value * 1.5 + 1.25;
    }
    void visit_bool(std::string_view, bool& value) override { value = !value; }
    // Steps up by one, or down by one when already at max, so the value never goes past the upper
    // bound; the lower bound is not consulted.
    void visit_signed(std::string_view, std::int64_t& value, std::int64_t, std::int64_t max) override {
        value = value < max ? value + 1 : value - 1;
    }
    void visit_unsigned(std::string_view, std::uint64_t& value, std::uint64_t max) override {
        value = value < max ? value + 1 : value - 1;
    }
    // The appended suffix has non-ASCII characters, so saving and loading must carry UTF-8 text
    // intact.
    void visit_string(std::string_view, std::string& value) override { value += " édité"; }
    // Each optional flips its presence: a held value is cleared, and an empty one gets a fixed
    // value.
    void visit_optional_string(std::string_view, std::optional<std::string>& value) override {
        value = value ? std::nullopt : std::optional<std::string>("#123456");
    }
    void visit_optional_double(std::string_view, std::optional<double>& value) override {
        value = value ? std::nullopt : std::optional(3.5);
    }
    void visit_optional_unsigned(std::string_view, std::optional<std::uint64_t>& value) override {
        value = value ? std::nullopt : std::optional<std::uint64_t>(7);
    }
    // The range is set to {1, 5} whatever it held before, so a range already equal to that stays
    // unchanged.
    void visit_optional_range(std::string_view, std::optional<std::pair<std::uint32_t, std::uint32_t>>& range) override {
        range = std::pair<std::uint32_t, std::uint32_t>{1, 5};
    }
    void visit_numbers(std::string_view, std::vector<double>& values) override { values.push_back(0.5); }
    // The embedded double quotes make the row check string escaping in the saved JSON.
    void visit_text_rows(std::string_view, std::vector<std::vector<std::string>>& rows) override {
        rows.push_back({"A \"quoted\"", "1.5"});
    }
    // Point lists are not touched, because the anchors come from the points given to
    // styled_drawing.
    void visit_points(std::string_view, std::size_t, const std::function<std::size_t(std::size_t)>&,
                      const std::function<PrimitivePoint&(std::size_t)>&) override {}
    // Moves to the next distinct name after the current one, wrapping around: with names a, b, c,
    // current c selects a. The index is then looked up from that name. A type with one distinct
    // name keeps it, and an unmatched current name leaves the index as it was.
    void visit_choice(std::string_view, std::size_t& index, std::string_view current,
                      const ChoiceTable& table) override {
        const ChoiceNames& names = table();
        for (std::size_t i = 0; i < names.distinct.size(); ++i) {
            if (names.distinct[i] == current) {
                index = *names.find(names.distinct[(i + 1) % names.distinct.size()]);
                return;
            }
        }
    }
    // Visits the nested record with this same changer, so fields at every depth change.
    void visit_record(std::string_view, const Fields& fields) override { fields(*this); }
    // An absent optional record is made present before its fields are changed, so its contents end
    // up in the saved text.
    void visit_optional_record(std::string_view, bool, const std::function<void(bool)>& set_present,
                               const Fields& fields) override {
        set_present(true);
        fields(*this);
    }
    // Grows the list by one element, then changes every element including the new one at index
    // size (hence <=).
    void visit_record_list(std::string_view, std::size_t size, const std::function<void(std::size_t)>& resize,
                           const std::function<void(std::size_t, FieldVisitor&)>& element) override {
        resize(size + 1);
        for (std::size_t i = 0; i <= size; ++i) element(i, *this);
    }
    // Selects the alternative two places further on, wrapping around, then changes its fields.
    // With exactly two alternatives, (index+2)%2 gives back the same one.
    void visit_tagged(std::string_view, std::size_t index, std::span<const TaggedAlternative> alternatives,
                      const std::function<void(std::size_t)>& select, const Fields& fields) override {
        select((index + 2) % alternatives.size());
        fields(*this);
    }
};

// A drawing of the type styled through options, then every own field changed.
PrimitiveConfig changed_drawing(std::string_view type_id) {
    // Five distinct anchors plus shared styling through options. The label includes <, & and > so
    // escaping is exercised too.
    PrimitiveConfig config = styled_drawing(
        type_id, {{8, 95}, {20, 110}, {33, 101}, {41, 108}, {50, 97}},
        R"({"color":"#e91e63","width":3,"style":"dashed","text":"Label <&>","font_size":11})", std::nullopt);
    // The changer works on a clone, so config.tool keeps the original points to compare against.
    std::unique_ptr<Primitive> tool = config.tool->clone_box();
    FieldChanger changer;
    tool->visit_own_fields(changer);
    // Fields that are not visited as anchors must not hold the points.
    EXPECT_EQ(tool->points(), config.tool->points()) << "a field not marked as an anchor moved a point";
    // The changed clone replaces the styled tool only after the points check.
    config.tool = std::move(tool);
    return config;
}

// A 900×500 chart on the swing bars. Each drawing is moved in through the rvalue primitive(), and
// the returned chart replaces the old one.
Chart chart_with(std::vector<PrimitiveConfig> drawings) {
    Chart chart = Chart::make(900, 500).with_bars(swing_bars());
    for (PrimitiveConfig& drawing : drawings) chart = std::move(chart).primitive(std::move(drawing));
    return chart;
}

// For every registered type: change every own field, save the chart's drawings, load them into a
// new chart with the same bars, and require the same JSON and the same SVG.
TEST(DrawingsJson, EveryTypeChangedFromItsDefaultsSurvivesSaveAndLoad) {
    for (const BuiltinType& type : builtin_types()) {
        SCOPED_TRACE(std::string(type.type_id));
        const PrimitiveConfig drawing = changed_drawing(type.type_id);
        // A drawing of the same type with two points and empty options, serialised only to prove
        // the changed one differs from it.
        const std::string plain = drawings_json(std::vector{styled_drawing(type.type_id, {{8, 95}, {20, 110}}, "{}", std::nullopt)});
        const Chart original = chart_with({drawing});
        const std::string saved = drawings_json(original.primitives);
        ASSERT_NE(saved, plain) << "the changed drawing must differ from the default one";

        // The loaded chart gets only the bars and what the JSON carried, so any state that saving
        // drops would show up in the render.
        const Chart loaded = chart_with(read_drawings_json(saved));
        // Saving the loaded drawings must reproduce the saved string byte for byte.
        EXPECT_EQ(drawings_json(loaded.primitives), saved);
        EXPECT_EQ(ChartRenderer::render_svg(loaded), ChartRenderer::render_svg(original));
    }
}

TEST(DrawingsJson, ToolMethodDrawingsAndPanesSurviveSaveAndLoad) {
    // Recorded as the tool methods do (type id, points, text), one with the
    // type's default label, and one on a separate pane.
    PrimitiveConfig note = PrimitiveConfig::make("note", {{5, 100}});
    note.text = "Buy the dip";
    PrimitiveConfig flag = PrimitiveConfig::make("flag", {{9, 104}});
    PrimitiveConfig line = PrimitiveConfig::make("trend_line", {{2, 96}, {30, 112}});
    // The trend line goes to sub pane 0, which exists only because of the separate-pane indicator
    // added below.
    line.pane = SubPane{0};
    Indicator pane_indicator = Indicator::make("rsi_14", "RSI 14");
    pane_indicator.placement = SeparatePanePlacement{0.2};
    // The indicator is not part of drawings_json, so the loaded chart below must add it again to
    // render the same.
    const Chart original = chart_with({note, flag, line}).indicator(pane_indicator);
    const std::string saved = drawings_json(original.primitives);
    // The sub pane is written as "pane_id":0.
    EXPECT_NE(saved.find(R"("pane_id":0)"), std::string::npos);

    const std::vector<PrimitiveConfig> read = read_drawings_json(saved);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].text, "Buy the dip");
    EXPECT_EQ(read[1].text, std::nullopt);  // the flag's own default label is not shown
    EXPECT_TRUE(std::holds_alternative<SubPane>(read[2].pane));
    const Chart loaded = chart_with(read).indicator(pane_indicator);
    EXPECT_EQ(ChartRenderer::render_svg(loaded), ChartRenderer::render_svg(original));
}

// Each malformed text must raise DrawingsJsonError whose message contains the expected piece,
// which names the byte position, the drawing index, or the field path.
TEST(DrawingsJson, BadTextIsRefusedWithItsPositionOrField) {
    const std::string good = drawings_json(std::vector{PrimitiveConfig::make("trend_line", {{1, 2}, {3, 4}})});
    // Drops the first and last characters of the one-element array, leaving the record's object
    // text to splice into new arrays.
    const std::string record = good.substr(1, good.size() - 2);
    // Returns the DrawingsJsonError message, or "no error" when reading succeeds; an exception of
    // any other type escapes and fails the test.
    const auto message = [](const std::string& text) {
        try {
            read_drawings_json(text);
        } catch (const DrawingsJsonError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    struct Case {
        std::string text;
        std::string expected;
    };
    // The first text ends right after the comma, so the expected byte is record.size()+2, which is
    // the full length of the text. Later cases show the message naming the drawing index, the type
    // id once it is known, the member path such as level_configs[1].visible, and the valid names
    // for an unknown one.
    const std::vector<Case> cases = {
        {"[" + record + ",", "invalid JSON at byte " + std::to_string(record.size() + 2) + ": syntax error while parsing value - unexpected end of input"},
        {R"({"data":{}})", "expected a JSON array"},
        {"[" + record + ",3]", "drawing 1: expected an object"},
        {"[" + record + R"(,{"bar1":1}])", "drawing 1: missing the \"data\" object"},
        {R"([{"data":{"type_id":"trend_lines"}}])", "drawing 0: data.type_id: unknown type \"trend_lines\""},
        {R"([{"data":{"type_id":"trend_line","width":"wide"}}])", "drawing 0 (trend_line): data.width: expected a number, got a string"},
        {R"([{"data":{"type_id":"trend_line","style":"wavy"}}])", "data.style: unknown name \"wavy\"; expected one of \"solid\", \"dotted\", \"dashed\", \"largedashed\", \"sparsedotted\""},
        {R"([{"data":{"type_id":"trend_line"},"extend":"Up"}])", "extend: unknown name \"Up\""},
        {R"([{"data":{"type_id":"fib_retracement"},"level_configs":[{"level":0.5},{"visible":1}]}])", "level_configs[1].visible: expected a boolean, got an integer"},
        {R"([{"data":{"type_id":"fixed_volume_profile"},"rows":-3}])", "rows: integer out of range"},
        {R"([{"data":{"type_id":"brush"},"points":[[1,2],[3]]}])", "points[1]: expected [bar, price]"},
        {R"([{"data":{"type_id":"custom_event"},"style":{"hexagon":{}}}])", "style: unknown name \"hexagon\""},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text);
        // Only a substring is required, so some cases check just the end of the message.
        EXPECT_NE(message(item.text).find(item.expected), std::string::npos) << message(item.text);
    }
}

// Unknown members, "comment" inside data and "note" at the top level, are ignored. bar1/price1 and
// bar2/price2 become the two points, and fields not given keep the type's defaults.
TEST(DrawingsJson, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped) {
    const auto drawings = read_drawings_json(
        R"([{"data":{"type_id":"trend_line","comment":"mine"},"bar1":3,"price1":90,"bar2":9,"price2":99,"note":1}])");
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].type_id, "trend_line");
    EXPECT_EQ(drawings[0].points, (std::vector<AnchorPoint>{{3, 90}, {9, 99}}));
    EXPECT_EQ(drawings[0].tool->data().color.stroke, "#2196F3");
    EXPECT_EQ(drawings[0].tool->data().display_name, "Trend Line");
}

TEST(ToolOptions, ErrorsNameTheOptionAndUnknownOnesListTheValidOnes) {
    // Returns the error's kind and message. When nothing is thrown it returns BadValue with the
    // message "no error".
    const auto error_of = [](std::string_view type_id, std::string_view options) {
        try {
            styled_drawing(type_id, {{1, 100}, {5, 110}}, options, std::nullopt);
        } catch (const ToolOptionError& error) {
            return std::pair{error.kind(), std::string(error.what())};
        }
        return std::pair{ToolOptionError::Kind::BadValue, std::string("no error")};
    };
    using Kind = ToolOptionError::Kind;
    const auto [unknown_kind, unknown] = error_of("trend_line", R"({"rows":3})");
    EXPECT_EQ(unknown_kind, Kind::UnknownOption);
    // The message lists the type's valid options in a fixed order.
    EXPECT_EQ(unknown, "'trend_line' has no option 'rows'; valid options: color, width, style, text, font_size, "
                       "fill, extend, show_price_labels");
    EXPECT_EQ(error_of("trend_line", R"({"bar1":3})").first, Kind::UnknownOption);  // anchors come from points
    EXPECT_EQ(error_of("fixed_volume_profile", R"({"rows":"many"})"),
              std::pair(Kind::WrongType, std::string("option 'rows': expected an integer, got a string")));
    // A numeric string is not converted: width "3" is a wrong type, reported as "got str".
    EXPECT_EQ(error_of("trend_line", R"({"width":"3"})"),
              std::pair(Kind::WrongType, std::string("option 'width': expected a finite number, got str")));
    EXPECT_EQ(error_of("trend_line", R"({"style":"wavy"})").first, Kind::BadValue);
    // An explicit null for a number counts as a wrong type, not as a missing option.
    EXPECT_EQ(error_of("regression_trend", R"({"std_dev_mult":null})").first, Kind::WrongType);
    // Ratio-only levels cannot keep colours.
    EXPECT_EQ(error_of("fib_fan", R"({"levels":[{"ratio":0.5,"color":"#f00"}]})").first, Kind::BadValue);
    // An unknown key inside a level record is reported as an unknown option, not as a bad value.
    EXPECT_EQ(error_of("fib_retracement", R"({"levels":[{"ratio":0.5,"shade":1}]})").first, Kind::UnknownOption);
    // An unknown type id throws UnknownToolType before any option is read.
    EXPECT_THROW(styled_drawing("nope", {}, "{}", std::nullopt), UnknownToolType);
}

TEST(ToolOptions, SharedOptionsStyleTheToolAndLevelsAcceptRatiosOrRecords) {
    // Levels mix a bare ratio with a record carrying colour and visibility, and the last argument
    // puts the drawing on pane 1.
    const PrimitiveConfig fib = styled_drawing(
        "fib_retracement", {{1, 100}, {5, 110}},
        R"({"color":"#ff9800","width":1.5,"style":"dotted","extend_right":true,"levels":[0.5,{"ratio":0.618,"color":"#00ff00","visible":false}]})",
        std::uint64_t{1});
    const PrimitiveData& data = fib.tool->data();
    EXPECT_EQ(data.color.stroke, "#ff9800");
    // The colour option reaches both the tool's stroke and the config's own colour.
    EXPECT_EQ(fib.color, "#ff9800");
    EXPECT_EQ(data.width, 1.5);
    EXPECT_EQ(data.style, PrimitiveLineStyle::dotted);
    // The pane argument sets both the tool's pane_id and the config's SubPane placement.
    EXPECT_EQ(data.pane_id, std::optional<std::uint64_t>(1));
    EXPECT_TRUE(std::holds_alternative<SubPane>(fib.pane));
    const auto levels = fib.tool->level_configs();
    ASSERT_TRUE(levels && levels->size() == 2);
    EXPECT_EQ((*levels)[1].color, "#00ff00");
    EXPECT_FALSE((*levels)[1].visible);
    // extend_right has no shared meaning and lands in the tool's own JSON.
    EXPECT_NE(fib.tool->to_json().find(R"("extend_right":true)"), std::string::npos);

    // A fill switch goes to the tool's own field, a colour to the record.
    const PrimitiveConfig rectangle =
        styled_drawing("rectangle", {{1, 100}, {5, 110}}, R"({"fill":false})", std::nullopt);
    EXPECT_NE(rectangle.tool->to_json().find(R"("fill":false)"), std::string::npos);
    const PrimitiveConfig tinted =
        styled_drawing("rectangle", {{1, 100}, {5, 110}}, R"({"fill":"#abcdef"})", std::nullopt);
    EXPECT_EQ(tinted.tool->data().color.fill, "#abcdef");

    // A shown label, as the tool methods' content is.
    const PrimitiveConfig labelled = styled_drawing("trend_line", {{1, 100}, {5, 110}}, R"({"text":"Breakout"})", std::nullopt);
    // The text option becomes the config's text, and the points pass through unchanged.
    EXPECT_EQ(labelled.text, "Breakout");
    EXPECT_EQ(labelled.points, (std::vector<AnchorPoint>{{1, 100}, {5, 110}}));
}

}  // namespace
}  // namespace mirovak
