#pragma once
// Pitchforks: a median line from a pivot through the midpoint m of two
// reaction points, and a line parallel to it per configurable level (ratio r
// moves it r times the distance from m to the third point). The four members
// share one record; they differ only in their row of `pitchfork_forms`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mirovak/primitives/three_point_tool.hpp"

namespace mirovak {

enum class PitchforkVariant : std::uint8_t { Standard, Schiff, ModifiedSchiff, Inside };

// Where the lines start, in data units before mapping.
enum class PitchforkPivot : std::uint8_t {
    FirstPoint,          // p1
    MidwayToMedian,      // the midpoint of p1 and m
    MidwayInPriceOnly,   // (bar1, (price1 + mp) / 2)
};

struct PitchforkForm {
    std::string_view type_id;
    PitchforkPivot pivot;
    // The lines are computed in bar-price units and then mapped (the same
    // lines as the standard pitchfork up to rounding), not in pixels.
    bool lines_in_data_units;
    // text_anchor places a label along the median line; otherwise absent.
    bool labelled;
};

inline constexpr std::array<PitchforkForm, 4> pitchfork_forms{{
    {"pitchfork", PitchforkPivot::FirstPoint, false, true},
    {"schiff_pitchfork", PitchforkPivot::MidwayToMedian, false, true},
    {"modified_schiff", PitchforkPivot::MidwayInPriceOnly, false, false},
    {"inside_pitchfork", PitchforkPivot::FirstPoint, true, false},
}};

inline constexpr std::array<double, 5> pitchfork_ratios{-1.0, -0.5, 0.0, 0.5, 1.0};

// None: (0, 0), (10, 10), (10, -10); one point P: P, P + (10, 10),
// P + (10, -10); two: p3 = p1 + (10, -10); otherwise the first three.
std::array<PrimitivePoint, 3> pitchfork_anchors(std::span<const PrimitivePoint> points) noexcept;

// The pivot of a form in data units.
PrimitivePoint pitchfork_pivot(const std::array<PrimitivePoint, 3>& points,
                               PitchforkPivot pivot) noexcept;

// One stroke per visible level, in list order, with the level's colour, width
// and dash (its own dashed style, else the tool's style); extended lines run
// 2 × chart width from their start towards their target.
void render_pitchfork(RenderContext& context, const PrimitiveData& data,
                      const std::array<PrimitivePoint, 3>& points,
                      std::span<const FibLevelConfig> levels, bool extend,
                      const PitchforkForm& form);

// Along the segment from the pivot to m (pivot_label_anchor).
std::optional<TextAnchor> pitchfork_label_anchor(const RenderContext& context,
                                                 const PrimitiveData& data,
                                                 const std::array<PrimitivePoint, 3>& points,
                                                 const PitchforkForm& form);

template <PitchforkVariant Variant>
class PitchforkTool final : public ThreePointTool<PitchforkTool<Variant>> {
public:
    static constexpr const PitchforkForm& form = pitchfork_forms[static_cast<std::size_t>(Variant)];
    static constexpr std::string_view type_key = form.type_id;
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Channels;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::Prefix;

    // Written as "level_configs".
    std::vector<FibLevelConfig> level_list = level_configs_from_ratios(pitchfork_ratios);
    bool extend = true;
    bool show_labels = true;

    static constexpr auto level_field() { return &PitchforkTool::level_list; }

    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color) {
        return std::make_unique<PitchforkTool>(PitchforkTool::factory_data(color, 1.0),
                                               pitchfork_anchors(points));
    }

    PitchforkTool(PrimitiveData data, const std::array<PrimitivePoint, 3>& points)
        : ThreePointTool<PitchforkTool>(std::move(data), points) {}

    void render(RenderContext& context, bool) const override {
        render_pitchfork(context, this->data_, anchors(), level_list, extend, form);
    }

    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override {
        if (!form.labelled) return std::nullopt;
        return pitchfork_label_anchor(context, this->data_, anchors(), form);
    }

    void visit_fields(FieldVisitor& out) {
        this->visit_points(out);
        out.field("level_configs", level_list).field("extend", extend).field("show_labels", show_labels);
    }

private:
    std::array<PrimitivePoint, 3> anchors() const { return {this->p1(), this->p2(), this->p3()}; }
};

using Pitchfork = PitchforkTool<PitchforkVariant::Standard>;
using SchiffPitchfork = PitchforkTool<PitchforkVariant::Schiff>;
using ModifiedSchiff = PitchforkTool<PitchforkVariant::ModifiedSchiff>;
using InsidePitchfork = PitchforkTool<PitchforkVariant::Inside>;

}  // namespace mirovak
