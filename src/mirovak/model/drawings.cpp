/*
 * Turns drawings into tools and back, using the global PrimitiveRegistry. A drawing keeps its tool
 * alongside the type id, points, colour, label and pane that describe it. styled_drawing builds
 * one from options, read_drawings_json builds them from the tools' JSON, and both go through
 * config_of. drawings_json goes the other way: drawing_tool makes or copies each drawing's tool,
 * then the drawing's label and pane are set on that tool before it writes its JSON.
 */
#include "mirovak/model/drawings.hpp"

#include "mirovak/primitives/fields/json_field_reader.hpp"
#include "mirovak/primitives/fields/tool_options.hpp"
#include "mirovak/render/tool_text.hpp"

namespace mirovak {

namespace {

using Json = nlohmann::json;

// This is the same value as PrimitiveConfig's default color, so a freshly made tool and a freshly
// made config agree.
constexpr std::string_view default_stroke = "#2196F3";

std::vector<PrimitivePoint> tool_points(std::span<const AnchorPoint> points) {
    std::vector<PrimitivePoint> converted;
    converted.reserve(points.size());
    for (const auto& [bar, price] : points) converted.push_back({bar, price});
    return converted;
}

// The words of a label the drawing shows: a label whose words are empty or the
// type's default label's is carried, not shown.
std::optional<std::string> shown_label(const Primitive& tool, const Primitive& type_default) {
    const std::optional<PrimitiveText>& label = tool.data().text;
    if (!label || label->content.empty()) return std::nullopt;
    const std::optional<PrimitiveText>& fallback = type_default.data().text;
    if (fallback && fallback->content == label->content) return std::nullopt;
    return label->content;
}

PrimitiveConfig config_of(std::shared_ptr<const Primitive> tool, std::optional<std::string> text) {
    std::vector<AnchorPoint> points;
    for (const PrimitivePoint& point : tool->points()) points.emplace_back(point.bar, point.price);
    PrimitiveConfig config = PrimitiveConfig::make(std::string(tool->type_id()), std::move(points));
    config.color = tool->data().color.stroke;
    config.text = std::move(text);
    // Without a pane id the config keeps its MainPane default.
    if (const auto pane = tool->data().pane_id) config.pane = SubPane{*pane};
    config.tool = std::move(tool);
    return config;
}

// For example, index 2 with type id "t" gives "drawing 2 (t)"; an empty type id gives just
// "drawing 2".
std::string record_name(std::size_t index, std::string_view type_id) {
    std::string name = "drawing " + std::to_string(index);
    if (!type_id.empty()) name += " (" + std::string(type_id) + ")";
    return name;
}

PrimitiveConfig read_drawing(const Json& record, std::size_t index, const PrimitiveRegistry& registry) {
    if (!record.is_object()) throw DrawingsJsonError(record_name(index, "") + ": expected an object");
    const auto data = record.find("data");
    if (data == record.end() || !data->is_object()) {
        throw DrawingsJsonError(record_name(index, "") + ": missing the \"data\" object");
    }
    const auto type = data->find("type_id");
    if (type == data->end() || !type->is_string()) {
        throw DrawingsJsonError(record_name(index, "") + ": data.type_id: expected a type id text");
    }
    const std::string type_id = type->get<std::string>();
    // The tool is created with no points and the default stroke; the record's fields then
    // overwrite what it states.
    std::unique_ptr<Primitive> tool = registry.create(type_id, {}, default_stroke);
    if (!tool) throw DrawingsJsonError(record_name(index, "") + ": data.type_id: unknown type \"" + type_id + "\"");
    // The copy is taken before any field is read, so shown_label compares against the factory's
    // untouched label.
    const std::unique_ptr<Primitive> type_default = tool->clone_box();
    try {
        JsonFieldReader data_reader(*data, "data");
        // The "data" object fills the shared data first; then type-specific fields are read from
        // the record's top level.
        visit_fields(data_reader, tool->data_mut());
        JsonFieldReader own_reader(record, "");
        tool->visit_own_fields(own_reader);
    } catch (const FieldError& error) {
        // A field error is given the record's index and type, as in "drawing 2 (t): …".
        throw DrawingsJsonError(record_name(index, type_id) + ": " + error.what());
    }
    // The type is the one created, whatever the record's text says afterwards.
    tool->data_mut().type_id = type_id;
    std::optional<std::string> label = shown_label(*tool, *type_default);
    return config_of(std::move(tool), std::move(label));
}

}  // namespace

std::unique_ptr<Primitive> drawing_tool(const PrimitiveConfig& config, const PrimitiveRegistry& registry) {
    if (config.tool) return config.tool->clone_box();
    const std::vector<PrimitivePoint> points = tool_points(config.points);
    return registry.create(config.type_id, points, config.color);
}

PrimitiveConfig styled_drawing(std::string_view type_id, std::vector<AnchorPoint> points,
                               std::string_view options_json, std::optional<std::uint64_t> pane) {
    std::unique_ptr<Primitive> tool;
    {
        // The handle from read() lives only inside this block, which ends before the tool is
        // styled.
        const auto registry = PrimitiveRegistry::global().read();
        tool = registry->create(type_id, tool_points(points), default_stroke);
    }
    if (!tool) throw UnknownToolType("unknown drawing type '" + std::string(type_id) + "'");
    std::unique_ptr<Primitive> styled = with_tool_options(*tool, options_json);
    styled->data_mut().pane_id = pane;
    // A label given as an option is shown, as the content of the tool methods is.
    const Json options = Json::parse(options_json);
    std::optional<std::string> text;
    if (const auto given = options.find("text"); given != options.end()) text = given->get<std::string>();
    PrimitiveConfig config = config_of(std::move(styled), std::move(text));
    // This replaces the points config_of copied back from the tool with the caller's original
    // points.
    config.points = std::move(points);
    return config;
}

std::string drawings_json(std::span<const PrimitiveConfig> drawings) {
    std::string out = "[";
    const auto registry = PrimitiveRegistry::global().read();
    for (const PrimitiveConfig& config : drawings) {
        // A null tool means an unknown type id, and that drawing is left out of the array.
        const std::unique_ptr<Primitive> tool = drawing_tool(config, *registry);
        if (!tool) continue;
        if (config.text) apply_configured_text(*tool, *config.text);
        const auto* sub = std::get_if<SubPane>(&config.pane);
        // The config's pane decides the tool's pane: SubPane gives its index, MainPane gives none,
        // whatever the copied tool held.
        tool->data_mut().pane_id = sub ? std::optional(sub->index) : std::nullopt;
        // Only "[" is in the string before the first tool is added, so that tool gets no comma in
        // front.
        if (out.size() > 1) out += ',';
        out += tool->to_json();
    }
    out += ']';
    return out;
}

std::vector<PrimitiveConfig> read_drawings_json(std::string_view text) {
    Json records;
    try {
        records = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's message after its own "... line L, column C: " prefix.
        const std::string_view what = error.what();
        const std::size_t column = what.find("column ");
        // reason is found after "column " so that earlier colons in the message are skipped;
        // without "column " the search starts at the front.
        const std::size_t reason = column == std::string_view::npos ? 0 : what.find(": ", column);
        // The parser counts bytes from 1; the position is the 0-based offset.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        throw DrawingsJsonError("invalid JSON at byte " + std::to_string(offset) + ": " +
                                std::string(reason == std::string_view::npos ? what : what.substr(reason + 2)));
    } catch (const Json::exception& error) {
        // A number beyond the range of a double, for one.
        const std::string_view what = error.what();
        // Strips the parser's bracketed "[json.exception…]" prefix up to "] ".
        const std::size_t reason = what.find("] ");
        throw DrawingsJsonError("invalid JSON: " + std::string(reason == std::string_view::npos ? what : what.substr(reason + 2)));
    }
    if (!records.is_array()) throw DrawingsJsonError("expected a JSON array of drawings");
    std::vector<PrimitiveConfig> drawings;
    drawings.reserve(records.size());
    const auto registry = PrimitiveRegistry::global().read();
    // The index passed in is the count of drawings read so far, which is the record's position.
    // Any bad record throws before anything is returned, so callers get every drawing or none.
    for (const Json& record : records) drawings.push_back(read_drawing(record, drawings.size(), *registry));
    return drawings;
}

}  // namespace mirovak
