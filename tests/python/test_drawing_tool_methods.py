"""The 85 drawing-tool methods of Chart: texts, argument handling, and what
they record as far as rendering shows it (the recorded points and type ids are
also checked in the C++ tests of the method table)."""

import inspect

import pytest

import mirovak_canvas as mc
from conftest import parse_svg

# Method, parameters, docstring.
TOOL_METHODS = [
    ("abcd_pattern", "points", "ABCD Pattern"),
    ("anchored_text", "p1, p2, content", "Anchored text"),
    ("anchored_volume_profile", "p1, p2", "Anchored volume profile"),
    ("anchored_vwap", "position", "Anchored VWAP"),
    ("arc", "p1, p2, p3", "Arc"),
    ("arrow_down", "position", "Arrow down"),
    ("arrow_line", "p1, p2", "Arrow line"),
    ("arrow_marker", "p1, p2", "Arrow marker"),
    ("arrow_up", "position", "Arrow up"),
    ("bars_pattern", "p1, p2", "Bars pattern"),
    ("brush", "points", "Brush"),
    ("callout", "position, content", "Callout"),
    ("circle", "center, edge", "Circle"),
    ("comment", "position, content", "Comment"),
    ("cross_line", "position", "Cross line at position"),
    ("curve", "points", "Curve"),
    ("cycle_lines", "p1, p2", "Cycle lines"),
    ("cypher_pattern", "points", "Cypher Pattern"),
    ("date_range", "p1, p2", "Date range"),
    ("disjoint_channel", "points", "Disjoint channel"),
    ("double_curve", "points", "Double curve"),
    ("elliott_correction", "points", "Elliott Correction Wave"),
    ("elliott_double_combo", "points", "Elliott Double Combo"),
    ("elliott_impulse", "points", "Elliott Impulse Wave"),
    ("elliott_triangle", "points", "Elliott Triangle"),
    ("elliott_triple_combo", "points", "Elliott Triple Combo"),
    ("ellipse", "center, edge", "Ellipse"),
    ("extended_line", "p1, p2", "Extended line (infinite in both directions)"),
    ("fib_arcs", "p1, p2", "Fibonacci arcs"),
    ("fib_channel", "p1, p2, p3", "Fibonacci channel"),
    ("fib_circles", "p1, p2", "Fibonacci circles"),
    ("fib_extension", "p1, p2, p3", "Fibonacci extension"),
    ("fib_fan", "p1, p2", "Fibonacci fan"),
    ("fib_retracement", "p1, p2", "Fibonacci retracement"),
    ("fib_speed_resistance", "p1, p2", "Fibonacci speed/resistance"),
    ("fib_spiral", "p1, p2", "Fibonacci spiral"),
    ("fib_time_zones", "p1, p2", "Fibonacci time zones"),
    ("fib_trend_time", "p1, p2, p3", "Fibonacci trend time"),
    ("fib_wedge", "p1, p2", "Fibonacci wedge"),
    ("fixed_volume_profile", "p1, p2", "Fixed volume profile"),
    ("flag", "position", "Flag"),
    ("flat_top_bottom", "p1, p2, p3", "Flat top/bottom channel"),
    ("forecast", "p1, p2", "Forecast"),
    ("gann_box", "p1, p2", "Gann Box"),
    ("gann_fan", "p1, p2", "Gann Fan"),
    ("gann_square", "p1, p2", "Gann Square"),
    ("gann_square_fixed", "p1, p2", "Gann Square Fixed"),
    ("head_shoulders", "points", "Head and Shoulders"),
    ("highlighter", "points", "Highlighter"),
    ("horizontal_line", "price", "Horizontal line at price level"),
    ("horizontal_ray", "p1, p2", "Horizontal ray"),
    ("info_line", "p1, p2", "Info line with measurements"),
    ("inside_pitchfork", "p1, p2, p3", "Inside Pitchfork"),
    ("long_position", "entry, tp, sl", "Long position"),
    ("modified_schiff", "p1, p2, p3", "Modified Schiff Pitchfork"),
    ("note", "position, content", "Note"),
    ("parallel_channel", "p1, p2, p3", "Parallel channel"),
    ("path", "points", "Path (closed polygon)"),
    ("pitchfork", "p1, p2, p3", "Pitchfork"),
    ("polyline", "points", "Polyline"),
    ("price_date_range", "p1, p2", "Price and date range"),
    ("price_label", "position", "Price label"),
    ("price_note", "position, content", "Price note"),
    ("price_projection", "p1, p2, p3", "Price projection"),
    ("price_range", "p1, p2", "Price range"),
    ("projection", "p1, p2", "Projection"),
    ("ray", "p1, p2", "Ray from p1 through p2"),
    ("rectangle", "p1, p2", "Rectangle"),
    ("regression_trend", "p1, p2", "Regression trend channel"),
    ("rotated_rectangle", "p1, p2, p3", "Rotated rectangle"),
    ("schiff_pitchfork", "p1, p2, p3", "Schiff Pitchfork"),
    ("short_position", "entry, tp, sl", "Short position"),
    ("sign", "position", "Sign"),
    ("signpost", "position, content", "Signpost"),
    ("sine_wave", "p1, p2", "Sine wave"),
    ("table", "position", "Table"),
    ("text", "position, content", "Text annotation"),
    ("three_drives", "points", "Three Drives"),
    ("time_cycles", "p1, p2", "Time cycles"),
    ("trend_angle", "p1, p2", "Trend angle"),
    ("trend_line", "start, end", "Trend line between two points"),
    ("triangle", "p1, p2, p3", "Triangle"),
    ("triangle_pattern", "p1, p2, p3", "Triangle Pattern"),
    ("vertical_line", "bar_index", "Vertical line at bar index"),
    ("xabcd_pattern", "points", "XABCD Pattern"),
]

POINT_PARAMETERS = {"p1", "p2", "p3", "start", "end", "position", "center", "edge", "entry", "tp", "sl"}


def valid_argument(parameter, index):
    if parameter in POINT_PARAMETERS:
        return (10 + 5 * index, 100.0 + 3 * index)
    if parameter == "points":
        return [(5, 95.0), (12, 104.5), (20, 99.0), (27, 108.0), (35, 101.0)]
    if parameter == "content":
        return "note <1> & \"2\""
    return 101.5  # price, bar_index


def arguments_of(parameters):
    names = parameters.split(", ")
    return {name: valid_argument(name, index) for index, name in enumerate(names)}


def chart_with_bars(count=40):
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(86400 * i, 100 + i % 7, 104 + i % 7, 97 + i % 7, 101 + i % 5, 1000) for i in range(count)])
    return chart


@pytest.mark.parametrize("name, parameters, doc", TOOL_METHODS)
def test_texts_and_calls(name, parameters, doc):
    method = getattr(mc.Chart, name)
    assert method.__doc__ == doc
    assert method.__text_signature__ == f"($self, {parameters})"
    assert str(inspect.signature(method)) == f"(self, /, {parameters})"
    chart = chart_with_bars()
    assert str(inspect.signature(getattr(chart, name))) == f"({parameters})"
    arguments = arguments_of(parameters)
    # Positionally, and by keyword in reverse order: the same drawing.
    assert getattr(chart, name)(*arguments.values()) is None
    by_position = chart.render_svg()
    keyword_chart = chart_with_bars()
    assert getattr(keyword_chart, name)(**dict(reversed(list(arguments.items())))) is None
    assert keyword_chart.render_svg() == by_position
    parse_svg(by_position)
    assert 'd=""' not in by_position  # no empty path after a fill


def test_every_method_is_a_chart_method_and_nothing_else_is_a_tool():
    chart_methods = [
        name
        for name, value in vars(mc.Chart).items()
        if callable(value) and not name.startswith("_") and not inspect.isfunction(value)
    ]
    # The tool methods, then draw, drawings_json and load_drawings.
    assert chart_methods[-88:-3] == [row[0] for row in TOOL_METHODS]
    for absent in ("image", "emoji", "crossover", "breakdown", "divergence", "pattern_match", "zone_event",
                   "volume_event", "trend_event", "momentum_event", "custom_event", "fib_trend_extension"):
        assert not hasattr(mc.Chart, absent)


@pytest.mark.parametrize(
    "call, error, text",
    [
        (lambda c: c.trend_line([10, 100.0], (20, 110.0)), TypeError, "argument 'start'"),
        (lambda c: c.trend_line((10, 100.0), [20, 110.0]), TypeError, "argument 'end'"),
        (lambda c: c.trend_line((10, 100.0, 1), (20, 110.0)), TypeError, "argument 'start'.*length 3"),
        (lambda c: c.trend_line((10,), (20, 110.0)), TypeError, "argument 'start'.*length 1"),
        (lambda c: c.trend_line(("10", 100.0), (20, 110.0)), TypeError, "argument 'start'"),
        (lambda c: c.trend_line([1], "x"), TypeError, "argument 'start'"),
        (lambda c: c.trend_line((10, 100.0)), TypeError, "missing 1 required argument: 'end'"),
        (lambda c: c.trend_line((10, 100.0), (20, 110.0), (30, 1.0)), TypeError, "positional arguments"),
        (lambda c: c.ray(p1=(1, 1.0), p3=(2, 2.0)), TypeError, "unexpected keyword argument 'p3'"),
        (lambda c: c.ray((1, 1.0), p1=(2, 2.0)), TypeError, "multiple values for argument 'p1'"),
        (lambda c: c.polyline("abc"), TypeError, "argument 'points': Can't extract `str` to `Vec`"),
        (lambda c: c.polyline([(1, 2.0), [3, 4.0]]), TypeError, "argument 'points'"),
        (lambda c: c.polyline(5), TypeError, "argument 'points'"),
        (lambda c: c.note((5, 100.0), 7), TypeError, "argument 'content'"),
        (lambda c: c.note((5, 100.0), b"bytes"), TypeError, "argument 'content'"),
        (lambda c: c.horizontal_line("105"), TypeError, "argument 'price'"),
        (lambda c: c.vertical_line(None), TypeError, "argument 'bar_index'"),
        (lambda c: c.vertical_line(10**400), OverflowError, "argument 'bar_index'"),
        (lambda c: c.long_position((1, 1.0), (2, 2.0), sl=[3, 3.0]), TypeError, "argument 'sl'"),
    ],
)
def test_bad_arguments_raise_naming_the_argument_and_record_nothing(call, error, text):
    chart = chart_with_bars()
    chart.trend_line((2, 99.0), (8, 103.0))
    before = chart.render_svg()
    with pytest.raises(error, match=text):
        call(chart)
    assert chart.render_svg() == before


def test_re_entrant_use_during_conversion_meets_the_borrow():
    chart = chart_with_bars()
    before = chart.render_svg()

    class Sneaky:
        def __len__(self):
            return 2

        def __getitem__(self, index):
            chart.render_svg()
            return (index, 100.0)

    with pytest.raises(RuntimeError, match="borrowed"):
        chart.polyline(Sneaky())
    assert chart.render_svg() == before


def test_numbers_of_either_kind_and_any_sequence_give_the_same_drawing():
    integers, floats, tuples = chart_with_bars(), chart_with_bars(), chart_with_bars()
    integers.polyline([(10, 100), (20, 110), (True, 105)])
    floats.polyline([(10.0, 100.0), (20.0, 110.0), (1.0, 105.0)])
    tuples.polyline(((10, 100), (20, 110), (1, 105)))
    assert integers.render_svg() == floats.render_svg() == tuples.render_svg()


def test_point_lists_of_any_length_are_accepted():
    for points in ([], [(3, 100.0)], [(i, 100.0 + i) for i in range(50)]):
        chart = chart_with_bars()
        for name, parameters, _ in TOOL_METHODS:
            if parameters == "points":
                getattr(chart, name)(points)
        parse_svg(chart.render_svg())
