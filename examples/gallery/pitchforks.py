"""Gallery: the four pitchforks on daily bars, one panel each, all drawn from
the same swing: a low, the high after it and the low after that."""

from common import save, tool_panels
from panels import Panels

SWING = ((48, 644), (69, 722), (90, 711))


def main():
    tools = [(method, SWING) for method in ("pitchfork", "schiff_pitchfork", "modified_schiff", "inside_pitchfork")]
    save(Panels(tool_panels(tools, 600, 360), columns=2), "pitchforks")


if __name__ == "__main__":
    main()
