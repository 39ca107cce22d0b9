"""Chart.indicators(): what a chart holds, as plain dicts and float64 arrays;
Chart.legend(): the opt-in names and last values."""

import math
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
    assert line["style"] == {"kind": "line", "color": "#ff0000", "width": 1.0, "dashed": False, "stepped": False}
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


def test_view_styles_of_clouds_steps_dots_and_hidden_vectors():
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
    # 5 characters of the name at 6.6 pixels each and a gap of 8; the last SMA 3 of closes 138, 139, 140.
    assert ("47.00", "12.00", "#ff0000", "139.00") in texts
    # The RSI pane (ratio 0.15) starts at 0.85 × 570 + 4 = 488.5; always-rising closes give RSI 100.
    assert ("6.00", "500.50", "#b2b5be", "RSI 14") in texts
    assert ("53.60", "500.50", "#9c27b0", "100.00") in texts
    chart.legend(False)
    assert chart.render_svg() == plain
    with pytest.raises(TypeError, match="show"):
        chart.legend("yes")
