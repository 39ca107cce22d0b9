"""A small chart for drawing-tool tests: 10 bars on 200 x 150 pixels, so the
plot is 130 x 120 pixels, bar i lies at x = (i + 0.5) * 13 and the prices
99 .. 111 padded by 5 % map to y = (111.6 - price) / 13.2 * 120."""

import mirovak_canvas as mc

PLOT_WIDTH = 130
PLOT_HEIGHT = 120


def render(add_tool):
    """The document of the small chart after `add_tool(chart)`."""
    chart = mc.Chart(200, 150)
    chart.bars([mc.Bar(i * 86400, 100 + i, 102 + i, 99 + i, 101 + i, 1000) for i in range(10)])
    add_tool(chart)
    return chart.render_svg()


def tool_elements(add_tool):
    """The lines a tool adds to the document (tools draw between the series and the price scale)."""
    return added_lines(render(lambda chart: None), render(add_tool))


def added_lines(plain, document):
    """The lines `document` has between the start and the end it shares with `plain`."""
    plain = plain.splitlines()
    lines = document.splitlines()
    start = 0
    while start < len(plain) and lines[start] == plain[start]:
        start += 1
    end = 0
    while end < len(plain) - start and lines[-1 - end] == plain[-1 - end]:
        end += 1
    return lines[start : len(lines) - end]
