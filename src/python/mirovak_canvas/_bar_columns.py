# Tables of bars (pandas and polars DataFrames, numpy structured and 2-D
# arrays) turned into whole columns that the extension copies in bulk: an
# int64 time column with its ticks per second, and float64 price columns.
# Nothing here makes a Python object per row.

import datetime
import sys

PRICE_COLUMNS = ("open", "high", "low", "close")
TIME_COLUMNS = ("time", "timestamp", "date", "datetime")
# Ticks per second of the numpy datetime64 units the time is read in.
TICKS_PER_SECOND = {"s": 1, "ms": 1_000, "us": 1_000_000, "ns": 1_000_000_000}
INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


def _numpy():
    import numpy

    return numpy


def _is_instance_of(data, module, class_name):
    """True when `data` is a `module`.`class_name` (the module is not imported here)."""
    loaded = sys.modules.get(module)
    return loaded is not None and isinstance(data, getattr(loaded, class_name))


def bar_columns(data):
    """(time, ticks_per_second, open, high, low, close, volume or None) for a
    table of bars, or None when `data` is no table (a list of Bar, say)."""
    if _is_instance_of(data, "pandas", "DataFrame"):
        return _from_pandas(data)
    if _is_instance_of(data, "polars", "DataFrame"):
        return _from_polars(data)
    if _is_instance_of(data, "numpy", "ndarray") and data.dtype.kind != "O":
        return _from_numpy(data)
    return None


def float_values(data, argument):
    """A contiguous float64 array of a numpy array or a pandas/polars Series,
    or None for any other object."""
    if _is_instance_of(data, "pandas", "Series") or _is_instance_of(data, "polars", "Series"):
        data = _series_to_numpy(data)
    elif not (_is_instance_of(data, "numpy", "ndarray") and data.dtype.kind != "O"):
        return None
    if data.ndim != 1:
        raise ValueError(f"argument '{argument}': expected a one-dimensional array, got {data.ndim} dimensions")
    return _as_float64(data, f"argument '{argument}'")


def _series_to_numpy(series):
    numpy = _numpy()
    if _is_instance_of(series, "polars", "Series"):
        return series.to_numpy()
    if series.dtype.kind in "iuf":
        return series.to_numpy()
    try:  # nullable extension types: a missing value reads as NaN
        return series.to_numpy(dtype=numpy.float64, na_value=numpy.nan)
    except (TypeError, ValueError):
        return series.to_numpy()


def _as_float64(values, what):
    numpy = _numpy()
    if values.dtype.kind not in "iuf":
        raise TypeError(f"{what} is not numeric (dtype {values.dtype})")
    return numpy.ascontiguousarray(values, dtype=numpy.float64)


def _column_names(names):
    """Lower-cased name -> name as given, for the names this table reads."""
    wanted = set(PRICE_COLUMNS) | {"volume"} | set(TIME_COLUMNS)
    found = {}
    for name in names:
        if not isinstance(name, str) or name.lower() not in wanted:
            continue
        key = name.lower()
        if key in found:
            raise ValueError(f"columns '{found[key]}' and '{name}' are the same column '{key}' in any letter case")
        found[key] = name
    return found


def _missing(name):
    return ValueError(f"missing column '{name}'")


def _time_column_name(found):
    for key in TIME_COLUMNS:
        if key in found:
            return found[key]
    return None


def _prices(found, read):
    """The four price columns and the volume (None when absent) as float64."""
    columns = []
    for key in PRICE_COLUMNS:
        if key not in found:
            raise _missing(key)
        columns.append(_as_float64(read(found[key]), f"column '{found[key]}'"))
    volume = _as_float64(read(found["volume"]), f"column '{found['volume']}'") if "volume" in found else None
    return columns, volume


def _datetimes(values, column):
    """int64 ticks and ticks per second of a numpy datetime64 array."""
    numpy = _numpy()
    unit, _ = numpy.datetime_data(values.dtype)
    if unit not in TICKS_PER_SECOND:
        if unit in ("Y", "M", "W", "D", "h", "m", "generic"):
            values, unit = values.astype("datetime64[s]"), "s"
        else:  # finer than nanoseconds
            values, unit = values.astype("datetime64[ns]"), "ns"
    if numpy.isnat(values).any():
        raise ValueError(f"column '{column}': missing time (NaT)")
    return numpy.ascontiguousarray(values.view(numpy.int64)), TICKS_PER_SECOND[unit]


def _integer_seconds(values, column):
    """int64 seconds of an integer or float array; a value that does not fit
    64-bit seconds raises."""
    numpy = _numpy()
    if values.dtype.kind in "iu":
        if values.dtype.kind == "u" and values.size and values.max() > INT64_MAX:
            raise OverflowError(f"column '{column}': time does not fit 64-bit seconds")
        return numpy.ascontiguousarray(values, dtype=numpy.int64), 1
    if values.dtype.kind == "f":
        floored = numpy.floor(values)
        # 2**63 is exact in float64; anything at or past it does not fit.
        if not (numpy.isfinite(floored).all() and (floored >= -(2.0**63)).all() and (floored < 2.0**63).all()):
            raise OverflowError(f"column '{column}': time does not fit 64-bit seconds")
        return numpy.ascontiguousarray(floored.astype(numpy.int64)), 1
    raise TypeError(f"column '{column}': time must be datetimes or integer seconds, not dtype {values.dtype}")


def _time_of_array(values, column):
    numpy = _numpy()
    if values.dtype.kind == "M":
        return _datetimes(values, column)
    if values.dtype.kind == "O":
        # Python date/datetime objects (naive as UTC, aware converted).
        if not all(isinstance(value, datetime.date) for value in values):
            raise TypeError(f"column '{column}': time must be datetimes or integer seconds, not dtype object")
        import pandas

        converted = pandas.to_datetime(pandas.Series(values), utc=True)
        return _datetimes(numpy.asarray(converted.dt.tz_localize(None).values), column)
    return _integer_seconds(values, column)


def _from_pandas(frame):
    numpy = _numpy()
    found = _column_names(frame.columns)
    time_name = _time_column_name(found)
    if time_name is not None:
        column = frame[time_name]
        if getattr(column.dtype, "tz", None) is not None:
            column = column.dt.tz_convert(None)  # UTC, naive
        time = _time_of_array(column.to_numpy(), time_name)
    elif _is_instance_of(frame.index, "pandas", "DatetimeIndex"):
        index = frame.index if frame.index.tz is None else frame.index.tz_convert(None)
        time = _datetimes(index.to_numpy(), "index")
    else:
        raise ValueError("missing column 'time' (a DatetimeIndex or a column named time, timestamp, date or datetime)")
    prices, volume = _prices(found, lambda name: _series_to_numpy(frame[name]))
    return (*time, *prices, volume)


def _from_polars(frame):
    import polars

    found = _column_names(frame.columns)
    time_name = _time_column_name(found)
    if time_name is None:
        raise ValueError("missing column 'time' (a column named time, timestamp, date or datetime)")
    series = frame[time_name]
    if series.null_count():
        raise ValueError(f"column '{time_name}': missing time (null)")
    if series.dtype == polars.Date:
        time = (series.cast(polars.Int64).to_numpy() * 86_400, 1)
    elif isinstance(series.dtype, polars.Datetime):
        time = (series.cast(polars.Int64).to_numpy(), TICKS_PER_SECOND[series.dtype.time_unit])
    else:
        time = _integer_seconds(series.to_numpy(), time_name)
    prices, volume = _prices(found, lambda name: frame[name].to_numpy())
    numpy = _numpy()
    return (numpy.ascontiguousarray(time[0], dtype=numpy.int64), time[1], *prices, volume)


def _from_numpy(array):
    numpy = _numpy()
    if array.dtype.names is not None:
        if array.ndim != 1:
            raise ValueError(f"expected a one-dimensional structured array, got {array.ndim} dimensions")
        found = _column_names(array.dtype.names)
        time_name = _time_column_name(found)
        if time_name is None:
            raise _missing("time")
        time = _time_of_array(array[time_name], time_name)
        prices, volume = _prices(found, lambda name: array[name])
        return (*time, *prices, volume)
    if array.ndim != 2 or array.shape[1] not in (5, 6):
        raise ValueError(f"expected an array of n x 5 or n x 6 columns "
                         f"(time, open, high, low, close[, volume]), got shape {array.shape}")
    names = ("time", *PRICE_COLUMNS, "volume")
    if array.dtype.kind not in "iuf":
        raise TypeError(f"column 'time' is not numeric (dtype {array.dtype})")
    time = _integer_seconds(array[:, 0], "time")
    prices = [_as_float64(array[:, k], f"column '{names[k]}'") for k in range(1, 5)]
    volume = _as_float64(array[:, 5], "column 'volume'") if array.shape[1] == 6 else None
    return (*time, *prices, volume)
