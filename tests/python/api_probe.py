"""Finds how the Chart methods are called without a table of them: arguments
by parameter name, and which parameters take text (a number in their place is
refused naming them). Shared by the output-safety test and the random call
driver, so methods added later are exercised without a change there."""

import inspect

import mirovak_canvas as mc
from test_drawing_tool_methods import POINT_PARAMETERS

PLAIN_TEXT = "#123456"  # a valid colour, and a plain label


def number_and_point_arguments(method):
    """Arguments by parameter name: points for point parameters, a point list
    for `points`, values for `values`, a small number for the rest."""
    values = {}
    for name in inspect.signature(method).parameters:
        if name == "self":
            continue
        if name in POINT_PARAMETERS:
            values[name] = (8 + len(values), 100.0 + len(values))
        elif name == "points":
            values[name] = [(5, 100.0), (10, 110.0), (15, 104.0), (20, 112.0), (25, 101.0), (28, 107.0)]
        elif name == "values":
            values[name] = [100.0 + i % 7 for i in range(30)]
        else:
            values[name] = 14
    return values


def plain_call(name):
    """(arguments, text parameters) that a call of Chart.name accepts, or None
    when none are found (a method taking something else than numbers, points
    and texts)."""
    try:
        values = number_and_point_arguments(getattr(mc.Chart, name))
    except (TypeError, ValueError):  # no signature
        return None
    texts = set()
    while True:
        try:
            getattr(mc.Chart(200, 100), name)(**values)
            return values, texts
        except TypeError as error:
            refused = [p for p in values if p not in texts and f"argument '{p}'" in str(error)]
            if not refused:
                return None
            texts.add(refused[0])
            values[refused[0]] = PLAIN_TEXT
        except ValueError:  # a text that must name something (a drawing type id)
            return None


def chart_methods():
    """The public Chart methods other than bars and render_svg."""
    return [name for name in dir(mc.Chart)
            if not name.startswith("_") and name not in ("bars", "render_svg") and callable(getattr(mc.Chart, name))]
