#pragma once
// XABCD pattern: five turning points X, A, B, C, D with guides from X to B
// and from A to C.

#include "mirovak/primitives/patterns/harmonic_pattern.hpp"

namespace mirovak {

// Guides and labels of the five-point harmonic patterns (XABCD and Cypher).
struct FivePointHarmonic {
    static constexpr std::array guides{GuideSegment{0, 2}, GuideSegment{1, 3}};
    static constexpr std::array<std::string_view, 5> label_texts{"X", "A", "B", "C", "D"};
    static constexpr std::array<double, 5> label_offsets{-15, 15, -15, 15, -15};
    static constexpr PointLabels labels{label_texts, label_offsets, -5, "bold 12px sans-serif"};
};

class XabcdPattern final : public HarmonicPattern<XabcdPattern, 5>, public FivePointHarmonic {
public:
    static constexpr std::string_view type_key = "xabcd_pattern";

    using HarmonicPattern::HarmonicPattern;
};

}  // namespace mirovak
