"""Gallery: the event markers and the 36 emoji glyphs. They have no Python
method, so events_icons.cpp draws them through the core; this script builds
that program against the core library next to the module, runs it and saves
its document as SVG and PNG."""

import pathlib
import subprocess

import mirovak_canvas

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "events_icons.cpp"
REPO = HERE.parent.parent


class Document:
    """Looks like a chart to `common.save`."""

    def __init__(self, svg):
        self.svg = svg

    def render_svg(self):
        return self.svg


def build():
    # The extension sits in the package directory, beside the core library.
    build_dir = pathlib.Path(mirovak_canvas._native.__file__).resolve().parent.parent
    program = build_dir / "events_icons_gallery"
    library = build_dir / "libmirovak_core.a"
    if not program.exists() or program.stat().st_mtime < max(SOURCE.stat().st_mtime, library.stat().st_mtime):
        subprocess.run(["c++", "-std=c++20", "-O1", f"-I{REPO / 'src'}", str(SOURCE), str(library),
                        "-o", str(program)], check=True)
    return program


def main():
    from common import save

    svg = subprocess.run([str(build())], check=True, capture_output=True, text=True).stdout
    save(Document(svg), "events_icons")


if __name__ == "__main__":
    main()
