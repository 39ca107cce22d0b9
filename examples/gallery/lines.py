"""Gallery: the line tools on daily bars, one panel each. Most use the autumn
swing: the high of bar 21, the low of bar 48 and the rally to bar 69."""

from common import save, tool_panels
from panels import Panels

HIGH, LOW, RALLY, DIP, TOP = (21, 774), (48, 644), (69, 722), (90, 711), (111, 807)

TOOLS = [
    ("trend_line", "trend_line", (LOW, TOP)),
    ("ray", "ray", (LOW, RALLY)),
    ("extended_line", "extended_line", (HIGH, LOW)),
    ("horizontal_line", "horizontal_line", (722.0,)),
    ("horizontal_ray", "horizontal_ray", (RALLY, RALLY)),
    ("vertical_line", "vertical_line", (48.0,)),
    ("cross_line", "cross_line", (RALLY,)),
    ("info_line", "info_line", (LOW, RALLY)),
    ("trend_angle: rise to the right", "trend_angle", (LOW, RALLY)),
    # Measured from a later point back in time: the arc and label lie on the
    # second point's side, the sign says whether it lies higher.
    ("trend_angle: fall to the left", "trend_angle", (TOP, DIP)),
    ("trend_angle: small fall to the left", "trend_angle", (DIP, (30, 700))),
    ("trend_angle: rise to the left", "trend_angle", (DIP, HIGH)),
]


def main():
    save(Panels(tool_panels(TOOLS, 560, 340), columns=3), "lines")


if __name__ == "__main__":
    main()
