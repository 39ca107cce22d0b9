"""Gallery: the Fibonacci tools on daily bars, one panel each. Most measure
the autumn swing: the high of bar 21, the low of bar 48 and the rally to bar 69."""

from common import save, tool_panels
from panels import Panels

HIGH, LOW, RALLY, DIP = (21, 774), (48, 644), (69, 722), (90, 711)

TOOLS = [
    ("fib_retracement", (HIGH, LOW)),
    # A small move projected from the dip, so the higher ratios stay on the chart.
    ("fib_extension", ((75, 702), (81, 728), DIP)),
    ("fib_channel", (LOW, DIP, RALLY)),
    ("fib_time_zones", (HIGH, HIGH)),
    ("fib_trend_time", (LOW, RALLY, DIP)),
    ("fib_fan", (LOW, (111, 807))),
    ("fib_speed_resistance", (LOW, RALLY)),
    ("fib_arcs", (LOW, RALLY)),
    ("fib_circles", ((69, 722), (78, 740))),
    ("fib_spiral", ((75, 730), (105, 787))),
    ("fib_wedge", (LOW, (111, 807))),
]


def main():
    save(Panels(tool_panels(TOOLS, 560, 340), columns=3), "fibonacci")


if __name__ == "__main__":
    main()
