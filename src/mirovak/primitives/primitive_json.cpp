/*
 * Holds the field lists for the records every primitive shares, and their JSON writers. Each
 * visit_fields overload names one record's fields in a fixed order, and any FieldVisitor can walk
 * that list. Nested records are visited with record, and enumerations with choice plus a name
 * function. The single-record write_json overloads hand the record to write_record, while the span
 * overloads write arrays element by element.
 */
#include "mirovak/primitives/primitive_json.hpp"

#include "mirovak/primitives/fields/json_field_writer.hpp"

namespace mirovak {

void visit_fields(FieldVisitor& out, PrimitiveColor& color) {
    out.field("stroke", color.stroke).field("fill", color.fill);
}

void visit_fields(FieldVisitor& out, PrimitiveText& text) {
    out.field("content", text.content)
        .field("font_size", text.font_size)
        .field("color", text.color)
        .field("bold", text.bold)
        .field("italic", text.italic)
        .choice("v_align", text.v_align, text_align_name)
        .choice("h_align", text.h_align, text_align_name);
}

void visit_fields(FieldVisitor& out, TimeframeVisibility& visibility) {
    out.field("ticks", visibility.ticks)
        .field("seconds", visibility.seconds)
        .field("minutes", visibility.minutes)
        .field("hours", visibility.hours)
        .field("days", visibility.days)
        .field("weeks", visibility.weeks)
        .field("months", visibility.months)
        .field("ranges", visibility.ranges);
}

void visit_fields(FieldVisitor& out, PrimitiveData& data) {
    // This order is the key order of the "data" object, so reordering it changes the JSON output.
    out.field("id", data.id)
        .field("type_id", data.type_id)
        .field("display_name", data.display_name)
        .record("color", data.color)
        .field("width", data.width)
        .choice("style", data.style, line_style_name)
        .record("text", data.text)
        .field("locked", data.locked)
        .field("visible", data.visible)
        .field("z_order", data.z_order)
        .record("timeframe_visibility", data.timeframe_visibility)
        .choice("sync_mode", data.sync_mode, sync_mode_name)
        .field("pane_id", data.pane_id)
        .field("window_id", data.window_id);
}

void visit_fields(FieldVisitor& out, FibLevelConfig& level) {
    // A level's style is visited as a plain field, unlike PrimitiveData's style, which goes
    // through choice with line_style_name.
    out.field("level", level.level)
        .field("visible", level.visible)
        .field("color", level.color)
        .field("width", level.width)
        .field("style", level.style)
        .field("fill_color", level.fill_color)
        .field("fill_opacity", level.fill_opacity)
        .field("fill_enabled", level.fill_enabled);
}

void write_json(JsonWriter& json, const PrimitiveColor& color) { write_record(json, color); }
void write_json(JsonWriter& json, const PrimitiveText& text) { write_record(json, text); }
void write_json(JsonWriter& json, const TimeframeVisibility& visibility) { write_record(json, visibility); }
void write_json(JsonWriter& json, const PrimitiveData& data) { write_record(json, data); }
void write_json(JsonWriter& json, const FibLevelConfig& level) { write_record(json, level); }

// Levels are written as an array of full level records, in list order.
void write_json(JsonWriter& json, std::span<const FibLevelConfig> levels) {
    json.begin_array();
    for (const FibLevelConfig& level : levels) write_json(json, level);
    json.end_array();
}

// A plain ratio list is written as a flat array of numbers, in the same order.
void write_json(JsonWriter& json, std::span<const double> values) {
    json.begin_array();
    for (double value : values) json.double_value(value);
    json.end_array();
}

}  // namespace mirovak
