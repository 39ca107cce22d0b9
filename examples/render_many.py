"""Renders one chart per symbol for a folder of OHLCV files (CSV or Parquet),
on threads of this machine or on a Dask distributed cluster.

    python3 examples/render_many.py PRICES_DIR CHARTS_DIR                  # LocalCluster, 2 worker processes
    python3 examples/render_many.py PRICES_DIR CHARTS_DIR --workers 4
    python3 examples/render_many.py PRICES_DIR CHARTS_DIR --scheduler tcp://host:8786
    python3 examples/render_many.py PRICES_DIR CHARTS_DIR --threads 2      # no Dask: threads here
    python3 examples/render_many.py --generate 200 PRICES_DIR              # make sample files

Each chart is built inside the worker from a DataFrame read there, and
written there as CHARTS_DIR/<symbol>.svg (or .png); so with a remote cluster
both folders must be shared by the workers. Rendering releases the
interpreter lock, so threads of one process run in parallel too. Prints the
charts written per second.
"""

import argparse
import concurrent.futures
import pathlib
import sys
import time

import numpy as np
import pandas as pd

import mirovak_canvas as mc
from mirovak_canvas._cli import read_table  # CSV or Parquet, text dates read as UTC

SUFFIXES = (".csv", ".parquet", ".pq")


def render_symbol(source, charts_dir, fmt="svg", width=1200, height=700):
    """Reads one symbol's bars, renders its chart and writes it; returns the output path."""
    source = pathlib.Path(source)
    chart = mc.Chart(width, height)
    chart.bars(read_table(source))
    chart.volume()
    chart.sma(20, "#ff9800")
    chart.sma(50, "#2196f3")
    chart.rsi(14)
    target = pathlib.Path(charts_dir) / f"{source.stem}.{fmt}"
    chart.save(target)
    return str(target)


def generate(count, folder, bars=1000, seed=11):
    """Writes `count` random-walk daily CSV files SYM000.csv ... into `folder`."""
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    rng = np.random.default_rng(seed)
    dates = pd.date_range("2020-01-01", periods=bars, freq="D")
    for i in range(count):
        close = 50 * np.exp(np.cumsum(rng.normal(0, 0.015, bars)))
        open_ = np.concatenate([[close[0]], close[:-1]])
        spread = np.abs(rng.normal(0, 0.006, bars)) * close
        frame = pd.DataFrame(
            {
                "date": dates,
                "open": open_,
                "high": np.maximum(open_, close) + spread,
                "low": np.minimum(open_, close) - spread,
                "close": close,
                "volume": rng.uniform(1e5, 5e6, bars).round(),
            }
        )
        frame.to_csv(folder / f"SYM{i:03d}.csv", index=False)


def run_threads(sources, charts_dir, fmt, threads):
    """The written paths and the seconds taken."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=threads) as pool:
        start = time.perf_counter()
        written = list(pool.map(lambda source: render_symbol(source, charts_dir, fmt), sources))
        return written, time.perf_counter() - start


def run_dask(sources, charts_dir, fmt, scheduler=None, workers=2):
    """The written paths and the seconds taken, on a Dask cluster."""
    from dask.distributed import Client, LocalCluster

    if scheduler:
        client, cluster = Client(scheduler), None
    else:
        cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None)
        client = Client(cluster)
    try:
        # The cluster's start-up is not timed: it is paid once per session.
        start = time.perf_counter()
        futures = client.map(render_symbol, [str(s) for s in sources], charts_dir=str(charts_dir), fmt=fmt, pure=False)
        written = client.gather(futures)
        return written, time.perf_counter() - start
    finally:
        client.close()
        if cluster is not None:
            cluster.close()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("prices_dir", help="folder of CSV or Parquet files, one per symbol")
    parser.add_argument("charts_dir", nargs="?", help="folder the charts are written to")
    parser.add_argument("--threads", type=int, help="render on this many threads here instead of Dask")
    parser.add_argument("--scheduler", help="address of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=2, help="worker processes of the LocalCluster (default: 2)")
    parser.add_argument("--format", choices=("svg", "png"), default="svg")
    parser.add_argument("--generate", type=int, metavar="COUNT", help="write COUNT sample files into prices_dir")
    options = parser.parse_args(argv)
    if options.generate:
        generate(options.generate, options.prices_dir)
        return 0
    if not options.charts_dir:
        parser.error("charts_dir is required")
    sources = sorted(p for p in pathlib.Path(options.prices_dir).iterdir() if p.suffix.lower() in SUFFIXES)
    charts_dir = pathlib.Path(options.charts_dir)
    charts_dir.mkdir(parents=True, exist_ok=True)
    if options.threads:
        written, elapsed = run_threads(sources, charts_dir, options.format, options.threads)
        how = f"{options.threads} thread(s)"
    else:
        written, elapsed = run_dask(sources, charts_dir, options.format, options.scheduler, options.workers)
        how = f"Dask scheduler {options.scheduler}" if options.scheduler else f"LocalCluster of {options.workers} workers"
    print(f"{len(written)} charts in {elapsed:.2f} s on {how}: {len(written) / elapsed:.1f} charts/s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
