# Chart output beyond the SVG text: PNG through resvg, files by suffix, and
# the SVG display of notebooks. Installed as methods of Chart by __init__.py.

import math
import os
import pathlib

# Texts name the generic family sans-serif; resvg draws it with this font.
SANS_SERIF_FAMILY = "DejaVu Sans"
PNG_INSTALL_HINT = "pip install 'mirovak-canvas[png]'"


def _scale_of(scale):
    if isinstance(scale, bool) or not isinstance(scale, (int, float)):
        raise TypeError(f"argument 'scale': must be real number, not {type(scale).__name__}")
    if not math.isfinite(scale) or scale <= 0:
        raise ValueError(f"argument 'scale': must be a finite number above 0, got {scale!r}")
    return float(scale)


def svg_to_png(svg, scale=1.0):
    """PNG bytes of an SVG document, `scale` times its size."""
    scale = _scale_of(scale)
    try:
        import resvg_py
    except ImportError as error:
        raise ImportError(f"PNG output needs resvg-py: {PNG_INSTALL_HINT}") from error
    return bytes(resvg_py.svg_to_bytes(svg_string=svg, zoom=scale, sans_serif_family=SANS_SERIF_FAMILY))


def render_png(self, scale=1.0):
    """Render chart to PNG bytes, scale times the chart's size (needs mirovak-canvas[png])"""
    scale = _scale_of(scale)
    return svg_to_png(self.render_svg(), scale)


def save(self, path, scale=1.0):
    """Write the chart to path as SVG or PNG, chosen by the suffix .svg or .png"""
    target = pathlib.Path(os.fspath(path))
    suffix = target.suffix.lower()
    if suffix == ".svg":
        _scale_of(scale)
        target.write_text(self.render_svg(), encoding="utf-8")
    elif suffix == ".png":
        target.write_bytes(self.render_png(scale))
    else:
        raise ValueError(f"argument 'path': unknown suffix {target.suffix!r} (use .svg or .png)")


def _repr_svg_(self):
    """The SVG document, for notebooks"""
    return self.render_svg()


CHART_METHODS = {"render_png": render_png, "save": save, "_repr_svg_": _repr_svg_}
