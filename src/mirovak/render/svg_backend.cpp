#include "mirovak/render/svg_backend.hpp"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "mirovak/render/number_format.hpp"
#include "mirovak/util/utf8.hpp"

namespace mirovak {
namespace {

bool all_finite(std::initializer_list<double> values) {
    for (double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

bool style_finite(const LineStyle& style) {
    if (!std::isfinite(style.width)) return false;
    if (style.dash) {
        for (double length : *style.dash) {
            if (!std::isfinite(length)) return false;
        }
    }
    return true;
}

bool commands_finite(std::span<const PathCommand> commands) {
    for (const PathCommand& command : commands) {
        if (!all_finite({command.x1, command.y1, command.x2, command.y2, command.x, command.y})) return false;
    }
    return true;
}

// Writes `name="N2"` preceded by nothing: callers supply the separating blank.
// Name, number and closing quote go out in one append: this runs for nearly
// every number of a chart.
void attribute(std::string& out, std::string_view name_and_quote, double value) {
    constexpr std::size_t longest_name = 32;
    if (name_and_quote.size() > longest_name) {
        out.append(name_and_quote);
        append_fixed2(out, value);
        out.push_back('"');
        return;
    }
    char buffer[longest_name + max_number_chars + 1];
    std::memcpy(buffer, name_and_quote.data(), name_and_quote.size());
    char* end = write_fixed(buffer + name_and_quote.size(), value, 2);
    *end++ = '"';
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

// `<rect x=".." y=".." width=".." height=".."`, the element left open.
void open_rect(std::string& out, double x, double y, double width, double height) {
    attribute(out, "<rect x=\"", x);
    attribute(out, " y=\"", y);
    attribute(out, " width=\"", width);
    attribute(out, " height=\"", height);
}

// `<circle cx=".." cy=".." r=".."`, the element left open.
void open_circle(std::string& out, double cx, double cy, double radius) {
    attribute(out, "<circle cx=\"", cx);
    attribute(out, " cy=\"", cy);
    attribute(out, " r=\"", radius);
}

// `<path d=".."`, the element left open.
void open_path(std::string& out, std::span<const PathCommand> commands) {
    out.append("<path d=\"");
    append_path_data(out, commands);
    out.push_back('"');
}

// ` fill=".."` in the colour's CSS form.
void fill_attribute(std::string& out, Color color) {
    out.append(" fill=\"");
    append_color_css(out, color);
    out.push_back('"');
}

void stroke_attributes(std::string& out, const LineStyle& style) {
    out.append("stroke=\"");
    append_color_css(out, style.color);
    attribute(out, "\" stroke-width=\"", style.width);
    if (style.dash && !style.dash->empty()) {
        out.append(" stroke-dasharray=\"");
        bool first = true;
        for (double length : *style.dash) {
            if (!first) out.push_back(',');
            first = false;
            append_fixed2(out, length);
        }
        out.push_back('"');
    }
    if (style.cap == LineCap::Round) out.append(" stroke-linecap=\"round\"");
    if (style.cap == LineCap::Square) out.append(" stroke-linecap=\"square\"");
    if (style.join == LineJoin::Round) out.append(" stroke-linejoin=\"round\"");
    if (style.join == LineJoin::Bevel) out.append(" stroke-linejoin=\"bevel\"");
}

// The stroke attributes and no fill, closing the element: an outline.
void close_outline(std::string& out, const LineStyle& style) {
    out.push_back(' ');
    stroke_attributes(out, style);
    out.append(" fill=\"none\"/>\n");
}

Color fill_color(const FillStyle& fill) {
    // Gradients are not drawn by the chart; they fill with their first stop.
    if (const auto* solid = std::get_if<SolidFill>(&fill)) return solid->color;
    if (const auto* linear = std::get_if<LinearGradientFill>(&fill)) {
        return linear->stops.empty() ? Color{0, 0, 0, 0} : linear->stops.front().color;
    }
    const auto& radial = std::get<RadialGradientFill>(fill);
    return radial.stops.empty() ? Color{0, 0, 0, 0} : radial.stops.front().color;
}

}  // namespace

SvgBackend::SvgBackend(double width, double height, double dpr) : width_(width), height_(height), dpr_(dpr) {
    content_.reserve(65536);
}

void SvgBackend::fill_rect(double x, double y, double width, double height, Color color) {
    if (!all_finite({x, y, width, height})) return;
    open_rect(content_, x, y, width, height);
    fill_attribute(content_, color);
    content_.append("/>\n");
}

void SvgBackend::stroke_rect(double x, double y, double width, double height, const LineStyle& style) {
    if (!all_finite({x, y, width, height}) || !style_finite(style)) return;
    open_rect(content_, x, y, width, height);
    close_outline(content_, style);
}

void SvgBackend::line(double x1, double y1, double x2, double y2, const LineStyle& style) {
    if (!all_finite({x1, y1, x2, y2}) || !style_finite(style)) return;
    attribute(content_, "<line x1=\"", x1);
    attribute(content_, " y1=\"", y1);
    attribute(content_, " x2=\"", x2);
    attribute(content_, " y2=\"", y2);
    content_.push_back(' ');
    stroke_attributes(content_, style);
    content_.append("/>\n");
}

void SvgBackend::polyline(std::span<const Point> points, const LineStyle& style) {
    if (points.size() < 2 || !style_finite(style)) return;
    for (const Point& point : points) {
        if (!all_finite({point.first, point.second})) return;
    }
    content_.append("<polyline points=\"");
    bool first = true;
    for (const Point& point : points) {
        if (!first) content_.push_back(' ');
        first = false;
        append_fixed2(content_, point.first);
        content_.push_back(',');
        append_fixed2(content_, point.second);
    }
    content_.push_back('"');
    close_outline(content_, style);
}

void SvgBackend::stroke_path(std::span<const PathCommand> commands, const LineStyle& style) {
    if (!commands_finite(commands) || !style_finite(style)) return;
    open_path(content_, commands);
    close_outline(content_, style);
}

void SvgBackend::fill_path(std::span<const PathCommand> commands, const FillStyle& fill) {
    if (!commands_finite(commands)) return;
    open_path(content_, commands);
    fill_attribute(content_, fill_color(fill));
    content_.append(" stroke=\"none\"/>\n");
}

void SvgBackend::fill_circle(Color color, double cx, double cy, double radius) {
    if (!all_finite({cx, cy, radius})) return;
    open_circle(content_, cx, cy, radius);
    fill_attribute(content_, color);
    content_.append(" stroke=\"none\"/>\n");
}

void SvgBackend::stroke_circle(const LineStyle& style, double cx, double cy, double radius) {
    if (!all_finite({cx, cy, radius}) || !style_finite(style)) return;
    open_circle(content_, cx, cy, radius);
    close_outline(content_, style);
}

void SvgBackend::text(std::string_view text, const TextStyle& style, double x, double y) {
    write_text(text, style, x, y, nullptr);
}

void SvgBackend::rotated_text(std::string_view text, const TextStyle& style, double x, double y, double degrees) {
    write_text(text, style, x, y, &degrees);
}

void SvgBackend::write_text(std::string_view text, const TextStyle& style, double x, double y,
                            const double* degrees) {
    if (!all_finite({x, y, style.font_size})) return;
    if (degrees && !std::isfinite(*degrees)) return;
    attribute(content_, "<text x=\"", x);
    attribute(content_, " y=\"", y);
    if (degrees) {
        content_.append(" transform=\"rotate(");
        append_fixed2(content_, *degrees);
        content_.push_back(' ');
        append_fixed2(content_, x);
        content_.push_back(' ');
        append_fixed2(content_, y);
        content_.append(")\"");
    }
    content_.append(" fill=\"");
    append_color_css(content_, style.color);
    content_.append("\" font-family=\"");
    content_.append(style.font_family);
    content_.append("\" font-size=\"");
    append_fixed1(content_, style.font_size);
    content_.append("\" text-anchor=\"");
    content_.append(svg_text_anchor(style.align));
    content_.append("\" dominant-baseline=\"");
    content_.append(svg_dominant_baseline(style.baseline));
    content_.push_back('"');
    if (style.weight == FontWeight::Bold) content_.append(" font-weight=\"bold\"");
    if (style.weight == FontWeight::Lighter) content_.append(" font-weight=\"lighter\"");
    content_.push_back('>');
    append_xml_escaped(content_, text);
    content_.append("</text>\n");
}

void SvgBackend::canvas_background(double width, double height, Color color) {
    if (!all_finite({width, height})) return;
    content_.append("<rect x=\"0\" y=\"0\" width=\"");
    append_shortest(content_, width);
    content_.append("\" height=\"");
    append_shortest(content_, height);
    content_.append("\" fill=\"");
    append_color_css(content_, color);
    content_.append("\"/>\n");
}

void append_xml_escaped(std::string& out, std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = bytes[i];
        std::string_view replacement;
        std::size_t skip = 1;
        if (byte == '&') {
            replacement = "&amp;";
        } else if (byte == '<') {
            replacement = "&lt;";
        } else if (byte == '>') {
            replacement = "&gt;";
        } else if (byte == '"') {
            replacement = "&quot;";
        } else if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            replacement = "";
        } else if (byte < 0x80) {
            continue;
        } else {
            // Callers may pass any bytes: an ill-formed sequence would make the
            // whole document unreadable, so each becomes one U+FFFD.
            const Utf8Sequence sequence = utf8_sequence(text, i);
            skip = sequence.length;
            if (!sequence.valid) {
                replacement = "\xEF\xBF\xBD";
            } else if (byte == 0xEF && bytes[i + 1] == 0xBF && (bytes[i + 2] == 0xBE || bytes[i + 2] == 0xBF)) {
                replacement = "";  // U+FFFE and U+FFFF
            } else {
                i += skip - 1;
                continue;
            }
        }
        out.append(text.data() + run_start, i - run_start);
        out.append(replacement);
        i += skip - 1;
        run_start = i + 1;
    }
    out.append(text.data() + run_start, size - run_start);
}

void append_path_data(std::string& out, std::span<const PathCommand> commands) {
    const std::size_t start = out.size();
    const auto number = [&out](double value) {
        append_fixed2(out, value);
        out.push_back(' ');
    };
    for (const PathCommand& command : commands) {
        switch (command.verb) {
            case PathVerb::MoveTo:
                out.push_back('M');
                number(command.x);
                number(command.y);
                break;
            case PathVerb::LineTo:
                out.push_back('L');
                number(command.x);
                number(command.y);
                break;
            case PathVerb::QuadTo:
                out.push_back('Q');
                number(command.x1);
                number(command.y1);
                number(command.x);
                number(command.y);
                break;
            case PathVerb::CubicTo:
                out.push_back('C');
                number(command.x1);
                number(command.y1);
                number(command.x2);
                number(command.y2);
                number(command.x);
                number(command.y);
                break;
            case PathVerb::Close:
                out.append("Z ");
                break;
        }
    }
    if (out.size() > start) out.pop_back();  // the trailing blank
}

}  // namespace mirovak
