/*
 * Turns Unix seconds into UTC calendar dates and draws the time axis under the plot.
 * render_time_scale fills the strip, draws the axis line, then walks the bars in strides chosen so
 * that candidates fall about 60 px apart. For each candidate inside the plot's margins,
 * time_label_kind compares it with the previous candidate to pick the coarsest calendar unit that
 * changed, and write_time_label formats that into a 24-byte stack buffer, drawn below a 4 px tick.
 * The previous time starts at 0, so the first candidate is compared with the epoch and gets its
 * year unless it lies in 1970.
 */
#include "mirovak/render/time_scale.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "mirovak/render/chart_layout.hpp"
#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

constexpr std::int64_t seconds_per_hour = 3600;
constexpr std::int64_t seconds_per_four_hours = 14400;
constexpr std::int64_t seconds_per_day = 86400;
constexpr std::int64_t seconds_per_week = 604800;

constexpr const char* month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Division rounding towards minus infinity, so times before 1970 fall into
// the hour, day and week they belong to; the divisor is positive.
constexpr std::int64_t floor_div(std::int64_t value, std::int64_t divisor) noexcept {
    // C++ division truncates towards zero, so a negative value with a remainder needs one less: -1
    // / 86400 gives 0 and becomes -1, the day before the epoch.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// From the remainder, not from floor_div: quotient × divisor overflows near
// the ends of the range.
constexpr std::int64_t floor_mod(std::int64_t value, std::int64_t divisor) noexcept {
    // -1 mod 86400 leaves -1 and becomes 86399, the last second of the previous day.
    const std::int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

char* write_two_digits(char* out, std::int64_t value) noexcept {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

char* write_text(char* out, std::string_view text) noexcept {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

CivilDate civil_date(std::int64_t seconds) noexcept {
    // Days to (year, month, day) in 400-year eras of 146097 days, with years
    // counted from March so that the leap day ends them.
    const std::int64_t days = floor_div(seconds, seconds_per_day) + 719468;
    // The 719468 shift makes day 0 the first of March of year 0. Tracing seconds 0: days 719468,
    // era 4, day_of_era 135080, year_of_era 369, day_of_year 306, month_from_march 10, so day 1,
    // month 1, year 369 + 1600 + 1 = 1970.
    const std::int64_t era = floor_div(days, 146097);
    const std::int64_t day_of_era = days - era * 146097;
    // The divisions remove the leap days already passed in the era (one per 1460 days, none per
    // 36524, and the era's last day) so that dividing by 365 gives the year.
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // Month 0 is March; 153 days is five months of 31, 30, 31, 30, 31 days.
    const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    const int month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
    // January and February are the 11th and 12th months of a year counted from March, so they
    // belong to the next calendar year.
    const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{year, month, day};
}

TimeLabelKind time_label_kind(std::int64_t t, std::int64_t p, bool every_third) noexcept {
    const CivilDate date = civil_date(t);
    const CivilDate previous = civil_date(p);
    // Checked from year down to hour, so a candidate that starts a new year is labelled with the
    // year, not its month or day.
    if (date.year != previous.year) return TimeLabelKind::Year;
    if (date.month != previous.month) return TimeLabelKind::Month;
    if (floor_div(t, seconds_per_week) != floor_div(p, seconds_per_week) ||
        floor_div(t, seconds_per_day) != floor_div(p, seconds_per_day)) {
        return TimeLabelKind::Day;
    }
    if (floor_div(t, seconds_per_four_hours) != floor_div(p, seconds_per_four_hours) ||
        floor_div(t, seconds_per_hour) != floor_div(p, seconds_per_hour)) {
        return TimeLabelKind::Time;
    }
    // Same hour as the previous candidate: only every third candidate gets a time.
    return every_third ? TimeLabelKind::Time : TimeLabelKind::None;
}

char* write_time_label(char* out, TimeLabelKind kind, std::int64_t t) noexcept {
    switch (kind) {
        case TimeLabelKind::Year:
            // A 64-bit year takes at most 20 characters, within the 24 the buffer holds.
            return std::to_chars(out, out + 24, civil_date(t).year).ptr;
        case TimeLabelKind::Month:
            return write_text(out, month_names[civil_date(t).month - 1]);
        case TimeLabelKind::Day: {
            const CivilDate date = civil_date(t);
            out = std::to_chars(out, out + 24, date.day).ptr;
            *out++ = ' ';
            return write_text(out, month_names[date.month - 1]);
        }
        case TimeLabelKind::Time: {
            // floor_mod keeps times before 1970 within the day: -60 gives 86340, written "23:59".
            const std::int64_t second_of_day = floor_mod(t, seconds_per_day);
            out = write_two_digits(out, second_of_day / seconds_per_hour);
            *out++ = ':';
            return write_two_digits(out, second_of_day % seconds_per_hour / 60);
        }
        case TimeLabelKind::None:
            break;
    }
    return out;
}

void render_time_scale(const ThemeColors& colors, RenderBackend& backend, std::span<const Bar> bars,
                       double plot_width, double plot_height, double bar_spacing) {
    // The strip also spans the area under the price scale.
    backend.fill_rect(0.0, plot_height, plot_width + price_scale_width, time_scale_height, colors.background);
    const LineStyle axis = LineStyle::solid(colors.border, 1.0);
    backend.line(0.0, plot_height, plot_width, plot_height, axis);

    TextStyle label;
    label.font_size = 10.0;
    label.color = colors.text;
    label.align = TextAlign::Center;
    label.baseline = TextBaseline::Top;

    const BarMapping mapping{bar_spacing};
    const std::size_t count = bars.size();
    // Bars per candidate for about 60 px between labels: a spacing of 8 gives ceil(7.5) = 8.
    // saturating_cast keeps a very small spacing from overflowing the count.
    std::size_t step = saturating_cast<std::size_t>(std::ceil(60.0 / bar_spacing));
    // A stride of 0 would never advance i.
    if (step < 1) step = 1;
    std::int64_t previous = 0;
    char buffer[24];
    // candidate counts visited candidates, not bars, so the every-third rule follows the labels'
    // rhythm.
    for (std::size_t i = 0, candidate = 0; i < count; ++candidate) {
        const std::int64_t t = bars[i].timestamp;
        const double x = mapping.x(static_cast<double>(i));
        // The 10 px left and 30 px right margins keep centred labels from running off the plot.
        if (x >= 10.0 && x <= plot_width - 30.0) {
            const TimeLabelKind kind = time_label_kind(t, previous, candidate % 3 == 0);
            if (kind != TimeLabelKind::None) {
                backend.line(x, plot_height, x, plot_height + 4.0, axis);
                const std::string_view text(buffer, static_cast<std::size_t>(write_time_label(buffer, kind, t) - buffer));
                backend.text(text, label, x, plot_height + 6.0);
            }
        }
        // Updated even for candidates outside the margins, so the first visible label is compared
        // with its true predecessor.
        previous = t;
        // Stops when the next stride would reach or pass the end, before i += step could run past
        // count.
        if (count - i <= step) break;
        i += step;
    }
}

}  // namespace mirovak
