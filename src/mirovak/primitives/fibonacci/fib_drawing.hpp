#pragma once
// Drawing shared by the Fibonacci tools.

#include <span>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/snapping.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

// The fan's drawing, shared with the speed/resistance fan: the stroke set-up,
// the base line p1–p2, then one ray per ratio from p1 towards the price at
// that ratio of the move on the vertical through p2 (1 − ratio when
// `reverse`), pushed out to 2 × chart width when `extend`.
void render_fib_fan(RenderContext& context, const PrimitiveData& data, PrimitivePoint p1,
                    PrimitivePoint p2, std::span<const double> ratios, bool reverse, bool extend);

}  // namespace mirovak
