#pragma once
// The registry of drawing-tool types: type id -> metadata and factory, plus a
// per-kind index of type ids in registration order.
//
// PrimitiveRegistry::global() is the process-wide REGISTRY: built once, on
// first use, with the 96 built-in types, behind a read-write lock. Callers
// hold the read side while they create and draw tools:
//
//     const auto registry = PrimitiveRegistry::global().read();
//     if (auto tool = registry->create("trend_line", points, "#2196F3")) tool->render(context, false);
//
// Factories are contributed per family (family_factories.hpp); a type whose
// family has not registered a factory keeps its metadata and creates nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mirovak/primitives/factory_table.hpp"
#include "mirovak/primitives/primitive.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

struct PrimitiveMetadata {
    std::string_view type_id;       // static text: the registry keeps the view
    std::string_view display_name;  // static text
    PrimitiveFactory factory = nullptr;
    PrimitiveKind kind = PrimitiveKind::Lines;
    bool supports_text = true;
    bool has_levels = false;
    bool is_pattern = false;
};

class LockedPrimitiveRegistry;

class PrimitiveRegistry {
public:
    // The process-wide instance (REGISTRY), built on first call, thread-safe.
    static LockedPrimitiveRegistry& global();

    // Registers the built-in types in their fixed order with the factories
    // the families provide.
    void register_builtins();

    // Inserts or replaces the entry of its type id, then appends the id to its
    // kind's index (a replaced id is therefore listed twice there).
    void register_type(const PrimitiveMetadata& metadata);

    // A new tool, or null for an unknown id (exact, case-sensitive) or a type
    // without a factory. Takes no lock of its own.
    std::unique_ptr<Primitive> create(std::string_view type_id,
                                      std::span<const PrimitivePoint> points,
                                      std::string_view color) const;

    const PrimitiveMetadata* find(std::string_view type_id) const;
    std::span<const std::string_view> category(PrimitiveKind kind) const;
    std::size_t size() const noexcept { return types_.size(); }

private:
    std::unordered_map<std::string_view, PrimitiveMetadata> types_;
    std::array<std::vector<std::string_view>, primitive_kind_count> categories_;
};

// A registry behind a read-write lock.
class LockedPrimitiveRegistry {
public:
    class ReadAccess {
    public:
        const PrimitiveRegistry& operator*() const noexcept { return *registry_; }
        const PrimitiveRegistry* operator->() const noexcept { return registry_; }

    private:
        friend class LockedPrimitiveRegistry;
        ReadAccess(std::shared_mutex& mutex, const PrimitiveRegistry& registry)
            : lock_(mutex), registry_(&registry) {}
        std::shared_lock<std::shared_mutex> lock_;
        const PrimitiveRegistry* registry_;
    };

    // An empty registry.
    LockedPrimitiveRegistry() = default;

    ReadAccess read() const { return ReadAccess(mutex_, registry_); }

    // Runs `change` on the registry under the write lock.
    template <typename Change>
    void write(Change&& change) {
        std::unique_lock lock(mutex_);
        change(registry_);
    }

private:
    mutable std::shared_mutex mutex_;
    PrimitiveRegistry registry_;
};

}  // namespace mirovak
