#pragma once
// Elliott impulse: a five-wave count over six points labelled 0 to 5.

#include <cstdint>

#include "mirovak/primitives/elliott/elliott_wave.hpp"

namespace mirovak {

enum class WaveDegree : std::uint8_t {
    Intermediate,
    Primary,
    Cycle,
    Supercycle,
    Minor,
    Minute,
    Minuette,
};

std::string_view wave_degree_name(WaveDegree degree) noexcept;

class ElliottImpulse final : public ElliottWave<ElliottImpulse, 6> {
public:
    static constexpr std::string_view type_key = "elliott_impulse";
    static constexpr std::array<std::string_view, 6> label_texts{"0", "1", "2", "3", "4", "5"};
    static constexpr PointLabels labels = centred_wave_labels(label_texts);

    WaveDegree degree = WaveDegree::Intermediate;  // kept for hosts; not drawn

    using ElliottWave::ElliottWave;

    // The box rule over the six points.
    std::optional<TextAnchor> text_anchor(const RenderContext& context) const override;
    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
