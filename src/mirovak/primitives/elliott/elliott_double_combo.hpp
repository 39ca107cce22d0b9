/*
 * Declares the seven-point Elliott double combination, labelled W, X and Y at the first, fourth
 * and fifth points.
 */
#pragma once
// Elliott double combination: W-X-Y over seven points.

#include "mirovak/primitives/elliott/elliott_wave.hpp"

namespace mirovak {

class ElliottDoubleCombo final : public ElliottWave<ElliottDoubleCombo, 7> {
public:
    static constexpr std::string_view type_key = "elliott_double_combo";
    // The empty strings leave the intermediate points unlabelled.
    static constexpr std::array<std::string_view, 7> label_texts{"W", "", "", "X", "Y", "", ""};
    static constexpr PointLabels labels = centred_wave_labels(label_texts);

    using ElliottWave::ElliottWave;

    void visit_fields(FieldVisitor& out) { visit_wave_fields(out); }
};

}  // namespace mirovak
