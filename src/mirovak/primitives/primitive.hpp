#pragma once
// The interface every drawing tool fulfils. Tools are handled as boxed values
// (std::unique_ptr<Primitive>); clone_box makes an independent deep copy.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

class FieldVisitor;

class Primitive {
public:
    virtual ~Primitive() = default;

    // The type's fixed registry key, not the stored type_id field.
    virtual std::string_view type_id() const = 0;
    // The stored display_name field.
    virtual std::string_view display_name() const = 0;
    virtual PrimitiveKind kind() const = 0;
    virtual const PrimitiveData& data() const = 0;
    virtual PrimitiveData& data_mut() = 0;

    // Anchor points in the type's fixed order and count.
    virtual std::vector<PrimitivePoint> points() const = 0;
    // Replaces anchors from the front; extra pairs are ignored, an empty list changes nothing.
    virtual void set_points(std::span<const PrimitivePoint> points) = 0;
    virtual void translate(double bar_delta, double price_delta) = 0;

    // `selected` is passed through for hosts; no tool reads it.
    virtual void render(RenderContext& context, bool selected) const = 0;
    virtual std::optional<TextAnchor> text_anchor(const RenderContext& context) const = 0;

    // Absent / false for tools without configurable levels.
    virtual std::optional<std::vector<FibLevelConfig>> level_configs() const = 0;
    virtual bool set_level_configs(std::vector<FibLevelConfig> levels) = 0;

    // Compact JSON: {"data":{...}, then the type's own fields in declaration order}.
    virtual std::string to_json() const = 0;
    virtual std::unique_ptr<Primitive> clone_box() const = 0;

    // Visits the type's own fields (those after "data"), in JSON order: the
    // one list that writes, reads and names them (fields/field_visitor.hpp).
    virtual void visit_own_fields(FieldVisitor& visitor) = 0;
};

}  // namespace mirovak
