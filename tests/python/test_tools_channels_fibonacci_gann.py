"""Channels, pitchforks, Fibonacci and Gann tools drawn through Chart: every
method draws well-formed, finite elements inside the plot, and a few tools
give exact SVG text.

The chart: 10 bars on 200 x 150 pixels, so the plot is 130 x 120 pixels,
bar i lies at x = (i + 0.5) * 13 and the prices 99 .. 111 padded by 5 % map
to y = (111.6 - price) / 13.2 * 120."""

import math
import re

import pytest

import mirovak_canvas as mc
from conftest import parse_svg
from tool_chart import PLOT_HEIGHT, PLOT_WIDTH, render, tool_elements



TOOLS = [
    ("parallel_channel", ((1, 101), (7, 107), (1, 104))),
    ("regression_trend", ((1, 101), (8, 108))),
    ("flat_top_bottom", ((1, 101), (8, 106), (1, 110))),
    ("disjoint_channel", ([(1, 101), (8, 108), (1, 106), (8, 109)],)),
    ("pitchfork", ((1, 101), (5, 109), (5, 103))),
    ("schiff_pitchfork", ((1, 101), (5, 109), (5, 103))),
    ("modified_schiff", ((1, 101), (5, 109), (5, 103))),
    ("inside_pitchfork", ((1, 101), (5, 109), (5, 103))),
    ("fib_retracement", ((2, 102), (8, 110))),
    ("fib_extension", ((1, 101), (4, 107), (6, 104))),
    ("fib_channel", ((1, 101), (6, 106), (1, 104))),
    ("fib_time_zones", ((0, 105), (9, 105))),
    ("fib_trend_time", ((1, 101), (5, 107), (9, 104))),
    ("fib_speed_resistance", ((1, 101), (6, 109))),
    ("fib_circles", ((4, 105), (6, 107))),
    ("fib_spiral", ((4, 105), (7, 108))),
    ("fib_arcs", ((2, 102), (5, 106))),
    ("fib_wedge", ((1, 105), (6, 109))),
    ("fib_fan", ((1, 101), (6, 109))),
    ("gann_box", ((2, 103), (6, 107))),
    ("gann_square_fixed", ((5, 105), (7, 107))),
    ("gann_square", ((2, 103), (6, 107))),
    ("gann_fan", ((1, 101), (4, 104))),
]

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


@pytest.mark.parametrize("method, arguments", TOOLS, ids=[name for name, _ in TOOLS])
def test_every_tool_draws_inside_the_plot(method, arguments):
    document = render(lambda chart: getattr(chart, method)(*arguments))
    parse_svg(document)
    elements = tool_elements(lambda chart: getattr(chart, method)(*arguments))
    assert elements, f"{method} drew nothing"
    inside = 0
    for element in elements:
        assert element.startswith("<path d=\"M"), element
        path = re.search(r'd="([^"]*)"', element).group(1)
        numbers = [float(n) for n in NUMBER.findall(path)]
        assert all(math.isfinite(n) for n in numbers)
        points = list(zip(numbers[0::2], numbers[1::2]))
        inside += any(crosses_plot(a, b) for a, b in zip(points, points[1:]))
    assert inside > 0, f"{method} drew only outside the plot"


def crosses_plot(a, b, steps=200):
    """Whether the straight piece from a to b passes through the plot (sampled)."""
    for step in range(steps + 1):
        t = step / steps
        x = a[0] + t * (b[0] - a[0])
        y = a[1] + t * (b[1] - a[1])
        if 0 <= x <= PLOT_WIDTH and 0 <= y <= PLOT_HEIGHT:
            return True
    return False


def test_gann_box_exact_svg():
    # x(2) = 32.5 and x(6) = 84.5 snap to 33.5 and 85.5; y(107) = 41.82 and
    # y(103) = 78.18 snap to 42.5 and 78.5; the rectangle keeps its unsnapped
    # size (52 x 36.36). Grid lines at quarters, interleaved, diagonals last.
    stroke = 'stroke="#2196f3" stroke-width="1.00" fill="none"/>'
    assert tool_elements(lambda chart: chart.gann_box((2, 103), (6, 107))) == [
        f'<path d="M33.50 42.50 L85.50 42.50 L85.50 78.86 L33.50 78.86 Z" {stroke}',
        f'<path d="M46.50 42.50 L46.50 78.50" {stroke}',
        f'<path d="M33.50 51.50 L85.50 51.50" {stroke}',
        f'<path d="M59.50 42.50 L59.50 78.50" {stroke}',
        f'<path d="M33.50 60.50 L85.50 60.50" {stroke}',
        f'<path d="M72.50 42.50 L72.50 78.50" {stroke}',
        f'<path d="M33.50 69.50 L85.50 69.50" {stroke}',
        f'<path d="M33.50 42.50 L85.50 78.50" {stroke}',
        f'<path d="M33.50 78.50 L85.50 42.50" {stroke}',
    ]


def test_parallel_channel_exact_svg():
    # The offset is 104 - 101 = 3; the fill is the stroke with alpha 0x33
    # (0.2), unsnapped; each line is snapped and 2 px wide.
    stroke = 'stroke="#2196f3" stroke-width="2.00" fill="none"/>'
    assert tool_elements(lambda chart: chart.parallel_channel((1, 101), (7, 107), (1, 104))) == [
        '<path d="M19.50 96.36 L97.50 41.82 L97.50 14.55 L19.50 69.09 Z" '
        'fill="rgba(33,150,243,0.2)" stroke="none"/>',
        f'<path d="M20.50 96.50 L98.50 42.50" {stroke}',
        f'<path d="M20.50 69.50 L98.50 15.50" {stroke}',
    ]


def test_fib_retracement_exact_svg():
    # Levels at 102 + r * 8 from x(2) = 32.5 to the plot's right edge (130),
    # then the dashed diagonal from p1 to p2.
    stroke = 'stroke="#2196f3" stroke-width="1.00" fill="none"/>'
    levels = [f'<path d="M33.50 {y:.2f} L130.50 {y:.2f}" {stroke}'
              for y in (87.5, 70.5, 59.5, 51.5, 42.5, 30.5, 15.5)]
    assert tool_elements(lambda chart: chart.fib_retracement((2, 102), (8, 110))) == levels + [
        '<path d="M33.50 87.50 L111.50 15.50" stroke="#2196f3" stroke-width="1.00" '
        'stroke-dasharray="4.00,4.00" fill="none"/>'
    ]


def test_fib_extension_records_the_trend_extension():
    # Zigzag through the three points, then one level per ratio from p3.
    elements = tool_elements(lambda chart: chart.fib_extension((1, 101), (4, 107), (6, 104)))
    assert len(elements) == 1 + 13
    assert elements[0].startswith('<path d="M20.50 96.50 L59.50 42.50 L85.50 69.50"')


NAN = float("nan")
INF = float("inf")
DEGENERATE = [
    ((5, 105), (5, 105), (5, 105)),
    ((NAN, 105), (5, NAN), (NAN, NAN)),
    ((INF, -INF), (-INF, INF), (0, 0)),
    ((1e308, -1e308), (-1e308, 1e308), (1e-300, 1e300)),
]


@pytest.mark.parametrize("points", DEGENERATE, ids=["same", "nan", "inf", "huge"])
def test_degenerate_points_give_a_well_formed_document(points):
    def add_all(chart):
        for method, arguments in TOOLS:
            if method == "disjoint_channel":
                chart.disjoint_channel(list(points))
            else:
                getattr(chart, method)(*points[: len(arguments)])

    document = render(add_all)
    parse_svg(document)
    assert not re.search(r"(?<![a-z])(nan|inf)(?![a-z])", document, re.IGNORECASE)
