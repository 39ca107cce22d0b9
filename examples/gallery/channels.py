"""Gallery: the channel tools on daily bars."""

from common import new_chart, save


def main():
    chart, _ = new_chart(120, 1000, 600)
    # Rising channel along the early trend, its copy shifted up through a third point.
    chart.parallel_channel((0, 684), (21, 765), (0, 708))
    # Bands around the slide from the autumn high.
    chart.regression_trend((24, 745), (48, 652))
    # A falling top line above a flat support.
    chart.flat_top_bottom((51, 678), (66, 703), (51, 645))
    # Support and resistance that converge into the year-end rally.
    chart.disjoint_channel([(75, 700), (117, 790), (75, 722), (117, 808)])
    save(chart, "channels")


if __name__ == "__main__":
    main()
