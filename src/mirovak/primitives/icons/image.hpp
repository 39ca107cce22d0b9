#pragma once
// Image: a picture named by `url` drawn into the icon box by the drawing
// context; a crossed placeholder box when the context cannot draw it.

#include <string>

#include "mirovak/primitives/icons/icon_box.hpp"

namespace mirovak {

class Image final : public IconTool<Image> {
public:
    static constexpr std::string_view type_key = "image";

    std::string url;

    // The centre from the first point ((0, 100)); radii always 5 bars and
    // 100 price units.
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit Image(PrimitiveData data) : IconTool(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
