#!/usr/bin/env python3
"""Draws the sixteen story pictures of the game as SVG files.

Usage: make_story.py OUTPUT_DIR
Writes the pictures and story.list into OUTPUT_DIR. Deterministic: the same output every run.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svglib import (OUT, Svg, path, circle, ellipse, rect, poly, line, g, n, place, star4,  # noqa: E402
                    fuzzy_path, half_fuzzy_path)
from characters import (HERO, BROTHER, BARON, ASSASSIN, silhouette, hero_front,  # noqa: E402
                        hero_back, hero_side, brother_lying, mask_broken, mould_small, soldier_cap,
                        dizzy, baron, top_hat, king, crown, KING_BLOB, assassin)


# ---------------------------------------------------------------- scenery helpers

def sky(svg, gid, w, h, stops, y2=None):
    fill = svg.lin(gid, stops, 0, 0, 0, y2 if y2 is not None else h, user=True)
    return rect(0, 0, w, h, fill=fill)


def cloud(x, y, w, fill, under=None, seed=1):
    """A flat, friendly cloud made of overlapping round puffs (no outline, far away)."""
    rnd = random.Random(seed)
    s = []
    h = w * 0.28
    if under:
        s.append(ellipse(x + w * 0.02, y + h * 0.28, w * 0.5, h * 0.42, fill=under))
    s.append(ellipse(x, y + h * 0.12, w * 0.5, h * 0.38, fill=fill))
    k = 4
    for i in range(k):
        cx = x - w * 0.32 + i * w * 0.64 / (k - 1)
        r = h * (0.55 + 0.35 * math.sin(math.pi * (i + 0.5) / k)) * rnd.uniform(0.85, 1.05)
        s.append(circle(cx, y + h * 0.2 - r * 0.5, r, fill=fill))
    return ''.join(s)


def band_cloud(x, y, w, h, fill, opacity=None):
    d = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        n(x - w / 2), n(y), n(x - w / 3), n(y - h), n(x + w / 6), n(y - h * 1.2), n(x + w / 2), n(y),
        n(x + w / 4), n(y + h * 0.5), n(x - w / 4), n(y + h * 0.4), n(x - w / 2), n(y))
    return path(d, fill=fill, opacity=opacity)


def hill(points_top, bottom, fill, stroke=None, sw=2):
    """Smooth hill through the given top points, closed down to `bottom`."""
    p = points_top
    d = 'M%s,%s' % (n(p[0][0]), n(bottom))
    d += ' L%s,%s' % (n(p[0][0]), n(p[0][1]))
    for i in range(1, len(p)):
        x0, y0 = p[i - 1]
        x1, y1 = p[i]
        d += ' C%s,%s %s,%s %s,%s' % (n(x0 + (x1 - x0) / 2), n(y0), n(x0 + (x1 - x0) / 2), n(y1), n(x1), n(y1))
    d += ' L%s,%s Z' % (n(p[-1][0]), n(bottom))
    out = path(d, fill=fill)
    if stroke:
        top = 'M%s,%s' % (n(p[0][0]), n(p[0][1]))
        for i in range(1, len(p)):
            x0, y0 = p[i - 1]
            x1, y1 = p[i]
            top += ' C%s,%s %s,%s %s,%s' % (n(x0 + (x1 - x0) / 2), n(y0), n(x0 + (x1 - x0) / 2), n(y1),
                                            n(x1), n(y1))
        out += path(top, stroke=stroke, sw=sw)
    return out


def bolt(x0, y0, x1, y1, seed, width=7, steps=7, glow='#FFF7B0', core='#FFFFFF', branch=True, edge=None):
    rnd = random.Random(seed)
    p = [(x0, y0)]
    for i in range(1, steps):
        t = i / steps
        p.append((x0 + (x1 - x0) * t + rnd.uniform(-26, 26), y0 + (y1 - y0) * t + rnd.uniform(-8, 8)))
    p.append((x1, y1))
    d = 'M' + ' L'.join('%s,%s' % (n(x), n(y)) for x, y in p)
    s = [path(d, stroke=glow, sw=width * 4, opacity='0.35'),
         path(d, stroke=edge or glow, sw=width * 2)]
    if branch:
        bx, by = p[steps // 2]
        bd = 'M%s,%s L%s,%s L%s,%s L%s,%s' % (n(bx), n(by), n(bx + 30), n(by + 22), n(bx + 22), n(by + 38),
                                             n(bx + 48), n(by + 70))
        s.append(path(bd, stroke=edge or glow, sw=width * 1.2))
        s.append(path(bd, stroke=core, sw=width * 0.5))
    s.append(path(d, stroke=core, sw=width))
    return ''.join(s)


def road(centre, fill, edge, light):
    """A path over the ground seen in perspective: (x, y, width) points from near to far."""
    def smooth(pts):
        d = ' L%s,%s' % (n(pts[0][0]), n(pts[0][1]))
        for i in range(1, len(pts) - 1):
            mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
            d += ' Q%s,%s %s,%s' % (n(pts[i][0]), n(pts[i][1]), n(mx), n(my))
        return d + ' L%s,%s' % (n(pts[-1][0]), n(pts[-1][1]))
    left = [(x - w / 2, y) for x, y, w in centre]
    right = [(x + w / 2, y) for x, y, w in centre][::-1]
    d = 'M' + smooth(left)[2:] + smooth(right) + ' Z'
    mid = [(x - w * 0.12, y) for x, y, w in centre]
    return ''.join([path(d, fill=fill), path('M' + smooth(mid)[2:], stroke=light, sw=3),
                    path('M' + smooth(left)[2:], stroke=edge, sw=1.6),
                    path('M' + smooth(right)[2:], stroke=edge, sw=1.6)])


def rain(w, h, seed, colour, count=150, length=26, opacity='0.5', sw=1.6):
    rnd = random.Random(seed)
    d = []
    for _ in range(count):
        x = rnd.uniform(-20, w + 10)
        y = rnd.uniform(-20, h)
        ln = length * rnd.uniform(0.6, 1.2)
        d.append('M%s,%s l%s,%s' % (n(x), n(y), n(-ln * 0.25), n(ln)))
    return path(' '.join(d), stroke=colour, sw=sw, opacity=opacity)


def flower(x, y, r, petal, centre='#FFD84A', stem='#4E8A3A', sw=1.2, stem_len=None, outline=True):
    s = []
    if stem_len:
        s.append(path('M%s,%s q%s,%s 0,%s' % (n(x), n(y), n(-r * 0.4), n(stem_len / 2), n(stem_len)),
                      stroke=stem, sw=max(1.2, r * 0.35)))
        s.append(ellipse(x + r * 0.9, y + stem_len * 0.6, r * 0.7, r * 0.3, fill=stem,
                         transform='rotate(-30 %s %s)' % (n(x + r * 0.9), n(y + stem_len * 0.6))))
    st = dict(stroke=OUT, sw=sw) if outline else {}
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s.append(circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.48, fill=petal, **st))
    s.append(circle(x, y, r * 0.38, fill=centre, **st))
    return ''.join(s)


def tuft(x, y, s, fill, stroke=None, sw=1.5):
    d = 'M%s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%s Z' % (
        n(x - 8 * s), n(y), n(-1 * s), n(-8 * s), n(-4 * s), n(-14 * s), n(5 * s), n(4 * s), n(6 * s), n(9 * s),
        n(2 * s), n(-9 * s), n(6 * s), n(-16 * s), n(0), n(9 * s), n(4 * s), n(14 * s))
    return path(d, fill=fill, stroke=stroke, sw=sw)


def spores(svg, seed, count, box, colours, glow_colour=None, rmin=1.5, rmax=4.5, avoid=None):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    s = []
    gl = svg.glow('sporeGlow%s' % glow_colour.strip('#'), glow_colour, 0.55) if glow_colour else None
    for i in range(count):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        r = rnd.uniform(rmin, rmax)
        c = colours[i % len(colours)]
        if gl and r > (rmin + rmax) / 2:
            s.append(circle(x, y, r * 3.2, fill=gl))
        s.append(circle(x, y, r, fill=c))
        if r > 3:
            s.append(circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill='#FFFFFF', opacity='0.5'))
    return ''.join(s)


def arch_window(x, y, w, h, fill):
    return path('M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z' % (
        n(x), n(y + h), n(x), n(y + w / 2), n(w / 2), n(w / 2), n(x + w), n(y + w / 2), n(x + w), n(y + h)),
        fill=fill)


def shadow(x, y, rx, ry, colour='#000000', opacity='0.25'):
    return ellipse(x, y, rx, ry, fill=colour, opacity=opacity)


# ---------------------------------------------------------------- the castle, by night and by lightning

CASTLE_NIGHT = dict(rock='#4A4F6A', rockS='#2E3A6E', rockH='#62688A', wall='#5E6386', wallS='#3C4268',
                    roof='#2F5A2A', roofS='#1E3D1B', drip='#4E8A3A', window='#DDF58A', door='#0E1226',
                    fg='#0D1126', fg2='#171D3A', cloud='#2A3566', cloudH='#3C4880', spore=('#8E6BB8', '#7BBF5A'),
                    sporeGlow='#B89BE0', pennant='#8E6BB8', out=OUT, tree='#0D1126')
CASTLE_FLASH = dict(rock='#2E3A6E', rockS='#1B2140', rockH='#4A4F6A', wall='#3C4268', wallS='#252B52',
                    roof='#1E3D1B', roofS='#12260F', drip='#2F5A2A', window='#FFFFFF', door='#0B0E1E',
                    fg='#0D1126', fg2='#141A33', cloud='#E2D690', cloudH='#FFFFFF', spore=('#4A3070', '#2F5A2A'),
                    sporeGlow=None, pennant='#4A3070', out='#1B1420', tree='#0D1126')


def roof(cx, yb, half, h, c, sw, drips=5, seed=1):
    rnd = random.Random(seed)
    x1, x2 = cx - half - 4, cx + half + 4
    d = 'M%s,%s L%s,%s L%s,%s' % (n(x1), n(yb), n(cx), n(yb - h), n(x2), n(yb))
    seg = (x2 - x1) / drips
    for i in range(drips):
        xa = x2 - i * seg
        xb = xa - seg
        dl = rnd.uniform(5, 12)
        d += ' C%s,%s %s,%s %s,%s' % (n(xa - seg * 0.1), n(yb + dl * 1.4), n(xb + seg * 0.6), n(yb + dl * 1.4),
                                      n(xa - seg * 0.5), n(yb + 2))
        d += ' Q%s,%s %s,%s' % (n(xb + seg * 0.2), n(yb - 1), n(xb), n(yb))
    d += ' Z'
    s = [path(d, fill=c['roof'], stroke=c['out'], sw=sw),
         path('M%s,%s L%s,%s L%s,%s Z' % (n(cx + 2), n(yb - h + 8), n(x2 - 3), n(yb - 1), n(cx + half * 0.25),
                                          n(yb)), fill=c['roofS']),
         path('M%s,%s L%s,%s' % (n(cx - 3), n(yb - h + 14), n(cx - half * 0.45), n(yb - 6)), stroke=c['drip'],
              sw=sw * 1.3),
         path(d, stroke=c['out'], sw=sw)]
    return ''.join(s)


def tower(x, y, w, h, c, sw, windows=(), crenel=False):
    s = [rect(x, y, w, h, fill=c['wall']),
         rect(x + w * 0.64, y, w * 0.36, h, fill=c['wallS'])]
    for wx, wy, ww, wh in windows:
        s.append(arch_window(x + wx, y + wy, ww, wh, c['window']))
    s.append(rect(x, y, w, h, stroke=c['out'], sw=sw))
    # stone courses
    for yy in range(int(y + 18), int(y + h - 4), 22):
        s.append(line(x + 3, yy, x + w * 0.6, yy, stroke=c['wallS'], sw=1.2))
    return ''.join(s)


def castle(c, sw=2.2):
    s = []
    # curtain wall with battlements and gate
    s.append(tower(222, 238, 160, 70, c, sw))
    for i in range(8):
        x = 224 + i * 20
        s.append(rect(x, 226, 12, 14, fill=c['wall'] if i < 6 else c['wallS'], stroke=c['out'], sw=sw))
    s.append(path('M282,308 L282,280 A20,20 0 0 1 322,280 L322,308 Z', fill=c['door'], stroke=c['out'], sw=sw))
    s.append(path('M288,308 L288,282 M302,308 L302,262 M316,308 L316,282', stroke=c['wallS'], sw=1.6))
    # side towers
    s.append(tower(206, 188, 40, 122, c, sw, windows=((13, 26, 14, 22), (13, 70, 14, 20))))
    s.append(roof(226, 190, 24, 62, c, sw, drips=4, seed=3))
    s.append(tower(356, 168, 42, 142, c, sw, windows=((14, 24, 14, 22), (14, 74, 14, 20))))
    s.append(roof(377, 170, 25, 74, c, sw, drips=4, seed=4))
    # keep
    s.append(tower(272, 118, 58, 124, c, sw, windows=((10, 24, 14, 24), (34, 24, 14, 24), (22, 76, 14, 22))))
    s.append(roof(301, 120, 34, 80, c, sw, drips=5, seed=5))
    # pennant
    s.append(line(301, 40, 301, 14, stroke=c['out'], sw=sw))
    s.append(path('M302,15 C312,12 320,20 334,16 C326,22 322,26 314,26 C310,25 306,23 302,25 Z', fill=c['pennant'],
                  stroke=c['out'], sw=sw * 0.8))
    # mould creeping over the walls
    s.append(path(fuzzy_path(240, 306, 26, 9, 9, 0.12, 21), fill=c['drip'], stroke=c['out'], sw=sw * 0.8))
    s.append(path(fuzzy_path(372, 304, 30, 10, 10, 0.12, 22), fill=c['drip'], stroke=c['out'], sw=sw * 0.8))
    s.append(path(fuzzy_path(330, 242, 16, 6, 8, 0.12, 23), fill=c['drip'], stroke=c['out'], sw=sw * 0.8))
    return ''.join(s)


def crag(c, sw=2.2):
    outline = [(108, 600), (138, 520), (160, 470), (170, 430), (186, 392), (194, 352), (206, 322), (218, 306),
               (300, 300), (388, 304), (404, 318), (412, 348), (426, 380), (434, 420), (452, 462), (470, 510),
               (500, 600)]
    s = [poly(outline, fill=c['rock'], stroke=c['out'], sw=sw),
         poly([(300, 302), (388, 304), (404, 318), (412, 348), (426, 380), (434, 420), (452, 462), (470, 510),
               (500, 600), (360, 600), (372, 520), (350, 440), (362, 380), (330, 330)], fill=c['rockS']),
         poly([(218, 306), (256, 304), (236, 340), (226, 392), (208, 440), (196, 500), (170, 470), (186, 392),
               (194, 352), (206, 322)], fill=c['rockH']),
         path('M250,340 L270,372 L262,410 M330,350 L318,400 L332,450 M220,450 L240,490', stroke=c['out'],
              sw=sw * 0.8),
         poly(outline, stroke=c['out'], sw=sw)]
    # mould growing down the rock
    for x, y, rx, ry, sd in ((214, 318, 22, 10, 31), (392, 318, 20, 9, 32), (190, 420, 14, 9, 33),
                             (428, 410, 14, 10, 34), (300, 306, 60, 8, 35)):
        s.append(path(fuzzy_path(x, y, rx, ry, 10, 0.12, sd), fill=c['drip'], stroke=c['out'], sw=sw * 0.8))
    return ''.join(s)


def castle_far(c, x, y, s, sw_px=1.3):
    """The same castle and crag, scaled down for a horizon: the gate's foot lands on (x, y).

    The outline is widened so it stays about `sw_px` pixels at the small size."""
    sw = sw_px / s
    return place(g([crag(c, sw), castle(c, sw)], transform='translate(-302,-308)'), x, y, s)


def dead_tree(x, y, s, colour):
    d = ('M0,0 L-4,-30 L-16,-52 M-4,-30 L2,-58 L-6,-80 M2,-58 L14,-72 M-10,-42 L-22,-44 '
         'M1,-45 L12,-50')
    return g(path(d, stroke=colour, sw=6), transform='translate(%s,%s) scale(%s,%s)' % (n(x), n(y), n(s), n(abs(s))))


def bat(x, y, s, colour):
    d = ('M0,0 C-4,-4 -10,-6 -16,-4 C-13,-2 -12,1 -13,3 C-9,1 -5,2 -3,4 L0,2 L3,4 C5,2 9,1 13,3 '
         'C12,1 13,-2 16,-4 C10,-6 4,-4 0,0 Z')
    return path(d, fill=colour, transform='translate(%s,%s) scale(%s)' % (n(x), n(y), n(s)))


def picture_castle(flash):
    c = CASTLE_FLASH if flash else CASTLE_NIGHT
    sw = 2.2
    svg = Svg(600, 600)
    if flash:
        svg.add(sky(svg, 'sky', 600, 600, [(0, '#FFF7B0'), (0.5, '#FFF2A0'), (1, '#E8D070')], 520))
    else:
        svg.add(sky(svg, 'sky', 600, 600, [(0, '#121733'), (0.5, '#2E3A6E'), (1, '#5B4E82')], 520))
        moon_glow = svg.glow('moonGlow', '#F4EFC8', 0.45, 0.15)
        svg.add(circle(128, 112, 130, fill=moon_glow),
                circle(128, 112, 56, fill='#F4EFC8'),
                circle(110, 98, 11, fill='#E2DCB0'), circle(144, 132, 8, fill='#E2DCB0'),
                circle(150, 90, 5, fill='#E2DCB0'))
        rnd = random.Random(5)
        for _ in range(40):
            x, y = rnd.uniform(10, 590), rnd.uniform(10, 300)
            if (x - 128) ** 2 + (y - 112) ** 2 < 90 ** 2 or 190 < x < 410:
                continue
            svg.add(path(star4(x, y, rnd.uniform(1.5, 3.2)), fill='#FFF7B0', opacity='0.8'))
    # clouds behind the castle
    svg.add(band_cloud(120, 150, 260, 28, c['cloud']), band_cloud(520, 230, 220, 22, c['cloud']),
            band_cloud(90, 268, 200, 18, c['cloudH'] if flash else c['cloud']),
            band_cloud(480, 60, 240, 20, c['cloud']))
    if flash:
        svg.add(bolt(520, -10, 478, 420, seed=8, width=7, glow='#FFFFFF', edge='#B89BE0'),
                bolt(110, -10, 150, 300, seed=3, width=3.5, branch=False, glow='#FFFFFF', edge='#B89BE0'))
    # far ridge
    svg.add(hill([(-10, 430), (80, 405), (170, 420), (300, 400), (430, 420), (520, 398), (610, 425)], 600,
                 c['fg2']))
    svg.add(crag(c), castle(c))
    if not flash:
        wg = svg.glow('winGlow', '#DDF58A', 0.45)
        for x, y in ((226, 226), (226, 268), (377, 204), (377, 252), (289, 154), (313, 154), (301, 204)):
            svg.add(circle(x, y, 20, fill=wg))
    # bats
    for x, y, s in ((150, 210, 1.2), (176, 190, 0.9), (520, 300, 1.0), (470, 120, 1.1)):
        svg.add(bat(x, y, s, '#1B1420' if flash else '#0D1126'))
    # spores streaming up from the castle
    rnd = random.Random(12)
    sp = []
    for i in range(70):
        t = rnd.random()
        x = 300 + (rnd.uniform(-200, 260)) * (0.35 + t)
        y = 300 - t * 280 + rnd.uniform(-40, 40)
        x += 40 * math.sin(y / 40 + i)
        if not (8 < x < 592 and 20 < y < 470):
            continue
        if 200 < x < 400 and 110 < y < 310:
            continue
        sp.append((x, y, rnd.uniform(2, 6.5) if i % 3 else rnd.uniform(1.5, 3), c['spore'][i % 2]))
    gl = svg.glow('sporeGlow', c['sporeGlow'], 0.5) if c['sporeGlow'] else None
    for x, y, r, col in sp:
        if gl and r > 3.2:
            svg.add(circle(x, y, r * 3.2, fill=gl))
        svg.add(circle(x, y, r, fill=col))
        if r > 3.2 and not flash:
            svg.add(circle(x - r * 0.35, y - r * 0.35, r * 0.32, fill='#FFFFFF', opacity='0.55'))
    # foreground: a calm dark strip for the caption
    svg.add(hill([(-10, 470), (90, 452), (200, 474), (320, 488), (460, 470), (610, 456)], 600, c['fg']))
    svg.add(dead_tree(60, 470, 1.1, c['tree']), dead_tree(548, 466, -0.9, c['tree']))
    svg.add(tuft(150, 468, 1.0, c['fg']), tuft(430, 476, 0.9, c['fg']))
    # far below the castle, a small hero has stood up and looks at it: the spark of step 4
    if flash:
        # a dark shape against the glare, drawn like the castle in the same light
        hp = dict(silhouette(c['rock'], HERO), star='#FFFFFF', out=c['out'])
        glow = None
    else:
        hp = HERO
        glow = svg.glow('starGlow', '#FFF7B0', 0.9, 0.4)
    svg.add(place(hero_back(hp, cape='fly', star_glow=glow), 110, 430, 0.9))
    return svg


# ---------------------------------------------------------------- the hero's rise

def picture_dawn_hill():
    svg = Svg(645, 483)
    svg.add(sky(svg, 'sky', 645, 483, [(0, '#2E3A6E'), (0.33, '#6B4A9A'), (0.6, '#D9789A'), (0.82, '#FFB36B'),
                                         (1, '#FFE08A')], 330))
    sun_glow = svg.glow('sunGlow', '#FFF3C4', 0.85, 0.3)
    svg.add(circle(420, 318, 170, fill=sun_glow), circle(420, 318, 44, fill='#FFF3C4'))
    svg.add(band_cloud(130, 120, 240, 20, '#8A5A9E'), band_cloud(470, 170, 280, 18, '#B0628E'),
            band_cloud(200, 210, 220, 12, '#E88A8A'), band_cloud(540, 80, 200, 16, '#5E4A8A'))
    # far mouldy lands, the castle small on the horizon
    svg.add(hill([(-10, 318), (90, 300), (200, 312), (300, 304), (420, 316), (520, 298), (655, 312)], 483,
                 '#8E6A96'))
    cs = '#4E3A6A'
    svg.add(g([rect(520, 262, 30, 38, fill=cs), rect(512, 250, 10, 50, fill=cs), rect(546, 244, 10, 56, fill=cs),
               poly([(509, 252), (517, 232), (525, 252)], fill=cs), poly([(543, 246), (551, 222), (559, 246)], fill=cs),
               rect(528, 236, 14, 30, fill=cs), poly([(525, 238), (535, 210), (545, 238)], fill=cs)],
              transform='translate(196,134) scale(0.6)'))
    svg.add(hill([(-10, 350), (80, 330), (200, 344), (320, 334), (460, 346), (560, 326), (655, 340)], 483,
                 '#5E4A72'))
    # mould fuzz on the middle distance
    rnd = random.Random(4)
    for _ in range(16):
        x = rnd.uniform(0, 640)
        svg.add(path(fuzzy_path(x, rnd.uniform(342, 356), rnd.uniform(10, 22), 6, 8, 0.14, rnd.randint(1, 99)),
                     fill='#4E4066'))
    # the near hill, lit on its rim by the rising sun
    top = [(-10, 410), (110, 372), (250, 352), (380, 372), (520, 420), (655, 446)]
    svg.add(hill(top, 483, '#2F4A3A', stroke='#FFB36B', sw=3))
    svg.add(hill([(-10, 440), (120, 420), (260, 406), (420, 430), (655, 470)], 483, '#26402F'))
    for x, y, s in ((60, 392, 1.2), (150, 366, 1.0), (350, 366, 1.0), (450, 396, 1.3), (600, 440, 1.1)):
        svg.add(tuft(x, y + 4, s, '#2F4A3A', stroke='#FFB36B', sw=1.5))
    svg.add(shadow(250, 354, 36, 5, '#1B2140', '0.45'))
    glow = svg.glow('starGlow', '#FFF7B0', 0.9)
    svg.add(place(hero_back(cape='fly', star_glow=glow), 250, 314, 1.7))
    return svg


def burst(svg, cx, cy, count, colour, opacity, r=900):
    s = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count
        s.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                       (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill=colour))
    return g(s, opacity=opacity)


def picture_hero_name():
    svg = Svg(645, 483)
    bg = svg.rad('bgBurst', [(0, '#6A7FD0'), (0.5, '#3A4A96'), (1, '#1B2140')], cx=0.47, cy=0.45, r=0.75)
    svg.add(rect(0, 0, 645, 483, fill=bg))
    svg.add(burst(svg, 300, 200, 18, '#FFFFFF', '0.08'))
    halo = svg.glow('halo', '#FFF7B0', 0.75, 0.3)
    svg.add(circle(300, 200, 230, fill=halo))
    rnd = random.Random(9)
    for _ in range(26):
        x, y = rnd.uniform(20, 590), rnd.uniform(20, 440)
        if (x - 300) ** 2 + (y - 220) ** 2 < 200 ** 2:
            continue
        svg.add(path(star4(x, y, rnd.uniform(3, 8)), fill='#FFF7B0', opacity='0.85'))
    # rocky peak he stands on
    svg.add(path('M120,483 C150,440 190,410 236,398 L380,396 C420,404 470,440 500,483 Z', fill='#4A4F6A',
                 stroke=OUT, sw=4),
            path('M330,398 L380,396 C420,404 470,440 500,483 L400,483 C390,450 360,420 330,398 Z', fill='#2E3A6E'),
            path('M236,398 L290,398 C262,414 240,440 226,483 L150,483 C170,450 200,418 236,398 Z', fill='#62688A'),
            path('M120,483 C150,440 190,410 236,398 L380,396 C420,404 470,440 500,483', stroke=OUT, sw=4))
    svg.add(shadow(300, 396, 70, 7, '#1B2140', '0.4'))
    glow = svg.glow('starGlow', '#FFF7B0', 1.0, 0.5)
    hero = hero_front(mood='determined', cape='fly', star_glow=glow)
    svg.add(place(path(star4(0, -31, 20, 0.1), fill='#FFFFFF', opacity='0.85'), 300, 334, 3.0))
    svg.add(place(hero, 300, 334, 3.0))
    # wind streaks
    for x, y, w in ((40, 150, 110), (60, 300, 80), (500, 120, 70), (520, 330, 60), (20, 230, 60)):
        svg.add(line(x, y, x + w, y - 6, stroke='#FFFFFF', sw=3, opacity='0.45'))
    return svg


def day_sky(svg, w, h, horizon=330):
    return sky(svg, 'daySky', w, h, [(0, '#7F97E0'), (0.6, '#B8C4FA'), (1, '#E6E8FF')], horizon)


def baron_rising(svg, x, y, s):
    """The baron as a huge shadow coming up over the horizon, body centre at (x, y), scale s.

    Flat purple-grey, rim-lit on the upper left, with what still reads from afar: the top hat,
    the curled moustache, a narrowed eye and the monocle catching the light."""
    rim = silhouette('#A79CBA', BARON)
    body = silhouette('#6E6387', BARON)
    parts = [place(baron(rim, sw=2, glint=False), x - 2.2 * s, y - 2.2 * s, s),
             place(baron(body, sw=2, glint=False), x, y, s)]
    t = ('M0,5 C-5,2 -12,3 -17,7 C-21,10 -27,9 -27.5,4.5 C-28,1 -24.5,-0.5 -23,2 C-25,3.4 -23.5,6.4 -20.5,5.3 '
         'C-14,2.2 -7,1.8 0,9 Z')
    # the hat's band and brim in a deeper tone, so the shape reads as a top hat
    hat = g([path('M-16,0 L-15.3,-10 C-5,-12 5,-12 15.3,-10 L16,0 Z', fill='#574C6E'),
             path('M-27,1 C-24,-3 -12,-3 0,-3 C12,-3 24,-3 27,1 C22,5 10,6 0,6 C-10,6 -22,5 -27,1 Z',
                  fill='#4A4058'),
             path('M-11,-34 L-12,-14', stroke='#8D82A3', sw=3.2)])
    parts.append(place(place(hat, -2, -31, 1, rot=-6), x, y, s))
    parts.append(place(g([path(t, fill='#4A4058', stroke='#3B2A1A', sw=1.4),
                          path(t, fill='#4A4058', stroke='#3B2A1A', sw=1.4, transform='scale(-1,1)'),
                          path('M-19,-9 Q-13,-12.5 -7,-9 Q-13,-6.5 -19,-9 Z', fill='#F2E6FF'),
                          path('M-20,-15 Q-13,-19 -6,-15.5', stroke='#4A4058', sw=2.4),
                          path('M7,-17 Q13,-20 19,-16', stroke='#4A4058', sw=2.4),
                          path('M9,-8 Q13,-10.5 17,-8 Q13,-5.5 9,-8 Z', fill='#F2E6FF')]), x, y, s))
    mx, my, r = x + 13 * s, y - 6 * s, 8.5 * s
    gl = svg.glow('glint', '#FFF7B0', 0.95, 0.35)
    parts += [circle(mx, my, r, stroke=OUT, sw=2 * s * 1.2),
              circle(mx, my, r, stroke='#E3B341', sw=1.1 * s),
              path('M%s,%s C%s,%s %s,%s %s,%s' % (n(mx + 8 * s), n(my + 3 * s), n(mx + 13 * s), n(my + 12 * s),
                                                   n(mx + 11 * s), n(my + 22 * s), n(mx + 17 * s), n(my + 30 * s)),
                   stroke='#C8922A', sw=0.8 * s),
              circle(mx - 0.45 * r, my - 0.45 * r, 3.4 * s, fill=gl),
              path(star4(mx - 0.45 * r, my - 0.45 * r, 2.2 * s, 0.16), fill='#FFFFFF')]
    return ''.join(parts)


def picture_beaten_moulds():
    """Victory over the mould army (step 9), with the baron already rising on the horizon (step 11)."""
    svg = Svg(645, 483)
    svg.add(day_sky(svg, 645, 483))
    # the sky darkens toward the baron's side
    gloom = svg.lin('gloom', [(0, '#3A2E62', 0), (0.45, '#3A2E62', 0), (1, '#3A2E62', 0.55)], 0, 0, 645, 0,
                    user=True)
    svg.add(rect(0, 0, 645, 483, fill=gloom))
    svg.add(cloud(120, 90, 150, '#FFFFFF', '#D6DCF8', 1))
    bx, by, bs = 478, 236, 2.25
    halo = svg.glow('baronHalo', '#8E6BB8', 0.6, 0.3)
    svg.add(ellipse(bx, by - 20, 200, 170, fill=halo))
    svg.add(band_cloud(520, 96, 230, 22, '#5E4A8A'), band_cloud(410, 150, 160, 12, '#7A6AA6'))
    svg.add(baron_rising(svg, bx, by, bs))
    # his spores drifting over toward the field
    rnd = random.Random(8)
    for i in range(18):
        x, y = rnd.uniform(330, 600), rnd.uniform(60, 270)
        if (x - bx) ** 2 / 100 ** 2 + (y - by + 40) ** 2 / 130 ** 2 < 1:
            continue
        svg.add(circle(x, y, rnd.uniform(1.8, 4), fill=('#8E6BB8', '#5C6B58')[i % 2], opacity='0.85'))
    svg.add(hill([(-10, 300), (120, 276), (260, 292), (400, 270), (520, 288), (655, 276)], 483, '#A3B09A'))
    svg.add(hill([(-10, 330), (140, 316), (300, 330), (460, 310), (655, 326)], 483, '#7F9468'))
    svg.add(hill([(-10, 372), (160, 356), (330, 366), (500, 350), (655, 362)], 483, '#6C8A50', stroke=OUT, sw=2))
    svg.add(rect(0, 420, 645, 63, fill='#5E7C45'))
    svg.add(hill([(-10, 420), (200, 412), (420, 424), (655, 414)], 483, '#5E7C45'))
    # the hero stands left of centre, leaving the right of the horizon to the baron
    hx = 236
    # scattered beaten moulds, far to near
    rnd = random.Random(3)
    far = [(30, 352, 0.7), (90, 362, 0.75), (380, 350, 0.7), (440, 362, 0.75), (500, 350, 0.7),
           (560, 362, 0.75), (620, 350, 0.7), (86, 384, 0.95), (420, 388, 0.95), (550, 392, 1.0), (30, 394, 1.0)]
    for i, (x, y, s) in enumerate(far):
        svg.add(place(mould_small(seed=i + 2), x, y, s, rot=rnd.uniform(-8, 8)))
    near = [(40, 446, 1.6), (400, 458, 1.5), (540, 440, 1.55), (604, 468, 1.4)]
    for i, (x, y, s) in enumerate(near):
        svg.add(place(mould_small(seed=i + 11), x, y, s, rot=rnd.uniform(-10, 10)))
        if i % 2 == 0:
            svg.add(place(dizzy(), x, y - 16 * s, s * 1.4))
    for x, y, r in ((96, 424, -30), (480, 404, 160), (470, 470, 20), (330, 470, -100), (340, 392, 40)):
        svg.add(place(soldier_cap(), x, y, 1.6, rot=r))
    # the heap he stands on
    svg.add(path('M%s,440 C%s,400 %s,352 %s,350 C%s,352 %s,400 %s,440 Z' % (
        n(hx - 106), n(hx - 86), n(hx - 46), n(hx), n(hx + 46), n(hx + 86), n(hx + 106)), fill='#4E8A3A'))
    pile = [(-76, 430, 1.8, -6), (0, 436, 1.9, 3), (76, 430, 1.8, 6), (-44, 404, 1.8, 10), (44, 404, 1.8, -8),
            (-26, 378, 1.75, -4), (26, 380, 1.75, 6), (0, 356, 1.8, 0)]
    for i, (x, y, s, r) in enumerate(pile):
        svg.add(place(mould_small(seed=20 + i), hx + x, y, s, rot=r))
    svg.add(place(dizzy(), hx + 76, 408, 1.8), place(dizzy(), hx - 76, 408, 1.7))
    svg.add(place(soldier_cap(), hx - 56, 380, 1.6, rot=-25))
    glow = svg.glow('starGlow', '#FFF7B0', 0.9)
    svg.add(place(hero_front(mood='determined', cape='fly', star_glow=glow), hx, 308, 1.9))
    # dust puffs
    for x, y, r in ((-126, 436, 12), (-110, 444, 9), (96, 430, 11), (112, 438, 8)):
        svg.add(circle(hx + x, y, r, fill='#E8ECD8', opacity='0.8'))
    return svg


def picture_baron_looming():
    svg = Svg(645, 483)
    svg.add(sky(svg, 'sky', 645, 483, [(0, '#141833'), (0.45, '#3A2E62'), (0.8, '#7A5A9E'), (1, '#B58BC0')], 400))
    svg.add(band_cloud(120, 90, 240, 20, '#2A2450'), band_cloud(200, 300, 300, 18, '#8E6BB8', '0.6'))
    svg.add(hill([(-10, 394), (140, 380), (300, 392), (460, 378), (655, 388)], 483, '#231E3C'))
    svg.add(rect(0, 420, 645, 63, fill='#1A162E'))
    # the baron's shadow falls over the field and the hero
    svg.add(path('M150,483 L170,400 C220,380 330,372 420,380 L645,390 L645,483 Z', fill='#0C0A18', opacity='0.5'))
    rim = silhouette('#B58BC0', BARON)
    dark = silhouette('#120F20', BARON)
    bx, by, bs = 420, 276, 3.1
    svg.add(place(baron(rim, sw=2, glint=False), bx - 5, by - 4, bs))
    svg.add(place(baron(dark, sw=2, glint=False), bx, by, bs))
    # the moustache and a narrowed eye catch a little light
    t = ('M0,5 C-5,2 -12,3 -17,7 C-21,10 -27,9 -27.5,4.5 C-28,1 -24.5,-0.5 -23,2 C-25,3.4 -23.5,6.4 -20.5,5.3 '
         'C-14,2.2 -7,1.8 0,9 Z')
    svg.add(place(g([path(t, fill='#1E1832', stroke='#6B4A9A', sw=1.2),
                     path(t, fill='#1E1832', stroke='#6B4A9A', sw=1.2, transform='scale(-1,1)'),
                     path('M-19,-9 Q-13,-12 -7,-9 Q-13,-7 -19,-9 Z', fill='#C9A0E0'),
                     path('M-20,-15 Q-13,-19 -6,-15.5', stroke='#6B4A9A', sw=1.6)]), bx, by, bs))
    mx, my = bx + 13 * bs, by - 6 * bs
    gl = svg.glow('glint', '#FFF7B0', 0.95, 0.35)
    svg.add(circle(mx, my, 8.5 * bs, stroke='#E3B341', sw=4.5),
            circle(mx, my, 8.5 * bs, fill='#E6EEFF', opacity='0.12'),
            path('M%s,%s A%s,%s 0 0 0 %s,%s' % (n(mx - 8.5 * bs), n(my), n(8.5 * bs), n(8.5 * bs), n(mx),
                                                n(my - 8.5 * bs)), stroke='#FFF3C4', sw=3.5),
            path('M%s,%s C%s,%s %s,%s %s,%s' % (n(mx + 8 * bs), n(my + 3 * bs), n(mx + 13 * bs), n(my + 12 * bs),
                                                 n(mx + 11 * bs), n(my + 22 * bs), n(mx + 17 * bs), n(my + 30 * bs)),
                 stroke='#A88A3A', sw=2.5),
            circle(mx - 14, my - 14, 40, fill=gl),
            path(star4(mx - 14, my - 14, 24, 0.14), fill='#FFFFFF'),
            ellipse(mx, my + 2, 8, 5, fill='#FFE58A'))
    # the hero, small and startled
    svg.add(shadow(150, 446, 36, 6, '#000000', '0.35'))
    svg.add(place(hero_front(mood='surprised', cape='still'), 150, 418, 1.4))
    svg.add(path('M192,364 Q185,378 190,383 Q197,386 199,379 Q200,372 192,364 Z', fill='#C0E4FF', stroke=OUT,
                 sw=1.6))
    svg.add(path('M112,366 L100,358 M106,378 L92,376 M118,354 L113,341', stroke='#FFF7B0', sw=2.5))
    return svg


def picture_victory():
    svg = Svg(645, 483)
    svg.add(day_sky(svg, 645, 483, 360))
    sg = svg.glow('sunGlow', '#FFF7B0', 0.9, 0.35)
    svg.add(circle(60, 50, 120, fill=sg), circle(44, 38, 34, fill='#FFE066', stroke='#F2A93B', sw=3),
            ellipse(34, 28, 10, 6, fill='#FFF3C4', transform='rotate(-35 34 28)'))
    svg.add(cloud(380, 80, 150, '#FFFFFF', '#D6DCF8', 3), cloud(560, 150, 100, '#FFFFFF', '#D6DCF8', 4))
    svg.add(hill([(-10, 320), (140, 300), (300, 316), (460, 296), (655, 310)], 483, '#A3B09A'))
    svg.add(hill([(-10, 370), (180, 356), (360, 368), (520, 352), (655, 362)], 483, '#7F9A5E', stroke=OUT, sw=2))
    svg.add(rect(0, 420, 645, 63, fill='#6C8A50'))
    svg.add(hill([(-10, 416), (200, 408), (420, 420), (655, 410)], 483, '#6C8A50'))
    for x, y, s in ((40, 414, 1.2), (300, 424, 1.0), (610, 412, 1.1)):
        svg.add(tuft(x, y, s, '#6C8A50', stroke=OUT, sw=1.5))
    # the baron, beaten flat, his monocle dropped
    svg.add(shadow(420, 418, 50, 6))
    svg.add(place(g(baron(mood='beaten', hat=False), transform='scale(1,0.72)'), 420, 398, 1.25))
    svg.add(circle(372, 424, 9, fill='#E6EEFF', opacity='0.4'), circle(372, 424, 9, stroke=OUT, sw=3.4),
            circle(372, 424, 9, stroke='#E3B341', sw=2))
    # the top hat rolling away
    svg.add(path('M470,388 L500,388 M462,404 L494,404 M476,420 L502,420', stroke='#FFFFFF', sw=3.2))
    svg.add(shadow(545, 432, 30, 4))
    svg.add(place(top_hat(dent=True), 540, 404, 1.15, rot=72))
    for x, y, r in ((506, 426, 8), (496, 420, 6), (514, 432, 5)):
        svg.add(circle(x, y, r, fill='#E8ECD8', opacity='0.9'))
    # the hero leaping for joy
    svg.add(shadow(210, 420, 34, 6))
    glow = svg.glow('starGlow', '#FFF7B0', 1.0, 0.4)
    svg.add(place(hero_front(mood='joy', cape='fly', feet='jump', star_glow=glow), 210, 262, 2.4))
    rnd = random.Random(13)
    for _ in range(9):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(110, 150)
        x, y = 210 + r * math.cos(a), 230 + r * 0.8 * math.sin(a)
        if y > 250:
            continue
        svg.add(path(star4(x, y, rnd.uniform(6, 10)), fill='#FFF7B0', stroke=OUT, sw=1.5))
    return svg


# ---------------------------------------------------------------- the mould king

def stone_wall(w, h, top, bottom, c1, c2, row=36, brick=72):
    s = [rect(0, top, w, bottom - top, fill=c1)]
    d = []
    for i, y in enumerate(range(top, bottom, row)):
        d.append('M0,%d L%d,%d' % (y, w, y))
        off = (i % 2) * brick // 2
        for x in range(off, w, brick):
            d.append('M%d,%d L%d,%d' % (x, y, x, min(y + row, bottom)))
    s.append(path(' '.join(d), stroke=c2, sw=2))
    return ''.join(s)


def torch(svg, x, y, s=1.0):
    gl = svg.glow('torchGlow', '#FFC866', 0.7, 0.25)
    return ''.join([
        circle(x, y - 20 * s, 70 * s, fill=gl),
        path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (n(x - 8 * s), n(y - 8 * s), n(x + 8 * s), n(y - 8 * s), n(x + 4 * s),
                                                n(y + 16 * s), n(x - 4 * s), n(y + 16 * s)),
             fill='#8B5A2B', stroke=OUT, sw=2),
        path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            n(x), n(y - 36 * s), n(x + 14 * s), n(y - 22 * s), n(x + 12 * s), n(y - 8 * s), n(x), n(y - 8 * s),
            n(x - 12 * s), n(y - 8 * s), n(x - 12 * s), n(y - 22 * s), n(x), n(y - 36 * s)),
             fill='#FFB33A', stroke=OUT, sw=2),
        path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            n(x), n(y - 26 * s), n(x + 6 * s), n(y - 18 * s), n(x + 5 * s), n(y - 10 * s), n(x), n(y - 10 * s),
            n(x - 5 * s), n(y - 10 * s), n(x - 5 * s), n(y - 18 * s), n(x), n(y - 26 * s)), fill='#FFF3C4')])


def banner(x, y, w, h):
    return ''.join([
        path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (n(x), n(y), n(x + w), n(y), n(x + w), n(y + h),
                                                       n(x + w / 2), n(y + h - w * 0.4), n(x), n(y + h)),
             fill='#6B4A9A', stroke=OUT, sw=2),
        rect(x + w * 0.62, y + 2, w * 0.3, h - w * 0.3, fill='#4A3070'),
        line(x - 8, y, x + w + 8, y, stroke='#8B5A2B', sw=5),
        place(crown(sw=4), x + w / 2, y + h * 0.45, w / 170)])


def picture_king_sends():
    svg = Svg(645, 483)
    svg.add(stone_wall(645, 483, 0, 380, '#4A4F6A', '#3A3F5A'))
    vign = svg.lin('vign', [(0, '#0E1226', 0.85), (1, '#0E1226', 0)], 0, 0, 0, 1)
    svg.add(rect(0, 0, 645, 200, fill=vign))
    # floor
    svg.add(rect(0, 380, 645, 103, fill='#2E3A6E'),
            path('M0,410 L645,410 M0,446 L645,446 M120,380 L40,483 M260,380 L230,483 M400,380 L420,483 '
                 'M540,380 L610,483', stroke='#252F5E', sw=2),
            line(0, 380, 645, 380, stroke=OUT, sw=2.5))
    # doorway on the left, where the shadowy figure leaves
    svg.add(path('M34,380 L34,220 A62,62 0 0 1 158,220 L158,380 Z', fill='#3A3F5A', stroke=OUT, sw=3),
            path('M48,380 L48,224 A48,48 0 0 1 144,224 L144,380 Z', fill='#0B0E1E', stroke=OUT, sw=2.5))
    dg = svg.glow('doorGlow', '#5A4F9A', 0.5)
    svg.add(ellipse(96, 300, 50, 80, fill=dg))
    # carpet from the throne to the door
    svg.add(path('M380,380 L560,380 L645,483 L260,483 C230,440 160,410 60,392 L60,380 Z', fill='#6B4A9A'),
            path('M380,380 L560,380 L645,483 L260,483 C230,440 160,410 60,392 L60,380 Z', stroke=OUT, sw=2),
            path('M300,392 C350,410 420,440 460,483', stroke='#8E6BB8', sw=3))
    svg.add(banner(196, 40, 60, 170), torch(svg, 286, 170))
    # throne
    svg.add(path('M356,380 L356,120 C356,70 390,40 452,30 C514,40 548,70 548,120 L548,380 Z', fill='#C8922A',
                 stroke=OUT, sw=3),
            path('M372,380 L372,126 C372,86 400,60 452,52 C504,60 532,86 532,126 L532,380 Z', fill='#6B4A9A',
                 stroke=OUT, sw=2.5),
            path('M470,56 C504,64 532,88 532,126 L532,380 L490,380 L490,120 C490,90 482,68 470,56 Z', fill='#4A3070'),
            circle(452, 30, 11, fill='#F2C230', stroke=OUT, sw=2.5), circle(356, 110, 9, fill='#F2C230', stroke=OUT,
                                                                          sw=2.5),
            circle(548, 110, 9, fill='#F2C230', stroke=OUT, sw=2.5))
    svg.add(path('M340,330 L566,330 L570,380 L336,380 Z', fill='#C8922A', stroke=OUT, sw=3),
            path('M500,332 L566,332 L570,378 L500,378 Z', fill='#9E7020'))
    kg = svg.glow('eyeGlow', '#E8FF7A', 0.7)
    svg.add(place(king(mood='worried', glow_url=kg), 452, 262, 0.98))
    # a fuzzy arm pointing the way out
    svg.add(path('M372,292 C352,290 336,284 318,272', stroke=OUT, sw=26),
            path('M372,292 C352,290 336,284 318,272', stroke='#2F5A2A', sw=20),
            path(fuzzy_path(314, 270, 13, 11, 9, 0.12, 41), fill='#2F5A2A', stroke=OUT, sw=2),
            path('M306,266 L290,258', stroke=OUT, sw=11), path('M306,266 L290,258', stroke='#2F5A2A', sw=6),
            path(fuzzy_path(314, 270, 6, 5, 6, 0.1, 42), fill='#4E8A3A'))
    # the assassin slipping out through the door
    mg = svg.glow('maskGlow', '#C0C0FF', 0.5)
    svg.add(shadow(150, 392, 56, 7, '#000000', '0.4'))
    svg.add(place(assassin(mask_glow=mg, scarf_len=0.55), 150, 340, 2.1))
    svg.add(path('M250,292 L276,292 M246,312 L272,312', stroke='#8E8FB8', sw=3, opacity='0.7'))
    return svg


def king_room(svg, w, h, c_in, c_out):
    bg = svg.rad('room', [(0, c_in), (1, c_out)], cx=0.45, cy=0.4, r=0.75)
    return rect(0, 0, w, h, fill=bg)


def picture_king_grinning():
    svg = Svg(645, 483)
    svg.add(king_room(svg, 645, 483, '#3E2A5E', '#0E0B1C'))
    glow = svg.glow('bigGlow', '#7BBF5A', 0.35)
    svg.add(circle(300, 280, 300, fill=glow))
    svg.add(spores(svg, 14, 60, (8, 10, 590, 470), ('#8E6BB8', '#7BBF5A'), '#B89BE0', 2, 6,
                   avoid=lambda x, y: (x - 300) ** 2 / 260 ** 2 + (y - 290) ** 2 / 230 ** 2 < 1))
    kg = svg.glow('eyeGlow', '#E8FF7A', 0.85)
    svg.add(place(king(mood='grin', glow_url=kg), 300, 290, 2.12))
    return svg


def picture_king_knowing():
    svg = Svg(645, 483)
    svg.add(king_room(svg, 645, 483, '#2A2440', '#07060E'))
    # a candle up on the left: the only light
    cg = svg.glow('candleGlow', '#FFC866', 0.75, 0.25)
    svg.add(circle(84, 170, 200, fill=cg),
            rect(70, 180, 28, 120, fill='#F4F0E6', stroke=OUT, sw=3),
            rect(86, 182, 10, 116, fill='#D8D0C4'),
            path('M52,300 L116,300 L108,316 L60,316 Z', fill='#C8922A', stroke=OUT, sw=3),
            line(84, 180, 84, 168, stroke=OUT, sw=3),
            path('M84,130 C98,146 96,166 84,168 C72,166 70,146 84,130 Z', fill='#FFB33A', stroke=OUT, sw=2.5),
            path('M84,146 C90,154 89,164 84,164 C79,164 78,154 84,146 Z', fill='#FFF3C4'))
    kx, ky, ks = 340, 290, 1.9
    kg = svg.glow('eyeGlow', '#E8FF7A', 0.6)
    svg.add(place(king(mood='knowing', glow_url=kg), kx, ky, ks))
    # the right half sinks into shadow
    b = KING_BLOB
    shade = '#07060E'
    sh = [path(half_fuzzy_path(0, 0, 100, 92, b['count'], b['amp'], b['seed'], b['jitter'], 8), fill=shade),
          path('M8,60 L8,175 L150,175 C140,120 125,60 80,10 L60,40 Z', fill=shade),
          g(path('M0,0 L46,0 L50,-46 L30,-22 L15,-58 L0,-26 Z', fill=shade),
            transform='translate(6,-84) rotate(6) scale(0.9)')]
    svg.add(place(g(sh, opacity='0.72'), kx, ky, ks))
    # the eye in the dark still glows
    eg = svg.glow('darkEye', '#E8FF7A', 0.9, 0.3)
    ex, ey = kx + 36 * ks, ky - 12 * ks
    svg.add(ellipse(ex, ey, 40, 30, fill=eg),
            path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(ex - 28), n(ey - 6), n(ex), n(ey - 18), n(ex + 28),
                                                          n(ey - 6), n(ex), n(ey + 22), n(ex - 28), n(ey - 6)),
                 fill='#F6FFB8', stroke=OUT, sw=3.5),
            ellipse(ex - 11, ey + 3, 6.5, 8, fill='#2B1B12'),
            path('M%s,%s Q%s,%s %s,%s' % (n(ex - 30), n(ey - 7), n(ex), n(ey - 13), n(ex + 30), n(ey - 7)),
                 stroke='#0E1A10', sw=5))
    svg.add(spores(svg, 15, 30, (400, 20, 590, 470), ('#8E6BB8',), '#8E6BB8', 1.5, 4,
                   avoid=lambda x, y: (x - kx) ** 2 / 230 ** 2 + (y - ky) ** 2 / 220 ** 2 < 1))
    return svg


# ---------------------------------------------------------------- the brother

DUSK = dict(sky=[(0, '#2E3A6E'), (0.4, '#7A5A9E'), (0.75, '#E88A7A'), (1, '#FFC27A')], far='#6A4E7A',
            castle='#4A3A6A', ground='#5E5A72', groundS='#4A4760', rim='#FFC27A', rock='#7A7690')
RAIN = dict(sky=[(0, '#1E2440'), (0.6, '#3A4060'), (1, '#5A607A')], far='#3E4460', castle='#2E3350',
            ground='#3E4458', groundS='#30364A', rim='#6E7896', rock='#555B72')
FLASH = dict(sky=[(0, '#FFFFFF'), (0.5, '#FFF7B0'), (1, '#E8DC8A')], far='#4A4F6A', castle='#2E3A6E',
             ground='#1B2140', groundS='#141A33', rim='#FFF7B0', rock='#2E3A6E')


CASTLE_DUSK = dict(CASTLE_NIGHT, rock='#6A5C86', rockS='#4E4470', rockH='#857AA2', wall='#7A7698',
                   wallS='#58547E', window='#F4FF9A', door='#1B1430')

# Where the brother lies and where the castle stands: his arm points from the one to the other.
BROTHER_AT = (336, 386, 2.9)
CASTLE_AT = (540, 300, 0.34)


def brother_scene(mood, weather):
    """The wounded brother (dusk: he speaks and points the way to the castle), his death (rain,
    eyes closed), and the same under a flash."""
    e = dict(dusk=DUSK, rain=RAIN, flash=FLASH)[weather]
    dusk = weather == 'dusk'
    svg = Svg(645, 483)
    svg.add(sky(svg, 'sky', 645, 483, e['sky'], 330))
    if weather == 'dusk':
        sg = svg.glow('sunGlow', '#FFE08A', 0.8, 0.3)
        svg.add(circle(470, 318, 120, fill=sg), circle(470, 318, 30, fill='#FFE9A0'))
        svg.add(band_cloud(150, 120, 260, 20, '#5E4A8A'), band_cloud(450, 200, 240, 14, '#C87A8E'))
    elif weather == 'rain':
        svg.add(band_cloud(150, 60, 360, 40, '#2A3050'), band_cloud(500, 110, 320, 34, '#30365A'),
                band_cloud(300, 180, 300, 20, '#4A5070'))
    else:
        svg.add(band_cloud(150, 60, 360, 40, '#E2D690'), band_cloud(500, 110, 320, 34, '#E8DDA0'))
        svg.add(bolt(420, -10, 520, 320, seed=21, width=6, glow='#FFFFFF', edge='#B89BE0'))
    svg.add(hill([(-10, 318), (120, 300), (260, 314), (400, 300), (520, 312), (655, 304)], 483, e['far']))
    cx, cy, cs_ = CASTLE_AT
    if dusk:
        # the very castle of the opening, small on the horizon, its windows lit
        wg = svg.glow('winGlow', '#DDF58A', 0.5)
        svg.add(castle_far(CASTLE_DUSK, cx, cy, cs_))
        for x, y in ((226, 226), (377, 204), (289, 154), (313, 154), (301, 204)):
            svg.add(circle(cx + (x - 302) * cs_, cy + (y - 308) * cs_, 7, fill=wg))
        # still breathing out its spores: the one enemy left
        rnd = random.Random(23)
        for i in range(14):
            t = rnd.random()
            x = cx + rnd.uniform(-50, 50) * (0.4 + t)
            y = cy - 80 - t * 110 + rnd.uniform(-10, 10)
            svg.add(circle(x, y, rnd.uniform(1.6, 3.4), fill=('#8E6BB8', '#4E8A3A')[i % 2], opacity='0.85'))
    else:
        cs = e['castle']
        svg.add(g([rect(540, 270, 34, 36, fill=cs), rect(532, 258, 10, 48, fill=cs), rect(570, 252, 10, 54, fill=cs),
                   poly([(529, 260), (537, 238), (545, 260)], fill=cs),
                   poly([(567, 254), (575, 228), (583, 254)], fill=cs),
                   rect(549, 244, 14, 30, fill=cs), poly([(546, 246), (556, 218), (566, 246)], fill=cs)]))
    ground_top = [(-10, 330), (140, 318), (300, 330), (460, 318), (655, 326)]
    svg.add(hill(ground_top, 483, e['ground'], stroke=e['rim'], sw=2.5))
    svg.add(hill([(-10, 430), (200, 422), (420, 436), (655, 426)], 483, e['groundS']))
    rocks = ((40, 360, 22, 10), (580, 350, 26, 11), (600, 452, 22, 10), (30, 462, 20, 9))
    if dusk:
        # the road he will take, winding from the foreground up to the castle's crag
        svg.add(road([(520, 483, 120), (470, 420, 64), (498, 366, 30), (528, 334, 12), (cx - 2, cy + 24, 5)],
                     '#7E7896', '#4A4760', '#918BA8'))
        rocks = ((40, 360, 22, 10), (600, 452, 22, 10), (30, 462, 20, 9))
    for x, y, rx, ry in rocks:
        svg.add(ellipse(x, y, rx, ry, fill=e['rock'], stroke=OUT, sw=2),
                ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.4, ry * 0.25, fill=e['rim'], opacity='0.4'))
    flash = weather == 'flash'
    hp = silhouette('#0D1126', HERO) if flash else HERO
    bp = silhouette('#0D1126', BROTHER) if flash else BROTHER
    ap = silhouette('#0D1126', ASSASSIN) if flash else ASSASSIN
    if weather != 'dusk':
        bp = dict(bp)
        if not flash:
            hp = dict(HERO, star='#C9C6A8')
    svg.add(shadow(320, 432, 170, 16, '#000000', '0.3'))
    # the brother lying on his torn cape, his scarf trailing
    svg.add(path('M430,420 C456,410 476,428 502,418 C526,408 546,424 572,414 L576,426 C550,436 528,420 504,430 '
                 'C478,440 456,422 434,432 Z', fill=ap['scarf'], stroke=OUT, sw=2.2),
            path('M572,414 L586,406 M574,420 L590,420', stroke=ap['scarf'], sw=3))
    spirit = None
    if weather == 'rain':
        sg2 = svg.glow('spirit', '#FFF7B0', 0.7)
        spirit = g([circle(8, -56, 14, fill=sg2), path(star4(8, -56, 5.5), fill='#FFF7B0', opacity='0.85')])
    bx, by, bs = BROTHER_AT
    point = None
    if dusk:
        # toward the keep: the arm starts 3 units above the body's centre
        point = math.degrees(math.atan2(cy - 96 * cs_ - (by - 3 * bs), cx - bx))
    svg.add(place(brother_lying(bp, mood=mood, spirit=spirit, point=point), bx, by, bs))
    # the broken mask beside him
    svg.add(place(mask_broken(ap), 520, 388, 1.7))
    # the hero kneeling at his side
    glow = None
    if weather == 'dusk':
        glow = svg.glow('starGlow', '#FFF7B0', 0.8)
    svg.add(shadow(150, 410, 50, 7, '#000000', '0.3'))
    if dusk:
        # he looks where his brother points, holding back his tears
        svg.add(place(hero_side(hp, mood='resolve', tear=True, cape='still', feet='kneel', star_glow=glow),
                      158, 352, 2.5, rot=-4))
    else:
        svg.add(place(hero_side(hp, mood='closed', cape='still', feet='kneel', star_glow=glow), 158, 352, 2.5,
                      rot=8))
    if weather == 'rain':
        svg.add(rain(645, 483, 31, '#C0C0FF', 170, 30, '0.55'))
        for x, y in ((250, 452, ), (420, 464), (120, 470)):
            svg.add(ellipse(x, y, 22, 4, stroke='#8E96C0', sw=1.6, opacity='0.7'))
    elif flash:
        svg.add(rain(645, 483, 31, '#0D1126', 170, 30, '0.35'))
    return svg


def brother_grave(gx, gy):
    """The brother's grave, its foot centred on (gx, gy): an earth mound, a wooden marker, his cape
    tied to it, the broken mask laid down, a few flowers. Returned as a list of parts."""
    parts = []

    def add(*p):
        parts.extend(p)

    add(shadow(gx, gy + 10, 70, 8, '#000000', '0.2'))
    add(path('M%s,%s C%s,%s %s,%s %s,%s Z' % (n(gx - 64), n(gy + 10), n(gx - 40), n(gy - 24), n(gx + 40),
                                               n(gy - 24), n(gx + 64), n(gy + 10)),
             fill='#8B5A2B', stroke=OUT, sw=2.5),
        path('M%s,%s C%s,%s %s,%s %s,%s Z' % (n(gx + 10), n(gy - 14), n(gx + 40), n(gy - 10), n(gx + 56),
                                               n(gy + 2), n(gx + 62), n(gy + 9)), fill='#5E3A1A'),
        circle(gx - 30, gy + 2, 5, fill='#A6AABA', stroke=OUT, sw=1.5),
        circle(gx + 36, gy + 4, 4, fill='#A6AABA', stroke=OUT, sw=1.5))
    add(path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (n(gx - 12), n(gy - 4), n(gx - 12), n(gy - 78), n(gx),
                                                        n(gy - 90), n(gx + 12), n(gy - 78), n(gx + 12), n(gy - 4)),
             fill='#8B5A2B', stroke=OUT, sw=2.5),
        path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (n(gx + 4), n(gy - 4), n(gx + 4), n(gy - 84), n(gx + 12), n(gy - 78),
                                                 n(gx + 12), n(gy - 4)), fill='#5E3A1A'),
        path('M%s,%s L%s,%s M%s,%s L%s,%s' % (n(gx - 6), n(gy - 72), n(gx - 6), n(gy - 36), n(gx - 2), n(gy - 28),
                                               n(gx - 2), n(gy - 12)), stroke='#A8743E', sw=2))
    add(path('M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        n(gx + 5), n(gy - 60), n(gx + 30), n(gy - 64), n(gx + 50), n(gy - 54), n(gx + 76), n(gy - 60),
        n(gx + 68), n(gy - 50), n(gx + 80), n(gy - 44), n(gx + 64), n(gy - 40), n(gx + 70), n(gy - 32),
        n(gx + 46), n(gy - 40), n(gx + 26), n(gy - 46), n(gx + 5), n(gy - 50)),
        fill=BROTHER['cape'], stroke=OUT, sw=2.2))
    add(path('M%s,%s C%s,%s %s,%s %s,%s' % (n(gx + 8), n(gy - 54), n(gx + 30), n(gy - 56), n(gx + 48),
                                             n(gy - 48), n(gx + 66), n(gy - 50)), stroke=BROTHER['capeS'], sw=3))
    add(place(mask_broken(gap=1.2, tilt=(0, 0)), gx - 30, gy - 8, 1.3, rot=-15))
    for x, y, c in ((gx + 20, gy - 4, '#FFFFFF'), (gx + 34, gy - 2, '#FFD84A'), (gx - 52, gy + 6, '#FFFFFF')):
        add(flower(x, y, 4, c, sw=1, stem_len=None))
    return parts


def picture_grave():
    svg = Svg(645, 483)
    svg.add(sky(svg, 'sky', 645, 483, [(0, '#5E6478'), (0.6, '#969BAE'), (1, '#C4C7D2')], 320))
    svg.add(band_cloud(140, 70, 320, 36, '#6E7488'), band_cloud(480, 120, 300, 30, '#7E8498'),
            band_cloud(300, 200, 340, 20, '#A6AABA'), band_cloud(560, 40, 260, 26, '#6A7084'),
            band_cloud(60, 160, 220, 18, '#8A90A2'), band_cloud(420, 250, 240, 12, '#B4B8C6'))
    svg.add(hill([(-10, 310), (120, 296), (260, 306), (400, 294), (520, 304), (655, 296)], 483, '#8A9488'))
    cs = '#4E5468'
    svg.add(g([rect(536, 262, 34, 36, fill=cs), rect(528, 250, 10, 48, fill=cs), rect(566, 244, 10, 54, fill=cs),
               poly([(525, 252), (533, 230), (541, 252)], fill=cs), poly([(563, 246), (571, 220), (579, 246)], fill=cs),
               rect(545, 236, 14, 30, fill=cs), poly([(542, 238), (552, 210), (562, 238)], fill=cs)]))
    svg.add(hill([(-10, 350), (100, 330), (240, 346), (420, 360), (655, 352)], 483, '#6E7A66', stroke=OUT, sw=2))
    svg.add(hill([(-10, 430), (220, 424), (440, 436), (655, 428)], 483, '#606C5A'))
    # the grave: an earth mound, a wooden marker, his cape tied to it, the mask laid down
    svg.add(brother_grave(170, 380))
    # footprints leading away
    for i in range(6):
        x = 252 + i * 24
        y = 392 + i * 1.5 + (4 if i % 2 else -4)
        svg.add(ellipse(x, y, 5, 2.4, fill='#4E5A46'))
    glow = None
    svg.add(shadow(430, 420, 34, 6, '#000000', '0.25'))
    svg.add(place(hero_side(dict(HERO), mood='sad', cape='still', feet='walk', star_glow=glow), 430, 389, 1.45))
    for x, y in ((300, 100), (330, 84), (360, 110)):
        svg.add(path('M%s,%s q5,-5 9,0 q4,-5 9,0' % (n(x), n(y)), stroke='#4E5468', sw=2))
    return svg


# ---------------------------------------------------------------- the ending

def crumbling_castle(x, y, s, wall, shade, roofc):
    """A far-away castle falling apart: broken towers, tumbling blocks, dust."""
    parts = [
        rect(-36, -30, 72, 30, fill=wall), rect(12, -30, 24, 30, fill=shade),
        path('M-40,-62 L-40,0 L-22,0 L-22,-48 L-28,-56 L-32,-50 Z', fill=wall),
        path('M-14,-86 L-14,-30 L10,-30 L10,-74 L4,-80 L-2,-70 L-8,-84 Z', fill=wall),
        path('M2,-74 L10,-74 L10,-30 L2,-30 Z', fill=shade),
        path('M22,-70 L22,0 L40,0 L40,-58 L34,-66 L28,-60 Z', fill=wall),
        path('M32,-62 L40,-58 L40,0 L32,0 Z', fill=shade),
        poly([(-2, -112), (14, -96), (-6, -90)], fill=roofc),
        rect(-4, -22, 10, 22, fill='#5E6386'),
    ]
    for bx, by, bs, r in ((20, -100, 6, 20), (34, -86, 5, -30), (-30, -76, 5, 15), (48, -44, 4, 40),
                          (-46, -30, 4, -20)):
        parts.append(rect(bx, by, bs, bs, fill=wall, transform='rotate(%d %s %s)' % (r, n(bx), n(by))))
    for dx, dy, r in ((-44, 2, 14), (-20, 6, 16), (10, 6, 18), (40, 2, 14), (56, -4, 10), (-56, -2, 10)):
        parts.append(circle(dx, dy, r, fill='#EDE8DA', opacity='0.85'))
    return place(''.join(parts), x, y, s)


def picture_world_saved():
    svg = Svg(600, 483)
    svg.add(sky(svg, 'sky', 600, 483, [(0, '#5E8FE0'), (0.55, '#A8C4FF'), (1, '#F4F6FF')], 330))
    sg = svg.glow('sunGlow', '#FFF7B0', 0.95, 0.4)
    svg.add(circle(96, 86, 170, fill=sg))
    svg.add(g([poly([(96, 86), (96 + 190 * math.cos(a), 86 + 190 * math.sin(a)),
                     (96 + 190 * math.cos(a + 0.12), 86 + 190 * math.sin(a + 0.12))], fill='#FFF7B0')
               for a in [i * math.pi / 8 for i in range(16)]], opacity='0.35'))
    svg.add(circle(96, 86, 44, fill='#FFE066', stroke='#F2A93B', sw=3),
            ellipse(82, 72, 14, 9, fill='#FFF3C4', transform='rotate(-35 82 72)'))
    # a faint rainbow over the new world
    for i, c in enumerate(('#FF8FA3', '#FFD84A', '#7BBF5A', '#C0C0FF')):
        r = 250 - i * 9
        svg.add(path('M%s,330 A%s,%s 0 0 1 %s,330' % (n(300 - r), n(r), n(r * 0.8), n(300 + r)), stroke=c,
                     sw=9, opacity='0.35'))
    svg.add(cloud(270, 80, 130, '#FFFFFF', '#DCE4FA', 5), cloud(500, 60, 100, '#FFFFFF', '#DCE4FA', 6))
    svg.add(hill([(-10, 300), (120, 280), (260, 296), (380, 270), (470, 262), (610, 284)], 483, '#B8DE9C'))
    svg.add(crumbling_castle(480, 268, 0.95, '#8A8EA8', '#6E7290', '#5E7A5A'))
    svg.add(hill([(-10, 336), (140, 318), (300, 334), (460, 314), (610, 328)], 483, '#8FCB6C', stroke=OUT, sw=2))
    svg.add(hill([(-10, 390), (160, 370), (360, 384), (610, 366)], 483, '#7BBF5A', stroke=OUT, sw=2))
    svg.add(hill([(-10, 440), (200, 426), (420, 438), (610, 424)], 483, '#4E8A3A'))
    rnd = random.Random(17)
    cols = ('#FF8FA3', '#FFD84A', '#FFFFFF', '#C0C0FF', '#D7263D')
    for i in range(26):
        x = rnd.uniform(10, 300) if i % 3 else rnd.uniform(330, 420)
        y = rnd.uniform(346, 366) if i < 12 else rnd.uniform(360, 380)
        svg.add(flower(x, y, 4, cols[i % 5], sw=0.8, outline=False))
    # the hero by his brother's grave, finished, looking out over the land coming back to life
    gx, gy, gs = 110, 400, 0.8
    hx, hy, hs = 232, 366, 1.5
    svg.add(place(''.join(brother_grave(0, 0)), gx, gy, gs))
    svg.add(shadow(hx, hy + 25 * hs, 24 * hs, 4 * hs, '#2F5A2A', '0.3'))
    glow = svg.glow('starGlow', '#FFF7B0', 0.9, 0.4)
    svg.add(place(hero_back(cape='fly', star_glow=glow), hx, hy, hs))
    for i in range(34):
        x = rnd.uniform(10, 590)
        y = rnd.uniform(402, 470)
        r = 5 + (y - 400) / 10
        if 40 < x < 300 and y < 418:
            continue  # would stand on the grave or on his feet
        svg.add(flower(x, y, r, cols[i % 5], sw=1.4, stem_len=r * 2.2))
    for x, y, c, r in ((210, 190, '#FF8FA3', -12), (340, 236, '#FFD84A', 10)):
        svg.add(place(''.join([
            ellipse(-6, -5, 6.5, 5, fill=c, stroke=OUT, sw=1.3, transform='rotate(-25 -6 -5)'),
            ellipse(6, -5, 6.5, 5, fill=c, stroke=OUT, sw=1.3, transform='rotate(25 6 -5)'),
            ellipse(-4.5, 4, 4, 3.2, fill=c, stroke=OUT, sw=1.3),
            ellipse(4.5, 4, 4, 3.2, fill=c, stroke=OUT, sw=1.3),
            ellipse(0, 0, 1.6, 7, fill=OUT),
            path('M-1,-6 Q-3,-11 -5,-12 M1,-6 Q3,-11 5,-12', stroke=OUT, sw=1.1)]), x, y, 1.1, rot=r))
    return svg


def picture_sunset():
    svg = Svg(600, 483)
    svg.add(sky(svg, 'sky', 600, 483, [(0, '#2E3A6E'), (0.32, '#8E6BB8'), (0.6, '#FF8FA3'), (0.82, '#FFB36B'),
                                         (1, '#FFE08A')], 322))
    sg = svg.glow('sunGlow', '#FFE9A0', 0.95, 0.35)
    svg.add(circle(300, 320, 200, fill=sg), circle(300, 320, 58, fill='#FFF3C4'))
    svg.add(band_cloud(120, 150, 260, 18, '#B0628E'), band_cloud(470, 110, 240, 16, '#7A5A9E'),
            band_cloud(200, 250, 220, 10, '#FFB36B'), band_cloud(470, 262, 200, 10, '#FF9A86'))
    svg.add(hill([(-10, 300), (80, 280), (180, 300), (250, 322)], 483, '#6A4A7E'))
    svg.add(hill([(350, 322), (440, 296), (520, 282), (610, 298)], 483, '#6A4A7E'))
    svg.add(rect(0, 320, 600, 163, fill='#5A3F6E'))
    svg.add(hill([(-10, 360), (140, 344), (300, 350), (460, 342), (610, 356)], 483, '#4A3560'))
    # the road running into the sun
    svg.add(path('M296,322 L304,322 C330,380 380,430 420,483 L170,483 C220,430 270,380 296,322 Z', fill='#E0A070'),
            path('M296,322 L304,322 C318,380 330,430 340,483 L252,483 C268,430 284,380 296,322 Z', fill='#F2C08A'),
            path('M296,322 C270,380 220,430 170,483 M304,322 C330,380 380,430 420,483', stroke='#8A5A5A', sw=2))
    # long shadow toward us
    svg.add(path('M290,392 L310,392 L334,483 L276,483 Z', fill='#8A5A5A', opacity='0.45'))
    glow = svg.glow('starGlow', '#FFF7B0', 1.0, 0.45)
    svg.add(place(hero_back(cape='fly', star_glow=glow), 300, 366, 1.0))
    for x, y, s in ((20, 470, 1.6), (70, 480, 1.3), (560, 474, 1.7), (520, 482, 1.2)):
        svg.add(tuft(x, y, s, '#2E2240'))
    for x, y, s in ((380, 200, 1.0), (404, 188, 0.8), (420, 206, 0.7)):
        svg.add(path('M%s,%s q%s,%s %s,0 q%s,%s %s,0' % (n(x), n(y), n(5 * s), n(-5 * s), n(9 * s), n(4 * s),
                                                          n(-5 * s), n(9 * s)), stroke='#4A3050', sw=2))
    return svg


PICTURES = [
    ('story_castle_night.svg', lambda: picture_castle(False), 'story steps 0-4'),
    ('story_castle_lightning.svg', lambda: picture_castle(True), 'story steps 0 and 3 (flash)'),
    ('story_hero_dawn_hill.svg', picture_dawn_hill, 'story step 5'),
    ('story_hero_name.svg', picture_hero_name, 'story steps 6-7'),
    ('story_hero_beaten_moulds.svg', picture_beaten_moulds, 'story steps 9 and 11'),
    ('story_baron_looming.svg', picture_baron_looming, 'story step 10'),
    ('story_victory_over_baron.svg', picture_victory, 'story step 13'),
    ('story_king_sends_assassin.svg', picture_king_sends, 'story step 14'),
    ('story_king_grinning.svg', picture_king_grinning, 'story step 15'),
    ('story_king_knowing.svg', picture_king_knowing, 'story step 16'),
    ('story_brother_wounded.svg', lambda: brother_scene('weak', 'dusk'), 'story steps 18, 19 and 22'),
    ('story_brother_rain.svg', lambda: brother_scene('closed', 'rain'), 'story step 20'),
    ('story_brother_rain_lightning.svg', lambda: brother_scene('closed', 'flash'),
     'story step 21 (flash)'),
    ('story_grave_grey_sky.svg', picture_grave, 'story step 21'),
    ('story_world_saved.svg', picture_world_saved, 'story steps 24-27'),
    ('story_hero_sunset.svg', picture_sunset, 'story steps 28-35'),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    only = sys.argv[2:]
    lines = []
    for name, make, note in PICTURES:
        svg = make()
        if not only or name in only:
            svg.save(os.path.join(out, name))
        lines.append('%s %d %d  # %s' % (name, svg.w, svg.h, note))
    if not only:
        with open(os.path.join(out, 'story.list'), 'w', encoding='utf-8') as fh:
            fh.write('# Story pictures, shown from the top-left corner of the story screen: '
                     '`file W H  # story steps`.\n')
            fh.write('# Drawn by tools/art/story/make_story.py; edit the generator, not these files.\n')
            fh.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
