"""The mirovak_canvas.indicators functions as Python sees them: signatures,
inputs, results, errors, and agreement with the Chart methods."""

import importlib
import math
import re
import pickle

import numpy as np
import pytest

import mirovak_canvas as mc
from mirovak_canvas import indicators


def walk(size=300, seed=5):
    rng = np.random.default_rng(seed)
    close = 50 + np.cumsum(rng.normal(0, 1, size))
    return {"open": close + rng.normal(0, 0.3, size), "high": close + 1.0, "low": close - 1.0, "close": close,
            "volume": rng.uniform(100, 1000, size)}


def test_importable_as_a_submodule():
    assert importlib.import_module("mirovak_canvas.indicators") is indicators
    assert mc.indicators is indicators


@pytest.mark.parametrize(
    "function, signature",
    [("wma", "(close, period)"), ("stochastic", "(high, low, close, k, d)"), ("macd_default", "(close)"),
     ("rvi", "(open, high, low, close, period)"), ("bollinger", "(close, period, multiplier)"),
     ("awesome_oscillator", "(high, low)")],
)
def test_signatures_take_the_columns_read_then_the_parameters(function, signature):
    assert getattr(indicators, function).__text_signature__ == signature


def test_several_vectors_come_as_a_named_tuple_in_vector_order():
    bars = walk()
    lines = indicators.macd(bars["close"], fast=12, slow=26, signal=9)
    assert lines._fields == ("macd", "signal", "histogram")
    assert type(lines).__name__ == "MacdResult"
    assert indicators.stochastic(bars["high"], bars["low"], bars["close"], 14, 3)._fields == ("k", "d")
    assert indicators.elder_ray(bars["high"], bars["low"], bars["close"], 13)._fields == ("bull", "bear")
    assert pickle.loads(pickle.dumps(lines))._fields == lines._fields
    single = indicators.rsi(bars["close"], 14)
    assert isinstance(single, np.ndarray) and single.dtype == np.float64 and single.shape == (300,)


def test_macd_default_is_macd_12_26_9_bit_for_bit():
    close = walk()["close"]
    for ours, reference in zip(indicators.macd_default(close), indicators.macd(close, 12, 26, 9)):
        assert ours.tobytes() == reference.tobytes()


def test_anything_numpy_accepts_is_taken():
    pd = pytest.importorskip("pandas")
    close = walk()["close"]
    expected = indicators.ema(close, 10)
    for variant in (pd.Series(close), list(close), np.repeat(close, 2)[::2]):
        np.testing.assert_array_equal(indicators.ema(variant, 10), expected)
    single = close.astype(np.float32)
    np.testing.assert_array_equal(indicators.ema(single, 10), indicators.ema(single.astype(np.float64), 10))
    np.testing.assert_array_equal(indicators.momentum(np.arange(5), 1), [np.nan, 1, 1, 1, 1])
    assert indicators.sma([], 3).shape == (0,)


def test_period_zero_gives_nan_and_huge_periods_do_not_fail():
    bars = walk(50)
    assert np.isnan(indicators.wma(bars["close"], 0)).all()
    assert np.isnan(indicators.stochastic(bars["high"], bars["low"], bars["close"], 0, 0).k).all()
    for function in ("kama", "hma", "trima", "zlema", "dpo", "wma", "linear_regression", "cmo", "trix"):
        assert np.isnan(getattr(indicators, function)(bars["close"], 2**64 - 1)).all(), function


@pytest.mark.parametrize(
    "call, error, argument",
    [
        (lambda b: indicators.stochastic(b["high"], b["low"][:-1], b["close"], 14, 3), ValueError, "low"),
        (lambda b: indicators.rvi(b["open"], b["high"], b["low"], b["close"][:10], 10), ValueError, "close"),
        (lambda b: indicators.sma(["1", "2"], 2), TypeError, "close"),
        (lambda b: indicators.sma([1.0, None], 2), TypeError, "close"),
        (lambda b: indicators.sma(b["close"].reshape(30, 10), 2), ValueError, "close"),
        (lambda b: indicators.sma(3.0, 2), ValueError, "close"),
        (lambda b: indicators.cci(high=object(), low=b["low"], close=b["close"], period=3), TypeError, "high"),
        (lambda b: indicators.sma(b["close"], -1), OverflowError, "period"),
        (lambda b: indicators.tsi(b["close"], 25, -13), OverflowError, "s"),
        (lambda b: indicators.sma(b["close"], 2.5), TypeError, "period"),
        (lambda b: indicators.bollinger(b["close"], 20, "2"), TypeError, "multiplier"),
    ],
)
def test_bad_input_raises_naming_the_argument(call, error, argument):
    with pytest.raises(error, match=f"'{argument}'"):
        call(walk())


def test_missing_and_unknown_arguments_are_type_errors():
    with pytest.raises(TypeError):
        indicators.sma(np.arange(5.0))
    with pytest.raises(TypeError):
        indicators.sma(np.arange(5.0), 3, color="#fff")


def test_nan_in_the_input_spoils_only_the_windows_that_hold_it():
    close = np.arange(1.0, 41.0)
    close[10] = np.nan
    values = indicators.wma(close, 5)
    assert np.isnan(values[10:15]).all()
    assert np.isfinite(values[15:]).all() and np.isfinite(values[4:10]).all()


def test_chart_methods_store_what_the_functions_compute():
    if not hasattr(mc.Chart, "indicators"):
        pytest.skip("Chart.indicators() is not there yet")
    bars = walk(120)
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(60 * i, *(bars[k][i] for k in ("open", "high", "low", "close", "volume")))
                for i in range(120)])
    chart.stochastic(14, 3)
    chart.wma(10, "#123456")
    stored = chart.indicators()
    expected = [indicators.stochastic(bars["high"], bars["low"], bars["close"], 14, 3),
                [indicators.wma(bars["close"], 10)]]
    for entry, arrays in zip(stored, expected):
        for vector, array in zip(entry["vectors"], arrays):
            assert vector["values"].tobytes() == array.tobytes()


def test_every_indicator_draws_a_clean_document_on_awkward_bars(module):
    from conftest import parse_svg

    bars = []
    for i in range(160):
        price = 100.0 if 40 <= i < 80 else 100.0 + 10 * math.sin(i / 5)  # a flat stretch
        volume = 0.0 if i % 3 == 0 else 500.0
        bars.append(mc.Bar(86400 * i, price, price + (0 if 40 <= i < 80 else 1), price - (0 if 40 <= i < 80 else 1),
                           price, volume))
    bars[100] = mc.Bar(86400 * 100, math.nan, math.nan, math.nan, math.nan, math.nan)
    bars[120] = mc.Bar(86400 * 120, math.inf, math.inf, 1.0, math.inf, math.inf)
    chart = mc.Chart(1200, 900)
    chart.bars(bars)
    for name in dir(indicators):
        if name.startswith("_") or name[0].isupper():
            continue
        parameters = [p for p in getattr(indicators, name).__text_signature__.strip("()").split(", ")
                      if p not in ("open", "high", "low", "close", "volume", "timestamp")]
        sample = {"multiplier": 2.0, "percent": 2.5, "deviation": 5.0}
        arguments = [sample.get(p, 5) for p in parameters]
        if name in ("sma", "ema", "wma", "dema", "tema", "trima", "zlema", "hma", "kama", "mcginley",
                    "linear_regression"):
            arguments.append("#2196F3")
        getattr(chart, name)(*arguments)
    document = chart.render_svg()
    parse_svg(document)
    assert not re.search(r"[^a-z](nan|inf)[^a-z]", document.lower())


def test_stubs_list_every_function_parameter_and_result_field():
    import ast
    import inspect
    import pathlib

    stubs = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "mirovak_canvas" / "indicators.pyi"
    tree = ast.parse(stubs.read_text(encoding="utf-8"))
    functions = {node.name: [a.arg for a in node.args.args] for node in tree.body if isinstance(node, ast.FunctionDef)}
    results = {node.name: [item.target.id for item in node.body if isinstance(item, ast.AnnAssign)]
               for node in tree.body if isinstance(node, ast.ClassDef)}
    live = {name: value for name, value in vars(indicators).items() if not name.startswith("_")}
    assert set(functions) == {name for name, value in live.items() if not isinstance(value, type)}
    assert set(results) == {name for name, value in live.items() if isinstance(value, type)}
    for name, parameters in functions.items():
        assert parameters == list(inspect.signature(live[name]).parameters), name
    for name, fields in results.items():
        assert tuple(fields) == live[name]._fields, name
