"""Elliott wave tools on real daily bars.

Run: PYTHONPATH=<build dir> python3 examples/gallery/elliott.py
"""

from common import new_chart, save

chart, bars = new_chart(120, 1000, 600)


def waves(start, step, offsets):
    """Wave points every `step` bars from `start`, offset from the close there."""
    base = bars[start].close
    return [(start + k * step, base + offset) for k, offset in enumerate(offsets)]


chart.elliott_impulse(waves(2, 4, [-30, 0, -15, 35, 15, 50]))
chart.elliott_correction(waves(26, 5, [30, -10, 15, -30]))
chart.elliott_triangle(waves(44, 4, [-15, 40, -5, 30, 3, 22]))
chart.elliott_double_combo(waves(68, 3, [30, -5, 10, -15, 0, -25, -10]))
chart.elliott_triple_combo(waves(90, 3, [-30, 0, -15, 10, -5, 25, 10, 35, 20, 40]))

if __name__ == "__main__":
    save(chart, "elliott")
