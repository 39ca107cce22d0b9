/*
 * Checks the built-in tool table and the registry filled from it: row order and flags, the
 * per-kind category index, creation by exact id, replacement on re-registration, and one global
 * registry shared by threads. The global registry is reached through
 * PrimitiveRegistry::global().read(), whose result is used like a pointer. Tests that change the
 * contents build a local PrimitiveRegistry instead, so the global one keeps what register_builtins
 * put there.
 */
#include "mirovak/primitives/registry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "mirovak/primitives/builtin_types.hpp"

namespace mirovak {
namespace {

using Ids = std::vector<std::string_view>;

// Copies the span into a vector so that EXPECT_EQ can compare it with an Ids literal and print
// both on failure.
Ids ids_of(std::span<const std::string_view> ids) { return Ids(ids.begin(), ids.end()); }

TEST(PrimitiveRegistry, BuiltinRowsKeepTheirOrderAndFlags) {
    const auto types = builtin_types();
    // The table holds 96 rows; the checks below use fixed positions, so inserting a row shifts
    // indices 23 and 24.
    ASSERT_EQ(types.size(), 96u);
    EXPECT_EQ(types.front().type_id, "trend_line");
    EXPECT_EQ(types[23].type_id, "fib_retracement");
    EXPECT_EQ(types[24].display_name, "Fib Extension");
    EXPECT_EQ(types.back().type_id, "custom_event");

    Ids without_text;
    for (const BuiltinType& type : types) {
        if (!type.supports_text) without_text.push_back(type.type_id);
        // Pitchfork-family rows are matched by the substring "pitchfork" plus the one id without
        // it, "modified_schiff".
        const bool pitchfork = type.type_id.find("pitchfork") != std::string_view::npos ||
                               type.type_id == "modified_schiff";
        // has_levels must hold exactly for Fibonacci and Gann kinds and the pitchfork family, and
        // is_pattern exactly for the Patterns kind.
        EXPECT_EQ(type.has_levels, type.kind == PrimitiveKind::Fibonacci ||
                                       type.kind == PrimitiveKind::Gann || pitchfork)
            << type.type_id;
        EXPECT_EQ(type.is_pattern, type.kind == PrimitiveKind::Patterns) << type.type_id;
    }
    EXPECT_EQ(without_text, (Ids{"price_note", "price_label", "sign", "price_range", "date_range",
                                 "price_date_range"}));
    EXPECT_EQ(builtin_display_name("head_shoulders"), "Head & Shoulders");
    EXPECT_EQ(builtin_display_name("price_date_range"), "Price/Date Range");
    EXPECT_EQ(builtin_display_name("flat_top_bottom"), "Flat Top/Bottom");
    EXPECT_EQ(builtin_display_name("emoji"), "Sticker");
    // An unknown id yields an empty display name, not an error.
    EXPECT_EQ(builtin_display_name("no_such_tool"), "");
}

TEST(PrimitiveRegistry, CategoryIndexListsIdsPerKindInRegistrationOrder) {
    const auto registry = PrimitiveRegistry::global().read();
    EXPECT_EQ(registry->size(), 96u);
    // The ten counts sum to 96, the registry size, so every registered id falls into exactly one
    // of these kinds.
    const std::pair<PrimitiveKind, std::size_t> counts[] = {
        {PrimitiveKind::Lines, 9},       {PrimitiveKind::Channels, 8},
        {PrimitiveKind::Shapes, 10},     {PrimitiveKind::Fibonacci, 11},
        {PrimitiveKind::Gann, 4},        {PrimitiveKind::Patterns, 11},
        {PrimitiveKind::Annotations, 16}, {PrimitiveKind::Measurement, 9},
        {PrimitiveKind::Projection, 6},  {PrimitiveKind::Events, 12},
    };
    for (const auto& [kind, count] : counts) {
        EXPECT_EQ(registry->category(kind).size(), count) << primitive_kind_name(kind);
    }
    EXPECT_EQ(ids_of(registry->category(PrimitiveKind::Lines)),
              (Ids{"trend_line", "horizontal_line", "vertical_line", "ray", "extended_line",
                   "info_line", "trend_angle", "horizontal_ray", "cross_line"}));
    EXPECT_EQ(ids_of(registry->category(PrimitiveKind::Channels)),
              (Ids{"parallel_channel", "regression_trend", "flat_top_bottom", "disjoint_channel",
                   "pitchfork", "schiff_pitchfork", "modified_schiff", "inside_pitchfork"}));
}

TEST(PrimitiveRegistry, CreateBuildsTheNamedTool) {
    const auto registry = PrimitiveRegistry::global().read();
    const std::vector<PrimitivePoint> points{{10, 100}, {20, 110}};
    // The colour argument becomes the stroke only; the fill must stay empty, and the points are
    // stored as given.
    const auto tool = registry->create("trend_line", points, "#FF0000");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->type_id(), "trend_line");
    EXPECT_EQ(tool->display_name(), "Trend Line");
    EXPECT_EQ(tool->kind(), PrimitiveKind::Lines);
    EXPECT_EQ(tool->data().color, PrimitiveColor::make("#FF0000"));
    EXPECT_FALSE(tool->data().color.fill.has_value());
    EXPECT_EQ(tool->points(), points);
}

TEST(PrimitiveRegistry, UnknownOrMiscasedIdsCreateNothing) {
    const auto registry = PrimitiveRegistry::global().read();
    // Lookup is exact: case, trailing spaces and the empty id all fail. "fib_extension" fails
    // although "Fib Extension" is a display name, so ids are not derived from display names.
    for (const char* id : {"Trend_Line", "TREND_LINE", "trend_line ", "fib_extension", "", "nope"}) {
        EXPECT_EQ(registry->create(id, {}, "#FF0000"), nullptr) << id;
    }
    // A default-constructed registry is empty until register_builtins runs.
    EXPECT_EQ(PrimitiveRegistry{}.create("trend_line", {}, "#FF0000"), nullptr);
}

TEST(PrimitiveRegistry, EveryRegisteredFactoryBuildsItsOwnTypeFromNoPoints) {
    const auto registry = PrimitiveRegistry::global().read();
    std::size_t built = 0;
    for (const BuiltinType& type : builtin_types()) {
        const PrimitiveMetadata* metadata = registry->find(type.type_id);
        ASSERT_NE(metadata, nullptr) << type.type_id;
        // A row may be registered with a null factory; such rows must still be found but are
        // skipped here.
        if (metadata->factory == nullptr) continue;  // family not built yet
        const auto tool = registry->create(type.type_id, {}, "#123456");
        ASSERT_NE(tool, nullptr) << type.type_id;
        EXPECT_EQ(tool->type_id(), type.type_id);
        EXPECT_EQ(tool->kind(), type.kind) << type.type_id;
        EXPECT_EQ(tool->data().type_id, type.type_id);
        EXPECT_EQ(tool->data().color.stroke, "#123456");
        ++built;
    }
    // At least nine rows must be buildable, which covers the nine Lines entries checked by the
    // loop below.
    EXPECT_GE(built, 9u);
    for (const auto id : registry->category(PrimitiveKind::Lines)) {
        const auto tool = registry->create(id, {}, "#2196F3");
        ASSERT_NE(tool, nullptr) << id;
        EXPECT_EQ(tool->display_name(), builtin_display_name(id));
    }
}

std::unique_ptr<Primitive> make_vertical_line(std::span<const PrimitivePoint> points,
                                              std::string_view color) {
    return PrimitiveRegistry::global().read()->create("vertical_line", points, color);
}

TEST(PrimitiveRegistry, ReRegisteringReplacesTheEntryAndListsTheIdTwice) {
    PrimitiveRegistry registry;
    registry.register_builtins();
    // Registering an existing id replaces its metadata and factory: the size stays 96 and
    // "trend_line" now builds a vertical line. The category index appends the id again, so Lines
    // lists ten entries with "trend_line" first and last.
    registry.register_type({"trend_line", "Other", &make_vertical_line, PrimitiveKind::Lines, true,
                            false, false});
    EXPECT_EQ(registry.size(), 96u);
    EXPECT_EQ(registry.find("trend_line")->display_name, "Other");
    EXPECT_EQ(registry.create("trend_line", {}, "#000")->type_id(), "vertical_line");
    const auto lines = ids_of(registry.category(PrimitiveKind::Lines));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "trend_line");
    EXPECT_EQ(lines.back(), "trend_line");
}

TEST(PrimitiveRegistry, GlobalIsOneInstanceSharedByConcurrentReaders) {
    std::vector<const LockedPrimitiveRegistry*> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread records the address returned by global() and keeps its read accessor for all
        // 100 creations. The join then lets every recorded address be compared with the main
        // thread's.
        threads.emplace_back([&seen, i] {
            seen[i] = &PrimitiveRegistry::global();
            const auto registry = PrimitiveRegistry::global().read();
            for (int n = 0; n < 100; ++n) EXPECT_NE(registry->create("ray", {}, "#fff"), nullptr);
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto* instance : seen) EXPECT_EQ(instance, &PrimitiveRegistry::global());
}

}  // namespace
}  // namespace mirovak
