#include "mirovak/primitives/elliott/elliott_correction.hpp"

namespace mirovak {

std::string_view correction_type_name(CorrectionType type) noexcept {
    switch (type) {
        case CorrectionType::Zigzag: return "Zigzag";
        case CorrectionType::Flat: return "Flat";
        case CorrectionType::Expanded: return "Expanded";
        case CorrectionType::Running: return "Running";
    }
    return "Zigzag";
}

void ElliottCorrection::write_fields(JsonFields& out) const {
    write_wave_fields(out);
    out.field("correction_type", correction_type_name(correction_type));
}

}  // namespace mirovak
