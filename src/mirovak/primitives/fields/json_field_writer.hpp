/*
 * A FieldVisitor that turns visits into JSON by forwarding each one to a JsonWriter it holds by
 * reference. object is the public entry point: it brackets a Fields callback with begin and end
 * object. The visit overrides are protected, so callers drive the writer through object or
 * write_record. write_record builds a short-lived writer on the stack and feeds a record's
 * visit_fields into object. The caller owns the JsonWriter, which must outlive the writer.
 */
#pragma once
// The writing side of FieldVisitor: every visited field becomes one
// "key":value member of the object being written.

#include "mirovak/primitives/fields/field_visitor.hpp"
#include "mirovak/primitives/json_writer.hpp"

namespace mirovak {

// A final class: the protected overrides are reached only through the FieldVisitor dispatch
// started by object.
class JsonFieldWriter final : public FieldVisitor {
public:
    // Only a reference is kept; nothing is written until object is called.
    explicit JsonFieldWriter(JsonWriter& json) : json_(json) {}

    // {fields} as one value.
    void object(const Fields& fields);

protected:
    void visit_double(std::string_view key, double& value, bool anchor) override;
    void visit_bool(std::string_view key, bool& value) override;
    void visit_signed(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max) override;
    void visit_unsigned(std::string_view key, std::uint64_t& value, std::uint64_t max) override;
    void visit_string(std::string_view key, std::string& value) override;
    void visit_optional_string(std::string_view key, std::optional<std::string>& value) override;
    void visit_optional_double(std::string_view key, std::optional<double>& value) override;
    void visit_optional_unsigned(std::string_view key, std::optional<std::uint64_t>& value) override;
    void visit_optional_range(std::string_view key,
                              std::optional<std::pair<std::uint32_t, std::uint32_t>>& range) override;
    void visit_numbers(std::string_view key, std::vector<double>& values) override;
    void visit_text_rows(std::string_view key, std::vector<std::vector<std::string>>& rows) override;
    void visit_points(std::string_view key, std::size_t size, const std::function<std::size_t(std::size_t)>& resize,
                      const std::function<PrimitivePoint&(std::size_t)>& point) override;
    void visit_choice(std::string_view key, std::size_t& index, std::string_view name,
                      const ChoiceTable& names) override;
    void visit_record(std::string_view key, const Fields& fields) override;
    void visit_optional_record(std::string_view key, bool present, const std::function<void(bool)>& set_present,
                               const Fields& fields) override;
    void visit_record_list(std::string_view key, std::size_t size, const std::function<void(std::size_t)>& resize,
                           const std::function<void(std::size_t, FieldVisitor&)>& element) override;
    void visit_tagged(std::string_view key, std::size_t index, std::span<const TaggedAlternative> alternatives,
                      const std::function<void(std::size_t)>& select, const Fields& fields) override;

private:
    // Not owned; shared with the caller, who sees the output.
    JsonWriter& json_;
};

// Writes a record that has a visit_fields overload as one JSON object. The
// writer only reads the record.
template <typename Record>
void write_record(JsonWriter& json, const Record& record) {
    // The writer lives only for this call; all output goes to json.
    JsonFieldWriter writer(json);
    // The const_cast is there because visit_fields is called with a Record&; the writer's
    // overrides do not assign to the references they receive.
    writer.object([&](FieldVisitor& out) { visit_fields(out, const_cast<Record&>(record)); });
}

}  // namespace mirovak
