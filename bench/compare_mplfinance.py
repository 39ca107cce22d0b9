"""Times Chart.render_svg on charts of 1k to 1M bars (candles, volume, two
moving-average overlays, 10 line tools, 10 signals) and, when mplfinance is
installed, saves the same bars and averages as SVG with it and prints the ratio.

    python3 bench/compare_mplfinance.py [SIZES...]   (default 1000 10000 100000 1000000)

mplfinance is timed up to 10k bars only (it takes seconds there already).
"""

import io
import math
import random
import sys
import time

import mirovak_canvas as mc

MPLFINANCE_LIMIT = 10_000


def random_walk(count, seed=7):
    """Seeded random-walk daily bars as (timestamp, open, high, low, close, volume) tuples."""
    rng = random.Random(seed)
    price, rows = 100.0, []
    for i in range(count):
        open_ = price
        close = max(1.0, open_ * math.exp(rng.gauss(0, 0.015)))
        high = max(open_, close) * (1 + abs(rng.gauss(0, 0.006)))
        low = min(open_, close) * (1 - abs(rng.gauss(0, 0.006)))
        rows.append((1_000_000_000 + 86_400 * i, open_, high, low, close, rng.uniform(1e5, 5e6)))
        price = close
    return rows


def moving_average(values, period):
    result, total = [], 0.0
    for i, value in enumerate(values):
        total += value
        if i >= period:
            total -= values[i - period]
        result.append(total / period if i >= period - 1 else math.nan)
    return result


def build_chart(rows):
    count = len(rows)
    closes = [row[4] for row in rows]
    chart = mc.Chart(1600, 900)
    chart.bars([mc.Bar(*row) for row in rows])
    chart.volume()
    chart.overlay("SMA 20", moving_average(closes, 20), "#ff9800")
    chart.overlay("SMA 50", moving_average(closes, 50), "#2196f3")
    for k in range(10):
        a, b = count * k // 12, count * (k + 2) // 12
        chart.trend_line((a, closes[a]), (b, closes[min(b, count - 1)]))
        index = count * k // 10
        (chart.buy_signal if k % 2 == 0 else chart.sell_signal)(index, closes[index], f"S{k}")
    return chart


def time_render(chart, repeats):
    """Best CPU and wall seconds of `repeats` renders, and the document size."""
    best_cpu = best_wall = math.inf
    size = 0
    for _ in range(repeats):
        cpu, wall = time.process_time(), time.perf_counter()
        size = len(chart.render_svg())
        best_cpu = min(best_cpu, time.process_time() - cpu)
        best_wall = min(best_wall, time.perf_counter() - wall)
    return best_cpu, best_wall, size


def time_mplfinance(rows):
    """Wall seconds mplfinance takes to save the same chart as SVG."""
    import matplotlib

    matplotlib.use("Agg")
    import mplfinance as mpf
    import pandas as pd

    frame = pd.DataFrame(rows, columns=["Date", "Open", "High", "Low", "Close", "Volume"])
    frame["Date"] = pd.to_datetime(frame["Date"], unit="s")
    frame = frame.set_index("Date")
    start = time.perf_counter()
    mpf.plot(frame, type="candle", volume=True, mav=(20, 50), figsize=(16, 9), warn_too_much_data=len(rows) + 1,
             savefig=dict(fname=io.BytesIO(), format="svg"))
    return time.perf_counter() - start


def main(argv):
    sizes = [int(arg) for arg in argv[1:]] or [1_000, 10_000, 100_000, 1_000_000]
    try:
        import mplfinance  # noqa: F401

        have_mplfinance = True
        time_mplfinance(random_walk(100))  # warm-up: font cache and imports
    except ImportError:
        have_mplfinance = False
        print("mplfinance not installed: no comparison")
    print(f"{'bars':>9} {'cpu ms':>9} {'wall ms':>9} {'SVG MB':>8} {'MB/s':>8} {'mplfinance ms':>14} {'ratio':>8}")
    for count in sizes:
        rows = random_walk(count)
        chart = build_chart(rows)
        repeats = max(3, min(50, 2_000_000 // count))
        cpu, wall, size = time_render(chart, repeats)
        line = f"{count:>9} {cpu * 1e3:>9.2f} {wall * 1e3:>9.2f} {size / 1e6:>8.2f} {size / 1e6 / wall:>8.1f}"
        if have_mplfinance and count <= MPLFINANCE_LIMIT:
            theirs = time_mplfinance(rows)
            line += f" {theirs * 1e3:>14.0f} {theirs / wall:>8.0f}x"
        print(line, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
