"""Gallery: the Gann tools on daily bars, one panel each, measured on the
rally from the low of bar 48 to the high of bar 69."""

from common import save, tool_panels
from panels import Panels

LOW, HIGH = (48, 644), (69, 722)

TOOLS = [
    ("gann_box", "gann_box", (LOW, HIGH)),
    ("gann_square", "gann_square", (LOW, (90, 760))),
    ("gann_square_fixed", "gann_square_fixed", ((69, 722), (80, 745))),
    ("gann_fan", "gann_fan", (LOW, HIGH)),
    # The fan opens towards its second point: down the slide from the autumn high.
    ("gann_fan: falling", "gann_fan", ((21, 774), LOW)),
    ("gann_fan: back to the left", "gann_fan", (HIGH, LOW)),
]


def main():
    save(Panels(tool_panels(TOOLS, 600, 360), columns=2), "gann")


if __name__ == "__main__":
    main()
