#include "mirovak/indicators/momentum.hpp"

#include <cmath>
#include <utility>

#include "mirovak/indicators/moving_average.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/weighted_window.hpp"

namespace mirovak::indicators {

namespace {

double relative_strength(double average_gain, double average_loss) {
    if (average_loss == 0.0) return 100.0;
    return 100.0 - 100.0 / (average_gain / average_loss + 1.0);
}

// a - b, or NaN when either is missing.
double difference(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return missing_value;
    return a - b;
}

}  // namespace

Series rsi(std::span<const double> closes, std::uint64_t period) {
    const std::size_t size = closes.size();
    Series result = missing_series(size);
    // Needs period + 1 closes; `size <= period` cannot overflow.
    if (period == 0 || size <= period) return result;

    auto gain_and_loss = [&](std::size_t change) {
        const double delta = closes[change + 1] - closes[change];
        if (delta > 0.0) return std::pair{delta, 0.0};
        return std::pair{0.0, -delta};
    };

    const double divisor = static_cast<double>(period);
    double gain_sum = -0.0;
    double loss_sum = -0.0;
    for (std::size_t change = 0; change < period; ++change) {
        const auto [gain, loss] = gain_and_loss(change);
        gain_sum += gain;
        loss_sum += loss;
    }
    double average_gain = gain_sum / divisor;
    double average_loss = loss_sum / divisor;
    result[period] = relative_strength(average_gain, average_loss);

    const double keep = static_cast<double>(period - 1);
    for (std::size_t change = period; change + 1 < size; ++change) {
        const auto [gain, loss] = gain_and_loss(change);
        average_loss = (average_loss * keep + loss) / divisor;
        average_gain = (average_gain * keep + gain) / divisor;
        result[change + 1] = relative_strength(average_gain, average_loss);
    }
    return result;
}

MacdSeries macd(std::span<const double> closes, std::uint64_t fast, std::uint64_t slow,
                std::uint64_t signal) {
    const std::size_t size = closes.size();
    MacdSeries result{missing_series(size), missing_series(size), missing_series(size)};
    // A zero period has no seed index; it would otherwise index before the start.
    if (fast == 0 || slow == 0 || signal == 0) return result;

    const Series fast_line = calculate_ema(closes, fast);
    const Series slow_line = calculate_ema(closes, slow);
    for (std::size_t i = 0; i < size; ++i) result.macd[i] = difference(fast_line[i], slow_line[i]);

    std::size_t first = 0;
    while (first < size && std::isnan(result.macd[first])) ++first;
    // `signal > size - first` is the overflow-free form of first + signal > size.
    if (signal <= size - first) {
        const std::size_t seed_index = first + signal - 1;
        double sum = 0.0;
        for (std::size_t i = first; i <= seed_index; ++i) {
            if (!std::isnan(result.macd[i])) sum += result.macd[i];
        }
        result.signal[seed_index] = sum / static_cast<double>(signal);
        const double k = 2.0 / (static_cast<double>(signal) + 1.0);
        for (std::size_t j = seed_index + 1; j < size; ++j) {
            const double previous = result.signal[j - 1];
            if (std::isnan(result.macd[j]) || std::isnan(previous)) continue;
            result.signal[j] = k * (result.macd[j] - previous) + previous;
        }
    }

    for (std::size_t i = 0; i < size; ++i) {
        result.histogram[i] = difference(result.macd[i], result.signal[i]);
    }
    return result;
}

namespace {

using window::combine;

// result[i] = operation(c[i], c[i - p]) from i = p.
template <typename Operation>
Series against_earlier(std::span<const double> closes, std::uint64_t period, Operation operation) {
    Series result = missing_series(closes.size());
    if (period == 0) return result;
    for (std::size_t i = period; i < closes.size(); ++i) result[i] = operation(closes[i], closes[i - period]);
    return result;
}

// a / b where b is not 0, else NaN.
double ratio(double a, double b) { return b == 0.0 ? missing_value : a / b; }

Series changes(std::span<const double> closes) {
    Series result = missing_series(closes.size());
    for (std::size_t i = 1; i < closes.size(); ++i) result[i] = closes[i] - closes[i - 1];
    return result;
}

}  // namespace

Series roc(std::span<const double> closes, std::uint64_t period) {
    return against_earlier(closes, period, [](double now, double then) {
        return then == 0.0 ? missing_value : (now / then - 1.0) * 100.0;
    });
}

Series momentum(std::span<const double> closes, std::uint64_t period) {
    return against_earlier(closes, period, [](double now, double then) { return now - then; });
}

Series cmo(std::span<const double> closes, std::uint64_t period) {
    const Series delta = changes(closes);
    const Series ups = window::rolling_sum(window::transform(delta, [](double d) { return d > 0.0 ? d : d * 0.0; }), period);
    const Series downs = window::rolling_sum(window::transform(delta, [](double d) { return d < 0.0 ? -d : d * 0.0; }), period);
    return combine(ups, downs, [](double up, double down) { return ratio(100.0 * (up - down), up + down); });
}

Lines tsi(std::span<const double> closes, std::uint64_t r, std::uint64_t s, std::uint64_t signal_period) {
    const Series delta = changes(closes);
    const Series numerator = window::ema(window::ema(delta, r), s);
    const Series absolute = window::transform(delta, [](double d) { return std::abs(d); });
    const Series denominator = window::ema(window::ema(absolute, r), s);
    Series index = combine(numerator, denominator, [](double n, double d) { return ratio(100.0 * n, d); });
    Series signal = window::ema(index, signal_period);
    return {std::move(index), std::move(signal)};
}

Lines trix(std::span<const double> closes, std::uint64_t period) {
    const Series triple = window::ema(window::ema(window::ema(closes, period), period), period);
    Series line = missing_series(closes.size());
    for (std::size_t i = 1; i < closes.size(); ++i) {
        line[i] = triple[i - 1] == 0.0 ? missing_value : (triple[i] / triple[i - 1] - 1.0) * 100.0;
    }
    Series signal = window::ema(line, 9);
    return {std::move(line), std::move(signal)};
}

Lines kst(std::span<const double> closes) {
    struct Part {
        std::uint64_t roc_period, average_period;
        double weight;
    };
    constexpr Part parts[] = {{10, 10, 1.0}, {15, 10, 2.0}, {20, 10, 3.0}, {30, 15, 4.0}};
    Series line(closes.size(), 0.0);
    for (const Part& part : parts) {
        const Series average = window::rolling_mean(roc(closes, part.roc_period), part.average_period);
        for (std::size_t i = 0; i < line.size(); ++i) line[i] += part.weight * average[i];
    }
    Series signal = window::rolling_mean(line, 9);
    return {std::move(line), std::move(signal)};
}

Series coppock_curve(std::span<const double> closes) {
    return window::wma(combine(roc(closes, 14), roc(closes, 11), [](double a, double b) { return a + b; }), 10);
}

}  // namespace mirovak::indicators
