"""Pickling and copying of every class; a chart comes back rendering the same
bytes, and damaged saved states raise instead of crashing."""

import copy
import inspect
import json
import math
import pickle

import pytest

import mirovak_canvas as mc


def argument(name, index):
    """A plausible argument for a Chart method's parameter, by its name."""
    if name in ("p1", "p2", "p3", "position", "center", "edge", "start", "end"):
        return (10.0 + 15 * index, 100.0 + 3 * index)
    if name == "points":
        return [(5.0, 95.0), (15.0, 105.0), (25.0, 98.0), (35.0, 110.0), (45.0, 100.0)]
    if name in ("content", "label"):
        return "note"
    if name in ("price", "entry", "tp", "sl"):
        return {"entry": 100.0, "tp": 106.0, "sl": 97.0}.get(name, 101.0)
    if "color" in name:
        return "#336699"
    return True if name == "show" else 5


def full_chart():
    """A chart using every kind of stored state: bars, series settings, colours,
    every method that adds to the chart and pickles (indicators, and the
    drawing tools once they pickle), overlay, volume and signals of every kind."""
    chart = mc.Chart(900, 500)
    chart.bars(
        [
            mc.Bar(1_600_000_000 + 86_400 * i, 100 + 10 * math.sin(i / 7), 103 + 10 * math.sin(i / 7),
                   97 + 10 * math.sin(i / 7), 100 + 10 * math.sin((i + 2) / 7), 1_000 + 37 * i)
            for i in range(120)
        ]
    )
    chart.area()
    chart.colors("#112233", "#445566")
    chart.background("#fafafa")
    chart.grid(True)
    chart.dpr(2.0)
    chart.volume()
    chart.overlay("Mine", [float("nan")] * 5 + [100.0 + i for i in range(115)], "#ff9800")
    added = 0
    for name, method in vars(mc.Chart).items():
        if name.startswith(("_", "render")) or name in ("bars", "overlay", "save") or not callable(method):
            continue
        arguments = [argument(p, i) for i, p in enumerate(list(inspect.signature(method).parameters)[1:])]
        scratch = mc.Chart(10, 10)
        try:
            getattr(scratch, name)(*arguments)
            pickle.dumps(scratch)
        except TypeError:
            continue  # tools that take points, or state that does not pickle (yet)
        getattr(chart, name)(*arguments)
        added += 1
    assert added >= 20
    for signal in ["buy_signal", "sell_signal", "entry_signal", "exit_signal", "take_profit_signal", "stop_loss_signal"]:
        getattr(chart, signal)(10, 101.0, signal)
    chart.custom_signal(20, 99.0, "custom")
    return chart


def test_chart_round_trips_render_the_same_bytes():
    chart = full_chart()
    assert len(json.loads(chart.drawings_json())) >= 60  # the drawing tools are in
    document = chart.render_svg()
    for protocol in range(2, pickle.HIGHEST_PROTOCOL + 1):
        assert pickle.loads(pickle.dumps(chart, protocol)).render_svg() == document
    duplicate, deep = copy.copy(chart), copy.deepcopy(chart)
    assert duplicate.render_svg() == document and deep.render_svg() == document
    # The copies are independent charts.
    duplicate.background("#010203")
    assert chart.render_svg() == document and duplicate.render_svg() != document


def test_empty_chart_round_trips():
    chart = mc.Chart(10, 10)
    assert pickle.loads(pickle.dumps(chart)).render_svg() == chart.render_svg()


def shown(obj):
    """Every property value of an object, for comparing copies."""
    names = [name for name, member in vars(type(obj)).items() if isinstance(member, property)]
    return {name: getattr(obj, name) for name in names}


VALUES = {
    "Bar": lambda: mc.Bar(-5, 1.5, 2.5, 0.5, float("inf"), 7.0),
    "Viewport": lambda: (lambda v: (v.set_bar_count(500), v.scroll_to_end(), v)[-1])(mc.Viewport(640, 480)),
    "ChartConfig": mc.ChartConfig,
    "Theme": mc.Theme.light,
    "UITheme": mc.UITheme.high_contrast,
    "RuntimeTheme": lambda: (lambda t: (setattr(t, "accent", "#abcdef"), t)[-1])(mc.RuntimeTheme.cyberpunk()),
}


@pytest.mark.parametrize("name", VALUES)
def test_value_classes_round_trip(name):
    original = VALUES[name]()
    for duplicate in [pickle.loads(pickle.dumps(original)), copy.copy(original), copy.deepcopy(original)]:
        assert type(duplicate) is type(original)
        assert duplicate is not original
        assert shown(duplicate) == shown(original)
    if name == "RuntimeTheme":
        assert pickle.loads(pickle.dumps(original)).to_json() == original.to_json()
    if name == "Viewport":
        # The scroll offset is state no property shows; it survives too.
        duplicate = pickle.loads(pickle.dumps(original))
        assert duplicate.__getstate__() == original.__getstate__()


def test_damaged_chart_states_raise():
    state, drawings = full_chart().__getstate__()
    damaged = [state[:cut] for cut in range(0, len(state), max(1, len(state) // 300))]
    damaged += [state[:i] + bytes([state[i] ^ 0xFF]) + state[i + 1 :] for i in range(0, min(len(state), 400))]
    damaged += [state + b"\0"]
    for bytes_ in damaged:
        chart = mc.Chart.__new__(mc.Chart)
        try:
            chart.__setstate__((bytes_, drawings))
        except ValueError:
            continue
        chart.render_svg()  # a flipped byte inside a number or a colour still loads


@pytest.mark.parametrize(
    "cls, state",
    [
        (mc.Chart, ("not bytes", None)),
        (mc.Chart, (b"",)),
        (mc.Chart, (mc.Chart(5, 5).__getstate__()[0], "[{not json")),
        (mc.Chart, (mc.Chart(5, 5).__getstate__()[0], b"[]")),
        (mc.Bar, (1, 2, 3)),
        (mc.Bar, (1, "x", 3, 4, 5, 6)),
        (mc.Viewport, [1.0] * 12),
        (mc.Theme, ("purple",)),
        (mc.UITheme, ("Nope",)),
        (mc.RuntimeTheme, ("{not json",)),
        (mc.ChartConfig, (1,)),
    ],
)
def test_bad_states_raise(cls, state):
    with pytest.raises((ValueError, TypeError)):
        cls.__new__(cls).__setstate__(state)


def test_bad_pickle_bytes_raise():
    good = pickle.dumps(full_chart())
    for bad in [good[: len(good) // 2], good.replace(b"mirovak-chart-state-3", b"mirovak-chart-state-9")]:
        with pytest.raises(Exception):
            pickle.loads(bad)
