"""Several charts in one picture: a grid of rendered documents, each panel
captioned, for families whose tools would hide one another on one chart."""

import re


class Panels:
    """Looks like a chart to `common.save`: render_svg gives the composed document."""

    def __init__(self, charts, columns, caption_color="#d1d4dc", background="#131722"):
        self.charts = charts  # (caption, chart) pairs, row by row
        self.columns = columns
        self.caption_color = caption_color
        self.background = background  # shows where the last row is not full

    def render_svg(self):
        documents = [(caption, chart.render_svg()) for caption, chart in self.charts]
        sizes = [tuple(int(v) for v in re.search(r'width="(\d+)" height="(\d+)"', doc).groups())
                 for _, doc in documents]
        width = max(w for w, _ in sizes)
        height = max(h for _, h in sizes)
        rows = (len(documents) + self.columns - 1) // self.columns
        total_width, total_height = width * self.columns, height * rows
        parts = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{total_width}" '
            f'height="{total_height}" viewBox="0 0 {total_width} {total_height}">',
            f'<rect width="{total_width}" height="{total_height}" fill="{self.background}"/>',
        ]
        for index, (caption, document) in enumerate(documents):
            x, y = (index % self.columns) * width, (index // self.columns) * height
            body = document.split("?>", 1)[1].lstrip()
            parts.append(body.replace("<svg", f'<svg x="{x}" y="{y}"', 1))
            if caption:  # charts with a legend name their contents themselves
                # A halo of the background keeps the caption readable on a light chart too.
                parts.append(f'<text x="{x + 10}" y="{y + 20}" fill="{self.caption_color}" '
                             f'stroke="{self.background}" stroke-width="3" paint-order="stroke" '
                             f'font-family="sans-serif" font-size="14">{caption}</text>')
        parts.append("</svg>")
        return "\n".join(parts) + "\n"
