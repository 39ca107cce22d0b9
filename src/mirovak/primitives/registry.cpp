/*
 * Builds and serves the tool-type registry. family_factories gathers every family's factories into
 * one table, register_builtins pairs each built-in type with its factory, and register_type files
 * the entry by id and in its kind's list, which create, find and category then read. global wraps
 * one such registry in a lock and fills it on first use.
 */
#include "mirovak/primitives/registry.hpp"

#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

namespace {

FactoryTable family_factories() {
    FactoryTable table;
    register_line_factories(table);
    register_channel_factories(table);
    register_pitchfork_factories(table);
    register_fibonacci_factories(table);
    register_gann_factories(table);
    register_shape_factories(table);
    register_brush_factories(table);
    register_arrow_factories(table);
    register_pattern_factories(table);
    register_elliott_factories(table);
    register_annotation_factories(table);
    register_projection_factories(table);
    register_measurement_factories(table);
    register_volume_factories(table);
    register_cycle_factories(table);
    register_event_factories(table);
    register_icon_factories(table);
    return table;
}

}  // namespace

LockedPrimitiveRegistry& PrimitiveRegistry::global() {
    struct Builtins {
        LockedPrimitiveRegistry registry;
        Builtins() {
            // Registration completes inside the static's constructor, so a caller's first read()
            // already sees every built-in type.
            registry.write([](PrimitiveRegistry& built) { built.register_builtins(); });
        }
    };
    // Function-local static: built exactly once, even under concurrent first calls.
    static Builtins instance;
    return instance.registry;
}

void PrimitiveRegistry::register_builtins() {
    // The table is local, so factories are looked up here once and only the results are kept in
    // each entry's metadata.
    const FactoryTable factories = family_factories();
    for (const BuiltinType& type : builtin_types()) {
        register_type({type.type_id, type.display_name, factories.find(type.type_id), type.kind,
                       type.supports_text, type.has_levels, type.is_pattern});
    }
}

void PrimitiveRegistry::register_type(const PrimitiveMetadata& metadata) {
    types_.insert_or_assign(metadata.type_id, metadata);
    const auto index = static_cast<std::size_t>(metadata.kind);
    // A kind outside the index range is still stored by id, so find and create work for it, but
    // category never lists it.
    if (index < categories_.size()) categories_[index].push_back(metadata.type_id);
}

std::unique_ptr<Primitive> PrimitiveRegistry::create(std::string_view type_id,
                                                     std::span<const PrimitivePoint> points,
                                                     std::string_view color) const {
    const PrimitiveMetadata* metadata = find(type_id);
    if (metadata == nullptr || metadata->factory == nullptr) return nullptr;
    return metadata->factory(points, color);
}

const PrimitiveMetadata* PrimitiveRegistry::find(std::string_view type_id) const {
    const auto found = types_.find(type_id);
    return found == types_.end() ? nullptr : &found->second;
}

std::span<const std::string_view> PrimitiveRegistry::category(PrimitiveKind kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // This is the same bound as in register_type: such a kind yields an empty span.
    if (index >= categories_.size()) return {};
    return categories_[index];
}

}  // namespace mirovak
