"""Drawing tools placed with `Chart.draw` and styled from Python, on real daily bars:
`styled_tools` shows lines, levels, shapes and texts with their own colours,
widths and dash styles plus event markers on the swings they name;
`styled_events` shows every event marker kind, the custom event styles and the
36 emoji glyphs.

Run: PYTHONPATH=<build dir> python3 examples/gallery/styled_tools.py
"""

from common import new_chart, save
from panels import Panels

BULLISH = "#26A69A"
BEARISH = "#EF5350"
NEUTRAL = "#2196F3"
ACCENT = "#FFB300"
VIOLET = "#AB47BC"


def swing_highs(bars, first, last, span=4):
    """Bars in first..last whose high is the highest of `span` bars either side."""
    return [i for i in range(max(first, span), min(last, len(bars) - span))
            if bars[i].high == max(b.high for b in bars[i - span:i + span + 1])]


def swing_lows(bars, first, last, span=4):
    return [i for i in range(max(first, span), min(last, len(bars) - span))
            if bars[i].low == min(b.low for b in bars[i - span:i + span + 1])]


def styled_tools():
    chart, bars = new_chart(120, 1200, 650)
    price_span = max(b.high for b in bars) - min(b.low for b in bars)
    gap = price_span * 0.03  # room between a bar and a marker above or below it

    low_bar = min(range(120), key=lambda i: bars[i].low)
    high_bar = max(range(low_bar, 120), key=lambda i: bars[i].high)
    chart.draw("fib_retracement", [(low_bar, bars[low_bar].low), (high_bar, bars[high_bar].high)],
               color="#787B86", width=1, style="dotted", show_fill=True, fill_opacity=0.06,
               levels=[{"ratio": 0.0, "color": "#787B86"}, {"ratio": 0.382, "color": BULLISH},
                       {"ratio": 0.5, "color": ACCENT}, {"ratio": 0.618, "color": BEARISH},
                       {"ratio": 1.0, "color": "#787B86"}])

    second = swing_lows(bars, low_bar + 20, 100)[0]
    chart.draw("trend_line", [(low_bar, bars[low_bar].low), (second, bars[second].low)],
               color=ACCENT, width=3, style="dashed", extend="Right", text="support")

    box_first, box_last = 86, 100
    chart.draw("rectangle", [(box_first, max(b.high for b in bars[box_first:box_last + 1])),
                             (box_last, min(b.low for b in bars[box_first:box_last + 1]))],
               color=VIOLET, width=2, fill=VIOLET, fill_opacity=0.12, border_radius=6)
    bottom = min(b.low for b in bars)
    chart.draw("text", [(16, bottom + 2 * gap)], text="Placed with Chart.draw", font_size=20, color=BULLISH)

    # Each swing is named against the one before it: higher or lower high, higher or lower low.
    top = max(b.high for b in bars)
    previous = None
    for i in swing_highs(bars, 10, 115, span=6):
        higher = previous is None or bars[i].high > previous
        previous = bars[i].high
        if bars[i].high + 2 * gap > top:  # no room above the highest bars
            continue
        chart.draw("trend_event", [(i, bars[i].high + gap)], event_type="higher_high" if higher else "lower_high",
                   is_bullish_context=higher, color=BULLISH if higher else BEARISH, size=18)
    previous = None
    for i in swing_lows(bars, 40, 115, span=6):
        higher = previous is not None and bars[i].low > previous
        previous = bars[i].low
        chart.draw("trend_event", [(i, bars[i].low - gap)], event_type="higher_low" if higher else "lower_low",
                   is_bullish_context=higher, color=BULLISH if higher else BEARISH, size=18)
    busiest = max(range(120), key=lambda i: bars[i].volume)
    chart.draw("volume_event", [(busiest, bars[busiest].low - 2.2 * gap)], event_type="spike",
               volume=bars[busiest].volume, color=NEUTRAL, size=22)
    chart.draw("custom_event", [(low_bar, bars[low_bar].low - gap)],
               style={"label": {"text": "Rally starts", "background": True}}, color=ACCENT, size=22)
    chart.draw("emoji", [(low_bar + 4, bars[low_bar].low), (low_bar + 5.5, bars[low_bar].low + 0.8 * gap)],
               emoji_type="Rocket", color=ACCENT)
    return chart


def marker_chart(bars_count=60):
    """A panel of the last bars, and where its i-th of n markers goes: (bar, price).

    A marker sits clear above its bar's high, or below its low where the top
    of the panel leaves no room, so every marker stays on the canvas."""
    chart, bars = new_chart(bars_count, 700, 380)
    top = max(b.high for b in bars)
    bottom = min(b.low for b in bars)
    span = top - bottom

    def slot(index, count, clearance=0.07, last=bars_count - 4):
        bar = round(4 + index * (last - 4) / max(count - 1, 1))
        near = bars[max(bar - 2, 0):bar + 3]  # a marker is wider than its bar
        above = max(b.high for b in near) + span * clearance
        below = min(b.low for b in near) - span * clearance
        return bar, above if top - above > below - bottom else below

    return chart, slot, span


def trend_events():
    chart, slot, _ = marker_chart()
    kinds = [("higher_high", True), ("higher_low", True), ("lower_low", False), ("c_ho_c_h", True),
             ("bo_s", False), ("reversal", True), ("reversal", False), ("trend_start", True)]
    for index, (kind, bullish) in enumerate(kinds):
        chart.draw("trend_event", [slot(index, len(kinds))], event_type=kind, is_bullish_context=bullish,
                   color=BULLISH if bullish else BEARISH, size=22)
    return chart


def momentum_volume_events():
    chart, slot, _ = marker_chart()
    momenta = ["acceleration", "deceleration", "exhaustion", "shift", "oversold", "overbought",
               "rsi_divergence"]
    volumes = ["spike", "dry_up", "divergence", "accumulation", "churning"]
    count = len(momenta) + len(volumes)
    for index, kind in enumerate(momenta):
        chart.draw("momentum_event", [slot(2 * index if index < 5 else 5 + index, count)], event_type=kind,
                   strength=0.8, color=ACCENT, size=22)
    for index, kind in enumerate(volumes):
        chart.draw("volume_event", [slot(2 * index + 1, count)], event_type=kind, color=NEUTRAL, size=22)
    return chart


def signal_events():
    chart, slot, span = marker_chart()
    count = 10
    bar, price = slot(0, count)
    chart.draw("crossover", [(bar, price)], color=BULLISH, size=22)
    bar, price = slot(1, count)
    chart.draw("breakdown", [(bar, price)], level_price=price + span * 0.03, color=BEARISH, size=20)
    bar, price = slot(2, count)
    chart.draw("breakdown", [(bar, price)], level_price=price - span * 0.03,
               breakdown_type="resistance_break", color=BULLISH, size=20)
    for index, (kind, color) in enumerate([("head_and_shoulders", BEARISH), ("hammer", BULLISH),
                                           ("doji", NEUTRAL)]):
        chart.draw("pattern_match", [slot(3 + index, count)], pattern_type=kind, color=color, size=22)
    (first, price1), (second, price2) = slot(6, count), slot(7, count)
    chart.draw("divergence", [(first, price1), (second, price2 + span * 0.05)],
               divergence_type="hidden_bearish", color=BEARISH)
    (first, price1), (second, price2) = slot(8, count), slot(9, count)
    chart.draw("divergence", [(first, price1), (second, price2 - span * 0.05)], color=BULLISH)
    return chart


def zone_events():
    chart, slot, span = marker_chart()
    for index, (action, tests) in enumerate([("active", 0), ("tested", 123), ("broken", 0), ("mitigated", 1)]):
        bar, price = slot(index, 4, clearance=0.1, last=44)
        chart.draw("zone_event", [(bar - 4, price + span * 0.04), (bar + 4, price - span * 0.04)], action=action,
                   test_count=tests, zone_type="supply" if index % 2 == 0 else "demand",
                   color=BEARISH if index % 2 == 0 else BULLISH)
    return chart


def custom_events():
    chart, slot, _ = marker_chart()
    styles = [{"label": {"text": "EPS", "background": True}}, {"circle": {"filled": True}},
              {"square": {"filled": False}}, "diamond",
              {"triangle": {"up": True, "filled": True}}, {"star": {"points": 5}}, {"star": {"points": 8}},
              "cross", "plus", {"arrow": {"up": True}}, {"arrow": {"up": False}},
              {"triangle": {"up": False, "filled": False}}, {"icon": {"icon": "\u2605"}},
              {"badge": {"text": "NEW"}},
              {"circle": {"filled": False}}]
    for index, style in enumerate(styles):
        chart.draw("custom_event", [slot(index, len(styles))], style=style,
                   color=ACCENT if index % 3 == 0 else NEUTRAL, size=20)
    return chart


EMOJI = ["Target", "Flag", "Check", "Cross", "Warning", "Dollar", "Lightning", "Lock", "Unlock", "Bell",
         "Eye", "Clock", "Star", "Heart", "Circle", "Diamond", "Square", "Triangle", "Plus", "Minus",
         "Question", "Info", "ThumbsUp", "ThumbsDown", "Fire", "Rocket", "Skull", "Crown", "Gem", "Poop",
         "Frogger", "Frog", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"]


def emoji(names, color):
    chart, slot, span = marker_chart()
    for index, name in enumerate(names):
        bar, centre = slot(index, len(names))
        chart.draw("emoji", [(bar, centre), (bar + 1.3, centre + span * 0.035)], emoji_type=name,
                   color=color)
    return chart


def styled_events():
    return Panels([("Trend events", trend_events()),
                   ("Momentum (amber) and volume (blue) events", momentum_volume_events()),
                   ("Crossover, breakdowns, patterns, divergences", signal_events()),
                   ("Zone events: active, tested, broken, mitigated", zone_events()),
                   ("Custom event styles", custom_events()),
                   ("Emoji", emoji(EMOJI[:12], ACCENT)),
                   ("Emoji", emoji(EMOJI[12:24], NEUTRAL)),
                   ("Emoji", emoji(EMOJI[24:], BULLISH))], columns=2)


if __name__ == "__main__":
    save(styled_tools(), "styled_tools")
    save(styled_events(), "styled_events")
