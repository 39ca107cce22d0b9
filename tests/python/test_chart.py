"""The Chart class: construction, core methods, conversions and errors, and
what the core methods change in the rendered document."""

import inspect
import math
import re
import xml.parsers.expat

import pytest

import mirovak_canvas as mc
from conftest import parse_svg

# Method, parameters, docstring; in registration order.
CORE_METHODS = [
    ("bars", "bars", "Set OHLCV bar data"),
    ("candlesticks", "", "Candlestick chart (default)"),
    ("line", "", "Line chart (close prices)"),
    ("area", "", "Area chart (filled)"),
    ("colors", "up, down", "Set up/down colors"),
    ("background", "color", "Set background color"),
    ("grid", "show", "Enable/disable grid"),
    ("legend", "show", "Show/hide each indicator's name and last values in its pane"),
    ("dpr", "dpr", "Set device pixel ratio for high-DPI displays"),
    ("dark_theme", "", "Apply dark theme"),
    ("light_theme", "", "Apply light theme"),
    ("volume", "", "Volume (subpane)"),
    ("overlay", "name, values, color", "Custom overlay with pre-calculated values"),
    ("buy_signal", "bar_index, price, label=None", "Buy signal"),
    ("sell_signal", "bar_index, price, label=None", "Sell signal"),
    ("entry_signal", "bar_index, price, label=None", "Entry signal"),
    ("exit_signal", "bar_index, price, label=None", "Exit signal"),
    ("take_profit_signal", "bar_index, price, label=None", "Take profit signal"),
    ("stop_loss_signal", "bar_index, price, label=None", "Stop loss signal"),
    ("custom_signal", "bar_index, price, label", "Custom signal"),
    ("render_svg", "", "Render chart to SVG string"),
]

NO_DATA = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">\n'
    '<rect width="100%" height="100%" fill="#131722"/>\n'
    '<text x="50%" y="50%" text-anchor="middle" fill="#787b86">No data</text>\n'
    "</svg>"
)


def make_bars(count=30, volume=1000.0):
    return [mc.Bar(86400 * i, 100 + i % 7, 104 + i % 7, 97 + i % 7, 101 + i % 5, volume) for i in range(count)]


def chart_with_bars(count=30, volume=1000.0, width=800, height=600):
    chart = mc.Chart(width, height)
    chart.bars(make_bars(count, volume))
    return chart


def elements(document, tag):
    return re.findall(rf"<{tag} [^\n]*", document)


def test_class_texts_and_constructor():
    assert mc.Chart.__doc__ == "High-level chart builder for creating financial charts."
    assert mc.Chart.__text_signature__ == "(width, height)"
    assert str(inspect.signature(mc.Chart)) == "(width, height)"
    assert mc.Chart(width=10, height=20).render_svg().count('width="10" height="20"') == 1


@pytest.mark.parametrize("name, parameters, doc", CORE_METHODS)
def test_core_method_texts(name, parameters, doc):
    method = getattr(mc.Chart, name)
    assert method.__doc__ == doc
    assert method.__text_signature__ == f"($self{', ' if parameters else ''}{parameters})"
    assert str(inspect.signature(method)) == f"(self, /{', ' if parameters else ''}{parameters})"
    assert str(inspect.signature(getattr(mc.Chart(1, 1), name))) == f"({parameters})"


def test_method_order_core_then_indicators_then_tools():
    # The native methods; the package adds pure-Python ones (PNG, files) after them.
    methods = [
        name
        for name, value in vars(mc.Chart).items()
        if callable(value) and not name.startswith("_") and not inspect.isfunction(value)
    ]
    assert methods[: len(CORE_METHODS)] == [row[0] for row in CORE_METHODS]
    assert methods[len(CORE_METHODS)] == "sma"
    assert methods[-88] == "abcd_pattern"
    assert methods[-3:] == ["draw", "drawings_json", "load_drawings"]


@pytest.mark.parametrize(
    "call, error, text",
    [
        (lambda: mc.Chart(-1, 600), OverflowError, "argument 'width'"),
        (lambda: mc.Chart(800, 2**32), OverflowError, "argument 'height'"),
        (lambda: mc.Chart(800.0, 600), TypeError, "argument 'width'"),
        (lambda: mc.Chart(800), TypeError, "missing 1 required argument: 'height'"),
        (lambda: mc.Chart(1, 1).bars("bars"), TypeError, "argument 'bars': Can't extract `str` to `Vec`"),
        (lambda: mc.Chart(1, 1).bars([mc.Bar(0, 1, 2, 0, 1), (0, 1, 2, 0, 1)]), TypeError, "argument 'bars'"),
        (lambda: mc.Chart(1, 1).bars(iter([])), TypeError, "argument 'bars'"),
        (lambda: mc.Chart(1, 1).colors("#fff", None), TypeError, "argument 'down'"),
        (lambda: mc.Chart(1, 1).background(0xFFFFFF), TypeError, "argument 'color'"),
        (lambda: mc.Chart(1, 1).grid(1), TypeError, "argument 'show'"),
        (lambda: mc.Chart(1, 1).dpr("2"), TypeError, "argument 'dpr'"),
        (lambda: mc.Chart(1, 1).overlay("A", "1,2", "#fff"), TypeError, "argument 'values': Can't extract `str` to `Vec`"),
        (lambda: mc.Chart(1, 1).overlay("A", [1.0, "2"], "#fff"), TypeError, "argument 'values'"),
        (lambda: mc.Chart(1, 1).overlay(None, [1.0], "#fff"), TypeError, "argument 'name'"),
        (lambda: mc.Chart(1, 1).buy_signal(-1, 100.0), OverflowError, "argument 'bar_index'"),
        (lambda: mc.Chart(1, 1).buy_signal(2**64, 100.0), OverflowError, "argument 'bar_index'"),
        (lambda: mc.Chart(1, 1).sell_signal(1.5, 100.0), TypeError, "argument 'bar_index'"),
        (lambda: mc.Chart(1, 1).exit_signal(1, "100"), TypeError, "argument 'price'"),
        (lambda: mc.Chart(1, 1).entry_signal(1, 100.0, 5), TypeError, "argument 'label'"),
        (lambda: mc.Chart(1, 1).custom_signal(1, 100.0), TypeError, "missing 1 required argument: 'label'"),
        (lambda: mc.Chart(1, 1).custom_signal(1, 100.0, None), TypeError, "argument 'label'"),
        (lambda: mc.Chart(1, 1).render_svg(1), TypeError, "positional arguments"),
    ],
)
def test_conversion_errors_name_the_argument(call, error, text):
    with pytest.raises(error, match=text):
        call()


def test_failed_calls_change_nothing():
    chart = chart_with_bars()
    chart.buy_signal(3, 99.0, "a")
    before = chart.render_svg()
    for call in (
        lambda: chart.bars([*make_bars(5), "not a bar"]),
        lambda: chart.colors("#ff0000", 5),
        lambda: chart.overlay("X", [1.0, 2.0, None], "#fff"),
        lambda: chart.sell_signal(4, 100.0, b"label"),
    ):
        with pytest.raises(TypeError):
            call()
    assert chart.render_svg() == before


def test_re_entrant_conversion_meets_the_borrow():
    chart = chart_with_bars()
    before = chart.render_svg()

    class Sneaky:
        def __len__(self):
            return 3

        def __getitem__(self, index):
            chart.line()
            return 1.0

    with pytest.raises(RuntimeError, match="borrowed"):
        chart.overlay("X", Sneaky(), "#fff")
    assert chart.render_svg() == before


# Rendering.


def price_mapping(bars, plot_height):
    """The price pane's y(p) for bars without overlays: 5 % padding."""
    low = min(bar.low for bar in bars)
    high = max(bar.high for bar in bars)
    pad = (high - low) * 0.05
    low, high = low - pad, high + pad
    return lambda price: plot_height - (price - low) / (high - low) * plot_height


def crisp(value):
    return math.floor(value + 0.5) + 0.5


def added_lines(before, after):
    """Lines of `after` that are not in `before` (both from the same chart)."""
    remaining = before.splitlines()
    added = []
    for line in after.splitlines():
        if line in remaining:
            remaining.remove(line)
        else:
            added.append(line)
    return added


def test_chart_without_bars_gives_the_no_data_document_whatever_it_holds():
    chart = mc.Chart(800, 600)
    assert chart.render_svg() == NO_DATA
    chart.volume()
    chart.sma(20, "#ff9800")
    chart.overlay("X", [1.0, 2.0], "#fff")
    chart.trend_line((1, 2.0), (3, 4.0))
    chart.buy_signal(1, 2.0, "b")
    chart.grid(True)
    chart.bars([])
    assert chart.render_svg() == NO_DATA
    parse_svg(NO_DATA)


def test_no_data_background_is_escaped_and_ordinary_colours_unchanged():
    chart = mc.Chart(300, 200)
    chart.background('a&b<"c">')
    document = chart.render_svg()
    assert '<rect width="100%" height="100%" fill="a&amp;b&lt;&quot;c&quot;&gt;"/>' in document
    parse_svg(document)
    chart.background("rgba(1, 2, 3, 0.5)")
    assert 'fill="rgba(1, 2, 3, 0.5)"/>' in chart.render_svg()


def test_worked_example_layout_tool_and_marker():
    bars = [mc.Bar(1_700_000_000 + 86_400 * i, 100 + i % 9, 104 + i % 9, 97 + i % 9, 101 + i % 7, 1000) for i in range(100)]
    chart = mc.Chart(800, 600)
    chart.bars(bars)
    chart.trend_line((10, 100.0), (50, 103.0))
    chart.vertical_line(42)
    chart.horizontal_line(105.25)
    chart.buy_signal(3, 100.0)
    document = chart.render_svg()
    parse_svg(document)
    y = price_mapping(bars, 570)
    spacing = 7.3
    # Plot 730 x 570: price scale to the right, time scale below.
    assert '<rect x="730.00" y="0.00" width="70.00" height="570.00" fill="#131722"/>' in document
    assert '<rect x="0.00" y="570.00" width="800.00" height="30.00" fill="#131722"/>' in document
    trend = f"M{crisp(10.5 * spacing):.2f} {crisp(y(100.0)):.2f} L{crisp(50.5 * spacing):.2f} {crisp(y(103.0)):.2f}"
    assert f'<path d="{trend}" stroke="#2196f3"' in document
    assert f'<path d="M{crisp(42.5 * spacing):.2f} 0.00 L{crisp(42.5 * spacing):.2f} 600.00"' in document
    assert f'<path d="M0.00 {crisp(y(105.25)):.2f} L730.00 {crisp(y(105.25)):.2f}"' in document
    # Buy marker of size 1 at bar 3: apex at (25.55, y(p) - 6).
    apex_y = y(100.0) - 6
    assert f'<path d="M25.55 {apex_y:.2f} L19.55 {apex_y + 12:.2f} L31.55 {apex_y + 12:.2f} Z" fill="#26a69a"' in document


def test_drawings_keep_call_order_and_keyword_arguments_their_meaning():
    def rendered(*calls):
        chart = chart_with_bars()
        for call in calls:
            call(chart)
        return chart.render_svg()

    forward = rendered(lambda c: c.ray((3, 100.0), (9, 104.0)))
    assert rendered(lambda c: c.ray(p2=(9, 104.0), p1=(3, 100.0))) == forward
    assert rendered(lambda c: c.ray((9, 104.0), (3, 100.0))) != forward
    first = rendered(lambda c: c.trend_line((1, 99.0), (5, 101.0)), lambda c: c.horizontal_line(102.0))
    swapped = rendered(lambda c: c.horizontal_line(102.0), lambda c: c.trend_line((1, 99.0), (5, 101.0)))
    tools = lambda document: [line for line in document.splitlines() if 'stroke="#2196f3"' in line]  # noqa: E731
    assert tools(first) == list(reversed(tools(swapped)))


SIGNAL_SHAPES = [
    ("buy_signal", "path", "#26a69a", "up"),
    ("entry_signal", "path", "#26a69a", "up"),
    ("sell_signal", "path", "#ef5350", "down"),
    ("exit_signal", "path", "#ef5350", "down"),
    ("take_profit_signal", "circle", "#26a69a", None),
    ("stop_loss_signal", "circle", "#ef5350", None),
]


@pytest.mark.parametrize("method, tag, color, direction", SIGNAL_SHAPES)
def test_signal_markers_and_labels(method, tag, color, direction):
    chart = chart_with_bars()
    before = chart.render_svg()
    getattr(chart, method)(5, 100.0)
    unlabelled = chart.render_svg()
    marker = added_lines(before, unlabelled)
    assert len(marker) == 1 and marker[0].startswith(f"<{tag} ") and f'fill="{color}"' in marker[0]
    if direction:
        ys = [float(y) for y in re.findall(r"[ML][\d.]+ ([\d.]+)", marker[0])]
        assert (ys[0] < ys[1]) == (direction == "up")
    with_none = chart_with_bars()
    getattr(with_none, method)(5, 100.0, None)
    assert with_none.render_svg() == unlabelled
    labelled = chart_with_bars()
    getattr(labelled, method)(bar_index=5, price=100.0, label="")
    label = added_lines(unlabelled, labelled.render_svg())
    assert len(label) == 1 and label[0].startswith("<text ") and label[0].endswith("></text>")
    assert f'fill="{color}"' in label[0]


def test_custom_signal_label_is_escaped_and_markers_beyond_the_bars_are_drawn():
    chart = chart_with_bars(10)
    before = chart.render_svg()
    chart.custom_signal(25, 100.0, "Tom & <Jerry>")
    added = added_lines(before, chart.render_svg())
    assert added[0].startswith("<circle ") and 'fill="#9c27b0"' in added[0]
    assert added[1].endswith(">Tom &amp; &lt;Jerry&gt;</text>")
    # Bar 25 of 10 lies beyond the plot (spacing 73): x = 25.5 * 73.
    assert 'cx="1861.50"' in added[0]
    assert parse_svg(chart.render_svg())


def test_series_kind_and_colours():
    chart = chart_with_bars()
    candles = chart.render_svg()
    chart.colors("#ff0000", "#00ff00")
    chart.line()
    line = chart.render_svg()
    series = elements(line, "path")
    assert len(series) == 1 and 'stroke="#ff0000"' in series[0]
    assert 'fill="#ff0000"' not in line and 'fill="#00ff00"' not in line
    chart.area()
    assert chart.render_svg() == line
    chart.colors("#26a69a", "#ef5350")
    chart.candlesticks()
    assert chart.render_svg() == candles


def test_themes_change_background_and_candle_colours_only():
    chart = chart_with_bars()
    chart.grid(True)
    dark = chart.render_svg()
    chart.light_theme()
    light = chart.render_svg()
    assert '<rect x="0" y="0" width="800" height="600" fill="#ffffff"/>' in light
    assert light.count('fill="#b2b5be"') == dark.count('fill="#b2b5be"') > 0  # scale labels
    assert light.count('stroke="#1e222d"') == dark.count('stroke="#1e222d"') > 0  # grid
    chart.background("#000000")
    chart.colors("#111111", "#222222")
    chart.dark_theme()
    assert chart.render_svg() == dark


def test_grid_switch():
    chart = chart_with_bars()
    plain = chart.render_svg()
    chart.grid(True)
    assert len(chart.render_svg().splitlines()) > len(plain.splitlines())
    chart.grid(False)
    assert chart.render_svg() == plain


def test_volume_bars():
    silent = chart_with_bars(volume=0.0)
    plain = silent.render_svg()
    silent.volume()
    assert silent.render_svg() == plain  # nothing to draw when every volume is 0
    chart = chart_with_bars(volume=500.0)
    plain = chart.render_svg()
    chart.volume()
    once = added_lines(plain, chart.render_svg())
    assert len(once) == 30 and all(line.startswith("<rect ") for line in once)
    chart.volume()
    assert len(added_lines(plain, chart.render_svg())) == 60


def test_overlay_values_gaps_and_price_range():
    chart = chart_with_bars(4)
    plain = chart.render_svg()
    chart.overlay("SMA Fast", [1.0, math.nan, 3.0], "#ff00ff")
    document = chart.render_svg()
    overlay = [line for line in elements(document, "polyline") if 'stroke="#ff00ff"' in line]
    assert len(overlay) == 1 and 'stroke-width="1.50"' in overlay[0]
    points = re.search(r'points="([^"]*)"', overlay[0]).group(1).split()
    assert [float(point.split(",")[0]) for point in points] == [91.25, 456.25]  # bar 1 is a gap
    # The values widen the price range, so every candle moved.
    assert document != plain and elements(document, "rect")[1] != elements(plain, "rect")[1]
    more = chart_with_bars(4)
    more.overlay("Long", [100.0] * 10, "#00ffff")
    parse_svg(more.render_svg())


def test_dpr_snaps_candles_and_unusable_ratios_draw_as_one():
    def rendered(dpr):
        chart = chart_with_bars(100)
        chart.dpr(dpr)
        return chart.render_svg()

    one = rendered(1.0)
    assert rendered(2) != one
    for unusable in (0.0, -2.0, math.nan, math.inf):
        assert rendered(unusable) == one


def test_bars_replace_and_render_does_not_change_the_chart():
    chart = chart_with_bars(50)
    chart.sma(5, "#ff9800")
    chart.trend_line((1, 99.0), (40, 104.0))
    first = chart.render_svg()
    assert chart.render_svg() == first
    chart.bars(tuple(make_bars(10)))
    assert chart.render_svg() != first
    chart.bars(make_bars(50))
    assert chart.render_svg() == first


def test_documents_rasterise():
    resvg_py = pytest.importorskip("resvg_py")
    full = chart_with_bars(60)
    full.grid(True)
    full.volume()
    full.sma(10, "#ff9800")
    full.rsi(14)
    full.macd(12, 26, 9)
    full.trend_line((2, 98.0), (50, 106.0))
    full.fib_retracement((5, 97.0), (40, 108.0))
    full.buy_signal(10, 97.0, "in")
    full.sell_signal(40, 109.0, "out")
    empty = mc.Chart(320, 200)
    tiny = chart_with_bars(3, width=40, height=20)
    for chart in (full, empty, tiny):
        png = bytes(resvg_py.svg_to_bytes(svg_string=chart.render_svg()))
        assert png.startswith(b"\x89PNG\r\n\x1a\n")


def test_render_svg_writes_any_text_and_documents_beyond_the_size_estimate():
    plain = chart_with_bars(3).render_svg()
    assert plain.isascii() and parse_svg(plain)
    chart = chart_with_bars(3)
    chart.custom_signal(1, 100.0, "Résumé €5 😀")
    # Far more text than the few bars suggest: the string grows while rendering.
    chart.custom_signal(2, 100.0, "<&>" * 100_000)
    document = chart.render_svg()
    assert ">Résumé €5 😀</text>" in document
    assert document.count("&lt;&amp;&gt;") == 100_000
    assert parse_svg(document)


def test_long_chart_outgrowing_the_estimate_while_drawn_on_worker_threads():
    # Long rgba colour texts make the candles and volume bars far longer than
    # the size estimate, so the string grows while worker threads place chunks.
    count = 210_000
    chart = mc.Chart(1200, 700)
    chart.bars([mc.Bar(60 * i, 100 + i % 13, 103 + i % 13, 98 + i % 13, 101 + i % 11, 500 + i % 17) for i in range(count)])
    chart.colors("rgba(38,166,154,0.5)", "rgba(239,83,80,0.25)")
    chart.volume()
    chart.sma(20, "#ff9800")
    document = chart.render_svg()
    xml.parsers.expat.ParserCreate().Parse(document, True)  # well-formed; far quicker than a DOM here
    wicks = re.findall(r'<line x1="([0-9.]+)"[^>]*stroke="rgba\(', document)
    assert len(wicks) == count
    assert [float(x) for x in wicks] == sorted(float(x) for x in wicks)
    assert document == chart.render_svg()


def test_repr_tells_what_the_chart_holds():
    chart = mc.Chart(800, 400)
    assert repr(chart) == "<mirovak_canvas.Chart 800x400: 0 bars, 0 indicators, 0 drawings, 0 signals>"
    chart.bars([mc.Bar(60 * i, 1, 2, 0.5, 1.5, 3) for i in range(3)])
    chart.sma(2, "#fff")
    chart.trend_line((0, 1.0), (2, 2.0))
    chart.buy_signal(0, 1.0, "in")
    assert repr(chart) == "<mirovak_canvas.Chart 800x400: 3 bars, 1 indicator, 1 drawing, 1 signal>"
