"""The type stubs describe exactly what the module offers."""

import ast
import inspect
import pathlib

import mirovak_canvas as mc

STUBS = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "mirovak_canvas.pyi"


def stub_classes():
    tree = ast.parse(STUBS.read_text(encoding="utf-8"))
    classes = {}
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            classes[node.name] = {
                item.name: [
                    argument.arg
                    for argument in [*item.args.posonlyargs, *item.args.args, item.args.vararg,
                                     *item.args.kwonlyargs, item.args.kwarg]
                    if argument is not None
                ]
                for item in node.body
                if isinstance(item, ast.FunctionDef)
            }
    return classes


def test_stubs_list_every_class_method_and_parameter():
    classes = stub_classes()
    assert list(classes) == ["Bar", "Chart", "Viewport", "Theme", "UITheme", "RuntimeTheme", "ChartConfig"]
    for class_name, methods in classes.items():
        cls = getattr(mc, class_name)
        public = {name for name in vars(cls) if not name.startswith("_")}
        assert public == set(methods) - {"__init__"}, class_name
        for name, parameters in methods.items():
            member = vars(cls).get(name)
            if name == "__init__" or isinstance(member, property):
                continue
            signature = inspect.signature(getattr(cls, name))
            expected = [p for p in signature.parameters]
            assert [p for p in parameters] == expected, f"{class_name}.{name}"
