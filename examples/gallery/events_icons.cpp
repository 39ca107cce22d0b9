// Gallery picture of the event markers and the 36 emoji glyphs. These tools
// have no Python method, so the picture is drawn through the core: each tool
// is created by the registry, given its options, and drawn with the SVG
// drawing context. Writes the SVG document to standard output.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/events/breakdown.hpp"
#include "mirovak/primitives/events/crossover.hpp"
#include "mirovak/primitives/events/custom_event.hpp"
#include "mirovak/primitives/events/divergence.hpp"
#include "mirovak/primitives/events/momentum_event.hpp"
#include "mirovak/primitives/events/pattern_match.hpp"
#include "mirovak/primitives/events/trend_event.hpp"
#include "mirovak/primitives/events/volume_event.hpp"
#include "mirovak/primitives/events/zone_event.hpp"
#include "mirovak/primitives/icons/emoji.hpp"
#include "mirovak/primitives/registry.hpp"
#include "mirovak/render/svg_backend.hpp"
#include "mirovak/render/svg_render_context.hpp"

namespace {

using namespace mirovak;

// These match the fixed width and height written in document(); change both together.
constexpr double width = 1200;
constexpr double height = 800;
// Twelve cells across the 1200 px width.
constexpr double cell = 100;  // every marker and glyph gets a 100 px cell

constexpr std::string_view bullish = "#26A69A";
constexpr std::string_view bearish = "#EF5350";
constexpr std::string_view neutral = "#2196F3";
constexpr std::string_view accent = "#FFB300";

// Bars map to x = bar + 0.5 and prices to y = height − price, so a pixel
// position is the point (x − 0.5, height − y).
PrimitivePoint at(double x, double y) { return {x - 0.5, height - y}; }

// Draws tools and text into one SVG backend and wraps the result in a document.
class Picture {
public:
    // backend_ is declared before context_, so it is built first. context_ needs this because it
    // draws into backend_.
    Picture()
        : backend_(width, height, 1.0),
          context_(backend_, BarMapping{1.0}, ValueMapping{height, height, 0.0, height, false}, width,
                   height, 1.0) {
        // Drawn first so every tool and caption paints over it.
        backend_.canvas_background(width, height, Color::from_css_or("#131722", Color::black()));
    }

    // A tool of `type_id` at the given pixel points, changed by `options`.
    template <typename Tool, typename Options>
    void tool(std::string_view type_id, std::vector<PrimitivePoint> points, std::string_view color,
              Options&& options) {
        // The registry builds the tool from its type id, points and colour. If nothing is created,
        // the tool is skipped without notice.
        auto created = PrimitiveRegistry::global().read()->create(type_id, points, color);
        if (!created) return;
        // Unchecked downcast: the caller must pass the Tool class that matches type_id.
        options(static_cast<Tool&>(*created));
        created->render(context_, false);
    }

    // Captions are centred on (x, y) both across and up and down.
    void caption(std::string_view text, double x, double y, double size = 10,
                 std::string_view color = "#B2B5BE") {
        TextStyle style;
        style.font_size = size;
        style.color = Color::from_css_or(color, Color::white());
        style.align = TextAlign::Center;
        style.baseline = TextBaseline::Middle;
        backend_.text(text, style, x, y);
    }

    // Headings start 16 px from the left edge, centred vertically on y.
    void heading(std::string_view text, double y) {
        TextStyle style;
        style.font_size = 16;
        style.color = Color::from_css_or("#D1D4DC", Color::white());
        style.baseline = TextBaseline::Middle;
        backend_.text(text, style, 16, y);
    }

    // The root element's size and viewBox repeat the 1200 × 800 canvas as literal text.
    std::string document() {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"800\" "
               "viewBox=\"0 0 1200 800\">\n";
        out += backend_.content();
        out += "</svg>\n";
        return out;
    }

private:
    SvgBackend backend_;
    SvgRenderContext context_;
};

// Centre of cell `column` of a row whose cells are centred at height `y`.
double column_x(int column) { return cell / 2 + column * cell; }

// Fills rows with cell centres at y 75, 175, 275 and 375. Each tool is placed by pixel position
// through `at`.
void event_markers(Picture& picture) {
    picture.heading("Event markers", 20);
    // Each caption sits 36 px below its cell centre.
    const auto caption = [&picture](int column, double y, std::string_view text) {
        picture.caption(text, column_x(column), y + 36);
    };
    // Generic lambda that leaves a tool's defaults untouched.
    const auto nothing = [](auto&) {};

    // Row 1: crossovers, divergences, breakdowns, pattern matches and zones.
    double y = 75;
    picture.tool<Crossover>("crossover", {at(column_x(0), y)}, bullish,
                            [](Crossover& t) { t.size = 22; });
    caption(0, y, "crossover");
    // The two points rise from left to right (pixel y decreases). The hidden bearish one in the
    // next column falls instead.
    picture.tool<Divergence>("divergence", {at(column_x(1) - 35, y + 12), at(column_x(1) + 30, y - 4)},
                             bullish, nothing);
    caption(1, y, "divergence");
    picture.tool<Divergence>("divergence", {at(column_x(2) - 35, y - 12), at(column_x(2) + 30, y + 4)},
                             bearish, [](Divergence& t) { t.divergence_type = DivergenceType::hidden_bearish; });
    caption(2, y, "hidden bearish");
    picture.tool<Breakdown>("breakdown", {at(column_x(3), y + 10)}, bearish, [y](Breakdown& t) {
        t.size = 20;
        // Price at pixel y−10, which is 10 px above the marker at y+10. For y = 75 this is 735.
        t.level_price = height - (y - 10);
    });
    caption(3, y, "support");
    picture.tool<Breakdown>("breakdown", {at(column_x(4), y - 10)}, bullish, [y](Breakdown& t) {
        t.size = 20;
        // Level 10 px below the marker, which sits at y−10.
        t.level_price = height - (y + 10);
        t.breakdown_type = BreakdownType::resistance_break;
    });
    caption(4, y, "resistance");
    struct Pattern {
        PatternType type;
        std::string_view color;
        std::string_view caption;
    };
    // Fills columns 5–7.
    const Pattern patterns[] = {{PatternType::head_and_shoulders, bearish, "bearish pattern"},
                                {PatternType::hammer, bullish, "bullish pattern"},
                                {PatternType::doji, neutral, "neutral pattern"}};
    for (int i = 0; i < 3; ++i) {
        picture.tool<PatternMatch>("pattern_match", {at(column_x(5 + i), y)}, patterns[i].color,
                                   [&](PatternMatch& t) {
                                       t.pattern_type = patterns[i].type;
                                       t.size = 24;
                                   });
        caption(5 + i, y, patterns[i].caption);
    }
    // Each entry pairs an action with its test count. The zones fill columns 8–11 as 80 × 44 px
    // boxes and alternate bearish and bullish colours.
    const std::pair<ZoneAction, std::uint32_t> zones[] = {
        {ZoneAction::active, 0}, {ZoneAction::tested, 123}, {ZoneAction::broken, 0}, {ZoneAction::mitigated, 1}};
    for (int i = 0; i < 4; ++i) {
        const double x = column_x(8 + i);
        picture.tool<ZoneEvent>("zone_event", {at(x - 40, y - 22), at(x + 40, y + 22)},
                                i % 2 == 0 ? bearish : bullish, [&](ZoneEvent& t) {
                                    t.action = zones[i].first;
                                    t.test_count = zones[i].second;
                                });
        caption(8 + i, y, std::string("zone ") + std::string(zone_action_info(zones[i].first).name));
    }

    // Row 2: the momentum glyphs and the volume glyphs.
    y = 175;
    const MomentumEventType momenta[] = {MomentumEventType::acceleration, MomentumEventType::deceleration,
                                         MomentumEventType::exhaustion,   MomentumEventType::shift,
                                         MomentumEventType::oversold,     MomentumEventType::overbought,
                                         MomentumEventType::rsi_divergence};
    // Momentum glyphs take columns 0–6 and volume glyphs take columns 7–11.
    for (int i = 0; i < 7; ++i) {
        picture.tool<MomentumEvent>("momentum_event", {at(column_x(i), y)}, accent, [&](MomentumEvent& t) {
            t.event_type = momenta[i];
            t.size = 26;
            t.strength = 0.8;
        });
        caption(i, y, momentum_event_info(momenta[i]).name);
    }
    const VolumeEventType volumes[] = {VolumeEventType::spike, VolumeEventType::dry_up, VolumeEventType::divergence,
                                       VolumeEventType::accumulation, VolumeEventType::churning};
    for (int i = 0; i < 5; ++i) {
        picture.tool<VolumeEvent>("volume_event", {at(column_x(7 + i), y)}, neutral, [&](VolumeEvent& t) {
            t.event_type = volumes[i];
            t.size = 26;
        });
        caption(7 + i, y, volume_event_info(volumes[i]).name);
    }

    // Row 3: trend structure and the first custom styles.
    y = 275;
    struct Trend {
        TrendEventType type;
        bool bullish_context;
        std::string_view caption;
    };
    const Trend trends[] = {{TrendEventType::higher_high, true, "higher high"},
                            {TrendEventType::higher_low, true, "higher low"},
                            {TrendEventType::lower_low, false, "lower low"},
                            {TrendEventType::c_ho_c_h, true, "character change"},
                            {TrendEventType::bo_s, false, "structure break"},
                            {TrendEventType::reversal, true, "reversal down"},
                            {TrendEventType::reversal, false, "reversal up"},
                            {TrendEventType::trend_start, true, "trend start"}};
    // Trend markers fill columns 0–7; the first four custom styles take the rest of the row.
    for (int i = 0; i < 8; ++i) {
        picture.tool<TrendEvent>("trend_event", {at(column_x(i), y)}, trends[i].bullish_context ? bullish : bearish,
                                 [&](TrendEvent& t) {
                                     t.event_type = trends[i].type;
                                     t.is_bullish_context = trends[i].bullish_context;
                                     t.size = 24;
                                 });
        caption(i, y, trends[i].caption);
    }

    namespace style = custom_event_style;
    struct Custom {
        CustomEventStyle style;
        std::string_view name;
    };
    const Custom customs[] = {
        {style::Circle{true}, "custom circle"},   {style::Square{false}, "square"},
        {style::Diamond{}, "diamond"},            {style::Triangle{true, true}, "triangle"},
        {style::Star{5}, "star"},                 {style::Star{8}, "star of 8"},
        {style::Cross{}, "cross"},                {style::Plus{}, "plus"},
        {style::Arrow{true}, "arrow up"},         {style::Arrow{false}, "arrow down"},
        {style::Triangle{false, false}, "triangle down"}, {style::Icon{"\xE2\x98\x85"}, "icon"},
        {style::Label{"Earnings", true}, "label"}, {style::Badge{"NEW"}, "badge"},
        {style::Path{"M0 0"}, "path"},            {style::Circle{false}, "ring"},
    };
    for (int i = 0; i < 16; ++i) {
        // i = 0–3 gives columns 8–11 on this row. i = 4–15 wraps to columns 0–11 on the row at
        // 375; for example, i = 4 gives (8+4) % 12 = 0.
        const int column = (8 + i) % 12;
        const double row_y = i < 4 ? y : 375;
        // Every third style is drawn in the accent colour.
        picture.tool<CustomEvent>("custom_event", {at(column_x(column), row_y)}, i % 3 == 0 ? accent : neutral,
                                  [&](CustomEvent& t) {
                                      t.style = customs[i].style;
                                      t.size = 26;
                                  });
        caption(column, row_y, customs[i].name);
    }
}

// Twelve glyphs per row from y 510, each row 100 px lower. The colour changes per row and cycles
// through the four colours.
void emoji_glyphs(Picture& picture) {
    picture.heading("Emoji glyphs", 450);
    constexpr std::string_view colors[] = {accent, neutral, bullish, bearish};
    for (std::size_t index = 0; index < emoji_type_count; ++index) {
        const auto type = static_cast<EmojiType>(index);
        const double x = column_x(static_cast<int>(index % 12));
        const double y = 510 + static_cast<double>(index / 12) * cell;
        // The second point is 28 px right and 28 px up from the cell centre.
        picture.tool<Emoji>("emoji", {at(x, y), at(x + 28, y - 28)}, colors[index / 12 % 4],
                            [type](Emoji& t) { t.emoji_type = type; });
        // The caption sits 40 px below the glyph.
        picture.caption(emoji_type_name(type), x, y + 40);
    }
}

}  // namespace

int main() {
    Picture picture;
    event_markers(picture);
    emoji_glyphs(picture);
    // Built only after all drawing, since it copies the backend's content as it stands.
    const std::string document = picture.document();
    // Writes raw bytes, so the UTF-8 glyphs pass through unchanged.
    std::fwrite(document.data(), 1, document.size(), stdout);
    return 0;
}
