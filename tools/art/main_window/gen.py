"""Writes the main-window, game-over and about-window pictures and the application icon.

Usage: python3 gen.py OUTPUT_FOLDER   (needs python3-fonttools and the IPAGothic font, found with fc-match)
The output is SVG limited to what Qt's SVG renderer draws: shapes, paths, groups, transforms and gradients.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *  # noqa
from hero import hero
from glyphs import glyph

OUT = sys.argv[1] if len(sys.argv) > 1 else "."


def save(name, w, h, items, defs=None):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as fh:
        fh.write(svg(w, h, items, defs))


def lin(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a != 1 else "") + "/>"
                for o, c, a in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')


def rad(id_, cx, cy, r, stops):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a != 1 else "") + "/>"
                for o, c, a in stops)
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" '
            f'r="{f(r)}">{s}</radialGradient>')


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def at(items, x, y, s=1.0, rot=None):
    t = f"translate({f(x)},{f(y)})"
    if rot:
        t += f" rotate({f(rot)})"
    if s != 1:
        t += f" scale({f(s)})"
    return group(items, t)


# ---------------------------------------------------------------- board

def board():
    defs = [
        # The main window fills the strip beside the board with this same sky.
        lin("sky", 0, 0, 0, 600, [(0, "#34479E", 1), (1, "#1B2560", 1)]),
        rad("glow", 300, 300, 330, [(0, "#6E86E0", 0.55), (1, "#6E86E0", 0)]),
        rad("felt", 230, 220, 330, [(0, "#3A8F5E", 1), (1, FELT, 1)]),
    ]
    items = [rect(0, 0, 600, 600, fill="url(#sky)"), rect(0, 0, 600, 600, fill="url(#glow)")]
    # quiet sparkles in the margins
    for x, y, r, o in [(40, 300, 5, .5), (70, 360, 3, .4), (30, 430, 4, .45), (82, 470, 2.5, .35),
                       (560, 300, 5, .5), (530, 370, 3, .4), (570, 440, 4, .45), (518, 476, 2.5, .35),
                       (200, 40, 3.5, .4), (300, 22, 5, .5), (400, 44, 3.5, .4), (250, 70, 2.5, .3),
                       (350, 74, 2.5, .3), (160, 530, 3, .3), (440, 530, 3, .3)]:
        items.append(path(star4(x, y, r), fill=FLASH, opacity=o))
    # drop shadow of the board
    items.append(rect(107, 108, 396, 396, rx=12, fill="#0E1436", opacity=0.45))
    # wooden frame: face, lit outer edge top-left, shaded outer edge bottom-right, recessed inner lip
    items += [
        rect(103, 103, 394, 394, rx=10, fill=WOOD),
        path("M105.5,480 L105.5,114 Q105.5,105.5 114,105.5 L486,105.5", fill="none", stroke="#B98449",
             stroke_width=3, stroke_linecap="round"),
        path("M494.5,120 L494.5,486 Q494.5,494.5 486,494.5 L114,494.5", fill="none", stroke=WOOD_D,
             stroke_width=3, stroke_linecap="round"),
        rect(103, 103, 394, 394, rx=10, fill="none", **stroke(2)),
        path("M112.5,488 L112.5,112.5 L488,112.5", fill="none", stroke=WOOD_D, stroke_width=3),
        path("M112.5,487.5 L487.5,487.5 L487.5,112.5", fill="none", stroke="#A9733D", stroke_width=3),
    ]
    # wood grain strokes
    for d in ["M125,108.5 L290,108.5", "M330,108 L470,108", "M140,491.5 L300,491.5", "M350,491 L480,491",
              "M108.5,140 L108.5,300", "M108,340 L108,460", "M491.5,150 L491.5,280", "M491,330 L491,470"]:
        items.append(path(d, fill="none", stroke=WOOD_D, stroke_width=1, opacity=0.45))
    # felt and grid
    items += [rect(114, 114, 372, 372, fill=GRID), rect(116, 116, 368, 368, fill="url(#felt)")]
    for k in range(9):
        p = 116 + 46 * k
        items.append(rect(p - 1, 115, 2, 370, fill=GRID))
        items.append(rect(115, p - 1, 370, 2, fill=GRID))
    for x in (208, 392):
        for y in (208, 392):
            items.append(circle(x, y, 3.5, fill=GRID))
    # corner studs on the frame
    for x, y in [(109, 109), (491, 109), (109, 491), (491, 491)]:
        items.append(circle(x, y, 3, fill=GOLD, **stroke(1)))
    save("board.svg", 600, 600, items, defs)


# ---------------------------------------------------------------- count plates

def count_plate(name, rim, rim_shade, rim_light, panel, panel_light, emblem):
    items = [
        rect(5, 12, 90, 84, rx=14, fill=rim, **stroke(2)),
        path("M7,70 L7,26 Q7,14 19,14 L81,14 Q90,14 92,20 L86,22 Q84,20 80,20 L20,20 Q13,20 13,27 L13,70Z",
             fill=rim_light),
        path("M93,38 L93,82 Q93,94 81,94 L19,94 Q10,94 8,88 L14,86 Q16,88 20,88 L80,88 Q87,88 87,81 L87,38Z",
             fill=rim_shade),
        rect(5, 12, 90, 84, rx=14, fill="none", **stroke(2)),
        rect(13, 22, 74, 66, rx=8, fill=panel, **stroke(2)),
        path("M16,34 Q16,25 25,25 L75,25 Q84,25 84,34 Q50,30 16,34Z", fill=panel_light),
    ]
    items += emblem
    save(name, 100, 100, items)


def plate_emblem_hero():
    # the hero's sparkle, left of the number (the number is centred at 68,60)
    return [path(star4(27, 61, 10), fill=YELLOW, **stroke(1.5)),
            path(star4(27, 61, 4.2), fill="#FFFBE6")]


def plate_emblem_mould():
    # a little mould puff with spores, right of the number (centred at 36,60)
    return [path(fuzzy(74, 63, 8.5, 7.5, 9, 2.2), fill=GREEN_L, **stroke(1.5)),
            circle(71, 61, 1.6, fill=INK), circle(77, 61, 1.6, fill=INK),
            circle(70, 48, 2, fill=SPORE), circle(79, 46, 1.5, fill=SPORE), circle(84, 52, 1.2, fill=SPORE)]


# ---------------------------------------------------------------- portraits

def frame(bg, bg2, items):
    defs = [rad("bg", 22, 18, 56, [(0, bg2, 1), (1, bg, 1)])]
    return defs, ([rect(1, 1, 62, 62, rx=9, fill="url(#bg)")] + items +
                  [rect(1, 1, 62, 62, rx=9, fill="none", **stroke(2))])


def eye(x, y, r, pupil_dx=0.6, sw=1.2):
    return [ellipse(x, y, r, r * 1.15, fill="#FFFFFF", **stroke(sw)),
            circle(x + pupil_dx, y + 0.6, r * 0.5, fill=INK)]


def portrait_hero():
    defs, items = frame("#FFF3A6", "#FFFFE8", at(hero(), 0, 1))
    items.insert(1, path(star4(10, 14, 3.5), fill="#FFFFFF", opacity=0.9))
    items.insert(1, path(star4(54, 20, 2.5), fill="#FFFFFF", opacity=0.9))
    save("portrait_hero.svg", 64, 64, items, defs)


def captain(sw=2):
    """The mould captain in a 64 box."""
    return [
        # stubby sword, held up on his right
        path("M49,46 L56,19 L59.5,20 L53,46.8Z", fill="#E4E9F0", **stroke(sw * 0.75)),
        path("M56,19 L58.5,14.5 L59.5,20Z", fill="#E4E9F0", **stroke(sw * 0.75)),
        path("M46.5,45.2 L56.5,48 M51,47 L49.3,53.3", fill="none", **stroke(sw * 2.4)),
        path("M46.5,45.2 L56.5,48", fill="none", stroke=GOLD, stroke_width=sw * 1.1, stroke_linecap="round"),
        path("M51,47 L49.3,53.3", fill="none", stroke=WOOD, stroke_width=sw * 1.1, stroke_linecap="round"),
        # fuzzy body
        path(fuzzy(30, 44, 22, 18, 16, 2.6), fill=GREEN_L, **stroke(sw)),
        path(crescent(30, 45, 16, -3, -3.5, 17), fill=GREEN, opacity=0.8),
        circle(19, 52, 1.6, fill=GREEN), circle(41, 55, 1.3, fill=GREEN), circle(24, 57, 1.1, fill=GREEN),
        # angry face
        *eye(23.5, 40, 4.2, 0.8), *eye(36.5, 40, 4.2, -0.8),
        path("M18.5,33.5 L27.5,36.5 M41.5,33.5 L32.5,36.5", fill="none", **stroke(sw * 1.1)),
        path("M24,50.5 Q30,46.5 36,50.5", fill="none", **stroke(sw * 0.9)),
        # peaked cap
        path("M12,29 Q11,17 30,14.5 Q49,17 48,29 Q30,25 12,29Z", fill=GREEN_D, **stroke(sw)),
        path("M12.5,26.5 Q30,22.5 47.5,26.5 L48,30 Q30,26.5 12,30Z", fill=RED, **stroke(sw * 0.7)),
        path("M10,30.5 Q30,25.5 50,30.5 Q49,35 44,33.5 Q30,30.5 16,33.5 Q11,35 10,30.5Z", fill="#1E2A1A",
             **stroke(sw * 0.8)),
        circle(30, 20.5, 3.2, fill=GOLD, **stroke(sw * 0.6)),
        path(star4(30, 20.5, 2.1, 0.3), fill="#FFF7B0"),
    ]


def portrait_captain():
    defs, items = frame("#B8F0B0", "#EFFFEA", captain())
    save("portrait_captain.svg", 64, 64, items, defs)


BARON, BARON_SHADE, BARON_LIGHT = "#8C7FA6", "#665A7E", "#B3A8C8"


def baron(sw=2):
    return [
        path(fuzzy(32, 45, 21, 17, 16, 2.4, 0.2), fill=BARON, **stroke(sw)),
        path(crescent(32, 46, 15, -3, -3.5, 16), fill=BARON_SHADE, opacity=0.8),
        circle(17, 50, 1.7, fill=SPORE), circle(46, 53, 1.5, fill=SPORE), circle(40, 58, 1.1, fill=SPORE),
        # smug eyes: a half-closed left eye, the right one behind the monocle
        path("M20.5,39.5 Q25,36 29.5,39.5 Q25,42 20.5,39.5Z", fill="#FFFFFF", **stroke(sw * 0.7)),
        path("M20.5,39.5 Q25,36.2 29.5,39.5", fill="none", **stroke(sw * 0.9)),
        circle(25.6, 39.6, 1.3, fill=INK),
        *eye(39, 39, 3.6, -0.4, sw * 0.6),
        circle(39, 39, 6, fill="#DDEBFF", fill_opacity=0.35, stroke=GOLD, stroke_width=sw * 0.9),
        circle(39, 39, 6.9, fill="none", stroke=INK, stroke_width=sw * 0.5),
        path("M44.6,43 Q49,52 45,59", fill="none", stroke=GOLD_D, stroke_width=sw * 0.5,
             stroke_dasharray="1.2 1"),
        # curled moustache
        path("M32,46 C28,43.5 23,44 21.5,47 C20.5,49.5 23.5,51 24.8,49 C23,48.8 23.2,46.8 26,47.2 "
             "C28.5,47.6 30.5,48.8 32,48.4 C33.5,48.8 35.5,47.6 38,47.2 C40.8,46.8 41,48.8 39.2,49 "
             "C40.5,51 43.5,49.5 42.5,47 C41,44 36,43.5 32,46Z", fill=INK),
        path("M29,53 Q32,54.5 35,53", fill="none", **stroke(sw * 0.7)),
        # top hat, a little tilted
        *group([
            path("M20,3 L44,3 L42.5,26 L21.5,26Z", fill="#2A2233", **stroke(sw)),
            path("M21.2,19.5 L42.8,19.5 L42.5,25 L21.5,25Z", fill=SPORE),
            path("M24,6 L27,6 L25.8,18 L23.3,18Z", fill="#4A3F5C"),
            path("M12,28.5 Q32,22 52,28.5 Q52,31.5 47,30.5 Q32,27 17,30.5 Q12,31.5 12,28.5Z", fill="#2A2233",
                 **stroke(sw)),
        ], "rotate(-8 32 28)"),
    ]


def portrait_baron():
    defs, items = frame("#C4C0F2", "#F2F0FF", at(baron(), 0, 3))
    save("portrait_baron.svg", 64, 64, items, defs)


ASSN, ASSN_SHADE, ASSN_LIGHT = NIGHT, "#11152B", NIGHT2
SCARF, SCARF_SHADE = "#4C6FC4", "#2E3A6E"


def assassin(sw=2):
    return [
        # long scarf streaming to the right behind him
        path("M40,44 C47,42 52,37 60,38 C58.5,41 59,44 61.5,46 C55,46 51,50 44,51Z", fill=SCARF, **stroke(sw)),
        path("M54,44.5 C57,44.5 59,45.3 61.5,46 C57,46.5 54,48 51,49.6Z", fill=SCARF_SHADE),
        # cloak: a round hooded figure
        path("M32,8 C47,8 53,22 53,36 C53,48 54,56 55,63 L9,63 C10,56 11,48 11,36 C11,22 17,8 32,8Z",
             fill=ASSN, **stroke(sw)),
        path("M40,12 C48,17 51,27 51,36 C51,48 52,56 53,63 L46,63 C47,54 48,44 46,34 C45,26 44,18 40,12Z",
             fill=ASSN_LIGHT, opacity=0.55),
        # hood opening in shadow
        ellipse(32, 32, 14, 15, fill=ASSN_SHADE, **stroke(sw * 0.8)),
        # white mask
        path("M32,20 C40,20 43,26 43,32.5 C43,40 38,45 32,45 C26,45 21,40 21,32.5 C21,26 24,20 32,20Z",
             fill="#F4F4F8", **stroke(sw * 0.8)),
        path("M39,22.5 C42,25 43,29 43,32.5 C43,40 38,45 32,45 C37,42 40,36 39,22.5Z", fill="#C9CCDA"),
        path("M24.5,31.5 L29.8,33 L29.2,34.6 L24.6,33.5Z M39.5,31.5 L34.2,33 L34.8,34.6 L39.4,33.5Z",
             fill=INK, **stroke(sw * 0.45)),
        path("M31,39.5 L33,39.5", fill="none", **stroke(sw * 0.5)),
        # scarf wrapped round the neck
        path("M19,45 Q32,51 45,45 L46,51 Q32,57.5 18,51Z", fill=SCARF, **stroke(sw)),
        path("M22,50 Q32,54.5 42,50", fill="none", stroke=SCARF_SHADE, stroke_width=sw * 0.7),
    ]


def portrait_assassin():
    defs, items = frame("#8C92BE", "#C9CCE6", assassin())
    save("portrait_assassin.svg", 64, 64, items, defs)


KING, KING_SHADE, CLOAK, CLOAK_SHADE = "#2F5A2A", "#1F3D1C", SPORE, "#634A8A"


def king(sw=2):
    return [
        # royal cloak over the shoulders
        path("M8,63 C7,51 11,43 20,40 L44,40 C53,43 57,51 56,63Z", fill=CLOAK, **stroke(sw)),
        path("M47,42 C53,45 56,52 56,63 L51,63 C51,55 50.5,48 47,42Z", fill=CLOAK_SHADE),
        # big dark mould body
        path(fuzzy(32, 38, 22, 19, 18, 2.4), fill=KING, **stroke(sw)),
        path(crescent(32, 39, 16, -3, -3.5, 17), fill=KING_SHADE, opacity=0.9),
        circle(17, 44, 2, fill=GREEN), circle(46, 47, 1.6, fill=GREEN), circle(22, 51, 1.3, fill=GREEN),
        # ermine collar
        path("M10,55 Q32,65 54,55 L55,63 L9,63Z", fill="#FFFFFF", **stroke(sw)),
        path("M18,60 l0,2.4 M27,61.8 l0,2 M37,61.8 l0,2 M46,60 l0,2.4", fill="none", **stroke(sw * 0.8)),
        # glowing eyes and a wide grin
        circle(24, 36, 8, fill="url(#glowL)"), circle(40, 36, 8, fill="url(#glowR)"),
        path("M19,33 L28.5,35.5 L27,38.5 Q21,38.5 19,33Z", fill=FLASH, **stroke(sw * 0.6)),
        path("M45,33 L35.5,35.5 L37,38.5 Q43,38.5 45,33Z", fill=FLASH, **stroke(sw * 0.6)),
        path("M22,44 Q32,50 42,44 Q40,49.5 32,50.5 Q24,49.5 22,44Z", fill=INK),
        path("M26,45.9 L27.4,48.2 L28.6,46.6 M37.6,45.9 L36.4,48.2 L35.2,46.6", fill="#FFFFFF"),
        # gold crown
        path("M17,22 L15,8 L23.5,15 L32,5 L40.5,15 L49,8 L47,22 Q32,18.5 17,22Z", fill=GOLD, **stroke(sw)),
        path("M17,22 Q32,18.5 47,22 L46.6,25.5 Q32,22 17.4,25.5Z", fill=GOLD_D, **stroke(sw * 0.8)),
        circle(32, 14.5, 2.2, fill=RED, **stroke(sw * 0.5)),
        circle(22.5, 18.3, 1.5, fill=SPORE, **stroke(sw * 0.4)),
        circle(41.5, 18.3, 1.5, fill=SPORE, **stroke(sw * 0.4)),
    ]


def portrait_king():
    defs, items = frame("#E9A8B8", "#FFE0E6", king())
    # one glow per eye, each centred on its eye
    defs += [rad("glowL", 24, 36, 8, [(0, FLASH, 0.9), (1, FLASH, 0)]),
             rad("glowR", 40, 36, 8, [(0, FLASH, 0.9), (1, FLASH, 0)])]
    save("portrait_king.svg", 64, 64, items, defs)


# ---------------------------------------------------------------- pieces

def piece(name, fill, shade, light, emblem):
    items = disc(16, 16, 14, fill, shade, light, 1.5) + emblem
    save(name, 32, 32, items)


def pieces():
    piece("piece_hero.svg", YELLOW, YELLOW_SHADE, "#FFF0A8",
          [path(star4(16, 16, 8.5, 0.24), fill="#FFFFFF", stroke="#C9701E", stroke_width=1.2,
                stroke_linejoin="round")])
    piece("piece_captain.svg", GREEN_D, "#1F3D1C", GREEN, [
        path("M8,18 Q7.5,8.5 16,8 Q24.5,8.5 24,18Z", fill=GREEN_L),
        path("M8.2,16 Q16,14 23.8,16 L24,18.5 Q16,16.5 8,18.5Z", fill=RED),
        path("M5.5,19.2 Q16,15.8 26.5,19.2 Q26,22.6 22.5,21.6 Q16,20 9.5,21.6 Q6,22.6 5.5,19.2Z", fill="#B8E39E"),
        circle(16, 12, 2, fill=GOLD),
    ])
    piece("piece_baron.svg", "#4B3A66", "#33264A", "#6A5A8C", [
        path("M10.5,7.5 L21.5,7.5 L20.8,20.5 L11.2,20.5Z", fill="#D6CCEA"),
        path("M11,16.5 L21,16.5 L20.85,20 L11.15,20Z", fill=SPORE),
        path("M6,21.5 Q16,18.6 26,21.5 Q25.5,24.2 21.5,23.4 Q16,22.3 10.5,23.4 Q6.5,24.2 6,21.5Z", fill="#D6CCEA"),
    ])
    piece("piece_assassin.svg", NIGHT, "#10142A", NIGHT2, [
        path("M16,7 C21.5,7 23.5,11 23.5,15.5 C23.5,21 20,25 16,25 C12,25 8.5,21 8.5,15.5 C8.5,11 10.5,7 16,7Z",
             fill="#F4F4F8"),
        path("M10.8,14.6 L14.6,15.8 L14.2,17 L10.9,16.2Z M21.2,14.6 L17.4,15.8 L17.8,17 L21.1,16.2Z", fill=NIGHT),
    ])
    piece("piece_king.svg", "#1E3D1C", "#12260F", KING, [
        path("M8,21 L7,10 L12,14 L16,7.5 L20,14 L25,10 L24,21Z", fill=GOLD, stroke=GOLD_D, stroke_width=0.8,
             stroke_linejoin="round"),
        rect(8, 20.5, 16, 3, fill=GOLD_D),
        circle(16, 16.5, 1.5, fill=RED),
    ])


def hint_disc():
    items = [circle(16, 16, 9.5, fill="#3D3F3E", stroke="#1E2120", stroke_width=1.5, opacity=0.85),
             path(crescent(16, 16, 8, 2.2, 2.2), fill="#6B6E6C", opacity=0.85)]
    save("hint_disc.svg", 32, 32, items)


def cursor_frame():
    items = [
        rect(2.5, 2.5, 40, 40, rx=4, fill="none", stroke=INK, stroke_width=5, stroke_linejoin="round"),
        rect(2.5, 2.5, 40, 40, rx=4, fill="none", stroke="#FFE45C", stroke_width=2.6, stroke_linejoin="round"),
    ]
    for sx, sy in [(1, 1), (-1, 1), (1, -1), (-1, -1)]:
        x0 = 2.5 if sx > 0 else 42.5
        y0 = 2.5 if sy > 0 else 42.5
        items.append(path(f"M{f(x0)},{f(y0 + sy * 11)} L{f(x0)},{f(y0)} L{f(x0 + sx * 11)},{f(y0)}",
                          fill="none", stroke="#FFFFFF", stroke_width=2.6, stroke_linecap="round",
                          stroke_linejoin="round"))
    save("cursor_frame.svg", 45, 45, items)


def turn_marker():
    # a disc, half light and half dark, with a round arrow: "whose turn"
    items = [
        circle(16, 16, 11, fill=GREEN_D),
        path("M8.22,23.78 A11,11 0 0 1 23.78,8.22Z", fill=YELLOW),
        circle(16, 16, 11, fill="none", **stroke(1.5)),
        path("M27.6,12 A12,12 0 0 1 19,27.6", fill="none", stroke="#FFFFFF", stroke_width=4.2, stroke_linecap="round"),
        path("M27.6,12 A12,12 0 0 1 19,27.6", fill="none", stroke=RED, stroke_width=2.2, stroke_linecap="round"),
        path("M20.5,24 L15.5,28.8 L22,30.8Z", fill=RED, stroke="#FFFFFF", stroke_width=1, stroke_linejoin="round"),
        path(star4(12.5, 12.5, 4.5), fill="#FFFFFF"),
    ]
    save("turn_marker.svg", 32, 32, items)


# ---------------------------------------------------------------- words

def word(letters, fill, ink_w, ring=None, ring_w=0, bold=2.2, shadow=(3, 4)):
    """letters: list of (char, x, y, size, rotate). Returns layered items: shadow, ink outline, ring, fill."""
    d = " ".join(glyph(*l) for l in letters)
    items = []
    if shadow:
        items.append(path(d, fill=INK, stroke=INK, stroke_width=ink_w + 2 * bold, stroke_linejoin="round",
                          transform=f"translate({shadow[0]},{shadow[1]})", opacity=0.45))
    items.append(path(d, fill=INK, stroke=INK, stroke_width=ink_w + 2 * bold, stroke_linejoin="round"))
    if ring:
        items.append(path(d, fill=ring, stroke=ring, stroke_width=ring_w + 2 * bold, stroke_linejoin="round"))
    items.append(path(d, fill=fill, stroke=fill, stroke_width=2 * bold, stroke_linejoin="round"))
    return items


def pass_notice():
    defs = [lin("ink", 0, 20, 0, 130, [(0, "#BFE8FF", 1), (1, "#4FA8E8", 1)])]
    items = word([("ぱ", 6, 12, 118, -9), ("す", 112, 22, 118, 8)], "url(#ink)", 11, "#FFFFFF", 5, bold=2.6)
    # sweat drops and a small puff: the comic "oops"
    for x, y, s, r in [(214, 20, 1.0, 25), (226, 44, 0.7, 35)]:
        items += at([path("M0,-9 C3,-3 6,1 6,4.5 C6,8 3.3,10 0,10 C-3.3,10 -6,8 -6,4.5 C-6,1 -3,-3 0,-9Z",
                          fill="#9ED9FF", **stroke(2)),
                     ellipse(-2, 4, 1.4, 2.4, fill="#FFFFFF")], x, y, s, r)
    save("pass_notice.svg", 237, 149, items, defs)


def win_picture():
    defs = [rad("burst", 138, 118, 135, [(0, "#FFF7B0", 1), (0.6, "#FFE45C", 0.85), (1, "#FFD84A", 0)])]
    rays = []
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.9
        rays += [(138 + 20 * math.cos(a0 - 0.25), 118 + 20 * math.sin(a0 - 0.25)),
                 (138 + 135 * math.cos(a0), 118 + 135 * math.sin(a0)),
                 (138 + 135 * math.cos(a1), 118 + 135 * math.sin(a1))]
    items = [el("polygon", points=pts(rays), fill="url(#burst)")]
    items += at(hero(cape="fly", eyes="happy", mouth="open"), 42, 6, 2.95)
    for x, y, r in [(34, 58, 10), (244, 40, 8), (252, 120, 6), (22, 132, 6)]:
        items.append(path(star4(x, y, r), fill="#FFFFFF", **stroke(2)))
    items += word([("か", 0, 170, 86, -8), ("～", 62, 182, 70, 0), ("ち", 128, 172, 86, 8), ("～", 200, 184, 70, 0)],
                  RED, 10, "#FFFFFF", 5, bold=2.4)
    save("win_picture.svg", 277, 274, items, defs)


# ---------------------------------------------------------------- fight banner

def sword(sw):
    """A sword pointing up, its grip end at (0,0), length about 58."""
    return [
        path("M-2.6,-10 L-2.6,-50 L0,-57 L2.6,-50 L2.6,-10Z", fill="#E8EDF3", **stroke(sw)),
        path("M0,-12 L0,-52", fill="none", stroke="#A9B4C2", stroke_width=1.2),
        path("M-9,-10 L9,-10", fill="none", **stroke(sw + 4)),
        path("M-9,-10 L9,-10", fill="none", stroke=GOLD, stroke_width=4, stroke_linecap="round"),
        path("M0,-9 L0,1", fill="none", **stroke(sw + 3.4)),
        path("M0,-9 L0,1", fill="none", stroke=WOOD, stroke_width=3.4, stroke_linecap="round"),
        circle(0, 3, 3, fill=GOLD, **stroke(sw * 0.8)),
    ]


def fight_banner():
    outer, inner = [], []
    n = 18
    for i in range(2 * n):
        a = math.pi * i / n
        ro, ri = (1.0, 0.68) if i % 2 == 0 else (0.7, 0.5)
        outer.append((100 + 98 * ro * math.cos(a), 30 + 29 * ro * math.sin(a)))
        inner.append((100 + 98 * ri * math.cos(a), 30 + 29 * ri * math.sin(a)))
    items = [
        el("polygon", points=pts(outer), fill=RED, **stroke(2)),
        el("polygon", points=pts(inner), fill="#FFB13B"),
        ellipse(100, 30, 34, 12, fill="#FFF7B0"),
    ]
    for side in (-1, 1):
        ang = 40 * side
        gx = 100 - side * 0.64 * 27
        items += at(sword(1.8), gx, 30 + 0.77 * 27, 0.95, ang)
    for x, y, r in [(100, 11, 5.5), (56, 24, 3.5), (144, 24, 3.5)]:
        items.append(path(star4(x, y, r), fill="#FFFFFF", **stroke(1.2)))
    save("fight_banner.svg", 200, 60, items)


# ---------------------------------------------------------------- pointers

def caption_pointer(name, lift):
    tip = 25 - lift
    items = [
        path(f"M7,{tip - 13} L25,{tip - 13} L16,{tip}Z", fill="#FFFFFF", stroke=INK, stroke_width=2,
             stroke_linejoin="round"),
        rect(5, 25, 22, 4, rx=1.5, fill="#FFFFFF", stroke=INK, stroke_width=2),
    ]
    save(name, 32, 32, items)


def command_pointer():
    # a pointing hand, fingertip at the top left (hot spot about 5,1)
    d = ("M4,1.5 Q5.5,0.5 7,1.5 L7,6.5 L8,6.3 Q9.2,5.6 10,6.6 L10.2,6.8 Q11.4,6.2 12.2,7.3 "
         "Q13.6,6.9 14.4,8.2 L14.5,11.5 Q14.2,14.5 11.5,14.5 L7,14.5 Q5.2,14.3 4.3,12.8 L1.3,8.8 "
         "Q0.8,7.6 2,7.2 Q3,7 4,8.2Z")
    items = [path(d, fill="#FFFFFF", stroke="#000000", stroke_width=1, stroke_linejoin="round"),
             path("M8,6.3 L8,9.5 M10.2,6.8 L10.2,9.5 M12.2,7.3 L12.2,9.8", fill="none", stroke="#000000",
                  stroke_width=0.8, stroke_linecap="round")]
    save("command_pointer.svg", 16, 16, items)


# ---------------------------------------------------------------- game over, about, icon

def gameover():
    save("gameover_hero_standing.svg", 32, 32, at(hero(sw=2.4), 0, 0, 0.5))
    fallen = hero(sw=2.4, eyes="cross", mouth="wavy", with_star=False, highlight=False)
    items = group(fallen, "translate(13,20.5) rotate(-90) scale(0.46) translate(-32,-36)")
    items += at([path(star4(0, 0, 6), fill=FLASH, **stroke(1.8))], 27, 27, 0.5, 20)
    save("gameover_hero_fallen.svg", 32, 32, items)


def about():
    items = at(hero(eyes="happy"), 4, 2, 0.86)
    items += at(disc(16, 16, 14, YELLOW, YELLOW_SHADE, "#FFF0A8", 1.5) +
                [path(star4(16, 16, 8.5, 0.24), fill="#FFFFFF", stroke="#C9701E", stroke_width=1.2,
                      stroke_linejoin="round")], 37, 37, 0.8)
    save("about_large.svg", 64, 64, items)
    small = (disc(12, 13, 10.5, GREEN_D, "#1F3D1C", GREEN, 1.2) +
             disc(20, 19, 10.5, YELLOW, YELLOW_SHADE, "#FFF0A8", 1.2) +
             [path(star4(20, 19, 6.2, 0.24), fill="#FFFFFF", stroke="#C9701E", stroke_width=1,
                   stroke_linejoin="round")])
    save("about_small.svg", 32, 32, small)


def app_icon():
    defs = [rad("felt", 90, 70, 230, [(0, "#3C9A63", 1), (1, "#1F5E3A", 1)]),
            rad("halo", 128, 112, 110, [(0, "#FFF7B0", 0.75), (1, "#FFF7B0", 0)])]
    items = [rect(8, 8, 240, 240, rx=44, fill="url(#felt)", **stroke(8))]
    for p in (88, 168):
        items.append(path(f"M{p},12 L{p},244 M12,{p} L244,{p}", fill="none", stroke=GRID, stroke_width=5))
    items.append(circle(128, 112, 110, fill="url(#halo)"))
    items += at(hero(sw=2.2), 22, 6, 3.3)
    items += at(disc(16, 16, 14, YELLOW, YELLOW_SHADE, "#FFF0A8", 1.5) +
                [path(star4(16, 16, 8.5, 0.24), fill="#FFFFFF", stroke="#C9701E", stroke_width=1.2,
                      stroke_linejoin="round")], 150, 150, 2.8)
    items.append(rect(8, 8, 240, 240, rx=44, fill="none", **stroke(8)))
    save("app_icon.svg", 256, 256, items, defs)


def main():
    board()
    count_plate("count_plate_hero.svg", YELLOW, YELLOW_SHADE, "#FFF0A8", RED_SHADE, "#A8283A", plate_emblem_hero())
    count_plate("count_plate_mould.svg", GREEN_L, GREEN, "#A8DB8C", "#1F3D1C", "#2F5A2A", plate_emblem_mould())
    portrait_hero(); portrait_captain(); portrait_baron(); portrait_assassin(); portrait_king()
    pieces(); hint_disc(); cursor_frame(); turn_marker()
    pass_notice(); win_picture(); fight_banner()
    caption_pointer("caption_pointer_1.svg", 0); caption_pointer("caption_pointer_2.svg", 9)
    command_pointer(); gameover(); about(); app_icon()


if __name__ == "__main__":
    main()
