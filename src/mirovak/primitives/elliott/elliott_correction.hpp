#pragma once
// Elliott correction: an A-B-C move over four points.

#include <cstdint>

#include "mirovak/primitives/elliott/elliott_wave.hpp"

namespace mirovak {

enum class CorrectionType : std::uint8_t { Zigzag, Flat, Expanded, Running };

std::string_view correction_type_name(CorrectionType type) noexcept;

class ElliottCorrection final : public ElliottWave<ElliottCorrection, 4> {
public:
    static constexpr std::string_view type_key = "elliott_correction";
    static constexpr std::array<std::string_view, 4> label_texts{"Start", "A", "B", "C"};
    static constexpr PointLabels labels = centred_wave_labels(label_texts);

    CorrectionType correction_type = CorrectionType::Zigzag;  // kept for hosts; not drawn

    using ElliottWave::ElliottWave;

    void visit_fields(FieldVisitor& out);
};

}  // namespace mirovak
