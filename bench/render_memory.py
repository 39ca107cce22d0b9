"""Peak extra memory of Chart.render_svg on a large chart (candles and volume),
as a multiple of the document's size: the resident high-water mark is reset
just before the render (Linux /proc/self/clear_refs) and read right after.

    python3 bench/render_memory.py [BARS]   (default 1000000)
"""

import gc
import math
import random
import sys

import mirovak_canvas as mc


def status_kib(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} in /proc/self/status")


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    rng = random.Random(7)
    price, bars = 100.0, []
    for i in range(count):
        close = max(1.0, price * math.exp(rng.gauss(0, 0.015)))
        high, low = max(price, close) * 1.004, min(price, close) * 0.996
        bars.append(mc.Bar(1_000_000_000 + 86_400 * i, price, high, low, close, rng.uniform(1e5, 5e6)))
        price = close
    chart = mc.Chart(1600, 900)
    chart.bars(bars)
    chart.volume()
    del bars
    gc.collect()

    before = status_kib("VmRSS")
    with open("/proc/self/clear_refs", "w") as clear:
        clear.write("5")  # resets the high-water mark to the current size
    document = chart.render_svg()
    peak = status_kib("VmHWM")
    size_mib = len(document) / 2**20
    extra_mib = (peak - before) / 1024
    print(f"{count} bars: document {size_mib:.1f} MiB, peak extra memory {extra_mib:.1f} MiB "
          f"= {extra_mib / size_mib:.2f} x the document")


if __name__ == "__main__":
    main()
