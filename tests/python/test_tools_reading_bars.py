"""The tools that measure the chart's bars (volume profiles, anchored VWAP,
regression trend), pinned against numpy on the example daily bars and on
random bars.

The price pane's mapping is not restated here: every check that involves
prices fits y = a + b * price on the tool's own pixels and requires the fit
to be exact (to the document's rounding), which only the right prices allow."""

import csv
import pathlib
import re

import numpy as np
import pytest

import mirovak_canvas as mc
from tool_chart import added_lines

DATA = pathlib.Path(__file__).resolve().parents[2] / "examples" / "data" / "goog_daily.csv"
NUMBER = re.compile(r"-?\d+(?:\.\d+)?(?:e[-+]?\d+)?")
UP, DOWN = "rgba(38,166,154,", "rgba(239,83,80,"  # the default fill colours, translucent


def real_bars(count=150):
    with DATA.open(newline="") as source:
        rows = list(csv.DictReader(source))[-count:]
    return np.array([[float(r[k]) for k in ("open", "high", "low", "close", "volume")] for r in rows])


def random_bars(count=90, seed=7):
    rng = np.random.default_rng(seed)
    close = 50 + np.cumsum(rng.normal(0, 1, count))
    open_ = close + rng.normal(0, 0.8, count)
    high = np.maximum(open_, close) + rng.exponential(0.6, count)
    low = np.minimum(open_, close) - rng.exponential(0.6, count)
    volume = rng.integers(1_000, 50_000, count).astype(float)
    return np.column_stack([open_, high, low, close, volume])


SOURCES = [pytest.param(real_bars, id="daily"), pytest.param(random_bars, id="random")]


def chart_of(bars):
    chart = mc.Chart(1000, 600)
    chart.bars([mc.Bar(i * 86400, *row) for i, row in enumerate(bars)])
    return chart


def tool_elements(bars, add_tool):
    """The elements a tool adds to the document of `bars`."""
    chart = chart_of(bars)
    add_tool(chart)
    return added_lines(chart_of(bars).render_svg(), chart.render_svg())


def path_points(element):
    numbers = [float(n) for n in NUMBER.findall(re.search(r' d="([^"]*)"', element).group(1))]
    return np.array(numbers).reshape(-1, 2)


def exact_fit(prices, ys):
    """(a, b) with ys = a + b * prices, asserting that the fit is exact."""
    b, a = np.polyfit(prices, ys, 1)
    assert np.max(np.abs(a + b * np.asarray(prices) - ys)) < 0.02
    assert b < 0  # higher prices are drawn higher
    return a, b


def reference_profile(bars, rows):
    """Up and down volume per row (from the lowest price), spreading each bar's
    volume evenly over its high-low range."""
    open_, high, low, close, volume = bars.T
    edges = np.linspace(low.min(), high.max(), rows + 1)
    covered = np.clip(np.minimum(high[:, None], edges[None, 1:]) - np.maximum(low[:, None], edges[None, :-1]), 0, None)
    shares = covered / (high - low)[:, None] * volume[:, None]
    rising = close > open_
    return edges, shares[rising].sum(axis=0), shares[~rising].sum(axis=0)


def reference_value_area(volume):
    poc = int(np.argmax(volume))
    low = high = poc
    held = volume[poc]
    while held < 0.7 * volume.sum():
        above = volume[high + 1] if high + 1 < len(volume) else -1
        below = volume[low - 1] if low > 0 else -1
        if above >= below:
            high += 1
            held += above
        else:
            low -= 1
            held += below
    return poc, low, high


def profile_rows(elements):
    """Rows drawn as rectangles: {top y: [bottom y, up length, down length, opacity]}."""
    rows = {}
    for element in elements:
        fill = re.search(r' fill="(rgba\([^"]*,)([^,"]*)\)"', element)
        if fill is None or fill.group(1) not in (UP, DOWN):
            continue
        points = path_points(element)
        top, bottom = points[:, 1].min(), points[:, 1].max()
        length = points[:, 0].max() - points[:, 0].min()
        entry = rows.setdefault(round(top, 2), [bottom, 0.0, 0.0, float(fill.group(2))])
        entry[1 if fill.group(1) == UP else 2] += length
    return rows


@pytest.mark.parametrize("source", SOURCES)
@pytest.mark.parametrize("tool", ["fixed_volume_profile", "anchored_volume_profile"])
def test_volume_profile_rows_follow_volume_by_price(source, tool):
    bars = source()
    first, last = 40, 100
    if tool == "fixed_volume_profile":
        elements = tool_elements(bars, lambda chart: chart.fixed_volume_profile((last, 0), (first, 0)))
        span = bars[first : last + 1]
    else:
        elements = tool_elements(bars, lambda chart: chart.anchored_volume_profile((first, 0), (first, 0)))
        span = bars[first:]
    edges, up, down = reference_profile(span, 24)
    total = up + down
    rows = profile_rows(elements)
    assert len(rows) == 24

    # Row edges lie at the price edges (row 0 lowest, so drawn lowest).
    tops = sorted(rows, reverse=True)
    a, b = exact_fit(edges[1:], np.array(tops))
    assert np.allclose([rows[t][0] for t in tops], a + b * edges[:-1], atol=0.02)

    # Lengths follow the volumes, the longest row at the point of control.
    up_length = np.array([rows[t][1] for t in tops])
    down_length = np.array([rows[t][2] for t in tops])
    longest = (up_length + down_length).max()
    assert np.allclose(up_length, up / total.max() * longest, atol=0.02)
    assert np.allclose(down_length, down / total.max() * longest, atol=0.02)

    # Rows of the value area are drawn at twice the opacity of the others
    # (0.5 and 0.25 of the colours' 255 steps).
    poc, low, high = reference_value_area(total)
    opacity = np.array([rows[t][3] for t in tops])
    inside = np.zeros(24, bool)
    inside[low : high + 1] = True
    assert np.all(opacity[inside] == 127 / 255) and np.all(opacity[~inside] == 63 / 255)

    # The point-of-control line runs through the middle of its row (snapped
    # to a pixel centre: round(y) + 0.5).
    (poc_line,) = [e for e in elements if 'stroke="#ffeb3b"' in e]
    poc_y = path_points(poc_line)[0, 1]
    assert abs(poc_y - 0.5 - (a + b * (edges[poc] + edges[poc + 1]) / 2)) <= 0.52


def typical_vwap(bars):
    open_, high, low, close, volume = bars.T
    typical = (high + low + close) / 3
    cum_volume = np.cumsum(volume)
    vwap = np.cumsum(volume * typical) / cum_volume
    # Volume-weighted deviation of the typical price about the running VWAP.
    deviation = np.sqrt(np.maximum(np.cumsum(volume * typical**2) / cum_volume - vwap**2, 0))
    return vwap, deviation


@pytest.mark.parametrize("source", SOURCES)
def test_anchored_vwap_and_its_deviation_bands(source):
    bars = source()
    anchor = 30
    elements = tool_elements(bars, lambda chart: chart.anchored_vwap((anchor, 0)))
    lines = [path_points(e) for e in elements if e.startswith("<path") and "stroke=" in e and 'stroke="none"' not in e]
    assert len(lines) == 5  # the VWAP, then the bands at +1, -1, +2 and -2 deviations
    vwap, deviation = typical_vwap(bars[anchor:])
    centre = lines[0]
    assert len(centre) == len(bars) - anchor
    a, b = exact_fit(vwap, centre[:, 1])
    for line, k in zip(lines[1:], (1, -1, 2, -2)):
        assert np.allclose(line[:, 0], centre[:, 0])
        assert np.allclose(line[:, 1], a + b * (vwap + k * deviation), atol=0.02)


@pytest.mark.parametrize("source", SOURCES)
def test_regression_trend_fits_the_closes(source):
    bars = source()
    first, last = 20, 80
    elements = tool_elements(bars, lambda chart: chart.regression_trend((first, 0), (last, 0)))
    (fill,) = [e for e in elements if "stroke=\"none\"" in e]
    polygon = path_points(fill)[:4]  # upper start, upper end, lower end, lower start

    closes = bars[first : last + 1, 3]
    index = np.arange(first, last + 1)
    slope, intercept = np.polyfit(index, closes, 1)
    deviation = np.std(closes - (intercept + slope * index))
    centre = intercept + slope * np.array([first, last, last, first])
    half = 2 * deviation * np.array([1, 1, -1, -1])
    exact_fit(centre + half, polygon[:, 1])

