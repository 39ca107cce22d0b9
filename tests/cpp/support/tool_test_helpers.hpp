#pragma once
// Small helpers for drawing-tool tests: create through the registry, write
// expected calls, and list JSON keys.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/registry.hpp"
#include "recording_context.hpp"

namespace mirovak::testing {

using Calls = std::vector<std::string>;
using Points = std::vector<PrimitivePoint>;

inline std::unique_ptr<Primitive> create_tool(std::string_view type_id, const Points& points,
                                              std::string_view color = "#2196F3") {
    return PrimitiveRegistry::global().read()->create(type_id, points, color);
}

template <typename Tool>
Tool& as(std::unique_ptr<Primitive>& tool) {
    return static_cast<Tool&>(*tool);
}

// "name(1,2.5)" as the recording context writes it.
inline std::string call(std::string_view name, std::initializer_list<double> values) {
    std::string text(name);
    text += '(';
    bool first = true;
    for (double value : values) {
        if (!first) text += ',';
        text += format_number(value);
        first = false;
    }
    return text + ')';
}

inline Calls join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Calls rendered(const Primitive& tool, double dpr = 1.0) {
    RecordingContext context;
    context.device_pixel_ratio = dpr;
    tool.render(context, false);
    return context.calls;
}

inline std::vector<std::string> json_keys(const Primitive& tool) {
    std::vector<std::string> keys;
    const auto json = nlohmann::ordered_json::parse(tool.to_json());
    for (const auto& item : json.items()) keys.push_back(item.key());
    return keys;
}

// The calls that are fill_text, in order.
inline Calls texts_of(const Calls& calls) {
    Calls texts;
    for (const auto& recorded : calls) {
        if (recorded.rfind("fill_text(", 0) == 0) texts.push_back(recorded);
    }
    return texts;
}

}  // namespace mirovak::testing
