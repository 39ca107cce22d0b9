#pragma once
// The reading side of FieldVisitor, over a parsed JSON object. Only the
// core's own sources include this header: the JSON parser is private to it. A visited field whose key the object holds is
// replaced by the member's value; a field the object does not name keeps its
// value, and members no field names are skipped. A value of the wrong type,
// an unknown name or an integer out of range throws FieldError with the
// field's path ("data.color.stroke", "levels[2].visible").

#include <nlohmann/json.hpp>

#include <string>

#include "mirovak/primitives/fields/field_visitor.hpp"

namespace mirovak {

class JsonFieldReader final : public FieldVisitor {
public:
    // `object` must be a JSON object; `path` prefixes the fields' names in errors.
    JsonFieldReader(const nlohmann::json& object, std::string path);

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
    const nlohmann::json* member(std::string_view key) const;
    std::string path_of(std::string_view key) const;

    // null makes the value absent; anything else is converted by `convert(json, path)`.
    template <typename T, typename Convert>
    void read_optional(std::string_view key, std::optional<T>& value, Convert convert) {
        const nlohmann::json* found = member(key);
        if (!found) return;
        if (found->is_null()) {
            value.reset();
        } else {
            value = convert(*found, path_of(key));
        }
    }

    const nlohmann::json& object_;
    std::string path_;
};

}  // namespace mirovak
