"""Glyph outlines from the IPA Gothic font, as SVG path data in picture pixels."""
import subprocess
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from common import f

_font = None


def font():
    global _font
    if _font is None:
        file = subprocess.run(["fc-match", "-f", "%{file}", "IPAGothic"], capture_output=True, text=True,
                              check=True).stdout
        _font = TTFont(file)
    return _font


def glyph(ch, x, y, size, rotate=0.0):
    """Outline of ch in an em box of `size` px whose top-left is (x, y), turned by `rotate` degrees
    about the box centre."""
    import math
    tt = font()
    gs = tt.getGlyphSet()
    name = tt.getBestCmap()[ord(ch)]
    em = tt["head"].unitsPerEm
    asc = tt["hhea"].ascent
    desc = -tt["hhea"].descent
    s = size / em
    # font units -> box pixels: y flipped, the em square centred vertically in the line
    top = (asc + desc - em) / 2
    a, b, c, d = s, 0, 0, -s
    e, g = 0, (asc - top) * s
    # rotation about the box centre, then translation
    t = math.radians(rotate)
    cx = cy = size / 2
    ct, st = math.cos(t), math.sin(t)
    # M = T(x,y) * T(c) * R * T(-c) * A
    def mul(m1, m2):
        a1, b1, c1, d1, e1, f1 = m1
        a2, b2, c2, d2, e2, f2 = m2
        return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
                a1 * e2 + c1 * f2 + e1, b1 * e2 + d1 * f2 + f1)
    m = (a, b, c, d, e, g)
    m = mul((1, 0, 0, 1, -cx, -cy), m)
    m = mul((ct, st, -st, ct, 0, 0), m)
    m = mul((1, 0, 0, 1, cx + x, cy + y), m)
    pen = SVGPathPen(gs, ntos=f)
    gs[name].draw(TransformPen(pen, m))
    return pen.getCommands()
