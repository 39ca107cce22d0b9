"""Properties of the band, volume and trend-strength indicators that a
reference comparison does not show: ranges on random bars, behaviour on a
steady rise, sessions from timestamps, and what the Chart methods store."""

import numpy as np
import pytest

import mirovak_canvas as mc
from mirovak_canvas import indicators

HOUR = 3600
DAY = 86400


def walk(size=2000, seed=3):
    rng = np.random.default_rng(seed)
    close = 100 * np.exp(np.cumsum(rng.normal(0, 0.02, size)))
    open_ = np.concatenate([[close[0]], close[:-1]])
    spread = np.abs(rng.normal(0, 0.01, size))
    return {"open": open_, "high": np.maximum(open_, close) * (1 + spread),
            "low": np.minimum(open_, close) * (1 - spread), "close": close,
            "volume": rng.uniform(1e3, 1e4, size)}


def rising(size=200):
    close = 100 + np.arange(size, dtype=np.float64)
    return {"open": close - 0.5, "high": close + 1, "low": close - 1, "close": close,
            "volume": np.full(size, 1000.0)}


def call(function, bars, **parameters):
    import inspect

    f = getattr(indicators, function)
    columns = {k: bars[k] for k in inspect.signature(f).parameters if k in bars}
    result = f(**columns, **parameters)
    return [result] if isinstance(result, np.ndarray) else list(result)


@pytest.mark.parametrize(
    "function, parameters, low, high",
    [("mfi", {"period": 14}, 0, 100), ("adx", {"period": 14}, 0, 100), ("aroon", {"period": 25}, 0, 100),
     ("aroon_oscillator", {"period": 25}, -100, 100), ("cmf", {"period": 20}, -1, 1),
     ("choppiness", {"period": 14}, 0, 100), ("atr", {"period": 14}, 0, np.inf),
     ("stddev", {"period": 20}, 0, np.inf), ("historical_volatility", {"period": 20}, 0, np.inf),
     ("ulcer_index", {"period": 14}, 0, np.inf), ("vortex", {"period": 14}, 0, np.inf)],
)
def test_values_stay_in_their_range(function, parameters, low, high):
    for values in call(function, walk(), **parameters):
        finite = values[~np.isnan(values)]
        assert finite.size > 1000
        assert low <= finite.min() and finite.max() <= high


def test_a_steady_rise():
    bars = rising()
    supertrend = indicators.supertrend(bars["high"], bars["low"], bars["close"], 10, 3.0)
    assert (supertrend.direction[10:] == 1).all()
    assert (supertrend.supertrend[10:] < bars["low"][10:]).all()
    sar = indicators.psar(bars["high"], bars["low"])
    assert (sar[1:] < bars["low"][1:]).all()
    zigzag = indicators.zigzag(bars["close"], 5.0)
    assert np.flatnonzero(~np.isnan(zigzag)).tolist() == [0, 199]
    aroon = indicators.aroon(bars["high"], bars["low"], 14)
    assert (aroon.up[14:] == 100).all() and (aroon.down[14:] == 0).all()
    assert (np.diff(indicators.obv(bars["close"], bars["volume"])) > 0).all()
    assert (indicators.ulcer_index(bars["close"], 14)[26:] == 0).all()
    donchian = indicators.donchian(bars["high"], bars["low"], 20)
    channel = indicators.price_channel(bars["high"], bars["low"], 20)
    np.testing.assert_array_equal(donchian.upper[19:], bars["high"][19:])
    np.testing.assert_array_equal(channel.upper[20:], bars["high"][19:-1])
    adx = indicators.adx(bars["high"], bars["low"], bars["close"], 14)
    assert (adx.minus_di[14:] == 0).all() and (adx.adx[27:] == 100).all()


def test_sessions_come_from_the_timestamps():
    # Two UTC days of hourly bars: VWAP restarts, pivots come from the first day.
    timestamp = np.array([10 * HOUR, 11 * HOUR, 12 * HOUR, DAY + 10 * HOUR, DAY + 11 * HOUR], dtype=np.int64)
    high = np.array([11.0, 12, 10, 20, 21])
    low = np.array([9.0, 8, 9.5, 19, 18])
    close = np.array([10.0, 11, 10, 20, 20])
    volume = np.array([1.0, 1, 1, 1, 3])
    vwap = indicators.vwap(high, low, close, volume, timestamp)
    np.testing.assert_allclose(vwap[3:], [59 / 3, (59 / 3 + 3 * 59 / 3) / 4])
    pivots = indicators.pivot_points(high, low, close, timestamp)
    np.testing.assert_array_equal(pivots.pp, [np.nan, np.nan, np.nan, 10, 10])
    np.testing.assert_array_equal(pivots.r3, [np.nan, np.nan, np.nan, 16, 16])
    # The same bars a day apart are daily: cumulative VWAP, pivots from the previous bar.
    daily = np.arange(5, dtype=np.int64) * DAY
    assert indicators.vwap(high, low, close, volume, daily)[4] == pytest.approx(
        np.sum((high + low + close) / 3 * volume) / volume.sum())
    np.testing.assert_array_equal(indicators.pivot_points(high, low, close, daily).pp[1:3], [10, 31 / 3])
    with pytest.raises(ValueError, match="'timestamp'"):
        indicators.vwap(high, low, close, volume, timestamp[:-1])


# Every function of this group with the parameters a chart method is called with.
CALLS = {
    "bollinger_filled": {"period": 20}, "keltner": {"period": 20}, "donchian": {"period": 20},
    "envelopes": {"period": 20, "percent": 2.5}, "atr_bands": {"period": 14, "multiplier": 2.0},
    "price_channel": {"period": 20}, "supertrend": {"period": 10, "multiplier": 3.0}, "zigzag": {"deviation": 5.0},
    "psar": {}, "ichimoku": {}, "pivot_points": {}, "chande_kroll_stop": {}, "obv": {}, "ad_line": {}, "vpt": {},
    "nvi": {}, "pvi": {}, "vwap": {}, "chaikin_oscillator": {}, "cmf": {"period": 20}, "mfi": {"period": 14},
    "eom": {"period": 14}, "force_index": {"period": 13}, "adx": {"period": 14}, "aroon": {"period": 25},
    "aroon_oscillator": {"period": 25}, "vortex": {"period": 14}, "choppiness": {"period": 14},
    "qstick": {"period": 10}, "linear_regression_slope": {"period": 14}, "atr": {"period": 14},
    "stddev": {"period": 20}, "historical_volatility": {"period": 20}, "ulcer_index": {"period": 14},
    "mass_index": {},
}


def test_chart_methods_store_what_the_functions_compute():
    if not hasattr(mc.Chart, "indicators"):
        pytest.skip("Chart.indicators() is not there yet")
    bars = walk(300)
    timestamp = 1_700_000_000 + 900 * np.arange(300, dtype=np.int64)  # 15-minute bars over several days
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(int(timestamp[i]), *(bars[k][i] for k in ("open", "high", "low", "close", "volume")))
                for i in range(300)])
    for name, parameters in CALLS.items():
        getattr(chart, name)(**parameters)
    columns = {**bars, "timestamp": timestamp}
    stored = chart.indicators()
    assert len(stored) == len(CALLS)
    for entry, (name, parameters) in zip(stored, CALLS.items()):
        arrays = call(name, columns, **parameters)
        assert len(entry["vectors"]) == len(arrays), name
        for vector, array in zip(entry["vectors"], arrays):
            assert vector["values"].tobytes() == array.tobytes(), f"{name} {vector['name']}"
