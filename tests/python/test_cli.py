"""The mirovak-canvas command on good and bad files."""

import subprocess
import sys

import numpy as np
import pandas as pd
import pytest

from conftest import parse_svg
from mirovak_canvas import _cli as cli
from test_output import png_size


@pytest.fixture
def files(tmp_path):
    count = 120
    close = 100 + np.cumsum(np.random.default_rng(3).normal(0, 1, count))
    frame = pd.DataFrame(
        {
            "Date": pd.date_range("2024-01-01", periods=count, freq="D").strftime("%Y-%m-%d"),
            "Open": close - 0.3,
            "High": close + 1,
            "Low": close - 1,
            "Close": close,
            "Volume": np.arange(count) * 10.0,
        }
    )
    frame.to_csv(tmp_path / "good.csv", index=False)
    frame.assign(Date=pd.to_datetime(frame["Date"], utc=True)).to_parquet(tmp_path / "good2.parquet")
    (tmp_path / "no_close.csv").write_text("time,open,high,low\n1,2,3,1\n")
    (tmp_path / "bad_dates.csv").write_text("date,open,high,low,close\nnot a date,1,2,0,1\n")
    (tmp_path / "prices.txt").write_text("")
    return tmp_path


def test_one_file_to_png_with_indicators(files):
    target = files / "chart.png"
    status = cli.main(["render", str(files / "good.csv"), "-o", str(target), "--width", "600", "--height", "300",
                       "--theme", "light", "--indicator", "sma:20", "--indicator", "rsi:14", "--scale", "2"])
    assert status == 0
    assert png_size(target.read_bytes()) == (1200, 600)


def test_several_files_report_the_bad_ones_by_name(files, capsys):
    names = ["good.csv", "no_close.csv", "good2.parquet", "bad_dates.csv", "prices.txt", "missing.csv"]
    out = files / "out"
    status = cli.main(["render", *[str(files / name) for name in names], "-o", str(out), "--no-progress",
                       "--indicator", "macd:12,26,9", "--indicator", "ema:10,#123456"])
    assert status == 1
    errors = capsys.readouterr().err
    for name, reason in [("no_close.csv", "missing column 'close'"), ("bad_dates.csv", "column 'date'"),
                         ("prices.txt", "unsupported file type '.txt'"), ("missing.csv", "missing.csv")]:
        assert f"{files / name}: " in errors and reason in errors
    assert sorted(path.name for path in out.iterdir()) == ["good.svg", "good2.svg"]
    # CSV text dates and Parquet UTC datetimes are the same bars.
    assert (out / "good.svg").read_text() == (out / "good2.svg").read_text()
    assert "#123456" in parse_svg((out / "good.svg").read_text()).toxml()


@pytest.mark.parametrize(
    "arguments, message",
    [
        (["--indicator", "nope:3"], "unknown indicator 'nope'"),
        (["--indicator", "sma:x"], "sma:x"),
        (["--indicator", "trend_line:1"], "unknown indicator 'trend_line'"),
        (["-o", "chart.jpg"], "'.jpg'"),
        (["--width", "0"], "--width"),
    ],
)
def test_bad_command_lines_exit_2(files, arguments, message, capsys):
    with pytest.raises(SystemExit) as exit:
        cli.main(["render", str(files / "good.csv"), *arguments])
    assert exit.value.code == 2
    assert message in capsys.readouterr().err


def test_module_entry_point_and_help():
    result = subprocess.run([sys.executable, "-m", "mirovak_canvas", "render", "--help"],
                            capture_output=True, text=True, check=True)
    for text in ["--output", "--format", "--width", "--height", "--theme", "--type", "--no-volume", "--grid",
                 "--scale", "--indicator", "--jobs", "--no-progress", "exit status", "sma", "ichimoku"]:
        assert text in result.stdout
