"""A chart shows itself as SVG in a real notebook run by an IPython kernel."""

import nbformat
from nbclient import NotebookClient

from conftest import parse_svg

CELL = """\
import mirovak_canvas as mc
chart = mc.Chart(400, 250)
chart.bars([mc.Bar(1_700_000_000 + 86_400 * i, 10 + i, 12 + i, 9 + i, 11 + i, 100) for i in range(20)])
chart.sma(5, "#ff9800")
chart
"""


def test_chart_displays_as_svg_in_a_notebook():
    notebook = nbformat.v4.new_notebook(cells=[nbformat.v4.new_code_cell(CELL)])
    NotebookClient(notebook, timeout=120, kernel_name="python3").execute()
    outputs = notebook.cells[0].outputs
    assert [output.output_type for output in outputs] == ["execute_result"]
    document = outputs[0].data["image/svg+xml"]
    svg = parse_svg(document).documentElement
    assert (svg.getAttribute("width"), svg.getAttribute("height")) == ("400", "250")
    assert "<polyline" in document or "<path" in document
