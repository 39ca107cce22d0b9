/*
 * Saves a chart as a byte string and loads it back: a version text, then every stored field in one
 * fixed order. Each record's describe overload lists its fields once, and two walkers run over
 * that list: Saver writes each field to a ByteWriter, and Loader reads each one back from a
 * ByteReader. Both are called the same way for each kind of value: text, number, flag, optional,
 * list, variant or record. Loader also carries the version it read, so a field tagged with since
 * is read only from states that have it.
 */
#include "mirovak/model/chart_state.hpp"

#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "mirovak/util/byte_stream.hpp"

namespace mirovak {

namespace {

// A state opens with this text and its layout's version. Fields added in a
// later version are read only from states of that version on, so states
// saved by earlier versions still load.
constexpr std::string_view kMagicPrefix = "mirovak-chart-state-";
constexpr std::uint8_t kVersion = 3;
constexpr std::uint8_t kOldestVersion = 2;

// For example, magic(3) gives "mirovak-chart-state-3"; this text is the first thing written and
// the first thing read.
std::string magic(std::uint8_t version) { return std::string(kMagicPrefix) + std::to_string(version); }

// Each record lists its stored fields once, in stored order; saving and
// loading both walk that list. `field` is a Saver or a Loader, `Record` the
// record type, const when saving.
template <typename Record, typename Type>
concept Like = std::same_as<std::remove_const_t<Record>, Type>;

// Alternatives without fields store only their index.
template <typename Record>
    requires std::is_empty_v<Record>
void describe(auto&, Record&) {}

// The order of the field calls in each describe overload is the stored byte order, and Saver and
// Loader share it, so reordering or inserting a field without since makes earlier saved states
// unreadable.
void describe(auto& field, Like<BottomBandPlacement> auto& value) { field(value.ratio); }
void describe(auto& field, Like<SeparatePanePlacement> auto& value) { field(value.ratio); }
void describe(auto& field, Like<FixedRange> auto& value) {
    field(value.min);
    field(value.max);
}
void describe(auto& field, Like<LineVectorStyle> auto& value) {
    field(value.color);
    field(value.width);
    field(value.dashed);
    field(value.stepped);
    // split_by came in version 3: a version 2 state loads with it left empty.
    field.since(3, value.split_by);
}
void describe(auto& field, Like<SolidLineVectorStyle> auto& value) {
    field(value.color);
    field(value.extra);
    field(value.width);
}
void describe(auto& field, Like<HistogramVectorStyle> auto& value) {
    field(value.up_color);
    field(value.down_color);
    field(value.bar_width_factor);
}
void describe(auto& field, Like<DotsVectorStyle> auto& value) {
    field(value.color);
    field(value.radius);
    field(value.filled);
}
void describe(auto& field, Like<StepLineVectorStyle> auto& value) {
    field(value.color);
    field(value.width);
}
void describe(auto& field, Like<CloudVectorStyle> auto& value) {
    field(value.first_color);
    field(value.second_color);
    field(value.opacity);
    field(value.count);
    field(value.fill_to);
}
void describe(auto& field, Like<IndicatorVector> auto& vector) {
    field(vector.name);
    field(vector.values);
    field(vector.colors);
    // The style variant itself is the field: its alternative index is stored, then that
    // alternative's own fields.
    field(vector.style.value);
    field(vector.visible);
}
void describe(auto& field, Like<IndicatorLevel> auto& level) {
    field(level.color);
    field(level.style);
    field(level.label);
    field(level.value);
    field(level.width);
}
void describe(auto& field, Like<Indicator> auto& indicator) {
    // Placement and range mode are variants too, so OverlayPlacement or AutoRange take only their
    // index byte.
    field(indicator.placement);
    field(indicator.range_mode);
    field(indicator.id);
    field(indicator.name);
    field(indicator.levels);
    field(indicator.vectors);
    field(indicator.reserved_first);
    field(indicator.reserved_second);
}
void describe(auto& field, Like<SignalConfig> auto& signal) {
    field(signal.reserved);
    field(signal.color);
    field(signal.label);
    field(signal.bar_index);
    field(signal.price);
    field(signal.size);
    field(signal.kind);
}
void describe(auto& field, Like<SeriesConfig> auto& series) {
    field(series.kind);
    field(series.line_color);
    field(series.reserved_color_first);
    field(series.reserved_color_second);
    field(series.reserved_code_first);
    field(series.reserved_code_second);
    field(series.reserved_code_third);
    field(series.reserved_flag);
    field(series.reserved_width);
}
void describe(auto& field, Like<ThemeConfig> auto& theme) {
    field(theme.background);
    field(theme.grid_color);
    field(theme.up_color);
    field(theme.down_color);
    field(theme.text_color);
    field(theme.border_color);
    field(theme.show_grid);
    field(theme.show_legend);
}
void describe(auto& field, Like<Chart> auto& chart) {
    field(chart.width);
    field(chart.height);
    field(chart.dpr);
    field(chart.series);
    field(chart.theme);
    field(chart.indicators);
    field(chart.signals);
    field(chart.bars);
}

// Numbers as their bytes; flags and kinds as one byte.
template <typename Type>
concept Number = std::same_as<Type, double> || std::same_as<Type, std::uint8_t> || std::same_as<Type, std::uint32_t> ||
                 std::same_as<Type, std::uint64_t>;

// Lists of plain values (numbers, bars) are stored as their bytes; lists of
// records as a count and the records, each taking at least this many bytes.
template <typename Item>
constexpr bool stored_as_bytes = std::is_trivially_copyable_v<Item> && !std::same_as<Item, bool>;
// Passed to count as the fewest bytes a record of a list can take, so a count is weighed against
// the bytes that remain.
constexpr std::size_t record_minimum = 8;

class Saver {
public:
    explicit Saver(ByteWriter& out) : out_(out) {}

    // A field added in layout `version`: always written.
    template <typename Value>
    void since(std::uint8_t, const Value& value) {
        (*this)(value);
    }

    void operator()(const std::string& value) { out_.text(value); }
    void operator()(Number auto value) { out_.number(value); }
    // A bool is not one of the Number types, so it gets this overload and is written as a single
    // byte, 0 or 1.
    void operator()(bool value) { out_.number(static_cast<std::uint8_t>(value)); }
    void operator()(SignalKind value) { out_.number(static_cast<std::uint8_t>(value)); }
    template <typename Value>
    void operator()(const std::optional<Value>& value) {
        (*this)(value.has_value());
        // A presence byte comes first, and the value follows only when it is present; Loader reads
        // the two in the same order.
        if (value) (*this)(*value);
    }
    // std::vector<bool> has no contiguous bools to copy, so each flag is written as its own byte
    // after the count.
    void operator()(const std::vector<bool>& flags) {
        out_.count(flags.size());
        for (bool flag : flags) (*this)(flag);
    }
    template <typename Item>
    void operator()(const std::vector<Item>& items) {
        out_.count(items.size());
        if constexpr (stored_as_bytes<Item>) {
            // Plain items such as doubles or bars go out as one block of count times sizeof bytes;
            // an empty list writes only its count.
            if (!items.empty()) out_.raw(items.data(), items.size() * sizeof(Item));
        } else {
            for (const Item& item : items) (*this)(item);
        }
    }
    template <typename... Alternatives>
    void operator()(const std::variant<Alternatives...>& value) {
        // The index is cast to a byte, so a variant is stored with at most 256 alternatives; the
        // chosen alternative's fields follow it.
        out_.number(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& alternative) { describe(*this, alternative); }, value);
    }
    template <typename Record>
        requires std::is_class_v<Record>
    void operator()(const Record& record) {
        describe(*this, record);
    }

private:
    ByteWriter& out_;
};

class Loader {
public:
    Loader(ByteReader& in, std::uint8_t version) : in_(in), version_(version) {}

    // A field added in layout `version`: read from states of that version on,
    // else left at its default.
    template <typename Value>
    void since(std::uint8_t version, Value& value) {
        // For example, a state of version 2 read with since(3, ...) leaves the field at the value
        // it already holds.
        if (version_ >= version) (*this)(value);
    }

    void operator()(std::string& value) { value = in_.text(); }
    template <Number Value>
    void operator()(Value& value) {
        value = in_.number<Value>();
    }
    void operator()(bool& value) { value = in_.flag(); }
    void operator()(SignalKind& value) {
        const auto kind = in_.number<std::uint8_t>();
        // Kinds run from Buy 0 to Custom 6, so a byte of 7 or more fails the load instead of
        // making an enum value with no name.
        if (kind > static_cast<std::uint8_t>(SignalKind::Custom)) ByteReader::fail("bad signal kind");
        value = static_cast<SignalKind>(kind);
    }
    template <typename Value>
    void operator()(std::optional<Value>& value) {
        // Reset first so that an absent value leaves the optional empty, whatever it held before.
        value.reset();
        if (in_.flag()) (*this)(value.emplace());
    }
    void operator()(std::vector<bool>& flags) {
        // Each flag takes one byte, so 1 is the per-item minimum given to count.
        flags.resize(in_.count(1));
        for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = in_.flag();
    }
    template <typename Item>
    void operator()(std::vector<Item>& items) {
        items.clear();
        if constexpr (stored_as_bytes<Item>) {
            items.resize(in_.count(sizeof(Item)));
            if (!items.empty()) {
                // take hands back the next span of bytes, and they are copied straight into the
                // resized list, matching Saver's raw block.
                std::memcpy(items.data(), in_.take(items.size() * sizeof(Item)), items.size() * sizeof(Item));
            }
        } else {
            // No reserve: a record is far larger than its fewest bytes, so a
            // damaged count must not decide the allocation; a short input
            // fails on reading.
            const std::size_t count = in_.count(record_minimum);
            // Each record is built in place by emplace_back and then filled by describe, so the
            // list only grows as bytes are actually read.
            for (std::size_t i = 0; i < count; ++i) (*this)(items.emplace_back());
        }
    }
    template <typename... Alternatives>
    void operator()(std::variant<Alternatives...>& value) {
        // The variant is rebuilt first with the stored alternative, then that alternative's fields
        // are read into it.
        value = alternative<std::variant<Alternatives...>>(in_.number<std::uint8_t>(),
                                                           std::index_sequence_for<Alternatives...>{});
        std::visit([this](auto& alternative) { describe(*this, alternative); }, value);
    }
    template <typename Record>
        requires std::is_class_v<Record>
    void operator()(Record& record) {
        describe(*this, record);
    }

private:
    // The variant holding its alternative number `index`, default-made.
    template <typename Variant, std::size_t... Index>
    static Variant alternative(std::size_t index, std::index_sequence<Index...>) {
        Variant value;
        // The fold checks each index in turn and stops at the first match, which it emplaces
        // default-made. For example, with IndicatorPlacement, index 2 gives SeparatePanePlacement,
        // while index 3 matches none and fails.
        const bool known = ((index == Index && (value.template emplace<Index>(), true)) || ...);
        if (!known) ByteReader::fail("bad alternative");
        return value;
    }

    ByteReader& in_;
    std::uint8_t version_;
};

}  // namespace

std::string save_chart_state(const Chart& chart) {
    ByteWriter out;
    out.text(magic(kVersion));
    Saver saver(out);
    // The version written is always kVersion, and Saver writes every since field.
    saver(chart);
    return std::move(out).take();
}

Chart load_chart_state(std::string_view state) {
    ByteReader in(state);
    const std::string opening = in.text();
    std::uint8_t version = 0;
    // Each supported version's text is compared in turn: "mirovak-chart-state-2" gives 2 and "…-3"
    // gives 3. Anything else leaves 0.
    for (std::uint8_t known = kOldestVersion; known <= kVersion; ++known) {
        if (opening == magic(known)) version = known;
    }
    // Supported versions start at 2, so 0 can only mean that the opening text matched no supported
    // version.
    if (version == 0) ByteReader::fail("not a chart state of this version");
    Chart chart;
    Loader loader(in, version);
    loader(chart);
    // Bytes left over after the chart also fail the load, so a valid state followed by extra bytes
    // is rejected.
    in.expect_end();
    return chart;
}

}  // namespace mirovak
