"""Gallery: the four pitchforks on daily bars, one panel each, all drawn from
the same swing: a low, the high after it and the low after that."""

from common import new_chart, save
from panels import Panels

SWING = ((48, 644), (69, 722), (90, 711))


def main():
    charts = []
    for method in ("pitchfork", "schiff_pitchfork", "modified_schiff", "inside_pitchfork"):
        chart, _ = new_chart(120, 600, 360)
        getattr(chart, method)(*SWING)
        charts.append((method, chart))
    save(Panels(charts, columns=2), "pitchforks")


if __name__ == "__main__":
    main()
