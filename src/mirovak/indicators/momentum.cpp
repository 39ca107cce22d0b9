/*
 * Computes momentum oscillators from a close column. RSI and MACD run their own recurrences, and
 * ROC and momentum compare each close with the one `period` bars before. CMO, TSI, TRIX and KST
 * push per-bar changes through chained rolling-sum or EMA stages and read one value per bar back.
 * Stages are created fresh in each call, so the calls share no state, and each loop must push
 * every bar in order for the stage windows to line up.
 */
#include "mirovak/indicators/momentum.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "mirovak/indicators/moving_average.hpp"
#include "mirovak/indicators/ratio.hpp"
#include "mirovak/indicators/window/rolling_sum.hpp"
#include "mirovak/indicators/window/shift.hpp"
#include "mirovak/indicators/window/smoothing.hpp"
#include "mirovak/indicators/window/weighted_window.hpp"

namespace mirovak::indicators {

namespace {

double relative_strength(double average_gain, double average_loss) {
    // A zero average loss gives 100, even when the average gain is also zero; otherwise average
    // gain 2 and loss 1 give 100 - 100 / 3 = 66.67.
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

    // Selected, not branched: rises and falls alternate unpredictably.
    auto gain_and_loss = [&](std::size_t change) {
        const double delta = closes[change + 1] - closes[change];
        const bool rise = delta > 0.0;
        return std::pair{rise ? delta : 0.0, rise ? 0.0 : -delta};
    };

    const double divisor = static_cast<double>(period);
    // Both sums start at negative zero, the additive identity, so the first added term comes
    // through unchanged, including its sign.
    double gain_sum = -0.0;
    double loss_sum = -0.0;
    for (std::size_t change = 0; change < period; ++change) {
        const auto [gain, loss] = gain_and_loss(change);
        gain_sum += gain;
        loss_sum += loss;
    }
    double average_gain = gain_sum / divisor;
    double average_loss = loss_sum / divisor;
    // The first value sits at index `period`: with period 14, changes 0..13 read closes 0..14 and
    // fill result[14].
    result[period] = relative_strength(average_gain, average_loss);

    const double keep = static_cast<double>(period - 1);
    // Each step is Wilder smoothing: new = (old * (period - 1) + current) / period. Change
    // `change` spans closes change and change + 1, so it fills result[change + 1].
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
    // A zero period has no seed index; it would otherwise index before the start.
    if (fast == 0 || slow == 0 || signal == 0) {
        return {missing_series(size), missing_series(size), missing_series(size)};
    }
    MacdSeries result{new_series(size), new_series(size), new_series(size)};
    // One pass: the two averages, the line, then the signal, which is seeded
    // with the mean of the first `signal` line entries (missing ones counted
    // as nothing) and follows the line while both have values.
    window::EmaStage fast_line(fast, false), slow_line(slow, false);
    // The smoothing factor for signal 9 is 2 / 10 = 0.2.
    const double k = 2.0 / (static_cast<double>(signal) + 1.0);
    std::size_t since_first = 0;  // line entries since the first one with a value, plus 1
    double seed_sum = 0.0;
    double previous = missing_value;
    for (std::size_t i = 0; i < size; ++i) {
        const double line = difference(fast_line.push(closes[i]), slow_line.push(closes[i]));
        // Seeding starts at the first line entry with a value. The fast and slow stages may give
        // missing values before that.
        if (since_first == 0 && !std::isnan(line)) since_first = 1;
        double value = missing_value;
        if (since_first > 0 && since_first <= signal) {
            if (!std::isnan(line)) seed_sum += line;
            // With signal 9, the line entries from the first valued one to eight after it are
            // summed, and their mean becomes the signal at the ninth.
            if (since_first == signal) value = seed_sum / static_cast<double>(signal);
            ++since_first;
        } else if (since_first > signal && !std::isnan(line) && !std::isnan(previous)) {
            value = k * (line - previous) + previous;
        }
        previous = value;
        result.macd[i] = line;
        result.signal[i] = value;
        result.histogram[i] = difference(line, value);
    }
    return result;
}

namespace {

using window::combine;

// 100 (now / then - 1), missing where `then` is 0.
double percent_change(double now, double then) { return then == 0.0 ? missing_value : (now / then - 1.0) * 100.0; }

// result[i] = operation(c[i], c[i - p]) from i = p.
template <typename Operation>
Series against_earlier(std::span<const double> closes, std::uint64_t period, Operation operation) {
    Series result = missing_series(closes.size());
    // A zero period leaves everything missing; a period at or beyond the size fills nothing
    // either.
    if (period == 0) return result;
    for (std::size_t i = period; i < closes.size(); ++i) result[i] = operation(closes[i], closes[i - period]);
    return result;
}


}  // namespace

Series roc(std::span<const double> closes, std::uint64_t period) {
    return against_earlier(closes, period, [](double now, double then) {
        // Close 110 against 100 ten bars earlier gives 10; an earlier close of 0 gives a missing
        // entry.
        return percent_change(now, then);
    });
}

Series momentum(std::span<const double> closes, std::uint64_t period) {
    return against_earlier(closes, period, [](double now, double then) { return now - then; });
}

Series cmo(std::span<const double> closes, std::uint64_t period) {
    window::RollingSumStage ups(period, closes.size()), downs(period, closes.size());
    Series result = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // Bar 0 has no previous close, so a missing change is pushed and the windows stay aligned
        // with the bars.
        const double delta = i == 0 ? missing_value : closes[i] - closes[i - 1];
        // A missing change stays missing in both sums (std::max keeps a NaN
        // first argument); no branch on the direction.
        const double up = ups.push(std::max(delta, 0.0));
        const double down = downs.push(std::max(-delta, 0.0));
        // The oscillator is (up - down) / (up + down) scaled to 100, using the window sums the two
        // stages return.
        result[i] = ratio(100.0 * (up - down), up + down);
    }
    return result;
}

Lines tsi(std::span<const double> closes, std::uint64_t r, std::uint64_t s, std::uint64_t signal_period) {
    window::EmaStage move_long(r), move_short(s), size_long(r), size_short(s), signal_stage(signal_period);
    Series line = new_series(closes.size());
    Series signal = new_series(closes.size());
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const double delta = i == 0 ? missing_value : closes[i] - closes[i - 1];
        // The change is smoothed twice, first by `r` and then by `s`. Its absolute size goes
        // through the same two periods, so the ratio compares like with like.
        const double numerator = move_short.push(move_long.push(delta));
        const double denominator = size_short.push(size_long.push(std::abs(delta)));
        const double index = ratio(100.0 * numerator, denominator);
        line[i] = index;
        signal[i] = signal_stage.push(index);
    }
    return {std::move(line), std::move(signal)};
}

Lines trix(std::span<const double> closes, std::uint64_t period) {
    window::EmaStage first(period), second(period), third(period), signal_stage(9);
    Series line = new_series(closes.size());
    Series signal = new_series(closes.size());
    double previous = missing_value;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // The close passes through three EMA stages of the same period. Each bar's line is the
        // percent change of that triple average from the previous bar's.
        const double triple = third.push(second.push(first.push(closes[i])));
        // At bar 0, `previous` is NaN, so the comparison with 0 fails and the NaN propagates into
        // a missing value.
        line[i] = percent_change(triple, previous);
        previous = triple;
        signal[i] = signal_stage.push(line[i]);
    }
    return {std::move(line), std::move(signal)};
}

Lines kst(std::span<const double> closes) {
    struct Part {
        std::size_t roc_period, average_period;
        double weight;
    };
    // Each part has a ROC period, the window of its simple average, and its weight; the line is
    // the weighted sum of the four averages.
    constexpr Part parts[] = {{10, 10, 1.0}, {15, 10, 2.0}, {20, 10, 3.0}, {30, 15, 4.0}};
    const std::size_t size = closes.size();
    std::vector<window::RollingSumStage> averages;
    for (const Part& part : parts) averages.emplace_back(part.average_period, size);
    window::RollingSumStage signal_sum(9, size);
    Series lines = new_series(size);
    Series signal = new_series(size);
    for (std::size_t i = 0; i < size; ++i) {
        double line = 0.0;
        for (std::size_t k = 0; k < 4; ++k) {
            const Part& part = parts[k];
            double change = missing_value;
            if (i >= part.roc_period) {
                change = percent_change(closes[i], closes[i - part.roc_period]);
            }
            // A part whose ROC is not yet available pushes NaN. Dividing the stage's result by the
            // window length turns the rolling sum into a mean.
            line += part.weight * (averages[k].push(change) / static_cast<double>(part.average_period));
        }
        lines[i] = line;
        // The signal is the 9-bar simple mean of the line, formed as a rolling sum divided by 9.
        signal[i] = signal_sum.push(line) / 9.0;
    }
    return {std::move(lines), std::move(signal)};
}

Series coppock_curve(std::span<const double> closes) {
    // The 14- and 11-bar ROCs are added bar by bar and then smoothed with a 10-bar weighted
    // average.
    return window::wma(combine(roc(closes, 14), roc(closes, 11), [](double a, double b) { return a + b; }), 10);
}

}  // namespace mirovak::indicators
