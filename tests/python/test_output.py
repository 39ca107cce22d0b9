"""PNG output, files by suffix and the notebook display."""

import struct
import sys
import zlib

import pytest

import mirovak_canvas as mc


@pytest.fixture
def chart():
    chart = mc.Chart(320, 200)
    chart.bars([mc.Bar(1_700_000_000 + 86_400 * i, 10 + i, 12 + i, 9 + i, 11 + i, 100) for i in range(30)])
    return chart


def png_size(data):
    """Width and height of a PNG, after checking its signature and header checksum."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    length, kind = struct.unpack(">I4s", data[8:16])
    assert kind == b"IHDR" and length == 13
    header = data[16:29]
    assert struct.unpack(">I", data[29:33])[0] == zlib.crc32(b"IHDR" + header)
    return struct.unpack(">II", header[:8])


@pytest.mark.parametrize("scale, size", [(1.0, (320, 200)), (2, (640, 400)), (0.5, (160, 100))])
def test_png_has_the_chart_size_times_scale(chart, scale, size):
    assert png_size(chart.render_png(scale)) == size


@pytest.mark.parametrize("scale, error", [(0, ValueError), (-1.0, ValueError), (float("nan"), ValueError), ("2", TypeError)])
def test_bad_scale_raises(chart, scale, error):
    with pytest.raises(error, match="scale"):
        chart.render_png(scale)


def test_save_by_suffix(chart, tmp_path):
    chart.save(tmp_path / "a.svg")
    assert (tmp_path / "a.svg").read_text(encoding="utf-8") == chart.render_svg()
    chart.save(str(tmp_path / "b.PNG"), scale=2)
    assert png_size((tmp_path / "b.PNG").read_bytes()) == (640, 400)
    with pytest.raises(ValueError, match=r"'\.jpg'"):
        chart.save(tmp_path / "c.jpg")
    assert not (tmp_path / "c.jpg").exists()


def test_png_without_resvg_says_how_to_install(chart, monkeypatch):
    monkeypatch.setitem(sys.modules, "resvg_py", None)
    with pytest.raises(ImportError, match=r"pip install 'mirovak-canvas\[png\]'"):
        chart.render_png()


def test_notebook_display_is_the_svg(chart):
    assert chart._repr_svg_() == chart.render_svg()
