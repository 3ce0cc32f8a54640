"""The cast, drawn once in local coordinates so every story picture shows the same characters.

Hero and brother: body centre at (0, 0), body radius 20 (about 64 units from star tip to feet).
Baron: body radius about 40.  Mould king: body radius about 100.
Every function takes a palette dict; `silhouette(colour)` gives one that paints a flat shape.
"""
import math

from svglib import OUT, path, circle, ellipse, rect, poly, line, g, n, fuzzy_path, star4, place

HERO = dict(body='#FFD84A', shade='#F2A93B', hi='#FFF3C4', cheek='#FF8FA3', cape='#D7263D',
            capeS='#8E1B2B', capeH='#EC5566', out=OUT, eye=OUT, star='#FFF27A', mouth='#7A2A1E',
            tongue='#FF8FA3', white='#FFFFFF', tear='#C0E4FF')
BROTHER = dict(HERO, cape='#3E64B0', capeS='#263F7A', capeH='#5F86CF', plaster='#F6E3C2')
MOULD = dict(body='#7BBF5A', shade='#4E8A3A', hi='#A8D98A', out=OUT, eye=OUT, cap='#5C6B58',
             capS='#3F4A3C', visor='#2F3A2C', white='#FFFFFF', tongue='#FF8FA3', dizzy='#FFF7B0')
BARON = dict(body='#8A7F99', shade='#665B77', hi='#ADA3BC', out=OUT, eye=OUT, hat='#2B2433',
             hatH='#4A4058', band='#8E6BB8', gold='#E3B341', glass='#E6EEFF', tache='#3A3142',
             white='#FFFFFF', cheek='#B58FB0')
KING = dict(body='#2F5A2A', shade='#1E3D1B', hi='#4E8A3A', out=OUT, brow='#15291A', cloak='#6B4A9A',
            cloakS='#4A3070', cloakH='#8E6BB8', ermine='#F4F0E6', ermineS='#D8D0C4', gold='#F2C230',
            goldS='#C8922A', goldH='#FFE58A', ruby='#D7263D', gem='#8E6BB8', eyeGlow='#E8FF7A',
            eye='#F6FFB8', pupil='#2B1B12', mouth='#1B1420', teeth='#F4F0E6', spore='#8E6BB8',
            sweat='#C0C0FF')
ASSASSIN = dict(cloak='#1B2140', cloakS='#111630', cloakH='#2E3A6E', hood='#0B0E1E', mask='#F4F2EA',
                maskS='#C9C6D6', scarf='#3E64B0', scarfS='#263F7A', out=OUT, eye=OUT)


def silhouette(colour, base=HERO):
    return {k: colour for k in base}


# ---------------------------------------------------------------- hero and brother

def _sw(p, sw):
    return dict(stroke=p['out'], sw=sw)


def shaded_ball(p, sw, rx=20, ry=20, cy=0, hi=True):
    """Yellow ball: shade tone, lit part toward the upper left, highlight, outline."""
    k = 0.83
    s = [ellipse(0, cy, rx, ry, fill=p['shade']),
         ellipse(-rx * 0.115, cy - ry * 0.115, rx * k, ry * k, fill=p['body'])]
    if hi:
        s.append(ellipse(-rx * 0.45, cy - ry * 0.5, rx * 0.25, ry * 0.15, fill=p['hi'],
                         transform='rotate(-35 %s %s)' % (n(-rx * 0.45), n(cy - ry * 0.5))))
    s.append(ellipse(0, cy, rx, ry, stroke=p['out'], sw=sw))
    return ''.join(s)


def hero_star(p, sw, y=-31, r=6.5, glow=None):
    s = []
    if glow:
        s.append(circle(0, y, r * 2.6, fill=glow))
    s.append(path(star4(0, y, r), fill=p['star'], stroke=p['out'], sw=sw * 0.7))
    return ''.join(s)


def _eyes(p, mood, sw, dx=6.5, y=-4, side=False):
    """Front-view eyes and mouth for the hero family."""
    e = p['eye']
    s = []
    xs = [-dx, dx] if not side else [dx]
    if mood in ('happy', 'determined', 'sad', 'surprised', 'weak_open'):
        ry = 3.8 if mood == 'surprised' else 3.2
        rx = 2.6 if mood == 'surprised' else 2.2
        yy = y + (1.5 if mood == 'sad' else 0)
        for x in xs:
            s.append(ellipse(x, yy, rx, ry, fill=e))
            s.append(circle(x - 0.7, yy - 1.2, 0.8, fill=p['white']))
    if mood in ('joy',):
        for x in xs:
            s.append(path('M%s,%s Q%s,%s %s,%s' % (n(x - 2.8), n(y), n(x), n(y - 4), n(x + 2.8), n(y)),
                          stroke=e, sw=sw * 0.85))
    if mood in ('cry', 'closed', 'weak'):
        for x in xs:
            s.append(path('M%s,%s Q%s,%s %s,%s' % (n(x - 2.8), n(y), n(x), n(y + 2.4), n(x + 2.8), n(y)),
                          stroke=e, sw=sw * 0.8))
    # brows
    if mood == 'determined':
        for x in xs:
            sg = 1 if x > 0 else -1
            s.append(line(x - 2.8 * sg, y - 6.2, x + 2.8 * sg, y - 8.2, stroke=e, sw=sw * 0.8))
    if mood in ('sad', 'cry', 'weak'):
        for x in xs:
            sg = 1 if x > 0 else -1
            s.append(line(x - 2.6 * sg, y - 6, x + 2.8 * sg, y - 7.6, stroke=e, sw=sw * 0.75))
    return ''.join(s)


def hero_face_front(p, mood, sw):
    e = p['eye']
    s = [ellipse(-12.5, 3, 3.4, 2.2, fill=p['cheek'], opacity='0.85'),
         ellipse(12.5, 3, 3.4, 2.2, fill=p['cheek'], opacity='0.85'),
         _eyes(p, mood, sw)]
    if mood in ('happy', 'determined'):
        s.append(path('M-4,3 Q0,7.5 4,3', stroke=e, sw=sw * 0.8))
    elif mood == 'joy':
        s.append(path('M-5,2.5 Q0,3.5 5,2.5 Q4.5,10 0,10 Q-4.5,10 -5,2.5 Z', fill=p['mouth'],
                      stroke=e, sw=sw * 0.7))
        s.append(path('M-2.6,8.6 Q0,6.6 2.6,8.6 Q0,10.2 -2.6,8.6 Z', fill=p['tongue']))
    elif mood == 'surprised':
        s.append(ellipse(0, 5.5, 2.1, 2.7, fill=p['mouth'], stroke=e, sw=sw * 0.6))
    elif mood in ('sad', 'cry', 'weak'):
        s.append(path('M-3,6.5 Q0,4.5 3,6.5', stroke=e, sw=sw * 0.75))
    elif mood == 'closed':
        s.append(path('M-3,5 Q0,7 3,5', stroke=e, sw=sw * 0.7))
    if mood == 'cry':
        s.append(path('M-6.5,-0.5 Q-8.5,4 -6.5,5 Q-4.5,4 -6.5,-0.5 Z', fill=p['tear'], stroke=e, sw=sw * 0.4))
        s.append(path('M6.5,-0.5 Q4.5,4 6.5,5 Q8.5,4 6.5,-0.5 Z', fill=p['tear'], stroke=e, sw=sw * 0.4))
    return ''.join(s)


def cord_front(p, sw):
    return ''.join([
        path('M-17.2,8.8 Q0,16.5 17.2,8.8', stroke=p['out'], sw=sw + 2.6),
        path('M-17.2,8.8 Q0,16.5 17.2,8.8', stroke=p['cape'], sw=2.6),
        poly([(-0.5, 12.8), (-4.5, 18.5), (-1.2, 18)], fill=p['cape'], stroke=p['out'], sw=sw * 0.6),
        poly([(0.5, 12.8), (4.2, 18.2), (1.4, 18.4)], fill=p['capeS'], stroke=p['out'], sw=sw * 0.6),
        circle(0, 12.7, 2.3, fill=p['cape'], stroke=p['out'], sw=sw * 0.7),
    ])


CAPE_FRONT_STILL = ('M-15,6 C-20,13 -23,21 -25,27 Q-19,24.5 -13,27.5 Q-6.5,24.5 0,27.5 Q6.5,24.5 13,27.5 '
                    'Q19,24.5 25,27 C23,21 20,13 15,6 Z')
CAPE_FRONT_FLY = ('M-15,6 C-21,15 -20,25 -10,27 C4,30 16,25 28,28 C38,31 48,26 58,29 C66,31 72,27 78,26 '
                  'C72,20 74,12 70,6 C64,9 58,4 52,-1 C44,3 36,-3 28,-4 C22,-1 18,2 15,4 Z')
CAPE_FRONT_FLY_FOLD = 'M30,12 C40,6 50,10 60,8 C66,7 70,9 72,12 C64,14 56,12 48,16 C42,18 36,16 30,12 Z'


def hero_front(p=HERO, mood='happy', cape='still', feet='stand', sw=2, star=True, star_glow=None,
               brother=False):
    s = []
    if cape == 'still':
        s.append(path(CAPE_FRONT_STILL, fill=p['capeS'], stroke=p['out'], sw=sw))
    elif cape == 'fly':
        s.append(path(CAPE_FRONT_FLY, fill=p['cape'], stroke=p['out'], sw=sw))
        s.append(path(CAPE_FRONT_FLY_FOLD, fill=p['capeS']))
        s.append(path('M18,14 C26,20 40,22 52,20', stroke=p['capeS'], sw=sw * 0.8))
    if feet == 'stand':
        fp = [(-8, 20.5, 0), (8, 20.5, 0)]
    elif feet == 'jump':
        fp = [(-11, 24, 35), (11, 24, -35)]
    else:
        fp = []
    for x, y, r in fp:
        s.append(ellipse(x, y, 6, 4.2, fill=p['shade'], stroke=p['out'], sw=sw,
                         transform='rotate(%d %s %s)' % (r, n(x), n(y)) if r else None))
    s.append(shaded_ball(p, sw))
    s.append(hero_face_front(p, mood, sw))
    s.append(cord_front(p, sw))
    if star:
        s.append(hero_star(p, sw, glow=star_glow))
    return ''.join(s)


def hero_back(p=HERO, cape='still', sw=2, star=True, star_glow=None):
    """Seen from behind; a cheek peeking at the edge tells which way he looks."""
    s = [ellipse(-7, 24, 5.5, 3.8, fill=p['shade'], stroke=p['out'], sw=sw),
         ellipse(7, 24, 5.5, 3.8, fill=p['shade'], stroke=p['out'], sw=sw),
         shaded_ball(p, sw),
         path('M18.6,-1 Q20.4,2.5 18.9,6 Q16.6,2.5 18.6,-1 Z', fill=p['cheek'], opacity='0.85')]
    if cape == 'still':
        d = ('M-17,7 Q0,1 17,7 C20,12 23,17 25,23 Q19,20.5 13,23.5 Q6.5,20.5 0,23.5 Q-6.5,20.5 -13,23.5 '
             'Q-19,20.5 -25,23 C-23,17 -20,12 -17,7 Z')
        fold = 'M6,6 C9,11 11,17 13,22.5 Q16,21 19,21.5 C17,16 15,11 12,6.8 Z'
    else:
        d = ('M-17,7 Q0,1 17,7 C21,11 27,15 35,15 C41,15 46,13 51,10 C49,15 51,19 48,23 '
             'Q41,21 35,24 Q27,21.5 19,24.5 Q10,21.5 1,24 Q-8,21.5 -15,23.5 Q-20,21.5 -24,22.5 '
             'C-22,16 -20,11 -17,7 Z')
        fold = 'M10,6 C16,12 24,17 34,18 C39,18.5 44,17 48,15 C47,18 48,20 46,22 C38,21 30,22 24,20.5 C17,16 13,11 10,6 Z'
    s.append(path(d, fill=p['cape'], stroke=p['out'], sw=sw))
    s.append(path(fold, fill=p['capeS']))
    s.append(path('M-6,6 C-7,11 -7.5,17 -7,22', stroke=p['capeS'], sw=sw * 0.7))
    s.append(path('M-14,6.4 Q0,1.6 14,6.4', stroke=p['capeH'], sw=sw * 0.8))
    s.append(path(d, stroke=p['out'], sw=sw))
    # the cord's ends fluttering at the side of his neck
    s.append(path('M17,7 L23,6 L21.5,9.5 Z', fill=p['cape'], stroke=p['out'], sw=sw * 0.6))
    if star:
        s.append(hero_star(p, sw, glow=star_glow))
    return ''.join(s)


def hero_side(p=HERO, mood='happy', cape='fly', feet='walk', sw=2, star=True, star_glow=None, tear=False):
    """Facing right."""
    s = []
    if cape == 'fly':
        d = ('M-12,-8 C-20,-8 -28,-3 -34,2 C-39,6 -44,7 -50,6 C-46,12 -47,18 -44,23 Q-38,20 -32,24 '
             'Q-25,21 -19,24.5 Q-13,22 -8,24 C-10,16 -8,6 -12,-8 Z')
        fold = 'M-30,6 C-36,10 -42,11 -46,11 C-44,15 -45,18 -43,21 C-38,17 -33,14 -30,6 Z'
    else:
        d = ('M-12,-6 C-18,-2 -22,8 -24,16 C-25,20 -26,23 -27,26 Q-21,23.5 -15,26 Q-10,23.5 -5,25.5 '
             'C-7,16 -6,6 -12,-6 Z')
        fold = 'M-18,6 C-20,12 -22,18 -23,23 Q-20,22 -17,22.5 C-17,16 -16,10 -18,6 Z'
    s.append(path(d, fill=p['cape'], stroke=p['out'], sw=sw))
    s.append(path(fold, fill=p['capeS']))
    if feet == 'walk':
        fp = [(-7, 20.5, -18), (9, 20.5, 12)]
    elif feet == 'kneel':
        fp = [(-4, 21, 0), (10, 21, 0)]
    else:
        fp = [(-3, 21, 0), (6, 21, 0)]
    for x, y, r in fp:
        s.append(ellipse(x, y, 6.5 if feet != 'kneel' else 7.5, 4 if feet != 'kneel' else 3.2,
                         fill=p['shade'], stroke=p['out'], sw=sw,
                         transform='rotate(%d %s %s)' % (r, n(x), n(y)) if r else None))
    s.append(shaded_ball(p, sw))
    e = p['eye']
    s.append(ellipse(12.5, 3, 2.8, 2.0, fill=p['cheek'], opacity='0.85'))
    if mood in ('happy', 'determined'):
        s.append(ellipse(9, -4, 2.1, 3.2, fill=e))
        s.append(circle(8.4, -5.2, 0.8, fill=p['white']))
        s.append(path('M11.5,4 Q14.5,7 17.5,3.6', stroke=e, sw=sw * 0.8))
        if mood == 'determined':
            s.append(line(6.5, -10.5, 11.5, -9.3, stroke=e, sw=sw * 0.8))
    elif mood in ('sad', 'down'):
        s.append(ellipse(9.5, -1.5, 2.0, 3.0, fill=e))
        s.append(circle(8.9, -2.6, 0.7, fill=p['white']))
        s.append(path('M6.2,-7.4 Q8.6,-9.4 11.6,-8.6', stroke=e, sw=sw * 0.75))
        s.append(path('M12.5,7.2 Q15,5.6 17.4,7.2', stroke=e, sw=sw * 0.75))
    elif mood == 'resolve':
        # looking up and ahead, brows still sad, mouth pressed shut
        s.append(ellipse(9.6, -5, 2.1, 3.2, fill=e))
        s.append(circle(9, -6.2, 0.8, fill=p['white']))
        s.append(path('M6,-10.6 Q8.6,-12.6 11.8,-11.6', stroke=e, sw=sw * 0.75))
        s.append(path('M12.2,6.6 Q14.8,5.4 17.4,6.4', stroke=e, sw=sw * 0.75))
    elif mood in ('cry', 'closed'):
        s.append(path('M6.8,-2 Q9.3,0.6 11.8,-2', stroke=e, sw=sw * 0.8))
        s.append(path('M6.2,-7.4 Q8.6,-9.4 11.6,-8.6', stroke=e, sw=sw * 0.75))
        s.append(path('M12.5,7.2 Q15,5.6 17.4,7.2', stroke=e, sw=sw * 0.75))
        if mood == 'cry':
            s.append(path('M10.5,1 Q8.3,5.5 10.5,6.6 Q12.7,5.5 10.5,1 Z', fill=p['tear'], stroke=e, sw=sw * 0.4))
    if tear and mood != 'cry':
        # a tear welling up under the eye, not yet falling
        s.append(path('M11.2,-1.6 Q9.4,1.6 11.2,2.6 Q13,1.6 11.2,-1.6 Z', fill=p['tear'], stroke=e, sw=sw * 0.4))
    # cord around the neck, knot at the front
    s.append(path('M-11,11.5 Q4,17.5 17,11.2', stroke=p['out'], sw=sw + 2.6))
    s.append(path('M-11,11.5 Q4,17.5 17,11.2', stroke=p['cape'], sw=2.6))
    s.append(circle(16.4, 11.8, 2.2, fill=p['cape'], stroke=p['out'], sw=sw * 0.7))
    if star:
        s.append(hero_star(p, sw, glow=star_glow))
    return ''.join(s)


# brother: a little taller, torn blue cape, a plaster on his cheek

TORN_CAPE_SPREAD = ('M-30,-4 C-10,-10 18,-10 34,-6 L42,2 L36,4 L44,10 L34,12 L40,18 L28,17 L30,24 '
                    'L18,19 L14,26 L6,20 L-2,27 L-8,20 L-18,25 L-20,17 L-32,20 L-30,12 L-42,12 L-34,5 Z')


def pointing_arm(p, sw, angle, cx=0, cy=-3):
    """A stubby arm raised from the body's edge toward `angle` (degrees, screen y down), one finger out.

    Drawn before the body, so the body's outline hides where it starts."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    r0, r1 = 12, 32
    x0, y0 = cx + ux * r0, cy + uy * r0
    x1, y1 = cx + ux * r1, cy + uy * r1
    # a slight bend at the elbow, toward the sky
    bx, by = (x0 + x1) / 2 + nx * -2.5, (y0 + y1) / 2 + ny * -2.5
    d = 'M%s,%s Q%s,%s %s,%s' % (n(x0), n(y0), n(bx), n(by), n(x1), n(y1))
    fx, fy = x1 + ux * 5.6, y1 + uy * 5.6
    rot = 'rotate(%s %s %s)' % (n(angle), n(fx), n(fy))
    return ''.join([
        path(d, stroke=p['out'], sw=6.4 + 2 * sw),
        path(d, stroke=p['body'], sw=6.4),
        path(d, stroke=p['shade'], sw=2.2, transform='translate(%s,%s)' % (n(nx * 1.8), n(ny * 1.8))),
        ellipse(fx, fy, 5, 2.3, fill=p['body'], stroke=p['out'], sw=sw * 0.8, transform=rot),
        circle(x1, y1, 4.8, fill=p['body'], stroke=p['out'], sw=sw * 0.9),
        circle(x1 - 1.3, y1 - 1.3, 1.3, fill=p['hi']),
    ])


def brother_lying(p=BROTHER, mood='weak', sw=2, rot=-40, spirit=None, point=None):
    """Lying on the spread torn cape; head to the left, feet to the right.

    `point`: the direction (degrees) of a raised arm showing the way, or None."""
    s = [path(TORN_CAPE_SPREAD, fill=p['cape'], stroke=p['out'], sw=sw),
         path('M-26,2 C-8,-2 14,-2 32,2 L30,8 C14,5 -6,5 -24,8 Z', fill=p['capeS']),
         path('M-10,12 L-6,20 M10,11 L14,19 M24,8 L30,14', stroke=p['capeS'], sw=sw * 0.8)]
    if point is not None:
        s.append(pointing_arm(p, sw, point))
    body = []
    for x, y in ((-9, 23), (9, 23)):
        body.append(ellipse(x, y, 6.2, 4.3, fill=p['shade'], stroke=p['out'], sw=sw))
    body.append(shaded_ball(p, sw, 20, 23, -3))
    e = p['eye']
    body.append(ellipse(-13, 2, 3.4, 2.2, fill=p['cheek'], opacity='0.8'))
    body.append(ellipse(13, 2, 3.4, 2.2, fill=p['cheek'], opacity='0.8'))
    if mood == 'weak':
        for x in (-6.8, 6.8):
            body.append(path('M%s,-6 A2.9,3.4 0 0 0 %s,-6 Z' % (n(x - 2.9), n(x + 2.9)), fill=e))
            body.append(circle(x - 0.9, -4.6, 0.7, fill=p['white']))
            body.append(line(x - 3.6, -6.2, x + 3.6, -6.2, stroke=e, sw=sw * 0.9))
        body.append(path('M-3.5,5 Q0,7.5 3.5,4.6', stroke=e, sw=sw * 0.8))
    else:
        for x in (-6.8, 6.8):
            body.append(path('M%s,-5 Q%s,-2.6 %s,-5' % (n(x - 3), n(x), n(x + 3)), stroke=e, sw=sw * 0.8))
        body.append(path('M-3,5 Q0,7 3,5', stroke=e, sw=sw * 0.75))
    # soft worried brows, well above the eyes
    body.append(path('M-10,-12.5 Q-7,-14.5 -4,-13.5', stroke=e, sw=sw * 0.8))
    body.append(path('M10,-12.5 Q7,-14.5 4,-13.5', stroke=e, sw=sw * 0.8))
    # plaster and scratches
    body.append(g([rect(-4, -1.8, 8, 3.6, fill=p['plaster'], stroke=p['out'], sw=sw * 0.6),
                   circle(-1.3, 0, 0.5, fill=p['out']), circle(1.3, 0, 0.5, fill=p['out'])],
                  transform='translate(12,-15) rotate(-35)'))
    body.append(path('M-15,10 L-11,12 M-14,13 L-10,15', stroke=p['shade'], sw=sw * 0.7))
    # the torn collar of the cape
    body.append(path('M-17,9 Q0,17 17,9', stroke=p['out'], sw=sw + 2.6))
    body.append(path('M-17,9 Q0,17 17,9', stroke=p['cape'], sw=2.6))
    s.append(g(body, transform='rotate(%d)' % rot))
    if spirit:
        s.append(spirit)
    return ''.join(s)


def mask_broken(p=ASSASSIN, sw=2, gap=5, tilt=(-20, 25)):
    left = ('M0,-12 L-1.5,-6 L1.5,-1 L-1,4 L1.5,9 L0,14 C-6,14 -11,9 -11,2 C-11,-4 -9,-12 0,-12 Z')
    right = ('M0,-12 C9,-12 11,-4 11,2 C11,9 6,14 0,14 L1.5,9 L-1,4 L1.5,-1 L-1.5,-6 Z')
    lp = [path(left, fill=p['mask'], stroke=p['out'], sw=sw),
          ellipse(-5, 0, 3.4, 1.3, fill=p['out'], transform='rotate(12 -5 0)'),
          path('M-9,6 C-7,10 -4,12 -1,13', stroke=p['maskS'], sw=sw * 0.9)]
    rp = [path(right, fill=p['mask'], stroke=p['out'], sw=sw),
          ellipse(5, 0, 3.4, 1.3, fill=p['out'], transform='rotate(-12 5 0)'),
          path('M9,6 C7,10 4,12 2,13', stroke=p['maskS'], sw=sw * 0.9)]
    return (g(lp, transform='translate(%s,0) rotate(%d)' % (n(-gap), tilt[0])) +
            g(rp, transform='translate(%s,2) rotate(%d)' % (n(gap), tilt[1])))


# ---------------------------------------------------------------- moulds

def mould_small(p=MOULD, sw=2, seed=1, beaten=True, cap=False, look=0):
    """A little mould soldier, radius about 16; beaten ones lie squashed with crossed eyes."""
    s = []
    if beaten:
        s.append(path(fuzzy_path(0, 0, 18, 9, 14, 0.1, seed), fill=p['shade']))
        s.append(path(fuzzy_path(-1.5, -1.2, 15.5, 7, 14, 0.1, seed), fill=p['body']))
        s.append(path(fuzzy_path(0, 0, 18, 9, 14, 0.1, seed), stroke=p['out'], sw=sw))
        for x in (-6, 6):
            s.append(path('M%s,-3.5 L%s,0.5 M%s,-3.5 L%s,0.5' % (n(x - 2), n(x + 2), n(x + 2), n(x - 2)),
                          stroke=p['eye'], sw=sw * 0.8))
        s.append(path('M-3,3.5 Q0,2 3,3.5', stroke=p['eye'], sw=sw * 0.7))
        if seed % 2:
            s.append(path('M1,3.2 Q2.5,7 4,3.4 Z', fill=p['tongue'], stroke=p['out'], sw=sw * 0.5))
    else:
        s.append(path(fuzzy_path(0, 0, 16, 14, 13, 0.1, seed), fill=p['shade']))
        s.append(path(fuzzy_path(-1.6, -1.6, 13.5, 11.6, 13, 0.1, seed), fill=p['body']))
        s.append(ellipse(-6, -6, 3.5, 2.2, fill=p['hi'], transform='rotate(-35 -6 -6)'))
        s.append(path(fuzzy_path(0, 0, 16, 14, 13, 0.1, seed), stroke=p['out'], sw=sw))
        for x in (-5, 5):
            s.append(ellipse(x + look, -1, 1.9, 2.8, fill=p['eye']))
        s.append(path('M-3,5 Q0,3.5 3,5', stroke=p['eye'], sw=sw * 0.7))
    return ''.join(s)


def soldier_cap(p=MOULD, sw=2):
    return ''.join([
        path('M-9,0 C-9,-7 -5,-10 0,-10 C6,-10 10,-7 10,-1 Z', fill=p['cap'], stroke=p['out'], sw=sw),
        path('M-10,0 L12,-1 C14,1 10,3 4,3 C-2,3 -8,2 -10,0 Z', fill=p['visor'], stroke=p['out'], sw=sw),
        rect(-9, -3.6, 19, 2.6, fill=p['capS']),
        circle(0.5, -6, 1.6, fill='#E3B341', stroke=p['out'], sw=sw * 0.5),
    ])


def dizzy(p=MOULD, sw=1.2, r=3):
    return ''.join(path(star4(x, y, r, 0.3), fill=p['dizzy'], stroke=p['out'], sw=sw)
                   for x, y in ((-6, 0), (6, -2)))


# ---------------------------------------------------------------- baron

BARON_BLOB = dict(count=20, amp=0.06, seed=7, jitter=0.04)


def top_hat(p=BARON, sw=2, dent=False):
    s = [path('M-16,0 L-14,-38 C-6,-41 6,-41 14,-38 L16,0 Z', fill=p['hat'], stroke=p['out'], sw=sw),
         path('M-16,0 L-15.3,-10 C-5,-12 5,-12 15.3,-10 L16,0 Z', fill=p['band']),
         path('M-11,-34 L-12,-14', stroke=p['hatH'], sw=sw * 1.6),
         path('M-16,0 L-15.3,-10 C-5,-12 5,-12 15.3,-10 L16,0', stroke=p['out'], sw=sw * 0.8),
         ellipse(0, -38.5, 14, 3.2, fill=p['hatH'], stroke=p['out'], sw=sw),
         path('M-27,1 C-24,-3 -12,-3 0,-3 C12,-3 24,-3 27,1 C22,5 10,6 0,6 C-10,6 -22,5 -27,1 Z',
              fill=p['hat'], stroke=p['out'], sw=sw)]
    if dent:
        s.append(path('M4,-39 L6,-30 L2,-24', stroke=p['hatH'], sw=sw))
    return ''.join(s)


def baron(p=BARON, sw=2, mood='smug', hat=True, glint=True):
    b = BARON_BLOB
    s = [path(fuzzy_path(0, 0, 40, 36, b['count'], b['amp'], b['seed'], b['jitter']), fill=p['shade']),
         path(fuzzy_path(-4, -4, 34, 30.5, b['count'], b['amp'], b['seed'], b['jitter']), fill=p['body']),
         ellipse(-18, -18, 8, 4.5, fill=p['hi'], transform='rotate(-35 -18 -18)'),
         path(fuzzy_path(0, 0, 40, 36, b['count'], b['amp'], b['seed'], b['jitter']), stroke=p['out'], sw=sw)]
    e = p['eye']
    if mood == 'smug':
        s.append(ellipse(-13, -6, 3, 3.4, fill=e))
        s.append(path('M-18,-9 L-8,-8.4 L-8,-12 L-18,-12 Z', fill=p['body']))
        s.append(line(-18.5, -8.8, -7.5, -8, stroke=e, sw=sw * 0.9))
        s.append(path('M-19,-15 Q-13,-19 -7,-15.5', stroke=e, sw=sw))
        s.append(ellipse(13, -6, 3.4, 4, fill=e))
        s.append(circle(12.2, -7.4, 1.1, fill=p['white']))
        s.append(path('M7,-17 Q13,-20 19,-16', stroke=e, sw=sw))
    else:  # beaten: swirl eyes
        for x in (-13, 13):
            s.append(path('M%s,-6 m-4,0 a4,4 0 1 1 4,4 a2.6,2.6 0 1 1 -2.6,-2.6 a1.2,1.2 0 1 1 1.2,1.2'
                          % n(x), stroke=e, sw=sw * 0.8))
    # moustache
    t = ('M0,5 C-5,2 -12,3 -17,7 C-21,10 -27,9 -27.5,4.5 C-28,1 -24.5,-0.5 -23,2 C-25,3.4 -23.5,6.4 -20.5,5.3 '
         'C-14,2.2 -7,1.8 0,9 Z')
    if mood != 'smug':
        t = ('M0,5 C-5,3 -12,6 -16,11 C-19,15 -24,16 -25,12 C-26,9 -23,8 -22,10 C-21,12 -19,11 -18,9.5 '
             'C-14,4 -7,3.5 0,9 Z')
    s.append(path(t, fill=p['tache'], stroke=p['out'], sw=sw * 0.7))
    s.append(path(t, fill=p['tache'], stroke=p['out'], sw=sw * 0.7, transform='scale(-1,1)'))
    s.append(path('M-3.5,15 Q0,16.5 3.5,15', stroke=e, sw=sw * 0.8))
    if mood == 'smug':
        # monocle with its chain
        s.append(path('M21,-3 C26,6 24,16 30,24', stroke=p['gold'], sw=sw * 0.8))
        s.append(circle(13, -6, 8.5, fill=p['glass'], opacity='0.35'))
        s.append(circle(13, -6, 8.5, stroke=p['out'], sw=sw * 2.0))
        s.append(circle(13, -6, 8.5, stroke=p['gold'], sw=sw * 1.1))
        if glint:
            s.append(path(star4(8.5, -10.5, 5), fill=p['white']))
    if hat:
        s.append(place(top_hat(p, sw), -2, -31, 1, rot=-6))
    return ''.join(s)


# ---------------------------------------------------------------- mould king

KING_BLOB = dict(count=28, amp=0.035, seed=11, jitter=0.03)


def king_blob(p, sw, cx=0, cy=0, rx=100, ry=92):
    b = KING_BLOB
    fp = lambda x, y, a, c: fuzzy_path(x, y, a, c, b['count'], b['amp'], b['seed'], b['jitter'])
    s = [path(fp(cx, cy, rx, ry), fill=p['shade']),
         path(fp(cx - rx * 0.09, cy - ry * 0.09, rx * 0.86, ry * 0.86), fill=p['body'])]
    for (x, y, r, sd) in ((-48, -48, 16, 3), (-66, -14, 9, 4), (-26, -70, 10, 5)):
        s.append(path(fuzzy_path(cx + x, cy + y, r, r * 0.8, 9, 0.12, sd), fill=p['hi']))
    for (x, y, r) in ((40, 30, 3), (52, 8, 2.2), (-58, 30, 2.6), (20, 62, 2.4), (66, 44, 2), (-30, 54, 2)):
        s.append(circle(cx + x, cy + y, r, fill=p['spore']))
    s.append(path(fp(cx, cy, rx, ry), stroke=p['out'], sw=sw))
    return ''.join(s)


def crown(p=KING, sw=2):
    band = 'M-46,0 L-50,-46 L-30,-22 L-15,-58 L0,-26 L15,-58 L30,-22 L50,-46 L46,0 Z'
    s = [path(band, fill=p['gold'], stroke=p['out'], sw=sw),
         path('M20,-8 L30,-22 L50,-46 L46,0 L20,0 Z', fill=p['goldS']),
         path(band, stroke=p['out'], sw=sw),
         path('M-46,0 L46,0 L45,-12 L-45,-12 Z', fill=p['gold'], stroke=p['out'], sw=sw),
         path('M18,-1 L44,-1 L43.5,-11 L18,-11 Z', fill=p['goldS']),
         line(-40, -8.5, 10, -8.5, stroke=p['goldH'], sw=sw),
         ellipse(-24, -6, 4.5, 3.6, fill=p['ruby'], stroke=p['out'], sw=sw * 0.7),
         ellipse(0, -6, 5.5, 4, fill=p['gem'], stroke=p['out'], sw=sw * 0.7),
         ellipse(24, -6, 4.5, 3.6, fill=p['ruby'], stroke=p['out'], sw=sw * 0.7),
         circle(-1.6, -7.4, 1.4, fill='#FFFFFF')]
    for x, y in ((-50, -46), (-15, -58), (15, -58), (50, -46)):
        s.append(circle(x, y, 4.6, fill=p['goldH'], stroke=p['out'], sw=sw * 0.8))
    return ''.join(s)


def king_cloak(p=KING, sw=2, width=1.0):
    w = width
    s = [path('M%s,10 C%s,60 %s,120 %s,175 L%s,175 C%s,120 %s,60 %s,10 Z' % (
        n(-80 * w), n(-125 * w), n(-140 * w), n(-150 * w), n(150 * w), n(140 * w), n(125 * w), n(80 * w)),
        fill=p['cloak'], stroke=p['out'], sw=sw),
        path('M%s,40 C%s,90 %s,140 %s,175 L%s,175 C%s,130 %s,80 %s,40 Z' % (
            n(70 * w), n(110 * w), n(120 * w), n(126 * w), n(150 * w), n(140 * w), n(125 * w), n(95 * w)),
            fill=p['cloakS']),
        path('M%s,40 C%s,90 %s,140 %s,175' % (n(-100 * w), n(-116 * w), n(-124 * w), n(-128 * w)),
             stroke=p['cloakH'], sw=sw * 2)]
    return ''.join(s)


def ermine(p=KING, sw=2, y=84, half=84, seed=3):
    s = [path(fuzzy_path(0, y, half, 14, 22, 0.12, seed), fill=p['ermine'], stroke=p['out'], sw=sw),
         path('M%s,%s Q0,%s %s,%s' % (n(-half * 0.6), n(y + 8), n(y + 13), n(half * 0.6), n(y + 8)),
              stroke=p['ermineS'], sw=sw * 2)]
    for i, x in enumerate(range(-64, 65, 32)):
        yy = y + (-3 if i % 2 else 4)
        s.append(path('M%s,%s q-2,5 0,8 q2,-3 0,-8 Z' % (n(x), n(yy - 4)), fill=p['out']))
    return ''.join(s)


def lid(x, y, rx, ry, yl, yr, fill, out, sw):
    """Upper eyelid of an elliptic eye: the part above the line from height yl (left) to yr (right)."""
    import math
    b = (yr - yl) / (2.0 * rx)
    c0 = (yl + yr) / 2.0 - y
    A = 1 / rx ** 2 + b * b / ry ** 2
    B = 2 * c0 * b / ry ** 2
    C = c0 * c0 / ry ** 2 - 1
    disc = B * B - 4 * A * C
    if disc <= 0:
        return ''
    u1 = (-B - math.sqrt(disc)) / (2 * A)
    u2 = (-B + math.sqrt(disc)) / (2 * A)
    p1 = (x + u1, y + c0 + b * u1)
    p2 = (x + u2, y + c0 + b * u2)
    large = 1 if c0 > 0 else 0
    d = 'M%s,%s A%s,%s 0 %d 1 %s,%s Z' % (n(p1[0]), n(p1[1]), n(rx), n(ry), large, n(p2[0]), n(p2[1]))
    return path(d, fill=fill) + path('M%s,%s L%s,%s' % (n(p1[0] - 1.5), n(p1[1] - 1.5 * b), n(p2[0] + 1.5),
                                                       n(p2[1] + 1.5 * b)), stroke=out, sw=sw)


def king_eyes(p, mood, sw, glow_url):
    s = []
    L, R = (-36, -12), (36, -12)
    for (x, y) in (L, R):
        if glow_url:
            s.append(ellipse(x, y, 34, 28, fill=glow_url))
    if mood == 'worried':
        for (x, y), sg in ((L, -1), (R, 1)):
            s.append(ellipse(x, y, 15, 14, fill=p['eye'], stroke=p['out'], sw=sw))
            s.append(circle(x + 2 * sg, y + 2, 3.6, fill=p['pupil']))
            # brows raised in the middle
            s.append(path('M%s,%s Q%s,%s %s,%s' % (n(x + 22 * sg), n(y - 22), n(x + 2 * sg), n(y - 30),
                                                 n(x - 14 * sg), n(y - 40)), stroke=p['brow'], sw=sw * 4.5))
    elif mood == 'grin':
        for (x, y), sg in ((L, -1), (R, 1)):
            s.append(ellipse(x, y, 17, 12, fill=p['eye'], stroke=p['out'], sw=sw))
            s.append(ellipse(x - 3 * sg, y + 3, 3.6, 6, fill=p['pupil']))
            # lid sloping down to the middle
            yl, yr = (y - 9, y + 1) if sg < 0 else (y + 1, y - 9)
            s.append(lid(x, y, 17, 12, yl, yr, p['body'], p['out'], sw * 1.2))
            s.append(path('M%s,%s L%s,%s' % (n(x + 26 * sg), n(y - 24), n(x - 14 * sg), n(y - 12)),
                          stroke=p['brow'], sw=sw * 5))
    elif mood == 'knowing':
        for (x, y), sg in ((L, -1), (R, 1)):
            s.append(ellipse(x, y, 16, 12, fill=p['eye'], stroke=p['out'], sw=sw))
            s.append(ellipse(x - 6, y + 2.5, 3.8, 5.5, fill=p['pupil']))
            yl, yr = (y - 1, y + 0.5) if sg < 0 else (y - 4.5, y - 3)
            s.append(lid(x, y, 16, 12, yl, yr, p['body'], p['out'], sw * 1.2))
        s.append(path('M-58,-38 Q-40,-56 -16,-44', stroke=p['brow'], sw=sw * 4.5))
        s.append(path('M16,-33 Q36,-36 58,-30', stroke=p['brow'], sw=sw * 4.5))
    return ''.join(s)


def king_mouth(p, mood, sw):
    if mood == 'worried':
        return ''.join([
            path('M-30,38 Q-20,28 -10,36 Q0,44 10,35 Q20,27 30,37', stroke=p['out'], sw=sw * 1.6),
            path('M72,-52 Q60,-34 64,-26 Q70,-19 78,-25 Q84,-34 72,-52 Z', fill=p['sweat'], stroke=p['out'], sw=sw),
            path('M68,-42 Q66,-36 67,-32', stroke='#FFFFFF', sw=sw),
            path('M-78,-24 Q-88,-10 -84,-3 Q-78,2 -72,-4 Q-68,-12 -78,-24 Z', fill=p['sweat'], stroke=p['out'], sw=sw),
        ])
    if mood == 'grin':
        d = 'M-62,14 Q0,34 62,14 Q52,70 0,74 Q-52,70 -62,14 Z'
        s = [path(d, fill=p['mouth'], stroke=p['out'], sw=sw * 1.2)]
        tx = [-52, -38, -24, -10, 4, 18, 32, 46]
        for i, x in enumerate(tx):
            y0 = 14 + 20 * (1 - ((x + 7) / 62) ** 2) * 0.98
            s.append(poly([(x - 1, y0 - 1), (x + 12, y0 - 1 + 1), (x + 5.5, y0 + 12)], fill=p['teeth'],
                          stroke=p['out'], sw=sw * 0.6))
        for x in (-30, 0, 30):
            y0 = 72 - 12 * (x / 62) ** 2 * 2
            s.append(poly([(x - 7, y0 - 1), (x + 7, y0 - 1), (x, y0 - 11)], fill=p['teeth'],
                          stroke=p['out'], sw=sw * 0.6))
        s.append(path('M-16,60 Q0,50 16,60 Q8,68 0,68 Q-8,68 -16,60 Z', fill='#8E1B2B'))
        return ''.join(s)
    # knowing smirk
    return ''.join([path('M-26,36 Q4,48 34,26', stroke=p['out'], sw=sw * 1.8),
                    path('M30,22 Q36,26 34,32', stroke=p['out'], sw=sw * 1.4)])


def king(p=KING, mood='grin', sw=2, glow_url=None, cloak=True, crown_on=True):
    s = []
    if cloak:
        s.append(king_cloak(p, sw))
    s.append(king_blob(p, sw))
    if cloak:
        s.append(ermine(p, sw))
        s.append(path('M-12,84 L0,102 L12,84 Z', fill=p['gold'], stroke=p['out'], sw=sw))
    s.append(king_eyes(p, mood, sw, glow_url))
    s.append(king_mouth(p, mood, sw))
    if crown_on:
        s.append(place(crown(p, sw), 6, -84, 0.9, rot=6))
    return ''.join(s)


# ---------------------------------------------------------------- assassin

def assassin(p=ASSASSIN, sw=2, scarf_len=1.0, mask_glow=None):
    """Cloaked, facing left, walking away to the left (three-quarter view)."""
    k = scarf_len
    L = 36 * k
    d = ('M8,-2 C16,-8 24,-4 %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s 22,6 8,8 Z' % (
        n(20 + L * 0.3), n(-8), n(20 + L * 0.6), n(-14), n(24 + L * 0.8), n(-2), n(28 + L), n(-12),
        n(24 + L), n(-2), n(22 + L * 0.8), n(8), n(18 + L * 0.6), n(-2), n(16 + L * 0.3), n(4),
        n(14 + L * 0.2), n(8)))
    s = [path(d, fill=p['scarf'], stroke=p['out'], sw=sw),
         path('M%s,%s L%s,%s M%s,%s L%s,%s' % (n(26 + L), n(-10), n(32 + L), n(-14), n(25 + L), n(-5),
                                               n(32 + L), n(-5)), stroke=p['scarf'], sw=sw * 1.5),
        path('M-22,-6 C-22,-22 -12,-34 2,-34 C16,-34 24,-22 24,-6 C24,8 27,20 30,30 Q20,27 10,31 Q0,27 -10,31 '
             'Q-20,27 -28,30 C-25,20 -22,8 -22,-6 Z', fill=p['cloak'], stroke=p['out'], sw=sw),
        path('M10,-28 C20,-22 24,-10 22,6 C24,16 26,24 28,29 Q20,27 12,30 C14,16 14,-4 10,-28 Z', fill=p['cloakS']),
        path('M-16,-16 C-18,-4 -18,10 -22,24', stroke=p['cloakH'], sw=sw * 1.4),
        ellipse(-6, -14, 13, 13.5, fill=p['hood'], stroke=p['out'], sw=sw)]
    if mask_glow:
        s.append(ellipse(-7, -13, 20, 20, fill=mask_glow))
    s += [ellipse(-7, -13, 9.5, 11, fill=p['mask'], stroke=p['out'], sw=sw * 0.8),
          path('M-7,-2 C-2,-4 1,-8 1.5,-13 C1.5,-6 -2,-2 -7,-2 Z', fill=p['maskS']),
          ellipse(-11, -15, 3, 1.2, fill=p['eye'], transform='rotate(14 -11 -15)'),
          ellipse(-2.5, -15, 3, 1.2, fill=p['eye'], transform='rotate(-14 -2.5 -15)'),
          path('M-4,0 C4,6 14,4 22,-2 L24,4 C14,10 2,10 -6,5 Z', fill=p['scarf'], stroke=p['out'], sw=sw),
          path('M12,4 C10,14 12,22 8,30 L16,30 C18,22 18,12 18,2 Z', fill=p['scarfS'], stroke=p['out'], sw=sw)]
    return ''.join(s)
