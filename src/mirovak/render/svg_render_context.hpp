#pragma once
// The drawing context through which drawing tools draw onto the SVG backend.
// It maps bars and prices with the chart's pane mapping, keeps canvas-like
// drawing state (colours, width, dash, alpha, font size, text alignment) with
// a save/restore stack, and writes one element per stroke, fill or text.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/primitives/render_context.hpp"
#include "mirovak/render/chart_layout.hpp"
#include "mirovak/render/path.hpp"
#include "mirovak/render/style.hpp"
#include "mirovak/render/svg_backend.hpp"

namespace mirovak {

class SvgRenderContext final : public RenderContext {
public:
    // `plot_width` is the width tools extend to (the plot, left of the price
    // scale); `canvas_height` the chart's height. A dpr that is not finite or
    // not above 0 is used as 1.
    SvgRenderContext(SvgBackend& backend, const BarMapping& bars, const ValueMapping& prices, double plot_width,
                     double canvas_height, double dpr);

    // What tools may read of the chart: its bars (not copied: they must
    // outlive the context) and the theme's text colour as a CSS text.
    void set_chart_data(std::span<const Bar> bars, std::string text_color) {
        data_ = bars;
        text_color_ = std::move(text_color);
    }
    std::span<const Bar> bars() const override { return data_; }
    std::string_view text_color() const override { return text_color_; }

    double chart_width() const override { return plot_width_; }
    double chart_height() const override { return canvas_height_; }
    // (b + 0.5) × spacing for every finite b; NaN is bar 0, +inf saturates at
    // the largest bar index and −inf at bar 0.
    double bar_to_x(double bar) const override;
    double price_to_y(double price) const override { return prices_.y(price); }

    void set_stroke_color(std::string_view color) override;
    void set_stroke_width(double width) override { state_.stroke_width = width; }
    void set_line_dash(std::span<const double> pattern) override { state_.dash.assign(pattern.begin(), pattern.end()); }
    void set_fill_color(std::string_view color) override;

    void begin_path() override { path_ = PathBuilder(); }
    void move_to(double x, double y) override { path_.move_to(x, y); }
    void line_to(double x, double y) override { path_.line_to(x, y); }
    void close_path() override { path_.close(); }
    // Both consume the path; an empty path writes nothing.
    void stroke() override;
    void fill() override;
    void stroke_rect(double x, double y, double width, double height) override;
    void fill_rect(double x, double y, double width, double height) override;
    // A whole ellipse (end − start ≥ 2π) is the closed four-segment form;
    // otherwise the elliptical arc from start to end, both turned by `rotation`.
    void ellipse(double center_x, double center_y, double radius_x, double radius_y, double rotation,
                 double start_angle, double end_angle) override;
    // MoveTo the start point, then cubic segments of at most 90 degrees.
    void arc(double center_x, double center_y, double radius, double start_angle, double end_angle) override;
    void quadratic_curve_to(double control_x, double control_y, double x, double y) override {
        path_.quad_to(control_x, control_y, x, y);
    }
    void bezier_curve_to(double control1_x, double control1_y, double control2_x, double control2_y, double x,
                         double y) override {
        path_.cubic_to(control1_x, control1_y, control2_x, control2_y, x, y);
    }

    // Takes the size in front of "px" ("bold 11px sans-serif" gives 11).
    void set_font(std::string_view font) override;
    void set_text_align(CanvasTextAlign align) override;
    void set_text_baseline(CanvasTextBaseline baseline) override;
    void fill_text(std::string_view text, double x, double y) override;
    void stroke_text(std::string_view, double, double) override {}
    // UTF-8 bytes × font size × 0.6.
    double measure_text(std::string_view text) const override;
    // Angles of 0.001 rad and more turn the text about (x, y) with a transform.
    void fill_text_rotated(std::string_view text, double x, double y, double angle) override;

    double dpr() const override { return dpr_; }

    void save() override { saved_.push_back(state_); }
    void restore() override;
    void clip() override {}
    void translate(double, double) override {}
    void rotate(double) override {}
    void scale(double, double) override {}
    void rect(double x, double y, double width, double height) override;

    void set_global_alpha(double alpha) override;
    void set_line_cap(std::string_view) override {}
    void set_line_join(std::string_view) override {}

private:
    struct State {
        Color stroke_color = Color::rgb(0x21, 0x96, 0xf3);
        Color fill_color{0, 0, 0, 0};
        double stroke_width = 2.0;
        double global_alpha = 1.0;
        double font_size = 12.0;
        std::vector<double> dash;
        TextAlign align = TextAlign::Start;
        TextBaseline baseline = TextBaseline::Alphabetic;
    };

    // The colour with its alpha scaled by the global alpha.
    Color effective(Color color) const noexcept;
    LineStyle stroke_style() const;
    TextStyle text_style() const;
    void append_arc(double center_x, double center_y, double radius_x, double radius_y, double rotation,
                    double start_angle, double sweep);

    SvgBackend& backend_;
    BarMapping bars_;
    ValueMapping prices_;
    double plot_width_;
    double canvas_height_;
    double dpr_;
    State state_;
    std::vector<State> saved_;
    PathBuilder path_;
    std::span<const Bar> data_;
    std::string text_color_ = "#FFFFFF";
};

}  // namespace mirovak
