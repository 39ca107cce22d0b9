/*
 * Draws a grid of fixed-size text cells that hangs right and down from its anchor: first a
 * background, then an optional header band, then the grid lines, then the cell text. The grid's
 * size comes from the columns field and the number of rows, not from the longest row.
 */
#include "mirovak/primitives/annotations/table.hpp"

#include <algorithm>

#include "mirovak/primitives/stroke.hpp"

namespace mirovak {

std::unique_ptr<Primitive> Table::create(std::span<const PrimitivePoint> points,
                                         std::string_view color) {
    return std::make_unique<Table>(factory_data(color, 1.0), first_point_or_origin(points));
}

void Table::render(RenderContext& context, bool) const {
    const PixelSnapper crisp(context.dpr());
    const double x = context.bar_to_x(bar);
    const double y = context.price_to_y(price);
    // A row with more cells than columns is cut off when the text is drawn, and a shorter row
    // leaves its remaining cells empty.
    const double width = columns * column_width;
    // With no rows the height is zero: one horizontal line is stroked at the top, and the
    // verticals have no length.
    const double height = static_cast<double>(rows.size()) * row_height;
    const double left = crisp(x);
    const double top = crisp(y);

    // The stroke colour with "E0" appended is the background; the header band below is drawn over
    // it in the plain stroke colour.
    context.set_fill_color(data_.color.stroke + "E0");
    context.fill_rect(left, top, width, height);
    if (!rows.empty() && show_header) {
        context.set_fill_color(data_.color.stroke);
        context.fill_rect(left, top, width, row_height);
    }

    context.set_stroke_color(data_.color.stroke);
    context.set_stroke_width(1.0);
    for (std::size_t i = 0; i <= rows.size(); ++i) {
        // Grid lines use the unsnapped positions and leave snapping to stroke_segment, while the
        // fills use the snapped left and top.
        const double line_y = y + row_height * static_cast<double>(i);
        stroke_segment(context, crisp, x, line_y, x + width, line_y);
    }
    for (unsigned j = 0; j <= columns; ++j) {
        const double line_x = x + column_width * j;
        stroke_segment(context, crisp, line_x, y, line_x, y + height);
    }

    context.set_font("11px sans-serif");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Header text is white to stand out on the stroke-coloured band, and every other row is
        // black.
        context.set_fill_color(r == 0 && show_header ? "#FFFFFF" : "#000000");
        const std::size_t cells = std::min<std::size_t>(rows[r].size(), columns);
        for (std::size_t k = 0; k < cells; ++k) {
            // Text starts 4 px inside the cell, with its baseline 16 px below the row's top; row
            // 1, column 1 puts it at (x + 84, y + 40).
            context.fill_text(rows[r][k], x + column_width * static_cast<double>(k) + 4,
                              y + row_height * static_cast<double>(r) + 16);
        }
    }
}

void Table::visit_fields(FieldVisitor& out) {
    visit_point(out);
    out.field("rows", rows).field("columns", columns).field("show_header", show_header);
}

}  // namespace mirovak
