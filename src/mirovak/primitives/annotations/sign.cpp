/*
 * Draws a one-point marker in one of eight shapes chosen by sign_type, each fitted to a size ×
 * size square centred on the point. Filled shapes use the marker style set by begin_marker; Cross,
 * Check and X are stroked. sign_type_name gives the name of each shape for the field visitor's
 * choice entry. The factory gives the record no text label.
 */
#include "mirovak/primitives/annotations/sign.hpp"

#include <cmath>
#include <numbers>

#include "mirovak/primitives/marker_drawing.hpp"
#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::string_view sign_type_name(SignType type) noexcept {
    switch (type) {
        case SignType::Circle: return "Circle";
        case SignType::Square: return "Square";
        case SignType::Diamond: return "Diamond";
        case SignType::Triangle: return "Triangle";
        case SignType::Star: return "Star";
        case SignType::Cross: return "Cross";
        case SignType::Check: return "Check";
        case SignType::X: return "X";
    }
    // Reached only for a value outside the listed enumerators, which then reads as "Circle".
    return "Circle";
}

std::unique_ptr<Primitive> Sign::create(std::span<const PrimitivePoint> points,
                                        std::string_view color) {
    // No annotation_data here, so the record from factory_data has no text; width 2.
    return std::make_unique<Sign>(factory_data(color, 2.0), first_point_or_origin(points));
}

void Sign::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const auto [x, y] = to_screen(context, point());
    // With size 20 each shape reaches 10 px from the point in each direction.
    const double r = size / 2;
    begin_marker(context, data_);
    context.begin_path();
    // Used by Diamond, Triangle and Star: traces the vertices on the path begun above, closes it
    // and fills.
    const auto fill_polygon = [&](std::span<const ScreenPoint> vertices) {
        trace_vertices(context, vertices, &crisp);
        context.close_path();
        context.fill();
    };
    switch (sign_type) {
        case SignType::Circle:
            context.arc(x, y, r, 0.0, 2 * std::numbers::pi);
            context.fill();
            break;
        case SignType::Square:
            // Filled directly at full size; only the corner is snapped.
            context.fill_rect(crisp(x - r), crisp(y - r), size, size);
            break;
        case SignType::Diamond:
            fill_polygon(std::array<ScreenPoint, 4>{{{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}});
            break;
        case SignType::Triangle:
            fill_polygon(std::array<ScreenPoint, 3>{{{x, y - r}, {x + r, y + r}, {x - r, y + r}}});
            break;
        case SignType::Star: {
            // A regular pentagon, its first corner straight up.
            std::array<ScreenPoint, 5> corners;
            // The angles are -90, -18, 54, 126 and 198 degrees; with r = 10 the first corner is at
            // (x, y - 10).
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const double angle = (-90.0 + 72.0 * static_cast<double>(i)) * (std::numbers::pi / 180.0);
                corners[i] = {x + r * std::cos(angle), y + r * std::sin(angle)};
            }
            fill_polygon(corners);
            break;
        }
        case SignType::Cross:
            // A horizontal arm drawn on the open path, then a vertical arm, each 2r long through
            // the point.
            context.move_to(crisp(x - r), crisp(y));
            context.line_to(crisp(x + r), crisp(y));
            context.stroke();
            stroke_segment(context, crisp, x, y - r, x, y + r);
            break;
        case SignType::Check: {
            // From the left middle down to the bend and up to the upper right: with r = 9 the bend
            // is at (x - 3, y + 4.5).
            const std::array<ScreenPoint, 3> tick{{{x - r, y}, {x - r / 3, y + r / 2}, {x + r, y - r / 2}}};
            trace_vertices(context, tick, &crisp);
            context.stroke();
            break;
        }
        case SignType::X:
            // Two diagonals corner to corner, top-left to bottom-right first, then top-right to
            // bottom-left.
            context.move_to(crisp(x - r), crisp(y - r));
            context.line_to(crisp(x + r), crisp(y + r));
            context.stroke();
            stroke_segment(context, crisp, x + r, y - r, x - r, y + r);
            break;
    }
}

std::optional<TextAnchor> Sign::text_anchor(const RenderContext& context) const {
    return marker_text_anchor(data_, context, point(), 15.0);
}

void Sign::visit_fields(FieldVisitor& out) {
    visit_point(out);
    // sign_type is offered as a named choice through sign_type_name, and size as a plain field.
    out.choice("sign_type", sign_type, sign_type_name).field("size", size);
}

}  // namespace mirovak
