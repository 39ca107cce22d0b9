import xml.dom.minidom

import pytest

import mirovak_canvas


@pytest.fixture
def module():
    return mirovak_canvas


def parse_svg(document):
    """Parses a rendered document as XML; raises when it is not well-formed."""
    return xml.dom.minidom.parseString(document.encode("utf-8"))
