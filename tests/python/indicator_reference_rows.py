"""Reference rows for mirovak_canvas.indicators, one or more per function.

Row(function, parameters, reference, warmups, compare_from=None, exact=False):
- function: name in mirovak_canvas.indicators; it is called with the columns
  its signature names (open, high, low, close, volume, timestamp) and
  `parameters` as keywords.
- reference(d): the independent values, one array per output vector (None to
  skip a vector). `d` has numpy arrays o, h, l, c, v, t (float64; t int64
  seconds), pandas Series O, H, L, C, V and a DataFrame `df` (columns open,
  high, low, close, volume; DatetimeIndex).
- warmups: leading NaN count of each of our output vectors.
- compare_from: first index compared per vector (an int for all, or a tuple),
  for references whose seeds differ until they decay; by default the
  reference's first value.
- exact: compare bit for bit instead of within the tolerance.
- reference_gaps: the reference has NaN where we have values; compare only
  where it has values.
Rows whose library is not installed are skipped by the test.
"""

from collections import namedtuple

import numpy as np

Row = namedtuple("Row", "function parameters reference warmups compare_from exact reference_gaps",
                 defaults=(None, False, False))


def talib():
    import talib as module

    return module


def pta():
    import pandas_ta_classic as module

    return module


def ta():
    import ta as module

    return module


def shift(values, lag):
    """values moved `lag` bars later (NaN filled)."""
    out = np.full(len(values), np.nan)
    if lag < len(values):
        out[lag:] = values[: len(values) - lag]
    return out


def macd_lines(c, fast, slow, signal):
    line = talib().EMA(c, fast) - talib().EMA(c, slow)
    s = talib().EMA(line, signal)
    return [line, s, line - s]


def stoch_rsi(c, p):
    t = talib()
    r = t.RSI(c, p)
    raw = t.STOCHF(r, r, r, fastk_period=p, fastd_period=1, fastd_matype=0)[0]
    k = t.SMA(raw, 3)
    return [k, t.SMA(k, 3)]


def awesome(d):
    m = talib().MEDPRICE(d.h, d.l)
    return talib().SMA(m, 5) - talib().SMA(m, 34)


def tsi(c, r, s, q):
    t = talib()
    delta = np.concatenate([[np.nan], np.diff(c)])
    line = 100 * t.EMA(t.EMA(delta, r), s) / t.EMA(t.EMA(np.abs(delta), r), s)
    return [line, t.EMA(line, q)]


def connors(c):
    t = talib()
    streak = np.zeros(len(c))
    for i in range(1, len(c)):
        if c[i] > c[i - 1]:
            streak[i] = max(streak[i - 1], 0) + 1
        elif c[i] < c[i - 1]:
            streak[i] = min(streak[i - 1], 0) - 1
    returns = np.concatenate([[np.nan], c[1:] / c[:-1] - 1])
    rank = np.full(len(c), np.nan)
    for i in range(101, len(c)):
        rank[i] = 100 * np.sum(returns[i - 100 : i] < returns[i]) / 100
    return [(t.RSI(c, 3) + t.RSI(streak, 2) + rank) / 3]


def schaff(c):
    t = talib()

    def stage(x):
        hh, ll = t.MAX(x, 10), t.MIN(x, 10)
        with np.errstate(invalid="ignore", divide="ignore"):
            k = 100 * (x - ll) / (hh - ll)
        # A flat window keeps the previous %K (0 at the start).
        for i in np.flatnonzero(~np.isnan(hh) & (hh == ll)):
            k[i] = 0.0 if i == 0 or np.isnan(k[i - 1]) else k[i - 1]
        out = np.full(len(x), np.nan)
        for i in range(len(x)):
            if np.isnan(k[i]):
                continue
            out[i] = k[i] if np.isnan(out[i - 1]) else out[i - 1] + 0.5 * (k[i] - out[i - 1])
        return out

    return [stage(stage(t.EMA(c, 23) - t.EMA(c, 50)))]


def kst(c):
    t = talib()
    line = sum(w * t.SMA(t.ROC(c, r), s) for r, s, w in [(10, 10, 1), (15, 10, 2), (20, 10, 3), (30, 15, 4)])
    return [line, t.SMA(line, 9)]


def finta():
    from finta import TA as module

    return module


def bands(u_m_l):
    """TA-Lib's (upper, middle, lower) in our vector order (middle, upper, lower)."""
    upper, middle, lower = u_m_l
    return [middle, upper, lower]


def around(middle, width):
    return [middle, middle + width, middle - width]


def atr(d, p):
    return talib().ATR(d.h, d.l, d.c, p)


def ichimoku_lines(d):
    t = talib()

    def mid(p):
        return (t.MAX(d.h, p) + t.MIN(d.l, p)) / 2

    chikou = np.full(len(d.c), np.nan)
    chikou[:-26] = d.c[26:]
    return [mid(9), mid(26), shift((mid(9) + mid(26)) / 2, 26), shift(mid(52), 26), chikou]


def volume_index(c, v, moves):
    out = np.full(len(c), 1000.0)
    for i in range(1, len(c)):
        out[i] = out[i - 1] * (1 + (c[i] - c[i - 1]) / c[i - 1]) if moves(v[i], v[i - 1]) else out[i - 1]
    return out


def supertrend_lines(d, p, m):
    """The bands of (h + l) / 2 ± m * ATR written out bar by bar."""
    a = atr(d, p)
    line, direction = np.full(len(d.c), np.nan), np.full(len(d.c), np.nan)
    start = p
    upper = lower = None
    trend = 1
    for i in range(start, len(d.c)):
        hl2 = (d.h[i] + d.l[i]) / 2
        basic_upper, basic_lower = hl2 + m * a[i], hl2 - m * a[i]
        if upper is None:
            upper, lower = basic_upper, basic_lower
        else:
            upper = basic_upper if basic_upper < upper or d.c[i - 1] > upper else upper
            lower = basic_lower if basic_lower > lower or d.c[i - 1] < lower else lower
            if trend == 1 and d.c[i] < lower:
                trend = -1
            elif trend == -1 and d.c[i] > upper:
                trend = 1
        line[i], direction[i] = (lower if trend == 1 else upper), trend
    return [line, direction]


def zigzag_pivots(c, deviation):
    """Close pivots that reverse by `deviation` percent, and the last leg's extreme."""
    d = deviation / 100
    out = np.full(len(c), np.nan)
    out[0] = c[0]
    leg, extreme, at = 0, c[0], 0
    for i in range(1, len(c)):
        up = c[i] >= extreme * (1 + d) and c[i] > extreme
        down = c[i] <= extreme * (1 - d) and c[i] < extreme
        if leg == 0:
            if up or down:
                leg, extreme, at = (1 if up else -1), c[i], i
        elif (c[i] > extreme) if leg > 0 else (c[i] < extreme):
            extreme, at = c[i], i
        elif down if leg > 0 else up:
            out[at] = extreme
            leg, extreme, at = -leg, c[i], i
    if leg:
        out[at] = extreme
    return [out]


ROWS = [
    # The first computing methods.
    Row("sma", {"period": 20}, lambda d: [talib().SMA(d.c, 20)], (19,)),
    Row("ema", {"period": 20}, lambda d: [talib().EMA(d.c, 20)], (19,), exact=True),
    Row("rsi", {"period": 14}, lambda d: [talib().RSI(d.c, 14)], (14,)),
    Row("macd", {"fast": 12, "slow": 26, "signal": 9}, lambda d: macd_lines(d.c, 12, 26, 9), (25, 33, 33)),
    Row("bollinger", {"period": 20, "multiplier": 2.5},
        lambda d: (lambda u, m, l: [m, u, l])(*talib().BBANDS(d.c, 20, 2.5, 2.5, 0)), (19, 19, 19)),
    # Moving averages.
    Row("wma", {"period": 14}, lambda d: [talib().WMA(d.c, 14)], (13,)),
    Row("wma", {"period": 1}, lambda d: [d.c], (0,)),
    Row("dema", {"period": 14}, lambda d: [talib().DEMA(d.c, 14)], (26,)),
    Row("tema", {"period": 14}, lambda d: [talib().TEMA(d.c, 14)], (39,)),
    Row("trima", {"period": 14}, lambda d: [talib().TRIMA(d.c, 14)], (13,)),
    Row("trima", {"period": 15}, lambda d: [talib().TRIMA(d.c, 15)], (14,)),
    Row("zlema", {"period": 20}, lambda d: [talib().EMA(2 * d.c - shift(d.c, 9), 20)], (28,)),
    Row("zlema", {"period": 14}, lambda d: [pta().zlma(d.C, 14).to_numpy()], (19,)),
    Row("hma", {"period": 20}, lambda d: [pta().hma(d.C, 20).to_numpy()], (22,)),
    Row("hma", {"period": 14},
        lambda d: [talib().WMA(2 * talib().WMA(d.c, 7) - talib().WMA(d.c, 14), 3)], (15,)),
    Row("kama", {"period": 14}, lambda d: [talib().KAMA(d.c, 14)], (14,)),
    Row("mcginley", {"period": 14}, lambda d: [pta().mcgd(d.C, 14).to_numpy()], (0,)),
    Row("linear_regression", {"period": 14}, lambda d: [talib().LINEARREG(d.c, 14)], (13,)),
    # Momentum oscillators.
    Row("macd_default", {}, lambda d: macd_lines(d.c, 12, 26, 9), (25, 33, 33)),
    Row("stochastic", {"k": 14, "d": 3},
        lambda d: [talib().STOCHF(d.h, d.l, d.c, 14, 1, 0)[0], talib().STOCHF(d.h, d.l, d.c, 14, 3, 0)[1]],
        (13, 15)),
    Row("stoch_rsi", {"period": 14}, lambda d: stoch_rsi(d.c, 14), (29, 31)),
    Row("stoch_rsi", {"period": 14},
        lambda d: [pta().stochrsi(d.C, length=14, rsi_length=14, k=3, d=3)[f"STOCHRSI{x}_14_14_3_3"].to_numpy()
                   for x in "kd"], (29, 31)),
    Row("williams_r", {"period": 14}, lambda d: [talib().WILLR(d.h, d.l, d.c, 14)], (13,)),
    Row("cci", {"period": 20}, lambda d: [talib().CCI(d.h, d.l, d.c, 20)], (19,)),
    Row("cmo", {"period": 14}, lambda d: [pta().cmo(d.C, 14, talib=False).to_numpy()], (14,)),
    Row("roc", {"period": 14}, lambda d: [talib().ROC(d.c, 14)], (14,), exact=True),
    Row("momentum", {"period": 10}, lambda d: [talib().MOM(d.c, 10)], (10,), exact=True),
    Row("tsi", {"r": 25, "s": 13}, lambda d: tsi(d.c, 25, 13, 13), (37, 49)),
    Row("tsi", {"r": 25, "s": 13},
        lambda d: [pta().tsi(d.C, fast=13, slow=25, signal=13)[f"TSI{x}_13_25_13"].to_numpy() for x in ("", "s")],
        (37, 49)),
    Row("trix", {"period": 14}, lambda d: [talib().TRIX(d.c, 14), talib().EMA(talib().TRIX(d.c, 14), 9)], (40, 48)),
    Row("fisher_transform", {"period": 9},
        lambda d: [pta().fisher(d.H, d.L, 9, signal=1)[f"FISHERT{x}_9_1"].to_numpy() for x in ("", "s")], (8, 9)),
    Row("pgo", {"period": 14},
        lambda d: [(d.c - talib().SMA(d.c, 14)) / talib().EMA(talib().TRANGE(d.h, d.l, d.c), 14)], (14,)),
    Row("dpo", {"period": 20}, lambda d: [ta().trend.DPOIndicator(d.C, 20).dpo().to_numpy()], (19,)),
    Row("dpo", {"period": 20}, lambda d: [shift(d.c, 11) - talib().SMA(d.c, 20)], (19,)),
    Row("rvi", {"period": 10},
        lambda d: [pta().rvgi(d.O, d.H, d.L, d.C, 10, 4)[f"RVGI{x}_10_4"].to_numpy() for x in ("", "s")], (12, 15)),
    Row("elder_ray", {"period": 13}, lambda d: [d.h - talib().EMA(d.c, 13), d.l - talib().EMA(d.c, 13)], (12, 12)),
    Row("elder_ray", {"period": 13},
        lambda d: [pta().eri(d.H, d.L, d.C, 13)[f"{x}P_13"].to_numpy() for x in ("BULL", "BEAR")], (12, 12)),
    Row("awesome_oscillator", {}, lambda d: [awesome(d)], (33,)),
    Row("awesome_oscillator", {}, lambda d: [ta().momentum.AwesomeOscillatorIndicator(d.H, d.L).awesome_oscillator().to_numpy()], (33,)),
    Row("accelerator_oscillator", {}, lambda d: [awesome(d) - talib().SMA(awesome(d), 5)], (37,)),
    Row("ultimate_oscillator", {}, lambda d: [talib().ULTOSC(d.h, d.l, d.c, 7, 14, 28)], (28,)),
    Row("connors_rsi", {}, lambda d: connors(d.c), (101,)),
    Row("smi_ergodic", {},
        lambda d: [pta().smi(d.C, 5, 20, 5, scalar=100)[f"SMI{x}_5_20_5_100.0"].to_numpy() for x in ("", "s")],
        (24, 28)),
    Row("smi_ergodic", {}, lambda d: tsi(d.c, 20, 5, 5), (24, 28)),
    Row("schaff_trend_cycle", {}, lambda d: schaff(d.c), (67,)),
    # ta leaves flat windows NaN where we keep the previous %K; its seeds decay by 600.
    Row("schaff_trend_cycle", {}, lambda d: [ta().trend.STCIndicator(d.C, 50, 23, 10, 3, 3).stc().to_numpy()],
        (67,), compare_from=600, reference_gaps=True),
    Row("kst", {}, lambda d: kst(d.c), (44, 52)),
    # ta fills the warm-up with partial windows.
    Row("kst", {}, lambda d: [(k := ta().trend.KSTIndicator(d.C)).kst().to_numpy(), k.kst_sig().to_numpy()], (44, 52),
        compare_from=(44, 52)),
    Row("coppock_curve", {}, lambda d: [talib().WMA(talib().ROC(d.c, 14) + talib().ROC(d.c, 11), 10)], (23,)),
    Row("balance_of_power", {}, lambda d: [talib().BOP(d.o, d.h, d.l, d.c)], (0,)),
    # Bands, channels and trend overlays.
    Row("bollinger_filled", {"period": 20}, lambda d: bands(talib().BBANDS(d.c, 20, 2.0, 2.0, 0)), (19, 19, 19)),
    Row("keltner", {"period": 20}, lambda d: around(talib().EMA(d.c, 20), 2 * atr(d, 20)), (19, 20, 20)),
    # ta seeds its EMA and ATR otherwise; the seeds have decayed by 300.
    Row("keltner", {"period": 20},
        lambda d: [getattr(k := ta().volatility.KeltnerChannel(d.H, d.L, d.C, window=20, window_atr=20,
                                                                original_version=False, multiplier=2),
                           f"keltner_channel_{x}")().to_numpy() for x in ("mband", "hband", "lband")],
        (19, 20, 20), compare_from=300),
    Row("donchian", {"period": 20}, lambda d: [talib().MAX(d.h, 20), talib().MIN(d.l, 20)], (19, 19)),
    Row("donchian", {"period": 1}, lambda d: [d.h, d.l], (0, 0), exact=True),
    Row("envelopes", {"period": 20, "percent": 2.5},
        lambda d: [talib().SMA(d.c, 20), talib().SMA(d.c, 20) * 1.025, talib().SMA(d.c, 20) * 0.975], (19, 19, 19)),
    Row("atr_bands", {"period": 14, "multiplier": 2.0}, lambda d: around(talib().SMA(d.c, 14), 2 * atr(d, 14)),
        (13, 14, 14)),
    Row("price_channel", {"period": 20},
        lambda d: [shift(talib().MAX(d.h, 20), 1), shift(talib().MIN(d.l, 20), 1)], (20, 20)),
    # pandas-ta ratchets only the active band: the direction agrees, the line not after flips.
    Row("supertrend", {"period": 10, "multiplier": 3.0},
        lambda d: [None, pta().supertrend(d.H, d.L, d.C, 10, 3.0)["SUPERTd_10_3.0"].to_numpy().astype(float)],
        (10, 10), compare_from=10, exact=True),
    Row("supertrend", {"period": 10, "multiplier": 3.0}, lambda d: supertrend_lines(d, 10, 3.0), (10, 10)),
    # Pivots only: NaN between them, so the NaN positions are compared too.
    Row("zigzag", {"deviation": 5.0}, lambda d: zigzag_pivots(d.c, 5.0), (0,), exact=True),
    Row("zigzag", {"deviation": 2.5}, lambda d: zigzag_pivots(d.c, 2.5), (0,), exact=True),
    Row("psar", {}, lambda d: [talib().SAR(d.h, d.l, 0.02, 0.2)], (1,)),
    Row("ichimoku", {}, lambda d: ichimoku_lines(d), (8, 25, 51, 77, 0), exact=True),
    Row("ichimoku", {},
        lambda d: [pta().ichimoku(d.H, d.L, d.C, 9, 26, 52, as_dataframe=True)[x].to_numpy()
                   for x in ("ITS_9", "IKS_26", "ISA_9", "ISB_26", "ICS_26")], (8, 25, 51, 77, 0), exact=True),
    # Daily bars: the previous bar is the previous session.
    Row("pivot_points", {},
        lambda d: [finta().PIVOT(d.df)[x].to_numpy() for x in ("pivot", "r1", "r2", "r3", "s1", "s2", "s3")],
        (1,) * 7, exact=True),
    Row("chande_kroll_stop", {},
        lambda d: [talib().MAX(talib().MAX(d.h, 10) - atr(d, 10), 9),
                   talib().MIN(talib().MIN(d.l, 10) + atr(d, 10), 9)],
        (18, 18)),
    Row("chande_kroll_stop", {},
        lambda d: [pta().cksp(d.H, d.L, d.C, 10, 1, 9)[x].to_numpy() for x in ("CKSPl_10_1.0_9", "CKSPs_10_1.0_9")],
        (18, 18)),
    # Volume.
    Row("obv", {}, lambda d: [talib().OBV(d.c, d.v)], (0,)),
    Row("ad_line", {}, lambda d: [talib().AD(d.h, d.l, d.c, d.v)], (0,)),
    Row("vpt", {}, lambda d: [ta().volume.VolumePriceTrendIndicator(d.C, d.V).volume_price_trend().to_numpy()], (0,),
        compare_from=1),
    Row("vpt", {}, lambda d: [np.concatenate([[0.0], np.cumsum(d.v[1:] * (np.diff(d.c) / d.c[:-1]))])], (0,)),
    Row("nvi", {}, lambda d: [ta().volume.NegativeVolumeIndexIndicator(d.C, d.V).negative_volume_index().to_numpy()],
        (0,)),
    Row("nvi", {}, lambda d: [volume_index(d.c, d.v, lambda v, previous: v < previous)], (0,)),
    # Negating the volume turns ta's falling-volume test into a rising-volume one.
    Row("pvi", {}, lambda d: [ta().volume.NegativeVolumeIndexIndicator(d.C, -d.V).negative_volume_index().to_numpy()],
        (0,)),
    Row("pvi", {}, lambda d: [volume_index(d.c, d.v, lambda v, previous: v > previous)], (0,)),
    # Daily bars accumulate from the first bar.
    Row("vwap", {}, lambda d: [finta().VWAP(d.df).to_numpy()], (0,)),
    Row("chaikin_oscillator", {}, lambda d: [talib().ADOSC(d.h, d.l, d.c, d.v, 3, 10)], (9,)),
    Row("cmf", {"period": 20}, lambda d: [pta().cmf(d.H, d.L, d.C, d.V, length=20).to_numpy()], (19,)),
    Row("cmf", {"period": 20},
        lambda d: [ta().volume.ChaikinMoneyFlowIndicator(d.H, d.L, d.C, d.V, 20).chaikin_money_flow().to_numpy()],
        (19,)),
    Row("mfi", {"period": 14}, lambda d: [talib().MFI(d.h, d.l, d.c, d.v, 14)], (14,)),
    Row("eom", {"period": 14}, lambda d: [pta().eom(d.H, d.L, d.C, d.V, length=14).to_numpy()], (14,)),
    Row("eom", {"period": 14},
        lambda d: [ta().volume.EaseOfMovementIndicator(d.H, d.L, d.V, 14).sma_ease_of_movement().to_numpy()], (14,)),
    Row("force_index", {"period": 13},
        lambda d: [talib().EMA(np.concatenate([[np.nan], np.diff(d.c) * d.v[1:]]), 13)], (13,)),
    Row("force_index", {"period": 13}, lambda d: [pta().efi(d.C, d.V, length=13).to_numpy()], (13,)),
    # Trend strength and volatility.
    Row("adx", {"period": 14},
        lambda d: [f(d.h, d.l, d.c, 14) for f in (talib().ADX, talib().PLUS_DI, talib().MINUS_DI)], (27, 14, 14)),
    Row("aroon", {"period": 14}, lambda d: list(reversed(talib().AROON(d.h, d.l, 14))), (14, 14), exact=True),
    Row("aroon_oscillator", {"period": 14}, lambda d: [talib().AROONOSC(d.h, d.l, 14)], (14,)),
    Row("vortex", {"period": 14},
        lambda d: [pta().vortex(d.H, d.L, d.C, length=14)[f"VTX{x}_14"].to_numpy() for x in ("P", "M")], (14, 14)),
    Row("vortex", {"period": 14},
        lambda d: [getattr(ta().trend.VortexIndicator(d.H, d.L, d.C, 14), f"vortex_indicator_{x}")().to_numpy()
                   for x in ("pos", "neg")], (14, 14)),
    Row("choppiness", {"period": 14}, lambda d: [pta().chop(d.H, d.L, d.C, length=14).to_numpy()], (14,)),
    Row("qstick", {"period": 10}, lambda d: [pta().qstick(d.O, d.C, length=10).to_numpy()], (9,)),
    Row("qstick", {"period": 10}, lambda d: [talib().SMA(d.c - d.o, 10)], (9,)),
    Row("linear_regression_slope", {"period": 14}, lambda d: [talib().LINEARREG_SLOPE(d.c, 14)], (13,)),
    Row("atr", {"period": 14}, lambda d: [atr(d, 14)], (14,)),
    Row("atr", {"period": 1}, lambda d: [talib().TRANGE(d.h, d.l, d.c)], (1,)),
    Row("stddev", {"period": 20}, lambda d: [talib().STDDEV(d.c, 20, 1)], (19,)),
    Row("historical_volatility", {"period": 20},
        lambda d: [100 * np.sqrt(252 * 20 / 19)
                   * talib().STDDEV(np.concatenate([[np.nan], np.log(d.c[1:] / d.c[:-1])]), 20, 1)], (20,)),
    Row("historical_volatility", {"period": 20}, lambda d: [pta().hvol(d.C, length=20).to_numpy()], (20,)),
    Row("ulcer_index", {"period": 14}, lambda d: [pta().ui(d.C, length=14).to_numpy()], (26,)),
    # ta fills the warm-up with partial windows.
    Row("ulcer_index", {"period": 14}, lambda d: [ta().volatility.UlcerIndex(d.C, 14).ulcer_index().to_numpy()], (26,),
        compare_from=26),
    Row("mass_index", {}, lambda d: [pta().massi(d.H, d.L).to_numpy()], (40,)),
]
