#pragma once
// Arrow up: a filled triangle pointing up from its point.

#include "mirovak/primitives/arrows/vertical_arrow.hpp"

namespace mirovak {

class ArrowUp final : public VerticalArrow<ArrowUp> {
public:
    static constexpr std::string_view type_key = "arrow_up";
    static constexpr bool points_up = true;

    using VerticalArrow::VerticalArrow;
};

}  // namespace mirovak
