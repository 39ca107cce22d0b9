#pragma once
// Anchor points kept in a tool's named fields. A tool lists its anchors once,
// in points() order, as pointers to its bar and price fields; a null pointer
// marks an unused axis (reported as 0.0, never set or moved):
//
//     static constexpr auto anchor_fields() {
//         return std::array{AnchorField<TrendLine>{&TrendLine::bar1, &TrendLine::price1},
//                           AnchorField<TrendLine>{&TrendLine::bar2, &TrendLine::price2}};
//     }
//
// read_anchors, assign_anchors and shift_anchors then give points, set_points
// and translate; PrimitiveBase calls them for every tool that lists its fields.

#include <span>
#include <utility>
#include <vector>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

template <typename Tool>
struct AnchorField {
    double Tool::*bar = nullptr;
    double Tool::*price = nullptr;
};

// What set_points does with fewer pairs than anchors.
enum class MissingPointsRule {
    AllOrNothing,  // nothing changes unless every anchor is given
    Prefix,        // each given pair replaces its anchor, the others stay
};

template <typename Tool>
std::vector<PrimitivePoint> read_anchors(const Tool& tool,
                                         std::span<const AnchorField<Tool>> fields) {
    std::vector<PrimitivePoint> points;
    points.reserve(fields.size());
    for (const AnchorField<Tool>& field : fields) {
        points.push_back({field.bar ? tool.*field.bar : 0.0, field.price ? tool.*field.price : 0.0});
    }
    return points;
}

template <typename Tool>
void assign_anchors(Tool& tool, std::span<const AnchorField<Tool>> fields,
                    std::span<const PrimitivePoint> points, MissingPointsRule rule) {
    if (rule == MissingPointsRule::AllOrNothing && points.size() < fields.size()) return;
    const std::size_t count = points.size() < fields.size() ? points.size() : fields.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i].bar) tool.*fields[i].bar = points[i].bar;
        if (fields[i].price) tool.*fields[i].price = points[i].price;
    }
}

template <typename Tool>
void shift_anchors(Tool& tool, std::span<const AnchorField<Tool>> fields, double bar_delta,
                   double price_delta) {
    for (const AnchorField<Tool>& field : fields) {
        if (field.bar) tool.*field.bar += bar_delta;
        if (field.price) tool.*field.price += price_delta;
    }
}

// The common factory rule of two-point tools: no point gives (0, 0) twice, one
// point gives it twice, otherwise the first two.
inline std::pair<PrimitivePoint, PrimitivePoint> two_points_or_repeat(
    std::span<const PrimitivePoint> points) noexcept {
    if (points.empty()) return {};
    if (points.size() == 1) return {points[0], points[0]};
    return {points[0], points[1]};
}

// The first point, or (0, 0) for an empty list.
inline PrimitivePoint first_point_or_origin(std::span<const PrimitivePoint> points) noexcept {
    return points.empty() ? PrimitivePoint{} : points[0];
}

}  // namespace mirovak
