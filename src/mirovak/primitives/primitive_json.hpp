#pragma once
// JSON form of the drawing tools: {"data":{PrimitiveData}, then the tool's own
// fields in declaration order}, compact. Tools list their fields as a
// FieldVisitor visit (fields/field_visitor.hpp); write_primitive_json and
// JsonFields write an envelope member by member for callers without one:
//
//   write_primitive_json(data, [&](JsonFields& out) {
//       out.field("bar1", bar1).field("price1", price1).field("extend", "None");
//   });

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "mirovak/primitives/fields/field_visitor.hpp"
#include "mirovak/primitives/json_writer.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

void write_json(JsonWriter& json, const PrimitiveColor& color);
void write_json(JsonWriter& json, const PrimitiveText& text);
void write_json(JsonWriter& json, const TimeframeVisibility& visibility);
void write_json(JsonWriter& json, const PrimitiveData& data);
void write_json(JsonWriter& json, const FibLevelConfig& level);
void write_json(JsonWriter& json, std::span<const FibLevelConfig> levels);
void write_json(JsonWriter& json, std::span<const double> values);

// Members of the object being written.
class JsonFields {
public:
    explicit JsonFields(JsonWriter& json) : json_(json) {}

    JsonFields& field(std::string_view key, double value) {
        json_.key(key).double_value(value);
        return *this;
    }
    JsonFields& field(std::string_view key, bool value) {
        json_.key(key).bool_value(value);
        return *this;
    }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    JsonFields& field(std::string_view key, Integer value) {
        json_.key(key);
        if constexpr (std::is_signed_v<Integer>) {
            json_.int_value(value);
        } else {
            json_.uint_value(value);
        }
        return *this;
    }
    JsonFields& field(std::string_view key, std::string_view text) {
        json_.key(key).string_value(text);
        return *this;
    }
    JsonFields& field(std::string_view key, const char* text) {
        return field(key, std::string_view(text));
    }
    JsonFields& field(std::string_view key, const std::string& text) {
        return field(key, std::string_view(text));
    }
    JsonFields& field(std::string_view key, const std::optional<std::string>& text) {
        json_.key(key).optional_string(text);
        return *this;
    }
    JsonFields& field(std::string_view key, const std::optional<double>& value) {
        json_.key(key).optional_double(value);
        return *this;
    }
    JsonFields& field(std::string_view key, std::span<const FibLevelConfig> levels) {
        write_json(json_.key(key), levels);
        return *this;
    }
    JsonFields& field(std::string_view key, std::span<const double> values) {
        write_json(json_.key(key), values);
        return *this;
    }
    // Any record with a write_json overload (colours, texts, ...).
    template <typename Record>
        requires requires(JsonWriter& json, const Record& record) { write_json(json, record); }
    JsonFields& record(std::string_view key, const Record& value) {
        write_json(json_.key(key), value);
        return *this;
    }

    JsonWriter& writer() noexcept { return json_; }

private:
    JsonWriter& json_;
};

// The envelope; empty text if the writer reports an error.
template <typename WriteFields>
std::string write_primitive_json(const PrimitiveData& data, WriteFields&& write_fields) {
    std::string out;
    out.reserve(512);
    JsonWriter json(out);
    json.begin_object().key("data");
    write_json(json, data);
    JsonFields fields(json);
    std::forward<WriteFields>(write_fields)(fields);
    json.end_object();
    if (!json.complete()) return {};
    return out;
}

}  // namespace mirovak
