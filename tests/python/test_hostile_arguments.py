"""Hostile objects at the binding layer: instances that were never initialised,
sequences whose length no memory holds, numbers whose conversion raises, and
str subclasses that override their methods."""

import inspect
import subprocess
import sys
import textwrap

import pytest

import mirovak_canvas as mc
from test_chart import chart_with_bars, make_bars


def wrapped_classes():
    return [value for value in vars(mc).values() if isinstance(value, type) and value.__module__ == mc.__name__
            and not issubclass(value, BaseException)]


def instance_uses(cls):
    """Every way the class's own dictionary lets an instance be used: calls of
    its methods (no arguments: the receiver is checked first), reads and
    writes of its properties."""
    for name, attribute in vars(cls).items():
        # __setstate__ initialises an instance, as __init__ does.
        if name in ("__init__", "__new__", "__setstate__") or name.startswith("_pybind11") or isinstance(
            attribute, staticmethod
        ):
            continue
        if inspect.isfunction(attribute):
            # Pure-Python methods get their required arguments (a file name
            # for save, which is never written) and fail in the native call.
            required = [p for p in list(inspect.signature(attribute).parameters.values())[1:]
                        if p.default is inspect.Parameter.empty]
            yield name + "()", lambda obj, name=name, count=len(required): getattr(obj, name)(*["unused.svg"] * count)
        elif isinstance(attribute, property):
            yield name, lambda obj, name=name: getattr(obj, name)
            if attribute.fset is not None:
                yield name + "=", lambda obj, name=name: setattr(obj, name, "#fff")
        elif callable(attribute):
            yield name + "()", lambda obj, name=name: getattr(obj, name)()


@pytest.mark.parametrize("cls", wrapped_classes(), ids=lambda cls: cls.__name__)
def test_uninitialised_instances_are_refused(cls):
    obj = cls.__new__(cls)
    for name, use in instance_uses(cls):
        with pytest.raises(TypeError, match=rf"{cls.__name__} object is not initialized"):
            use(obj)


def test_uninitialised_bar_is_refused_as_an_argument():
    chart = chart_with_bars()
    before = chart.render_svg()
    with pytest.raises(TypeError, match="Bar object is not initialized"):
        chart.bars([*make_bars(3), mc.Bar.__new__(mc.Bar)])
    assert chart.render_svg() == before


def test_uninitialised_theme_over_freed_strings_does_not_crash():
    # Freed theme strings leave recognisable bytes where the next instance's
    # storage is allocated; reading them used to crash the interpreter.
    script = textwrap.dedent("""
        import mirovak_canvas as m
        payload = "\\x01" * 2728 + "\\x00" * 7
        themes = [m.RuntimeTheme.dark() for _ in range(64)]
        for t in themes: t.name = payload
        del t, themes
        u = m.RuntimeTheme.__new__(m.RuntimeTheme)
        try:
            u.to_json()
        except TypeError as error:
            print(error)
    """)
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    assert "RuntimeTheme object is not initialized" in result.stdout


class HugeSequence:
    def __len__(self):
        return 2**62

    def __getitem__(self, index):
        raise AssertionError("no item may be read")


@pytest.mark.parametrize(
    "call, argument",
    [
        (lambda chart: chart.bars(HugeSequence()), "bars"),
        (lambda chart: chart.overlay("A", HugeSequence(), "#fff"), "values"),
        (lambda chart: chart.polyline(HugeSequence()), "points"),
        (lambda chart: chart.overlay("A", range(2**62), "#fff"), "values"),
    ],
)
def test_sequences_too_long_for_memory_raise_memory_error(call, argument):
    chart = chart_with_bars()
    before = chart.render_svg()
    with pytest.raises(MemoryError, match=f"argument '{argument}'"):
        call(chart)
    assert chart.render_svg() == before


class Failure(Exception):
    pass


class FailingFloat:
    def __float__(self):
        raise Failure("from __float__")


class FailingIndex:
    def __index__(self):
        raise Failure("from __index__")


class FailingLength:
    def __len__(self):
        raise Failure("from __len__")

    def __getitem__(self, index):
        return 1.0


@pytest.mark.parametrize(
    "call",
    [
        lambda chart: chart.overlay("A", FailingLength(), "#fff"),
        lambda chart: chart.dpr(FailingFloat()),
        lambda chart: chart.dpr(FailingIndex()),
        lambda chart: chart.buy_signal(FailingIndex(), 1.0),
        lambda chart: chart.buy_signal(1, FailingFloat()),
        lambda chart: chart.trend_line((FailingFloat(), 1.0), (2, 3)),
        lambda chart: chart.overlay("A", [1.0, FailingFloat()], "#fff"),
        lambda chart: chart.sma(FailingIndex(), "#fff"),
        lambda chart: chart.bars([mc.Bar(FailingIndex(), 1, 1, 1, 1)]),
        lambda chart: mc.Chart(FailingIndex(), 10),
    ],
)
def test_errors_raised_by_arguments_propagate_unchanged(call):
    chart = chart_with_bars()
    before = chart.render_svg()
    with pytest.raises(Failure):
        call(chart)
    assert chart.render_svg() == before


def test_borrow_error_from_a_call_back_into_the_chart_propagates():
    chart = chart_with_bars()
    before = chart.render_svg()

    class Reentrant:
        def __float__(self):
            chart.render_svg()
            return 2.0

    with pytest.raises(RuntimeError, match="Already mutably borrowed"):
        chart.dpr(Reentrant())
    assert chart.render_svg() == before


def test_str_subclass_overlay_name_uses_the_value_not_its_methods():
    class Odd(str):
        def lower(self):
            return "\ud800"

    class NotText(str):
        def lower(self):
            return 5

    def rendered(name):
        chart = chart_with_bars()
        chart.overlay(name, [100.0 + i for i in range(30)], "#2196f3")
        return chart.render_svg()

    expected = rendered("My Line")
    assert rendered(Odd("My Line")) == expected
    assert rendered(NotText("My Line")) == expected
