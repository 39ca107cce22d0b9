#pragma once
// Pixel snapping ("crisp" coordinates) of straight-edged tools: a coordinate is
// moved to the centre of its device pixel, v' = round(v × dpr) / dpr + 0.5 / dpr,
// rounding half away from zero. Read dpr once at the start of render:
//
//     const PixelSnapper crisp(context.dpr());
//     context.move_to(crisp(x1), crisp(y1));

#include <cmath>

namespace mirovak {

class PixelSnapper {
public:
    // A ratio that is not finite or not above 0 snaps as 1 so no NaN is produced.
    explicit PixelSnapper(double dpr) noexcept
        : dpr_(std::isfinite(dpr) && dpr > 0.0 ? dpr : 1.0) {}

    double operator()(double value) const noexcept {
        return std::round(value * dpr_) / dpr_ + 0.5 / dpr_;
    }

    double dpr() const noexcept { return dpr_; }

private:
    double dpr_;
};

}  // namespace mirovak
