"""Gallery: every indicator method on the example daily bars, with the legend
on. Overlays share the price pane a few at a time; oscillators get panes of
their own, four to a chart."""

from common import new_chart, save
from panels import Panels

BARS = 250

# Each chart: a caption and the calls that add its indicators.
AVERAGES = [
    ("Moving averages", [lambda c: c.sma(50, "#FF9800"), lambda c: c.ema(20, "#2196F3"),
                         lambda c: c.wma(20, "#E91E63"), lambda c: c.dema(20, "#4CAF50"),
                         lambda c: c.tema(20, "#00BCD4"), lambda c: c.trima(30, "#FFEB3B")]),
    ("Adaptive averages and VWAP", [lambda c: c.zlema(20, "#FF9800"), lambda c: c.hma(20, "#2196F3"),
                                    lambda c: c.kama(10, "#E91E63"), lambda c: c.mcginley(14, "#4CAF50"),
                                    lambda c: c.linear_regression(30, "#FFEB3B"), lambda c: c.vwap()]),
]

BANDS = [
    ("Bollinger", [lambda c: c.bollinger(20, 2.0)]),
    ("Bollinger filled", [lambda c: c.bollinger_filled(20)]),
    ("Keltner", [lambda c: c.keltner(20)]),
    ("Donchian", [lambda c: c.donchian(20)]),
    ("Envelopes", [lambda c: c.envelopes(20, 5.0)]),
    ("ATR bands", [lambda c: c.atr_bands(20, 2.0)]),
    ("Price channel", [lambda c: c.price_channel(20)]),
    ("Chande Kroll stop", [lambda c: c.chande_kroll_stop()]),
]

TREND = [
    ("Supertrend", [lambda c: c.supertrend(10, 3.0)]),
    ("Parabolic SAR", [lambda c: c.psar()]),
    ("ZigZag", [lambda c: c.zigzag(5.0)]),
    ("Ichimoku", [lambda c: c.ichimoku()]),
    ("Pivot points", [lambda c: c.pivot_points()]),
    ("Volume", [lambda c: c.volume()]),
]

MOMENTUM_A = [
    ("RSI, MACD, stochastics", [lambda c: c.rsi(14), lambda c: c.macd(12, 26, 9), lambda c: c.stochastic(14, 3),
                                lambda c: c.stoch_rsi(14)]),
    ("Williams %R, CCI, CMO, ROC", [lambda c: c.williams_r(14), lambda c: c.cci(20), lambda c: c.cmo(14),
                                    lambda c: c.roc(12)]),
    ("Momentum, TSI, TRIX, Fisher", [lambda c: c.momentum(10), lambda c: c.tsi(25, 13), lambda c: c.trix(15),
                                     lambda c: c.fisher_transform(9)]),
    ("PGO, DPO, RVI, Elder ray", [lambda c: c.pgo(14), lambda c: c.dpo(20), lambda c: c.rvi(10),
                                  lambda c: c.elder_ray(13)]),
]

MOMENTUM_B = [
    ("Awesome, accelerator, ultimate, Connors RSI", [
        lambda c: c.awesome_oscillator(), lambda c: c.accelerator_oscillator(), lambda c: c.ultimate_oscillator(),
        lambda c: c.connors_rsi()]),
    ("SMI ergodic, Schaff, KST, Coppock", [
        lambda c: c.smi_ergodic(), lambda c: c.schaff_trend_cycle(), lambda c: c.kst(), lambda c: c.coppock_curve()]),
    ("Balance of power, MACD (default)", [lambda c: c.balance_of_power(), lambda c: c.macd_default()]),
]

VOLUME = [
    ("OBV, A/D, VPT, NVI", [lambda c: c.obv(), lambda c: c.ad_line(), lambda c: c.vpt(), lambda c: c.nvi()]),
    ("PVI, Chaikin oscillator, CMF", [lambda c: c.pvi(), lambda c: c.chaikin_oscillator(), lambda c: c.cmf(20)]),
    ("MFI, ease of movement, force index", [lambda c: c.mfi(14), lambda c: c.eom(14), lambda c: c.force_index(13)]),
]

STRENGTH = [
    ("ADX, Aroon, Aroon oscillator, Vortex", [lambda c: c.adx(14), lambda c: c.aroon(25),
                                              lambda c: c.aroon_oscillator(25), lambda c: c.vortex(14)]),
    ("Choppiness, Qstick, regression slope, ATR", [lambda c: c.choppiness(14), lambda c: c.qstick(10),
                                                   lambda c: c.linear_regression_slope(20), lambda c: c.atr(14)]),
    ("StdDev, historical volatility, Ulcer, mass index", [lambda c: c.stddev(20), lambda c: c.historical_volatility(20),
                                                          lambda c: c.ulcer_index(14), lambda c: c.mass_index()]),
]

OVERVIEW = [
    ("Bollinger filled, supertrend, volume, RSI and MACD", [
        lambda c: c.bollinger_filled(20), lambda c: c.supertrend(10, 3.0), lambda c: c.volume(),
        lambda c: c.rsi(14), lambda c: c.macd(12, 26, 9)]),
]

PICTURES = [
    ("indicators_overview", OVERVIEW, 1, 1000, 640),
    ("indicators_averages", AVERAGES, 1, 1000, 520),
    ("indicators_bands", BANDS, 2, 800, 420),
    ("indicators_trend", TREND, 2, 800, 420),
    ("indicators_momentum_a", MOMENTUM_A, 2, 900, 820),
    ("indicators_momentum_b", MOMENTUM_B, 2, 900, 820),
    ("indicators_volume", VOLUME, 3, 700, 820),
    ("indicators_strength", STRENGTH, 3, 700, 820),
]


def chart_of(calls, width, height):
    chart, _ = new_chart(BARS, width, height)
    chart.legend(True)
    for call in calls:
        call(chart)
    return chart


def main():
    for name, group, columns, width, height in PICTURES:
        # The legends name every indicator, so the panels go without captions.
        charts = [(None, chart_of(calls, width, height)) for _, calls in group]
        save(Panels(charts, columns), name)


if __name__ == "__main__":
    main()
