/*
 * Writes SVG elements into a TextSink through a cursor. Each drawing method first checks that its
 * numbers are finite and returns quietly if not. It then asks the sink with `room` for space for
 * its worst case, writes markup and numbers through a char pointer, and gives the end back with
 * `commit`. Stroke attributes of solid styles are kept in four cached slots keyed by a hash of the
 * colour, and colours are written through `colors_`. The free helpers escape text for XML and
 * build path data into strings with the same cursor writers.
 */
#include "mirovak/render/svg_backend.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "mirovak/render/number_format.hpp"
#include "mirovak/render/parallel/text_sections.hpp"
#include "mirovak/util/utf8.hpp"

namespace mirovak {
namespace {

// Returns false at the first NaN or infinity.
bool all_finite(std::initializer_list<double> values) {
    for (double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// Only the width and the dash lengths are doubles; colour, cap and join need no check.
bool style_finite(const LineStyle& style) {
    if (!std::isfinite(style.width)) return false;
    if (style.dash) {
        for (double length : *style.dash) {
            if (!std::isfinite(length)) return false;
        }
    }
    return true;
}

// All six coordinate fields are checked whatever the verb, so even fields a command does not use
// must hold finite values, or the whole path is skipped.
bool commands_finite(std::span<const PathCommand> commands) {
    for (const PathCommand& command : commands) {
        if (!all_finite({command.x1, command.y1, command.x2, command.y2, command.x, command.y})) return false;
    }
    return true;
}

// Cursor writing: each element asks the sink once for room for its worst
// case, then copies its fixed pieces and numbers straight into it.

// A fixed piece of markup (a string literal).
template <std::size_t N>
char* put(char* out, const char (&text)[N]) noexcept {
    // N - 1 leaves out the literal's terminating NUL.
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

char* put(char* out, std::string_view text) noexcept {
    // The check keeps a possibly null data pointer of an empty view out of memcpy.
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// `name_and_quote` N2 `"`: callers supply the separating blank.
template <std::size_t N>
char* attribute(char* out, const char (&name_and_quote)[N], double value) noexcept {
    // The value goes out with two decimals and the closing quote straight after it; the cursor
    // ends just past that quote.
    out = write_fixed2(put(out, name_and_quote), value);
    *out = '"';
    return out + 1;
}

// Room for the fixed text of an element besides its numbers, colours and texts.
constexpr std::size_t markup_room = 160;
// The extra byte holds the quote, blank or comma written after each number.
constexpr std::size_t number_room = max_number_chars + 1;
constexpr std::size_t color_room = ColorTextCache::max_chars;

// No blank follows the height's quote; callers write the next separator themselves.
char* open_rect(char* out, double x, double y, double width, double height) noexcept {
    out = attribute(out, "<rect x=\"", x);
    out = attribute(out, " y=\"", y);
    out = attribute(out, " width=\"", width);
    return attribute(out, " height=\"", height);
}

char* open_circle(char* out, double cx, double cy, double radius) noexcept {
    out = attribute(out, "<circle cx=\"", cx);
    out = attribute(out, " cy=\"", cy);
    return attribute(out, " r=\"", radius);
}

// Room for an element of `numbers` numbers and one colour.
constexpr std::size_t element_room(std::size_t numbers) { return markup_room + numbers * number_room + color_room; }

// Room for one path command: its letter and up to six numbers, each followed by a blank.
constexpr std::size_t path_command_room = 2 + 6 * number_room;

// One path command's letter and numbers, each followed by a blank.
char* write_path_command(char* out, const PathCommand& command) noexcept {
    // The lambda captures the cursor by reference, so each call advances it past the number and
    // its blank.
    const auto number = [&out](double value) {
        out = write_fixed2(out, value);
        *out++ = ' ';
    };
    switch (command.verb) {
        case PathVerb::MoveTo:
            *out++ = 'M';
            number(command.x);
            number(command.y);
            break;
        case PathVerb::LineTo:
            *out++ = 'L';
            number(command.x);
            number(command.y);
            break;
        case PathVerb::QuadTo:
            *out++ = 'Q';
            number(command.x1);
            number(command.y1);
            number(command.x);
            number(command.y);
            break;
        case PathVerb::CubicTo:
            *out++ = 'C';
            number(command.x1);
            number(command.y1);
            number(command.x2);
            number(command.y2);
            number(command.x);
            number(command.y);
            break;
        // Close also ends in a blank, so every command ends in one; write_path_data and
        // append_path_data drop the last blank.
        case PathVerb::Close:
            out = put(out, "Z ");
            break;
    }
    return out;
}

// A gradient with no stops gives transparent black.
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

// The backend writes into its own StringSink; content() reads it back.
SvgBackend::SvgBackend(double width, double height, double dpr)
    : own_(65536), out_(&own_), width_(width), height_(height), dpr_(dpr) {}

// own_ stays default-built and unused here, so content() holds none of this backend's output.
SvgBackend::SvgBackend(double width, double height, double dpr, TextSink& out)
    : out_(&out), width_(width), height_(height), dpr_(dpr) {}

char* SvgBackend::stroke_attributes(char* out, const LineStyle& style) {
    // Dashed styles skip the cache: write_stroke_attributes commits and asks for new room part-way
    // through them, so their text does not lie contiguous from `out`.
    if (style.dash && !style.dash->empty()) return write_stroke_attributes(out, style);
    const std::uint32_t color = style.color.packed();
    // The multiply scatters the packed colour, and the top two bits of the 32-bit product pick one
    // of the four slots. Another solid style that lands in the same slot replaces the cached one.
    StrokeText& cached = strokes_[(color * 0x9E3779B1u) >> 30];
    // Widths compare by their bits: 0 and -0 print differently.
    const auto width = std::bit_cast<std::uint64_t>(style.width);
    // length 0 marks a slot not yet filled.
    if (cached.length != 0 && cached.color == color && cached.width == width && cached.cap == style.cap &&
        cached.join == style.join) {
        // The whole fixed buffer is copied, not just `length` bytes. The cursor returned stops at
        // `length`, so the extra bytes are written over later, but the caller's room must cover
        // all 96.
        std::memcpy(out, cached.text, StrokeText::max_chars);
        return out + cached.length;
    }
    char* end = write_stroke_attributes(out, style);
    const auto length = static_cast<std::size_t>(end - out);
    // Texts of 96 bytes or more are written but not cached; this also keeps `length` within its
    // uint8_t.
    if (length < StrokeText::max_chars) {
        std::memcpy(cached.text, out, length);
        cached.color = color;
        cached.width = width;
        cached.cap = style.cap;
        cached.join = style.join;
        cached.length = static_cast<std::uint8_t>(length);
    }
    return end;
}

char* SvgBackend::write_stroke_attributes(char* out, const LineStyle& style) {
    out = colors_.write(put(out, "stroke=\""), style.color);
    out = attribute(out, "\" stroke-width=\"", style.width);
    if (style.dash && !style.dash->empty()) {
        // The text so far goes to the sink, and new room is asked for the dash list, whose size is
        // unbounded. From here on, `out` points into the new room.
        out_->commit(out);
        out = put(out_->room(markup_room + style.dash->size() * number_room), " stroke-dasharray=\"");
        bool first = true;
        for (double length : *style.dash) {
            *out = ',';
            // A comma is written each time, but the cursor only moves past it after the first
            // length. The first comma is then overwritten by the number, so {4, 4} gives two
            // numbers joined by one comma.
            out += first ? 0 : 1;
            first = false;
            out = write_fixed2(out, length);
        }
        *out++ = '"';
    }
    // Butt caps and miter joins are the SVG defaults, so nothing is written for them.
    if (style.cap == LineCap::Round) out = put(out, " stroke-linecap=\"round\"");
    if (style.cap == LineCap::Square) out = put(out, " stroke-linecap=\"square\"");
    if (style.join == LineJoin::Round) out = put(out, " stroke-linejoin=\"round\"");
    if (style.join == LineJoin::Bevel) out = put(out, " stroke-linejoin=\"bevel\"");
    return out;
}

// The stroke attributes and no fill, closing the element: an outline.
void SvgBackend::close_outline(char* out, const LineStyle& style) {
    *out++ = ' ';
    out = stroke_attributes(out, style);
    out_->commit(put(out, " fill=\"none\"/>\n"));
}

void SvgBackend::fill_rect(double x, double y, double width, double height, Color color) {
    if (!all_finite({x, y, width, height})) return;
    char* out = open_rect(out_->room(element_room(4)), x, y, width, height);
    out = colors_.write(put(out, " fill=\""), color);
    out_->commit(put(out, "\"/>\n"));
}

void SvgBackend::stroke_rect(double x, double y, double width, double height, const LineStyle& style) {
    if (!all_finite({x, y, width, height}) || !style_finite(style)) return;
    // Five numbers: the four of the rectangle and the stroke width.
    close_outline(open_rect(out_->room(element_room(5)), x, y, width, height), style);
}

void SvgBackend::line(double x1, double y1, double x2, double y2, const LineStyle& style) {
    if (!all_finite({x1, y1, x2, y2}) || !style_finite(style)) return;
    // Five numbers: the four coordinates and the stroke width.
    char* out = attribute(out_->room(element_room(5)), "<line x1=\"", x1);
    out = attribute(out, " y1=\"", y1);
    out = attribute(out, " x2=\"", x2);
    out = attribute(out, " y2=\"", y2);
    *out++ = ' ';
    out = stroke_attributes(out, style);
    out_->commit(put(out, "/>\n"));
}

void SvgBackend::polyline(std::span<const Point> points, const LineStyle& style) {
    // Fewer than two points, or any point that is not finite, draws nothing.
    if (points.size() < 2 || !style_finite(style)) return;
    for (const Point& point : points) {
        if (!all_finite({point.first, point.second})) return;
    }
    out_->append("<polyline points=\"");
    // The callback writes points first to last-1 of the list. A blank goes before every point but
    // the list's first (k is the global index), so the written ranges join into one list.
    write_sections(*out_, points.size(), [points](TextSink& sink, std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k) {
            // Room for the blank, the x number, the comma and the y number.
            char* out = sink.room(2 * number_room + 1);
            *out = ' ';
            out += k == 0 ? 0 : 1;
            out = write_fixed2(out, points[k].first);
            *out++ = ',';
            sink.commit(write_fixed2(out, points[k].second));
        }
    });
    // Room for the closing quote of points and the outline with its one number, the width.
    char* out = out_->room(element_room(1));
    *out++ = '"';
    close_outline(out, style);
}

void SvgBackend::write_path_data(std::span<const PathCommand> commands) {
    out_->append("<path d=\"");
    // Each command is committed on its own, so the room asked never exceeds one command's worst
    // case, however long the path.
    for (const PathCommand& command : commands) out_->commit(write_path_command(out_->room(path_command_room), command));
    // The last blank becomes the closing quote, written by the caller.
    if (!commands.empty()) out_->commit(out_->room(0) - 1);
}

void SvgBackend::stroke_path(std::span<const PathCommand> commands, const LineStyle& style) {
    if (!commands_finite(commands) || !style_finite(style)) return;
    write_path_data(commands);
    char* out = out_->room(element_room(1));
    *out++ = '"';
    close_outline(out, style);
}

void SvgBackend::fill_path(std::span<const PathCommand> commands, const FillStyle& fill) {
    if (!commands_finite(commands)) return;
    write_path_data(commands);
    // No numbers follow the path data, only the quote that closes d and the fill colour.
    char* out = colors_.write(put(out_->room(element_room(0)), "\" fill=\""), fill_color(fill));
    out_->commit(put(out, "\" stroke=\"none\"/>\n"));
}

void SvgBackend::fill_circle(Color color, double cx, double cy, double radius) {
    if (!all_finite({cx, cy, radius})) return;
    char* out = open_circle(out_->room(element_room(3)), cx, cy, radius);
    out = colors_.write(put(out, " fill=\""), color);
    out_->commit(put(out, "\" stroke=\"none\"/>\n"));
}

void SvgBackend::stroke_circle(const LineStyle& style, double cx, double cy, double radius) {
    if (!all_finite({cx, cy, radius}) || !style_finite(style)) return;
    close_outline(open_circle(out_->room(element_room(4)), cx, cy, radius), style);
}

void SvgBackend::text(std::string_view text, const TextStyle& style, double x, double y) {
    write_text(text, style, x, y, nullptr);
}

void SvgBackend::rotated_text(std::string_view text, const TextStyle& style, double x, double y, double degrees) {
    write_text(text, style, x, y, &degrees);
}

void SvgBackend::write_text(std::string_view text, const TextStyle& style, double x, double y,
                            const double* degrees) {
    // The rotation angle is checked separately below, since plain text has none.
    if (!all_finite({x, y, style.font_size})) return;
    if (degrees && !std::isfinite(*degrees)) return;
    out_->note_text(text);
    out_->note_text(style.font_family);
    // Six bytes per input byte covers the longest escape, "&quot;", as well as a three-byte U+FFFD
    // put in for a single bad byte.
    char* out = out_->room(element_room(6) + style.font_family.size() + 6 * text.size());
    out = attribute(out, "<text x=\"", x);
    out = attribute(out, " y=\"", y);
    if (degrees) {
        // rotate(D X Y) turns the text about its own anchor (x, y), not about the origin.
        out = write_fixed2(put(out, " transform=\"rotate("), *degrees);
        *out++ = ' ';
        out = write_fixed2(out, x);
        *out++ = ' ';
        out = put(write_fixed2(out, y), ")\"");
    }
    out = colors_.write(put(out, " fill=\""), style.color);
    out = put(put(out, "\" font-family=\""), style.font_family);
    // Font sizes carry one decimal, coordinates two.
    out = write_fixed1(put(out, "\" font-size=\""), style.font_size);
    out = put(put(out, "\" text-anchor=\""), svg_text_anchor(style.align));
    out = put(put(out, "\" dominant-baseline=\""), svg_dominant_baseline(style.baseline));
    *out++ = '"';
    if (style.weight == FontWeight::Bold) out = put(out, " font-weight=\"bold\"");
    if (style.weight == FontWeight::Lighter) out = put(out, " font-weight=\"lighter\"");
    *out++ = '>';
    out = write_xml_escaped(out, text);
    out_->commit(put(out, "</text>\n"));
}

void SvgBackend::canvas_background(double width, double height, Color color) {
    if (!all_finite({width, height})) return;
    char* out = put(out_->room(element_room(2)), "<rect x=\"0\" y=\"0\" width=\"");
    // The canvas sizes use the shortest form rather than two fixed decimals.
    out = write_shortest(out, width);
    out = write_shortest(put(out, "\" height=\""), height);
    out = colors_.write(put(out, "\" fill=\""), color);
    out_->commit(put(out, "\"/>\n"));
}

// Grows the string to the worst case, writes in place, then shrinks it to what was written.
void append_xml_escaped(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.resize(start + 6 * text.size());
    char* end = write_xml_escaped(out.data() + start, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char* write_xml_escaped(char* out, std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Bytes from run_start up to i need no change; they are copied in one piece when a replacement
    // is due, or at the end.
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
            // The replacement covers all `sequence.length` bytes the sequence takes up.
            skip = sequence.length;
            if (!sequence.valid) {
                replacement = "\xEF\xBF\xBD";
            } else if (byte == 0xEF && bytes[i + 1] == 0xBF && (bytes[i + 2] == 0xBE || bytes[i + 2] == 0xBF)) {
                replacement = "";  // U+FFFE and U+FFFF
            } else {
                // A valid, allowed sequence stays in the current run; i jumps past its
                // continuation bytes.
                i += skip - 1;
                continue;
            }
        }
        // Flushes the unchanged run, then writes the replacement, which is empty for dropped
        // characters.
        out = put(put(out, text.substr(run_start, i - run_start)), replacement);
        i += skip - 1;
        run_start = i + 1;
    }
    return put(out, text.substr(run_start));
}

void append_path_data(std::string& out, std::span<const PathCommand> commands) {
    std::size_t size = out.size();
    for (const PathCommand& command : commands) {
        // Grows the string by one command's worst case and then keeps only the bytes written, so
        // the final string has no slack.
        out.resize(size + path_command_room);
        size = static_cast<std::size_t>(write_path_command(out.data() + size, command) - out.data());
    }
    // Removes the trailing blank that follows the last command.
    if (!commands.empty()) --size;  // the trailing blank
    out.resize(size);
}

}  // namespace mirovak
