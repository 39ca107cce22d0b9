"""What the indicator methods put on the rendered chart: overlays drawn where
an independent numpy computation of the same values is drawn, and the exact
text of representative panes (fixed range with levels, symmetric MACD pane
with its histogram)."""

import re

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

import mirovak_canvas as mc


def polylines(document):
    """(points, stroke) of every polyline, in document order."""
    return re.findall(r'<polyline points="([^"]*)" stroke="([^"]*)"', document)


def random_bars(count, seed):
    rng = np.random.default_rng(seed)
    closes = 100.0 + np.cumsum(rng.normal(0.0, 1.0, count))
    opens = np.concatenate(([100.0], closes[:-1]))
    return [
        mc.Bar(86400 * i, float(o), float(max(o, c) + 0.5), float(min(o, c) - 0.5), float(c), 1000.0)
        for i, (o, c) in enumerate(zip(opens, closes))
    ], closes


def with_nan_warmup(values, count):
    return [float("nan")] * (count - len(values)) + [float(v) for v in values]


def numpy_ema(closes, period):
    out = [float("nan")] * len(closes)
    value = float(np.sum(closes[:period])) / period
    out[period - 1] = value
    k = 2.0 / (period + 1.0)
    for i in range(period, len(closes)):
        value = value + k * (closes[i] - value)
        out[i] = value
    return out


def render_pair(bars, add_indicator, references):
    """Renders the indicator and, separately, the reference series as custom overlays."""
    chart = mc.Chart(800, 600)
    chart.bars(bars)
    add_indicator(chart)
    reference = mc.Chart(800, 600)
    reference.bars(bars)
    for values, color in references:
        reference.overlay("reference", values, color)
    return chart.render_svg(), reference.render_svg()


def test_moving_averages_and_bands_are_drawn_where_numpy_values_are():
    bars, closes = random_bars(300, seed=7)
    windows = sliding_window_view(closes, 20)
    sma = with_nan_warmup(windows.mean(axis=1), len(closes))
    middle = windows.mean(axis=1)
    spread = 2.0 * windows.std(axis=1, ddof=0)
    cases = [
        (lambda c: c.sma(20, "#ff0000"), [(sma, "#ff0000")]),
        (lambda c: c.ema(9, "#00ff00"), [(numpy_ema(closes, 9), "#00ff00")]),
        (
            lambda c: c.bollinger(20, 2.0),
            [
                (with_nan_warmup(middle, len(closes)), "#2196F3"),
                (with_nan_warmup(middle + spread, len(closes)), "#2196F380"),
                (with_nan_warmup(middle - spread, len(closes)), "#2196F380"),
            ],
        ),
    ]
    for add, references in cases:
        drawn, expected = render_pair(bars, add, references)
        drawn_lines, expected_lines = polylines(drawn), polylines(expected)
        assert len(drawn_lines) == len(references)
        assert [points for points, _ in drawn_lines] == [points for points, _ in expected_lines]
        assert [stroke for _, stroke in drawn_lines] == [stroke for _, stroke in expected_lines]


def test_rsi_pane_with_levels_exact_text():
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(60 * i, c, c + 1.0, c - 1.0, c) for i, c in enumerate([11.0, 12.0, 13.0, 12.0])])
    chart.rsi(2)
    document = chart.render_svg()
    # One pane of ratio 0.15 under a 570-pixel plot: price pane 484.5 high,
    # the pane's top at 488.5, its height 81.5; fixed range 0 to 100.
    # RSI over 11, 12, 13, 12 with period 2: NaN, NaN, 100, 50.
    expected = (
        '<rect x="0.00" y="488.50" width="730.00" height="81.50" fill="#131722"/>\n'
        '<line x1="0.00" y1="488.50" x2="730.00" y2="488.50" stroke="#1e222d" stroke-width="1.00"/>\n'
        '<line x1="0.00" y1="512.95" x2="730.00" y2="512.95" stroke="rgba(239,83,80,0.3764705882352941)" stroke-width="0.50"/>\n'
        '<line x1="0.00" y1="545.55" x2="730.00" y2="545.55" stroke="rgba(38,166,154,0.3764705882352941)" stroke-width="0.50"/>\n'
        '<line x1="0.00" y1="529.25" x2="730.00" y2="529.25" stroke="rgba(120,123,134,0.25098039215686274)" stroke-width="0.50"/>\n'
        '<polyline points="456.25,488.50 638.75,529.25" stroke="#9c27b0" stroke-width="1.00" fill="none"/>\n'
    )
    assert expected in document


def test_macd_pane_exact_text():
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(60 * i, c, c + 1.0, c - 1.0, c) for i, c in enumerate([10.0, 12.0, 11.0, 14.0])])
    chart.macd(1, 2, 2)
    document = chart.render_svg()
    # MACD (fast 1 - slow 2): NaN, 1, 0, 1; signal seeded at index 2 with
    # (1 + 0) / 2, then 2/3 * (1 - 0.5) + 0.5; histogram -0.5 and 1/6.
    # Symmetric range -1.1..1.1 over the pane at 460, 110 high.
    expected = (
        '<line x1="0.00" y1="515.00" x2="730.00" y2="515.00" stroke="#787b86" stroke-width="1.00" stroke-dasharray="2.00,2.00"/>\n'
        '<polyline points="273.75,465.00 456.25,515.00 638.75,465.00" stroke="#2196f3" stroke-width="1.00" fill="none"/>\n'
        '<polyline points="456.25,490.00 638.75,473.33" stroke="#ff9800" stroke-width="1.00" fill="none"/>\n'
        '<rect x="376.25" y="515.00" width="160.00" height="25.00" fill="#ef5350"/>\n'
        '<rect x="558.75" y="506.67" width="160.00" height="8.33" fill="#26a69a"/>\n'
    )
    assert expected in document


def test_registering_pane_draws_background_separator_and_levels_but_no_curve():
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(60 * i, c, c + 1.0, c - 1.0, c) for i, c in enumerate([11.0, 12.0, 13.0, 12.0])])
    chart.stochastic(14, 3)
    document = chart.render_svg()
    assert (
        '<line x1="0.00" y1="504.80" x2="730.00" y2="504.80" stroke="#ef5350" stroke-width="1.00" stroke-dasharray="4.00,4.00"/>\n'
        '<line x1="0.00" y1="553.70" x2="730.00" y2="553.70" stroke="#26a69a" stroke-width="1.00" stroke-dasharray="4.00,4.00"/>\n'
        '<rect x="730.00" y="488.50"'
    ) in document
    assert "<polyline" not in document
