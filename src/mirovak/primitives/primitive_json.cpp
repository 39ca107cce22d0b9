#include "mirovak/primitives/primitive_json.hpp"

namespace mirovak {

namespace {

void write_range(JsonWriter& json, const std::optional<TimeframeVisibility::Range>& range) {
    if (!range) {
        json.null_value();
        return;
    }
    json.begin_array().uint_value(range->first).uint_value(range->second).end_array();
}

}  // namespace

void write_json(JsonWriter& json, const PrimitiveColor& color) {
    json.begin_object()
        .key("stroke").string_value(color.stroke)
        .key("fill").optional_string(color.fill)
        .end_object();
}

void write_json(JsonWriter& json, const PrimitiveText& text) {
    json.begin_object()
        .key("content").string_value(text.content)
        .key("font_size").double_value(text.font_size)
        .key("color").optional_string(text.color)
        .key("bold").bool_value(text.bold)
        .key("italic").bool_value(text.italic)
        .key("v_align").string_value(text_align_name(text.v_align))
        .key("h_align").string_value(text_align_name(text.h_align))
        .end_object();
}

void write_json(JsonWriter& json, const TimeframeVisibility& visibility) {
    json.begin_object().key("ticks").bool_value(visibility.ticks);
    write_range(json.key("seconds"), visibility.seconds);
    write_range(json.key("minutes"), visibility.minutes);
    write_range(json.key("hours"), visibility.hours);
    write_range(json.key("days"), visibility.days);
    write_range(json.key("weeks"), visibility.weeks);
    write_range(json.key("months"), visibility.months);
    json.key("ranges").bool_value(visibility.ranges).end_object();
}

void write_json(JsonWriter& json, const PrimitiveData& data) {
    json.begin_object()
        .key("id").uint_value(data.id)
        .key("type_id").string_value(data.type_id)
        .key("display_name").string_value(data.display_name);
    write_json(json.key("color"), data.color);
    json.key("width").double_value(data.width);
    json.key("style").string_value(line_style_name(data.style));
    json.key("text");
    if (data.text) {
        write_json(json, *data.text);
    } else {
        json.null_value();
    }
    json.key("locked").bool_value(data.locked)
        .key("visible").bool_value(data.visible)
        .key("z_order").int_value(data.z_order)
        .key("timeframe_visibility");
    if (data.timeframe_visibility) {
        write_json(json, *data.timeframe_visibility);
    } else {
        json.null_value();
    }
    json.key("sync_mode").string_value(sync_mode_name(data.sync_mode))
        .key("pane_id").optional_uint(data.pane_id)
        .key("window_id").optional_uint(data.window_id)
        .end_object();
}

void write_json(JsonWriter& json, const FibLevelConfig& level) {
    json.begin_object()
        .key("level").double_value(level.level)
        .key("visible").bool_value(level.visible)
        .key("color").optional_string(level.color)
        .key("width").optional_double(level.width)
        .key("style").string_value(level.style)
        .key("fill_color").optional_string(level.fill_color)
        .key("fill_opacity").double_value(level.fill_opacity)
        .key("fill_enabled").bool_value(level.fill_enabled)
        .end_object();
}

void write_json(JsonWriter& json, std::span<const FibLevelConfig> levels) {
    json.begin_array();
    for (const FibLevelConfig& level : levels) write_json(json, level);
    json.end_array();
}

void write_json(JsonWriter& json, std::span<const double> values) {
    json.begin_array();
    for (double value : values) json.double_value(value);
    json.end_array();
}

}  // namespace mirovak
