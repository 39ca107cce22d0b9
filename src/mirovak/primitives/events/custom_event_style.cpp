#include "mirovak/primitives/events/custom_event_style.hpp"

namespace mirovak {

namespace {

namespace style = custom_event_style;

// {"name":{ ...options... }}
template <typename WriteOptions>
void tagged(JsonWriter& json, std::string_view name, WriteOptions&& write_options) {
    json.begin_object().key(name).begin_object();
    write_options(json);
    json.end_object().end_object();
}

struct StyleWriter {
    JsonWriter& json;

    void operator()(const style::Circle& s) const {
        tagged(json, "circle", [&](JsonWriter& j) { j.key("filled").bool_value(s.filled); });
    }
    void operator()(const style::Square& s) const {
        tagged(json, "square", [&](JsonWriter& j) { j.key("filled").bool_value(s.filled); });
    }
    void operator()(const style::Diamond&) const { tagged(json, "diamond", [](JsonWriter&) {}); }
    void operator()(const style::Triangle& s) const {
        tagged(json, "triangle", [&](JsonWriter& j) {
            j.key("up").bool_value(s.up).key("filled").bool_value(s.filled);
        });
    }
    void operator()(const style::Star& s) const {
        tagged(json, "star", [&](JsonWriter& j) { j.key("points").uint_value(s.points); });
    }
    void operator()(const style::Cross&) const { json.string_value("cross"); }
    void operator()(const style::Plus&) const { json.string_value("plus"); }
    void operator()(const style::Arrow& s) const {
        tagged(json, "arrow", [&](JsonWriter& j) { j.key("up").bool_value(s.up); });
    }
    void operator()(const style::Icon& s) const {
        tagged(json, "icon", [&](JsonWriter& j) { j.key("icon").string_value(s.icon); });
    }
    void operator()(const style::Label& s) const {
        tagged(json, "label", [&](JsonWriter& j) {
            j.key("text").string_value(s.text).key("background").bool_value(s.background);
        });
    }
    void operator()(const style::Badge& s) const {
        tagged(json, "badge", [&](JsonWriter& j) { j.key("text").string_value(s.text); });
    }
    void operator()(const style::Path& s) const {
        tagged(json, "path", [&](JsonWriter& j) { j.key("path_data").string_value(s.path_data); });
    }
};

}  // namespace

void write_json(JsonWriter& json, const CustomEventStyle& style) {
    std::visit(StyleWriter{json}, style);
}

}  // namespace mirovak
