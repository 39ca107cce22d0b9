"""examples/render_many.py on a Dask LocalCluster of two worker processes."""

import importlib.util
import pathlib

from conftest import parse_svg

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "render_many.py"


def load_example():
    module_spec = importlib.util.spec_from_file_location("render_many", EXAMPLE)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module


def test_every_symbol_renders_on_a_two_worker_cluster(tmp_path, capsys):
    render_many = load_example()
    prices, charts = tmp_path / "prices", tmp_path / "charts"
    render_many.generate(30, prices, bars=200)
    assert render_many.main([str(prices), str(charts), "--workers", "2"]) == 0
    assert "30 charts" in capsys.readouterr().out
    written = sorted(charts.iterdir())
    assert [path.name for path in written] == [f"SYM{i:03d}.svg" for i in range(30)]
    for path in written:
        document = path.read_text(encoding="utf-8")
        assert parse_svg(document).documentElement.getAttribute("width") == "1200"
        assert document.count("<rect") > 200  # candles and volume bars were drawn
    # Threads here render the same documents.
    assert render_many.main([str(prices), str(tmp_path / "threads"), "--threads", "2"]) == 0
    assert all((tmp_path / "threads" / p.name).read_text() == p.read_text() for p in written)
