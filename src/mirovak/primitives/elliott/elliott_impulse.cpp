/*
 * Names the wave degrees and gives the impulse its label anchor and fields, the wave fields
 * followed by the degree as a named choice.
 */
#include "mirovak/primitives/elliott/elliott_impulse.hpp"

#include "mirovak/primitives/text_anchors.hpp"

namespace mirovak {

std::string_view wave_degree_name(WaveDegree degree) noexcept {
    switch (degree) {
        case WaveDegree::Intermediate: return "Intermediate";
        case WaveDegree::Primary: return "Primary";
        case WaveDegree::Cycle: return "Cycle";
        case WaveDegree::Supercycle: return "Supercycle";
        case WaveDegree::Minor: return "Minor";
        case WaveDegree::Minute: return "Minute";
        case WaveDegree::Minuette: return "Minuette";
    }
    // A value outside the seven enumerators falls back to the Intermediate name.
    return "Intermediate";
}

std::optional<TextAnchor> ElliottImpulse::text_anchor(const RenderContext& context) const {
    // Unlike the other waves, which return no anchor, the impulse places its label by the box
    // around its anchor points.
    return points_box_text_anchor(data_, context, anchors);
}

void ElliottImpulse::visit_fields(FieldVisitor& out) {
    visit_wave_fields(out);
    out.choice("degree", degree, wave_degree_name);
}

}  // namespace mirovak
