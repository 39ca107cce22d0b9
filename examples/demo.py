"""Renders the demo chart: 300 daily bars with candlesticks, volume, moving
averages, crossover signals and a few line tools.

    python3 examples/demo.py demo.svg

writes demo.svg, and demo.png beside it when resvg_py is installed.
"""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import mirovak_canvas as mc  # noqa: E402
from bars import load_bars  # noqa: E402


def moving_average(values, period):
    """Simple moving average; NaN until `period` values are there."""
    result, total = [], 0.0
    for i, value in enumerate(values):
        total += value
        if i >= period:
            total -= values[i - period]
        result.append(total / period if i >= period - 1 else math.nan)
    return result


def crossovers(fast, slow):
    """Bar indices where `fast` crosses above (+1) or below (-1) `slow`."""
    crossings = []
    for i in range(1, len(fast)):
        if math.isnan(slow[i - 1]):
            continue
        before, now = fast[i - 1] - slow[i - 1], fast[i] - slow[i]
        if before <= 0 < now:
            crossings.append((i, 1))
        elif before >= 0 > now:
            crossings.append((i, -1))
    return crossings


def build_chart(bars, width=1200, height=700):
    closes = [bar.close for bar in bars]
    lows = [bar.low for bar in bars]
    highs = [bar.high for bar in bars]
    chart = mc.Chart(width, height)
    chart.bars(bars)
    chart.grid(True)
    chart.volume()
    chart.sma(20, "#ff9800")
    slow = moving_average(closes, 50)
    chart.overlay("SMA 50", slow, "#ab47bc")

    # Signals where the 20-bar average crosses the 50-bar one.
    fast = moving_average(closes, 20)
    for index, direction in crossovers(fast, slow):
        if direction > 0:
            chart.buy_signal(index, lows[index] * 0.985, "Buy")
        else:
            chart.sell_signal(index, highs[index] * 1.015, "Sell")

    # A trend line under the lowest lows of the first and second half, a
    # vertical line at the second, the highest high as a horizontal
    # resistance, a ray along the last two months' closes, and the drop from
    # the peak before them measured by an info line.
    half = len(bars) // 2
    last = len(bars) - 1
    first_low = min(range(half), key=lambda i: lows[i])
    second_low = min(range(half, len(bars)), key=lambda i: lows[i])
    chart.trend_line((first_low, lows[first_low]), (second_low, lows[second_low]))
    chart.vertical_line(second_low)
    chart.horizontal_line(max(highs))
    chart.ray((last - 40, closes[last - 40]), (last, closes[last]))
    peak = max(range(last - 60), key=lambda i: highs[i])
    trough = min(range(peak, min(peak + 60, last)), key=lambda i: lows[i])
    chart.info_line((peak, highs[peak]), (trough, lows[trough]))
    return chart


def main(argv):
    target = pathlib.Path(argv[1] if len(argv) > 1 else "demo.svg")
    chart = build_chart(load_bars(300))
    svg = chart.render_svg()
    target.write_text(svg, encoding="utf-8")
    print(f"wrote {target} ({len(svg)} bytes)")
    try:
        import resvg_py
    except ImportError:
        return 0
    png = target.with_suffix(".png")
    png.write_bytes(bytes(resvg_py.svg_to_bytes(svg_string=svg, sans_serif_family="DejaVu Sans")))
    print(f"wrote {png}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
