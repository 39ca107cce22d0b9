"""Annotation tools on real daily bars, with the texts given from Python.

Run: PYTHONPATH=<build dir> python3 examples/gallery/annotations.py
"""

from common import new_chart, save

chart, bars = new_chart(120, 1000, 600)

chart.text((8, bars[8].high + 12), "Breakout")
chart.anchored_text((22, bars[22].low - 14), (30, bars[30].low - 14), "Support & demand")
chart.note((34, bars[34].high + 10), "Earnings")
chart.comment((44, bars[44].high + 12), "Watch volume")
chart.callout((52, bars[52].low - 4), "Gap fill")
chart.price_note((60, bars[60].close), "Target")
chart.price_label((70, bars[70].close))
chart.sign((78, bars[78].low - 12))
chart.signpost((84, bars[84].high + 12), "Entry")
chart.flag((96, bars[96].high + 4))
chart.table((100, 680.0))

if __name__ == "__main__":
    save(chart, "annotations")
