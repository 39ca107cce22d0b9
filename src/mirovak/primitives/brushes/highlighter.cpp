/*
 * Makes a colour translucent for the highlighter: with_opacity rewrites hex, rgb() and rgba()
 * colours into rgba() with a new alpha, and Highlighter's stroke_color feeds the result to
 * FreehandTool's render. create starts the stroke at width 20 with opacity 0.4.
 */
#include "mirovak/primitives/brushes/highlighter.hpp"

#include "mirovak/render/number_format.hpp"

namespace mirovak {
namespace {

// Returns 0 for any character that is not a hex digit, so an unparsable "#rgb" digit becomes the
// channel value 0.
unsigned hex_digit(char c) noexcept {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 0;
}

// A two-digit pair counts as 0 unless both digits are hexadecimal.
unsigned hex_pair(char high, char low) noexcept {
    // Checked here because hex_digit alone would read "g5" as 5 rather than rejecting the pair.
    const auto is_hex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    if (!is_hex(high) || !is_hex(low)) return 0;
    return hex_digit(high) * 16 + hex_digit(low);
}

std::string rgba(unsigned r, unsigned g, unsigned b, double opacity) {
    std::string out = "rgba(";
    out += std::to_string(r);
    out += ", ";
    out += std::to_string(g);
    out += ", ";
    out += std::to_string(b);
    out += ", ";
    append_shortest(out, opacity);
    out += ')';
    return out;
}

}  // namespace

std::string with_opacity(std::string_view color, double opacity) {
    if (color.size() == 4 && color[0] == '#') {
        // Each short digit is multiplied by 17 to double it, so "#f80" becomes 255, 136, 0.
        return rgba(17 * hex_digit(color[1]), 17 * hex_digit(color[2]), 17 * hex_digit(color[3]),
                    opacity);
    }
    if (color.size() == 7 && color[0] == '#') {
        return rgba(hex_pair(color[1], color[2]), hex_pair(color[3], color[4]),
                    hex_pair(color[5], color[6]), opacity);
    }
    if (color.starts_with("rgba(")) {
        // The old alpha is found as the text between the last comma and the last ')', and is
        // dropped; "rgba(1, 2, 3, 0.5)" with opacity 0.4 becomes "rgba(1, 2, 3, 0.4)". Without a
        // ')' or a comma the colour is returned unchanged at the end.
        const std::size_t close = color.rfind(')');
        const std::size_t comma =
            close == std::string_view::npos ? close : color.rfind(',', close);
        if (comma != std::string_view::npos) {
            std::string out(color.substr(0, comma));
            out += ", ";
            append_shortest(out, opacity);
            out += ')';
            return out;
        }
    }
    if (color.starts_with("rgb(") && color.ends_with(')')) {
        std::string out = "rgba(";
        // Strips "rgb(" and the final ')' and keeps the three channels exactly as written.
        out.append(color.substr(4, color.size() - 5));
        out += ", ";
        append_shortest(out, opacity);
        out += ')';
        return out;
    }
    return std::string(color);
}

std::unique_ptr<Primitive> Highlighter::create(std::span<const PrimitivePoint> points,
                                               std::string_view color) {
    // The record width of 20 is what render draws with, and brush_size is set to match it.
    auto highlighter = std::make_unique<Highlighter>(factory_data(color, 20.0), points);
    highlighter->brush_size = 20.0;
    return highlighter;
}

void Highlighter::visit_fields(FieldVisitor& out) {
    out.anchors("points", anchors);
    out.field("brush_size", brush_size).field("opacity", opacity);
}

}  // namespace mirovak
