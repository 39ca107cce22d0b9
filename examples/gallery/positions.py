"""Gallery: the position and projection tools on daily bars, one panel each.
Most use the autumn swing: the low of bar 48, the rally to bar 69 and the dip
at bar 90."""

from common import save, tool_panels
from panels import Panels

LOW, RALLY, DIP = (48, 644), (69, 722), (90, 711)

TOOLS = [
    # Long from the low: take-profit at 700, stop-loss at 630.
    ("long_position", ((48, 650), (48, 700), (48, 630))),
    # Short from the high of bar 21: take-profit at 690, stop-loss at 790.
    ("short_position", ((21, 770), (21, 690), (21, 790))),
    ("forecast", (LOW, DIP)),
    ("bars_pattern", ((24, 740), (48, 644))),
    # The rally from the low repeated from the dip.
    ("price_projection", (LOW, RALLY, DIP)),
    ("projection", (LOW, RALLY)),
]


def main():
    charts = tool_panels(TOOLS, 560, 340)
    # On the light theme the entry line takes the theme's text colour.
    light = [("long_position, light theme", *TOOLS[0])]
    charts += tool_panels(light, 560, 340, prepare=lambda chart: chart.light_theme())
    save(Panels(charts, columns=3), "positions")


if __name__ == "__main__":
    main()
