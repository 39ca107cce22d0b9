#pragma once
// A streaming JSON writer that appends to a std::string, in compact form or
// indented (one member per line, "key": value). Members are written in the
// order the caller writes them; nothing is sorted or buffered.
//
// Numbers: integers in plain decimal; floats in their shortest round-trip
// digits (a 32-bit float shortened as a 32-bit value), whole values keeping
// ".0", far magnitudes with an exponent ("1e16", "1.5e-7"), non-finite as null.
//
//     std::string out;
//     JsonWriter json(out);
//     json.begin_object().key("width").double_value(2.0).end_object();  // {"width":2.0}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirovak {

struct JsonLayout {
    bool pretty = false;
    std::string_view indent = "  ";        // one nesting level, pretty form only
    std::string_view key_separator = ":";  // between a key and its value

    static constexpr JsonLayout compact() { return {false, "  ", ":"}; }
    // One member or element per line; an empty object or array stays "{}" / "[]".
    static constexpr JsonLayout indented(std::string_view indent = "  ") {
        return {true, indent, ": "};
    }
};

// Number and string forms, usable on their own.
void append_json_double(std::string& out, double value);
void append_json_float(std::string& out, float value);
void append_json_string(std::string& out, std::string_view text);  // quoted and escaped

class JsonWriter {
public:
    explicit JsonWriter(std::string& out, JsonLayout layout = JsonLayout::compact());

    JsonWriter& begin_object();
    JsonWriter& end_object();
    JsonWriter& begin_array();
    JsonWriter& end_array();
    JsonWriter& key(std::string_view name);

    JsonWriter& string_value(std::string_view text);
    JsonWriter& bool_value(bool value);
    JsonWriter& null_value();
    JsonWriter& int_value(std::int64_t value);
    JsonWriter& uint_value(std::uint64_t value);
    JsonWriter& double_value(double value);
    JsonWriter& float_value(float value);

    // Optional values: null when absent.
    JsonWriter& optional_string(const std::optional<std::string>& text);
    JsonWriter& optional_double(const std::optional<double>& value);
    JsonWriter& optional_uint(const std::optional<std::uint64_t>& value);

    // False after misuse (a value where a key is due, an unmatched end, ...).
    bool ok() const noexcept { return ok_; }
    // True when the writer is ok and every container has been closed.
    bool complete() const noexcept { return ok_ && stack_.empty() && wrote_root_; }

private:
    struct Frame {
        bool is_object;
        bool has_members;
    };

    bool before_value();  // separator and indentation; false on misuse
    void new_line(std::size_t depth);
    JsonWriter& begin(bool is_object, char open);
    JsonWriter& end(bool is_object, char close);

    std::string& out_;
    JsonLayout layout_;
    std::vector<Frame> stack_;
    bool key_pending_ = false;
    bool wrote_root_ = false;
    bool ok_ = true;
};

}  // namespace mirovak
