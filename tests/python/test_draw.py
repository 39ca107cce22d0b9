"""Chart.draw places any registered drawing type with styling options;
drawings_json and load_drawings save and restore a chart's drawings."""

import inspect
import json
import re

import pytest

import mirovak_canvas as mc

from tool_chart import render

# Every registered type id; 11 of them have no method of their own.
TYPE_IDS = """
trend_line horizontal_line vertical_line ray extended_line info_line trend_angle horizontal_ray
cross_line parallel_channel regression_trend flat_top_bottom disjoint_channel rectangle circle
ellipse triangle arc polyline path rotated_rectangle curve double_curve fib_retracement
fib_trend_extension fib_channel fib_time_zones fib_speed_resistance fib_trend_time fib_circles
fib_spiral fib_arcs fib_wedge fib_fan pitchfork schiff_pitchfork modified_schiff inside_pitchfork
gann_box gann_square_fixed gann_square gann_fan arrow_marker arrow_line arrow_up arrow_down text
anchored_text note price_note signpost callout comment price_label sign flag table xabcd_pattern
cypher_pattern head_shoulders abcd_pattern triangle_pattern three_drives elliott_impulse
elliott_correction elliott_triangle elliott_double_combo elliott_triple_combo cycle_lines
time_cycles sine_wave long_position short_position forecast bars_pattern price_projection
projection anchored_vwap fixed_volume_profile anchored_volume_profile price_range date_range
price_date_range brush highlighter image emoji crossover breakdown divergence pattern_match
zone_event volume_event trend_event momentum_event custom_event
""".split()

POINTS = [(1, 101.0), (4, 106.0), (6, 103.0), (8, 108.0), (9, 104.0)]
METHOD_NAMES = {"fib_trend_extension": "fib_extension"}


def test_draw_without_options_matches_each_tool_method():
    assert len(TYPE_IDS) == 96
    compared = 0
    for type_id in TYPE_IDS:
        name = METHOD_NAMES.get(type_id, type_id)
        if not hasattr(mc.Chart, name) or type_id in ("long_position", "short_position"):
            continue
        arguments, points, options = [], [], {}
        for index, parameter in enumerate(list(inspect.signature(getattr(mc.Chart, name)).parameters)[1:]):
            if parameter == "points":
                arguments.append(POINTS)
                points += POINTS
            elif parameter == "price":
                arguments.append(105.0)
                points.append((0, 105.0))
            elif parameter == "bar_index":
                arguments.append(4)
                points.append((4, 0))
            elif parameter == "content":
                arguments.append("Words")
                options["text"] = "Words"
            else:
                arguments.append(POINTS[index])
                points.append(POINTS[index])
        by_method = render(lambda chart: getattr(chart, name)(*arguments))
        assert render(lambda chart: chart.draw(type_id, points, **options)) == by_method, type_id
        compared += 1
    assert compared == 83


def test_long_position_points_run_entry_stop_target():
    entry, tp, sl = (2, 104.0), (8, 110.0), (8, 100.0)
    assert render(lambda chart: chart.draw("long_position", [entry, sl, tp])) == render(
        lambda chart: chart.long_position(entry, tp, sl)
    )


def test_every_type_draws_styled_with_its_options_in_the_document():
    plain = render(lambda chart: None)
    for type_id in TYPE_IDS:
        document = render(
            lambda chart: chart.draw(type_id, POINTS, color="#e91e63", width=3, style="dashed", text="Hello",
                                     font_size=13)
        )
        assert document != plain, type_id
        assert not re.search(r"(?<![a-z])(nan|inf)(?![a-z])", document, re.IGNORECASE), type_id
        assert "#e91e63" in document or "rgba(233,30,99," in document, type_id


def test_own_fields_enums_and_levels_change_the_picture():
    cases = [
        ("trend_line", {"extend": "Both"}),
        ("fixed_volume_profile", {"rows": 6}),
        ("regression_trend", {"std_dev_mult": 1.0, "fill": False}),
        ("rectangle", {"fill": False, "fill_opacity": 0.5}),
        ("momentum_event", {"event_type": "exhaustion"}),
        ("fib_retracement", {"levels": [0.5, {"ratio": 0.618, "color": "#00ff00", "visible": True}]}),
        ("fib_fan", {"levels": [0.25, 0.75]}),
        ("table", {"rows": [["Symbol", "Qty"], ["ABC", "10"]], "show_header": False}),
        ("custom_event", {"style": {"star": {"points": 6}}}),
        ("xabcd_pattern", {"show_labels": False}),
    ]
    for type_id, options in cases:
        default = render(lambda chart: chart.draw(type_id, POINTS))
        assert render(lambda chart: chart.draw(type_id, POINTS, **options)) != default, (type_id, options)
    assert '#00ff00' in render(lambda chart: chart.draw("fib_retracement", POINTS, levels=[{"ratio": 0.5, "color": "#00ff00"}]))


@pytest.mark.parametrize(
    "call, error, words",
    [
        (lambda c: c.draw("trend_lines", POINTS), ValueError, "argument 'type_id': unknown drawing type 'trend_lines'"),
        (lambda c: c.draw("trend_line", POINTS, rows=3), TypeError,
         "'trend_line' has no option 'rows'; valid options: color, width, style, text, font_size, fill, extend, "
         "show_price_labels"),
        (lambda c: c.draw("trend_line", POINTS, bar1=3), TypeError, "has no option 'bar1'"),
        (lambda c: c.draw("fixed_volume_profile", POINTS, rows="many"), TypeError,
         "option 'rows': expected an integer, got a string"),
        (lambda c: c.draw("fixed_volume_profile", POINTS, rows=-1), ValueError, "option 'rows': integer out of range"),
        (lambda c: c.draw("trend_line", POINTS, width="3"), TypeError, "option 'width': expected a finite number, got str"),
        (lambda c: c.draw("trend_line", POINTS, width=float("nan")), ValueError, "argument 'width': expected a finite"),
        (lambda c: c.draw("trend_line", POINTS, style="wavy"), ValueError,
         "option 'style': unknown name \"wavy\"; expected one of \"solid\", \"dotted\", \"dashed\""),
        (lambda c: c.draw("trend_line", POINTS, extend=True), TypeError, "option 'extend': expected a string"),
        # A value past the enumeration's names is no choice (it drew nothing).
        (lambda c: c.draw("emoji", POINTS[:2], emoji_type=""), ValueError,
         "option 'emoji_type': unknown name \"\"; expected one of \"Target\", \"Flag\""),
        (lambda c: c.draw("fib_fan", POINTS, levels=[{"ratio": 0.5, "color": "#f00"}]), ValueError,
         "keeps only the level ratios"),
        (lambda c: c.draw("fib_retracement", POINTS, levels=["half"]), TypeError, "option 'levels[0]'"),
        (lambda c: c.draw("trend_line", POINTS, color=object()), TypeError, "argument 'color': unsupported value"),
        (lambda c: c.draw("trend_line", "abc"), TypeError, "argument 'points'"),
        (lambda c: c.draw("trend_line"), TypeError, "missing required argument 'points'"),
        (lambda c: c.draw("trend_line", POINTS, pane=-1), OverflowError, "argument 'pane'"),
    ],
)
def test_draw_errors_name_the_argument_and_leave_the_chart_unchanged(call, error, words):
    chart = mc.Chart(200, 150)
    chart.bars([mc.Bar(i * 86400, 100 + i, 102 + i, 99 + i, 101 + i, 1000) for i in range(10)])
    chart.draw("rectangle", POINTS[:2])
    before = chart.render_svg()
    with pytest.raises(error) as raised:
        call(chart)
    assert words in str(raised.value)
    assert chart.render_svg() == before
    assert len(json.loads(chart.drawings_json())) == 1


def pane_chart(add_tool):
    chart = mc.Chart(300, 300)
    chart.bars([mc.Bar(i * 86400, 100 + i, 102 + i, 99 + i, 101 + i, 1000) for i in range(30)])
    chart.rsi(14)
    add_tool(chart)
    return chart.render_svg()


def test_pane_places_the_drawing_on_a_separate_pane():
    plain = pane_chart(lambda chart: None)
    # The RSI pane runs from y = 194 down; a horizontal line at 50 lies inside it.
    on_pane = pane_chart(lambda chart: chart.draw("horizontal_line", [(0, 50.0)], pane=0, color="#ff0000"))
    added = [line for line in on_pane.splitlines() if line not in plain.splitlines()]
    assert len(added) == 1 and "#ff0000" in added[0]
    y = float(re.search(r'd="M[\d.]+ ([\d.]+)', added[0]).group(1))
    assert 194 < y < 270
    # A pane the chart does not have draws nothing; the drawing is kept.
    assert pane_chart(lambda chart: chart.draw("horizontal_line", [(0, 50.0)], pane=3)) == plain


def test_drawings_round_trip_into_a_fresh_chart():
    def build(chart):
        chart.trend_line((1, 101), (8, 108))
        chart.note((3, 104), "Note words")
        chart.draw("fib_retracement", POINTS[:2], color="#ff9800", style="dotted", levels=[0.382, 0.618],
                   show_prices=False)
        chart.draw("custom_event", POINTS[:1], event_type="earnings", style={"label": {"text": "E"}}, text="Q3")
        chart.draw("horizontal_line", [(0, 105)], pane=0)
        chart.rsi(14)
        saved["json"] = chart.drawings_json()

    saved = {}
    original = render(build)
    records = json.loads(saved["json"])
    assert [record["data"]["type_id"] for record in records] == [
        "trend_line", "note", "fib_retracement", "custom_event", "horizontal_line"]
    assert records[4]["data"]["pane_id"] == 0

    def restore(chart):
        chart.rsi(14)
        chart.load_drawings(saved["json"])
        assert chart.drawings_json() == saved["json"]

    assert render(restore) == original


@pytest.mark.parametrize(
    "text, words",
    [
        ("[{", "invalid JSON at byte 2: syntax error while parsing object key"),
        ('[{"data": {"type_id": "trend_line"}, "bar1": 1e400}]', "invalid JSON: number overflow parsing '1e400'"),
        ('{"data": {}}', "expected a JSON array"),
        ('[{"data": {"type_id": "trend_line"}}, {"data": {"type_id": "spiral"}}]', 'drawing 1: data.type_id: unknown type "spiral"'),
        ('[{"data": {"type_id": "trend_line", "width": "2"}}]', "drawing 0 (trend_line): data.width: expected a number"),
        ('[{"data": {"type_id": "table"}, "rows": [["a", 1]]}]', "drawing 0 (table): rows[0][1]: expected a string"),
    ],
)
def test_load_drawings_refuses_bad_text_whole(text, words):
    chart = mc.Chart(200, 150)
    chart.trend_line((1, 100), (2, 101))
    before = chart.drawings_json()
    with pytest.raises(ValueError) as raised:
        chart.load_drawings(text)
    assert words in str(raised.value)
    assert chart.drawings_json() == before
    with pytest.raises(TypeError, match="argument 'text'"):
        chart.load_drawings(b"[]")


def test_draw_signature_and_documentation():
    signature = inspect.signature(mc.Chart.draw)
    assert str(signature) == "(self, /, type_id, points, *, pane=None, **options)"
    assert "levels" in mc.Chart.draw.__doc__
