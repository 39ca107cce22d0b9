#pragma once
// A tool made by its own factory and kept as its record type, so a test can
// set the fields the factory defaults:
//
//     auto fan = make_tool<FibFan>({{0, 100}, {10, 200}});
//     fan->extend = false;

#include <memory>
#include <string_view>
#include <vector>

#include "mirovak/primitives/types.hpp"

namespace mirovak::testing {

template <typename Tool>
std::unique_ptr<Tool> make_tool(const std::vector<PrimitivePoint>& points,
                                std::string_view color = "#2196F3") {
    auto tool = Tool::create(points, color);
    return std::unique_ptr<Tool>(static_cast<Tool*>(tool.release()));
}

}  // namespace mirovak::testing
