"""Shapes, brushes, arrows, patterns, Elliott waves and annotations drawn from Python."""

import math
import re
import xml.dom.minidom

import pytest

import mirovak_canvas as mc

WIDTH, HEIGHT = 800, 600
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")
COLOUR = re.compile(r"#[0-9a-fA-F]+|rgba?\([^)]*\)")


def make_chart():
    chart = mc.Chart(WIDTH, HEIGHT)
    # 40 bars around 1000, far from the factories' default prices.
    chart.bars([mc.Bar(i * 86400, 1000 + i, 1005 + i, 995 + i, 1002 + i, 100) for i in range(40)])
    return chart


def zigzag(start, count, step=3, low=1000.0, high=1030.0):
    return [(start + k * step, low if k % 2 == 0 else high) for k in range(count)]


# Every method of these families with ordinary points on the bars.
CALLS = {
    "rectangle": lambda c: c.rectangle((5, 1000.0), (15, 1020.0)),
    "rotated_rectangle": lambda c: c.rotated_rectangle((20, 1010.0), (24, 1014.0), (20, 1004.0)),
    "circle": lambda c: c.circle((10, 1010.0), (13, 1016.0)),
    "ellipse": lambda c: c.ellipse((10, 1010.0), (16, 1016.0)),
    "triangle": lambda c: c.triangle((5, 1000.0), (15, 1030.0), (25, 1005.0)),
    "arc": lambda c: c.arc((20, 1010.0), (25, 1010.0), (20, 1020.0)),
    "path": lambda c: c.path(zigzag(2, 5)),
    "polyline": lambda c: c.polyline(zigzag(2, 5)),
    "curve": lambda c: c.curve([(5, 1000.0), (25, 1000.0), (15, 1030.0)]),
    "double_curve": lambda c: c.double_curve([(5, 1000.0), (30, 1000.0), (12, 1030.0), (22, 990.0)]),
    "brush": lambda c: c.brush(zigzag(2, 6)),
    "highlighter": lambda c: c.highlighter(zigzag(2, 6)),
    "arrow_marker": lambda c: c.arrow_marker((10, 1000.0), (12, 1010.0)),
    "arrow_line": lambda c: c.arrow_line((5, 1000.0), (25, 1030.0)),
    "arrow_up": lambda c: c.arrow_up((10, 995.0)),
    "arrow_down": lambda c: c.arrow_down((10, 1040.0)),
    "abcd_pattern": lambda c: c.abcd_pattern(zigzag(2, 4)),
    "xabcd_pattern": lambda c: c.xabcd_pattern(zigzag(2, 5)),
    "cypher_pattern": lambda c: c.cypher_pattern(zigzag(2, 5)),
    "head_shoulders": lambda c: c.head_shoulders(zigzag(2, 7)),
    "three_drives": lambda c: c.three_drives(zigzag(2, 7)),
    "triangle_pattern": lambda c: c.triangle_pattern((5, 1030.0), (5, 995.0), (30, 1020.0)),
    "elliott_impulse": lambda c: c.elliott_impulse(zigzag(2, 6)),
    "elliott_correction": lambda c: c.elliott_correction(zigzag(2, 4)),
    "elliott_triangle": lambda c: c.elliott_triangle(zigzag(2, 6)),
    "elliott_double_combo": lambda c: c.elliott_double_combo(zigzag(2, 7)),
    "elliott_triple_combo": lambda c: c.elliott_triple_combo(zigzag(2, 10)),
    "text": lambda c: c.text((10, 1010.0), "Breakout"),
    "anchored_text": lambda c: c.anchored_text((10, 1010.0), (12, 1010.0), "Zone"),
    "note": lambda c: c.note((10, 1010.0), "Earnings"),
    "comment": lambda c: c.comment((10, 1010.0), "Watch"),
    "callout": lambda c: c.callout((10, 1010.0), "Gap"),
    "price_note": lambda c: c.price_note((10, 1010.0), "Target"),
    "price_label": lambda c: c.price_label((10, 1010.0)),
    "sign": lambda c: c.sign((10, 1010.0)),
    "signpost": lambda c: c.signpost((10, 1010.0), "Entry"),
    "flag": lambda c: c.flag((10, 1010.0)),
    "table": lambda c: c.table((10, 1030.0)),
}


def added_elements(call):
    """The elements a drawing adds to the chart's document, as text lines."""
    plain = make_chart().render_svg()
    chart = make_chart()
    call(chart)
    document = chart.render_svg()
    xml.dom.minidom.parseString(document.encode("utf-8"))
    before = plain.splitlines()
    lines = document.splitlines()
    # Tools come between the series and the scales: drop the common head and tail.
    head = 0
    while lines[head] == before[head]:
        head += 1
    tail = 0
    while lines[-1 - tail] == before[-1 - tail]:
        tail += 1
    return lines[head : len(lines) - tail]


@pytest.mark.parametrize("name", sorted(CALLS))
def test_every_tool_draws_inside_the_canvas(name):
    elements = added_elements(CALLS[name])
    assert elements, name
    everything = []
    for element in elements:
        tag = COLOUR.sub("", element.split(">")[0])
        coordinates = [float(n) for n in NUMBER.findall(tag)]
        assert coordinates, element
        for value in coordinates:
            assert math.isfinite(value)
            assert -60 <= value <= WIDTH + 60, element
        everything += coordinates
    # Nothing collapses to a point.
    assert max(everything) - min(everything) > 5, elements


def test_triangle_pattern_from_three_points_is_symmetrical_at_any_price():
    # The lower line ends where the upper one's mirror does, not at a fixed price.
    elements = added_elements(CALLS["triangle_pattern"])
    lines = [e for e in elements if e.startswith("<path") and 'fill="none"' in e]
    upper, lower = lines[0], lines[1]
    (_, y1_top, _, y2_top) = map(float, NUMBER.findall(upper.split('"')[1]))
    (_, y1_bottom, _, y2_bottom) = map(float, NUMBER.findall(lower.split('"')[1]))
    assert (y1_top + y1_bottom) / 2 == pytest.approx((y2_top + y2_bottom) / 2, abs=1.0)


@pytest.mark.parametrize(
    "name, expected",
    [
        ("text", "Breakout"),
        ("anchored_text", "Zone"),
        ("comment", "Watch"),
        ("callout", "Gap"),
        ("signpost", "Entry"),
        ("price_note", "1010.00 - Target"),
    ],
)
def test_content_given_from_python_reaches_the_chart(name, expected):
    texts = [e for e in added_elements(CALLS[name]) if e.startswith("<text")]
    assert [re.sub(r"<[^>]+>", "", t) for t in texts] == [expected]


def test_text_label_exact_element():
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(i, 100, 110, 90, 100, 1) for i in range(10)])
    chart.text((4.5, 100.0), "Breakout")
    label = [line for line in chart.render_svg().splitlines() if "Breakout" in line]
    # Bar 4.5 of 10 over a 730 px plot; price 100 in the middle of 85.5..114.5.
    assert label == [
        '<text x="365.00" y="285.00" fill="#2196f3" font-family="sans-serif" font-size="14.0" '
        'text-anchor="middle" dominant-baseline="central">Breakout</text>'
    ]


def test_drawings_without_content_draw_no_label():
    # A collapsed note keeps its words to itself; a sign has no label at all.
    assert not [e for e in added_elements(CALLS["note"]) if e.startswith("<text")]
    assert not [e for e in added_elements(CALLS["sign"]) if e.startswith("<text")]


@pytest.mark.parametrize(
    "content",
    ["a & b", "<tag>", 'say "hi"', "it's", "tab\there", "bell\x07", "line\nbreak", "Ünïcødé ✓ 価格", ""],
)
def test_any_content_keeps_the_document_well_formed(content):
    for method in ("text", "anchored_text", "comment", "callout", "price_note", "signpost", "note"):
        chart = make_chart()
        if method == "anchored_text":
            chart.anchored_text((10, 1010.0), (12, 1010.0), content)
        else:
            getattr(chart, method)((10, 1010.0), content)
        document = chart.render_svg()
        xml.dom.minidom.parseString(document.encode("utf-8"))


def test_degenerate_points_never_fail():
    for name in ("path", "polyline", "brush", "highlighter", "abcd_pattern", "elliott_triple_combo", "curve"):
        chart = make_chart()
        getattr(chart, name)([])
        xml.dom.minidom.parseString(chart.render_svg().encode("utf-8"))
    chart = make_chart()
    chart.triangle((math.nan, math.inf), (1, -math.inf), (2, 1e308))
    chart.text((1.0, math.nan), "lost")
    chart.rectangle((1e300, 1e300), (-1e300, -1e300))
    document = chart.render_svg()
    xml.dom.minidom.parseString(document.encode("utf-8"))
    assert "lost" not in document
