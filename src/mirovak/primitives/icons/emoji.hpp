#pragma once
// Emoji: one of the 36 built-in vector glyphs drawn into the icon box.

#include "mirovak/primitives/icons/emoji_glyphs.hpp"
#include "mirovak/primitives/icons/icon_box.hpp"

namespace mirovak {

class Emoji final : public IconTool<Emoji> {
public:
    static constexpr std::string_view type_key = "emoji";

    EmojiType emoji_type = EmojiType::Target;

    // The centre from the first point ((0, 100)); radii 5 bars and 50 price
    // units, or with a second point its distance from the first, at least 1
    // each. The tool's display name is "Emoji".
    static std::unique_ptr<Primitive> create(std::span<const PrimitivePoint> points,
                                             std::string_view color);

    explicit Emoji(PrimitiveData data) : IconTool(std::move(data)) {}

    void render(RenderContext& context, bool selected) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
