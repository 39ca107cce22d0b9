"""Every shape tool on real daily bars.

Run: PYTHONPATH=<build dir> python3 examples/gallery/shapes.py
"""

from common import new_chart, save

chart, bars = new_chart(120, 1000, 600)


def high(i):
    return bars[i].high


def low(i):
    return bars[i].low


# A box around bars 2 to 14.
chart.rectangle((2, max(high(i) for i in range(2, 15)) + 5), (14, min(low(i) for i in range(2, 15)) - 5))
chart.rotated_rectangle((24, 700.0), (30, 712.0), (24, 690.0))
chart.circle((40, 660.0), (44, 672.0))
chart.ellipse((54, 655.0), (61, 667.0))
chart.triangle((64, low(64) - 15), (76, low(70) - 25), (70, high(70) + 15))
chart.arc((84, 720.0), (92, 720.0), (84, 740.0))
chart.path([(78, 770.0), (84, 790.0), (90, 765.0), (96, 795.0)])
chart.polyline([(98, high(98) + 10), (104, high(104) + 25), (110, high(110) + 8)])
chart.curve([(100, 700.0), (118, 700.0), (109, 670.0)])
chart.double_curve([(30, 780.0), (60, 780.0), (40, 810.0), (50, 750.0)])

if __name__ == "__main__":
    save(chart, "shapes")
