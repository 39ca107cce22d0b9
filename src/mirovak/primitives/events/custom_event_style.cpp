/*
 * Reads and writes a custom event's marker style through a FieldVisitor. visit_style hands tagged
 * the variant's current index, the name table and two callbacks. One callback switches the variant
 * to a chosen alternative and the other visits that alternative's options. std::visit picks the
 * visit_options overload by the held type.
 */
#include "mirovak/primitives/events/custom_event_style.hpp"

#include <array>
#include <utility>

namespace mirovak {

namespace {

namespace style = custom_event_style;

// The options of each style, in JSON order.
void visit_options(FieldVisitor& out, style::Circle& s) { out.field("filled", s.filled); }
void visit_options(FieldVisitor& out, style::Square& s) { out.field("filled", s.filled); }
// Diamond, Cross and Plus carry no options, so their overloads visit nothing.
void visit_options(FieldVisitor&, style::Diamond&) {}
void visit_options(FieldVisitor& out, style::Triangle& s) { out.field("up", s.up).field("filled", s.filled); }
void visit_options(FieldVisitor& out, style::Star& s) { out.field("points", s.points); }
void visit_options(FieldVisitor&, style::Cross&) {}
void visit_options(FieldVisitor&, style::Plus&) {}
void visit_options(FieldVisitor& out, style::Arrow& s) { out.field("up", s.up); }
void visit_options(FieldVisitor& out, style::Icon& s) { out.field("icon", s.icon); }
void visit_options(FieldVisitor& out, style::Label& s) { out.field("text", s.text).field("background", s.background); }
void visit_options(FieldVisitor& out, style::Badge& s) { out.field("text", s.text); }
void visit_options(FieldVisitor& out, style::Path& s) { out.field("path_data", s.path_data); }

// In the order of the variant's alternatives; cross and plus are written bare.
constexpr std::array<TaggedAlternative, std::variant_size_v<CustomEventStyle>> alternatives{{
    {"circle"}, {"square"}, {"diamond"}, {"triangle"}, {"star"}, {"cross", true},
    {"plus", true}, {"arrow"}, {"icon"}, {"label"}, {"badge"}, {"path"},
}};

template <std::size_t... I>
void select_alternative(CustomEventStyle& style, std::size_t index, std::index_sequence<I...>) {
    ((index == I ? (void)style.emplace<I>() : (void)0), ...);
}

}  // namespace

void visit_style(FieldVisitor& out, std::string_view key, CustomEventStyle& style) {
    // The alternatives array takes its size from the variant, so its names must stay in the
    // variant's alternative order: entry 5 names Cross.
    out.tagged(
        key, style.index(), alternatives,
        [&](std::size_t index) {
            select_alternative(style, index, std::make_index_sequence<std::variant_size_v<CustomEventStyle>>());
        },
        [&](FieldVisitor& options) { std::visit([&](auto& chosen) { visit_options(options, chosen); }, style); });
}

}  // namespace mirovak
