/*
 * Serialises numbers and strings as JSON text and streams structured JSON into a string the caller
 * owns. JsonWriter keeps a stack of open objects and arrays and checks every call against it: keys
 * only inside objects, exactly one value per key, matching closers and one root value. The first
 * misuse clears ok_, after which every call does nothing, leaving the output as written so far.
 */
#include "mirovak/primitives/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace mirovak {

namespace {

// value = 0.d1..dn × 10^kk. Plain decimal when low_kk < kk <= high_kk, else
// exponent form without "+", leading zeros or a ".0" mantissa.
template <typename Float>
void append_shortest(std::string& out, Float value, int low_kk, int high_kk) {
    // NaN and infinities have no JSON form and are written as null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    // Scientific format without a precision yields the shortest digits that read back to the same
    // value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific);
    if (result.ec != std::errc()) {
        out += "null";
        return;
    }
    // buffer holds [-]d[.ddd]e(+|-)xx
    const char* cursor = buffer;
    if (*cursor == '-') {
        out += '-';
        ++cursor;
    }
    // Collects the mantissa digits without the point. Example: "1.2345e+03" gives 12345.
    char digits[32];
    int digit_count = 0;
    while (cursor < result.ptr && *cursor != 'e') {
        if (*cursor != '.') digits[digit_count++] = *cursor;
        ++cursor;
    }
    int exponent = 0;
    if (cursor < result.ptr) {
        ++cursor;
        if (*cursor == '+') ++cursor;
        std::from_chars(cursor, result.ptr, exponent);
    }
    // kk is the number of digits before the decimal point. Example: 1234.5 has exponent 3 and kk
    // 4.
    const int kk = exponent + 1;
    const std::string_view mantissa(digits, static_cast<std::size_t>(digit_count));

    if (low_kk < kk && kk <= high_kk) {
        // Example: 0.00012 has kk −3, giving "0." then three zeros then "12".
        if (kk <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-kk), '0');
            out += mantissa;
        } else if (kk >= digit_count) {
            out += mantissa;
            out.append(static_cast<std::size_t>(kk - digit_count), '0');
            out += ".0";
        } else {
            // Example: digits 12345 with kk 4 give "1234.5".
            out += mantissa.substr(0, static_cast<std::size_t>(kk));
            out += '.';
            out += mantissa.substr(static_cast<std::size_t>(kk));
        }
        return;
    }
    // Outside the plain range. Example: for a double, 1.5e-7 has kk −6 ≤ −5 and is written
    // "1.5e-7".
    out += mantissa[0];
    if (digit_count > 1) {
        out += '.';
        out += mantissa.substr(1);
    }
    out += 'e';
    char exponent_text[8];
    const auto written = std::to_chars(exponent_text, exponent_text + sizeof exponent_text, kk - 1);
    out.append(exponent_text, written.ptr);
}

template <typename Integer>
void append_integer(std::string& out, Integer value) {
    // Twenty-four characters hold any 64-bit signed or unsigned value with its sign.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

// Doubles print plainly for kk from −4 to 16, and floats below for kk from −5 to 13.
void append_json_double(std::string& out, double value) { append_shortest(out, value, -5, 16); }

void append_json_float(std::string& out, float value) { append_shortest(out, value, -6, 13); }

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex_digits[] = "0123456789abcdef";
    out += '"';
    std::size_t run_start = 0;
    // Unescaped bytes are copied in runs. Bytes of 0x20 and above, including non-ASCII ones, pass
    // through unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const char* escape = nullptr;
        switch (byte) {
            case '"': escape = "\\\""; break;
            case '\\': escape = "\\\\"; break;
            case '\b': escape = "\\b"; break;
            case '\f': escape = "\\f"; break;
            case '\n': escape = "\\n"; break;
            case '\r': escape = "\\r"; break;
            case '\t': escape = "\\t"; break;
            default:
                if (byte >= 0x20) continue;
        }
        // Flushes the pending run before writing the escape.
        out.append(text.data() + run_start, i - run_start);
        run_start = i + 1;
        if (escape != nullptr) {
            out += escape;
        } else {
            const char unicode[] = {'\\', 'u', '0', '0', hex_digits[byte >> 4], hex_digits[byte & 0xF]};
            out.append(unicode, sizeof unicode);
        }
    }
    out.append(text.data() + run_start, text.size() - run_start);
    out += '"';
}

// Only a reference to out is kept, so the string must outlive the writer.
JsonWriter::JsonWriter(std::string& out, JsonLayout layout) : out_(out), layout_(layout) {}

void JsonWriter::new_line(std::size_t depth) {
    out_ += '\n';
    for (std::size_t level = 0; level < depth; ++level) out_ += layout_.indent;
}

// A value in an object must follow its key; key has already written the comma and line break. A
// value in an array writes its own comma and line break here.
bool JsonWriter::before_value() {
    if (!ok_) return false;
    if (stack_.empty()) {
        // Only one top-level value is allowed.
        if (wrote_root_) ok_ = false;  // a second top-level value
        wrote_root_ = true;
        return ok_;
    }
    Frame& frame = stack_.back();
    if (frame.is_object) {
        if (!key_pending_) ok_ = false;  // an object member needs its key first
        key_pending_ = false;
        return ok_;
    }
    if (frame.has_members) out_ += ',';
    frame.has_members = true;
    if (layout_.pretty) new_line(stack_.size());
    return true;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    if (!ok_) return *this;
    // A key is refused outside an object, or while the previous key still lacks its value.
    if (stack_.empty() || !stack_.back().is_object || key_pending_) {
        ok_ = false;
        return *this;
    }
    Frame& frame = stack_.back();
    if (frame.has_members) out_ += ',';
    frame.has_members = true;
    if (layout_.pretty) new_line(stack_.size());
    append_json_string(out_, name);
    out_ += layout_.key_separator;
    key_pending_ = true;
    return *this;
}

JsonWriter& JsonWriter::begin(bool is_object, char open) {
    if (before_value()) {
        out_ += open;
        // The new container starts with no members.
        stack_.push_back({is_object, false});
    }
    return *this;
}

JsonWriter& JsonWriter::end(bool is_object, char close) {
    if (!ok_) return *this;
    // The closer must match the innermost open container and must not leave a key without a value.
    if (stack_.empty() || stack_.back().is_object != is_object || key_pending_) {
        ok_ = false;
        return *this;
    }
    const bool had_members = stack_.back().has_members;
    stack_.pop_back();
    // Only a non-empty container puts its closer on a new line at the parent's depth, so empty
    // ones print as {} or [].
    if (layout_.pretty && had_members) new_line(stack_.size());
    out_ += close;
    return *this;
}

JsonWriter& JsonWriter::begin_object() { return begin(true, '{'); }
JsonWriter& JsonWriter::end_object() { return end(true, '}'); }
JsonWriter& JsonWriter::begin_array() { return begin(false, '['); }
JsonWriter& JsonWriter::end_array() { return end(false, ']'); }

JsonWriter& JsonWriter::string_value(std::string_view text) {
    if (before_value()) append_json_string(out_, text);
    return *this;
}

JsonWriter& JsonWriter::bool_value(bool value) {
    if (before_value()) out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null_value() {
    if (before_value()) out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::int_value(std::int64_t value) {
    if (before_value()) append_integer(out_, value);
    return *this;
}

JsonWriter& JsonWriter::uint_value(std::uint64_t value) {
    if (before_value()) append_integer(out_, value);
    return *this;
}

JsonWriter& JsonWriter::double_value(double value) {
    if (before_value()) append_json_double(out_, value);
    return *this;
}

JsonWriter& JsonWriter::float_value(float value) {
    if (before_value()) append_json_float(out_, value);
    return *this;
}

JsonWriter& JsonWriter::optional_string(const std::optional<std::string>& text) {
    // An empty optional is written as null.
    return text ? string_value(std::string_view(*text)) : null_value();
}

JsonWriter& JsonWriter::optional_double(const std::optional<double>& value) {
    return value ? double_value(*value) : null_value();
}

JsonWriter& JsonWriter::optional_uint(const std::optional<std::uint64_t>& value) {
    return value ? uint_value(*value) : null_value();
}

}  // namespace mirovak
