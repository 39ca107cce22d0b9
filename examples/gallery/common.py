"""Shared by the gallery scripts: example bars, and writing a chart as SVG and PNG."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import mirovak_canvas as mc  # noqa: E402
from bars import load_bars  # noqa: E402

OUTPUT = pathlib.Path(__file__).resolve().parent / "output"


def new_chart(bar_count=120, width=1000, height=600):
    """A candlestick chart of the last `bar_count` example bars, and the bars."""
    bars = load_bars(bar_count)
    chart = mc.Chart(width, height)
    chart.bars(bars)
    return chart, bars


def tool_panels(tools, width, height, prepare=None):
    """One (caption, chart) panel per tool: `tools` lists (method, points) or
    (caption, method, points), each drawn on its own chart of the example bars,
    after `prepare(chart)` when given."""
    panels = []
    for entry in tools:
        caption, method, points = entry if len(entry) == 3 else (entry[0], *entry)
        chart, _ = new_chart(120, width, height)
        if prepare:
            prepare(chart)
        getattr(chart, method)(*points)
        panels.append((caption, chart))
    return panels


def save(chart, name):
    """Writes OUTPUT/name.svg and OUTPUT/name.png (rasterised by resvg)."""
    import resvg_py

    OUTPUT.mkdir(exist_ok=True)
    svg = chart.render_svg()
    (OUTPUT / f"{name}.svg").write_text(svg, encoding="utf-8")
    # The documents name the generic family; map it to the installed DejaVu Sans.
    png = resvg_py.svg_to_bytes(svg_string=svg, sans_serif_family="DejaVu Sans")
    (OUTPUT / f"{name}.png").write_bytes(bytes(png))
    return svg
