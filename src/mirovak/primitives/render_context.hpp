#pragma once
// The drawing context every tool draws through: a canvas-like interface with
// the coordinate mapping of the pane. Pixels grow rightwards and downwards;
// angles are radians; colours are CSS colour texts.

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "mirovak/model/bar.hpp"
#include "mirovak/primitives/types.hpp"
#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {

// Horizontal text alignment; tools pass only Center.
enum class CanvasTextAlign : std::uint8_t { Start, Center, End, Left, Right };

// Vertical text alignment; tools pass only Middle.
enum class CanvasTextBaseline : std::uint8_t { Alphabetic, Middle, Top, Hanging, Ideographic, Bottom };

class RenderContext {
public:
    virtual ~RenderContext() = default;

    // Drawing area and coordinate mapping.
    virtual double chart_width() const = 0;
    virtual double chart_height() const = 0;
    virtual double bar_to_x(double bar) const = 0;
    virtual double price_to_y(double price) const = 0;

    // Style.
    virtual void set_stroke_color(std::string_view color) = 0;
    virtual void set_stroke_width(double width) = 0;
    virtual void set_line_dash(std::span<const double> pattern) = 0;  // empty: solid
    virtual void set_fill_color(std::string_view color) = 0;

    // Path.
    virtual void begin_path() = 0;
    virtual void move_to(double x, double y) = 0;
    virtual void line_to(double x, double y) = 0;
    virtual void close_path() = 0;
    virtual void stroke() = 0;
    virtual void fill() = 0;
    virtual void stroke_rect(double x, double y, double width, double height) = 0;
    virtual void fill_rect(double x, double y, double width, double height) = 0;
    virtual void ellipse(double center_x, double center_y, double radius_x, double radius_y,
                         double rotation, double start_angle, double end_angle) = 0;
    virtual void arc(double center_x, double center_y, double radius, double start_angle,
                     double end_angle) = 0;
    virtual void quadratic_curve_to(double control_x, double control_y, double x, double y) = 0;
    virtual void bezier_curve_to(double control1_x, double control1_y, double control2_x,
                                 double control2_y, double x, double y) = 0;

    // Text.
    virtual void set_font(std::string_view font) = 0;
    virtual void set_text_align(CanvasTextAlign align) = 0;
    virtual void set_text_baseline(CanvasTextBaseline baseline) = 0;
    virtual void fill_text(std::string_view text, double x, double y) = 0;
    virtual void stroke_text(std::string_view text, double x, double y) = 0;
    virtual double measure_text(std::string_view text) const = 0;

    // Text rotated about (x, y); nearly unrotated text is drawn plainly.
    virtual void fill_text_rotated(std::string_view text, double x, double y, double angle) {
        if (std::abs(angle) < 0.001) {
            fill_text(text, x, y);
            return;
        }
        save();
        translate(x, y);
        rotate(angle);
        fill_text(text, 0.0, 0.0);
        restore();
    }

    virtual double dpr() const = 0;

    // State and transforms.
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void clip() = 0;
    virtual void translate(double x, double y) = 0;
    virtual void rotate(double angle) = 0;
    virtual void scale(double x, double y) = 0;
    virtual void rect(double x, double y, double width, double height) = 0;

    virtual double canvas_height() const { return chart_height(); }
    virtual double canvas_width() const { return chart_width(); }
    virtual std::uint32_t width() const { return saturating_cast<std::uint32_t>(chart_width()); }
    virtual std::uint32_t height() const { return saturating_cast<std::uint32_t>(chart_height()); }

    virtual void set_global_alpha(double alpha) = 0;
    virtual void set_line_cap(std::string_view cap) = 0;
    virtual void set_line_join(std::string_view join) = 0;

    // Images are not drawn unless a context can; false tells the tool to draw a placeholder.
    virtual bool draw_image(std::string_view source, double x, double y, double width,
                            double height) {
        (void)source, (void)x, (void)y, (void)width, (void)height;
        return false;
    }

    virtual void set_line_style(PrimitiveLineStyle style) { set_line_dash(dash_pattern(style)); }

    virtual void set_fill_color_alpha(std::string_view color, double alpha) {
        set_fill_color(color);
        set_global_alpha(alpha);
    }

    virtual void reset_alpha() { set_global_alpha(1.0); }

    // The chart's bars, read only; bar i is drawn at bar_to_x(i). Tools that
    // measure the data (volume profiles, VWAP, regression) draw a schematic
    // picture when this is empty.
    virtual std::span<const Bar> bars() const { return {}; }

    // The theme's text colour, for marks that must stand out from the chart's
    // background whatever the theme.
    virtual std::string_view text_color() const { return "#FFFFFF"; }
};

}  // namespace mirovak
