"""Bars from tables and arrays: every form renders the same chart as the same
bars given as a list of Bar; bad tables raise naming the column and leave the
chart as it was."""

import datetime

import numpy as np
import pandas as pd
import polars as pl
import pytest

import mirovak_canvas as mc

# Hourly bars: a time read in the wrong zone or unit moves the axis labels.
START = 1_700_000_000
TIMES = [START + 3_600 * i for i in range(8)]
OPEN = [100.0, 101.5, 99.0, 102.0, 103.25, 101.0, 104.0, 105.5]
HIGH = [o + 2.0 for o in OPEN]
LOW = [o - 1.5 for o in OPEN]
CLOSE = [o + (1.0 if i % 3 else -0.75) for i, o in enumerate(OPEN)]
VOLUME = [1_000.0 + 250 * i for i in range(8)]


def render(bars, with_volume=True):
    chart = mc.Chart(640, 360)
    chart.bars(bars)
    if with_volume:
        chart.volume()
    return chart.render_svg()


def expected(with_volume=True):
    rows = zip(TIMES, OPEN, HIGH, LOW, CLOSE, VOLUME if with_volume else [0.0] * 8)
    return render([mc.Bar(*row) for row in rows])


def utc_index(unit="ns"):
    return pd.DatetimeIndex(pd.to_datetime(TIMES, unit="s")).as_unit(unit)


def prices(volume=True, names=("open", "high", "low", "close", "volume")):
    columns = dict(zip(names, (OPEN, HIGH, LOW, CLOSE, VOLUME)))
    if not volume:
        columns.pop(names[4])
    return columns


def structured(time_dtype):
    dtype = [("time", time_dtype)] + [(name, "f8") for name in ("open", "high", "low", "close", "volume")]
    array = np.zeros(8, dtype=dtype)
    array["time"] = np.array(TIMES).astype(time_dtype)
    for name, values in prices().items():
        array[name] = values
    return array


FORMS = {
    "pandas naive DatetimeIndex is UTC": lambda: pd.DataFrame(prices(), index=utc_index()),
    "pandas DatetimeIndex in seconds": lambda: pd.DataFrame(prices(), index=utc_index("s")),
    "pandas tz-aware index converted": lambda: pd.DataFrame(
        prices(), index=utc_index().tz_localize("UTC").tz_convert("America/New_York")
    ),
    "pandas mixed-case columns and a Time column": lambda: pd.DataFrame(
        {"Time": utc_index(), **prices(names=("Open", "HIGH", "low", "Close", "VoLuMe")), "other": "x"}
    ),
    "pandas integer timestamp column": lambda: pd.DataFrame({"timestamp": TIMES, **prices()}),
    "pandas tz-aware datetime column": lambda: pd.DataFrame(
        {"datetime": pd.Series(utc_index()).dt.tz_localize("UTC").dt.tz_convert("Asia/Tokyo"), **prices()}
    ),
    "pandas date column of datetime objects": lambda: pd.DataFrame(
        {
            "date": pd.Series(
                [datetime.datetime.fromtimestamp(t, datetime.timezone.utc) for t in TIMES], dtype=object
            ),
            **prices(),
        }
    ),
    "pandas integer prices": lambda: pd.DataFrame(
        {"time": TIMES, **{k: np.array(v) for k, v in prices().items()}}
    ).astype({"volume": "int64"}),
    "polars datetime column": lambda: pl.DataFrame({"time": TIMES, **prices()}).with_columns(
        pl.from_epoch("time", time_unit="s")
    ),
    "polars tz-aware datetime column": lambda: pl.DataFrame({"Date": TIMES, **prices()}).with_columns(
        pl.from_epoch("Date", time_unit="s").dt.replace_time_zone("UTC").dt.convert_time_zone("Europe/Berlin")
    ),
    "polars integer column": lambda: pl.DataFrame({"time": TIMES, **prices()}),
    "numpy structured, integer time": lambda: structured("i8"),
    "numpy structured, datetime64": lambda: structured("datetime64[s]"),
    "numpy 2-D, 6 columns": lambda: np.column_stack([TIMES, OPEN, HIGH, LOW, CLOSE, VOLUME]).astype(float),
}


@pytest.mark.parametrize("form", FORMS)
def test_every_form_gives_the_same_chart(form):
    assert render(FORMS[form]()) == expected()


@pytest.mark.parametrize(
    "table",
    [
        np.column_stack([TIMES, OPEN, HIGH, LOW, CLOSE]).astype(float),
        pd.DataFrame(prices(volume=False), index=utc_index()),
        pl.DataFrame({"time": TIMES, **prices(volume=False)}),
    ],
    ids=["2-D 5 columns", "pandas", "polars"],
)
def test_missing_volume_is_zero(table):
    assert render(table) == expected(with_volume=False)


def test_times_before_1970_and_fractions_round_down():
    index = pd.DatetimeIndex(["1969-12-31 23:59:59.5", "1970-01-01 00:00:00.5"])
    frame = pd.DataFrame({k: v[:2] for k, v in prices().items()}, index=index)
    bars = [mc.Bar(t, *row) for t, row in zip([-1, 0], zip(OPEN, HIGH, LOW, CLOSE, VOLUME))]
    assert render(frame) == render(bars)
    assert render(np.column_stack([[-0.5, 0.5], OPEN[:2], HIGH[:2], LOW[:2], CLOSE[:2], VOLUME[:2]])) == render(bars)


def with_column(name, values):
    frame = pd.DataFrame({"time": TIMES, **prices()})
    frame[name] = values
    return frame


ERRORS = {
    "missing column": (pd.DataFrame({"time": TIMES, "open": OPEN, "high": HIGH, "low": LOW}), ValueError, "'close'"),
    "no time at all": (pd.DataFrame(prices()), ValueError, "'time'"),
    "text prices": (with_column("open", ["a"] * 8), TypeError, "column 'open'"),
    "ragged column": (with_column("high", [[1.0, 2.0]] * 8), TypeError, "column 'high'"),
    "missing time": (
        pd.DataFrame(prices(), index=pd.DatetimeIndex([None] + list(utc_index()[1:]))),
        ValueError,
        "NaT",
    ),
    "time past 64 bits": (with_column("time", np.full(8, 2**63, dtype=np.uint64)), OverflowError, "'time'"),
    "same column in two cases": (with_column("Close", CLOSE), ValueError, "'close' and 'Close'"),
    "2-D array of 4 columns": (np.zeros((8, 4)), ValueError, "n x 5 or n x 6"),
    "infinite time in a 2-D array": (
        np.column_stack([[np.inf] * 8, OPEN, HIGH, LOW, CLOSE]),
        OverflowError,
        "column 'time': time does not fit 64-bit seconds",
    ),
    "polars text prices": (pl.DataFrame({"time": TIMES, **prices(), "low": ["x"] * 8}), TypeError, "column 'low'"),
    "polars null time": (pl.DataFrame({"time": [None] + TIMES[1:], **prices()}), ValueError, "'time'"),
}


@pytest.mark.parametrize("case", ERRORS)
def test_bad_tables_raise_naming_the_column_and_keep_the_bars(case):
    table, error, message = ERRORS[case]
    chart = mc.Chart(640, 360)
    chart.bars([mc.Bar(*row) for row in zip(TIMES, OPEN, HIGH, LOW, CLOSE, VOLUME)])
    before = chart.render_svg()
    with pytest.raises(error) as raised:
        chart.bars(table)
    assert message in str(raised.value)
    assert chart.render_svg() == before


def test_overlay_takes_arrays_and_series():
    values = [float("nan"), 101.0, 102.5, 101.75, 103.0, 104.0, 103.5, 105.0]

    def with_overlay(series):
        chart = mc.Chart(640, 360)
        chart.bars([mc.Bar(*row) for row in zip(TIMES, OPEN, HIGH, LOW, CLOSE, VOLUME)])
        chart.overlay("Mine", series, "#ff9800")
        return chart.render_svg()

    reference = with_overlay(values)
    assert with_overlay(np.array(values)) == reference
    assert with_overlay(np.array(values, dtype=np.float32)[::1].astype(np.float64)) == reference
    assert with_overlay(pd.Series(values, index=utc_index())) == reference
    assert with_overlay(pd.Series(values, dtype="Float64")) == reference
    assert with_overlay(pl.Series(values)) == reference
    with pytest.raises(TypeError, match="argument 'values'"):
        with_overlay(pd.Series(["a"] * 8))
    with pytest.raises(ValueError, match="argument 'values'"):
        with_overlay(np.zeros((2, 4)))
