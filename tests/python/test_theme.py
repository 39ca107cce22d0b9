import json

import pytest

import mirovak_canvas as mc

PRESETS = ["dark", "light", "high_contrast", "cyberpunk"]

SHOWN_FIELDS = [
    ("name", None),
    ("background", "chart"),
    ("grid_line", "chart"),
    ("scale_bg", "chart"),
    ("scale_text", "chart"),
    ("crosshair_line", "chart"),
    ("candle_up_body", "series"),
    ("candle_down_body", "series"),
    ("line_color", "series"),
    ("ma_fast", "series"),
    ("ma_slow", "series"),
    ("toolbar_bg", "colors"),
    ("text_primary", "colors"),
    ("accent", "colors"),
    ("success", "colors"),
    ("danger", "colors"),
]
SHOWN_NAMES = [name for name, _ in SHOWN_FIELDS]


def public_members(cls):
    return [key for key in vars(cls) if not key.startswith("_")]


def json_value(document, name, record):
    return document[name] if record is None else document[record][name]


# ---- Theme -----------------------------------------------------------------


def test_theme_presets_and_read_only_properties():
    expected = {
        "dark": ["#131722", "#b2b5be", "#2a2e3999", "#26a69a", "#ef5350"],
        "light": ["#ffffff", "#434651", "#0000000f", "#26a69a", "#ef5350"],
    }
    names = ["bg_color", "text_color", "grid_color", "candle_up", "candle_down"]
    assert public_members(mc.Theme) == ["dark", "light"] + names
    for preset, values in expected.items():
        theme = getattr(mc.Theme, preset)()
        assert [getattr(theme, name) for name in names] == values
        assert getattr(mc.Theme, preset).__doc__ is None
    theme = mc.Theme.dark()
    with pytest.raises(AttributeError):
        theme.bg_color = "#000000"
    with pytest.raises(AttributeError):
        del theme.bg_color
    assert theme.bg_color == "#131722"
    with pytest.raises(TypeError):
        mc.Theme()


# ---- UITheme ---------------------------------------------------------------


def test_ui_theme_methods_and_property_order():
    assert public_members(mc.UITheme) == PRESETS + SHOWN_NAMES
    assert mc.UITheme.dark.__doc__.startswith("Create dark theme (")
    assert mc.UITheme.dark.__doc__.endswith(")")
    assert mc.UITheme.light.__doc__ == "Create light theme"
    assert mc.UITheme.high_contrast.__doc__ == "Create high contrast theme (accessibility)"
    assert mc.UITheme.cyberpunk.__doc__ == "Create cyberpunk/neon theme"
    for preset in PRESETS:
        assert getattr(mc.UITheme, preset).__text_signature__ == "()"


@pytest.mark.parametrize("preset", PRESETS)
def test_ui_theme_shows_the_runtime_preset_values(preset):
    ui = getattr(mc.UITheme, preset)()
    runtime = json.loads(mc.RuntimeTheme.from_preset(preset).to_json())
    for name, record in SHOWN_FIELDS:
        assert getattr(ui, name) == json_value(runtime, name, record), name


def test_ui_theme_values_and_read_only():
    assert mc.UITheme.high_contrast().name == "High Contrast"
    assert mc.UITheme.cyberpunk().success == "#0f3460"
    theme = mc.UITheme.light()
    for name in SHOWN_NAMES:
        with pytest.raises(AttributeError):
            setattr(theme, name, "#000000")
        with pytest.raises(AttributeError):
            delattr(theme, name)
    assert theme.background == "#ffffff"


# ---- RuntimeTheme: methods ---------------------------------------------------


RUNTIME_METHODS = [
    ("from_preset", "(name)", 'Create from preset name: "dark", "light", "high_contrast", "cyberpunk"'),
    ("dark", "()", "Create dark theme"),
    ("light", "()", "Create light theme"),
    ("high_contrast", "()", "Create high contrast theme"),
    ("cyberpunk", "()", "Create cyberpunk theme"),
    ("presets", "()", "Get available preset names"),
    ("from_json", "(json)", "Deserialize from JSON string"),
    ("to_json", "($self)", "Serialize to JSON string"),
    ("to_json_pretty", "($self)", "Serialize to pretty JSON string"),
]


def test_runtime_theme_members():
    assert public_members(mc.RuntimeTheme) == [name for name, _, _ in RUNTIME_METHODS] + SHOWN_NAMES
    for name, signature, doc in RUNTIME_METHODS:
        method = getattr(mc.RuntimeTheme, name)
        assert method.__text_signature__ == signature, name
        assert method.__doc__ == doc, name
    with pytest.raises(TypeError):
        mc.RuntimeTheme()


def test_presets_are_new_lists_in_order():
    names = mc.RuntimeTheme.presets()
    assert names == PRESETS
    names.append("x")
    assert mc.RuntimeTheme.presets() == PRESETS


@pytest.mark.parametrize("preset", PRESETS)
def test_named_constructors_match_from_preset(preset):
    assert getattr(mc.RuntimeTheme, preset)().to_json() == mc.RuntimeTheme.from_preset(preset).to_json()


@pytest.mark.parametrize("name", ["Dark", "", "unknown", "LIGHT", "dark "])
def test_unknown_preset_names_give_dark(name):
    theme = mc.RuntimeTheme.from_preset(name)
    assert theme.name == "Dark"
    assert theme.to_json() == mc.RuntimeTheme.dark().to_json()


def test_from_preset_refuses_non_text():
    with pytest.raises(TypeError, match="name"):
        mc.RuntimeTheme.from_preset(1)


# ---- RuntimeTheme: properties ----------------------------------------------


@pytest.mark.parametrize("preset", PRESETS)
def test_properties_read_their_fields(preset):
    theme = mc.RuntimeTheme.from_preset(preset)
    document = json.loads(theme.to_json())
    for name, record in SHOWN_FIELDS:
        assert getattr(theme, name) == json_value(document, name, record), name


def test_setters_change_only_their_object_and_the_json():
    theme = mc.RuntimeTheme.dark()
    theme.background = "#000000"
    theme.name = "Mine"
    assert theme.background == "#000000"
    assert mc.RuntimeTheme.dark().background == "#131722"
    document = json.loads(theme.to_json())
    assert document["chart"]["background"] == "#000000"
    assert document["name"] == "Mine"
    for index, (name, record) in enumerate(SHOWN_FIELDS):
        value = f"value {index}"
        setattr(theme, name, value)
        assert getattr(theme, name) == value
        assert json_value(json.loads(theme.to_json()), name, record) == value


def test_setter_conversion_errors_name_the_argument():
    theme = mc.RuntimeTheme.light()
    for name in SHOWN_NAMES:
        argument = "name" if name == "name" else "color"
        before = getattr(theme, name)
        for bad in (5, None, b"#000000", "\ud800"):
            with pytest.raises(TypeError, match=f"'{argument}'"):
                setattr(theme, name, bad)
        assert getattr(theme, name) == before


def test_properties_cannot_be_deleted():
    theme = mc.RuntimeTheme.cyberpunk()
    for name in SHOWN_NAMES:
        before = getattr(theme, name)
        with pytest.raises(AttributeError, match="^can't delete attribute$"):
            delattr(theme, name)
        assert getattr(theme, name) == before


# ---- RuntimeTheme: JSON ----------------------------------------------------


RECORD_KEYS = ["name", "colors", "chart", "series", "fonts", "sizing", "effects"]
RECORD_SIZES = {"colors": 22, "chart": 26, "series": 25, "fonts": 23, "sizing": 9, "effects": 4}


@pytest.mark.parametrize("preset", PRESETS)
def test_json_forms(preset):
    theme = mc.RuntimeTheme.from_preset(preset)
    compact = theme.to_json()
    pretty = theme.to_json_pretty()
    document = json.loads(compact)
    assert list(document) == RECORD_KEYS
    assert {key: len(document[key]) for key in RECORD_SIZES} == RECORD_SIZES
    # Python's own writer gives the same texts: no blank outside strings in the
    # compact form, two blanks per level in the indented one, whole floats as 4.0.
    assert compact == json.dumps(document, separators=(",", ":"), ensure_ascii=False)
    assert pretty == json.dumps(document, indent=2, ensure_ascii=False)
    assert json.loads(pretty) == document


def test_pretty_form_indentation():
    lines = mc.RuntimeTheme.dark().to_json_pretty().split("\n")
    assert lines[:3] == ["{", '  "name": "Dark",', '  "colors": {']
    assert lines[3] == '    "toolbar_bg": "#131722",'
    assert lines[-1] == "}"


def test_compact_form_of_dark_keeps_inner_blanks():
    compact = mc.RuntimeTheme.dark().to_json()
    assert compact.startswith('{"name":"Dark","colors":{"toolbar_bg":"#131722",')
    assert '"watermark_text":"rgba(120, 123, 134, 0.3)"' in compact
    assert '"grid_line_horz":null,"grid_line_vert":null' in compact
    assert '"hover_scale":0.97}}' in compact


UNUSUAL_TEXTS = [
    'say "hi"',
    "back\\slash",
    "ctl \x00\x01\x1f\b\f\n\r\t end",
    "Ünïcödé ≠ 日本 🎨",
    "",
]


@pytest.mark.parametrize("preset", PRESETS)
def test_round_trip_with_changed_values(preset):
    theme = mc.RuntimeTheme.from_preset(preset)
    for index, (name, _) in enumerate(SHOWN_FIELDS):
        setattr(theme, name, UNUSUAL_TEXTS[index % len(UNUSUAL_TEXTS)])
    for text in (theme.to_json(), theme.to_json_pretty()):
        read = mc.RuntimeTheme.from_json(text)
        assert read is not None
        assert read.to_json() == theme.to_json()
        for name in SHOWN_NAMES:
            assert getattr(read, name) == getattr(theme, name)
    assert json.loads(theme.to_json())["name"] == theme.name


def dark_document():
    return json.loads(mc.RuntimeTheme.dark().to_json())


def with_change(change):
    document = dark_document()
    change(document)
    return json.dumps(document)


VALID = mc.RuntimeTheme.dark().to_json()


@pytest.mark.parametrize(
    "text",
    [
        "",
        "   ",
        "{}",
        "[]",
        "not json",
        "null",
        VALID + " x",
        VALID[:-1],
        VALID.replace('"weight_bold":600', '"weight_bold":700.5'),
        VALID.replace('"weight_bold":600', '"weight_bold":65536'),
        VALID.replace('"weight_bold":600', '"weight_bold":-1'),
        VALID.replace('"weight_bold":600', '"weight_bold":6e2'),
        VALID.replace('"button_rounding":4.0', '"button_rounding":1e39'),
        VALID.replace('"line_width":2.0', '"line_width":1e999'),
        VALID.replace('"line_width":2.0', '"line_width":NaN'),
        VALID.replace('"name":"Dark"', '"name":"Dark","name":"Dark"'),
        with_change(lambda d: d["chart"].pop("grid_line")),
        with_change(lambda d: d.pop("effects")),
        with_change(lambda d: d["fonts"].update(size_small="12")),
        with_change(lambda d: d.update(name=None)),
    ],
)
def test_invalid_texts_give_none(text):
    assert mc.RuntimeTheme.from_json(text) is None


def test_valid_variants():
    dark = mc.RuntimeTheme.dark().to_json()
    assert mc.RuntimeTheme.from_json(VALID + "\n").to_json() == dark
    extra = with_change(lambda d: (d.update(extra={"a": [1, 2]}), d["chart"].update(unknown=1)))
    assert mc.RuntimeTheme.from_json(extra).to_json() == dark
    assert mc.RuntimeTheme.from_json(with_change(lambda d: d["chart"].pop("grid_line_horz"))).to_json() == dark
    twelve = mc.RuntimeTheme.from_json(with_change(lambda d: d["fonts"].update(size_small=12)))
    assert '"size_small":12.0,' in twelve.to_json()


def test_from_json_refuses_only_non_text():
    for bad in (None, 5, b"{}"):
        with pytest.raises(TypeError, match="'json'"):
            mc.RuntimeTheme.from_json(bad)
    assert mc.RuntimeTheme.from_json(json="{}") is None


def test_objects_are_independent():
    first = mc.RuntimeTheme.from_json(VALID)
    second = mc.RuntimeTheme.from_json(VALID)
    first.accent = "#123456"
    assert second.accent == "#2962ff"
