#include "mirovak/indicators/catalog.hpp"

#include <string>

#include "mirovak/indicators/bands.hpp"
#include "mirovak/indicators/momentum.hpp"
#include "mirovak/indicators/moving_average.hpp"

namespace mirovak::indicators {

namespace {

// Computations: adapt the row's arguments to the pure functions.

std::vector<Series> compute_sma(const PriceColumns& prices, std::span<const IndicatorArgument> arguments) {
    return {sma(prices.closes, integer_argument(arguments, 0))};
}

std::vector<Series> compute_ema(const PriceColumns& prices, std::span<const IndicatorArgument> arguments) {
    return {calculate_ema(prices.closes, integer_argument(arguments, 0))};
}

std::vector<Series> compute_rsi(const PriceColumns& prices, std::span<const IndicatorArgument> arguments) {
    return {rsi(prices.closes, integer_argument(arguments, 0))};
}

std::vector<Series> compute_macd(const PriceColumns& prices, std::span<const IndicatorArgument> arguments) {
    MacdSeries lines = macd(prices.closes, integer_argument(arguments, 0), integer_argument(arguments, 1),
                            integer_argument(arguments, 2));
    return {std::move(lines.macd), std::move(lines.signal), std::move(lines.histogram)};
}

std::vector<Series> compute_bollinger(const PriceColumns& prices,
                                      std::span<const IndicatorArgument> arguments) {
    BandSeries bands = bollinger(prices.closes, integer_argument(arguments, 0), float_argument(arguments, 1));
    return {std::move(bands.middle), std::move(bands.upper), std::move(bands.lower)};
}

// Parameters.

constexpr IndicatorParameter integer(std::string_view name) { return {name, ParameterKind::Integer}; }
constexpr IndicatorParameter real(std::string_view name) { return {name, ParameterKind::Float}; }
constexpr IndicatorParameter text(std::string_view name) { return {name, ParameterKind::Text}; }

// Placements and range modes.

const IndicatorPlacement overlay = OverlayPlacement{};
IndicatorPlacement pane(double ratio) { return SeparatePanePlacement{ratio}; }
const IndicatorRangeMode price_range = PriceRange{};
const IndicatorRangeMode auto_range = AutoRange{};
const IndicatorRangeMode symmetric_range = SymmetricRange{};
IndicatorRangeMode fixed_range(double min, double max) { return FixedRange{min, max}; }

// Levels.

IndicatorLevel dashed_level(double value, std::string color) {
    return IndicatorLevel::make(std::move(color), value);
}
IndicatorLevel dotted_level(double value, std::string color) {
    return IndicatorLevel::make(std::move(color), value).dotted();
}
IndicatorLevel zero_level() { return dotted_level(0.0, "#787b86"); }
IndicatorLevel thin_solid_level(double value, std::string color) {
    IndicatorLevel level = IndicatorLevel::make(std::move(color), value).solid();
    level.width = 0.5;
    return level;
}

// Vectors.

IndicatorVector line(std::string name, std::string color, double width = 1.0) {
    return IndicatorVector::make(std::move(name), VectorStyle::line(std::move(color), width));
}
IndicatorVector dashed(std::string name, std::string color) {
    return IndicatorVector::make(std::move(name), VectorStyle::dashed(std::move(color)));
}
IndicatorVector histogram(std::string name) {
    return IndicatorVector::make(std::move(name), VectorStyle::histogram());
}
IndicatorVector histogram(std::string name, std::string up, std::string down) {
    return IndicatorVector::make(std::move(name), VectorStyle::histogram_colored(std::move(up), std::move(down)));
}
// Filled between itself and the vector named `fill_to`.
IndicatorVector cloud(std::string name, std::string first, std::string second, std::string fill_to) {
    return IndicatorVector::make(std::move(name),
                                 VectorStyle::cloud(std::move(first), std::move(second), std::move(fill_to)));
}
// A level that holds for a session: flat per session, no joins between sessions.
IndicatorVector session_level(std::string name, std::string color, bool dashed) {
    return IndicatorVector::make(std::move(name), VectorStyle::stepped(std::move(color), 1.0, dashed));
}
IndicatorVector dots(std::string name, std::string color, double radius) {
    return IndicatorVector::make(std::move(name), VectorStyle::dots(std::move(color), radius, true));
}
// A data-only vector: carries values for other uses and is not drawn.
IndicatorVector hidden(std::string name) {
    IndicatorVector vector = IndicatorVector::make(std::move(name), VectorStyle::hidden());
    vector.visible = false;
    return vector;
}

// The moving averages share everything but their texts, width and computation.
IndicatorDefinition moving_average(std::string_view method, std::string_view docstring, std::string_view id,
                                   std::string_view name, std::string vector_name, double width,
                                   ComputeFunction compute = nullptr) {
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
                             ComputeFunction compute = nullptr) {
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
                                ComputeFunction compute = nullptr) {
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
    return {line("MACD", "#2196F3"), line("Signal", "#FF9800"), histogram("Histogram")};
}

std::vector<IndicatorDefinition> make_catalog() {
    const std::vector<IndicatorParameter> none;
    const std::vector<IndicatorParameter> period{integer("period")};
    const std::vector<IndicatorLevel> overbought_80{dashed_level(80, "#ef5350"), dashed_level(20, "#26a69a")};
    const std::vector<IndicatorVector> stochastic_lines{line("%K", "#2196F3"), line("%D", "#FF9800")};

    return {
        // Moving averages.
        moving_average("sma", "Simple Moving Average", "sma_{period}", "SMA {period}", "SMA", 1.0, compute_sma),
        moving_average("ema", "Exponential Moving Average", "ema_{period}", "EMA {period}", "EMA", 1.0, compute_ema),
        moving_average("wma", "Weighted Moving Average", "wma_{period}", "WMA {period}", "WMA", 1.0),
        moving_average("dema", "Double Exponential Moving Average", "dema_{period}", "DEMA {period}", "DEMA", 1.0),
        moving_average("tema", "Triple Exponential Moving Average", "tema_{period}", "TEMA {period}", "TEMA", 1.0),
        moving_average("trima", "Triangular Moving Average", "trima_{period}", "TRIMA {period}", "TRIMA", 1.0),
        moving_average("zlema", "Zero Lag EMA", "zlema_{period}", "ZLEMA {period}", "ZLEMA", 1.0),
        moving_average("hma", "Hull Moving Average", "hma_{period}", "HMA {period}", "HMA", 1.5),
        moving_average("kama", "Kaufman Adaptive Moving Average", "kama_{period}", "KAMA {period}", "KAMA", 1.5),
        moving_average("mcginley", "McGinley Dynamic", "mcginley_{period}", "McGinley {period}", "MD", 1.5),
        moving_average("linear_regression", "Linear Regression", "linreg_{period}", "LinReg {period}", "LinReg", 1.5),

        // Momentum oscillators.
        pane_row("rsi", "Relative Strength Index", period, "rsi_{period}", "RSI {period}", 0.15,
                 fixed_range(0, 100),
                 {thin_solid_level(70, "#ef535060").with_label("Overbought"),
                  thin_solid_level(30, "#26a69a60").with_label("Oversold"), thin_solid_level(50, "#787b8640")},
                 {line("RSI", "#9C27B0")}, compute_rsi),
        pane_row("macd", "MACD", {integer("fast"), integer("slow"), integer("signal")}, "macd_{fast}_{slow}",
                 "MACD ({fast},{slow},{signal})", 0.2, symmetric_range, {zero_level()}, macd_vectors(),
                 compute_macd),
        pane_row("macd_default", "MACD with default settings (12, 26, 9)", none, "macd", "MACD (12,26,9)", 0.2,
                 symmetric_range, {zero_level()}, macd_vectors()),
        pane_row("stochastic", "Stochastic Oscillator", {integer("k"), integer("d")}, "stoch_{k}_{d}",
                 "Stoch ({k},{d})", 0.15, fixed_range(0, 100), overbought_80, stochastic_lines),
        pane_row("stoch_rsi", "Stochastic RSI", period, "stoch_rsi_{period}", "Stoch RSI {period}", 0.15,
                 fixed_range(0, 100), overbought_80, stochastic_lines),
        pane_row("williams_r", "Williams %R", period, "williams_r_{period}", "Williams %R {period}", 0.15,
                 fixed_range(-100, 0), {dashed_level(-20, "#ef5350"), dashed_level(-80, "#26a69a")},
                 {line("%R", "#9C27B0")}),
        pane_row("cci", "Commodity Channel Index", period, "cci_{period}", "CCI {period}", 0.15, symmetric_range,
                 {dashed_level(100, "#ef5350"), dashed_level(-100, "#26a69a"), zero_level()},
                 {line("CCI", "#2196F3")}),
        pane_row("cmo", "Chande Momentum Oscillator", period, "cmo_{period}", "CMO {period}", 0.15,
                 fixed_range(-100, 100), {dashed_level(50, "#ef5350"), dashed_level(-50, "#26a69a"), zero_level()},
                 {line("CMO", "#9C27B0")}),
        pane_row("roc", "Rate of Change", period, "roc_{period}", "ROC {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("ROC", "#FF9800")}),
        pane_row("momentum", "Momentum", period, "momentum_{period}", "Momentum {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("Mom", "#2196F3")}),
        pane_row("tsi", "True Strength Index", {integer("r"), integer("s")}, "tsi_{r}_{s}", "TSI ({r},{s})", 0.15,
                 fixed_range(-100, 100), {dashed_level(25, "#ef5350"), dashed_level(-25, "#26a69a"), zero_level()},
                 {line("TSI", "#9C27B0"), line("Signal", "#FF9800")}),
        pane_row("trix", "TRIX", period, "trix_{period}", "TRIX {period}", 0.15, symmetric_range, {zero_level()},
                 {line("TRIX", "#9C27B0"), line("Signal", "#FF9800")}),
        pane_row("fisher_transform", "Fisher Transform", period, "fisher_{period}", "Fisher {period}", 0.15,
                 symmetric_range, {zero_level()}, {line("Fisher", "#E91E63"), line("Signal", "#9C27B0")}),
        pane_row("pgo", "Pretty Good Oscillator", period, "pgo_{period}", "PGO {period}", 0.15, symmetric_range,
                 {dashed_level(3, "#ef5350"), dashed_level(-3, "#26a69a"), zero_level()}, {line("PGO", "#2196F3")}),
        pane_row("dpo", "Detrended Price Oscillator", period, "dpo_{period}", "DPO {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("DPO", "#2196F3")}),
        pane_row("rvi", "Relative Vigor Index", period, "rvi_{period}", "RVI {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("RVI", "#26a69a"), line("Signal", "#ef5350")}),
        pane_row("elder_ray", "Elder Ray", period, "elder_ray_{period}", "Elder-Ray {period}", 0.15, symmetric_range,
                 {zero_level()},
                 {histogram("Bull", "#26a69a", "#26a69a80"), histogram("Bear", "#ef535080", "#ef5350")}),
        pane_row("awesome_oscillator", "Awesome Oscillator", none, "ao", "Awesome Oscillator", 0.15, symmetric_range,
                 {zero_level()}, {histogram("AO")}),
        pane_row("accelerator_oscillator", "Accelerator Oscillator", none, "ac", "Accelerator Oscillator", 0.15,
                 symmetric_range, {zero_level()}, {histogram("AC")}),
        pane_row("ultimate_oscillator", "Ultimate Oscillator", none, "uo", "Ultimate Oscillator", 0.15,
                 fixed_range(0, 100),
                 {dashed_level(70, "#ef5350"), dashed_level(30, "#26a69a"), dotted_level(50, "#787b86")},
                 {line("UO", "#2196F3")}),
        pane_row("connors_rsi", "Connors RSI", none, "crsi", "Connors RSI", 0.15, fixed_range(0, 100),
                 {dashed_level(90, "#ef5350"), dashed_level(10, "#26a69a"), dotted_level(50, "#787b86")},
                 {line("CRSI", "#9C27B0", 1.5)}),
        pane_row("smi_ergodic", "SMI Ergodic", none, "smi", "SMI Ergodic", 0.15, symmetric_range, {zero_level()},
                 {line("SMI", "#2196F3"), line("Signal", "#FF9800")}),
        pane_row("schaff_trend_cycle", "Schaff Trend Cycle", none, "stc", "Schaff Trend Cycle", 0.15,
                 fixed_range(0, 100), {dashed_level(75, "#ef5350"), dashed_level(25, "#26a69a")},
                 {line("STC", "#9C27B0", 1.5)}),
        pane_row("kst", "Know Sure Thing", none, "kst", "KST", 0.15, symmetric_range, {zero_level()},
                 {line("KST", "#2196F3"), line("Signal", "#FF9800")}),
        pane_row("coppock_curve", "Coppock Curve", none, "coppock", "Coppock Curve", 0.15, symmetric_range,
                 {zero_level()}, {line("Coppock", "#2196F3", 1.5)}),
        pane_row("balance_of_power", "Balance of Power", none, "bop", "Balance of Power", 0.15, fixed_range(-1, 1),
                 {zero_level()}, {histogram("BoP")}),

        // Bands, channels and trend overlays.
        overlay_row("bollinger", "Bollinger Bands", {integer("period"), real("multiplier")}, "bb_{period}",
                    "BB {period}",
                    {line("Middle", "#2196F3"), line("Upper", "#2196F380"), line("Lower", "#2196F380")},
                    compute_bollinger),
        overlay_row("bollinger_filled", "Bollinger Bands with filled cloud", period, "bb_filled_{period}",
                    "BB {period}",
                    {line("Middle", "#2196F3"), cloud("Upper", "#2196F320", "#2196F320", "Lower"),
                     line("Lower", "#2196F380")}),
        overlay_row("keltner", "Keltner Channel", period, "keltner_{period}", "Keltner {period}",
                    {line("Middle", "#FF9800"), line("Upper", "#FF980080"), line("Lower", "#FF980080")}),
        overlay_row("donchian", "Donchian Channel", period, "donchian_{period}", "Donchian {period}",
                    {line("Upper", "#4CAF50"), line("Lower", "#F44336")}),
        overlay_row("envelopes", "Envelopes", {integer("period"), real("percent")}, "env_{period}",
                    "Env ({period}, {percent}%)",
                    {line("Middle", "#2196F3"), dashed("Upper", "#2196F380"), dashed("Lower", "#2196F380")}),
        overlay_row("atr_bands", "ATR Bands", {integer("period"), real("multiplier")}, "atr_bands_{period}",
                    "ATR Bands ({period}, {multiplier})",
                    {line("Middle", "#FF9800"), line("Upper", "#FF980080"), line("Lower", "#FF980080")}),
        overlay_row("price_channel", "Price Channel", period, "pc_{period}", "Price Ch {period}",
                    {line("Upper", "#26a69a"), line("Lower", "#ef5350")}),
        overlay_row("supertrend", "Supertrend", {integer("period"), real("multiplier")}, "supertrend_{period}",
                    "Supertrend ({period}, {multiplier})", {line("Supertrend", "#2196F3", 2.0), hidden("Direction")}),
        overlay_row("zigzag", "ZigZag", {real("deviation")}, "zigzag", "ZigZag {deviation}%",
                    {line("ZigZag", "#FF9800", 2.0)}),
        overlay_row("psar", "Parabolic SAR", none, "psar", "Parabolic SAR", {dots("SAR", "#FF9800", 2.0)}),
        overlay_row("ichimoku", "Ichimoku Cloud", none, "ichimoku", "Ichimoku",
                    {line("Tenkan", "#2196F3"), line("Kijun", "#ef5350"), line("Senkou A", "#26a69a80"),
                     cloud("Senkou B", "#26a69a20", "#ef535020", "Senkou A"), line("Chikou", "#9C27B080")}),
        overlay_row("pivot_points", "Pivot Points", none, "pp", "Pivot Points",
                    {session_level("PP", "#787b86", false), session_level("R1", "#ef5350", true),
                     session_level("R2", "#ef5350", true), session_level("R3", "#ef5350", true),
                     session_level("S1", "#26a69a", true), session_level("S2", "#26a69a", true),
                     session_level("S3", "#26a69a", true)}),
        overlay_row("chande_kroll_stop", "Chande Kroll Stop", none, "cks", "Chande Kroll Stop",
                    {dashed("Stop Long", "#26a69a"), dashed("Stop Short", "#ef5350")}),

        // Volume indicators.
        pane_row("obv", "On Balance Volume", none, "obv", "OBV", 0.12, auto_range, {}, {line("OBV", "#2196F3")}),
        pane_row("ad_line", "Accumulation/Distribution Line", none, "ad", "A/D Line", 0.12, auto_range, {},
                 {line("A/D", "#FF9800")}),
        pane_row("vpt", "Volume Price Trend", none, "vpt", "VPT", 0.12, auto_range, {}, {line("VPT", "#9C27B0")}),
        pane_row("nvi", "Negative Volume Index", none, "nvi", "NVI", 0.12, auto_range, {}, {line("NVI", "#ef5350")}),
        pane_row("pvi", "Positive Volume Index", none, "pvi", "PVI", 0.12, auto_range, {}, {line("PVI", "#26a69a")}),
        overlay_row("vwap", "VWAP", none, "vwap", "VWAP", {line("VWAP", "#FF9800", 1.5)}),
        pane_row("chaikin_oscillator", "Chaikin Oscillator", none, "cho", "Chaikin Oscillator", 0.15,
                 symmetric_range, {zero_level()}, {line("CO", "#2196F3")}),
        pane_row("cmf", "Chaikin Money Flow", period, "cmf_{period}", "CMF {period}", 0.15, fixed_range(-1, 1),
                 {zero_level()}, {line("CMF", "#26a69a")}),
        pane_row("mfi", "Money Flow Index", period, "mfi_{period}", "MFI {period}", 0.15, fixed_range(0, 100),
                 {dashed_level(80, "#ef5350").with_label("Overbought"),
                  dashed_level(20, "#26a69a").with_label("Oversold")},
                 {line("MFI", "#9C27B0")}),
        pane_row("eom", "Ease of Movement", period, "eom_{period}", "EOM {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("EOM", "#4CAF50")}),
        pane_row("force_index", "Force Index", period, "fi_{period}", "Force {period}", 0.15, symmetric_range,
                 {zero_level()}, {line("Force", "#E91E63")}),

        // Trend strength and volatility.
        pane_row("adx", "Average Directional Index", period, "adx_{period}", "ADX {period}", 0.15,
                 fixed_range(0, 100), {dotted_level(25, "#787b86")},
                 {line("ADX", "#9C27B0", 2.0), line("+DI", "#26a69a"), line("-DI", "#ef5350")}),
        pane_row("aroon", "Aroon", period, "aroon_{period}", "Aroon {period}", 0.15, fixed_range(0, 100),
                 {dotted_level(70, "#787b86"), dotted_level(30, "#787b86")},
                 {line("Up", "#26a69a"), line("Down", "#ef5350")}),
        pane_row("aroon_oscillator", "Aroon Oscillator", period, "aroon_osc_{period}", "Aroon Osc {period}", 0.15,
                 fixed_range(-100, 100), {zero_level()}, {line("AO", "#2196F3")}),
        pane_row("vortex", "Vortex Indicator", period, "vortex_{period}", "Vortex {period}", 0.15, auto_range,
                 {dotted_level(1, "#787b86")}, {line("VI+", "#26a69a"), line("VI-", "#ef5350")}),
        pane_row("choppiness", "Choppiness Index", period, "chop_{period}", "Choppiness {period}", 0.15,
                 fixed_range(0, 100),
                 {dashed_level(61.8, "#ef5350").with_label("Choppy"),
                  dashed_level(38.2, "#26a69a").with_label("Trending")},
                 {line("CHOP", "#2196F3")}),
        pane_row("qstick", "QStick", period, "qstick_{period}", "Qstick {period}", 0.15, symmetric_range,
                 {zero_level()}, {histogram("Qstick", "#26a69a", "#ef5350")}),
        pane_row("linear_regression_slope", "Linear Regression Slope", period, "linreg_slope_{period}",
                 "LinReg Slope {period}", 0.12, symmetric_range, {zero_level()}, {line("Slope", "#2196F3")}),
        pane_row("atr", "Average True Range", period, "atr_{period}", "ATR {period}", 0.12, auto_range, {},
                 {line("ATR", "#FF9800")}),
        pane_row("stddev", "Standard Deviation", period, "stddev_{period}", "StdDev {period}", 0.12, auto_range, {},
                 {line("StdDev", "#9C27B0")}),
        pane_row("historical_volatility", "Historical Volatility", period, "hv_{period}", "HV {period}", 0.12,
                 auto_range, {}, {line("HV", "#FF9800")}),
        pane_row("ulcer_index", "Ulcer Index", period, "ulcer_{period}", "Ulcer {period}", 0.12, auto_range, {},
                 {line("UI", "#ef5350")}),
        pane_row("mass_index", "Mass Index", none, "mass", "Mass Index", 0.15, auto_range,
                 {dashed_level(27, "#ef5350").with_label("Bulge"), dotted_level(26.5, "#787b86")},
                 {line("Mass", "#9C27B0")}),
    };
}

}  // namespace

std::span<const IndicatorDefinition> indicator_catalog() {
    static const std::vector<IndicatorDefinition> catalog = make_catalog();
    return catalog;
}

const IndicatorDefinition* find_indicator(std::string_view method) noexcept {
    for (const IndicatorDefinition& definition : indicator_catalog()) {
        if (definition.method == method) return &definition;
    }
    return nullptr;
}

}  // namespace mirovak::indicators
