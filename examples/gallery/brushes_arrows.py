"""Brush, highlighter and the arrow tools on real daily bars.

Run: PYTHONPATH=<build dir> python3 examples/gallery/brushes_arrows.py
"""

from common import new_chart, save

chart, bars = new_chart(120, 1000, 600)

# A freehand stroke along the closes, and a highlight over the lows.
chart.brush([(i, bars[i].close + 12) for i in range(5, 40, 3)])
chart.highlighter([(i, bars[i].low - 6) for i in range(45, 80, 4)])
# One point of each: a dot in the stroke's colour and width.
chart.brush([(30, bars[30].high + 30)])
chart.highlighter([(110, bars[110].low - 20)])

chart.arrow_marker((20, bars[20].low - 15), (20, bars[20].low - 15))
chart.arrow_line((60, bars[60].high + 40), (75, bars[75].high + 8))
chart.arrow_up((90, bars[90].low - 12))
chart.arrow_down((100, bars[100].high + 12))

if __name__ == "__main__":
    save(chart, "brushes_arrows")
