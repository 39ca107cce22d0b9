/*
 * Applies a JSON object of drawing options to a copy of a tool. OptionCollector walks the tool's
 * own fields to list its option names and whether each accepts null, and tool_option_names merges
 * those with the shared styling names. with_tool_options sends each given option one of four ways.
 * Levels go to apply_levels when the tool has level configs. Shared names go to apply_shared
 * unless takes_own picks the tool's own field. Own fields are gathered into a patch, and anything
 * else throws UnknownOption. The patch is then read into the copy in a single JsonFieldReader
 * pass, and FieldErrors are rethrown as ToolOptionError. The original is only read.
 */
#include "mirovak/primitives/fields/tool_options.hpp"

#include <algorithm>
#include <cmath>

#include "mirovak/primitives/fields/json_field_reader.hpp"

namespace mirovak {

namespace {

using Json = nlohmann::json;

// The order here is the order tool_option_names lists shared names in; "levels" is skipped there
// for tools without levels.
constexpr std::string_view shared_options[] = {"color", "width", "style", "text", "font_size", "fill", "levels"};

// The tool's own fields that are options: every top-level field but the
// anchors, with whether it takes null.
class OptionCollector final : public FieldVisitor {
public:
    // name is the field's JSON key; nullable is true only for the optional_* and optional_record
    // visits.
    struct Option {
        std::string name;
        bool nullable;
    };
    // Filled in visit order, with one entry per add call and no merging of duplicate keys.
    std::vector<Option> options;

    // Linear search; returns the first entry with that name, or nullptr if there is none.
    const Option* find(std::string_view name) const {
        for (const Option& option : options) {
            if (option.name == name) return &option;
        }
        return nullptr;
    }

protected:
    void add(std::string_view key, bool nullable) { options.push_back({std::string(key), nullable}); }

    // Anchor doubles are point coordinates, which are not options.
    void visit_double(std::string_view key, double&, bool anchor) override {
        if (!anchor) add(key, false);
    }
    void visit_bool(std::string_view key, bool&) override { add(key, false); }
    void visit_signed(std::string_view key, std::int64_t&, std::int64_t, std::int64_t) override { add(key, false); }
    void visit_unsigned(std::string_view key, std::uint64_t&, std::uint64_t) override { add(key, false); }
    void visit_string(std::string_view key, std::string&) override { add(key, false); }
    void visit_optional_string(std::string_view key, std::optional<std::string>&) override { add(key, true); }
    void visit_optional_double(std::string_view key, std::optional<double>&) override { add(key, true); }
    void visit_optional_unsigned(std::string_view key, std::optional<std::uint64_t>&) override { add(key, true); }
    void visit_optional_range(std::string_view key, std::optional<std::pair<std::uint32_t, std::uint32_t>>&) override {
        add(key, true);
    }
    void visit_numbers(std::string_view key, std::vector<double>&) override { add(key, false); }
    void visit_text_rows(std::string_view key, std::vector<std::vector<std::string>>&) override { add(key, false); }
    // Points add no option.
    void visit_points(std::string_view, std::size_t, const std::function<std::size_t(std::size_t)>&,
                      const std::function<PrimitivePoint&(std::size_t)>&) override {}
    void visit_choice(std::string_view key, std::size_t&, std::string_view, const ChoiceTable&) override {
        add(key, false);
    }
    // A record counts as a single option under its key; its inner fields are not visited.
    void visit_record(std::string_view key, const Fields&) override { add(key, false); }
    void visit_optional_record(std::string_view key, bool, const std::function<void(bool)>&, const Fields&) override {
        add(key, true);
    }
    void visit_record_list(std::string_view key, std::size_t, const std::function<void(std::size_t)>&,
                           const std::function<void(std::size_t, FieldVisitor&)>&) override {
        add(key, false);
    }
    void visit_tagged(std::string_view key, std::size_t, std::span<const TaggedAlternative>,
                      const std::function<void(std::size_t)>&, const Fields&) override {
        add(key, false);
    }
};

// Visits only the tool's own fields, and returns the filled collector by value.
OptionCollector own_options(Primitive& tool) {
    OptionCollector collector;
    tool.visit_own_fields(collector);
    return collector;
}

// Linear search over the seven shared names.
bool is_shared(std::string_view name) {
    return std::find(std::begin(shared_options), std::end(shared_options), name) != std::end(shared_options);
}

// Whether a shared option name the tool also has as its own field means the
// own one: a fill given as a switch (a colour text is the record's fill
// colour), and a style that is not a line style name (a marker style such as
// {"star": {...}} or "cross").
bool takes_own(std::string_view name, const Json& value) {
    // For fill, true or false means the tool's own switch, while "red" or null means the record's
    // fill colour.
    if (name == "fill") return !value.is_string() && !value.is_null();
    // Only fill and style can be claimed by an own field; every other shared name always means the
    // shared option.
    if (name != "style") return false;
    // Any non-string style, such as {"star": {...}}, goes to the own field. A string stays shared
    // only when it equals one of the five line style names, so "cross" goes to the own field.
    if (!value.is_string()) return true;
    const std::string text = value.get<std::string>();
    for (auto style : {PrimitiveLineStyle::solid, PrimitiveLineStyle::dotted, PrimitiveLineStyle::dashed,
                       PrimitiveLineStyle::largedashed, PrimitiveLineStyle::sparsedotted}) {
        if (line_style_name(style) == text) return false;
    }
    return true;
}

// Integers are tested before the general number check, so 3 gives "int" and 3.5 gives "float"; any
// value not matched above is reported as "dict".
std::string json_type_name(const Json& value) {
    if (value.is_null()) return "None";
    if (value.is_boolean()) return "bool";
    if (value.is_number_integer()) return "int";
    if (value.is_number()) return "float";
    if (value.is_string()) return "str";
    if (value.is_array()) return "list";
    return "dict";
}

// Always throws WrongType, with a message such as "option 'width': expected a finite number, got
// str".
[[noreturn]] void wrong_type(const std::string& option, std::string_view expected, const Json& value) {
    throw ToolOptionError(option, "option '" + option + "': expected " + std::string(expected) + ", got " +
                                      json_type_name(value), ToolOptionError::Kind::WrongType);
}

std::string text_of(const std::string& option, const Json& value) {
    if (!value.is_string()) wrong_type(option, "str", value);
    return value.get<std::string>();
}

// Non-finite results throw the same WrongType error as a non-number.
double finite_number_of(const std::string& option, const Json& value) {
    if (!value.is_number() || value.is_boolean()) wrong_type(option, "a finite number", value);
    const double number = value.get<double>();
    if (!std::isfinite(number)) wrong_type(option, "a finite number", value);
    return number;
}

// Creates an empty label on first use, so text and font_size can each be set on a tool that has no
// label yet; returns a reference into the tool's data.
PrimitiveText& label_of(Primitive& tool) {
    std::optional<PrimitiveText>& label = tool.data_mut().text;
    if (!label) label = PrimitiveText::make("");
    return *label;
}

// One level: a ratio, or {ratio, color, visible}.
FibLevelConfig level_of(const Json& value, std::size_t index) {
    // The path is used in messages, for example "levels[2].color". Errors thrown directly here
    // report "levels" as option(), while wrong_type reports the full path.
    const std::string option = "levels[" + std::to_string(index) + "]";
    // A bare number sets only the ratio; color and visible keep the defaults from make.
    if (value.is_number() && !value.is_boolean()) return FibLevelConfig::make(finite_number_of(option, value));
    if (!value.is_object()) wrong_type(option, "a ratio or a dict", value);
    const auto ratio = value.find("ratio");
    if (ratio == value.end()) throw ToolOptionError("levels", "option '" + option + "': missing 'ratio'", ToolOptionError::Kind::WrongType);
    FibLevelConfig level = FibLevelConfig::make(finite_number_of(option + ".ratio", *ratio));
    // Keys are checked in object order; ratio was already read above, and a null color leaves the
    // default in place.
    for (const auto& [key, member] : value.items()) {
        if (key == "ratio") continue;
        if (key == "color") {
            if (member.is_null()) continue;
            level.color = text_of(option + ".color", member);
        } else if (key == "visible") {
            if (!member.is_boolean()) wrong_type(option + ".visible", "bool", member);
            level.visible = member.get<bool>();
        } else {
            throw ToolOptionError("levels", "option '" + option + "': unknown key '" + key +
                                                "'; valid keys: ratio, color, visible", ToolOptionError::Kind::UnknownOption);
        }
    }
    return level;
}

void apply_levels(Primitive& tool, const Json& value) {
    if (!value.is_array()) wrong_type("levels", "a list", value);
    std::vector<FibLevelConfig> levels;
    // levels.size() gives each element its position as its index; a bad element throws before
    // set_level_configs is reached.
    for (const Json& element : value) levels.push_back(level_of(element, levels.size()));
    tool.set_level_configs(levels);
    // A tool that stores only ratios drops color and visibility, so reading the configs back shows
    // a mismatch. For example, [{"ratio": 0.5, "color": "red"}] then throws BadValue on such a
    // tool.
    if (tool.level_configs() != levels) {
        throw ToolOptionError("levels", "option 'levels': this tool keeps only the level ratios, not their colors "
                                        "or visibility", ToolOptionError::Kind::BadValue);
    }
}

// Writes straight into the tool's data. "levels" never reaches this function, and any other name
// falls through all branches without effect.
void apply_shared(Primitive& tool, const std::string& name, const Json& value) {
    PrimitiveData& data = tool.data_mut();
    if (name == "color") {
        data.color.stroke = text_of(name, value);
    } else if (name == "width") {
        data.width = finite_number_of(name, value);
    } else if (name == "text") {
        label_of(tool).content = text_of(name, value);
    } else if (name == "font_size") {
        label_of(tool).font_size = finite_number_of(name, value);
    } else if (name == "fill") {
        // null clears the fill colour, a string sets it, and any other type throws WrongType
        // through text_of.
        data.color.fill = value.is_null() ? std::nullopt : std::optional(text_of(name, value));
    } else if (name == "style") {
        if (!value.is_string()) wrong_type(name, "str", value);
        // The style string is parsed by reading a one-member patch through the record's own style
        // field. An invalid name comes back as a FieldError and is rethrown as BadValue.
        const Json patch = {{"style", value}};
        JsonFieldReader reader(patch, "");
        try {
            visit_fields(reader, data);
        } catch (const FieldError& error) {
            throw ToolOptionError(name, "option '" + name + "': " + error.problem(), ToolOptionError::Kind::BadValue);
        }
    }
}

// Comma-separated; an empty vector gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace

// Own fields that share a shared name, such as fill, are listed once, in the shared position.
std::vector<std::string> tool_option_names(Primitive& tool) {
    const OptionCollector own = own_options(tool);
    std::vector<std::string> names;
    for (std::string_view shared : shared_options) {
        // "levels" is listed only when the tool has level configs or an own field named levels.
        if (shared == "levels" && !tool.level_configs() && !own.find("levels")) continue;
        names.emplace_back(shared);
    }
    for (const OptionCollector::Option& option : own.options) {
        if (std::find(names.begin(), names.end(), option.name) == names.end()) names.push_back(option.name);
    }
    return names;
}

std::unique_ptr<Primitive> with_tool_options(const Primitive& original, std::string_view options_json) {
    std::unique_ptr<Primitive> tool = original.clone_box();
    // Malformed text throws nlohmann's parse_error, not ToolOptionError.
    const Json options = Json::parse(options_json);
    const OptionCollector own = own_options(*tool);
    const std::vector<std::string> valid = tool_option_names(*tool);

    Json patch = Json::object();
    // Options are applied in object order, and the first bad one throws. Shared options change the
    // copy at once, while own options wait in the patch.
    for (const auto& [name, value] : options.items()) {
        const OptionCollector::Option* field = own.find(name);
        // Level configs take precedence over an own "levels" field; a tool without them sends
        // "levels" to its own field, or to the unknown-option error.
        if (name == "levels" && tool->level_configs()) {
            apply_levels(*tool, value);
        } else if (is_shared(name) && name != "levels" && !(field && takes_own(name, value))) {
            apply_shared(*tool, name, value);
        } else if (field) {
            // null is rejected up front for non-nullable own fields, with the message "expected a
            // value, got None".
            if (value.is_null() && !field->nullable) wrong_type(name, "a value", value);
            patch[name] = value;
        } else {
            throw ToolOptionError(name, "'" + std::string(original.type_id()) + "' has no option '" + name +
                                            "'; valid options: " + joined(valid), ToolOptionError::Kind::UnknownOption);
        }
    }
    // All own options are read in one pass; the FieldError's path becomes the option name, and its
    // wrong_type flag picks the error kind.
    JsonFieldReader reader(patch, "");
    try {
        tool->visit_own_fields(reader);
    } catch (const FieldError& error) {
        throw ToolOptionError(error.path(), "option '" + error.path() + "': " + error.problem(),
                              error.wrong_type() ? ToolOptionError::Kind::WrongType : ToolOptionError::Kind::BadValue);
    }
    return tool;
}

}  // namespace mirovak
