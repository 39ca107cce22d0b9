"""The mirovak-canvas command: renders CSV or Parquet files of OHLCV rows to SVG or PNG charts."""

import argparse
import concurrent.futures
import inspect
import os
import pathlib
import re
import sys

from . import _bar_columns

READERS = {".csv": "read_csv", ".parquet": "read_parquet", ".pq": "read_parquet"}
OUTPUT_FORMATS = ("svg", "png")
# Colours for indicator lines whose colour the command line leaves out.
PALETTE = ("#ff9800", "#2196f3", "#ab47bc", "#26a69a", "#ef5350", "#fdd835")
# Methods that set data or appearance, render or write; never indicators.
NOT_INDICATORS = {
    "bars", "candlesticks", "line", "area", "colors", "background", "grid", "dpr", "dark_theme",
    "light_theme", "volume", "overlay", "render_svg", "render_png", "save", "indicators",
}  # fmt: skip

DESCRIPTION = """\
Render charts of OHLCV rows.

Input files are CSV or Parquet (.csv, .parquet, .pq) with columns open, high,
low, close and optionally volume (any letter case; other columns are ignored)
and a time column named time, timestamp, date or datetime: date/time text
(naive means UTC), datetimes, or integer seconds since 1970.
"""

RENDER_EPILOG = """\
output:
  One input file: -o names the output file (.svg or .png; default: the input's
  name with .svg, in the current folder), or an existing folder.
  Several input files render in parallel threads into the folder -o (default:
  the current folder), one <input name>.<format> each, with a progress bar.

indicators:
  --indicator NAME[:ARG,ARG...] adds any indicator method of Chart, with its
  arguments in order; a colour left out comes from a palette. Examples:
    --indicator sma:20   --indicator ema:50,#2196f3   --indicator rsi:14
    --indicator macd:12,26,9   --indicator bollinger:20,2.0   --indicator ichimoku
  Known indicators: {indicators}

exit status:
  0 when every file rendered; 1 when any failed (each failure is reported
  with the file's name and the reason, and the other files still render);
  2 for a bad command line.

example:
  mirovak-canvas render prices.csv -o chart.svg --width 1200 --height 700 \\
      --theme light --indicator sma:20 --indicator rsi:14
"""


def indicator_methods():
    """Names of the Chart methods that add an indicator."""
    from . import Chart

    try:
        from . import indicators
    except ImportError:
        indicators = None
    names = []
    for name, method in vars(Chart).items():
        if name.startswith("_") or name in NOT_INDICATORS or not callable(method):
            continue
        if indicators is not None:
            if callable(getattr(indicators, name, None)):
                names.append(name)
            continue
        # Without the indicator functions: the methods whose arguments are
        # numbers and a colour (drawing tools take points or prices).
        parameters = list(inspect.signature(method).parameters)[1:]
        if "signal" in name and "bar_index" in parameters:
            continue
        if all(p in ("color",) or not re.search(r"price|point|start|end|bar|text|label|anchor", p) for p in parameters):
            names.append(name)
    return names


def parse_value(text):
    for convert in (int, float):
        try:
            return convert(text)
        except ValueError:
            pass
    return text


class IndicatorSpec:
    """One --indicator NAME[:ARGS] option, checked against Chart."""

    def __init__(self, text, known, colour):
        name, _, arguments = text.partition(":")
        name = name.strip().lower()
        if name not in known:
            raise argparse.ArgumentTypeError(f"unknown indicator {name!r}")
        self.text, self.name = text, name
        self.arguments = [parse_value(part.strip()) for part in arguments.split(",")] if arguments else []
        from . import Chart

        parameters = list(inspect.signature(getattr(Chart, name)).parameters)[1:]
        if len(self.arguments) < len(parameters) and parameters[len(self.arguments)] == "color":
            self.arguments.append(colour)
        # Applied once to an empty chart, so a bad argument stops the command early.
        self.apply(Chart(10, 10))

    def apply(self, chart):
        try:
            getattr(chart, self.name)(*self.arguments)
        except (TypeError, ValueError, OverflowError) as error:
            raise argparse.ArgumentTypeError(f"{self.text}: {error}") from None


def build_parser():
    parser = argparse.ArgumentParser(
        prog="mirovak-canvas", description=DESCRIPTION, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    commands = parser.add_subparsers(dest="command", required=True, metavar="COMMAND")
    known = indicator_methods()
    render = commands.add_parser(
        "render",
        help="render CSV or Parquet files of OHLCV rows to SVG or PNG",
        description="Render CSV or Parquet files of OHLCV rows to SVG or PNG charts.",
        epilog=RENDER_EPILOG.format(indicators=", ".join(known)),
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    render.add_argument("inputs", nargs="+", metavar="FILE", help="CSV or Parquet files of OHLCV rows")
    render.add_argument("-o", "--output", metavar="PATH", help="output file (one input) or folder (several)")
    render.add_argument("--format", choices=OUTPUT_FORMATS, help="output format for folders (default: svg)")
    render.add_argument("--width", type=int, default=1200, help="chart width in pixels (default: 1200)")
    render.add_argument("--height", type=int, default=700, help="chart height in pixels (default: 700)")
    render.add_argument("--theme", choices=("dark", "light"), default="dark", help="colour theme (default: dark)")
    render.add_argument(
        "--type", choices=("candles", "line", "area"), default="candles", help="price series (default: candles)"
    )
    render.add_argument("--no-volume", action="store_true", help="leave out the volume bars")
    render.add_argument("--grid", action="store_true", help="draw the grid")
    render.add_argument("--scale", type=float, default=1.0, help="PNG size as a multiple of the chart size (default: 1)")
    render.add_argument(
        "--indicator",
        action="append",
        default=[],
        metavar="NAME[:ARGS]",
        help="add an indicator, e.g. sma:20 or rsi:14 (repeatable; see below)",
    )
    render.add_argument(
        "-j", "--jobs", type=int, default=os.cpu_count() or 1, help="parallel threads (default: one per core)"
    )
    render.add_argument("--no-progress", action="store_true", help="no progress bar")
    render.set_defaults(known_indicators=known, command_parser=render)
    return parser


def read_table(path):
    import pandas

    reader = READERS.get(path.suffix.lower())
    if reader is None:
        raise ValueError(f"unsupported file type {path.suffix!r} (use .csv, .parquet or .pq)")
    frame = getattr(pandas, reader)(path)
    for name in frame.columns:
        if isinstance(name, str) and name.lower() in _bar_columns.TIME_COLUMNS:
            column = frame[name]
            if column.dtype == object or pandas.api.types.is_string_dtype(column.dtype):
                try:
                    frame[name] = pandas.to_datetime(column, utc=True)
                except (ValueError, TypeError) as error:
                    raise ValueError(f"column '{name}': cannot read times ({error})") from None
            break
    return frame


def build_chart(frame, options):
    from . import Chart

    chart = Chart(options.width, options.height)
    chart.bars(frame)
    if options.theme == "light":
        chart.light_theme()
    else:
        chart.dark_theme()
    {"candles": chart.candlesticks, "line": chart.line, "area": chart.area}[options.type]()
    if options.grid:
        chart.grid(True)
    if not options.no_volume:
        chart.volume()
    for request in options.indicator_requests:
        request.apply(chart)
    return chart


def render_file(source, target, options):
    chart = build_chart(read_table(source), options)
    chart.save(target, scale=options.scale)


def plan_outputs(options, parser):
    """(input, output) pairs, or a parser error for clashing or bad outputs."""
    inputs = [pathlib.Path(name) for name in options.inputs]
    output = pathlib.Path(options.output) if options.output else None
    if len(inputs) == 1 and not (output is not None and output.is_dir()):
        if output is None:
            output = pathlib.Path(inputs[0].stem + "." + (options.format or "svg"))
        if output.suffix.lower() not in (".svg", ".png"):
            parser.error(f"output {str(output)!r}: unknown suffix {output.suffix!r} (use .svg or .png)")
        return [(inputs[0], output)]
    folder = output or pathlib.Path(".")
    if folder.exists() and not folder.is_dir():
        parser.error(f"output {str(folder)!r} must be a folder for several input files")
    folder.mkdir(parents=True, exist_ok=True)
    pairs = [(source, folder / (source.stem + "." + (options.format or "svg"))) for source in inputs]
    seen = {}
    for source, target in pairs:
        if target in seen:
            parser.error(f"{seen[target]} and {source} would both write {target}")
        seen[target] = source
    return pairs


def progress_bar(total, disabled):
    try:
        from tqdm import tqdm
    except ImportError:
        return None
    return tqdm(total=total, unit="chart", disable=disabled or None, file=sys.stderr)


def run_render(options, parser):
    try:
        options.indicator_requests = [
            IndicatorSpec(text, options.known_indicators, PALETTE[i % len(PALETTE)])
            for i, text in enumerate(options.indicator)
        ]
    except argparse.ArgumentTypeError as error:
        parser.error(f"argument --indicator: {error}")
    if options.width <= 0 or options.height <= 0:
        parser.error("--width and --height must be above 0")
    pairs = plan_outputs(options, parser)
    failures = []
    bar = progress_bar(len(pairs), options.no_progress or len(pairs) == 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        futures = {pool.submit(render_file, source, target, options): source for source, target in pairs}
        for future in concurrent.futures.as_completed(futures):
            source = futures[future]
            try:
                future.result()
            except Exception as error:  # reported by name; the other files go on
                failures.append((source, error))
                message = f"error: {source}: {type(error).__name__}: {error}"
                (bar.write(message, file=sys.stderr) if bar is not None else print(message, file=sys.stderr))
            if bar is not None:
                bar.update(1)
    if bar is not None:
        bar.close()
    if len(pairs) > 1 or failures:
        print(f"{len(pairs) - len(failures)} of {len(pairs)} charts written", file=sys.stderr)
    return 1 if failures else 0


def main(argv=None):
    parser = build_parser()
    options = parser.parse_args(argv)
    if options.command == "render":
        return run_render(options, options.command_parser)
    return 2
