"""Shared drawing helpers for the game's SVG pictures."""
import math

INK = "#3B2A1A"
YELLOW, YELLOW_SHADE, CHEEK = "#FFD84A", "#F2A93B", "#FF8FA3"
RED, RED_SHADE = "#D7263D", "#8E1B2B"
GREEN_L, GREEN, GREEN_D = "#7BBF5A", "#4E8A3A", "#2F5A2A"
SPORE, GREY_GREEN = "#8E6BB8", "#5C6B58"
NIGHT, NIGHT2, SLATE, FLASH = "#1B2140", "#2E3A6E", "#4A4F6A", "#FFF7B0"
FELT, GRID, WOOD, WOOD_D = "#2E7D4F", "#1E5535", "#8B5A2B", "#5E3A1A"
GOLD, GOLD_D = "#F5C542", "#C99A2E"


def f(x):
    """Short number text."""
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{v if isinstance(v, str) else f(v)}"')
    return " ".join(out)


def stroke(sw, color=INK):
    return dict(stroke=color, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def path(d, **kw):
    return el("path", d=d, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def group(items, transform=None, **kw):
    head = "<g" + (f' transform="{transform}"' if transform else "") + (" " + attrs(**kw) if kw else "") + ">"
    return [head] + ["  " + i for i in items] + ["</g>"]


def svg(w, h, items, defs=None, title=None):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
             f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    if title:
        lines.append(f"  <title>{title}</title>")
    if defs:
        lines.append("  <defs>")
        lines += ["    " + d for d in defs]
        lines.append("  </defs>")
    lines += ["  " + i for i in items]
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def star4(cx, cy, r, k=0.22):
    """Four-pointed sparkle with gently curved sides."""
    i = r * k
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + i)},{f(cy - i)} {f(cx + r)},{f(cy)} "
            f"Q{f(cx + i)},{f(cy + i)} {f(cx)},{f(cy + r)} Q{f(cx - i)},{f(cy + i)} {f(cx - r)},{f(cy)} "
            f"Q{f(cx - i)},{f(cy - i)} {f(cx)},{f(cy - r)}Z")


def crescent(cx, cy, r, dx, dy, r2=None):
    """The part of circle (cx,cy,r) outside the circle (cx+dx,cy+dy,r2): a shade or rim."""
    r2 = r if r2 is None else r2
    d = math.hypot(dx, dy)
    a = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(r * r - a * a, 0))
    ux, uy = dx / d, dy / d
    mx, my = cx + a * ux, cy + a * uy
    p1 = (mx - h * uy, my + h * ux)
    p2 = (mx + h * uy, my - h * ux)
    # outer arc of the first circle away from the second one, then back along the second circle
    return (f"M{f(p1[0])},{f(p1[1])} A{f(r)},{f(r)} 0 1 1 {f(p2[0])},{f(p2[1])} "
            f"A{f(r2)},{f(r2)} 0 0 0 {f(p1[0])},{f(p1[1])}Z")


def fuzzy(cx, cy, rx, ry, n, bump, phase=0.0):
    """A blob with a scalloped (fuzzy mould) edge."""
    d = []
    for i in range(n + 1):
        t = 2 * math.pi * (i / n) + phase
        x, y = cx + rx * math.cos(t), cy + ry * math.sin(t)
        if i == 0:
            d.append(f"M{f(x)},{f(y)}")
            continue
        tm = t - math.pi / n
        qx = cx + (rx + bump) * math.cos(tm)
        qy = cy + (ry + bump) * math.sin(tm)
        d.append(f"Q{f(qx)},{f(qy)} {f(x)},{f(y)}")
    return " ".join(d) + "Z"


def disc(cx, cy, r, fill, shade, light, sw):
    """A playing piece: flat disc, one shade (lower right), one highlight (upper left)."""
    return [
        circle(cx, cy, r, fill=fill, **stroke(sw)),
        path(crescent(cx, cy, r - sw / 2, -r * 0.22, -r * 0.22), fill=shade),
        path(crescent(cx, cy, r - sw / 2, r * 0.16, r * 0.16), fill=light),
        circle(cx, cy, r, fill="none", **stroke(sw)),
    ]
