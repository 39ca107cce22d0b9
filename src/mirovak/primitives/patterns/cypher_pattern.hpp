#pragma once
// Cypher pattern: drawn as the XABCD pattern.

#include "mirovak/primitives/patterns/xabcd_pattern.hpp"

namespace mirovak {

class CypherPattern final : public HarmonicPattern<CypherPattern, 5>, public FivePointHarmonic {
public:
    static constexpr std::string_view type_key = "cypher_pattern";

    using HarmonicPattern::HarmonicPattern;
};

}  // namespace mirovak
