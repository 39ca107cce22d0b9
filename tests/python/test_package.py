"""The package re-exports the extension under its own name."""

import pickle

import mirovak_canvas as mc


def test_public_names_keep_the_package_name():
    for name in ["Bar", "Chart", "Viewport", "Theme", "UITheme", "RuntimeTheme", "ChartConfig"]:
        cls = getattr(mc, name)
        assert cls.__module__ == "mirovak_canvas", name
        assert cls is getattr(mc._native, name)
    assert mc.version.__module__ == "mirovak_canvas"
    assert mc._native.__name__ == "mirovak_canvas._native"
    # Classes are found again by their public name.
    assert pickle.loads(pickle.dumps(mc.Chart)) is mc.Chart
