# The compiled extension (_native) holds the classes and functions; this
# package re-exports every public name of it, and adds the pure-Python parts.
import sys as _sys

from . import _native


def _export_native():
    namespace = globals()
    for name, value in vars(_native).items():
        if name.startswith("__"):
            continue
        namespace[name] = value
        # Submodules registered by the extension import as mirovak_canvas.NAME.
        if isinstance(value, type(_sys)) and value.__name__.startswith(__name__ + "."):
            _sys.modules.setdefault(value.__name__, value)


_export_native()
del _export_native


def _add_chart_methods():
    from . import _output

    for name, function in _output.CHART_METHODS.items():
        function.__qualname__ = "Chart." + name
        setattr(Chart, name, function)  # noqa: F821 (exported above)


_add_chart_methods()
del _add_chart_methods

__version__ = version()  # noqa: F821 (exported above)
