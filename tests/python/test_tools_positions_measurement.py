"""Position, projection, measurement, volume and cycle tools drawn through
Chart: the trade positions' zones sit at the prices given for take-profit and
stop-loss, labels are exact texts, every method draws well-formed finite
elements inside the plot, and a few tools give exact SVG.

The chart: 10 bars on 200 x 150 pixels, so the plot is 130 x 120 pixels,
bar i lies at x = (i + 0.5) * 13 and the prices 99 .. 111 padded by 5 % map
to y = (111.6 - price) / 13.2 * 120."""

import math
import re

import pytest

import mirovak_canvas as mc
from conftest import parse_svg
from tool_chart import PLOT_HEIGHT, PLOT_WIDTH, render, tool_elements

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def y_of(price):
    return (111.6 - price) / 13.2 * 120


def attribute(element, name):
    return re.search(rf' {name}="([^"]*)"', element).group(1)


def zone_span(elements, colour):
    """Top and bottom of the zone rectangle filled in `colour` (an rgba prefix)."""
    (zone,) = [e for e in elements if e.startswith("<rect") and f'fill="{colour}' in e]
    top = float(attribute(zone, "y"))
    return top, top + float(attribute(zone, "height"))


def line_y(elements, colour):
    (line,) = [e for e in elements if f'stroke="{colour}"' in e]
    return float(NUMBER.findall(attribute(line, "d"))[1])


RED, GREEN = "rgba(255,0,0,", "rgba(0,255,0,"


@pytest.mark.parametrize(
    "method, entry, tp, sl",
    [("long_position", 104, 108, 102), ("short_position", 104, 100, 107)],
)
def test_positions_draw_take_profit_and_stop_loss_at_their_prices(method, entry, tp, sl):
    elements = tool_elements(lambda chart: getattr(chart, method)((2, entry), (2, tp), (2, sl)))
    # The green zone spans entry .. take-profit, the red one entry .. stop-loss.
    assert zone_span(elements, GREEN) == pytest.approx(sorted([y_of(entry), y_of(tp)]), abs=0.01)
    assert zone_span(elements, RED) == pytest.approx(sorted([y_of(entry), y_of(sl)]), abs=0.01)
    # Lines: entry in the theme's text colour, green take-profit, red stop-loss
    # (snapped to pixel centres).
    assert line_y(elements, "#b2b5be") == round(y_of(entry)) + 0.5
    assert line_y(elements, "#00ff00") == round(y_of(tp)) + 0.5
    assert line_y(elements, "#ff0000") == round(y_of(sl)) + 0.5


def test_long_position_exact_svg():
    # Zones from the snapped entry x (32.5 -> 33.5) to the plot's right edge,
    # 130 - 32.5 = 97.5 wide; each stop and target zone reaches the entry line.
    assert tool_elements(lambda chart: chart.long_position((2, 104), (2, 108), (2, 102))) == [
        '<rect x="33.50" y="69.09" width="97.50" height="18.18" '
        'fill="rgba(255,0,0,0.18823529411764706)"/>',
        '<rect x="33.50" y="32.73" width="97.50" height="36.36" '
        'fill="rgba(0,255,0,0.18823529411764706)"/>',
        '<path d="M33.50 69.50 L130.50 69.50" stroke="#b2b5be" stroke-width="1.00" fill="none"/>',
        '<path d="M33.50 87.50 L130.50 87.50" stroke="#ff0000" stroke-width="1.00" fill="none"/>',
        '<path d="M33.50 33.50 L130.50 33.50" stroke="#00ff00" stroke-width="1.00" fill="none"/>',
    ]


def labels(add_tool):
    return re.findall(r">([^<]*)</text>", "\n".join(tool_elements(add_tool)))


@pytest.mark.parametrize(
    "method, arguments, expected",
    [
        ("price_range", ((2, 100), (2, 110)), ["10.00 (10.00%)"]),
        ("price_range", ((2, 110), (9, 99)), ["11.00 (10.00%)"]),
        ("date_range", ((1, 105), (8, 105)), ["7 bars"]),
        ("date_range", ((8, 105), (1.5, 105)), ["6 bars"]),
        ("price_date_range", ((2, 102), (7, 108)), ["6.00 (5.88%)", "5 bars"]),
        ("price_date_range", ((7, 0), (2, 5)), ["5.00 (0.00%)", "5 bars"]),
    ],
)
def test_measurement_labels_are_exact_texts(method, arguments, expected):
    assert labels(lambda chart: getattr(chart, method)(*arguments)) == expected


def test_price_range_exact_svg():
    assert tool_elements(lambda chart: chart.price_range((2, 100), (2, 110))) == [
        '<rect x="0.00" y="15.50" width="130.00" height="90.91" '
        'fill="rgba(33,150,243,0.25098039215686274)"/>',
        '<path d="M0.00 105.50 L130.00 105.50" stroke="#2196f3" stroke-width="2.00" fill="none"/>',
        '<path d="M0.00 15.50 L130.00 15.50" stroke="#2196f3" stroke-width="2.00" fill="none"/>',
        '<text x="43.50" y="60.50" fill="#2196f3" font-family="sans-serif" font-size="12.0" '
        'text-anchor="start" dominant-baseline="alphabetic">10.00 (10.00%)</text>',
    ]


def test_forecast_and_price_projection_exact_svg():
    stroke = 'stroke="#2196f3" stroke-width="{}" fill="none"/>'
    # The ray from (1, 101) through (4, 104) meets the right edge (x = 130).
    assert tool_elements(lambda chart: chart.forecast((1, 101), (4, 104))) == [
        f'<path d="M20.50 96.50 L130.50 19.50" {stroke.format("2.00")}'
    ]
    # A -> B moves up 4; repeated from C = 103 it targets 107.
    assert tool_elements(lambda chart: chart.price_projection((1, 101), (3, 105), (5, 103))) == [
        f'<path d="M20.50 96.50 L46.50 60.50" {stroke.format("2.00")}',
        '<path d="M72.50 78.50 L72.50 42.50" stroke="#2196f3" stroke-width="2.00" '
        'stroke-dasharray="4.00,4.00" fill="none"/>',
        f'<path d="M20.50 96.50 L46.50 96.50" {stroke.format("1.00")}',
        f'<path d="M20.50 60.50 L46.50 60.50" {stroke.format("1.00")}',
        f'<path d="M72.50 78.50 L122.50 78.50" {stroke.format("1.00")}',
        f'<path d="M72.50 42.50 L122.50 42.50" {stroke.format("1.00")}',
    ]


TOOLS = [
    ("long_position", ((2, 104), (2, 108), (2, 102))),
    ("short_position", ((2, 104), (2, 100), (2, 107))),
    ("forecast", ((1, 101), (4, 104))),
    ("bars_pattern", ((1, 101), (3, 103))),
    ("price_projection", ((1, 101), (3, 105), (5, 103))),
    ("projection", ((2, 102), (4, 106))),
    ("price_range", ((2, 100), (2, 110))),
    ("date_range", ((1, 105), (8, 105))),
    ("price_date_range", ((2, 102), (7, 108))),
    ("anchored_vwap", ((2, 104),)),
    ("fixed_volume_profile", ((2, 104), (5, 104))),
    ("anchored_volume_profile", ((6, 104), (9, 104))),
    ("cycle_lines", ((1, 101), (3, 101))),
    ("time_cycles", ((4, 105), (5, 106))),
    ("sine_wave", ((1, 105), (8, 105))),
]


def inside(x, y):
    return 0 <= x <= PLOT_WIDTH and 0 <= y <= PLOT_HEIGHT


@pytest.mark.parametrize("method, arguments", TOOLS, ids=[name for name, _ in TOOLS])
def test_every_tool_draws_inside_the_plot(method, arguments):
    document = render(lambda chart: getattr(chart, method)(*arguments))
    parse_svg(document)
    elements = tool_elements(lambda chart: getattr(chart, method)(*arguments))
    assert elements, f"{method} drew nothing"
    points = []
    for element in elements:
        if element.startswith("<path"):
            numbers = [float(n) for n in NUMBER.findall(attribute(element, "d"))]
        else:
            numbers = [float(attribute(element, "x")), float(attribute(element, "y"))]
        assert all(math.isfinite(n) for n in numbers), element
        points += list(zip(numbers[0::2], numbers[1::2]))
    assert any(inside(x, y) for x, y in points), f"{method} drew only outside the plot"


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
            getattr(chart, method)(*points[: len(arguments)])

    document = render(add_all)
    parse_svg(document)
    assert not re.search(r"(?<![a-z])(nan|inf)(?![a-z])", document, re.IGNORECASE)
