#pragma once
// A standalone scrolling helper: which bars a view of a given width shows.

#include <cstdint>

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {

struct Viewport {
    double offset = 0.0;  // index of the first visible bar
    double bar_spacing = 8.0;
    double bar_width_ratio = 0.8;
    double chart_width = 0.0;
    std::uint64_t bar_count = 0;
    double chart_height = 0.0;
    // Further state set by the constructor and read by no operation.
    double reserved_first = 0.0;
    double reserved_second = 100.0;
    double reserved_third = 70.0;
    double reserved_fourth = 100.0;
    bool reserved_flag_first = false;
    bool reserved_flag_second = true;

    static Viewport make(double width, double height) {
        Viewport viewport;
        viewport.chart_width = width;
        viewport.chart_height = height;
        return viewport;
    }

    double bar_width() const noexcept { return bar_spacing * bar_width_ratio; }

    void set_size(double width, double height) noexcept {
        chart_width = width;
        chart_height = height;
    }

    void scroll_to_end() noexcept {
        std::uint64_t visible = saturating_cast<std::uint64_t>(chart_width / bar_spacing);
        if (visible < 1) visible = 1;
        offset = bar_count >= visible ? static_cast<double>(bar_count - visible) : 0.0;
    }

    void scroll_to_start() noexcept { offset = 0.0; }
};

}  // namespace mirovak
