"""Bars from a pandas DataFrame: ingestion (Chart.bars) and rendering
(candles and volume to SVG) at 1k, 100k and 1M bars, next to the same bars
given as a list of Bar, and mplfinance's time for the same DataFrame (candles
and volume saved as SVG) at 1k and 10k bars, with ratios.

    python3 bench/dataframe_bench.py [--repeat N]

Times are the best of N runs (default 5; mplfinance: 2).
"""

import argparse
import io
import time

import numpy as np
import pandas as pd

import mirovak_canvas as mc

SIZES = (1_000, 10_000, 100_000, 1_000_000)
MPLFINANCE_SIZES = (1_000, 10_000)


def frame_of(count, seed=5):
    rng = np.random.default_rng(seed)
    close = 100 * np.exp(np.cumsum(rng.normal(0, 0.01, count)))
    open_ = np.concatenate([[close[0]], close[:-1]])
    spread = np.abs(rng.normal(0, 0.004, count)) * close
    index = pd.date_range("1990-01-01", periods=count, freq="min", name="Date")
    return pd.DataFrame(
        {
            "Open": open_,
            "High": np.maximum(open_, close) + spread,
            "Low": np.minimum(open_, close) - spread,
            "Close": close,
            "Volume": rng.uniform(1e3, 1e5, count),
        },
        index=index,
    )


def best(function, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def ours(frame, repeat):
    chart = mc.Chart(1600, 900)
    chart.volume()
    ingest = best(lambda: chart.bars(frame), repeat)
    render = best(chart.render_svg, repeat)
    return ingest, render


def from_bar_objects(frame, repeat):
    """List of Bar: building the objects and handing them over."""
    times = frame.index.asi8 // 1_000_000_000
    columns = [frame[name].to_numpy() for name in ("Open", "High", "Low", "Close", "Volume")]
    rows = list(zip(times.tolist(), *(column.tolist() for column in columns)))
    chart = mc.Chart(1600, 900)
    return best(lambda: chart.bars([mc.Bar(*row) for row in rows]), max(1, repeat // 2))


def mplfinance_time(frame, repeat):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import mplfinance as mpf

    def plot():
        buffer = io.BytesIO()
        mpf.plot(frame, type="candle", volume=True, figsize=(16, 9), savefig=dict(fname=buffer, format="svg"),
                 warn_too_much_data=len(frame) + 1)
        plt.close("all")

    return best(plot, repeat)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=5)
    options = parser.parse_args()
    try:
        import mplfinance  # noqa: F401
    except ImportError:
        mplfinance = None
    print(f"{'bars':>9} {'ingest':>10} {'render':>10} {'total':>10} {'Bar list':>12} {'mplfinance':>11} {'ratio':>7}")
    for count in SIZES:
        frame = frame_of(count)
        ingest, render = ours(frame, options.repeat)
        total = ingest + render
        objects = from_bar_objects(frame, options.repeat)
        line = f"{count:>9} {ingest * 1e3:>8.2f}ms {render * 1e3:>8.1f}ms {total * 1e3:>8.1f}ms {objects * 1e3:>10.1f}ms"
        if mplfinance is not None and count in MPLFINANCE_SIZES:
            theirs = mplfinance_time(frame, 2)
            line += f" {theirs * 1e3:>9.0f}ms {theirs / total:>6.0f}x"
        print(line, flush=True)


if __name__ == "__main__":
    main()
