"""Loads the example price data as mirovak_canvas bars."""

import csv
import datetime
import pathlib

import mirovak_canvas as mc

DATA = pathlib.Path(__file__).resolve().parent / "data" / "goog_daily.csv"


def load_bars(limit=None):
    """Daily bars, oldest first; `limit` keeps only the last `limit` bars."""
    bars = []
    with DATA.open(newline="") as source:
        for row in csv.DictReader(source):
            day = datetime.datetime.strptime(row["date"], "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
            bars.append(
                mc.Bar(
                    int(day.timestamp()),
                    float(row["open"]),
                    float(row["high"]),
                    float(row["low"]),
                    float(row["close"]),
                    float(row["volume"]),
                )
            )
    return bars[-limit:] if limit else bars
