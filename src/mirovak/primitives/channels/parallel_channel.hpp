#pragma once
// Parallel channel: a line and its copy shifted by a price offset, with a
// translucent fill between them.

#include <vector>

#include "mirovak/primitives/two_point_tool.hpp"

namespace mirovak {

class ParallelChannel final : public TwoPointTool<ParallelChannel> {
public:
    static constexpr std::string_view type_key = "parallel_channel";
    static constexpr PrimitiveKind tool_kind = PrimitiveKind::Channels;
    static constexpr MissingPointsRule missing_points = MissingPointsRule::AllOrNothing;

    // The second line runs through (bar1, price1 + offset) and (bar2, price2 + offset).
    double channel_offset = 0.0;
    bool extend_left = false;
    bool extend_right = false;
    bool fill = true;
    double fill_opacity = 0.2;

    // None: (0, 0), (10, 0); one point P: P and (P.bar + 10, P.price); otherwise
    // the first two. The offset is third price − first price with a third
    // point, else 5 % of the first price.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    ParallelChannel(PrimitiveData data, std::pair<PrimitivePoint, PrimitivePoint> points,
                    double channel_offset)
        : TwoPointTool(std::move(data), points), channel_offset(channel_offset) {}

    // The two points and (bar1, price1 + channel_offset).
    std::vector<PrimitivePoint> points() const override;
    // The first two pairs or nothing; a third pair sets the offset from the first.
    void set_points(std::span<const PrimitivePoint> points) override;

    void render(RenderContext& context, bool selected) const override;
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
