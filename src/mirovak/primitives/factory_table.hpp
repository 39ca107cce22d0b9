#pragma once
// Factories contributed by the tool families. Each family fills the table in
// its own primitives/<family>/factories.cpp (declared in family_factories.hpp):
//
//     void register_line_factories(FactoryTable& table) {
//         table.add<TrendLine>();   // TrendLine::type_key -> TrendLine::create
//     }

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "mirovak/primitives/primitive.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// Builds a tool from any number of points and a stroke colour; never fails.
using PrimitiveFactory = std::unique_ptr<Primitive> (*)(std::span<const PrimitivePoint> points,
                                                        std::string_view color);

class FactoryTable {
public:
    // A later entry for the same type id replaces the earlier one.
    void add(std::string_view type_id, PrimitiveFactory factory) {
        for (auto& entry : entries_) {
            if (entry.first == type_id) {
                entry.second = factory;
                return;
            }
        }
        entries_.emplace_back(type_id, factory);
    }

    template <typename Tool>
    void add() {
        add(Tool::type_key, &Tool::create);
    }

    // Null when no family registered the type.
    PrimitiveFactory find(std::string_view type_id) const noexcept {
        for (const auto& entry : entries_) {
            if (entry.first == type_id) return entry.second;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<std::string_view, PrimitiveFactory>> entries_;
};

}  // namespace mirovak
