#pragma once
// Three Drives: seven points numbered 1 to 7, with guides from point 2 to 4
// and from 4 to 6 (counted from 1).

#include "mirovak/primitives/patterns/harmonic_pattern.hpp"

namespace mirovak {

class ThreeDrives final : public HarmonicPattern<ThreeDrives, 7> {
public:
    static constexpr std::string_view type_key = "three_drives";

    static constexpr std::array guides{GuideSegment{1, 3}, GuideSegment{3, 5}};
    static constexpr std::array<std::string_view, 7> label_texts{"1", "2", "3", "4", "5", "6", "7"};
    static constexpr std::array<double, 7> label_offsets{15, -12, 15, -12, 15, -12, 15};
    static constexpr PointLabels labels{label_texts, label_offsets, -4, "bold 11px sans-serif"};

    using HarmonicPattern::HarmonicPattern;
};

}  // namespace mirovak
