/*
 * Names the correction types and exposes the correction's fields, the wave fields first and then
 * its type as a named choice.
 */
#include "mirovak/primitives/elliott/elliott_correction.hpp"

namespace mirovak {

std::string_view correction_type_name(CorrectionType type) noexcept {
    switch (type) {
        case CorrectionType::Zigzag: return "Zigzag";
        case CorrectionType::Flat: return "Flat";
        case CorrectionType::Expanded: return "Expanded";
        case CorrectionType::Running: return "Running";
    }
    // A value outside the four enumerators falls back to the Zigzag name.
    return "Zigzag";
}

void ElliottCorrection::visit_fields(FieldVisitor& out) {
    visit_wave_fields(out);
    out.choice("correction_type", correction_type, correction_type_name);
}

}  // namespace mirovak
