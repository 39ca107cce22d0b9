#pragma once
// Bases for tools anchored at a list of points rather than named fields.
//
//   PointListTool<Tool>          a growable list: points() copies it,
//                                set_points replaces it whole, translate
//                                shifts every point. An empty list changes
//                                nothing unless the tool declares
//                                `static constexpr bool empty_list_clears = true`.
//   FixedPointsTool<Tool, N>     exactly N points: set_points copies the
//                                given points into the first slots and
//                                leaves the rest; a factory fills missing
//                                slots with (0, 0) and ignores extra points.
//
// Both keep the points in `anchors`; a tool visits them with
// FieldVisitor::anchors (an array of [bar, price] arrays) under its own key.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "mirovak/primitives/primitive_base.hpp"

namespace mirovak {

template <typename Tool>
class PointListTool : public PrimitiveBase<Tool> {
public:
    std::vector<PrimitivePoint> anchors;

    PointListTool(PrimitiveData data, std::span<const PrimitivePoint> points)
        : PrimitiveBase<Tool>(std::move(data)), anchors(points.begin(), points.end()) {}

    std::vector<PrimitivePoint> points() const override { return anchors; }

    void set_points(std::span<const PrimitivePoint> points) override {
        if (points.empty() && !clears_on_empty()) return;
        anchors.assign(points.begin(), points.end());
    }

    void translate(double bar_delta, double price_delta) override {
        for (PrimitivePoint& point : anchors) {
            point.bar += bar_delta;
            point.price += price_delta;
        }
    }

private:
    static constexpr bool clears_on_empty() {
        if constexpr (requires { Tool::empty_list_clears; }) {
            return Tool::empty_list_clears;
        } else {
            return false;
        }
    }
};

template <typename Tool, std::size_t N>
class FixedPointsTool : public PrimitiveBase<Tool> {
public:
    static constexpr std::size_t point_count = N;

    std::array<PrimitivePoint, N> anchors{};

    FixedPointsTool(PrimitiveData data, std::span<const PrimitivePoint> points)
        : PrimitiveBase<Tool>(std::move(data)) {
        copy_prefix(points);
    }

    std::vector<PrimitivePoint> points() const override {
        return std::vector<PrimitivePoint>(anchors.begin(), anchors.end());
    }

    void set_points(std::span<const PrimitivePoint> points) override { copy_prefix(points); }

    void translate(double bar_delta, double price_delta) override {
        for (PrimitivePoint& point : anchors) {
            point.bar += bar_delta;
            point.price += price_delta;
        }
    }

private:
    void copy_prefix(std::span<const PrimitivePoint> points) {
        std::copy_n(points.begin(), std::min(points.size(), N), anchors.begin());
    }
};

}  // namespace mirovak
