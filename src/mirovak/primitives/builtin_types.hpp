#pragma once
// The 96 built-in tool types in registration order: type id, display name,
// kind and the three host flags. The registry is built from this table; the
// factories take their display names from it.

#include <span>
#include <string_view>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

struct BuiltinType {
    std::string_view type_id;
    std::string_view display_name;
    PrimitiveKind kind;
    bool supports_text;
    bool has_levels;
    bool is_pattern;
};

std::span<const BuiltinType> builtin_types() noexcept;

// Null for an id that is not built in.
const BuiltinType* find_builtin_type(std::string_view type_id) noexcept;

// The table's display name; empty for an id that is not built in.
std::string_view builtin_display_name(std::string_view type_id) noexcept;

}  // namespace mirovak
