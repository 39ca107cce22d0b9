/*
 * Holds the table of indicator methods. Each row pairs a method name and docstring with its
 * parameters, id and name patterns, placement, range, levels, vectors, and a Computation that
 * adapts the argument list to a pure indicator function. Small helpers build parameters, levels,
 * vectors and whole rows, so each row states only what differs. make_catalog builds the table,
 * indicator_catalog keeps it in a function-local static, and find_indicator searches it by method
 * name. A row's parameter order fixes the argument indices its computation reads, and its vector
 * order fixes which returned series fills which vector.
 */
#include "mirovak/indicators/catalog.hpp"

#include <string>

#include "mirovak/indicators/bands.hpp"
#include "mirovak/indicators/channels.hpp"
#include "mirovak/indicators/momentum.hpp"
#include "mirovak/indicators/money_flow.hpp"
#include "mirovak/indicators/moving_average.hpp"
#include "mirovak/indicators/oscillators.hpp"
#include "mirovak/indicators/pivot_points.hpp"
#include "mirovak/indicators/price_oscillators.hpp"
#include "mirovak/indicators/trend_overlays.hpp"
#include "mirovak/indicators/trend_strength.hpp"
#include "mirovak/indicators/volatility.hpp"
#include "mirovak/indicators/volume_flow.hpp"
#include "mirovak/indicators/vwap.hpp"

namespace mirovak::indicators {

namespace {

// Computations: each adapts the row's arguments to a pure function.

std::uint64_t period_of(Arguments arguments) { return integer_argument(arguments, 0); }

// Only the column set and function are given; the other Computation fields keep their defaults,
// and unless_empty and colored_by_direction set flags afterwards on a copy.
constexpr Computation computed(ColumnSet columns, ComputeFunction function) { return {columns, function}; }

// The chart's first computing methods: nothing is added for period 0 or
// without bars.
constexpr Computation unless_empty(Computation computation) {
    // Marks a row that build_indicator drops entirely, instead of adding empty series, when there
    // are no bars or an integer argument is zero.
    computation.skipped_when_empty = true;
    return computation;
}

// The three series are returned as macd, signal, histogram, which must match the order of
// macd_vectors.
Lines macd_lines(MacdSeries lines) {
    return {std::move(lines.macd), std::move(lines.signal), std::move(lines.histogram)};
}

Lines compute_macd(const PriceColumns& prices, Arguments arguments) {
    // Arguments 0, 1 and 2 follow the parameters fast, slow and signal of the macd row.
    return macd_lines(macd(prices.closes, integer_argument(arguments, 0), integer_argument(arguments, 1),
                           integer_argument(arguments, 2)));
}

// The same computation as macd(12, 26, 9).
Lines compute_macd_default(const PriceColumns& prices, Arguments) { return macd_lines(macd(prices.closes, 12, 26, 9)); }

// Argument 1 is the Float multiplier, so the row must list period then multiplier; a zero
// multiplier is passed through and collapses both bands onto the middle wherever the deviation is
// finite.
Lines compute_bollinger(const PriceColumns& prices, Arguments arguments) {
    BandSeries bands = bollinger(prices.closes, period_of(arguments), float_argument(arguments, 1));
    // The order middle, upper, lower matches the bollinger row's vectors.
    return {std::move(bands.middle), std::move(bands.upper), std::move(bands.lower)};
}

// Makes build_indicator attach up/down flags to every vector of the row, each series compared with
// its previous entry.
constexpr Computation colored_by_direction(Computation computation) {
    computation.colors_by_direction = true;
    return computation;
}

// Column sets.
constexpr ColumnSet close_only = column::close;
// Each set names the bar columns BarColumns is built from for a row; the row's function reads its
// prices from those columns.
constexpr ColumnSet high_low = column::high | column::low;
constexpr ColumnSet high_low_close = column::high | column::low | column::close;
constexpr ColumnSet ohlc = column::open | column::high | column::low | column::close;
constexpr ColumnSet open_close = column::open | column::close;
constexpr ColumnSet close_volume = column::close | column::volume;
constexpr ColumnSet high_low_volume = column::high | column::low | column::volume;
// hlcv extends high_low_close with volume for the money-flow rows.
constexpr ColumnSet hlcv = high_low_close | column::volume;

// A function of the closes and the row's period.
template <Series (*Average)(std::span<const double>, std::uint64_t)>
constexpr Computation from_closes() {
    // The function is a template argument, so the lambda captures nothing; the result is a single
    // series, so rows built this way need exactly one vector.
    return computed(close_only,
        [](const PriceColumns& p, Arguments a) -> Lines {
            // Reads the period from argument 0, so the row's first parameter must be the integer
            // period.
            return {Average(p.closes, period_of(a))};
        });
}

// Parameters.

constexpr IndicatorParameter integer(std::string_view name) { return {name, ParameterKind::Integer}; }
// Float parameters are read with float_argument; since kinds are compared by variant index, a
// whole-number value for one must still arrive as double.
constexpr IndicatorParameter real(std::string_view name) { return {name, ParameterKind::Float}; }
// In this table the only Text parameter is color in the moving-average rows, where it is used only
// through the {color} pattern.
constexpr IndicatorParameter text(std::string_view name) { return {name, ParameterKind::Text}; }

// Placements and range modes.

const IndicatorPlacement overlay = OverlayPlacement{};
// Builds a separate-pane placement with the given ratio; overlay rows instead share the overlay
// constant.
IndicatorPlacement pane(double ratio) { return SeparatePanePlacement{ratio}; }
// Shared range values; copies go into each row through pane_row's by-value parameter or
// overlay_row's fixed price_range.
const IndicatorRangeMode price_range = PriceRange{};
const IndicatorRangeMode auto_range = AutoRange{};
const IndicatorRangeMode symmetric_range = SymmetricRange{};
// Both bounds are taken as given, min first, e.g. (-100, 0) for Williams %R.
IndicatorRangeMode fixed_range(double min, double max) { return FixedRange{min, max}; }

// Levels.

IndicatorLevel dashed_level(double value, std::string color) {
    // Keeps whatever style IndicatorLevel::make gives; only .dotted() and .solid() change it in
    // the helpers below.
    return IndicatorLevel::make(std::move(color), value);
}
IndicatorLevel dotted_level(double value, std::string color) {
    return IndicatorLevel::make(std::move(color), value).dotted();
}
// The zero line shared by the rows centred on zero.
IndicatorLevel zero_level() { return dotted_level(0.0, "#787b86"); }
IndicatorLevel thin_solid_level(double value, std::string color) {
    IndicatorLevel level = IndicatorLevel::make(std::move(color), value).solid();
    // Width 0.5 applies to every level built here, such as the three RSI levels.
    level.width = 0.5;
    return level;
}

// Vectors.

IndicatorVector line(std::string name, std::string color, double width = 1.0) {
    // Width defaults to 1.0; rows such as hma, connors_rsi and zigzag pass larger widths.
    return IndicatorVector::make(std::move(name), VectorStyle::line(std::move(color), width));
}
IndicatorVector dashed(std::string name, std::string color) {
    // Dashed vectors serve the envelope bands and the Chande Kroll stops.
    return IndicatorVector::make(std::move(name), VectorStyle::dashed(std::move(color)));
}
IndicatorVector histogram(std::string name) {
    // A histogram without colours of its own; rows with colored_by_direction still get per-bar
    // up/down flags.
    return IndicatorVector::make(std::move(name), VectorStyle::histogram());
}
IndicatorVector histogram(std::string name, std::string up, std::string down) {
    // Takes the up and down colours in that order, which expand_colors later expands as up_color
    // and down_color.
    return IndicatorVector::make(std::move(name), VectorStyle::histogram_colored(std::move(up), std::move(down)));
}
// Filled between itself and the vector named `fill_to`.
IndicatorVector cloud(std::string name, std::string first, std::string second, std::string fill_to) {
    // fill_to is a vector name, so it must equal the name of another vector in the same row; e.g.
    // Upper fills to Lower in bollinger_filled.
    return IndicatorVector::make(std::move(name),
                                 VectorStyle::cloud(std::move(first), std::move(second), std::move(fill_to)));
}
// A level that holds for a session: flat per session, no joins between sessions.
IndicatorVector session_level(std::string name, std::string color, bool dashed) {
    // Passes width 1.0; dashed chooses between the solid PP line and the dashed resistance and
    // support lines.
    return IndicatorVector::make(std::move(name), VectorStyle::stepped(std::move(color), 1.0, dashed));
}
IndicatorVector dots(std::string name, std::string color, double radius) {
    return IndicatorVector::make(std::move(name), VectorStyle::dots(std::move(color), radius, true));
}
// A data-only vector: carries values for other uses and is not drawn.
IndicatorVector hidden(std::string name) {
    // Visible is cleared as well as giving a hidden style, so the vector carries values, such as
    // Supertrend's Direction, without being drawn.
    IndicatorVector vector = IndicatorVector::make(std::move(name), VectorStyle::hidden());
    vector.visible = false;
    return vector;
}

// The moving averages share everything but their texts, width and computation.
IndicatorDefinition moving_average(std::string_view method, std::string_view docstring, std::string_view id,
                                   std::string_view name, std::string vector_name, double width,
                                   Computation compute = {}) {
    // Parameters are period then color, so period_of reads index 0, and the single line's colour
    // is the {color} pattern filled from the color argument.
    return {.method = method,
            .docstring = docstring,
            .parameters = {integer("period"), text("color")},
            .id = id,
            .name = name,
            .placement = overlay,
            .range_mode = price_range,
            .levels = {},
            .vectors = {line(std::move(vector_name), "{color}", width)},
            .compute = compute};
}

// Separate pane with an id and name patterns; every oscillator-like row.
IndicatorDefinition pane_row(std::string_view method, std::string_view docstring,
                             std::vector<IndicatorParameter> parameters, std::string_view id,
                             std::string_view name, double ratio, IndicatorRangeMode range_mode,
                             std::vector<IndicatorLevel> levels, std::vector<IndicatorVector> vectors,
                             Computation compute = {}) {
    // Parameters and vectors are taken by value and moved in, so callers passing the shared lists
    // of make_catalog hand over copies.
    return {.method = method,
            .docstring = docstring,
            .parameters = std::move(parameters),
            .id = id,
            .name = name,
            .placement = pane(ratio),
            .range_mode = std::move(range_mode),
            .levels = std::move(levels),
            .vectors = std::move(vectors),
            .compute = compute};
}

// Overlay in the price pane without levels.
IndicatorDefinition overlay_row(std::string_view method, std::string_view docstring,
                                std::vector<IndicatorParameter> parameters, std::string_view id,
                                std::string_view name, std::vector<IndicatorVector> vectors,
                                Computation compute = {}) {
    // Like pane_row, but with the overlay placement, the price range and no levels fixed.
    return {.method = method,
            .docstring = docstring,
            .parameters = std::move(parameters),
            .id = id,
            .name = name,
            .placement = overlay,
            .range_mode = price_range,
            .levels = {},
            .vectors = std::move(vectors),
            .compute = compute};
}

std::vector<IndicatorVector> macd_vectors() {
    // Shared by macd and macd_default; the three vectors line up with the series order of
    // macd_lines.
    return {line("MACD", "#2196F3"), line("Signal", "#FF9800"), histogram("Histogram")};
}

// Builds every row by value; the result is made only once, through indicator_catalog.
std::vector<IndicatorDefinition> make_catalog() {
    // Shared parameter, level and vector lists; each row receives its own copy.
    const std::vector<IndicatorParameter> none;
    // A single integer period; rows using it read it with period_of.
    const std::vector<IndicatorParameter> period{integer("period")};
    // Levels at 80 and 20, used by the stochastic and stoch_rsi rows.
    const std::vector<IndicatorLevel> overbought_80{dashed_level(80, "#ef5350"), dashed_level(20, "#26a69a")};
    // Two lines, %K then %D, shared by both stochastic rows; their computations must return the
    // series in that order.
    const std::vector<IndicatorVector> stochastic_lines{line("%K", "#2196F3"), line("%D", "#FF9800")};

    // Row order here is the catalog order; find_indicator returns the first row whose method
    // matches, so a repeated method name would hide the later row.
    return {
        // Moving averages.
        moving_average("sma", "Simple Moving Average", "sma_{period}", "SMA {period}", "SMA", 1.0,
                       unless_empty(from_closes<sma>())),
        moving_average("ema", "Exponential Moving Average", "ema_{period}", "EMA {period}", "EMA", 1.0,
                       unless_empty(from_closes<calculate_ema>())),
        moving_average("wma", "Weighted Moving Average", "wma_{period}", "WMA {period}", "WMA", 1.0,
                       from_closes<wma>()),
        moving_average("dema", "Double Exponential Moving Average", "dema_{period}", "DEMA {period}", "DEMA", 1.0,
                       from_closes<dema>()),
        moving_average("tema", "Triple Exponential Moving Average", "tema_{period}", "TEMA {period}", "TEMA", 1.0,
                       from_closes<tema>()),
        moving_average("trima", "Triangular Moving Average", "trima_{period}", "TRIMA {period}", "TRIMA", 1.0,
                       from_closes<trima>()),
        moving_average("zlema", "Zero Lag EMA", "zlema_{period}", "ZLEMA {period}", "ZLEMA", 1.0,
                       from_closes<zlema>()),
        moving_average("hma", "Hull Moving Average", "hma_{period}", "HMA {period}", "HMA", 1.5,
                       from_closes<hma>()),
        moving_average("kama", "Kaufman Adaptive Moving Average", "kama_{period}", "KAMA {period}", "KAMA", 1.5,
                       from_closes<kama>()),
        moving_average("mcginley", "McGinley Dynamic", "mcginley_{period}", "McGinley {period}", "MD", 1.5,
                       from_closes<mcginley>()),
        moving_average("linear_regression", "Linear Regression", "linreg_{period}", "LinReg {period}", "LinReg", 1.5,
                       from_closes<linear_regression>()),

        // Momentum oscillators.
        pane_row("rsi", "Relative Strength Index", period, "rsi_{period}", "RSI {period}", 0.15,
                 fixed_range(0, 100),
                 {thin_solid_level(70, "#ef535060").with_label("Overbought"),
                  thin_solid_level(30, "#26a69a60").with_label("Oversold"), thin_solid_level(50, "#787b8640")},
                 {line("RSI", "#9C27B0")}, unless_empty(from_closes<rsi>())),
        pane_row("macd", "MACD", {integer("fast"), integer("slow"), integer("signal")}, "macd_{fast}_{slow}",
                 "MACD ({fast},{slow},{signal})", 0.2, symmetric_range, {zero_level()}, macd_vectors(),
                 unless_empty(computed(close_only, compute_macd))),
        pane_row("macd_default", "MACD with default settings (12, 26, 9)", none, "macd", "MACD (12,26,9)", 0.2,
                 symmetric_range, {zero_level()}, macd_vectors(),
                 computed(close_only, compute_macd_default)),
        pane_row("stochastic", "Stochastic Oscillator", {integer("k"), integer("d")}, "stoch_{k}_{d}",
                 "Stoch ({k},{d})", 0.15, fixed_range(0, 100), overbought_80, stochastic_lines,
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // k and d are arguments 0 and 1; stochastic must return two series for
                         // the %K and %D vectors, or compute_lines throws std::logic_error.
                         return stochastic(p.highs, p.lows, p.closes, integer_argument(a, 0), integer_argument(a, 1));
                     })),
        pane_row("stoch_rsi", "Stochastic RSI", period, "stoch_rsi_{period}", "Stoch RSI {period}", 0.15,
                 fixed_range(0, 100), overbought_80, stochastic_lines,
                 computed(close_only,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // One period feeds stoch_rsi, whose two series fill the shared stochastic
                         // lines.
                         return stoch_rsi(p.closes, period_of(a));
                     })),
        pane_row("williams_r", "Williams %R", period, "williams_r_{period}", "Williams %R {period}", 0.15,
                 fixed_range(-100, 0), {dashed_level(-20, "#ef5350"), dashed_level(-80, "#26a69a")},
                 {line("%R", "#9C27B0")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Williams %R reads highs, lows and closes, hence high_low_close; its
                         // range is fixed at -100 to 0.
                         return {williams_r(p.highs, p.lows, p.closes, period_of(a))};
                     })),
        pane_row("cci", "Commodity Channel Index", period, "cci_{period}", "CCI {period}", 0.15, symmetric_range,
                 {dashed_level(100, "#ef5350"), dashed_level(-100, "#26a69a"), zero_level()},
                 {line("CCI", "#2196F3")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Not skipped_when_empty, so a zero period or no bars leaves the CCI pane
                         // with its levels and empty series.
                         return {cci(p.highs, p.lows, p.closes, period_of(a))};
                     })),
        pane_row("cmo", "Chande Momentum Oscillator", period, "cmo_{period}", "CMO {period}", 0.15,
                 fixed_range(-100, 100), {dashed_level(50, "#ef5350"), dashed_level(-50, "#26a69a"), zero_level()},
                 {line("CMO", "#9C27B0")},
                 from_closes<cmo>()),
        pane_row("roc", "Rate of Change", period, "roc_{period}", "ROC {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("ROC", "#FF9800")},
                 from_closes<roc>()),
        pane_row("momentum", "Momentum", period, "momentum_{period}", "Momentum {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("Mom", "#2196F3")},
                 from_closes<momentum>()),
        pane_row("tsi", "True Strength Index", {integer("r"), integer("s")}, "tsi_{r}_{s}", "TSI ({r},{s})", 0.15,
                 fixed_range(-100, 100), {dashed_level(25, "#ef5350"), dashed_level(-25, "#26a69a"), zero_level()},
                 {line("TSI", "#9C27B0"), line("Signal", "#FF9800")},
                 computed(close_only,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // r and s come from arguments 0 and 1; the third tsi argument is a fixed
                         // 13 and appears in neither the id nor the name.
                         return tsi(p.closes, integer_argument(a, 0), integer_argument(a, 1), 13);
                     })),
        pane_row("trix", "TRIX", period, "trix_{period}", "TRIX {period}", 0.15, symmetric_range, {zero_level()},
                 {line("TRIX", "#9C27B0"), line("Signal", "#FF9800")},
                 computed(close_only,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // trix returns two series, matched by position to the TRIX and Signal
                         // vectors.
                         return trix(p.closes, period_of(a));
                     })),
        pane_row("fisher_transform", "Fisher Transform", period, "fisher_{period}", "Fisher {period}", 0.15,
                 symmetric_range, {zero_level()}, {line("Fisher", "#E91E63"), line("Signal", "#9C27B0")},
                 computed(high_low,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Reads only highs and lows, so the high_low set is enough.
                         return fisher_transform(p.highs, p.lows, period_of(a));
                     })),
        pane_row("pgo", "Pretty Good Oscillator", period, "pgo_{period}", "PGO {period}", 0.15, symmetric_range,
                 {dashed_level(3, "#ef5350"), dashed_level(-3, "#26a69a"), zero_level()}, {line("PGO", "#2196F3")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Wrapped in braces because pgo gives one Series while the row needs
                         // Lines; rows whose function already returns Lines, like rvi, return it
                         // directly.
                         return {pgo(p.highs, p.lows, p.closes, period_of(a))};
                     })),
        pane_row("dpo", "Detrended Price Oscillator", period, "dpo_{period}", "DPO {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("DPO", "#2196F3")},
                 from_closes<dpo>()),
        pane_row("rvi", "Relative Vigor Index", period, "rvi_{period}", "RVI {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("RVI", "#26a69a"), line("Signal", "#ef5350")},
                 computed(ohlc,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Needs opens as well, hence ohlc; the returned series fill RVI then
                         // Signal.
                         return rvi(p.opens, p.highs, p.lows, p.closes, period_of(a));
                     })),
        pane_row("elder_ray", "Elder Ray", period, "elder_ray_{period}", "Elder-Ray {period}", 0.15, symmetric_range,
                 {zero_level()},
                 {histogram("Bull", "#26a69a", "#26a69a80"), histogram("Bear", "#ef535080", "#ef5350")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // elder_ray returns the Bull and Bear series, each drawn as a histogram
                         // with its own pair of colours.
                         return elder_ray(p.highs, p.lows, p.closes, period_of(a));
                     })),
        pane_row("awesome_oscillator", "Awesome Oscillator", none, "ao", "Awesome Oscillator", 0.15, symmetric_range,
                 {zero_level()}, {histogram("AO")},
                 colored_by_direction(computed(high_low,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // With no parameters, only the bars decide whether there is anything to
                         // compute; colored_by_direction then adds flags from rising_flags.
                         return {awesome_oscillator(p.highs, p.lows)};
                     }))),
        pane_row("accelerator_oscillator", "Accelerator Oscillator", none, "ac", "Accelerator Oscillator", 0.15,
                 symmetric_range, {zero_level()}, {histogram("AC")},
                 colored_by_direction(computed(high_low,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Same shape as the Awesome Oscillator row: highs and lows in, one
                         // histogram out, coloured by direction.
                         return {accelerator_oscillator(p.highs, p.lows)};
                     }))),
        pane_row("ultimate_oscillator", "Ultimate Oscillator", none, "uo", "Ultimate Oscillator", 0.15,
                 fixed_range(0, 100),
                 {dashed_level(70, "#ef5350"), dashed_level(30, "#26a69a"), dotted_level(50, "#787b86")},
                 {line("UO", "#2196F3")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Called with prices only; any periods it uses are fixed inside
                         // ultimate_oscillator, as the row has no parameters.
                         return {ultimate_oscillator(p.highs, p.lows, p.closes)};
                     })),
        pane_row("connors_rsi", "Connors RSI", none, "crsi", "Connors RSI", 0.15, fixed_range(0, 100),
                 {dashed_level(90, "#ef5350"), dashed_level(10, "#26a69a"), dotted_level(50, "#787b86")},
                 {line("CRSI", "#9C27B0", 1.5)},
                 computed(close_only,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // connors_rsi takes only the closes, so the id and name carry no numbers.
                         return {connors_rsi(p.closes)};
                     })),
        pane_row("smi_ergodic", "SMI Ergodic", none, "smi", "SMI Ergodic", 0.15, symmetric_range, {zero_level()},
                 {line("SMI", "#2196F3"), line("Signal", "#FF9800")},
                 computed(close_only,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Reuses tsi with the fixed arguments 20, 5 and 5 rather than its own
                         // function; its two series fill SMI and Signal.
                         return tsi(p.closes, 20, 5, 5);
                     })),
        pane_row("schaff_trend_cycle", "Schaff Trend Cycle", none, "stc", "Schaff Trend Cycle", 0.15,
                 fixed_range(0, 100), {dashed_level(75, "#ef5350"), dashed_level(25, "#26a69a")},
                 {line("STC", "#9C27B0", 1.5)},
                 computed(close_only,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // A single series from the closes; the 25 and 75 levels sit inside the
                         // fixed 0 to 100 range.
                         return {schaff_trend_cycle(p.closes)};
                     })),
        pane_row("kst", "Know Sure Thing", none, "kst", "KST", 0.15, symmetric_range, {zero_level()},
                 {line("KST", "#2196F3"), line("Signal", "#FF9800")},
                 computed(close_only, [](const PriceColumns& p, Arguments) -> Lines { return kst(p.closes); })),
        pane_row("coppock_curve", "Coppock Curve", none, "coppock", "Coppock Curve", 0.15, symmetric_range,
                 {zero_level()}, {line("Coppock", "#2196F3", 1.5)},
                 computed(close_only,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // kst on the row above returns Lines directly, while coppock_curve gives
                         // one series and is wrapped.
                         return {coppock_curve(p.closes)};
                     })),
        pane_row("balance_of_power", "Balance of Power", none, "bop", "Balance of Power", 0.15, fixed_range(-1, 1),
                 {zero_level()}, {histogram("BoP")},
                 computed(ohlc,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Balance of power reads all four prices and is shown as a histogram with
                         // a fixed -1 to 1 range.
                         return {balance_of_power(p.opens, p.highs, p.lows, p.closes)};
                     })),

        // Bands, channels and trend overlays.
        overlay_row("bollinger", "Bollinger Bands", {integer("period"), real("multiplier")}, "bb_{period}",
                    "BB {period}",
                    {line("Middle", "#2196F3"), line("Upper", "#2196F380"), line("Lower", "#2196F380")},
                    unless_empty(computed(close_only, compute_bollinger))),
        overlay_row("bollinger_filled", "Bollinger Bands with filled cloud", period, "bb_filled_{period}",
                    "BB {period}",
                    {line("Middle", "#2196F3"), cloud("Upper", "#2196F320", "#2196F320", "Lower"),
                     line("Lower", "#2196F380")},
                    computed(close_only,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // to_lines turns the bollinger_filled result into Lines whose order
                            // must match Middle, the Upper cloud and Lower.
                            return to_lines(bollinger_filled(p.closes, period_of(a)));
                        })),
        overlay_row("keltner", "Keltner Channel", period, "keltner_{period}", "Keltner {period}",
                    {line("Middle", "#FF9800"), line("Upper", "#FF980080"), line("Lower", "#FF980080")},
                    computed(high_low_close,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // Unlike the bollinger row, this one has no multiplier parameter;
                            // keltner gets only the period.
                            return to_lines(keltner(p.highs, p.lows, p.closes, period_of(a)));
                        })),
        overlay_row("donchian", "Donchian Channel", period, "donchian_{period}", "Donchian {period}",
                    {line("Upper", "#4CAF50"), line("Lower", "#F44336")},
                    computed(high_low,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // to_lines must give two series; they fill Upper and Lower by
                            // position.
                            return to_lines(donchian(p.highs, p.lows, period_of(a)));
                        })),
        overlay_row("envelopes", "Envelopes", {integer("period"), real("percent")}, "env_{period}",
                    "Env ({period}, {percent}%)",
                    {line("Middle", "#2196F3"), dashed("Upper", "#2196F380"), dashed("Lower", "#2196F380")},
                    computed(close_only,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // percent is argument 1, a Float; the name shows it, while the id
                            // env_{period} carries only the period.
                            return to_lines(envelopes(p.closes, period_of(a), float_argument(a, 1)));
                        })),
        overlay_row("atr_bands", "ATR Bands", {integer("period"), real("multiplier")}, "atr_bands_{period}",
                    "ATR Bands ({period}, {multiplier})",
                    {line("Middle", "#FF9800"), line("Upper", "#FF980080"), line("Lower", "#FF980080")},
                    computed(high_low_close,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // Passes the period and the Float multiplier; the name shows both, the
                            // id only the period.
                            return to_lines(atr_bands(p.highs, p.lows, p.closes, period_of(a), float_argument(a, 1)));
                        })),
        overlay_row("price_channel", "Price Channel", period, "pc_{period}", "Price Ch {period}",
                    {line("Upper", "#26a69a"), line("Lower", "#ef5350")},
                    computed(high_low,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // Same columns and vector shape as donchian, with its own computation.
                            return to_lines(price_channel(p.highs, p.lows, period_of(a)));
                        })),
        overlay_row("supertrend", "Supertrend", {integer("period"), real("multiplier")}, "supertrend_{period}",
                    "Supertrend ({period}, {multiplier})",
                    {IndicatorVector::make("Supertrend", VectorStyle::split_line("#2196F3", 2.0, "Direction")),
                     hidden("Direction")},
                    computed(high_low_close,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // The split line refers to the hidden Direction vector by name, and
                            // the series are assigned by position, so to_lines must yield the
                            // Supertrend series first and the direction second.
                            return to_lines(supertrend(p.highs, p.lows, p.closes, period_of(a), float_argument(a, 1)));
                        })),
        overlay_row("zigzag", "ZigZag", {real("deviation")}, "zigzag", "ZigZag {deviation}%",
                    {line("ZigZag", "#FF9800", 2.0)},
                    computed(close_only,
                        [](const PriceColumns& p, Arguments a) -> Lines {
                            // deviation is argument 0 and the only parameter, a Float; the id is
                            // plain zigzag with no pattern, so it is the same for every deviation.
                            return {zigzag(p.closes, float_argument(a, 0))};
                        })),
        overlay_row("psar", "Parabolic SAR", none, "psar", "Parabolic SAR", {dots("SAR", "#FF9800", 2.0)},
                    computed(high_low,
                        [](const PriceColumns& p, Arguments) -> Lines {
                            // psar receives only highs and lows and is drawn as dots of radius 2.
                            return {psar(p.highs, p.lows)};
                        })),
        overlay_row("ichimoku", "Ichimoku Cloud", none, "ichimoku", "Ichimoku",
                    {line("Tenkan", "#2196F3"), line("Kijun", "#ef5350"), line("Senkou A", "#26a69a80"),
                     cloud("Senkou B", "#26a69a20", "#ef535020", "Senkou A"), line("Chikou", "#9C27B080")},
                    computed(high_low_close,
                        [](const PriceColumns& p, Arguments) -> Lines {
                            // Five series fill Tenkan, Kijun, Senkou A, Senkou B and Chikou by
                            // position; Senkou B's cloud fills toward Senkou A by name.
                            return to_lines(ichimoku(p.highs, p.lows, p.closes));
                        })),
        overlay_row("pivot_points", "Pivot Points", none, "pp", "Pivot Points",
                    {session_level("PP", "#787b86", false), session_level("R1", "#ef5350", true),
                     session_level("R2", "#ef5350", true), session_level("R3", "#ef5350", true),
                     session_level("S1", "#26a69a", true), session_level("S2", "#26a69a", true),
                     session_level("S3", "#26a69a", true)},
                    computed(column::high | column::low | column::close | column::timestamp,
                        [](const PriceColumns& p, Arguments) -> Lines {
                            // Timestamps are added to this row's columns and passed to
                            // pivot_points with the prices; its seven series fill PP, R1 to R3 and
                            // S1 to S3 in that order.
                            return to_lines(pivot_points(p.highs, p.lows, p.closes, p.timestamps));
                        })),
        overlay_row("chande_kroll_stop", "Chande Kroll Stop", none, "cks", "Chande Kroll Stop",
                    {dashed("Stop Long", "#26a69a"), dashed("Stop Short", "#ef5350")},
                    computed(high_low_close,
                        [](const PriceColumns& p, Arguments) -> Lines {
                            // Two dashed stop lines, filled by position from the chande_kroll_stop
                            // result.
                            return to_lines(chande_kroll_stop(p.highs, p.lows, p.closes));
                        })),

        // Volume indicators.
        pane_row("obv", "On Balance Volume", none, "obv", "OBV", 0.12, auto_range, {}, {line("OBV", "#2196F3")},
                 computed(close_volume,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // obv reads closes and volumes through close_volume.
                         return {obv(p.closes, p.volumes)};
                     })),
        pane_row("ad_line", "Accumulation/Distribution Line", none, "ad", "A/D Line", 0.12, auto_range, {},
                 {line("A/D", "#FF9800")},
                 computed(hlcv,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // ad_line needs high, low, close and volume, hence hlcv.
                         return {ad_line(p.highs, p.lows, p.closes, p.volumes)};
                     })),
        pane_row("vpt", "Volume Price Trend", none, "vpt", "VPT", 0.12, auto_range, {}, {line("VPT", "#9C27B0")},
                 computed(close_volume,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Same closes and volumes as obv, with its own function.
                         return {vpt(p.closes, p.volumes)};
                     })),
        pane_row("nvi", "Negative Volume Index", none, "nvi", "NVI", 0.12, auto_range, {}, {line("NVI", "#ef5350")},
                 computed(close_volume,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // nvi and pvi share the same inputs and shape, differing only in
                         // function, name and colour.
                         return {nvi(p.closes, p.volumes)};
                     })),
        pane_row("pvi", "Positive Volume Index", none, "pvi", "PVI", 0.12, auto_range, {}, {line("PVI", "#26a69a")},
                 computed(close_volume,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Mirrors the nvi row with its own function.
                         return {pvi(p.closes, p.volumes)};
                     })),
        overlay_row("vwap", "VWAP", none, "vwap", "VWAP", {line("VWAP", "#FF9800", 1.5)},
                    computed(column::high | column::low | column::close | column::volume | column::timestamp,
                        [](const PriceColumns& p, Arguments) -> Lines {
                            // VWAP is an overlay, not a pane, and also reads timestamps alongside
                            // high, low, close and volume.
                            return {vwap(p.highs, p.lows, p.closes, p.volumes, p.timestamps)};
                        })),
        pane_row("chaikin_oscillator", "Chaikin Oscillator", none, "cho", "Chaikin Oscillator", 0.15,
                 symmetric_range, {zero_level()}, {line("CO", "#2196F3")},
                 computed(hlcv,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // No parameters; zero_level marks the centre of its symmetric range.
                         return {chaikin_oscillator(p.highs, p.lows, p.closes, p.volumes)};
                     })),
        pane_row("cmf", "Chaikin Money Flow", period, "cmf_{period}", "CMF {period}", 0.15, fixed_range(-1, 1),
                 {zero_level()}, {line("CMF", "#26a69a")},
                 computed(hlcv,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // cmf takes the period from argument 0 after the four hlcv columns.
                         return {cmf(p.highs, p.lows, p.closes, p.volumes, period_of(a))};
                     })),
        pane_row("mfi", "Money Flow Index", period, "mfi_{period}", "MFI {period}", 0.15, fixed_range(0, 100),
                 {dashed_level(80, "#ef5350").with_label("Overbought"),
                  dashed_level(20, "#26a69a").with_label("Oversold")},
                 {line("MFI", "#9C27B0")},
                 computed(hlcv,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // The MFI levels carry labels, as the RSI ones do.
                         return {mfi(p.highs, p.lows, p.closes, p.volumes, period_of(a))};
                     })),
        pane_row("eom", "Ease of Movement", period, "eom_{period}", "EOM {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("EOM", "#4CAF50")},
                 computed(high_low_volume,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // eom is the only row using high_low_volume.
                         return {eom(p.highs, p.lows, p.volumes, period_of(a))};
                     })),
        pane_row("force_index", "Force Index", period, "fi_{period}", "Force {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("Force", "#E91E63")},
                 computed(close_volume,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Reads close_volume like obv, plus the period.
                         return {force_index(p.closes, p.volumes, period_of(a))};
                     })),

        // Trend strength and volatility.
        pane_row("adx", "Average Directional Index", period, "adx_{period}", "ADX {period}", 0.15,
                 fixed_range(0, 100), {dotted_level(25, "#787b86")},
                 {line("ADX", "#9C27B0", 2.0), line("+DI", "#26a69a"), line("-DI", "#ef5350")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // adx returns three series; to_lines must put ADX, +DI and -DI in that
                         // order to match the vectors.
                         return to_lines(adx(p.highs, p.lows, p.closes, period_of(a)));
                     })),
        pane_row("aroon", "Aroon", period, "aroon_{period}", "Aroon {period}", 0.15, fixed_range(0, 100),
                 {dotted_level(70, "#787b86"), dotted_level(30, "#787b86")},
                 {line("Up", "#26a69a"), line("Down", "#ef5350")},
                 computed(high_low,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Up then Down, by position, from the aroon result.
                         return to_lines(aroon(p.highs, p.lows, period_of(a)));
                     })),
        pane_row("aroon_oscillator", "Aroon Oscillator", period, "aroon_osc_{period}", "Aroon Osc {period}", 0.15,
                 fixed_range(-100, 100), {zero_level()}, {line("AO", "#2196F3")},
                 computed(high_low,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // A single series here, unlike aroon's two, so no to_lines is needed.
                         return {aroon_oscillator(p.highs, p.lows, period_of(a))};
                     })),
        pane_row("vortex", "Vortex Indicator", period, "vortex_{period}", "Vortex {period}", 0.15, auto_range,
                 {dotted_level(1, "#787b86")}, {line("VI+", "#26a69a"), line("VI-", "#ef5350")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // Two series for VI+ and VI-, with a dotted level at 1.
                         return to_lines(vortex(p.highs, p.lows, p.closes, period_of(a)));
                     })),
        pane_row("choppiness", "Choppiness Index", period, "chop_{period}", "Choppiness {period}", 0.15,
                 fixed_range(0, 100),
                 {dashed_level(61.8, "#ef5350").with_label("Choppy"),
                  dashed_level(38.2, "#26a69a").with_label("Trending")},
                 {line("CHOP", "#2196F3")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // The 61.8 and 38.2 levels are labelled Choppy and Trending inside the
                         // fixed 0 to 100 range.
                         return {choppiness(p.highs, p.lows, p.closes, period_of(a))};
                     })),
        pane_row("qstick", "QStick", period, "qstick_{period}", "Qstick {period}", 0.15, symmetric_range,
                 {zero_level()}, {histogram("Qstick", "#26a69a", "#ef5350")},
                 computed(open_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // qstick reads opens and closes only, hence open_close.
                         return {qstick(p.opens, p.closes, period_of(a))};
                     })),
        pane_row("linear_regression_slope", "Linear Regression Slope", period, "linreg_slope_{period}",
                 "LinReg Slope {period}", 0.12, symmetric_range, {zero_level()}, {line("Slope", "#2196F3")},
                 from_closes<linear_regression_slope>()),
        pane_row("atr", "Average True Range", period, "atr_{period}", "ATR {period}", 0.12, auto_range, {},
                 {line("ATR", "#FF9800")},
                 computed(high_low_close,
                     [](const PriceColumns& p, Arguments a) -> Lines {
                         // atr reads highs, lows and closes with the period.
                         return {atr(p.highs, p.lows, p.closes, period_of(a))};
                     })),
        pane_row("stddev", "Standard Deviation", period, "stddev_{period}", "StdDev {period}", 0.12, auto_range, {},
                 {line("StdDev", "#9C27B0")}, from_closes<stddev>()),
        pane_row("historical_volatility", "Historical Volatility", period, "hv_{period}", "HV {period}", 0.12,
                 auto_range, {}, {line("HV", "#FF9800")}, from_closes<historical_volatility>()),
        pane_row("ulcer_index", "Ulcer Index", period, "ulcer_{period}", "Ulcer {period}", 0.12, auto_range, {},
                 {line("UI", "#ef5350")}, from_closes<ulcer_index>()),
        pane_row("mass_index", "Mass Index", none, "mass", "Mass Index", 0.15, auto_range,
                 {dashed_level(27, "#ef5350").with_label("Bulge"), dotted_level(26.5, "#787b86")},
                 {line("Mass", "#9C27B0")},
                 computed(high_low,
                     [](const PriceColumns& p, Arguments) -> Lines {
                         // Last row: highs and lows only, one Mass series with a labelled level at
                         // 27 and a dotted one at 26.5.
                         return {mass_index(p.highs, p.lows)};
                     })),
    };
}

}  // namespace

// Built on the first call only; a function-local static is initialized once even when first calls
// overlap, and the span stays valid for the rest of the program.
std::span<const IndicatorDefinition> indicator_catalog() {
    static const std::vector<IndicatorDefinition> catalog = make_catalog();
    // Returned as a span over the static vector, so no rows are copied.
    return catalog;
}

// Linear scan in catalog order; the first row with an equal method wins, and nullptr means no row
// matches.
const IndicatorDefinition* find_indicator(std::string_view method) noexcept {
    for (const IndicatorDefinition& definition : indicator_catalog()) {
        // The pointer refers into the static catalog, so it outlives the call.
        if (definition.method == method) return &definition;
    }
    return nullptr;
}

}  // namespace mirovak::indicators
