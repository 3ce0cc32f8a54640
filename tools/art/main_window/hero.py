"""The hero, drawn in a 64 x 64 box: body centre (32,36), radius 17."""
from common import *

CX, CY, R = 32, 36, 17


def cape_down(sw):
    return [
        path("M20,41 C13,46 9,52 6.5,58.5 Q19,55.5 32,58.5 Q45,55.5 57.5,58.5 C55,52 51,46 44,41Z",
             fill=RED, **stroke(sw)),
        path("M50,47 C53,51 55.5,55 57.5,58.5 Q53,57.2 48.5,57.5 C50,54 50.5,50 50,47Z", fill=RED_SHADE),
        path("M20,41 C13,46 9,52 6.5,58.5 Q19,55.5 32,58.5 Q45,55.5 57.5,58.5 C55,52 51,46 44,41",
             fill="none", **stroke(sw)),
    ]


def cape_fly(sw):
    """Cape streaming out to the right (wind from the left)."""
    outline = ("M19,42 C30,47 40,46 45.5,40.5 C51,37 57,33.5 63,31 C63.5,43 55,54 40,57.5 "
               "C38,56.5 36,56.5 34,57Z")
    return [
        path(outline, fill=RED, **stroke(sw)),
        path("M56,37.5 C58,44 56,50 47,55.5 C55,53 61.5,46 63,35 Z", fill=RED_SHADE),
        path(outline, fill="none", **stroke(sw)),
    ]


def feet(sw, dy=0):
    return [
        ellipse(23.5, 55 + dy, 5.4, 3.4, fill=YELLOW_SHADE, **stroke(sw)),
        ellipse(40.5, 55 + dy, 5.4, 3.4, fill=YELLOW_SHADE, **stroke(sw)),
    ]


def body(sw, highlight=True):
    items = [
        circle(CX, CY, R, fill=YELLOW),
        path(crescent(CX, CY, R, -3.2, -3.6, R + 0.6), fill=YELLOW_SHADE),
    ]
    if highlight:
        items.append(ellipse(0, 0, 4.2, 2.4, fill="#FFFBE6", transform="translate(25.5,25.5) rotate(-40)"))
    items.append(circle(CX, CY, R, fill="none", **stroke(sw)))
    return items


def face(sw, eyes="dot", mouth="smile", cheeks=True):
    items = []
    if cheeks:
        items += [ellipse(22.2, 37.6, 3.1, 2.0, fill=CHEEK), ellipse(41.8, 37.6, 3.1, 2.0, fill=CHEEK)]
    if eyes == "dot":
        items += [ellipse(27, 32.5, 2.1, 2.6, fill=INK), ellipse(37, 32.5, 2.1, 2.6, fill=INK)]
    elif eyes == "happy":
        items += [path("M24.8,33.4 Q27,30 29.2,33.4", fill="none", **stroke(sw * 0.85)),
                  path("M34.8,33.4 Q37,30 39.2,33.4", fill="none", **stroke(sw * 0.85))]
    elif eyes == "cross":
        for x in (27, 37):
            items.append(path(f"M{x-2.2},30.3 L{x+2.2},34.7 M{x+2.2},30.3 L{x-2.2},34.7", fill="none",
                              **stroke(sw * 0.8)))
    if mouth == "smile":
        items.append(path("M29,38.2 Q32,41.4 35,38.2", fill="none", **stroke(sw * 0.8)))
    elif mouth == "open":
        items.append(path("M28.2,37.6 Q32,38.6 35.8,37.6 Q35,43 32,43 Q29,43 28.2,37.6Z", fill="#B5332E",
                          **stroke(sw * 0.75)))
    elif mouth == "wavy":
        items.append(path("M28.5,40 Q30.2,38.4 32,40 Q33.8,41.6 35.5,40", fill="none", **stroke(sw * 0.8)))
    return items


def collar(sw):
    """The cape's tie at the neck: a band along the lower face and a knot."""
    return [
        path("M19.6,42.4 Q32,49.6 44.4,42.4 L45.6,45 Q32,53 18.4,45Z", fill=RED, **stroke(sw * 0.8)),
        path("M32,47.6 L28.6,53.2 L31,53 L32,51.2Z", fill=RED_SHADE, **stroke(sw * 0.6)),
        path("M32,47.6 L35.6,53.6 L33.2,53.2 L32,51.2Z", fill=RED_SHADE, **stroke(sw * 0.6)),
        circle(32, 47.8, 2.4, fill=RED, **stroke(sw * 0.7)),
    ]


def star(sw, cx=32, cy=9.5, r=7):
    return [path(star4(cx, cy, r), fill=FLASH, **stroke(sw * 0.7))]


def hero(sw=2, cape="down", eyes="dot", mouth="smile", cheeks=True, with_star=True, highlight=True):
    items = []
    items += cape_fly(sw) if cape == "fly" else cape_down(sw)
    items += feet(sw)
    items += body(sw, highlight)
    items += face(sw, eyes, mouth, cheeks)
    items += collar(sw)
    if with_star:
        items += star(sw)
    return items
