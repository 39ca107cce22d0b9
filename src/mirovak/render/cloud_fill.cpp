/*
 * Fills the band between a cloud vector and the vector its style names. For each such pair,
 * CloudPieces walks the two series bar by bar and maps each bar through the shared BarMapping and
 * ValueMapping. It cuts the band into closed polygons wherever either value is missing or the two
 * series cross, and files each polygon under one of two command lists according to which series is
 * on top. render_cloud_fills then issues at most two filled paths, and merges them into one when
 * both colours come out equal.
 */
#include "mirovak/render/cloud_fill.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "mirovak/util/saturating_cast.hpp"

namespace mirovak {
namespace {

// Alpha is clamped to 0..1 before scaling, so 0.3 gives round(76.5) = 77 and any alpha above 1
// gives 255.
Color with_alpha(Color color, double alpha) {
    color.a = saturating_cast<std::uint8_t>(std::round(std::clamp(alpha, 0.0, 1.0) * 255.0));
    return color;
}

// Skips `besides`, so a cloud naming itself finds a partner only if another vector has the same
// name; gives null when nothing matches.
const IndicatorVector* find_vector(const Indicator& indicator, std::string_view name, const IndicatorVector* besides) {
    for (const IndicatorVector& vector : indicator.vectors) {
        if (&vector != besides && vector.name == name) return &vector;
    }
    return nullptr;
}

// Collects the polygons of one cloud: a piece is a stretch of bars where both
// series are finite and their order does not change; it is closed along the
// earlier series forwards and the later one backwards.
class CloudPieces {
public:
    CloudPieces(const BarMapping& x, const ValueMapping& y) : x_(x), y_(y) {}

    // Only the first min(sizes) bars are read, so the tail of the longer series is ignored; each
    // finite pair extends the top chain with the earlier value and the bottom chain with the later
    // one.
    void add(std::span<const double> earlier, std::span<const double> later) {
        const std::size_t n = std::min(earlier.size(), later.size());
        for (std::size_t k = 0; k < n; ++k) {
            const double a = earlier[k];
            const double b = later[k];
            if (!std::isfinite(a) || !std::isfinite(b)) {
                flush();
                continue;
            }
            const bool above = a >= b;
            if (!top_.empty() && above != above_) {
                // The two cross between k − 1 and k: end this piece there and start the next.
                const double before = earlier[k - 1] - later[k - 1];
                // Linear interpolation of the difference: with a difference of 2 before and a − b
                // = −1 now, t = 2 / 3, which puts the crossing two thirds of the way from bar k −
                // 1 to k.
                double t = before / (before - (a - b));
                if (!(t >= 0.0 && t <= 1.0)) t = 0.5;  // differences too large to subtract
                // At t both series have the same value, so reading it off the earlier series'
                // segment is enough.
                const double at = earlier[k - 1] + t * (a - earlier[k - 1]);
                const Point crossing{x_.x(static_cast<double>(k - 1) + t), y_.y(at)};
                // The crossing ends the old piece and, pushed again after the flush, starts the
                // new one, so neighbouring pieces meet without a gap.
                top_.push_back(crossing);
                bottom_.push_back(crossing);
                flush();
                top_.push_back(crossing);
                bottom_.push_back(crossing);
            }
            // Set only after any flush, so the finished piece is filed under its own order and the
            // new piece under the new order.
            above_ = above;
            const double bar_x = x_.x(static_cast<double>(k));
            top_.emplace_back(bar_x, y_.y(a));
            bottom_.emplace_back(bar_x, y_.y(b));
        }
        // Closes the last open piece at the end of the series.
        flush();
    }

    // Paths of the stretches where the earlier series is at least the later one, and of the others.
    std::vector<PathCommand> first;
    std::vector<PathCommand> second;

private:
    // A piece needs at least two bars (a crossing counts as one) to enclose an area; e.g. a single
    // finite bar between gaps draws nothing but is still cleared.
    void flush() {
        if (top_.size() >= 2) {
            std::vector<PathCommand>& out = above_ ? first : second;
            out.push_back(PathCommand::move_to(top_.front().first, top_.front().second));
            for (std::size_t i = 1; i < top_.size(); ++i) out.push_back(PathCommand::line_to(top_[i].first, top_[i].second));
            for (auto point = bottom_.rbegin(); point != bottom_.rend(); ++point) {
                out.push_back(PathCommand::line_to(point->first, point->second));
            }
            out.push_back(PathCommand::close());
        }
        top_.clear();
        bottom_.clear();
    }

    // References to the caller's mappings, so a CloudPieces must not outlive them.
    const BarMapping& x_;
    const ValueMapping& y_;
    std::vector<Point> top_;
    std::vector<Point> bottom_;
    // The order of the piece being built; it is read only while top_ holds points.
    bool above_ = true;
};

}  // namespace

// Half opacity gives alpha round(127.5) = 128, and an unparseable second colour falls back to
// white.
LineStyle cloud_edge_style(const CloudVectorStyle& style) {
    return LineStyle::solid(with_alpha(Color::from_css_or(style.second_color, Color::white()), 0.5), 1.0);
}

void render_cloud_fills(RenderBackend& backend, const Indicator& indicator, const BarMapping& x,
                        const ValueMapping& y) {
    for (const IndicatorVector& vector : indicator.vectors) {
        const auto* cloud = std::get_if<CloudVectorStyle>(&vector.style.value);
        if (cloud == nullptr || cloud->fill_to.empty()) continue;
        const IndicatorVector* partner = find_vector(indicator, cloud->fill_to, &vector);
        if (partner == nullptr) continue;
        // Decides which of the pair is the earlier series, so the first colour means the same
        // series is on top whichever of the two carries the cloud style.
        const bool cloud_first = &vector < partner;
        CloudPieces pieces(x, y);
        pieces.add(cloud_first ? vector.values : partner->values, cloud_first ? partner->values : vector.values);

        // NaN opacity leaves the default.
        const double opacity = std::isnan(cloud->opacity) ? 0.3 : cloud->opacity;
        const Color first = with_alpha(Color::from_css_or(cloud->first_color, Color::white()), opacity);
        const Color second = with_alpha(Color::from_css_or(cloud->second_color, Color::white()), opacity);
        // Equal colours put every polygon into one list, so only one fill_path is issued.
        if (first == second) {
            pieces.first.insert(pieces.first.end(), pieces.second.begin(), pieces.second.end());
            pieces.second.clear();
        }
        // A list left empty, for example when one of the series has no finite values, issues no
        // fill.
        if (!pieces.first.empty()) backend.fill_path(pieces.first, SolidFill{first});
        if (!pieces.second.empty()) backend.fill_path(pieces.second, SolidFill{second});
    }
}

}  // namespace mirovak
