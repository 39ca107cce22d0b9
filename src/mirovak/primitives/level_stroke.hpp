#pragma once
// The stroke set-up of one configurable level: the level's colour, else the
// tool's stroke colour; its width, else the tool's width; the dash pattern of
// its style text ("dotted", "dashed", "large_dashed", "sparse_dotted"), else
// `otherwise_dash` (retracements pass solid, pitchforks the tool's own style).

#include <span>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak {

void begin_level_stroke(RenderContext& context, const PrimitiveData& data,
                        const FibLevelConfig& level, std::span<const double> otherwise_dash);

}  // namespace mirovak
