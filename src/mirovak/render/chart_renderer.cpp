/*
 * Renders a Chart as an SVG document. A chart without bars gets a small fixed "No data" document.
 * Otherwise a Renderer sorts the indicators into overlays, bottom bands and separate panes,
 * computes the layout and draws the layers into an SvgBackend. The price pane comes first:
 * background, grid, price series, overlays, bands, tools, signals, legend and price scale. Each
 * separate pane follows, and then the time scale. Definitions are known only after drawing, so the
 * head is written first and rewritten when definitions appeared.
 */
#include "mirovak/render/chart_renderer.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "mirovak/model/drawings.hpp"
#include "mirovak/primitives/registry.hpp"
#include "mirovak/render/chart_layout.hpp"
#include "mirovak/render/cloud_fill.hpp"
#include "mirovak/render/grid.hpp"
#include "mirovak/render/indicator_renderer.hpp"
#include "mirovak/render/legend.hpp"
#include "mirovak/render/number_format.hpp"
#include "mirovak/render/price_scale.hpp"
#include "mirovak/render/series_renderer.hpp"
#include "mirovak/render/signal_markers.hpp"
#include "mirovak/render/svg_backend.hpp"
#include "mirovak/render/svg_render_context.hpp"
#include "mirovak/render/theme_colors.hpp"
#include "mirovak/render/time_scale.hpp"
#include "mirovak/render/tool_text.hpp"
#include "mirovak/render/value_range.hpp"

namespace mirovak {
namespace {

constexpr std::string_view xml_declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view svg_namespace = "http://www.w3.org/2000/svg";
constexpr std::string_view xlink_namespace = "http://www.w3.org/1999/xlink";

void append_integer(std::string& out, std::uint32_t value) {
    // Sixteen characters hold any 32-bit unsigned value, which has at most ten digits; to_chars
    // returns the end of the digits written.
    char buffer[16];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string no_data_document(const Chart& chart) {
    std::string out;
    // The reserve covers the fixed text plus the background colour grown up to six-fold by XML
    // escaping.
    out.reserve(320 + chart.theme.background.size() * 6);
    out.append(xml_declaration);
    out.append("<svg xmlns=\"").append(svg_namespace).append("\" width=\"");
    append_integer(out, chart.width);
    out.append("\" height=\"");
    append_integer(out, chart.height);
    out.append("\">\n<rect width=\"100%\" height=\"100%\" fill=\"");
    // The colour text is written as given, escaped so that any text keeps the document well-formed.
    append_xml_escaped(out, chart.theme.background);
    out.append("\"/>\n<text x=\"50%\" y=\"50%\" text-anchor=\"middle\" fill=\"#787b86\">No data</text>\n</svg>");
    return out;
}

// The document frame up to and including the definitions block.
void append_document_head(std::string& out, const SvgBackend& backend) {
    out.append(xml_declaration);
    out.append("<svg xmlns=\"").append(svg_namespace).append("\"\n");
    out.append("     xmlns:xlink=\"").append(xlink_namespace).append("\"\n");
    out.append("     width=\"");
    append_shortest(out, backend.width());
    out.append("\" height=\"");
    append_shortest(out, backend.height());
    // The viewBox matches the width and height, so one user unit is one pixel of the declared
    // size.
    out.append("\" viewBox=\"0 0 ");
    append_shortest(out, backend.width());
    out.push_back(' ');
    append_shortest(out, backend.height());
    out.append("\">\n<defs>\n").append(backend.defs()).append("\n</defs>\n");
}

constexpr std::string_view document_tail = "</svg>\n";

// A rough size of the content, so that the buffer grows at most once.
std::size_t expected_content_size(const Chart& chart) {
    // For 1000 bars and one indicator with two vectors, per_bar is 200 + 20 + 32 = 252, giving
    // 65536 + 252000 bytes.
    std::size_t per_bar = 200;
    for (const Indicator& indicator : chart.indicators) per_bar += 20 + 16 * indicator.vectors.size();
    return 65536 + chart.bars.size() * per_bar;
}

// An indicator with no vectors at all also counts as empty.
bool all_vectors_empty(const Indicator& indicator) {
    for (const IndicatorVector& vector : indicator.vectors) {
        if (!vector.values.empty()) return false;
    }
    return true;
}

// Everything the layers of one render share.
class Renderer {
public:
    Renderer(const Chart& chart, TextSink& out)
        : chart_(chart),
          colors_(ThemeColors::resolve(chart.theme)),
          backend_(static_cast<double>(chart.width), static_cast<double>(chart.height), chart.dpr, out) {
        // An indicator can land in several lists. Every one that is not a separate pane also goes
        // to the legend list.
        for (const Indicator& indicator : chart.indicators) {
            if (indicator.is_overlay()) overlays_.push_back(&indicator);
            if (indicator.is_bottom_band()) bands_.push_back(&indicator);
            if (!indicator.is_separate_pane()) price_pane_indicators_.push_back(&indicator);
            if (const auto* pane = std::get_if<SeparatePanePlacement>(&indicator.placement)) {
                panes_.push_back(&indicator);
                // Ratios are collected in the same order as panes_, so pane k matches
                // layout_.panes[k]; the layout needs them all, so it is computed after this loop.
                ratios_.push_back(pane->ratio);
            }
        }
        layout_ = ChartLayout::compute(chart.width, chart.height, chart.bars.size(), ratios_);
    }

    void render() {
        // The frame opens in the output itself; the definitions block is
        // empty unless something writes definitions while drawing.
        TextSink& out = backend_.sink();
        // The sink may already hold text, so the start offset marks where this document begins in
        // case its head must be replaced.
        const std::size_t start = out.size();
        std::string head;
        append_document_head(head, backend_);
        out.append(head);

        const double mh = layout_.price_pane_height;
        backend_.canvas_background(layout_.width, layout_.height, colors_.background);

        const ValueRange price_range = price_pane_range(chart_.bars, overlays_);
        // Bottom and height are both mh, so prices span the price pane from y = 0 down to y = mh.
        const ValueMapping prices{mh, mh, price_range.min, price_range.max, false};

        if (chart_.theme.show_grid) {
            render_grid(backend_, colors_.grid, mh, layout_.bars, layout_.bar_count, layout_.integer_plot_width);
        }
        render_price_series(backend_, chart_, layout_, prices);
        for (const Indicator* overlay : overlays_) draw_vectors(*overlay, prices);
        for (const Indicator* band : bands_) draw_band(*band);
        draw_tools(std::nullopt, prices);
        render_signal_markers(backend_, chart_.signals, layout_.bars, prices);
        if (chart_.theme.show_legend) render_legend(backend_, price_pane_indicators_, chart_.bars, 0.0, colors_);
        render_price_scale(colors_, backend_, layout_.plot_width, 0.0, mh, price_range.min, price_range.max);

        for (std::size_t k = 0; k < panes_.size(); ++k) draw_pane(k);

        render_time_scale(colors_, backend_, chart_.bars, layout_.plot_width, layout_.plot_height,
                          layout_.bars.spacing);
        // Drawing wrote definitions, so the head is rebuilt with them. The content after the old
        // head is kept, the output is cut back to this document's start, and the new head with
        // that content is appended.
        if (!backend_.defs().empty()) {
            std::string document;
            append_document_head(document, backend_);
            document.append(out.text().substr(start + head.size()));
            out.truncate(start);
            out.append(document);
        }
        out.append(document_tail);
    }

private:
    void draw_vectors(const Indicator& indicator, const ValueMapping& values) {
        // Cloud fills go first so the vector lines are drawn over them.
        render_cloud_fills(backend_, indicator, layout_.bars, values);
        for (const IndicatorVector& vector : indicator.vectors) {
            // points_ is passed along as reusable scratch storage for every vector of every
            // indicator.
            render_indicator_vector(backend_, vector, indicator.vectors, layout_.bars, values, layout_.width,
                                    layout_.bar_count, points_);
        }
    }

    void draw_band(const Indicator& band) {
        const double mh = layout_.price_pane_height;
        // The band height is its ratio of the price pane, so ratio 0.2 with mh 400 gives an 80 px
        // band at the pane's bottom.
        const double band_height = std::get<BottomBandPlacement>(band.placement).ratio * mh;
        if (all_vectors_empty(band)) {
            // A band without values is drawn as volume bars from the chart's own bars.
            render_volume_bars(backend_, chart_.bars, band, layout_.bars, mh, band_height, layout_.width);
            return;
        }
        const ValueRange range = calculate_indicator_range(chart_.bars, band);
        // Without a usable range every value sits on the band's bottom.
        const bool flat = !(range.min < range.max) || !std::isfinite(range.max - range.min);
        draw_vectors(band, ValueMapping{mh, band_height, range.min, range.max, flat});
    }

    void draw_pane(std::size_t k) {
        const Indicator& indicator = *panes_[k];
        const PaneBox& box = layout_.panes[k];
        const double right = layout_.integer_plot_width;
        // The pane background is filled before anything else in the pane, and its top line is the
        // separator in the gap above it.
        backend_.fill_rect(0.0, box.top, right, box.height, colors_.background);
        backend_.line(0.0, box.top, right, box.top, LineStyle::solid(colors_.border, 1.0));

        const ValueRange range = settle_pane_range(calculate_indicator_range(chart_.bars, indicator));
        // The pane's values map from its bottom edge upwards over its own height.
        const ValueMapping values{box.top + box.height, box.height, range.min, range.max, false};
        render_level_lines(backend_, indicator.levels, values, right);
        draw_vectors(indicator, values);
        draw_tools(k, values);
        if (chart_.theme.show_legend) {
            const Indicator* const legend[] = {&indicator};
            render_legend(backend_, legend, chart_.bars, box.top, colors_);
        }
        render_price_scale(colors_, backend_, layout_.plot_width, box.top, box.height, range.min, range.max);
    }

    // The tools of the price pane (no index) or of separate pane `pane`,
    // each created from the registry (or copied from its configured tool),
    // drawn once and dropped.
    void draw_tools(std::optional<std::size_t> pane, const ValueMapping& prices) {
        const auto belongs = [pane](const PrimitiveConfig& config) {
            const auto* sub = std::get_if<SubPane>(&config.pane);
            // Price-pane tools are those with no sub-pane; a separate pane takes the tools whose
            // sub-pane index equals its own.
            return pane ? sub != nullptr && sub->index == *pane : sub == nullptr;
        };
        bool any = false;
        for (const PrimitiveConfig& config : chart_.primitives) any = any || belongs(config);
        // When no tool belongs here, returning early avoids reading the registry at all.
        if (!any) return;

        // The registry is read once and held for the whole loop; the text colour is converted once
        // for every tool.
        const auto registry = PrimitiveRegistry::global().read();
        const std::string text_color = color_to_css(colors_.text);
        for (const PrimitiveConfig& config : chart_.primitives) {
            if (!belongs(config)) continue;
            const std::unique_ptr<Primitive> tool = drawing_tool(config, *registry);
            if (!tool) continue;
            // Each tool gets a new context, so settings one tool makes on its context do not carry
            // over to the next.
            SvgRenderContext context(backend_, layout_.bars, prices, layout_.plot_width, layout_.height, chart_.dpr);
            context.set_chart_data(chart_.bars, text_color);
            render_configured_tool(*tool, config.text, context, backend_);
        }
    }

    const Chart& chart_;
    ThemeColors colors_;
    SvgBackend backend_;
    std::vector<const Indicator*> overlays_;
    std::vector<const Indicator*> bands_;
    std::vector<const Indicator*> panes_;
    std::vector<const Indicator*> price_pane_indicators_;  // overlays and bands, in indicator order
    std::vector<double> ratios_;
    ChartLayout layout_;
    std::vector<Point> points_;  // scratch for vector drawing
};

}  // namespace

std::string ChartRenderer::render_svg(const Chart& chart) {
    if (chart.bars.empty()) return no_data_document(chart);
    // The string sink is sized from the content estimate before rendering.
    StringSink out(expected_content_size(chart));
    Renderer(chart, out).render();
    return out.take();
}

void ChartRenderer::render_svg(const Chart& chart, TextSink& out) {
    // Appends to the caller's sink, which may already hold text; render records its own start
    // offset.
    if (chart.bars.empty()) {
        out.append(no_data_document(chart));
        return;
    }
    Renderer(chart, out).render();
}

std::size_t ChartRenderer::expected_size(const Chart& chart) {
    // For a chart without bars, the exact size comes from building the no-data document; otherwise
    // it is the content estimate.
    return chart.bars.empty() ? no_data_document(chart).size() : expected_content_size(chart);
}

}  // namespace mirovak
