"""A real browser draws our documents as resvg does. Every gallery picture and
a few dozen random charts (texts, tools, themes, indicators, signals) are
rendered, screenshot by headless Chromium and rasterised by resvg, both with
DejaVu as the only fonts; the pictures must agree.

Both pictures are blurred by one pixel first: the two rasterisers place glyphs
and anti-alias edges differently by a fraction of a pixel (Chromium's text is
about 2% wider), which the blur mostly absorbs while a missing or misplaced
element does not. Then, on 0-255 channel values:
- the mean absolute difference over the picture stays under MEAN_LIMIT. The
  gallery and the random charts measured at most 0.61; a refused document
  (the browser's XML error page), a missing layer, another font or a wrong
  size moves the mean by several units;
- the mean over every 12 x 12 window (at every position) stays under
  WINDOW_LIMIT, so that a difference confined to one small element is caught
  too. Windows over dense text measured at most 38; a 10 x 10 marker that one
  rasteriser draws and the other does not measured 73 (the control test below
  checks it).

Run alone: PYTHONPATH=build python3 -m pytest tests/browser -q -s
"""

import concurrent.futures
import io
import os
import pathlib
import random
import runpy
import shutil
import subprocess
import sys

import numpy as np
import pytest
import resvg_py
from PIL import Image, ImageFilter

import mirovak_canvas as mc

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "python"))
from test_drawing_tool_methods import POINT_PARAMETERS, TOOL_METHODS  # noqa: E402

MEAN_LIMIT = 1.5
WINDOW = 12
WINDOW_LIMIT = 55.0
BLUR = 1.0
RANDOM_CHARTS = 36
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")

pytestmark = pytest.mark.skipif(CHROMIUM is None, reason="chromium is not installed (scripts/setup-gates)")


def gallery_documents(directory):
    """Runs every gallery script with its output sent to `directory`."""
    gallery = ROOT / "examples" / "gallery"
    sys.path.insert(0, str(gallery))
    import common

    common.OUTPUT = directory
    failures = {}
    for script in sorted(gallery.glob("*.py")):
        if script.name not in ("common.py", "panels.py"):
            try:
                runpy.run_path(str(script), run_name="__main__")
            except Exception as error:  # noqa: BLE001 - reported by the test, the other pictures still compared
                failures[script.name] = repr(error)[:300]
    documents = {path.stem: path.read_text(encoding="utf-8") for path in sorted(directory.glob("*.svg"))}
    return documents, failures


TEXTS = ["Entry", "Stop → 95.5", "Ωμέγα", "Привет", "a & b < c", "x\"y'z", "<b>not bold</b>", "note\twith tab", "1 234,5 €"]
COLORS = ["#26a69a", "#ef5350", "#2196F3", "#ff9800", "#9c27b0", "#ffffff", "#000000", "rgba(33,150,243,0.4)",
          "rgb(200,200,40)"]


def random_chart(seed):
    rng = random.Random(seed)
    width, height = rng.choice([(800, 500), (1000, 600), (640, 420), (1200, 700)])
    chart = mc.Chart(width, height)
    count = rng.randint(20, 200)
    price, bars = 100.0, []
    for i in range(count):
        change = rng.gauss(0, 2)
        high = max(price, price + change) + rng.random() * 2
        low = min(price, price + change) - rng.random() * 2
        bars.append(mc.Bar(1_600_000_000 + i * 86400, price, high, low, price + change, rng.randint(1000, 90000)))
        price += change
    chart.bars(bars)
    getattr(chart, rng.choice(["candlesticks", "line", "area"]))()
    rng.choice([chart.dark_theme, chart.light_theme, lambda: chart.background(rng.choice(COLORS))])()
    chart.grid(rng.random() < 0.5)
    if rng.random() < 0.5:
        chart.volume()
    for _ in range(rng.randint(0, 2)):
        rng.choice([lambda: chart.sma(rng.randint(3, 30), rng.choice(COLORS)),
                    lambda: chart.ema(rng.randint(3, 30), rng.choice(COLORS)),
                    lambda: chart.overlay(rng.choice(TEXTS), [b.close + 3 for b in bars], rng.choice(COLORS))])()
    low_price, high_price = min(b.low for b in bars), max(b.high for b in bars)

    def point():
        return (rng.uniform(0, count - 1), rng.uniform(low_price, high_price))

    for _ in range(rng.randint(1, 5)):
        name, parameters, _ = rng.choice(TOOL_METHODS)
        arguments = []
        for parameter in parameters.split(", "):
            if parameter in POINT_PARAMETERS:
                arguments.append(point())
            elif parameter == "points":
                arguments.append([point() for _ in range(rng.randint(2, 6))])
            elif parameter == "content":
                arguments.append(rng.choice(TEXTS))
            elif parameter == "bar_index":
                arguments.append(rng.randint(0, count - 1))
            else:
                arguments.append(rng.uniform(low_price, high_price))
        getattr(chart, name)(*arguments)
    for _ in range(rng.randint(0, 4)):
        method = rng.choice(["buy_signal", "sell_signal", "entry_signal", "exit_signal", "take_profit_signal",
                             "stop_loss_signal"])
        bar = rng.randint(0, count - 1)
        getattr(chart, method)(bar, bars[bar].close, rng.choice([None, *TEXTS]))
    return chart.render_svg()


def size_of(document):
    root = document.split("<svg", 1)[1].split(">", 1)[0]
    values = dict(part.split("=", 1) for part in root.split() if "=" in part)
    return int(float(values["width"].strip('"'))), int(float(values["height"].strip('"')))


def screenshot(svg_path, png_path, size):
    environment = dict(os.environ, FONTCONFIG_FILE=str(pathlib.Path(__file__).with_name("fonts.conf")))
    command = [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--no-first-run",
               "--disable-extensions", "--force-device-scale-factor=1", f"--window-size={size[0]},{size[1]}",
               f"--screenshot={png_path}", svg_path.as_uri()]
    subprocess.run(command, env=environment, capture_output=True, timeout=120, check=True)


def pixels(data):
    """RGB values as shown on the browser's white page (a translucent
    background lets the page through)."""
    image = Image.open(io.BytesIO(data)).convert("RGBA")
    page = Image.new("RGBA", image.size, (255, 255, 255, 255))
    shown = Image.alpha_composite(page, image).convert("RGB").filter(ImageFilter.GaussianBlur(BLUR))
    return np.asarray(shown, dtype=np.float64)


def differences(document, browser_png):
    drawn = resvg_py.svg_to_bytes(svg_string=document, sans_serif_family="DejaVu Sans", font_dirs=[FONT_DIR],
                                  skip_system_fonts=True)
    ours, theirs = pixels(bytes(drawn)), pixels(browser_png)
    if ours.shape != theirs.shape:
        return float("inf"), float("inf")
    difference = np.abs(ours - theirs).mean(axis=2)
    # Window sums from the summed-area table.
    table = np.pad(difference, ((1, 0), (1, 0))).cumsum(axis=0).cumsum(axis=1)
    windows = table[WINDOW:, WINDOW:] - table[:-WINDOW, WINDOW:] - table[WINDOW:, :-WINDOW] + table[:-WINDOW, :-WINDOW]
    return float(difference.mean()), float(windows.max()) / (WINDOW * WINDOW)


@pytest.fixture(scope="module")
def pictures(tmp_path_factory):
    """name -> (document, browser screenshot bytes), all screenshots taken at once."""
    directory = tmp_path_factory.mktemp("browser")
    documents, failures = gallery_documents(directory / "gallery")
    documents.update({f"random_{seed:02d}": random_chart(seed) for seed in range(RANDOM_CHARTS)})
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for name, document in documents.items():
            svg_path = directory / f"{name}.svg"
            svg_path.write_text(document, encoding="utf-8")
            jobs[name] = pool.submit(screenshot, svg_path, directory / f"{name}.browser.png", size_of(document))
        for job in jobs.values():
            job.result()
    results = {name: (document, (directory / f"{name}.browser.png").read_bytes()) for name, document in documents.items()}
    print(f"\nbrowser pictures in {directory}")
    return results, failures


def test_browser_draws_every_document_as_resvg_does(pictures):
    pictures, gallery_failures = pictures
    assert len(pictures) > RANDOM_CHARTS, "no gallery picture was rendered"
    measured = {name: differences(document, png) for name, (document, png) in pictures.items()}
    worst_mean = max(measured, key=lambda name: measured[name][0])
    worst_window = max(measured, key=lambda name: measured[name][1])
    print(f"worst mean difference {measured[worst_mean][0]:.3f} ({worst_mean}), "
          f"worst window {measured[worst_window][1]:.1f} ({worst_window})")
    failing = {name: values for name, values in measured.items() if values[0] > MEAN_LIMIT or values[1] > WINDOW_LIMIT}
    assert not failing, failing
    assert not gallery_failures, gallery_failures


@pytest.mark.parametrize(
    "change",
    [
        lambda document: document.replace("</svg>", '<rect x="300" y="200" width="10" height="10" fill="#ff00ff"/></svg>'),
        lambda document: document.replace("</svg>", "<g></svg>"),  # not well-formed: the browser refuses it
    ],
    ids=["one small element more", "refused"],
)
def test_the_comparison_catches_a_document_drawn_differently(pictures, tmp_path, change):
    """Controls: the measures fail a picture that differs by one small element,
    and a document the browser refuses."""
    document, _ = pictures[0]["random_01"]
    changed = change(document)
    svg_path = tmp_path / "changed.svg"
    svg_path.write_text(changed, encoding="utf-8")
    screenshot(svg_path, tmp_path / "changed.png", size_of(changed))
    # The browser draws the changed document; resvg the original one.
    mean, window = differences(document, (tmp_path / "changed.png").read_bytes())
    assert mean > MEAN_LIMIT or window > WINDOW_LIMIT, (mean, window)
