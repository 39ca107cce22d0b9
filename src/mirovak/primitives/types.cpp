/*
 * Maps the shared enums to their JSON names and each line style to a dash pattern. Every function
 * is a switch with one return per enumerator and a fallback after it.
 */
#include "mirovak/primitives/types.hpp"

namespace mirovak {

std::string_view text_align_name(TextAlign align) noexcept {
    switch (align) {
        case TextAlign::Start: return "Start";
        case TextAlign::Center: return "Center";
        case TextAlign::End: return "End";
    }
    // Reached only for a value outside the enumerators, such as an integer cast into the enum. It
    // falls back to the first name, as the other name functions do.
    return "Start";
}

std::string_view line_style_name(PrimitiveLineStyle style) noexcept {
    switch (style) {
        case PrimitiveLineStyle::solid: return "solid";
        case PrimitiveLineStyle::dotted: return "dotted";
        case PrimitiveLineStyle::dashed: return "dashed";
        case PrimitiveLineStyle::largedashed: return "largedashed";
        case PrimitiveLineStyle::sparsedotted: return "sparsedotted";
    }
    return "solid";
}

std::string_view sync_mode_name(SyncMode mode) noexcept {
    switch (mode) {
        case SyncMode::None: return "None";
        case SyncMode::SameSymbol: return "SameSymbol";
        case SyncMode::Everywhere: return "Everywhere";
    }
    return "None";
}

// The cases follow the enumerator order 0 .. 9, which is the range counted by
// primitive_kind_count.
std::string_view primitive_kind_name(PrimitiveKind kind) noexcept {
    switch (kind) {
        case PrimitiveKind::Lines: return "Lines";
        case PrimitiveKind::Channels: return "Channels";
        case PrimitiveKind::Shapes: return "Shapes";
        case PrimitiveKind::Fibonacci: return "Fibonacci";
        case PrimitiveKind::Gann: return "Gann";
        case PrimitiveKind::Patterns: return "Patterns";
        case PrimitiveKind::Annotations: return "Annotations";
        case PrimitiveKind::Measurement: return "Measurement";
        case PrimitiveKind::Projection: return "Projection";
        case PrimitiveKind::Events: return "Events";
    }
    return "Lines";
}

std::span<const double> dash_pattern(PrimitiveLineStyle style) noexcept {
    // The arrays are static so the returned span stays valid after the call. Each holds (on, off)
    // in pixels; for example, dashed draws 8 px and skips 4.
    static constexpr double dotted[] = {2.0, 2.0};
    static constexpr double dashed[] = {8.0, 4.0};
    static constexpr double large_dashed[] = {12.0, 6.0};
    static constexpr double sparse_dotted[] = {2.0, 8.0};
    switch (style) {
        case PrimitiveLineStyle::solid: return {};
        case PrimitiveLineStyle::dotted: return dotted;
        case PrimitiveLineStyle::dashed: return dashed;
        case PrimitiveLineStyle::largedashed: return large_dashed;
        case PrimitiveLineStyle::sparsedotted: return sparse_dotted;
    }
    // Like the name functions, an out-of-range value falls back to the solid case's empty pattern.
    return {};
}

}  // namespace mirovak
