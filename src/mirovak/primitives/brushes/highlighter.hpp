#pragma once
// Highlighter: a wide freehand stroke in a translucent stroke colour.

#include <string>
#include <string_view>

#include "mirovak/primitives/brushes/freehand.hpp"

namespace mirovak {

// The colour with its alpha set to `opacity`: "#rgb" and "#rrggbb" become
// "rgba(r, g, b, o)" (hex digits that do not parse count as 0), "rgba(...)"
// has its last component replaced, "rgb(...)" gains one; anything else is
// returned unchanged. o is written in its shortest round-trip form.
std::string with_opacity(std::string_view color, double opacity);

class Highlighter final : public FreehandTool<Highlighter> {
public:
    static constexpr std::string_view type_key = "highlighter";

    double opacity = 0.4;

    // Exactly the given points; width and brush size 20, opacity 0.4.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using FreehandTool::FreehandTool;

    std::string stroke_color() const { return with_opacity(data_.color.stroke, opacity); }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
