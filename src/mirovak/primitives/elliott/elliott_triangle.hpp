#pragma once
// Elliott triangle: an A-to-E contracting move over six points, with dashed
// trend lines along its tops and bottoms.

#include "mirovak/primitives/elliott/elliott_wave.hpp"

namespace mirovak {

class ElliottTriangle final : public ElliottWave<ElliottTriangle, 6> {
public:
    static constexpr std::string_view type_key = "elliott_triangle";
    static constexpr std::array<std::string_view, 6> label_texts{"Start", "A", "B", "C", "D", "E"};
    static constexpr PointLabels labels = centred_wave_labels(label_texts);

    bool show_trendlines = true;

    using ElliottWave::ElliottWave;

    void visit_fields(FieldVisitor& out) {
        visit_wave_fields(out);
        out.field("show_trendlines", show_trendlines);
    }
};

}  // namespace mirovak
