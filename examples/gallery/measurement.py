"""Gallery: the measurement, volume and cycle tools on daily bars with their
volumes, one panel each. The anchored VWAP and the volume profiles measure
the bars' volumes."""

from common import save, tool_panels
from panels import Panels

LOW, RALLY, DIP, TOP = (48, 644), (69, 722), (90, 711), (111, 807)

TOOLS = [
    ("price_range", ((60, 690), (60, 720))),
    ("date_range", ((48, 660), (69, 660))),
    ("price_date_range", (LOW, RALLY)),
    ("anchored_vwap", (LOW,)),
    # The volume by price of the slide from bar 24 and the rally that followed,
    # drawn right of the range.
    ("fixed_volume_profile", ((24, 740), RALLY)),
    # The volume by price from the dip to the last bar.
    ("anchored_volume_profile", (DIP, TOP)),
    # One period from the low to the rally, repeated both ways.
    ("cycle_lines", (LOW, RALLY)),
    ("time_cycles", (RALLY, (78, 740))),
    ("sine_wave", ((48, 700), (111, 700))),
]


def main():
    save(Panels(tool_panels(TOOLS, 560, 340, prepare=lambda chart: chart.volume()), columns=3), "measurement")


if __name__ == "__main__":
    main()
