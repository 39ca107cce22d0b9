#pragma once
// A chart's drawings as tools: placing one by type id with options, writing
// them all as a JSON array of the tools' own JSON, and reading such an array
// back into drawings.
//
// In the JSON form a drawing is its tool's to_json object: data.type_id names
// the type, data.pane_id the separate pane it is drawn on (null: the price
// pane), and a label the drawing shows is data.text (its words differ from the
// type's default label, which is carried but not shown).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/model/config.hpp"
#include "mirovak/primitives/registry.hpp"

namespace mirovak {

// Bad drawing text: invalid JSON (with its 0-based byte offset) or an invalid
// record (with its index and field).
class DrawingsJsonError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A type id the registry does not know; the message lists none of them.
class UnknownToolType : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The tool a drawing draws: its configured tool copied, or else one created
// from its type id, points and colour. Null for an unknown type id.
std::unique_ptr<Primitive> drawing_tool(const PrimitiveConfig& config, const PrimitiveRegistry& registry);

// A drawing of `type_id` at `points` with `options_json` (a JSON object of
// options, see primitives/fields/tool_options.hpp) on the price pane or
// separate pane `pane`. Throws UnknownToolType or ToolOptionError.
PrimitiveConfig styled_drawing(std::string_view type_id, std::vector<AnchorPoint> points,
                               std::string_view options_json, std::optional<std::uint64_t> pane);

// Every drawing of known type as a JSON array, in drawing order.
std::string drawings_json(std::span<const PrimitiveConfig> drawings);

// The drawings of such an array, all or none: throws DrawingsJsonError.
std::vector<PrimitiveConfig> read_drawings_json(std::string_view text);

}  // namespace mirovak
