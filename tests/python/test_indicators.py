"""The indicator methods of Chart as Python sees them: names, parameters,
docstrings and text signatures, argument conversion, and what they add."""

import math

import pytest

import mirovak_canvas as mc

P = ("period",)
MA = ("period", "color")
NONE = ()

# (method, parameters, docstring) for every indicator method.
METHODS = [
    ("sma", MA, "Simple Moving Average"),
    ("ema", MA, "Exponential Moving Average"),
    ("wma", MA, "Weighted Moving Average"),
    ("dema", MA, "Double Exponential Moving Average"),
    ("tema", MA, "Triple Exponential Moving Average"),
    ("trima", MA, "Triangular Moving Average"),
    ("zlema", MA, "Zero Lag EMA"),
    ("hma", MA, "Hull Moving Average"),
    ("kama", MA, "Kaufman Adaptive Moving Average"),
    ("mcginley", MA, "McGinley Dynamic"),
    ("linear_regression", MA, "Linear Regression"),
    ("rsi", P, "Relative Strength Index"),
    ("macd", ("fast", "slow", "signal"), "MACD"),
    ("macd_default", NONE, "MACD with default settings (12, 26, 9)"),
    ("stochastic", ("k", "d"), "Stochastic Oscillator"),
    ("stoch_rsi", P, "Stochastic RSI"),
    ("williams_r", P, "Williams %R"),
    ("cci", P, "Commodity Channel Index"),
    ("cmo", P, "Chande Momentum Oscillator"),
    ("roc", P, "Rate of Change"),
    ("momentum", P, "Momentum"),
    ("tsi", ("r", "s"), "True Strength Index"),
    ("trix", P, "TRIX"),
    ("fisher_transform", P, "Fisher Transform"),
    ("pgo", P, "Pretty Good Oscillator"),
    ("dpo", P, "Detrended Price Oscillator"),
    ("rvi", P, "Relative Vigor Index"),
    ("elder_ray", P, "Elder Ray"),
    ("awesome_oscillator", NONE, "Awesome Oscillator"),
    ("accelerator_oscillator", NONE, "Accelerator Oscillator"),
    ("ultimate_oscillator", NONE, "Ultimate Oscillator"),
    ("connors_rsi", NONE, "Connors RSI"),
    ("smi_ergodic", NONE, "SMI Ergodic"),
    ("schaff_trend_cycle", NONE, "Schaff Trend Cycle"),
    ("kst", NONE, "Know Sure Thing"),
    ("coppock_curve", NONE, "Coppock Curve"),
    ("balance_of_power", NONE, "Balance of Power"),
    ("bollinger", ("period", "multiplier"), "Bollinger Bands"),
    ("bollinger_filled", P, "Bollinger Bands with filled cloud"),
    ("keltner", P, "Keltner Channel"),
    ("donchian", P, "Donchian Channel"),
    ("envelopes", ("period", "percent"), "Envelopes"),
    ("atr_bands", ("period", "multiplier"), "ATR Bands"),
    ("price_channel", P, "Price Channel"),
    ("supertrend", ("period", "multiplier"), "Supertrend"),
    ("zigzag", ("deviation",), "ZigZag"),
    ("psar", NONE, "Parabolic SAR"),
    ("ichimoku", NONE, "Ichimoku Cloud"),
    ("pivot_points", NONE, "Pivot Points"),
    ("chande_kroll_stop", NONE, "Chande Kroll Stop"),
    ("obv", NONE, "On Balance Volume"),
    ("ad_line", NONE, "Accumulation/Distribution Line"),
    ("vpt", NONE, "Volume Price Trend"),
    ("nvi", NONE, "Negative Volume Index"),
    ("pvi", NONE, "Positive Volume Index"),
    ("vwap", NONE, "VWAP"),
    ("chaikin_oscillator", NONE, "Chaikin Oscillator"),
    ("cmf", P, "Chaikin Money Flow"),
    ("mfi", P, "Money Flow Index"),
    ("eom", P, "Ease of Movement"),
    ("force_index", P, "Force Index"),
    ("adx", P, "Average Directional Index"),
    ("aroon", P, "Aroon"),
    ("aroon_oscillator", P, "Aroon Oscillator"),
    ("vortex", P, "Vortex Indicator"),
    ("choppiness", P, "Choppiness Index"),
    ("qstick", P, "QStick"),
    ("linear_regression_slope", P, "Linear Regression Slope"),
    ("atr", P, "Average True Range"),
    ("stddev", P, "Standard Deviation"),
    ("historical_volatility", P, "Historical Volatility"),
    ("ulcer_index", P, "Ulcer Index"),
    ("mass_index", NONE, "Mass Index"),
]

COMPUTING = {"sma", "ema", "rsi", "macd", "bollinger"}
OVERLAYS = {m for m, params, _ in METHODS if params == MA} | {
    "bollinger", "bollinger_filled", "keltner", "donchian", "envelopes", "atr_bands", "price_channel",
    "supertrend", "zigzag", "psar", "ichimoku", "pivot_points", "chande_kroll_stop", "vwap"}

SAMPLE = {"color": "#123456", "multiplier": 2.0, "percent": 2.5, "deviation": 5.0}


def sample_arguments(parameters, integer=3):
    return [SAMPLE.get(name, integer) for name in parameters]


def make_bars(closes):
    return [mc.Bar(60 * i, c, c + 1.0, c - 1.0, c, 1000.0 + i) for i, c in enumerate(closes)]


@pytest.fixture
def chart():
    chart = mc.Chart(800, 600)
    chart.bars(make_bars([100.0 + 5.0 * math.sin(i / 3.0) for i in range(40)]))
    return chart


def test_there_are_73_methods():
    assert len(METHODS) == 73 == len({m for m, _, _ in METHODS})


@pytest.mark.parametrize("method, parameters, doc", METHODS)
def test_signature_and_docstring(method, parameters, doc):
    function = getattr(mc.Chart, method)
    assert function.__doc__ == doc
    assert function.__text_signature__ == "(" + ", ".join(("$self",) + parameters) + ")"


@pytest.mark.parametrize("method, parameters, doc", METHODS)
def test_arguments_by_position_and_keyword(method, parameters, doc, chart):
    arguments = sample_arguments(parameters)
    before = chart.render_svg()
    assert getattr(chart, method)(*arguments) is None
    after_positional = chart.render_svg()
    assert getattr(chart, method)(**dict(zip(parameters, arguments))) is None
    if method not in OVERLAYS:
        # A pane of its own changes the layout; the second call adds another.
        assert after_positional != before
        assert chart.render_svg() != after_positional


@pytest.mark.parametrize("method, parameters, doc", [row for row in METHODS if row[1]])
def test_every_parameter_is_required(method, parameters, doc, chart):
    with pytest.raises(TypeError):
        getattr(chart, method)(*sample_arguments(parameters)[:-1])


@pytest.mark.parametrize(
    "call, error, argument",
    [
        (lambda c: c.sma(-1, "#fff"), OverflowError, "period"),
        (lambda c: c.sma(2**64, "#fff"), OverflowError, "period"),
        (lambda c: c.sma(20.0, "#fff"), TypeError, "period"),
        (lambda c: c.sma("20", "#fff"), TypeError, "period"),
        (lambda c: c.wma(20, 0xFFFFFF), TypeError, "color"),
        (lambda c: c.ema(20, None), TypeError, "color"),
        (lambda c: c.bollinger(20, "2"), TypeError, "multiplier"),
        (lambda c: c.zigzag(None), TypeError, "deviation"),
        (lambda c: c.macd(12, -26, 9), OverflowError, "slow"),
        (lambda c: c.stochastic(14, 3.5), TypeError, "d"),
        (lambda c: c.tsi(r=25, s=-1), OverflowError, "s"),
        # Arguments are converted in parameter order: the first bad one is named.
        (lambda c: c.sma(-1, 5), OverflowError, "period"),
        (lambda c: c.adx(-5), OverflowError, "period"),
    ],
)
def test_conversion_errors_name_the_argument_and_change_nothing(call, error, argument, chart):
    chart.rsi(14)
    before = chart.render_svg()
    with pytest.raises(error, match=argument):
        call(chart)
    assert chart.render_svg() == before
    chart.momentum(10)  # still usable
    assert chart.render_svg() != before


def test_floats_accept_integers(chart):
    chart.bollinger(20, 2)
    chart.envelopes(20, 3)
    chart.zigzag(5)


def test_computing_methods_add_nothing_for_period_zero(chart):
    before = chart.render_svg()
    chart.sma(0, "#ff0000")
    chart.ema(0, "#ff0000")
    chart.rsi(0)
    chart.bollinger(0, 2.0)
    for periods in [(0, 26, 9), (12, 0, 9), (12, 26, 0), (0, 0, 0)]:
        chart.macd(*periods)
    assert chart.render_svg() == before


def test_computing_methods_add_nothing_without_bars_but_registering_ones_do():
    chart = mc.Chart(800, 600)
    chart.sma(5, "#ff0000")
    chart.rsi(14)
    chart.macd(12, 26, 9)
    chart.bollinger(20, 2.0)
    chart.adx(14)
    chart.macd_default()
    # Bars given afterwards: only the two registering panes are there.
    chart.bars(make_bars([100.0 + i for i in range(30)]))
    reference = mc.Chart(800, 600)
    reference.adx(14)
    reference.macd_default()
    reference.bars(make_bars([100.0 + i for i in range(30)]))
    assert chart.render_svg() == reference.render_svg()


def test_huge_periods_do_not_fail(chart):
    huge = 2**64 - 1
    chart.sma(huge, "#ff0000")
    chart.ema(huge, "#ff0000")
    chart.rsi(huge)
    chart.bollinger(huge, 2.0)
    chart.macd(huge, huge, huge)
    chart.macd(1, 2, huge)
    chart.stochastic(huge, huge)
    assert chart.render_svg().startswith("<?xml")
