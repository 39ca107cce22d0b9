"""Harmonic and chart pattern tools on real daily bars.

Run: PYTHONPATH=<build dir> python3 examples/gallery/patterns.py
"""

from common import new_chart, save

chart, bars = new_chart(120, 1000, 600)


def swings(start, step, offsets):
    """Turning points every `step` bars from `start`, offset from the close there."""
    base = bars[start].close
    return [(start + k * step, base + offset) for k, offset in enumerate(offsets)]


chart.abcd_pattern(swings(2, 5, [25, -15, 10, -30]))
chart.xabcd_pattern(swings(24, 4, [30, -25, 10, -15, 25]))
chart.cypher_pattern(swings(46, 4, [30, -15, 10, -30, 20]))
chart.three_drives(swings(66, 3, [-30, -5, -20, 10, -10, 25, 0]))
chart.head_shoulders(swings(86, 3, [-25, 5, -15, 25, -15, 5, -25]))
base = bars[106].close
chart.triangle_pattern((105, base + 25), (105, base - 25), (118, base + 6))

if __name__ == "__main__":
    save(chart, "patterns")
