"""Pictures as small flat SVG, and the stroke font their letters are drawn with.

The SVG reader of the game (nanosvg inside SDL2_image) draws no <text>, <use>, clip
paths, filters or CSS classes. Everything here is therefore plain shapes with
attributes, and letters are stroked paths of the small font below.
Look: flat fills, a 2 px outline one shade darker than the fill, one light
highlight, rounded corners."""

from .palette import SIL_FILL, SIL_RIM, darker


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# Capitals and digits on a 4 x 6 grid, y downwards; each glyph is a list of polylines.

_O = [(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]
_P = [(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]
_S = [(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]
GLYPHS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 4), (4, 4)]],
    "B": [[(0, 3), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2, 6), (4, 4), (4, 2), (2, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 4)], [(1.4, 3), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [_O],
    "P": [_P],
    "Q": [_O, [(2.4, 4.4), (4, 6)]],
    "R": [_P, [(2, 3), (4, 6)]],
    "S": [_S],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [_O, [(3.6, 1.2), (0.4, 4.8)]],
    "1": [[(0.8, 1.4), (2.2, 0), (2.2, 6)], [(0.8, 6), (3.6, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)],
          [(1.4, 3), (3, 3)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 3), (3, 3), (4, 4), (4, 5), (3, 6), (0, 6)]],
    "6": [[(3.5, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.2, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5),
           (1, 6), (3, 6), (4, 5), (4, 4), (3, 3)]],
    "9": [[(4, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (0.5, 6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.4), (2, 4.2)], [(2, 5.9), (2, 6)]],
    "+": [[(0, 3), (4, 3)], [(2, 1), (2, 5)]],
    "$": [_S, [(2, -0.9), (2, 6.9)]],
    "%": [[(0, 6), (4, 0)], [(0.4, 0.4), (1.2, 0.4), (1.2, 1.4), (0.4, 1.4), (0.4, 0.4)],
          [(2.8, 4.6), (3.6, 4.6), (3.6, 5.6), (2.8, 5.6), (2.8, 4.6)]],
    ".": [[(2, 5.9), (2, 6)]],
    "-": [[(0.5, 3), (3.5, 3)]],
}
GLYPH_GAP = 1.6  # grid units between letters


def text_width_units(s):
    return len(s) * 4 + (len(s) - 1) * GLYPH_GAP


def text_d(s, cx, cy, height, max_width):
    """Path data of s centred on (cx, cy); shrinks to max_width. Returns (d, scale)."""
    s = s.upper()
    units = text_width_units(s)
    k = min(height / 6, max_width / units)
    x0 = cx - units * k / 2
    y0 = cy - 3 * k
    parts = []
    for i, ch in enumerate(s):
        ox = x0 + i * (4 + GLYPH_GAP) * k
        for line in GLYPHS[ch]:
            pts = ["%s %s" % (num(ox + x * k), num(y0 + y * k)) for x, y in line]
            parts.append("M" + " L".join(pts))
    return "".join(parts), k


def attrs(d):
    return " ".join('%s="%s"' % (k.replace("_", "-"), v if isinstance(v, str) else num(v))
                    for k, v in d.items())


class Pic:
    """One picture being drawn. Filled shapes get the darker outline on their own.

    With silhouette=True the same drawing comes out as a dark shape with a light
    rim around its outer edge only: every shape is laid down twice, first fat in
    the rim colour, then in the dark fill, so inner edges disappear.
    """

    def __init__(self, w, h, silhouette=False):
        self.w, self.h = w, h
        self.silhouette = silhouette
        self.items = []   # (kind, tag, geometry, fill, stroke, width)

    # Filled shapes, outlined one shade darker.
    def shape(self, tag, fill, outline=True, lw=2, stroke=None, opacity=None, glow=False, **geo):
        line = (stroke or darker(fill)) if outline and not glow else None
        if opacity is not None or glow:
            geo["fill_opacity"] = 0.55 if opacity is None else opacity
        self.items.append(("glow" if glow else "shape", tag, geo, fill, line, lw))
        return self

    def rect(self, x, y, w, h, fill, r=0, **kw):
        geo = dict(x=x, y=y, width=w, height=h)
        if r:
            geo.update(rx=r, ry=r)
        return self.shape("rect", fill, **kw, **geo)

    def circle(self, cx, cy, r, fill, **kw):
        return self.shape("circle", fill, cx=cx, cy=cy, r=r, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        return self.shape("ellipse", fill, cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def poly(self, points, fill, **kw):
        pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
        return self.shape("polygon", fill, points=pts, **kw)

    def path(self, d, fill, **kw):
        return self.shape("path", fill, d=d, **kw)

    # Stroked lines (details, letters): no outline of their own.
    def line(self, d, colour, width=2, cap="round"):
        self.items.append(("line", "path", dict(d=d, stroke_linecap=cap, stroke_linejoin="round"),
                           None, colour, width))
        return self

    def seg(self, x1, y1, x2, y2, colour, width=2, cap="round"):
        return self.line("M%s %sL%s %s" % (num(x1), num(y1), num(x2), num(y2)), colour, width, cap)

    def text(self, s, cx, cy, height, max_width, colour, weight=None):
        d, k = text_d(s, cx, cy, height, max_width)
        self.items.append(("text", "path", dict(d=d, stroke_linecap="round", stroke_linejoin="round"),
                           None, colour, weight or max(1.4, min(3.2, k * 0.95))))
        return self

    # The one light highlight; not part of a silhouette.
    def shine(self, tag, opacity=0.35, **geo):
        self.items.append(("shine", tag, geo, "#FFFFFF", None, opacity))
        return self

    def group(self, transform):
        self.items.append(("open", transform, None, None, None, None))
        return self

    def end(self):
        self.items.append(("close", None, None, None, None, None))
        return self

    def _emit(self, out, item, mode):
        kind, tag, geo, fill, stroke, width = item
        if kind == "open":
            out.append('<g transform="%s">' % tag)
            return
        if kind == "close":
            out.append("</g>")
            return
        if mode != "normal" and (kind in ("shine", "glow", "text") or (kind == "shape" and not stroke)):
            return  # highlights, glows, letters and unoutlined inner details stay out of a silhouette
        if kind == "glow":
            kind = "shape"
        if kind == "text":
            kind = "line"
        if kind == "shine":
            if mode == "normal":
                out.append("<%s %s fill=\"#FFFFFF\" fill-opacity=\"%s\"/>" % (tag, attrs(geo), num(width)))
            return
        a = dict(geo)
        if mode == "normal":
            a["fill"] = fill if kind == "shape" else "none"
            if stroke:
                a.update(stroke=stroke, stroke_width=width)
            if kind == "shape" and stroke:
                a["stroke_linejoin"] = "round"
        else:
            col = SIL_RIM if mode == "rim" else SIL_FILL
            grow = 4 if mode == "rim" else 0
            a["fill"] = col if kind == "shape" else "none"
            a.update(stroke=col, stroke_width=(width if stroke else 0) + grow, stroke_linejoin="round")
        out.append("<%s %s/>" % (tag, attrs(a)))

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        modes = ["rim", "dark"] if self.silhouette else ["normal"]
        for mode in modes:
            for item in self.items:
                self._emit(out, item, mode)
        out.append("</svg>\n")
        return "\n".join(out)
