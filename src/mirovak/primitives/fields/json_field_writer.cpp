/*
 * Serializes a record's fields as JSON through a JsonWriter, writing one "key": value member for
 * each visited field. object opens a JSON object, runs the fields callback with this writer as the
 * visitor, then closes the object. Nested records, optional records, record lists and tagged
 * alternatives all come back through object, so any depth of nesting lands in the same json_
 * stream. Writing only reads values: the resize, select and set_present callbacks, the bounds and
 * the anchor flag are all ignored. Absent optionals become null, and choices are written by their
 * name.
 */
#include "mirovak/primitives/fields/json_field_writer.hpp"

namespace mirovak {

// begin_object has to come before the callback so that the members it writes land inside this
// object; the callback receives *this, so nested visits write to the same stream.
void JsonFieldWriter::object(const Fields& fields) {
    json_.begin_object();
    fields(*this);
    json_.end_object();
}

// The anchor flag is ignored, so anchor coordinates and plain doubles are written the same way.
void JsonFieldWriter::visit_double(std::string_view key, double& value, bool) {
    json_.key(key).double_value(value);
}

void JsonFieldWriter::visit_bool(std::string_view key, bool& value) { json_.key(key).bool_value(value); }

// The min and max bounds only matter when reading; the value is written as it stands.
void JsonFieldWriter::visit_signed(std::string_view key, std::int64_t& value, std::int64_t, std::int64_t) {
    json_.key(key).int_value(value);
}

void JsonFieldWriter::visit_unsigned(std::string_view key, std::uint64_t& value, std::uint64_t) {
    json_.key(key).uint_value(value);
}

void JsonFieldWriter::visit_string(std::string_view key, std::string& value) {
    json_.key(key).string_value(value);
}

void JsonFieldWriter::visit_optional_string(std::string_view key, std::optional<std::string>& value) {
    json_.key(key).optional_string(value);
}

void JsonFieldWriter::visit_optional_double(std::string_view key, std::optional<double>& value) {
    json_.key(key).optional_double(value);
}

void JsonFieldWriter::visit_optional_unsigned(std::string_view key, std::optional<std::uint64_t>& value) {
    json_.key(key).optional_uint(value);
}

// The key is written in both branches; an absent range becomes null and a present one a
// two-element array, so (3, 7) gives [3,7].
void JsonFieldWriter::visit_optional_range(std::string_view key,
                                           std::optional<std::pair<std::uint32_t, std::uint32_t>>& range) {
    json_.key(key);
    if (!range) {
        json_.null_value();
        return;
    }
    json_.begin_array().uint_value(range->first).uint_value(range->second).end_array();
}

// An empty vector still writes the key with an empty array [].
void JsonFieldWriter::visit_numbers(std::string_view key, std::vector<double>& values) {
    json_.key(key).begin_array();
    for (double value : values) json_.double_value(value);
    json_.end_array();
}

// Each row becomes an inner array of strings, so {{"a","b"},{}} gives [["a","b"],[]].
void JsonFieldWriter::visit_text_rows(std::string_view key, std::vector<std::vector<std::string>>& rows) {
    json_.key(key).begin_array();
    for (const auto& row : rows) {
        json_.begin_array();
        for (const auto& cell : row) json_.string_value(cell);
        json_.end_array();
    }
    json_.end_array();
}

// size is trusted as given; point(i) is called for i from 0 to size - 1, and each point is written
// as a [bar, price] pair.
void JsonFieldWriter::visit_points(std::string_view key, std::size_t size, const std::function<std::size_t(std::size_t)>&,
                                   const std::function<PrimitivePoint&(std::size_t)>& point) {
    json_.key(key).begin_array();
    for (std::size_t i = 0; i < size; ++i) {
        const PrimitivePoint& p = point(i);
        json_.begin_array().double_value(p.bar).double_value(p.price).end_array();
    }
    json_.end_array();
}

// The name argument is written rather than the index, and the table is not consulted.
void JsonFieldWriter::visit_choice(std::string_view key, std::size_t&, std::string_view name, const ChoiceTable&) {
    json_.key(key).string_value(name);
}

// Writing the key first makes the nested object the value of that member.
void JsonFieldWriter::visit_record(std::string_view key, const Fields& fields) {
    json_.key(key);
    object(fields);
}

// An absent record writes null under its key; set_present is only used by readers.
void JsonFieldWriter::visit_optional_record(std::string_view key, bool present, const std::function<void(bool)>&,
                                            const Fields& fields) {
    if (!present) {
        json_.key(key).null_value();
        return;
    }
    visit_record(key, fields);
}

// Each element i is written as its own object; the lambda hands this writer to element as its
// visitor.
void JsonFieldWriter::visit_record_list(std::string_view key, std::size_t size,
                                        const std::function<void(std::size_t)>&,
                                        const std::function<void(std::size_t, FieldVisitor&)>& element) {
    json_.key(key).begin_array();
    for (std::size_t i = 0; i < size; ++i) object([&](FieldVisitor& out) { element(i, out); });
    json_.end_array();
}

// index must be less than alternatives.size(). A bare alternative writes just its name, for
// example "key": "cross". Any other alternative writes a one-member object, for example "key":
// {"star": {...}}.
void JsonFieldWriter::visit_tagged(std::string_view key, std::size_t index,
                                   std::span<const TaggedAlternative> alternatives,
                                   const std::function<void(std::size_t)>&, const Fields& fields) {
    const TaggedAlternative& alternative = alternatives[index];
    json_.key(key);
    if (alternative.bare) {
        json_.string_value(alternative.name);
        return;
    }
    json_.begin_object();
    visit_record(alternative.name, fields);
    json_.end_object();
}

}  // namespace mirovak
