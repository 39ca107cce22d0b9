#pragma once
// Arrow down: a filled triangle pointing down from its point.

#include "mirovak/primitives/arrows/vertical_arrow.hpp"

namespace mirovak {

class ArrowDown final : public VerticalArrow<ArrowDown> {
public:
    static constexpr std::string_view type_key = "arrow_down";
    static constexpr bool points_up = false;

    using VerticalArrow::VerticalArrow;
};

}  // namespace mirovak
