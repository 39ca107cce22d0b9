"""Chart.indicators(): what a chart holds, as plain dicts and float64 arrays;
Chart.legend(): the opt-in names and last values."""

import math
import pickle
import re

import numpy as np
import pytest

import mirovak_canvas as mc


def make_chart(count=40):
    chart = mc.Chart(800, 600)
    chart.bars([mc.Bar(86400 * i, 100.0 + i, 102.0 + i, 99.0 + i, 101.0 + i, 1000.0) for i in range(count)])
    return chart


def test_view_shape_of_each_placement_and_range():
    chart = make_chart()
    chart.sma(3, "#ff0000")
    chart.volume()
    chart.rsi(14)
    chart.macd(12, 26, 9)
    view = chart.indicators()
    assert [i["id"] for i in view] == ["sma_3", "volume", "rsi_14", "macd_12_26"]
    sma, volume, rsi, macd = view
    assert list(sma) == ["id", "name", "placement", "ratio", "range", "levels", "vectors"]
    assert (sma["name"], sma["placement"], sma["ratio"]) == ("SMA 3", "overlay", None)
    assert sma["range"] == {"mode": "price", "min": None, "max": None}
    [line] = sma["vectors"]
    assert line["name"] == "SMA"
    assert line["style"] == {"kind": "line", "color": "#ff0000", "width": 1.0, "dashed": False, "stepped": False,
                             "split_by": None}
    values = line["values"]
    assert isinstance(values, np.ndarray) and values.dtype == np.float64 and values.shape == (40,)
    assert math.isnan(values[1]) and values[2] == pytest.approx(102.0)

    assert (volume["placement"], volume["ratio"], volume["range"]["mode"]) == ("band", 0.2, "auto")
    [bars] = volume["vectors"]
    assert bars["style"] == {"kind": "histogram", "up_color": "#26a69a", "down_color": "#ef5350",
                             "bar_width_factor": 0.8}
    assert bars["values"].dtype == np.float64 and bars["values"].shape == (0,)

    assert (rsi["placement"], rsi["ratio"]) == ("pane", 0.15)
    assert rsi["range"] == {"mode": "fixed", "min": 0.0, "max": 100.0}
    assert rsi["levels"][0] == {"value": 70.0, "color": "#ef535060", "style": "solid", "width": 0.5,
                                "label": "Overbought"}
    assert macd["levels"][0]["label"] is None
    assert macd["range"]["mode"] == "symmetric"
    assert [v["name"] for v in macd["vectors"]] == ["MACD", "Signal", "Histogram"]


def test_view_styles_of_clouds_steps_split_lines_dots_and_hidden_vectors():
    chart = make_chart()
    chart.bollinger_filled(20)
    chart.ichimoku()
    chart.pivot_points()
    chart.psar()
    chart.supertrend(10, 3.0)
    styles = {i["id"]: [v["style"] for v in i["vectors"]] for i in chart.indicators()}
    assert styles["bb_filled_20"][1] == {"kind": "cloud", "first_color": "#2196F320", "second_color": "#2196F320",
                                         "opacity": 0.3, "fill_to": "Lower"}
    assert styles["ichimoku"][3]["fill_to"] == "Senkou A"
    assert [(s["stepped"], s["dashed"]) for s in styles["pp"]] == [(True, False)] + [(True, True)] * 6
    assert styles["psar"] == [{"kind": "dots", "color": "#FF9800", "radius": 2.0, "filled": True}]
    assert styles["supertrend_10"][0]["split_by"] == "Direction"
    assert styles["supertrend_10"][1] == {"kind": "hidden"}


def test_view_is_a_copy():
    chart = make_chart()
    chart.sma(3, "#ff0000")
    before = chart.render_svg()
    view = chart.indicators()
    view[0]["vectors"][0]["values"][:] = 0.0
    view[0]["name"] = "changed"
    assert chart.render_svg() == before
    assert chart.indicators()[0]["name"] == "SMA 3"
    assert mc.Chart(100, 100).indicators() == []


def test_legend_is_opt_in_and_writes_names_with_last_values():
    chart = make_chart()
    chart.sma(3, "#ff0000")
    chart.rsi(14)
    plain = chart.render_svg()
    chart.legend(True)
    shown = chart.render_svg()
    assert ">SMA 3</text>" not in plain
    texts = re.findall(r'<text x="([\d.]+)" y="([\d.]+)" fill="([^"]+)"[^>]*>([^<]*)</text>', shown)
    assert ("6.00", "12.00", "#b2b5be", "SMA 3") in texts
    # After the name's estimated width (3.54 em) and a gap of 8; the last SMA 3 of closes 138, 139, 140.
    assert ("52.94", "12.00", "#ff0000", "139.00") in texts
    # The RSI pane (ratio 0.15) starts at 0.85 × 570 + 4 = 488.5; always-rising closes give RSI 100.
    assert ("6.00", "500.50", "#b2b5be", "RSI 14") in texts
    assert ("53.38", "500.50", "#9c27b0", "100.00") in texts
    chart.legend(False)
    assert chart.render_svg() == plain
    with pytest.raises(TypeError, match="show"):
        chart.legend("yes")


def test_legend_steps_and_clouds_survive_pickling():
    chart = make_chart()
    chart.legend(True)
    chart.bollinger_filled(5)
    chart.ichimoku()
    chart.pivot_points()
    document = chart.render_svg()
    copy = pickle.loads(pickle.dumps(chart))
    assert copy.render_svg() == document
    assert copy.indicators()[0]["vectors"][1]["style"]["fill_to"] == "Lower"
    assert copy.indicators()[2]["vectors"][0]["style"]["stepped"] is True


def wavy_chart(count=120):
    chart = mc.Chart(800, 600)
    closes = [100.0 + 10.0 * math.sin(i / 6.0) + 0.1 * i for i in range(count)]
    chart.bars([mc.Bar(86400 * i, c - 0.5, c + 1.0, c - 1.0, c + 0.5, 1000.0) for i, c in enumerate(closes)])
    return chart


def test_awesome_oscillator_bars_are_coloured_by_rising_values():
    chart = wavy_chart()
    chart.awesome_oscillator()
    values = chart.indicators()[0]["vectors"][0]["values"]
    # The pane (ratio 0.15) starts at 0.85 × 570 + 4; its histogram bars are the rects of the two colours there.
    rects = re.findall(r'<rect x="[-\d.]+" y="([-\d.]+)" [^>]*fill="([^"]+)"/>', chart.render_svg())
    bars = [fill for y, fill in rects if float(y) >= 488.5 and fill in ("#26a69a", "#ef5350")]
    finite = [k for k in range(len(values)) if not math.isnan(values[k])]
    assert len(bars) == len(finite) > 50
    rising = [k == finite[0] or values[k] >= values[k - 1] for k in finite]
    assert bars == ["#26a69a" if up else "#ef5350" for up in rising]
    # Both colours occur on each side of zero.
    assert {(values[k] >= 0, up) for k, up in zip(finite, rising)} == {(True, True), (True, False), (False, True),
                                                                      (False, False)}


def test_supertrend_direction_does_not_stretch_the_price_pane():
    chart = wavy_chart()
    plain = chart.render_svg()
    chart.supertrend(10, 3.0)
    direction = chart.indicators()[0]["vectors"][1]["values"]
    assert set(direction[~np.isnan(direction)]) == {-1.0, 1.0}
    labels = lambda document: re.findall(r'<text x="736.00" y="[\d.]+"[^>]*>([^<]*)</text>', document)
    assert labels(chart.render_svg()) == labels(plain)
