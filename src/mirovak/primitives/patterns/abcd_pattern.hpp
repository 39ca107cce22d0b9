#pragma once
// ABCD pattern: four turning points A, B, C, D with a guide from A to C.

#include "mirovak/primitives/patterns/harmonic_pattern.hpp"

namespace mirovak {

class AbcdPattern final : public HarmonicPattern<AbcdPattern, 4> {
public:
    static constexpr std::string_view type_key = "abcd_pattern";

    static constexpr std::array guides{GuideSegment{0, 2}};
    static constexpr std::array<std::string_view, 4> label_texts{"A", "B", "C", "D"};
    static constexpr std::array<double, 4> label_offsets{-15, 15, -15, 15};
    static constexpr PointLabels labels{label_texts, label_offsets, -5, "bold 12px sans-serif"};

    using HarmonicPattern::HarmonicPattern;
};

}  // namespace mirovak
