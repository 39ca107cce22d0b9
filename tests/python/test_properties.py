"""Random charts always render to a well-formed document without NaN or
infinity: random bars (NaN, infinities, flat and huge prices, odd timestamps),
colours, labels, pixel ratios, canvas sizes, indicators, signals and tools."""

import inspect
import math
import re

from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

import mirovak_canvas as mc
from conftest import parse_svg
from test_drawing_tool_methods import POINT_PARAMETERS, TOOL_METHODS

NON_FINITE = re.compile(r"nan|inf", re.IGNORECASE)

prices = st.one_of(
    st.floats(min_value=-1e3, max_value=1e4),
    st.sampled_from([0.0, -0.0, 100.0, 1e-12, 1e15, 1e300, -1e300, 5e-324]),
    st.sampled_from([math.nan, math.inf, -math.inf]),
    st.floats(),
)
timestamps = st.one_of(
    st.integers(min_value=-(2**63), max_value=2**63 - 1),
    st.integers(min_value=-10**10, max_value=10**10),
)
colors = st.one_of(
    st.sampled_from(["#26a69a", "#fff", "#12345678", "rgb(1, 2, 3)", "rgba(255,0,0,0.5)", "red", "", "#ggg",
                     "rgba(1,2,3,nan)", 'a"b<c>&']),
    st.text(max_size=12),
)
labels = st.text(alphabet=st.characters(blacklist_categories=("Cs", "Cc", "Cn")), max_size=10)


@st.composite
def bar_lists(draw):
    count = draw(st.integers(min_value=0, max_value=40))
    if draw(st.booleans()):
        # Flat: every price the same.
        price = draw(prices)
        return [mc.Bar(draw(timestamps), price, price, price, price, draw(prices)) for _ in range(count)]
    start = draw(timestamps)
    step = draw(st.sampled_from([0, 1, 60, 3600, 86400, 604800, -86400, 2**40]))
    bars = []
    for i in range(count):
        timestamp = draw(st.one_of(st.just(max(min(start + i * step, 2**63 - 1), -(2**63))), timestamps))
        bars.append(mc.Bar(timestamp, draw(prices), draw(prices), draw(prices), draw(prices), draw(prices)))
    return bars


points = st.tuples(st.one_of(st.floats(min_value=-50, max_value=80), prices), prices)


def tool_call(row):
    name, parameters, _ = row
    arguments = []
    for parameter in parameters.split(", "):
        if parameter in POINT_PARAMETERS:
            arguments.append(points)
        elif parameter == "points":
            arguments.append(st.lists(points, max_size=7))
        elif parameter == "content":
            arguments.append(labels)
        else:
            arguments.append(prices)
    return st.tuples(st.just(name), st.tuples(*arguments))


periods = st.integers(min_value=0, max_value=30)
signal_methods = ["buy_signal", "sell_signal", "entry_signal", "exit_signal", "take_profit_signal", "stop_loss_signal"]
bar_indices = st.one_of(st.integers(min_value=0, max_value=60), st.sampled_from([2**32, 2**64 - 1]))

calls = st.one_of(
    st.tuples(st.sampled_from(["candlesticks", "line", "area", "volume", "dark_theme", "light_theme"]), st.just(())),
    st.tuples(st.just("colors"), st.tuples(colors, colors)),
    st.tuples(st.just("background"), st.tuples(colors)),
    st.tuples(st.just("grid"), st.tuples(st.booleans())),
    st.tuples(st.just("dpr"), st.tuples(st.one_of(prices, st.sampled_from([1.0, 2.0, 0.0, -1.0])))),
    st.tuples(st.sampled_from(["sma", "ema"]), st.tuples(periods, colors)),
    st.tuples(st.just("rsi"), st.tuples(periods)),
    st.tuples(st.just("macd"), st.tuples(periods, periods, periods)),
    st.tuples(st.just("bollinger"), st.tuples(periods, prices)),
    st.tuples(st.sampled_from(["cci", "atr", "obv", "adx", "stochastic", "ichimoku"]), st.just(None)),
    st.tuples(st.just("overlay"), st.tuples(labels, st.lists(prices, max_size=45), colors)),
    st.tuples(st.sampled_from(signal_methods), st.tuples(bar_indices, prices, st.one_of(st.none(), labels))),
    st.tuples(st.just("custom_signal"), st.tuples(bar_indices, prices, labels)),
    st.sampled_from(TOOL_METHODS).flatmap(tool_call),
)


def registering_arguments(method):
    """Arguments for an indicator method that only registers its presentation
    (those drawn above take integers only)."""
    return tuple(14 for _ in inspect.signature(method).parameters)


def check_document(document, user_texts):
    root = parse_svg(document).documentElement
    assert root.tagName == "svg"
    for element in root.getElementsByTagName("*"):
        for value in element.attributes.values():
            assert not NON_FINITE.search(value.value), (element.tagName, value.name, value.value)
        if element.tagName == "text":
            text = "".join(node.data for node in element.childNodes if node.nodeType == node.TEXT_NODE)
            if text not in user_texts:
                assert not NON_FINITE.search(text), text


@settings(max_examples=150, deadline=None, suppress_health_check=[HealthCheck.too_slow, HealthCheck.data_too_large])
@given(
    width=st.one_of(st.integers(min_value=0, max_value=1600), st.sampled_from([1, 69, 70, 71, 4000])),
    height=st.one_of(st.integers(min_value=0, max_value=1000), st.sampled_from([1, 29, 30, 31])),
    bars=bar_lists(),
    actions=st.lists(calls, max_size=12),
)
def test_random_charts_render_well_formed_finite_documents(width, height, bars, actions):
    chart = mc.Chart(width, height)
    chart.bars(bars)
    user_texts = set()
    for name, arguments in actions:
        method = getattr(chart, name)
        if arguments is None:
            arguments = registering_arguments(method)
        method(*arguments)
        user_texts.update(argument for argument in arguments if isinstance(argument, str))
    document = chart.render_svg()
    check_document(document, user_texts)
    assert chart.render_svg() == document
