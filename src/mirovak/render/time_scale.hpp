#pragma once
// The time scale along the bottom of the chart, labelled from the UTC calendar.

#include <cstdint>
#include <span>

#include "mirovak/model/bar.hpp"
#include "mirovak/render/backend.hpp"
#include "mirovak/render/theme_colors.hpp"

namespace mirovak {

// A date of the proleptic Gregorian calendar.
struct CivilDate {
    std::int64_t year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The UTC date of a time in seconds since the Unix epoch; times before 1970 included.
CivilDate civil_date(std::int64_t seconds) noexcept;

enum class TimeLabelKind : std::uint8_t { None, Year, Month, Day, Time };

// What a candidate bar at time t is labelled with after the previous candidate
// at time p: the coarsest calendar unit that changed; within one hour a time
// label only on every third candidate (`every_third`).
TimeLabelKind time_label_kind(std::int64_t t, std::int64_t p, bool every_third) noexcept;

// Writes the label of the given kind for time t ("2024", "Mar", "5 Jan",
// "09:05") into out, which must hold 24 characters; returns the end.
char* write_time_label(char* out, TimeLabelKind kind, std::int64_t t) noexcept;

// Background, axis, and a tick and label at every candidate bar that falls
// inside the plot; plot_width is cw, plot_height ch, bar_spacing sp.
void render_time_scale(const ThemeColors& colors, RenderBackend& backend, std::span<const Bar> bars,
                       double plot_width, double plot_height, double bar_spacing);

}  // namespace mirovak
