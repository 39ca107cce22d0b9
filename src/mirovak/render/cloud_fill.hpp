#pragma once
// The filled area of a cloud vector: between it and the vector its style names
// (Bollinger's upper and lower bands, the two leading spans of Ichimoku).

#include "mirovak/model/indicator.hpp"
#include "mirovak/render/backend.hpp"
#include "mirovak/render/chart_layout.hpp"

namespace mirovak {

// The line of a cloud vector that fills against another: its second colour at
// half opacity, 1 pixel wide, like the band lines drawn beside it.
LineStyle cloud_edge_style(const CloudVectorStyle& style);

// For every cloud vector of the indicator that names another vector: the area
// between the two over the bars where both have finite values, in the first
// colour where the vector listed earlier is at least the later one and in the
// second elsewhere, split where the two cross. The colours' hue is used at the
// cloud's opacity. At most one path per colour; drawn before the vectors, so
// the lines lie on top.
void render_cloud_fills(RenderBackend& backend, const Indicator& indicator, const BarMapping& x,
                        const ValueMapping& y);

}  // namespace mirovak
