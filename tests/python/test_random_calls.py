"""Random call sequences over the whole Python API: every class of the module
and every public attribute of it, with plain and hostile arguments (huge and
negative integers, NaN, markup and lone surrogates in texts, lists that lie
about their length, numbers whose conversion raises, instances that were never
initialised). Whatever happens, the interpreter survives, errors are ordinary
exceptions, a failed call leaves its chart unchanged, and every chart renders
to the same well-formed document twice.

Run under the sanitized module by scripts/gates with more sequences:
MIROVAK_RANDOM_SEQUENCES sets their number."""

import math
import os
import re

import hypothesis.strategies as st
from hypothesis import HealthCheck, settings
from hypothesis.stateful import Bundle, RuleBasedStateMachine, initialize, invariant, rule

import mirovak_canvas as mc
from api_probe import chart_methods, plain_call
from conftest import parse_svg

SEQUENCES = int(os.environ.get("MIROVAK_RANDOM_SEQUENCES", "40"))
# Attributes that would touch files or the display: never called at random.
UNSAFE = re.compile(r"save|write|open|dump|file|path|png|show|display|notebook|_repr_")


class Raising:
    """A number whose conversion raises."""

    def __float__(self):
        raise ArithmeticError("from __float__")

    def __index__(self):
        raise ArithmeticError("from __index__")


class Lying:
    """A sequence whose length is a lie."""

    def __init__(self, length):
        self.length = length

    def __len__(self):
        return self.length

    def __getitem__(self, index):
        if index >= 3:
            raise IndexError(index)
        return 1.0


def uninitialised(cls):
    return cls.__new__(cls)


def module_classes():
    return sorted((value for value in vars(mc).values() if isinstance(value, type) and value.__module__ == mc.__name__
                   and not issubclass(value, BaseException)), key=lambda cls: cls.__name__)


numbers = st.one_of(
    st.integers(min_value=-3, max_value=60),
    st.sampled_from([2**31, 2**32, 2**63, 2**64, -(2**63), 10**400, True]),
    st.floats(allow_nan=True, allow_infinity=True),
    st.sampled_from([0.0, -0.0, 1e308, 5e-324, math.nan, math.inf]),
)
texts = st.one_of(
    st.sampled_from(["#26a69a", "red", "rgba(1,2,3,0.5)", "", "Label", "dark", "light", '"><script>x</script>',
                     "]]>", "\x00\x1f", "\ud800", "&amp;", "{}", '{"name": 1}']),
    st.text(max_size=12),
)
points = st.tuples(numbers, numbers)
hostile = st.one_of(
    numbers, texts, points,
    st.lists(points, max_size=6),
    st.lists(numbers, max_size=40),
    st.sampled_from([None, b"bytes", (), (1,), (1, 2, 3), [], {}, object()]),
    st.builds(Raising),
    st.builds(Lying, st.sampled_from([0, 5, 2**62, 2**40])),
    st.sampled_from(module_classes()).map(uninitialised),
    st.builds(lambda: mc.Bar(0, 1, 2, 0, 1)),
)


def bar_lists():
    timestamps = st.integers(min_value=-(2**63), max_value=2**63 - 1)
    prices = st.one_of(st.floats(min_value=50, max_value=150), st.floats())
    return st.lists(st.builds(mc.Bar, timestamps, prices, prices, prices, prices, prices), max_size=40)


def render_checked(chart):
    document = chart.render_svg()
    parse_svg(document)
    return document


class ApiCalls(RuleBasedStateMachine):
    charts = Bundle("charts")
    objects = Bundle("objects")

    def __init__(self):
        super().__init__()
        self.made = []  # every chart made, for the render invariant

    @initialize(target=charts, width=st.integers(0, 1600), height=st.integers(0, 900), bars=bar_lists())
    def first_chart(self, width, height, bars):
        chart = mc.Chart(width, height)
        chart.bars(bars)
        self.made.append(chart)
        return chart

    @rule(target=charts, width=hostile, height=hostile)
    def new_chart(self, width, height):
        try:
            chart = mc.Chart(width, height)
        except Exception:  # noqa: BLE001 - refused arguments are fine; crashes are not
            chart = mc.Chart(300, 200)
        self.made.append(chart)
        return chart

    @rule(chart=charts, bars=st.one_of(bar_lists(), hostile))
    def set_bars(self, chart, bars):
        self.call(chart, chart.bars, [bars])

    @rule(chart=charts, name=st.sampled_from(chart_methods()), data=st.data())
    def chart_method(self, chart, name, data):
        plain = plain_call(name)
        if plain is None:
            arguments = data.draw(st.lists(hostile, max_size=3))
            self.call(chart, getattr(chart, name), arguments)
            return
        values, _ = plain
        keywords = {parameter: data.draw(st.one_of(st.just(value), hostile)) for parameter, value in values.items()}
        self.call(chart, getattr(chart, name), [], keywords)

    @rule(target=objects, cls=st.sampled_from(module_classes()), arguments=st.lists(hostile, max_size=3))
    def construct(self, cls, arguments):
        factories = [cls] + [getattr(cls, name) for name, value in vars(cls).items()
                             if isinstance(value, staticmethod) and not UNSAFE.search(name)]
        for factory in factories:
            try:
                made = factory(*arguments)
            except Exception:  # noqa: BLE001
                continue
            if isinstance(made, cls):
                return made
        return uninitialised(cls)

    @rule(obj=st.one_of(objects, charts), data=st.data(), arguments=st.lists(hostile, max_size=3))
    def any_attribute(self, obj, data, arguments):
        names = [name for name in dir(type(obj)) if not name.startswith("_") and not UNSAFE.search(name)]
        if not names:
            return
        name = data.draw(st.sampled_from(sorted(names)))
        before = self.snapshot(obj)
        try:
            attribute = getattr(obj, name)
            if callable(attribute):
                attribute(*arguments)
            elif arguments:
                setattr(obj, name, arguments[0])
        except Exception:  # noqa: BLE001
            assert self.snapshot(obj) == before, f"failed {type(obj).__name__}.{name} changed its object"

    @rule(obj=objects, text=texts)
    def theme_json_round_trip(self, obj, text):
        if not isinstance(obj, mc.RuntimeTheme):
            return
        try:
            written = obj.to_json()
        except TypeError:
            return  # never initialised
        again = mc.RuntimeTheme.from_json(written)
        assert again is not None and again.to_json() == written
        try:
            mc.RuntimeTheme.from_json(text)
        except TypeError:
            pass  # a text that is not Unicode

    @invariant()
    def charts_render(self):
        for chart in self.made[-3:]:
            document = render_checked(chart)
            assert chart.render_svg() == document

    def snapshot(self, obj):
        try:
            if isinstance(obj, mc.Chart):
                return obj.render_svg()
            return repr(obj), getattr(obj, "to_json", lambda: None)()
        except TypeError:  # never initialised
            return None

    def call(self, chart, method, arguments, keywords=None):
        before = chart.render_svg()
        try:
            method(*arguments, **(keywords or {}))
        except Exception:  # noqa: BLE001 - ordinary errors are fine; the chart must be unchanged
            assert chart.render_svg() == before, f"failed {method.__name__} changed the chart"


ApiCalls.TestCase.settings = settings(
    max_examples=SEQUENCES, stateful_step_count=30, deadline=None,
    suppress_health_check=[HealthCheck.too_slow, HealthCheck.data_too_large, HealthCheck.filter_too_much])
test_random_call_sequences = ApiCalls.TestCase
