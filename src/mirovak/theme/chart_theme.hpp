#pragma once
// The small chart colour set with a dark and a light preset. Read by no chart
// operation: the chart keeps its own colours in its configuration.

#include <string_view>

namespace mirovak {

struct Theme {
    std::string_view bg_color;
    std::string_view text_color;
    std::string_view grid_color;
    std::string_view candle_up;
    std::string_view candle_down;

    static constexpr Theme dark() noexcept {
        return {"#131722", "#b2b5be", "#2a2e3999", "#26a69a", "#ef5350"};
    }
    static constexpr Theme light() noexcept {
        return {"#ffffff", "#434651", "#0000000f", "#26a69a", "#ef5350"};
    }
};

}  // namespace mirovak
