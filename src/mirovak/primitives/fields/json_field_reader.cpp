/*
 * Reads a tool's fields from a parsed nlohmann JSON object. Each override looks its key up with
 * `member`, returns untouched when the key is absent, and converts the member through the helpers
 * in the anonymous namespace. Those helpers throw FieldError with a path built by `path_of` and
 * `element_path`. Records, record lists and tagged alternatives recurse through an inner
 * JsonFieldReader over the sub-object with a longer path, so errors name nested fields. Number,
 * text and point lists are read into a local vector first and stored only after every element has
 * converted, so a bad element leaves the target unchanged.
 */
#include "mirovak/primitives/fields/json_field_reader.hpp"

#include <limits>

namespace mirovak {

namespace {

using Json = nlohmann::json;

// Supplies the "got ..." half of wrong-type messages. Signed and unsigned integer storage both
// read as "an integer", and the default case covers the library's binary and discarded kinds.
std::string_view json_type_name(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

// The `true` flag marks a JSON type mismatch, as opposed to a bad name or range. For example:
// "levels: expected an array, got a string".
[[noreturn]] void wrong_type(const std::string& path, std::string_view expected, const Json& value) {
    throw FieldError(path, "expected " + std::string(expected) + ", got " + std::string(json_type_name(value)), true);
}

// Numbers, with null standing for a value that is not finite (as written).
double number_of(const Json& value, const std::string& path) {
    if (value.is_null()) return std::numeric_limits<double>::quiet_NaN();
    if (!value.is_number()) wrong_type(path, "a number", value);
    return value.get<double>();
}

// A non-negative integer may be stored in either signed or unsigned form, so both are checked
// against `max`. For example, -1 or 300 with max 255 both reach the range error.
std::uint64_t unsigned_of(const Json& value, const std::string& path, std::uint64_t max) {
    if (!value.is_number_integer()) wrong_type(path, "an integer", value);
    if (value.is_number_unsigned()) {
        const auto result = value.get<std::uint64_t>();
        if (result <= max) return result;
    } else if (const auto result = value.get<std::int64_t>(); result >= 0 && static_cast<std::uint64_t>(result) <= max) {
        return static_cast<std::uint64_t>(result);
    }
    throw FieldError(path, "integer out of range 0 to " + std::to_string(max), false);
}

std::string string_of(const Json& value, const std::string& path) {
    if (!value.is_string()) wrong_type(path, "a string", value);
    return value.get<std::string>();
}

// Returns its argument, so a caller can check the type and iterate in one expression.
const Json& array_of(const Json& value, const std::string& path) {
    if (!value.is_array()) wrong_type(path, "an array", value);
    return value;
}

const Json& object_of(const Json& value, const std::string& path) {
    if (!value.is_object()) wrong_type(path, "an object", value);
    return value;
}

// For example, "levels" and 2 give "levels[2]".
std::string element_path(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// For example, names a and b give "a", "b" with the quotes, for listing the accepted names in
// errors.
std::string quoted_list(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list += '"';
        list += name;
        list += '"';
    }
    return list;
}

}  // namespace

// `object_of` runs in the initializer, so a non-object throws before the reader exists. `object_`
// is a reference, so the JSON must outlive the reader.
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string path)
    : object_(object_of(object, path)), path_(std::move(path)) {}

// A null result is how every visit tells an absent key, whose field then keeps its current value.
const nlohmann::json* JsonFieldReader::member(std::string_view key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

std::string JsonFieldReader::path_of(std::string_view key) const {
    // At top level the path is empty, so the key stands alone, "extend"; nested readers give
    // "data.color".
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// The anchor flag is ignored here: anchors read like any other number, and null gives NaN.
void JsonFieldReader::visit_double(std::string_view key, double& value, bool) {
    if (const Json* found = member(key)) value = number_of(*found, path_of(key));
}

void JsonFieldReader::visit_bool(std::string_view key, bool& value) {
    const Json* found = member(key);
    if (!found) return;
    if (!found->is_boolean()) wrong_type(path_of(key), "a boolean", *found);
    value = found->get<bool>();
}

void JsonFieldReader::visit_signed(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    if (!found->is_number_integer()) wrong_type(path, "an integer", *found);
    // Unsigned storage is non-negative, so only `max` is compared. For example, 200 read into an
    // int8_t field fails with "out of range -128 to 127".
    const bool fits = found->is_number_unsigned()
                          ? found->get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                          : found->get<std::int64_t>() >= min && found->get<std::int64_t>() <= max;
    if (!fits) {
        throw FieldError(path, "integer out of range " + std::to_string(min) + " to " + std::to_string(max), false);
    }
    // The unsigned-to-signed cast cannot wrap, because `fits` held it at or below `max`.
    value = found->is_number_unsigned() ? static_cast<std::int64_t>(found->get<std::uint64_t>())
                                        : found->get<std::int64_t>();
}

void JsonFieldReader::visit_unsigned(std::string_view key, std::uint64_t& value, std::uint64_t max) {
    if (const Json* found = member(key)) value = unsigned_of(*found, path_of(key), max);
}

void JsonFieldReader::visit_string(std::string_view key, std::string& value) {
    if (const Json* found = member(key)) value = string_of(*found, path_of(key));
}

void JsonFieldReader::visit_optional_string(std::string_view key, std::optional<std::string>& value) {
    read_optional(key, value, [](const Json& found, const std::string& path) { return string_of(found, path); });
}

void JsonFieldReader::visit_optional_double(std::string_view key, std::optional<double>& value) {
    read_optional(key, value, [](const Json& found, const std::string& path) { return number_of(found, path); });
}

void JsonFieldReader::visit_optional_unsigned(std::string_view key, std::optional<std::uint64_t>& value) {
    read_optional(key, value, [](const Json& found, const std::string& path) {
        // No bound applies beyond the type's own, so any non-negative integer is accepted.
        return unsigned_of(found, path, std::numeric_limits<std::uint64_t>::max());
    });
}

void JsonFieldReader::visit_optional_range(std::string_view key,
                                           std::optional<std::pair<std::uint32_t, std::uint32_t>>& range) {
    read_optional(key, range, [](const Json& found, const std::string& path) {
        const Json& pair = array_of(found, path);
        // A wrong length counts as a type error: [1, 2, 3] fails here before any element is
        // converted.
        if (pair.size() != 2) throw FieldError(path, "expected [from, to]", true);
        constexpr std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
        // The casts cannot truncate, because `unsigned_of` already bounded each element by the
        // 32-bit maximum.
        return std::pair{static_cast<std::uint32_t>(unsigned_of(pair[0], element_path(path, 0), max)),
                         static_cast<std::uint32_t>(unsigned_of(pair[1], element_path(path, 1), max))};
    });
}

void JsonFieldReader::visit_numbers(std::string_view key, std::vector<double>& values) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    std::vector<double> read;
    for (const Json& element : array_of(*found, path)) {
        // The index in the path is `read.size()`, which equals the element's position because each
        // converted element is appended. Null elements become NaN.
        read.push_back(number_of(element, element_path(path, read.size())));
    }
    // The whole list is replaced, so a shorter JSON array shortens the levels as well.
    values = std::move(read);
}

void JsonFieldReader::visit_text_rows(std::string_view key, std::vector<std::vector<std::string>>& rows) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    std::vector<std::vector<std::string>> read;
    for (const Json& row : array_of(*found, path)) {
        // The row's path is taken before `emplace_back`, so its index is the row's own position.
        const std::string row_path = element_path(path, read.size());
        std::vector<std::string>& cells = read.emplace_back();
        for (const Json& cell : array_of(row, row_path)) cells.push_back(string_of(cell, element_path(row_path, cells.size())));
    }
    rows = std::move(read);
}

void JsonFieldReader::visit_points(std::string_view key, std::size_t,
                                   const std::function<std::size_t(std::size_t)>& resize,
                                   const std::function<PrimitivePoint&(std::size_t)>& point) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    const Json& list = array_of(*found, path);
    std::vector<PrimitivePoint> read;
    for (const Json& element : list) {
        const std::string point_path = element_path(path, read.size());
        const Json& pair = array_of(element, point_path);
        if (pair.size() != 2) throw FieldError(point_path, "expected [bar, price]", true);
        // Both coordinates report the point's path, such as "points[1]", without naming which
        // coordinate failed.
        read.push_back({number_of(pair[0], point_path), number_of(pair[1], point_path)});
    }
    // A fixed count keeps its size: the given points replace the first ones.
    const std::size_t count = std::min(read.size(), resize(read.size()));
    for (std::size_t i = 0; i < count; ++i) point(i) = read[i];
}

// The current name is unused here; the name table is built only when `names()` is called below.
void JsonFieldReader::visit_choice(std::string_view key, std::size_t& index, std::string_view,
                                   const ChoiceTable& names) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    const std::string name = string_of(*found, path);
    // `find` returns the lowest value carrying that name, so a name shared by several values reads
    // as the first of them.
    const auto value = names().find(name);
    if (!value) {
        // The message lists `distinct`, so a shared name appears only once.
        throw FieldError(path, "unknown name \"" + name + "\"; expected one of " + quoted_list(names().distinct), false);
    }
    index = *value;
}

void JsonFieldReader::visit_record(std::string_view key, const Fields& fields) {
    const Json* found = member(key);
    if (!found) return;
    // The inner reader's constructor throws a wrong-type error when the member is not an object.
    JsonFieldReader inner(*found, path_of(key));
    fields(inner);
}

void JsonFieldReader::visit_optional_record(std::string_view key, bool, const std::function<void(bool)>& set_present,
                                            const Fields& fields) {
    const Json* found = member(key);
    if (!found) return;
    // An explicit null makes the record absent without visiting any of its fields.
    if (found->is_null()) {
        set_present(false);
        return;
    }
    // The inner reader is built before `set_present`, so a non-object throws while the optional is
    // still unchanged.
    JsonFieldReader inner(*found, path_of(key));
    set_present(true);
    fields(inner);
}

void JsonFieldReader::visit_record_list(std::string_view key, std::size_t,
                                        const std::function<void(std::size_t)>& resize,
                                        const std::function<void(std::size_t, FieldVisitor&)>& element) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    const Json& list = array_of(*found, path);
    // Every element is checked to be an object before `resize`, so a non-object element fails with
    // the list still at its old size.
    for (std::size_t i = 0; i < list.size(); ++i) object_of(list[i], element_path(path, i));
    resize(list.size());
    // `resize` keeps the leading existing records and default-makes any new ones. Each record then
    // changes only the fields its object names.
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFieldReader inner(list[i], element_path(path, i));
        element(i, inner);
    }
}

void JsonFieldReader::visit_tagged(std::string_view key, std::size_t, std::span<const TaggedAlternative> alternatives,
                                   const std::function<void(std::size_t)>& select, const Fields& fields) {
    const Json* found = member(key);
    if (!found) return;
    const std::string path = path_of(key);
    // An unknown name throws, listing every alternative's name.
    const auto find = [&](std::string_view name) -> std::size_t {
        for (std::size_t i = 0; i < alternatives.size(); ++i) {
            if (alternatives[i].name == name) return i;
        }
        std::vector<std::string_view> names;
        for (const TaggedAlternative& alternative : alternatives) names.push_back(alternative.name);
        throw FieldError(path, "unknown name \"" + std::string(name) + "\"; expected one of " + quoted_list(names), false);
    };
    // A bare string selects the alternative and visits no fields, so it keeps its default-made
    // values.
    if (found->is_string()) {
        select(find(found->get<std::string>()));
        return;
    }
    // For example, {"a":{}, "b":{}} is rejected because the object must hold exactly one member.
    if (!found->is_object() || found->size() != 1) wrong_type(path, "a name or an object of one member", *found);
    const std::string name = found->begin().key();
    select(find(name));
    // The nested path is "key.name". `select` has already run, so a payload that is not an object
    // throws after the alternative was switched.
    JsonFieldReader inner(found->begin().value(), path + "." + name);
    fields(inner);
}

}  // namespace mirovak
