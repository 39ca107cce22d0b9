import inspect
import threading

import pytest

import mirovak_canvas as mc


def test_version_and_contents():
    assert mc.version() == mc.__version__ == "0.1.9"
    public = [name for name in vars(mc) if not name.startswith("_")]
    assert public == ["version", "Bar", "Chart", "Viewport", "Theme", "UITheme", "RuntimeTheme", "ChartConfig",
                      "indicators"]


def test_text_signatures_of_every_kind():
    assert mc.version.__text_signature__ == "()"
    assert str(inspect.signature(mc.version)) == "()"
    assert mc.Bar.__text_signature__ == "(timestamp, open, high, low, close, volume=0.0)"
    assert str(inspect.signature(mc.Bar)) == "(timestamp, open, high, low, close, volume=0.0)"
    assert mc.Bar.is_bullish.__text_signature__ == "($self)"
    assert str(inspect.signature(mc.Bar.is_bullish)) == "(self, /)"
    assert str(inspect.signature(mc.Bar(1, 2, 3, 1, 2).is_bullish)) == "()"
    assert str(inspect.signature(mc.Viewport)) == "(width, height)"
    assert str(inspect.signature(mc.Viewport.set_size)) == "(self, /, width, height)"
    assert str(inspect.signature(mc.ChartConfig)) == "()"


def test_docstrings():
    assert mc.Bar.__doc__ == "A single OHLCV bar representing one time period of price data."
    assert mc.Viewport.__doc__ is None
    assert mc.ChartConfig.__doc__ is None
    assert mc.Bar.is_bullish.__doc__ is None
    assert mc.version.__doc__ is None


def test_bar_values_repr_and_bullishness():
    bar = mc.Bar(1, 2.0, 3.0, 1.0, 2.0)
    assert (bar.timestamp, bar.open, bar.high, bar.low, bar.close, bar.volume) == (1, 2.0, 3.0, 1.0, 2.0, 0.0)
    assert not bar.is_bullish()
    assert mc.Bar(1, 2.0, 3.0, 1.0, 2.5).is_bullish()
    assert repr(mc.Bar(60, 1.5, 2, 1, 1.75, 0)) == "Bar(ts=60, o=1.5, h=2, l=1, c=1.75, v=0)"
    assert repr(mc.Bar(-5, float("nan"), float("inf"), -0.0, 1e21, 0.1)) == (
        "Bar(ts=-5, o=NaN, h=inf, l=-0, c=1000000000000000000000, v=0.1)"
    )
    keyword = mc.Bar(timestamp=True, open=1, high=2, low=0, close=1, volume=5)
    assert keyword.timestamp == 1 and keyword.volume == 5.0
    with pytest.raises(AttributeError):
        bar.close = 3.0


@pytest.mark.parametrize(
    "call, error, text",
    [
        (lambda: mc.Bar("x", 1, 2, 3, 4), TypeError, "argument 'timestamp'"),
        (lambda: mc.Bar(2**63, 1, 2, 3, 4), OverflowError, "argument 'timestamp'"),
        (lambda: mc.Bar(1, "1", 2, 3, 4), TypeError, "argument 'open'"),
        (lambda: mc.Bar(1, 1, 2, 3), TypeError, "'close'"),
        (lambda: mc.Bar(1, 1, 2, 3, 4, 5, 6), TypeError, "positional arguments"),
        (lambda: mc.Bar(1, 1, 2, 3, 4, vol=5), TypeError, "unexpected keyword argument 'vol'"),
        (lambda: mc.Viewport(800, 600).set_bar_count(-1), OverflowError, "argument 'count'"),
        (lambda: mc.Viewport(800, 600).set_bar_count(2**64), OverflowError, "argument 'count'"),
        (lambda: mc.Viewport(800, 600).set_bar_count(1.0), TypeError, "argument 'count'"),
        (lambda: mc.Viewport("800", 600), TypeError, "argument 'width'"),
    ],
)
def test_conversion_errors_name_the_argument(call, error, text):
    with pytest.raises(error, match=text):
        call()


def test_viewport_scrolling():
    viewport = mc.Viewport(800, 600)
    assert (viewport.chart_width, viewport.chart_height, viewport.bar_width) == (800.0, 600.0, 6.4)
    viewport.set_bar_count(1000)
    assert viewport.scroll_to_end() is None
    narrow = mc.Viewport(4, 10)
    narrow.set_bar_count(10)
    narrow.scroll_to_end()
    nan_width = mc.Viewport(float("nan"), 1)
    nan_width.set_bar_count(3)
    nan_width.scroll_to_end()  # visible truncates to 0, raised to 1
    viewport.set_size(100, 50)
    assert (viewport.chart_width, viewport.chart_height) == (100.0, 50.0)
    assert viewport.scroll_to_start() is None
