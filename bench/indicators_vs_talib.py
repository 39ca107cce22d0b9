"""Times every indicator on 1M bars: the mirovak_canvas.indicators function,
the Chart method, and in the same run the TA-Lib equivalent where there is one.

Usage: PYTHONPATH=build python3 bench/indicators_vs_talib.py [BARS]
Prints one row per indicator (best of a few runs, milliseconds) and the ratio
function / TA-Lib, then the totals.
"""

import inspect
import sys
import time

import numpy as np

import mirovak_canvas as mc
from mirovak_canvas import indicators

try:
    import talib
except ImportError:  # the benchmark still times ours
    talib = None


# TA-Lib compositions of indicators TA-Lib has no single call for.
def bands(middle, width):
    return middle, middle + width, middle - width


def envelopes(middle, fraction):
    return middle, middle * (1 + fraction), middle * (1 - fraction)


def ichimoku(h, l, c):
    def mid(p):
        return (talib.MAX(h, p) + talib.MIN(l, p)) / 2

    return mid(9), mid(26), (mid(9) + mid(26)) / 2, mid(52), c


def vortex(h, l, c, p):
    ranges = talib.SUM(talib.TRANGE(h, l, c), p)
    plus = np.abs(h - np.concatenate([[np.nan], l[:-1]]))
    minus = np.abs(l - np.concatenate([[np.nan], h[:-1]]))
    return talib.SUM(plus, p) / ranges, talib.SUM(minus, p) / ranges

P = {"period": 14}

# function: (parameters, TA-Lib equivalent taking (o, h, l, c, v) or None)
CASES = {
    "sma": ({"period": 20}, lambda o, h, l, c, v: talib.SMA(c, 20)),
    "ema": ({"period": 20}, lambda o, h, l, c, v: talib.EMA(c, 20)),
    "wma": (P, lambda o, h, l, c, v: talib.WMA(c, 14)),
    "dema": (P, lambda o, h, l, c, v: talib.DEMA(c, 14)),
    "tema": (P, lambda o, h, l, c, v: talib.TEMA(c, 14)),
    "trima": (P, lambda o, h, l, c, v: talib.TRIMA(c, 14)),
    "zlema": (P, None),
    "hma": (P, None),
    "kama": (P, lambda o, h, l, c, v: talib.KAMA(c, 14)),
    "mcginley": (P, None),
    "linear_regression": (P, lambda o, h, l, c, v: talib.LINEARREG(c, 14)),
    "rsi": (P, lambda o, h, l, c, v: talib.RSI(c, 14)),
    "macd": ({"fast": 12, "slow": 26, "signal": 9}, lambda o, h, l, c, v: talib.MACD(c, 12, 26, 9)),
    "macd_default": ({}, lambda o, h, l, c, v: talib.MACD(c, 12, 26, 9)),
    "stochastic": ({"k": 14, "d": 3}, lambda o, h, l, c, v: talib.STOCHF(h, l, c, 14, 3, 0)),
    "stoch_rsi": (P, lambda o, h, l, c, v: talib.STOCHRSI(c, 14, 14, 3, 0)),
    "williams_r": (P, lambda o, h, l, c, v: talib.WILLR(h, l, c, 14)),
    "cci": (P, lambda o, h, l, c, v: talib.CCI(h, l, c, 14)),
    "cmo": (P, lambda o, h, l, c, v: talib.CMO(c, 14)),
    "roc": (P, lambda o, h, l, c, v: talib.ROC(c, 14)),
    "momentum": (P, lambda o, h, l, c, v: talib.MOM(c, 14)),
    "tsi": ({"r": 25, "s": 13}, None),
    "trix": (P, lambda o, h, l, c, v: talib.TRIX(c, 14)),
    "fisher_transform": ({"period": 9}, None),
    "pgo": (P, None),
    "dpo": ({"period": 20}, None),
    "rvi": ({"period": 10}, None),
    "elder_ray": ({"period": 13}, None),
    "awesome_oscillator": ({}, None),
    "accelerator_oscillator": ({}, None),
    "ultimate_oscillator": ({}, lambda o, h, l, c, v: talib.ULTOSC(h, l, c, 7, 14, 28)),
    "connors_rsi": ({}, None),
    "smi_ergodic": ({}, None),
    "schaff_trend_cycle": ({}, None),
    "kst": ({}, None),
    "coppock_curve": ({}, None),
    "balance_of_power": ({}, lambda o, h, l, c, v: talib.BOP(o, h, l, c)),
    "bollinger": ({"period": 20, "multiplier": 2.0}, lambda o, h, l, c, v: talib.BBANDS(c, 20, 2, 2, 0)),
    "bollinger_filled": ({"period": 20}, lambda o, h, l, c, v: talib.BBANDS(c, 20, 2, 2, 0)),
    "keltner": ({"period": 20}, lambda o, h, l, c, v: bands(talib.EMA(c, 20), 2 * talib.ATR(h, l, c, 20))),
    "donchian": ({"period": 20}, lambda o, h, l, c, v: (talib.MAX(h, 20), talib.MIN(l, 20))),
    "envelopes": ({"period": 20, "percent": 2.5}, lambda o, h, l, c, v: envelopes(talib.SMA(c, 20), 0.025)),
    "atr_bands": ({"period": 14, "multiplier": 2.0},
                  lambda o, h, l, c, v: bands(talib.SMA(c, 14), 2 * talib.ATR(h, l, c, 14))),
    "price_channel": ({"period": 20}, lambda o, h, l, c, v: (talib.MAX(h, 20), talib.MIN(l, 20))),
    "supertrend": ({"period": 10, "multiplier": 3.0}, None),
    "zigzag": ({"deviation": 5.0}, None),
    "psar": ({}, lambda o, h, l, c, v: talib.SAR(h, l, 0.02, 0.2)),
    "ichimoku": ({}, lambda o, h, l, c, v: ichimoku(h, l, c)),
    "pivot_points": ({}, None),
    "chande_kroll_stop": ({}, lambda o, h, l, c, v: (talib.MAX(talib.MAX(h, 10) - talib.ATR(h, l, c, 10), 9),
                                                     talib.MIN(talib.MIN(l, 10) + talib.ATR(h, l, c, 10), 9))),
    "obv": ({}, lambda o, h, l, c, v: talib.OBV(c, v)),
    "ad_line": ({}, lambda o, h, l, c, v: talib.AD(h, l, c, v)),
    "vpt": ({}, None),
    "nvi": ({}, None),
    "pvi": ({}, None),
    "vwap": ({}, None),
    "chaikin_oscillator": ({}, lambda o, h, l, c, v: talib.ADOSC(h, l, c, v, 3, 10)),
    "cmf": ({"period": 20}, lambda o, h, l, c, v: talib.SUM(((c - l) - (h - c)) / (h - l) * v, 20) / talib.SUM(v, 20)),
    "mfi": (P, lambda o, h, l, c, v: talib.MFI(h, l, c, v, 14)),
    "eom": (P, lambda o, h, l, c, v: talib.SMA(np.diff(talib.MEDPRICE(h, l), prepend=np.nan) * (h - l) * 1e8 / v, 14)),
    "force_index": ({"period": 13}, lambda o, h, l, c, v: talib.EMA(np.diff(c, prepend=np.nan) * v, 13)),
    "adx": (P, lambda o, h, l, c, v: (talib.ADX(h, l, c, 14), talib.PLUS_DI(h, l, c, 14), talib.MINUS_DI(h, l, c, 14))),
    "aroon": (P, lambda o, h, l, c, v: talib.AROON(h, l, 14)),
    "aroon_oscillator": (P, lambda o, h, l, c, v: talib.AROONOSC(h, l, 14)),
    "vortex": (P, lambda o, h, l, c, v: vortex(h, l, c, 14)),
    "choppiness": (P, lambda o, h, l, c, v: 100 * np.log10(talib.SUM(talib.TRANGE(h, l, c), 14)
                                                           / (talib.MAX(h, 14) - talib.MIN(l, 14))) / np.log10(14)),
    "qstick": (P, lambda o, h, l, c, v: talib.SMA(c - o, 14)),
    "linear_regression_slope": (P, lambda o, h, l, c, v: talib.LINEARREG_SLOPE(c, 14)),
    "atr": (P, lambda o, h, l, c, v: talib.ATR(h, l, c, 14)),
    "stddev": (P, lambda o, h, l, c, v: talib.STDDEV(c, 14, 1)),
    "historical_volatility": ({"period": 20}, lambda o, h, l, c, v: 100 * np.sqrt(252 * 20 / 19)
                              * talib.STDDEV(np.log(c / np.concatenate([[np.nan], c[:-1]])), 20, 1)),
    "ulcer_index": (P, lambda o, h, l, c, v: np.sqrt(talib.SMA((100 * (c - talib.MAX(c, 14)) / talib.MAX(c, 14)) ** 2,
                                                               14))),
    "mass_index": ({}, lambda o, h, l, c, v: talib.SUM(talib.EMA(h - l, 9) / talib.EMA(talib.EMA(h - l, 9), 9), 25)),
}

CHART_EXTRA = {name: {"color": "#2196F3"} for name in
               ["sma", "ema", "wma", "dema", "tema", "trima", "zlema", "hma", "kama", "mcginley", "linear_regression"]}


def best_time(function, repeats):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        function()
        best = min(best, time.perf_counter() - start)
    return best * 1000.0


def drift_check(size=10_000_000, period=50, samples=300):
    """Worst error of the carried window sums after `size` bars, relative to the
    window's absolute sum, on values of mixed magnitude and sign (DPO's mean)."""
    import math

    rng = np.random.default_rng(7)
    values = rng.uniform(-1.0, 1.0, size) * np.where(np.arange(size) % 7 == 0, 1e6, 1.0)
    lag = period // 2 + 1
    detrended = indicators.dpo(values, period)
    worst = 0.0
    for i in np.linspace(period, size - 1, samples).astype(int):
        window = values[i - period + 1 : i + 1]
        ours = (values[i - lag] - detrended[i]) * period
        worst = max(worst, abs(ours - math.fsum(window)) / np.abs(window).sum())
    return worst


def main():
    size = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    rng = np.random.default_rng(1)
    c = 100 * np.exp(np.cumsum(rng.normal(0, 0.01, size)))
    o = np.concatenate([[c[0]], c[:-1]])
    h = np.maximum(o, c) * 1.002
    l = np.minimum(o, c) * 0.998
    v = rng.uniform(1e5, 1e6, size)
    t = 1_600_000_000 + 60 * np.arange(size, dtype=np.int64)
    columns = {"open": o, "high": h, "low": l, "close": c, "volume": v, "timestamp": t}
    bars = [mc.Bar(int(t[i]), o[i], h[i], l[i], c[i], v[i]) for i in range(size)]

    print(f"{size} bars; best of 3 runs, milliseconds")
    print(f"{'indicator':<24}{'function':>10}{'chart':>10}{'TA-Lib':>10}{'ratio':>8}")
    totals = [0.0, 0.0]
    for name, (parameters, reference) in CASES.items():
        function = getattr(indicators, name, None)
        if function is None:
            print(f"{name:<24}{'-':>10}")
            continue
        arguments = {k: columns[k] for k in inspect.signature(function).parameters if k in columns}
        ours = best_time(lambda: function(**arguments, **parameters), 3)
        chart_parameters = {**parameters, **CHART_EXTRA.get(name, {})}
        # A chart of its own per indicator, so the list of indicators stays short.
        fresh = mc.Chart(800, 600)
        fresh.bars(bars)
        on_fresh = getattr(fresh, name)
        charted = best_time(lambda: on_fresh(**chart_parameters), 2)
        del fresh
        totals[0] += ours
        totals[1] += charted
        if reference is not None and talib is not None:
            theirs = best_time(lambda: reference(o, h, l, c, v), 3)
            print(f"{name:<24}{ours:>10.2f}{charted:>10.2f}{theirs:>10.2f}{ours / theirs:>8.2f}")
        else:
            print(f"{name:<24}{ours:>10.2f}{charted:>10.2f}{'':>10}{'':>8}")
    print(f"{'total':<24}{totals[0]:>10.1f}{totals[1]:>10.1f}")
    print(f"window sums after 10M bars: worst error {drift_check():.2e} of the window's absolute sum")


if __name__ == "__main__":
    main()
