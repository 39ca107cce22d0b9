#pragma once
// PrimitiveBase<Tool>: everything of the Primitive interface that is the same
// for every tool type, so a `final` tool class writes only what is its own.
//
// A tool class provides:
//   static constexpr std::string_view type_key;        registry key, type_id()
//   static constexpr PrimitiveKind tool_kind;          kind()
//   void visit_fields(FieldVisitor&);                  own JSON fields, in order
//   render(...) and text_anchor(...)                   overrides
// and, when it keeps its anchors in plain fields (see anchors.hpp):
//   static constexpr auto anchor_fields();             points/set_points/translate
//   static constexpr MissingPointsRule missing_points; set_points rule
// and, when it has configurable levels (see levels.hpp):
//   static constexpr auto level_field();               level_configs/set_level_configs
// A tool whose point or level rules differ overrides those operations.
//
// factory_data(color, width) gives the PrimitiveData a factory starts from: the
// defaults with the type id, the registry's display name and the stroke colour.

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "mirovak/primitives/anchors.hpp"
#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/primitives/fields/json_field_writer.hpp"
#include "mirovak/primitives/levels.hpp"
#include "mirovak/primitives/primitive.hpp"
#include "mirovak/primitives/primitive_json.hpp"

namespace mirovak {

template <typename Tool>
class PrimitiveBase : public Primitive {
public:
    explicit PrimitiveBase(PrimitiveData data) : data_(std::move(data)) {}

    static PrimitiveData factory_data(std::string_view color, double width) {
        return PrimitiveData::make(Tool::type_key, builtin_display_name(Tool::type_key), color,
                                   width);
    }

    std::string_view type_id() const final { return Tool::type_key; }
    std::string_view display_name() const final { return data_.display_name; }
    PrimitiveKind kind() const final { return Tool::tool_kind; }
    const PrimitiveData& data() const final { return data_; }
    PrimitiveData& data_mut() final { return data_; }

    std::vector<PrimitivePoint> points() const override {
        if constexpr (requires { Tool::anchor_fields(); }) {
            static constexpr auto fields = Tool::anchor_fields();
            return read_anchors<Tool>(self(), fields);
        } else {
            return {};
        }
    }

    void set_points(std::span<const PrimitivePoint> points) override {
        if constexpr (requires { Tool::anchor_fields(); }) {
            static constexpr auto fields = Tool::anchor_fields();
            assign_anchors<Tool>(self(), fields, points, Tool::missing_points);
        }
    }

    void translate(double bar_delta, double price_delta) override {
        if constexpr (requires { Tool::anchor_fields(); }) {
            static constexpr auto fields = Tool::anchor_fields();
            shift_anchors<Tool>(self(), fields, bar_delta, price_delta);
        }
    }

    std::optional<std::vector<FibLevelConfig>> level_configs() const override {
        if constexpr (requires { Tool::level_field(); }) {
            const auto& levels = self().*Tool::level_field();
            if constexpr (std::same_as<std::remove_cvref_t<decltype(levels)>,
                                       std::vector<FibLevelConfig>>) {
                return levels;
            } else {
                return level_configs_from_ratios(levels);
            }
        } else {
            return std::nullopt;
        }
    }

    bool set_level_configs(std::vector<FibLevelConfig> levels) override {
        if constexpr (requires { Tool::level_field(); }) {
            auto& stored = self().*Tool::level_field();
            if constexpr (std::same_as<std::remove_cvref_t<decltype(stored)>,
                                       std::vector<FibLevelConfig>>) {
                stored = std::move(levels);
            } else {
                stored = ratios_from_level_configs(levels);
            }
            return true;
        } else {
            return false;
        }
    }

    std::string to_json() const final {
        // The writer only reads the fields it visits.
        Tool& tool = const_cast<Tool&>(self());
        return write_primitive_json(data_, [&tool](JsonFields& out) {
            JsonFieldWriter writer(out.writer());
            tool.visit_fields(writer);
        });
    }

    void visit_own_fields(FieldVisitor& visitor) final { self().visit_fields(visitor); }

    std::unique_ptr<Primitive> clone_box() const final { return std::make_unique<Tool>(self()); }

protected:
    PrimitiveData data_;

private:
    const Tool& self() const { return static_cast<const Tool&>(*this); }
    Tool& self() { return static_cast<Tool&>(*this); }
};

}  // namespace mirovak
