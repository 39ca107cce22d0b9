#pragma once
// A tool lists its own fields once, in JSON order, as a visit of a
// FieldVisitor; the same list then writes the tool as JSON, reads it back and
// names the options a caller may set:
//
//     void TrendLine::visit_fields(FieldVisitor& out) {
//         visit_points(out);                                   // bar1, price1, bar2, price2
//         out.choice("extend", extend, extend_mode_name).field("show_price_labels", show_price_labels);
//     }
//
// Anchor coordinates and point lists are visited through anchor()/anchors():
// they come from a drawing's points, so they are not options of their own.
// Enumerations are visited with their name function (value -> JSON name);
// every enumeration is one byte wide, so a reader finds a name's value by
// trying each of the 256 values. Records nested in a tool (colours, labels,
// levels) have a free function `visit_fields(FieldVisitor&, Record&)`.
//
// A writer never changes what it visits; a reader changes only the fields its
// input names, and throws FieldError naming the field when a value is wrong.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

class FieldVisitor;

// The shared records of every tool.
void visit_fields(FieldVisitor& out, PrimitiveColor& color);
void visit_fields(FieldVisitor& out, PrimitiveText& text);
void visit_fields(FieldVisitor& out, TimeframeVisibility& visibility);
void visit_fields(FieldVisitor& out, PrimitiveData& data);
void visit_fields(FieldVisitor& out, FibLevelConfig& level);

// A bad value met while reading: `wrong_type` for a value of the wrong JSON
// type, false for a value of the right type that is not allowed (an unknown
// name, an integer out of range). The message starts with the field's path.
class FieldError : public std::invalid_argument {
public:
    FieldError(std::string path, std::string problem, bool wrong_type)
        : std::invalid_argument(path + ": " + problem),
          path_(std::move(path)),
          problem_(std::move(problem)),
          wrong_type_(wrong_type) {}
    const std::string& path() const noexcept { return path_; }
    const std::string& problem() const noexcept { return problem_; }
    bool wrong_type() const noexcept { return wrong_type_; }

private:
    std::string path_;
    std::string problem_;
    bool wrong_type_;
};

// The JSON names of a one-byte enumeration, in value order, each listed once.
struct ChoiceNames {
    std::array<std::string_view, 256> by_value{};
    std::vector<std::string_view> distinct;

    template <typename Enum, typename NameOf>
    static ChoiceNames of(NameOf name_of) {
        static_assert(sizeof(Enum) == 1, "choices are one-byte enumerations");
        ChoiceNames names;
        for (std::size_t value = 0; value < names.by_value.size(); ++value) {
            const std::string_view name = name_of(static_cast<Enum>(value));
            // An empty name marks a value the enumeration does not have.
            if (name.empty()) continue;
            names.by_value[value] = name;
            bool seen = false;
            for (std::string_view earlier : names.distinct) seen = seen || earlier == name;
            if (!seen) names.distinct.push_back(name);
        }
        return names;
    }
    // The first value with this name, if any.
    std::optional<std::size_t> find(std::string_view name) const noexcept {
        if (name.empty()) return std::nullopt;
        for (std::size_t value = 0; value < by_value.size(); ++value) {
            if (by_value[value] == name) return value;
        }
        return std::nullopt;
    }
};

// One alternative of a tagged choice of records: {"name":{fields}}, or the bare
// "name" when `bare` (an alternative without fields).
struct TaggedAlternative {
    std::string_view name;
    bool bare = false;
};

class FieldVisitor {
public:
    using Fields = std::function<void(FieldVisitor&)>;

    virtual ~FieldVisitor() = default;

    FieldVisitor& anchor(std::string_view key, double& value) {
        visit_double(key, value, true);
        return *this;
    }
    FieldVisitor& anchors(std::string_view key, std::vector<PrimitivePoint>& points) {
        visit_points(key, points.size(),
                     [&](std::size_t size) {
                         points.resize(size);
                         return size;
                     },
                     [&](std::size_t i) -> PrimitivePoint& { return points[i]; });
        return *this;
    }
    // A fixed number of points: a reader takes the given ones from the front.
    template <std::size_t N>
    FieldVisitor& anchors(std::string_view key, std::array<PrimitivePoint, N>& points) {
        visit_points(key, N, [](std::size_t) { return N; }, [&](std::size_t i) -> PrimitivePoint& { return points[i]; });
        return *this;
    }

    FieldVisitor& field(std::string_view key, double& value) {
        visit_double(key, value, false);
        return *this;
    }
    FieldVisitor& field(std::string_view key, bool& value) {
        visit_bool(key, value);
        return *this;
    }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FieldVisitor& field(std::string_view key, Integer& value) {
        using Limits = std::numeric_limits<Integer>;
        if constexpr (std::is_signed_v<Integer>) {
            std::int64_t wide = value;
            visit_signed(key, wide, Limits::min(), Limits::max());
            value = static_cast<Integer>(wide);
        } else {
            std::uint64_t wide = value;
            visit_unsigned(key, wide, Limits::max());
            value = static_cast<Integer>(wide);
        }
        return *this;
    }
    FieldVisitor& field(std::string_view key, std::string& value) {
        visit_string(key, value);
        return *this;
    }
    FieldVisitor& field(std::string_view key, std::optional<std::string>& value) {
        visit_optional_string(key, value);
        return *this;
    }
    FieldVisitor& field(std::string_view key, std::optional<double>& value) {
        visit_optional_double(key, value);
        return *this;
    }
    FieldVisitor& field(std::string_view key, std::optional<std::uint64_t>& value) {
        visit_optional_unsigned(key, value);
        return *this;
    }
    FieldVisitor& field(std::string_view key, std::optional<std::pair<std::uint32_t, std::uint32_t>>& range) {
        visit_optional_range(key, range);
        return *this;
    }
    FieldVisitor& field(std::string_view key, std::vector<FibLevelConfig>& levels) { return records(key, levels); }
    // Level ratios.
    FieldVisitor& field(std::string_view key, std::vector<double>& values) {
        visit_numbers(key, values);
        return *this;
    }
    // Rows of texts (a table's cells).
    FieldVisitor& field(std::string_view key, std::vector<std::vector<std::string>>& rows) {
        visit_text_rows(key, rows);
        return *this;
    }

    template <typename Enum, typename NameOf>
    FieldVisitor& choice(std::string_view key, Enum& value, NameOf name_of) {
        std::optional<ChoiceNames> names;  // built only for a visitor that asks
        auto index = static_cast<std::size_t>(value);
        visit_choice(key, index, name_of(value), [&]() -> const ChoiceNames& {
            if (!names) names = ChoiceNames::of<Enum>(name_of);
            return *names;
        });
        value = static_cast<Enum>(index);
        return *this;
    }

    // A nested record written as an object.
    template <typename Record>
    FieldVisitor& record(std::string_view key, Record& value) {
        visit_record(key, [&](FieldVisitor& inner) { visit_fields(inner, value); });
        return *this;
    }
    // An optional record: null when absent.
    template <typename Record>
    FieldVisitor& record(std::string_view key, std::optional<Record>& value) {
        visit_optional_record(
            key, value.has_value(),
            [&](bool present) {
                if (!present) {
                    value.reset();
                } else if (!value) {
                    value.emplace();
                }
            },
            [&](FieldVisitor& inner) { visit_fields(inner, *value); });
        return *this;
    }
    // A list of records written as an array of objects.
    template <typename Record>
    FieldVisitor& records(std::string_view key, std::vector<Record>& values) {
        visit_record_list(key, values.size(), [&](std::size_t size) { values.resize(size); },
                          [&](std::size_t i, FieldVisitor& inner) { visit_fields(inner, values[i]); });
        return *this;
    }

protected:
    // `anchor`: the value comes from a drawing's points.
    virtual void visit_double(std::string_view key, double& value, bool anchor) = 0;
    virtual void visit_bool(std::string_view key, bool& value) = 0;
    virtual void visit_signed(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max) = 0;
    virtual void visit_unsigned(std::string_view key, std::uint64_t& value, std::uint64_t max) = 0;
    virtual void visit_string(std::string_view key, std::string& value) = 0;
    virtual void visit_optional_string(std::string_view key, std::optional<std::string>& value) = 0;
    virtual void visit_optional_double(std::string_view key, std::optional<double>& value) = 0;
    virtual void visit_optional_unsigned(std::string_view key, std::optional<std::uint64_t>& value) = 0;
    virtual void visit_optional_range(std::string_view key,
                                      std::optional<std::pair<std::uint32_t, std::uint32_t>>& range) = 0;
    virtual void visit_numbers(std::string_view key, std::vector<double>& values) = 0;
    virtual void visit_text_rows(std::string_view key, std::vector<std::vector<std::string>>& rows) = 0;
    // Points are always anchors. `resize` asks for a size and returns the size
    // there is room for (a fixed count stays).
    virtual void visit_points(std::string_view key, std::size_t size, const std::function<std::size_t(std::size_t)>& resize,
                              const std::function<PrimitivePoint&(std::size_t)>& point) = 0;
    // `name` is the current value's; `names()` gives every value's.
    using ChoiceTable = std::function<const ChoiceNames&()>;
    virtual void visit_choice(std::string_view key, std::size_t& index, std::string_view name,
                              const ChoiceTable& names) = 0;
    virtual void visit_record(std::string_view key, const Fields& fields) = 0;
    // `set_present` makes the record absent or present (default-made when it was absent).
    virtual void visit_optional_record(std::string_view key, bool present,
                                       const std::function<void(bool)>& set_present, const Fields& fields) = 0;
    virtual void visit_record_list(std::string_view key, std::size_t size,
                                   const std::function<void(std::size_t)>& resize,
                                   const std::function<void(std::size_t, FieldVisitor&)>& element) = 0;

public:
    // A choice among records: `index` selects the alternative; `select` makes
    // alternative i the current one (default-made) and `fields` visits the
    // current one's fields.
    void tagged(std::string_view key, std::size_t index, std::span<const TaggedAlternative> alternatives,
                const std::function<void(std::size_t)>& select, const Fields& fields) {
        visit_tagged(key, index, alternatives, select, fields);
    }

protected:
    virtual void visit_tagged(std::string_view key, std::size_t index,
                              std::span<const TaggedAlternative> alternatives,
                              const std::function<void(std::size_t)>& select, const Fields& fields) = 0;
};

// The name function of an event table's enumeration: `info(value).name`.
template <auto info>
inline constexpr auto info_name = [](auto value) noexcept { return info(value).name; };

}  // namespace mirovak
