// Chart.indicators(): a read-only view of the chart's indicators as plain
// dicts, the values as float64 numpy arrays copied out of the chart.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <type_traits>
#include <variant>

#include "binding/borrow.hpp"
#include "binding/signature.hpp"
#include "chart_object.hpp"
#include "register.hpp"

namespace mirovak::python {

namespace py = pybind11;

namespace {

// An absent label becomes None rather than an empty string.
py::object optional_text(const std::optional<std::string>& text) {
    return text ? py::object(py::str(*text)) : py::object(py::none());
}

void add_placement(py::dict& fields, const IndicatorPlacement& placement) {
    std::visit(
        [&](const auto& value) {
            using Placement = std::decay_t<decltype(value)>;
            // Overlay indicators have no ratio of their own, so ratio is None.
            if constexpr (std::is_same_v<Placement, OverlayPlacement>) {
                fields["placement"] = "overlay";
                fields["ratio"] = py::none();
            } else {
                // Every placement other than overlay and BottomBandPlacement is reported as
                // "pane"; both of these carry a ratio.
                fields["placement"] = std::is_same_v<Placement, BottomBandPlacement> ? "band" : "pane";
                fields["ratio"] = value.ratio;
            }
        },
        placement);
}

py::dict range_dict(const IndicatorRangeMode& mode) {
    py::dict range;
    std::visit(
        [&](const auto& value) {
            using Mode = std::decay_t<decltype(value)>;
            // Only a fixed range has bounds; every other mode reports None for min and max.
            if constexpr (std::is_same_v<Mode, FixedRange>) {
                range["mode"] = "fixed";
                range["min"] = value.min;
                range["max"] = value.max;
            } else {
                // Any mode that is not fixed, auto or symmetric is reported as "price".
                range["mode"] = std::is_same_v<Mode, AutoRange>        ? "auto"
                                : std::is_same_v<Mode, SymmetricRange> ? "symmetric"
                                                                       : "price";
                range["min"] = py::none();
                range["max"] = py::none();
            }
        },
        mode);
    return range;
}

// A style's reference to another vector of the indicator; None for none.
py::object vector_name_or_none(const std::string& name) {
    // An empty name means no reference, e.g. a line with no split_by gets "split_by": None.
    return name.empty() ? py::object(py::none()) : py::object(py::str(name));
}

py::dict level_dict(const IndicatorLevel& level) {
    py::dict fields;
    fields["value"] = level.value;
    fields["color"] = level.color;
    fields["style"] = level.style;
    fields["width"] = level.width;
    fields["label"] = optional_text(level.label);
    return fields;
}

// The keys depend on the kind, so readers must check "kind" before reading other fields.
py::dict style_dict(const VectorStyle& style) {
    py::dict fields;
    std::visit(
        [&](const auto& value) {
            using Style = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Style, LineVectorStyle>) {
                fields["kind"] = "line";
                fields["color"] = value.color;
                fields["width"] = value.width;
                fields["dashed"] = value.dashed;
                fields["stepped"] = value.stepped;
                fields["split_by"] = vector_name_or_none(value.split_by);
            } else if constexpr (std::is_same_v<Style, SolidLineVectorStyle>) {
                fields["kind"] = "solid_line";
                fields["color"] = value.color;
                fields["width"] = value.width;
            } else if constexpr (std::is_same_v<Style, HistogramVectorStyle>) {
                fields["kind"] = "histogram";
                fields["up_color"] = value.up_color;
                fields["down_color"] = value.down_color;
                fields["bar_width_factor"] = value.bar_width_factor;
            } else if constexpr (std::is_same_v<Style, DotsVectorStyle>) {
                fields["kind"] = "dots";
                fields["color"] = value.color;
                fields["radius"] = value.radius;
                fields["filled"] = value.filled;
            } else if constexpr (std::is_same_v<Style, StepLineVectorStyle>) {
                fields["kind"] = "step_line";
                fields["color"] = value.color;
                fields["width"] = value.width;
            } else if constexpr (std::is_same_v<Style, CloudVectorStyle>) {
                fields["kind"] = "cloud";
                fields["first_color"] = value.first_color;
                fields["second_color"] = value.second_color;
                fields["opacity"] = value.opacity;
                fields["fill_to"] = vector_name_or_none(value.fill_to);
            } else {
                // Any other style alternative reports only "kind": "hidden", with no further keys.
                fields["kind"] = "hidden";
            }
        },
        style.value);
    return fields;
}

// Copies the values into a new float64 array, so later changes to the array never reach the chart;
// an empty vector gives a length-0 array.
py::array_t<double> values_array(const std::vector<double>& values) {
    py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

py::dict vector_dict(const IndicatorVector& vector) {
    py::dict fields;
    fields["name"] = vector.name;
    fields["style"] = style_dict(vector.style);
    fields["values"] = values_array(vector.values);
    return fields;
}

// Levels and vectors keep the chart's order; each is a fresh list, so changing it does not change
// the chart.
py::dict indicator_dict(const Indicator& indicator) {
    py::dict fields;
    fields["id"] = indicator.id;
    fields["name"] = indicator.name;
    add_placement(fields, indicator.placement);
    fields["range"] = range_dict(indicator.range_mode);
    py::list levels;
    for (const IndicatorLevel& level : indicator.levels) levels.append(level_dict(level));
    fields["levels"] = levels;
    py::list vectors;
    for (const IndicatorVector& vector : indicator.vectors) vectors.append(vector_dict(vector));
    fields["vectors"] = vectors;
    return fields;
}

}  // namespace

void register_indicator_view(py::class_<ChartObject>& chart_class) {
    // The empty parameter list gives the text signature "indicators($self)".
    def_method(chart_class, "indicators", {},
               "The chart's indicators in order, one dict each: id, name, placement, ratio, range, levels and "
               "vectors (name, style and values as a float64 array). Changing them does not change the chart.",
               [](ChartObject& self, const BoundArguments&) {
                   // A shared borrow of the object's flag is held for the whole build.
                   SharedBorrow borrow(self.borrow);
                   py::list result;
                   // A consumed chart, with its slot empty, gives an empty list here rather than
                   // the InternalFailure that change_chart raises.
                   if (!self.slot) return result;
                   for (const Indicator& indicator : self.slot->indicators) result.append(indicator_dict(indicator));
                   return result;
               });
}

}  // namespace mirovak::python
