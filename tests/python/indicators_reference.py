"""Independent reference computations of the five computed indicators.

Usage: indicators_reference.py CLOSES OUTPUT REQUEST...

CLOSES holds one float per line (hex or decimal). Each REQUEST is
"name:arguments" (sma:20, ema:9, rsi:14, macd:12,26,9, bollinger:20,2.5).
For each request OUTPUT gets lines "request series exact|close values...":
"exact" series follow the stated arithmetic order (to be compared bit for
bit), "close" series use numpy's own reductions (to be compared within a
relative tolerance). Values are written as float.hex.
"""

import math
import sys

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

NAN = float("nan")


def ordered_sum(values):
    total = -0.0
    for value in values:
        total += value
    return total


def sma(closes, p):
    out = [NAN] * len(closes)
    for i in range(p - 1, len(closes)):
        out[i] = ordered_sum(closes[i - p + 1 : i + 1]) / p
    return out


def ema(closes, p):
    out = [NAN] * len(closes)
    if len(closes) < p:
        return out
    value = ordered_sum(closes[:p]) / p
    out[p - 1] = value
    k = 2.0 / (p + 1.0)
    for i in range(p, len(closes)):
        value = value + k * (closes[i] - value)
        out[i] = value
    return out


def rsi(closes, p):
    n = len(closes)
    out = [NAN] * n
    if n < p + 1:
        return out
    changes = [closes[i + 1] - closes[i] for i in range(n - 1)]
    gains = [d if d > 0 else 0.0 for d in changes]
    losses = [0.0 if d > 0 else -d for d in changes]

    def value(gain, loss):
        return 100.0 if loss == 0 else 100.0 - 100.0 / (gain / loss + 1.0)

    gain = ordered_sum(gains[:p]) / p
    loss = ordered_sum(losses[:p]) / p
    out[p] = value(gain, loss)
    for j in range(p, n - 1):
        loss = (loss * float(p - 1) + losses[j]) / p
        gain = (gain * float(p - 1) + gains[j]) / p
        out[j + 1] = value(gain, loss)
    return out


def macd(closes, fast, slow, q):
    n = len(closes)
    fast_line, slow_line = ema(closes, fast), ema(closes, slow)
    line = [NAN if math.isnan(a) or math.isnan(b) else a - b for a, b in zip(fast_line, slow_line)]
    signal = [NAN] * n
    first = next((i for i, v in enumerate(line) if not math.isnan(v)), n)
    if first + q <= n:
        total = 0.0
        for v in line[first : first + q]:
            if not math.isnan(v):
                total += v
        signal[first + q - 1] = total / q
        k = 2.0 / (q + 1.0)
        for j in range(first + q, n):
            if not math.isnan(line[j]) and not math.isnan(signal[j - 1]):
                signal[j] = k * (line[j] - signal[j - 1]) + signal[j - 1]
    histogram = [NAN if math.isnan(a) or math.isnan(b) else a - b for a, b in zip(line, signal)]
    return [line, signal, histogram]


def bollinger(closes, p, m):
    n = len(closes)
    middle, upper, lower = [NAN] * n, [NAN] * n, [NAN] * n
    for i in range(p - 1, n):
        window = closes[i - p + 1 : i + 1]
        mean = ordered_sum(window) / p
        squares = -0.0
        for c in window:
            squares += (c - mean) * (c - mean)
        spread = math.sqrt(squares / p) * m
        middle[i], upper[i], lower[i] = mean, mean + spread, mean - spread
    return [middle, upper, lower]


def padded(values, n):
    """numpy window results placed at the window's last bar, NaN before."""
    out = np.full(n, np.nan)
    out[n - len(values) :] = values
    return out


def numpy_sma(closes, p):
    array = np.asarray(closes)
    if p > len(array):
        return np.full(len(array), np.nan)
    return padded(sliding_window_view(array, p).mean(axis=1), len(array))


def numpy_bollinger(closes, p, m):
    array = np.asarray(closes)
    if p > len(array):
        return [np.full(len(array), np.nan)] * 3
    windows = sliding_window_view(array, p)
    mean = windows.mean(axis=1)
    spread = windows.std(axis=1, ddof=0) * m
    return [padded(mean, len(array)), padded(mean + spread, len(array)), padded(mean - spread, len(array))]


def main():
    closes_path, output_path, *requests = sys.argv[1:]
    with open(closes_path) as source:
        closes = [float.fromhex(line) if "0x" in line else float(line) for line in source.read().split()]
    lines = []

    def emit(request, kind, series):
        lines.append(" ".join([request, kind] + [float(v).hex() for v in series]))

    for request in requests:
        name, _, argument_text = request.partition(":")
        arguments = argument_text.split(",")
        if name == "sma":
            p = int(arguments[0])
            emit(request, "exact", sma(closes, p))
            emit(request, "close", numpy_sma(closes, p))
        elif name == "ema":
            emit(request, "exact", ema(closes, int(arguments[0])))
        elif name == "rsi":
            emit(request, "exact", rsi(closes, int(arguments[0])))
        elif name == "macd":
            for series in macd(closes, *map(int, arguments)):
                emit(request, "exact", series)
        elif name == "bollinger":
            p, m = int(arguments[0]), float(arguments[1])
            for series in bollinger(closes, p, m):
                emit(request, "exact", series)
            for series in numpy_bollinger(closes, p, m):
                emit(request, "close", series)
        else:
            raise SystemExit(f"unknown request {request}")
    with open(output_path, "w") as target:
        target.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
