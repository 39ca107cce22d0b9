#pragma once
// Options of a drawing placed by type id (Chart.draw): the styling every tool
// shares and each tool's own fields under their JSON names.
//
//   color      stroke colour text        width       stroke width
//   style      line style name           text        label words (shown)
//   font_size  label font size           levels      level ratios, or
//                                                    {ratio, color, visible}
//   fill       a bool: the tool's own fill switch; a colour text or None: the
//              record's fill colour (carried and saved; no tool draws it)
//   fill_opacity, extend and the like: the tool's own fields
// and every own field that is not an anchor coordinate (those come from the
// points). The options arrive as one JSON object; see with_tool_options.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/primitive.hpp"

namespace mirovak {

// A rejected option. The message names the option (and for an unknown one
// lists the valid options).
class ToolOptionError : public std::invalid_argument {
public:
    enum class Kind { UnknownOption, WrongType, BadValue };

    ToolOptionError(std::string option, const std::string& message, Kind kind)
        : std::invalid_argument(message), option_(std::move(option)), kind_(kind) {}
    const std::string& option() const noexcept { return option_; }
    Kind kind() const noexcept { return kind_; }

private:
    std::string option_;
    Kind kind_;
};

// The options the tool takes, shared ones first, then its own in field order.
std::vector<std::string> tool_option_names(Primitive& tool);

// A copy of the tool with `options_json` (a JSON object text) applied. Throws
// ToolOptionError for the first bad option.
std::unique_ptr<Primitive> with_tool_options(const Primitive& tool, std::string_view options_json);

}  // namespace mirovak
