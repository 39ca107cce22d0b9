#pragma once
// The SVG backend: appends one element per operation, followed by a line feed,
// to a text sink (a string of its own unless given one). Coordinates and sizes
// are written with 2 decimals, font sizes with 1. An element whose numbers are
// not all finite is skipped, so the document stays valid whatever the data,
// and characters that XML forbids are dropped from texts.

#include <array>
#include <cstdint>
#include <string>

#include "mirovak/render/backend.hpp"
#include "mirovak/render/color_text_cache.hpp"
#include "mirovak/render/text_sink.hpp"

namespace mirovak {

class SvgBackend final : public RenderBackend {
public:
    SvgBackend(double width, double height, double dpr);
    // Writes into `out`, which must outlive the backend.
    SvgBackend(double width, double height, double dpr, TextSink& out);
    SvgBackend(const SvgBackend&) = delete;
    SvgBackend& operator=(const SvgBackend&) = delete;

    void fill_rect(double x, double y, double width, double height, Color color) override;
    void stroke_rect(double x, double y, double width, double height, const LineStyle& style) override;
    void line(double x1, double y1, double x2, double y2, const LineStyle& style) override;
    void polyline(std::span<const Point> points, const LineStyle& style) override;
    void stroke_path(std::span<const PathCommand> commands, const LineStyle& style) override;
    void fill_path(std::span<const PathCommand> commands, const FillStyle& fill) override;
    void fill_circle(Color color, double cx, double cy, double radius) override;
    void stroke_circle(const LineStyle& style, double cx, double cy, double radius) override;
    void text(std::string_view text, const TextStyle& style, double x, double y) override;

    // A text element at (x, y) turned by `degrees` about that point:
    // the text form with transform="rotate(D X Y)" after the position.
    void rotated_text(std::string_view text, const TextStyle& style, double x, double y, double degrees);
    // The canvas background: <rect x="0" y="0" width="W" height="H" fill="C"/>
    // with the sizes in their shortest form.
    void canvas_background(double width, double height, Color color);
    // Appends text as it stands: lets the document frame open in the same
    // buffer, so a large document is never copied.
    void append_raw(std::string_view text) { out_->append(text); }

    double width() const noexcept { return width_; }
    double height() const noexcept { return height_; }
    double dpr() const noexcept { return dpr_; }
    // The text written so far; only for a backend with its own string.
    const std::string& content() { return own_.string(); }
    const std::string& defs() const noexcept { return defs_; }
    TextSink& sink() noexcept { return *out_; }

private:
    void write_text(std::string_view text, const TextStyle& style, double x, double y, const double* degrees);
    char* stroke_attributes(char* out, const LineStyle& style);
    char* write_stroke_attributes(char* out, const LineStyle& style);
    void close_outline(char* out, const LineStyle& style);
    void write_path_data(std::span<const PathCommand> commands);

    StringSink own_;
    TextSink* out_;
    ColorTextCache colors_;
    // The stroke attributes of the last solid styles (a chart strokes
    // millions of wicks in two or three styles).
    struct StrokeText {
        static constexpr std::size_t max_chars = 96;
        char text[max_chars];
        std::uint32_t color = 0;
        std::uint64_t width = 0;  // the bits of the width
        LineCap cap = LineCap::Butt;
        LineJoin join = LineJoin::Miter;
        std::uint8_t length = 0;  // 0: empty
    };
    std::array<StrokeText, 4> strokes_{};
    std::string defs_;
    double width_;
    double height_;
    double dpr_;
};

// Appends `text` with & < > and the double quote escaped, the characters XML
// 1.0 does not allow (U+0000..U+0008, U+000B, U+000C, U+000E..U+001F, U+FFFE,
// U+FFFF) dropped, and each ill-formed UTF-8 sequence replaced by U+FFFD.
void append_xml_escaped(std::string& out, std::string_view text);
// The same into `out`, which must hold 6 × text.size() bytes; returns the end.
char* write_xml_escaped(char* out, std::string_view text);

// Path data: each command's letter and numbers, trailing blank removed.
void append_path_data(std::string& out, std::span<const PathCommand> commands);

}  // namespace mirovak
