"""mirovak_canvas.indicators against independent references (TA-Lib and
other libraries, see indicator_reference_rows.py) on a seeded random walk and
on real daily bars, plus the worked examples of the indicators no library has."""

import inspect
import math
import pathlib
import types

import numpy as np
import pytest

from mirovak_canvas import indicators

from indicator_reference_rows import ROWS

DATA_FILE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "data" / "goog_daily.csv"
TOLERANCE = 1e-9


def random_walk(size=3000, seed=20240607):
    rng = np.random.default_rng(seed)
    close = 100 * np.exp(np.cumsum(rng.normal(0, 0.015, size)))
    open_ = np.concatenate([[close[0]], close[:-1]]) * np.exp(rng.normal(0, 0.003, size))
    high = np.maximum(open_, close) * np.exp(np.abs(rng.normal(0, 0.006, size)))
    low = np.minimum(open_, close) * np.exp(-np.abs(rng.normal(0, 0.006, size)))
    volume = rng.uniform(1e5, 1e6, size).round()
    timestamp = 1_600_000_000 + 86400 * np.arange(size, dtype=np.int64)
    return open_, high, low, close, volume, timestamp


def daily_bars():
    rows = DATA_FILE.read_text().split("\n")[1:]
    rows = [r.split(",") for r in rows if r]
    columns = np.array([[float(x) for x in r[1:]] for r in rows]).T
    timestamp = np.array([np.datetime64(r[0], "s").astype(np.int64) for r in rows])
    return (*columns, timestamp)


def dataset(name):
    open_, high, low, close, volume, timestamp = random_walk() if name == "walk" else daily_bars()
    import pandas as pd

    index = pd.to_datetime(timestamp, unit="s")
    d = types.SimpleNamespace(o=open_, h=high, l=low, c=close, v=volume, t=timestamp)
    d.df = pd.DataFrame({"open": open_, "high": high, "low": low, "close": close, "volume": volume}, index=index)
    d.O, d.H, d.L, d.C, d.V = (pd.Series(x) for x in (open_, high, low, close, volume))
    return d


DATASETS = {}


def data(name):
    if name not in DATASETS:
        DATASETS[name] = dataset(name)
    return DATASETS[name]


def call(function, d, /, **parameters):
    columns = {"open": d.o, "high": d.h, "low": d.l, "close": d.c, "volume": d.v, "timestamp": d.t}
    f = getattr(indicators, function)
    arguments = {name: columns[name] for name in inspect.signature(f).parameters if name in columns}
    result = f(**arguments, **parameters)
    return [result] if isinstance(result, np.ndarray) else list(result)


def leading_nan(values):
    finite = np.flatnonzero(~np.isnan(values))
    return len(values) if finite.size == 0 else int(finite[0])


@pytest.fixture(autouse=True, scope="module")
def talib_unstable_period_zero():
    try:
        import talib
    except ImportError:
        yield
        return
    talib.set_unstable_period("ALL", 0)
    yield


def row_id(row):
    arguments = ",".join(str(v) for v in row.parameters.values())
    return f"{row.function}({arguments})"


@pytest.mark.parametrize("name", ["walk", "daily"])
@pytest.mark.parametrize("row", ROWS, ids=row_id)
def test_matches_reference(row, name):
    d = data(name)
    try:
        references = row.reference(d)
    except ImportError as missing:
        pytest.skip(f"reference library missing: {missing}")
    ours = call(row.function, d, **row.parameters)
    assert len(ours) == len(references) == len(row.warmups)
    for k, (values, reference) in enumerate(zip(ours, references)):
        assert values.dtype == np.float64 and values.shape == d.c.shape
        assert leading_nan(values) == row.warmups[k], f"warm-up of output {k}"
        if reference is None:
            continue
        reference = np.asarray(reference, dtype=np.float64)
        start = row.compare_from if row.compare_from is not None else leading_nan(reference)
        if isinstance(start, tuple):
            start = start[k]
        if start >= len(reference) - 50:
            continue  # the reference needs a longer series to settle
        got, want = values[start:], reference[start:]
        valid = ~np.isnan(want)
        if row.reference_gaps:
            assert not np.isnan(got[valid]).any(), f"NaN positions of output {k}"
        else:
            assert np.array_equal(np.isnan(got), ~valid), f"NaN positions of output {k}"
        if row.exact:
            assert np.array_equal(got[valid], want[valid]), f"output {k}"
            continue
        scale = np.maximum(np.abs(want[valid]), np.median(np.abs(want[valid])))
        error = np.abs(got[valid] - want[valid]) / scale
        assert error.max() <= TOLERANCE, f"output {k}: worst {error.max():.3g} at {np.argmax(error) + start}"


def test_every_computing_function_has_a_reference_row():
    functions = {name for name in dir(indicators) if not name.startswith("_") and callable(getattr(indicators, name))}
    functions = {name for name in functions if not name[0].isupper()}
    assert functions <= {row.function for row in ROWS}


def series_of(*values):
    return np.array(values, dtype=np.float64)


def test_accelerator_oscillator_worked_example():
    squares = np.arange(45, dtype=np.float64) ** 2
    awesome = indicators.awesome_oscillator(squares, squares)
    np.testing.assert_array_equal(awesome[33:36], [594.5, 623.5, 652.5])
    accelerator = indicators.accelerator_oscillator(high=squares, low=squares)
    assert np.isnan(accelerator[:37]).all()
    np.testing.assert_array_equal(accelerator[37:], 58.0)


def test_connors_rsi_worked_example():
    closes = 2.0 ** np.arange(103)
    crsi = indicators.connors_rsi(closes)
    assert np.isnan(crsi[:101]).all()
    np.testing.assert_allclose(crsi[101:], 200 / 3, rtol=1e-15)
    # Streak of 10, 11, 12, 11, 11, 13 is 0, 1, 2, -1, 0, 1: its RSI(2) shows in
    # the mean once the closes repeat that pattern long enough.
    pattern = np.tile([10.0, 11.0, 12.0, 11.0, 11.0, 13.0], 30)
    assert np.isfinite(indicators.connors_rsi(pattern)[101:]).all()


def test_pgo_worked_example():
    high = series_of(11, 12, 13, 14, 12, 11)
    low = series_of(9, 10, 11, 12, 10, 8)
    close = series_of(10, 11, 12, 13, 10.5, 9)
    pgo = indicators.pgo(high, low, close, period=3)
    assert np.isnan(pgo[:3]).all()
    np.testing.assert_allclose(pgo[3:], [0.5, -0.53333333333333, -0.66666666666667], rtol=1e-12)


@pytest.mark.parametrize(
    "function, increasing_bound",
    [("stochastic", (0, 100)), ("williams_r", (-100, 0)), ("ultimate_oscillator", (0, 100)),
     ("connors_rsi", (0, 100)), ("schaff_trend_cycle", (0, 100)), ("stoch_rsi", (0, 100)),
     ("balance_of_power", (-1, 1)), ("cmo", (-100, 100)), ("tsi", (-100, 100))],
)
def test_bounded_oscillators_stay_in_their_range(function, increasing_bound):
    d = data("walk")
    parameters = {"stochastic": {"k": 14, "d": 3}, "tsi": {"r": 25, "s": 13}}.get(function, {})
    if "period" in inspect.signature(getattr(indicators, function)).parameters:
        parameters = {"period": 14}
    low, high = increasing_bound
    for values in call(function, d, **parameters):
        finite = values[~np.isnan(values)]
        assert finite.size > 0
        assert low <= finite.min() and finite.max() <= high
