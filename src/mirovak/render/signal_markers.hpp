#pragma once
// Trading-signal markers of the price pane.

#include <span>

#include "mirovak/model/config.hpp"
#include "mirovak/render/backend.hpp"
#include "mirovak/render/chart_layout.hpp"

namespace mirovak {

// The colour a signal of this kind has when it brings none of its own.
Color default_signal_color(SignalKind kind) noexcept;

// Per signal, in order: a triangle (buy and entry up, sell and exit down) or
// a dot (take profit, stop loss, custom) 12 × size pixels across at
// (bar, price), and its label, when it has one, to the right.
void render_signal_markers(RenderBackend& backend, std::span<const SignalConfig> signals, const BarMapping& x,
                           const ValueMapping& y);

}  // namespace mirovak
