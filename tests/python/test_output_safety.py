"""Text from the user never changes the structure of the document: every place
a user's text reaches the document (colours, labels, tool texts, overlay and
indicator texts) is fed markup-breaking text, and the parsed document must
hold no element, attribute or nesting that the same chart with plain text does
not. Methods and their text parameters are found by probing, so methods added
later are covered too. Theme texts must survive their JSON unchanged."""

import json

import pytest

import mirovak_canvas as mc
from api_probe import PLAIN_TEXT, chart_methods, plain_call
from conftest import parse_svg
from test_chart import make_bars

HOSTILE = [
    '"><script>alert(1)</script>',
    "' onload='alert(1)' x='",
    '" onload="alert(1)" x="',
    "]]><script>x</script><![CDATA[",
    "<!-- c --><?pi x?></text></g></svg><svg>",
    "&amp;&lt;&#x3c;&#0;&nosuch;&",
    "\x00\x01\x08\x0b\x0c\x1b\x1f\x7f\x85",
    "\ufffe\uffff\u2028\u202e\ud7ff\U0010ffff",
    "url(javascript:alert(1))",
    "#fff\" style=\"x",
]


def text_places():
    """(method, parameter) for every Chart method parameter that takes text."""
    places = []
    for name in chart_methods():
        found = plain_call(name)
        if found:
            places.extend((name, parameter) for parameter in sorted(found[1]))
    return places


def structure(document):
    """Element names, (element, attribute) pairs and (parent, child) pairs."""
    root = parse_svg(document).documentElement
    found = {("element", root.tagName)}
    for element in root.getElementsByTagName("*"):
        found.add(("element", element.tagName))
        found.add(("parent", element.parentNode.tagName, element.tagName))
        for attribute in element.attributes.keys():
            found.add(("attribute", element.tagName, attribute))
    return found


def rendered(method, parameter, text):
    chart = mc.Chart(640, 400)
    chart.bars(make_bars(30))
    values, _ = plain_call(method)
    getattr(chart, method)(**dict(values, **{parameter: text}))
    return chart.render_svg()


PLACES = text_places()


def test_probing_finds_the_known_text_places():
    assert {("colors", "up"), ("colors", "down"), ("background", "color"), ("overlay", "name"), ("overlay", "color"),
            ("buy_signal", "label"), ("custom_signal", "label"), ("text", "content"), ("note", "content"),
            ("sma", "color")} <= set(PLACES)


@pytest.mark.parametrize("method, parameter", PLACES)
def test_user_text_cannot_add_elements_or_attributes(method, parameter):
    expected = structure(rendered(method, parameter, PLAIN_TEXT))
    for text in HOSTILE:
        extra = structure(rendered(method, parameter, text)) - expected
        assert not extra, (text, sorted(extra))


@pytest.mark.parametrize("method, parameter", PLACES)
def test_text_that_is_not_unicode_is_refused_naming_the_argument(method, parameter):
    with pytest.raises(TypeError, match=f"argument '{parameter}'"):
        rendered(method, parameter, "ok\ud800")


@pytest.mark.parametrize("field", ["name", "background", "text_primary", "accent"])
def test_theme_texts_survive_their_json(field):
    for text in HOSTILE + ['"}, "name": "x', "\\u0000\\", "\n\t"]:
        theme = mc.RuntimeTheme.dark()
        setattr(theme, field, text)
        written = theme.to_json()
        assert getattr(mc.RuntimeTheme.from_json(written), field) == text
        assert getattr(mc.RuntimeTheme.from_json(theme.to_json_pretty()), field) == text
        assert text in set(strings(json.loads(written))), text


def strings(record):
    if isinstance(record, str):
        yield record
    elif isinstance(record, dict):
        for value in record.values():
            yield from strings(value)
    elif isinstance(record, list):
        for value in record:
            yield from strings(value)
