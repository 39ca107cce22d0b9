#pragma once
// Brush: a freehand stroke in the stroke colour.

#include "mirovak/primitives/brushes/freehand.hpp"

namespace mirovak {

class Brush final : public FreehandTool<Brush> {
public:
    static constexpr std::string_view type_key = "brush";

    // Exactly the given points; width and brush size 3.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    using FreehandTool::FreehandTool;

    std::string stroke_color() const { return data_.color.stroke; }
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
