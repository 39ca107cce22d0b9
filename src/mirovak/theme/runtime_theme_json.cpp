// JSON form of a runtime theme: one object whose members mirror the records
// field for field. Reading goes through the parser's event (SAX) interface
// straight into the theme, without building a document tree.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "mirovak/primitives/json_writer.hpp"
#include "mirovak/theme/runtime_theme.hpp"

namespace mirovak {

namespace {

// ---- Writing ---------------------------------------------------------------

class FieldWriter {
public:
    explicit FieldWriter(JsonWriter& json) : json_(json) {}

    void operator()(std::string_view name, const std::string& text) const {
        json_.key(name).string_value(text);
    }
    void operator()(std::string_view name, const std::optional<std::string>& text) const {
        json_.key(name).optional_string(text);
    }
    void operator()(std::string_view name, float value) const { json_.key(name).float_value(value); }
    void operator()(std::string_view name, double value) const { json_.key(name).double_value(value); }
    void operator()(std::string_view name, std::uint16_t value) const {
        json_.key(name).uint_value(value);
    }
    // A member record: a nested object.
    template <class Record>
    void operator()(std::string_view name, const Record& record) const {
        json_.key(name).begin_object();
        Record::for_each_field(*this, record);
        json_.end_object();
    }

private:
    JsonWriter& json_;
};

std::string write_theme(const RuntimeTheme& theme, JsonLayout layout) {
    std::string out;
    out.reserve(layout.pretty ? 6144 : 4096);
    JsonWriter json(out, layout);
    json.begin_object();
    RuntimeTheme::for_each_field(FieldWriter(json), theme);
    json.end_object();
    return out;
}

// ---- Reading ---------------------------------------------------------------

// One value event of the parser, as a field decoder sees it.
struct JsonValue {
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String, Object, Array };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    std::uint64_t unsigned_integer = 0;
    double number = 0.0;                   // Float: the parser's 64-bit reading
    const std::string* written = nullptr;  // Float: the number as written
    std::string* text = nullptr;           // String: the decoded text

    bool is_container() const { return kind == Kind::Object || kind == Kind::Array; }
};

// Reads a number that was written with a fraction or an exponent into a
// 32-bit float directly from its text, so that it is rounded once. A value
// beyond the float range does not fit; one too small for it becomes zero.
bool read_float32(const JsonValue& value, float& out) {
    // The parser writes the decimal point of the C locale in effect; the text
    // holds digits, sign and exponent characters besides it.
    std::string text = *value.written;
    for (char& c : text) {
        const bool plain = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!plain) c = '.';
    }
    const char* end = text.data() + text.size();
    float parsed = 0.0f;
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ptr != end) return false;
    if (result.ec == std::errc::result_out_of_range) {
        if (std::fabs(value.number) >= 1.0) return false;  // overflow
        parsed = std::signbit(value.number) ? -0.0f : 0.0f;  // underflow
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(parsed)) return false;
    out = parsed;
    return true;
}

// What happened to a value handed to a field.
enum class Decoded { Stored, Rejected, Nested };

struct RecordReader;

// A record being read: its reader, the record itself, and how far it got.
struct Frame {
    const RecordReader* reader = nullptr;
    void* record = nullptr;
    bool is_array = false;
    std::size_t next_element = 0;  // arrays: index of the next element
    int pending_field = -1;        // objects: field of the last key, -1 for an unknown key
    std::uint32_t seen = 0;        // objects: fields already given
};

// Type-erased access to one record type's fields.
struct RecordReader {
    static constexpr std::size_t max_fields = 32;  // fits the `seen` and `required` masks

    std::array<std::string_view, max_fields> names{};
    std::size_t field_count = 0;
    std::uint32_t required = 0;  // bit i: field i must be given
    // Stores `value` into field `index`; Nested fills `child` with the member record.
    Decoded (*decode)(void* record, std::size_t index, JsonValue& value, Frame& child) = nullptr;

    int index_of(std::string_view key) const {
        for (std::size_t i = 0; i < field_count; ++i) {
            if (names[i] == key) return static_cast<int>(i);
        }
        return -1;
    }
};

template <class Record>
const RecordReader& reader_of();

// Field decoders, one per field type.
struct FieldDecoder {
    JsonValue& value;
    Frame& child;

    Decoded operator()(std::string& field) const {
        if (value.kind != JsonValue::Kind::String) return Decoded::Rejected;
        field = std::move(*value.text);
        return Decoded::Stored;
    }
    Decoded operator()(std::optional<std::string>& field) const {
        if (value.kind == JsonValue::Kind::Null) {
            field.reset();
            return Decoded::Stored;
        }
        if (value.kind != JsonValue::Kind::String) return Decoded::Rejected;
        field = std::move(*value.text);
        return Decoded::Stored;
    }
    Decoded operator()(float& field) const {
        switch (value.kind) {
            case JsonValue::Kind::Integer: field = static_cast<float>(value.integer); break;
            case JsonValue::Kind::Unsigned: field = static_cast<float>(value.unsigned_integer); break;
            case JsonValue::Kind::Float:
                if (!read_float32(value, field)) return Decoded::Rejected;
                break;
            default: return Decoded::Rejected;
        }
        return Decoded::Stored;
    }
    Decoded operator()(double& field) const {
        switch (value.kind) {
            case JsonValue::Kind::Integer: field = static_cast<double>(value.integer); break;
            case JsonValue::Kind::Unsigned: field = static_cast<double>(value.unsigned_integer); break;
            case JsonValue::Kind::Float:
                if (!std::isfinite(value.number)) return Decoded::Rejected;
                field = value.number;
                break;
            default: return Decoded::Rejected;
        }
        return Decoded::Stored;
    }
    // Only integers written without fraction or exponent reach Integer and Unsigned.
    Decoded operator()(std::uint16_t& field) const {
        constexpr std::uint16_t highest = std::numeric_limits<std::uint16_t>::max();
        if (value.kind == JsonValue::Kind::Unsigned && value.unsigned_integer <= highest) {
            field = static_cast<std::uint16_t>(value.unsigned_integer);
            return Decoded::Stored;
        }
        if (value.kind == JsonValue::Kind::Integer && value.integer >= 0 && value.integer <= highest) {
            field = static_cast<std::uint16_t>(value.integer);
            return Decoded::Stored;
        }
        return Decoded::Rejected;
    }
    template <class Record>
    Decoded operator()(Record& record) const {
        if (!value.is_container()) return Decoded::Rejected;
        child = Frame{};
        child.reader = &reader_of<Record>();
        child.record = &record;
        child.is_array = value.kind == JsonValue::Kind::Array;
        return Decoded::Nested;
    }
};

template <class Record>
const RecordReader& reader_of() {
    static const RecordReader reader = [] {
        RecordReader result;
        const Record probe{};
        Record::for_each_field(
            [&](std::string_view name, const auto& field) {
                using Field = std::remove_cvref_t<decltype(field)>;
                if (!std::is_same_v<Field, std::optional<std::string>>) {
                    result.required |= std::uint32_t{1} << result.field_count;
                }
                result.names.at(result.field_count++) = name;
            },
            probe);
        result.decode = [](void* record, std::size_t index, JsonValue& value, Frame& child) {
            Decoded outcome = Decoded::Rejected;
            std::size_t position = 0;
            Record::for_each_field(
                [&](std::string_view, auto& field) {
                    if (position++ == index) outcome = FieldDecoder{value, child}(field);
                },
                *static_cast<Record*>(record));
            return outcome;
        };
        return result;
    }();
    return reader;
}

// The parser's event handler: decodes straight into `theme`.
class ThemeReader {
public:
    explicit ThemeReader(RuntimeTheme& theme) : theme_(theme) {}

    bool null() { return on_value({JsonValue::Kind::Null}); }
    bool boolean(bool) { return on_value({JsonValue::Kind::Boolean}); }
    bool number_integer(std::int64_t number) {
        JsonValue value{JsonValue::Kind::Integer};
        value.integer = number;
        return on_value(value);
    }
    bool number_unsigned(std::uint64_t number) {
        JsonValue value{JsonValue::Kind::Unsigned};
        value.unsigned_integer = number;
        return on_value(value);
    }
    bool number_float(double number, const std::string& written) {
        JsonValue value{JsonValue::Kind::Float};
        value.number = number;
        value.written = &written;
        return on_value(value);
    }
    bool string(std::string& text) {
        JsonValue value{JsonValue::Kind::String};
        value.text = &text;
        return on_value(value);
    }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return on_value({JsonValue::Kind::Object}); }
    bool start_array(std::size_t) { return on_value({JsonValue::Kind::Array}); }
    bool end_object() { return on_end(); }
    bool end_array() { return on_end(); }

    bool key(std::string& name) {
        if (skip_depth_ > 0) return true;
        Frame& frame = stack_[depth_ - 1];
        const int index = frame.reader->index_of(name);
        frame.pending_field = index;
        if (index < 0) return true;  // unknown: its value is skipped
        const std::uint32_t bit = std::uint32_t{1} << index;
        if ((frame.seen & bit) != 0) return false;  // a known key given twice
        frame.seen |= bit;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) {
        return false;
    }

private:
    bool on_value(JsonValue value) {
        if (skip_depth_ > 0) {
            if (value.is_container()) ++skip_depth_;
            return true;
        }
        if (depth_ == 0) {
            if (!value.is_container() || root_started_) return false;
            root_started_ = true;
            Frame& root = stack_[depth_++];
            root = Frame{};
            root.reader = &reader_of<RuntimeTheme>();
            root.record = &theme_;
            root.is_array = value.kind == JsonValue::Kind::Array;
            return true;
        }
        Frame& frame = stack_[depth_ - 1];
        std::size_t index = 0;
        if (frame.is_array) {
            index = frame.next_element++;
            if (index >= frame.reader->field_count) return false;
        } else {
            if (frame.pending_field < 0) {
                if (value.is_container()) skip_depth_ = 1;
                return true;
            }
            index = static_cast<std::size_t>(frame.pending_field);
            frame.pending_field = -1;
        }
        Frame child;
        switch (frame.reader->decode(frame.record, index, value, child)) {
            case Decoded::Stored: return true;
            case Decoded::Rejected: return false;
            case Decoded::Nested:
                if (depth_ == stack_.size()) return false;
                stack_[depth_++] = child;
                return true;
        }
        return false;
    }

    bool on_end() {
        if (skip_depth_ > 0) {
            --skip_depth_;
            return true;
        }
        if (depth_ == 0) return false;
        const Frame& frame = stack_[depth_ - 1];
        const bool complete = frame.is_array
                                  ? frame.next_element == frame.reader->field_count
                                  : (frame.seen & frame.reader->required) == frame.reader->required;
        --depth_;
        return complete;
    }

    RuntimeTheme& theme_;
    std::array<Frame, 2> stack_{};  // the theme and one member record
    std::size_t depth_ = 0;
    std::size_t skip_depth_ = 0;    // open containers inside a skipped value
    bool root_started_ = false;
};

}  // namespace

std::string RuntimeTheme::to_json() const { return write_theme(*this, JsonLayout::compact()); }

std::string RuntimeTheme::to_json_pretty() const {
    return write_theme(*this, JsonLayout::indented("  "));
}

std::optional<RuntimeTheme> RuntimeTheme::from_json(std::string_view text) {
    // The parser would skip a byte order mark; a theme text starts with JSON.
    if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
    RuntimeTheme theme;
    ThemeReader reader(theme);
    try {
        if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return theme;
}

}  // namespace mirovak
