/*
 * Every drawing override funnels into the private record template. record formats each argument
 * through an argument overload and appends one "name(a,b,...)" string to calls. Every query
 * funnels into query, which returns the configured result and appends a line only when
 * record_queries is set. The public fields are plain configuration that a test sets before
 * rendering: the size, dpr and mapping fields feed the queries, while chart_bars and
 * theme_text_color back bars() and text_color(), which are never recorded. calls is mutable, so
 * const queries can append to it.
 */
#pragma once
// A RenderContext for tests that records every drawing call as text, so a
// tool's output can be compared as an exact sequence:
//
//     RecordingContext context;             // 800 × 600, dpr 1, identity mapping
//     tool->render(context, false);
//     EXPECT_EQ(context.calls, (std::vector<std::string>{"set_stroke_color(\"#2196F3\")", ...}));
//
// Numbers are written in their shortest round-trip form (10.5, 800, -0.5,
// 1e+20), texts in double quotes, lists in brackets, enumerations by name.
// Queries (widths, mappings, dpr, measure_text) are recorded only when
// record_queries is set. The interface's default operations are recorded as
// one call; with expand_defaults they run their default bodies instead, which
// record the calls they make.

#include <charconv>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/primitives/types.hpp"

namespace mirovak::testing {

// With no format or precision, std::to_chars writes the shortest text that parses back to the same
// double, so 0.1 stays "0.1". 32 characters hold the longest such form, for example
// -2.2250738585072014e-308, which is 24 characters.
inline std::string format_number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

class RecordingContext : public RenderContext {
public:
    double width_pixels = 800.0;
    double height_pixels = 600.0;
    double device_pixel_ratio = 1.0;
    // Both mappings default to the identity, so bar 3 maps to x 3 and price 100 to y 100. A test
    // can assign a lambda such as one returning bar * 10 to check that a tool converts its points
    // through the context.
    std::function<double(double)> x_of_bar = [](double bar) { return bar; };
    std::function<double(double)> y_of_price = [](double price) { return price; };
    double char_width = 6.0;  // measure_text: bytes × char_width
    // When false, queries return their values silently, so an expected call list holds only
    // drawing and state calls.
    bool record_queries = false;
    // This flag affects exactly five overrides, the ones that delegate to RenderContext:
    // fill_text_rotated, draw_image, set_line_style, set_fill_color_alpha and reset_alpha.
    bool expand_defaults = false;
    std::vector<Bar> chart_bars;              // what bars() gives
    std::string theme_text_color = "#FFFFFF";  // what text_color() gives

    mutable std::vector<std::string> calls;

    // The calls joined by line breaks, for compact comparisons.
    std::string text() const {
        // Every call, including the last, ends in '\n'. Two calls give "begin_path()\nstroke()\n",
        // and no calls give "".
        std::string joined;
        for (const auto& call : calls) joined += call + '\n';
        return joined;
    }
    // Lets one context be reused, so each render step of a test can be compared on its own.
    void clear() { calls.clear(); }

    // A query with no inputs records as "chart_width()".
    double chart_width() const override { return query("chart_width", width_pixels); }
    double chart_height() const override { return query("chart_height", height_pixels); }
    // The input bar is recorded, not the mapped result: with record_queries set, bar_to_x(2.5)
    // appears as "bar_to_x(2.5)".
    double bar_to_x(double bar) const override { return query("bar_to_x", x_of_bar(bar), bar); }
    double price_to_y(double price) const override {
        return query("price_to_y", y_of_price(price), price);
    }

    // The colour is recorded verbatim inside quotes, so "#2196F3" gives
    // set_stroke_color("#2196F3").
    void set_stroke_color(std::string_view color) override { record("set_stroke_color", quoted(color)); }
    void set_stroke_width(double width) override { record("set_stroke_width", width); }
    // A pattern {4, 2} records as set_line_dash([4,2]), and an empty pattern records as
    // set_line_dash([]).
    void set_line_dash(std::span<const double> pattern) override {
        record("set_line_dash", list(pattern));
    }
    void set_fill_color(std::string_view color) override { record("set_fill_color", quoted(color)); }

    void begin_path() override { record("begin_path"); }
    void move_to(double x, double y) override { record("move_to", x, y); }
    void line_to(double x, double y) override { record("line_to", x, y); }
    void close_path() override { record("close_path"); }
    void stroke() override { record("stroke"); }
    void fill() override { record("fill"); }
    void stroke_rect(double x, double y, double w, double h) override { record("stroke_rect", x, y, w, h); }
    void fill_rect(double x, double y, double w, double h) override { record("fill_rect", x, y, w, h); }
    void ellipse(double cx, double cy, double rx, double ry, double rotation, double start,
                 double end) override {
        record("ellipse", cx, cy, rx, ry, rotation, start, end);
    }
    void arc(double cx, double cy, double r, double start, double end) override {
        record("arc", cx, cy, r, start, end);
    }
    void quadratic_curve_to(double cx, double cy, double x, double y) override {
        record("quadratic_curve_to", cx, cy, x, y);
    }
    void bezier_curve_to(double c1x, double c1y, double c2x, double c2y, double x,
                         double y) override {
        record("bezier_curve_to", c1x, c1y, c2x, c2y, x, y);
    }

    void set_font(std::string_view font) override { record("set_font", quoted(font)); }
    // The name is looked up by the enumerator's integer value, so this array follows the
    // declaration order of CanvasTextAlign.
    void set_text_align(CanvasTextAlign align) override {
        static constexpr const char* names[] = {"Start", "Center", "End", "Left", "Right"};
        record("set_text_align", std::string(names[static_cast<int>(align)]));
    }
    void set_text_baseline(CanvasTextBaseline baseline) override {
        // Indexed by the integer value of CanvasTextBaseline in the same way, so the order matters
        // here too.
        static constexpr const char* names[] = {"Alphabetic", "Middle", "Top",
                                                "Hanging", "Ideographic", "Bottom"};
        record("set_text_baseline", std::string(names[static_cast<int>(baseline)]));
    }
    void fill_text(std::string_view text, double x, double y) override {
        record("fill_text", quoted(text), x, y);
    }
    void stroke_text(std::string_view text, double x, double y) override {
        record("stroke_text", quoted(text), x, y);
    }
    double measure_text(std::string_view text) const override {
        // The width comes from the byte count: "abc" with char_width 6 gives 18, and a two-byte
        // UTF-8 character counts twice. Only "measure_text()" is recorded, because the text is not
        // passed on to query.
        return query("measure_text", static_cast<double>(text.size()) * char_width);
    }
    void fill_text_rotated(std::string_view text, double x, double y, double angle) override {
        // Under expand_defaults, the base body runs instead. Whatever calls it makes on this
        // context are then recorded one by one, in place of a single fill_text_rotated line.
        if (expand_defaults) return RenderContext::fill_text_rotated(text, x, y, angle);
        record("fill_text_rotated", quoted(text), x, y, angle);
    }

    double dpr() const override { return query("dpr", device_pixel_ratio); }

    void save() override { record("save"); }
    void restore() override { record("restore"); }
    void clip() override { record("clip"); }
    void translate(double x, double y) override { record("translate", x, y); }
    void rotate(double angle) override { record("rotate", angle); }
    void scale(double x, double y) override { record("scale", x, y); }
    void rect(double x, double y, double w, double h) override { record("rect", x, y, w, h); }

    void set_global_alpha(double alpha) override { record("set_global_alpha", alpha); }
    void set_line_cap(std::string_view cap) override { record("set_line_cap", quoted(cap)); }
    void set_line_join(std::string_view join) override { record("set_line_join", quoted(join)); }

    bool draw_image(std::string_view source, double x, double y, double w, double h) override {
        if (expand_defaults) return RenderContext::draw_image(source, x, y, w, h);
        record("draw_image", quoted(source), x, y, w, h);
        // Whenever the call is only recorded, it reports false. Under expand_defaults, the result
        // comes from the default body instead.
        return false;
    }
    void set_line_style(PrimitiveLineStyle style) override {
        if (expand_defaults) return RenderContext::set_line_style(style);
        // The style is recorded by the name that line_style_name gives, not by its number.
        record("set_line_style", std::string(line_style_name(style)));
    }
    void set_fill_color_alpha(std::string_view color, double alpha) override {
        if (expand_defaults) return RenderContext::set_fill_color_alpha(color, alpha);
        record("set_fill_color_alpha", quoted(color), alpha);
    }
    // The span views chart_bars directly. It stays valid while the context lives and chart_bars is
    // not resized.
    std::span<const Bar> bars() const override { return chart_bars; }
    std::string_view text_color() const override { return theme_text_color; }

    void reset_alpha() override {
        if (expand_defaults) return RenderContext::reset_alpha();
        record("reset_alpha");
    }

private:
    // Adds double quotes without escaping, so a text holding '"' keeps its inner quotes as they
    // are.
    static std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

    // Values are comma-separated with no spaces, so {1, 0.5} gives "[1,0.5]".
    static std::string list(std::span<const double> values) {
        std::string text = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) text += ',';
            text += format_number(values[i]);
        }
        return text + ']';
    }

    static std::string argument(double value) { return format_number(value); }
    // Strings arrive already formatted (quoted, as a list, or as an enum name), so they pass
    // through unchanged. Doubles go through format_number.
    static std::string argument(std::string text) { return text; }

    template <typename... Arguments>
    void record(std::string_view name, Arguments... arguments) const {
        // The fold appends a comma before every argument except the first, so record("move_to",
        // 1.5, 2) gives "move_to(1.5,2)" and record("stroke") gives "stroke()".
        std::string call(name);
        call += '(';
        bool first = true;
        ((call += (first ? "" : ","), call += argument(arguments), first = false), ...);
        call += ')';
        calls.push_back(std::move(call));
    }

    template <typename... Arguments>
    double query(std::string_view name, double result, Arguments... arguments) const {
        if (record_queries) record(name, arguments...);
        return result;
    }
};

}  // namespace mirovak::testing
