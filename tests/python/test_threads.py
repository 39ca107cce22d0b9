"""render_svg lets other threads run while it renders: the chart stays borrowed
shared, so changing it meanwhile meets the borrow, and renders of charts in
several threads overlap."""

import threading

import pytest

import mirovak_canvas as mc

BIG = 150_000  # bars: long enough that a render takes a noticeable time


def big_chart(count=BIG):
    chart = mc.Chart(1200, 700)
    chart.bars([mc.Bar(60 * i, 100 + i % 13, 103 + i % 13, 98 + i % 13, 101 + i % 11, 500 + i % 17) for i in range(count)])
    chart.volume()
    chart.sma(20, "#ff9800")
    return chart


def small_chart(seed):
    chart = mc.Chart(400, 300)
    chart.bars([mc.Bar(3600 * i, 10 + (i * seed) % 5, 12 + (i * seed) % 5, 9, 11, 100) for i in range(60)])
    chart.trend_line((3, 10.0), (50, 14.0))
    chart.buy_signal(7, 9.5, "in")
    return chart


def start_render(chart, results, times=1):
    def run():
        for _ in range(times):
            results.append(chart.render_svg())

    thread = threading.Thread(target=run)
    thread.start()
    return thread


def wait_until_rendering(chart, thread):
    """Spins until a changing call on `chart` meets the render's borrow;
    returns that error, or None when the render finished first."""
    while thread.is_alive():
        try:
            chart.grid(False)  # the default: succeeding changes nothing
        except RuntimeError as error:
            return error
    return None


def test_changing_a_chart_while_it_renders_meets_the_borrow():
    chart = big_chart()
    expected = chart.render_svg()
    results = []
    thread = start_render(chart, results, times=3)
    error = wait_until_rendering(chart, thread)
    thread.join()
    assert error is not None, "no changing call ran while the chart rendered"
    assert "borrowed" in str(error)
    assert results == [expected] * 3
    # Borrow released afterwards: changing calls work again.
    chart.grid(True)
    assert chart.render_svg() != expected


def test_renders_in_several_threads_overlap_and_agree():
    chart = big_chart()
    others = [small_chart(seed) for seed in range(1, 4)]
    expected_others = [other.render_svg() for other in others]
    expected = chart.render_svg()
    overlapped = False
    for _ in range(5):
        results = []
        thread = start_render(chart, results)
        if wait_until_rendering(chart, thread) is None:
            thread.join()
            continue
        # The big render is running: these renders run while it does.
        assert [other.render_svg() for other in others] == expected_others
        try:
            chart.grid(False)
            still_rendering = False
        except RuntimeError:
            still_rendering = True
        thread.join()
        assert results == [expected]
        if still_rendering:
            overlapped = True
            break
    assert overlapped, "no render completed while another one was running"


def test_many_threads_rendering_the_same_and_different_charts():
    charts = [small_chart(seed) for seed in range(1, 5)]
    expected = [chart.render_svg() for chart in charts]
    results = {}
    errors = []

    def run(index):
        try:
            for round_number in range(20):
                chart_index = (index + round_number) % len(charts)
                document = charts[chart_index].render_svg()
                results.setdefault(chart_index, set()).add(document)
        except BaseException as error:  # noqa: BLE001 - reported below
            errors.append(error)

    threads = [threading.Thread(target=run, args=(i,)) for i in range(6)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not errors
    assert {index: documents for index, documents in results.items()} == {
        index: {expected[index]} for index in range(len(charts))
    }


@pytest.mark.parametrize("count", [0, 1])
def test_small_and_empty_charts_render_from_threads(count):
    chart = mc.Chart(300, 200)
    chart.bars([mc.Bar(0, 1, 2, 0.5, 1.5, 3)] * count)
    expected = chart.render_svg()
    results = []
    threads = [start_render(chart, results, times=5) for _ in range(3)]
    for thread in threads:
        thread.join()
    assert results == [expected] * 15
