"""Small helpers for writing flat SVG pictures that Qt's SVG Tiny renderer can show.

Only basic shapes, paths, groups, use/defs and linear/radial gradients are produced.
"""
import math
import random

OUT = '#3B2A1A'


def n(v):
    """Format a number compactly (one decimal)."""
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s


def pts(points):
    return ' '.join('%s,%s' % (n(x), n(y)) for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return ' '.join(out)


def stroke_kw(stroke, sw):
    if stroke is None:
        return {}
    return dict(stroke=stroke, stroke_width=sw, stroke_linejoin='round', stroke_linecap='round')


def path(d, fill='none', stroke=None, sw=2, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, **stroke_kw(stroke, sw), **kw))


def circle(cx, cy, r, fill='none', stroke=None, sw=2, **kw):
    return '<circle %s/>' % attrs(cx=n(cx), cy=n(cy), r=n(r), fill=fill, **stroke_kw(stroke, sw), **kw)


def ellipse(cx, cy, rx, ry, fill='none', stroke=None, sw=2, **kw):
    return '<ellipse %s/>' % attrs(cx=n(cx), cy=n(cy), rx=n(rx), ry=n(ry), fill=fill,
                                   **stroke_kw(stroke, sw), **kw)


def rect(x, y, w, h, fill='none', stroke=None, sw=2, **kw):
    return '<rect %s/>' % attrs(x=n(x), y=n(y), width=n(w), height=n(h), fill=fill,
                                **stroke_kw(stroke, sw), **kw)


def poly(points, fill='none', stroke=None, sw=2, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(fill=fill, **stroke_kw(stroke, sw), **kw))


def line(x1, y1, x2, y2, stroke=OUT, sw=2, **kw):
    return '<line %s/>' % attrs(x1=n(x1), y1=n(y1), x2=n(x2), y2=n(y2), **stroke_kw(stroke, sw), **kw)


def g(content, transform=None, **kw):
    if isinstance(content, (list, tuple)):
        content = ''.join(content)
    return '<g %s>%s</g>' % (attrs(transform=transform, **kw), content)


def place(content, x, y, s=1.0, rot=0, flip=False):
    t = 'translate(%s,%s)' % (n(x), n(y))
    if rot:
        t += ' rotate(%s)' % n(rot)
    if flip:
        t += ' scale(%s,%s)' % (('%.3f' % -s), ('%.3f' % s))
    elif s != 1:
        t += ' scale(%s)' % ('%.3f' % s)
    return g(content, transform=t)


def ell_arc_path(cx, cy, rx, ry):
    return 'M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z' % (
        n(cx - rx), n(cy), n(rx), n(ry), n(cx + rx), n(cy), n(rx), n(ry), n(cx - rx), n(cy))


def fuzzy_points(cx, cy, rx, ry, count, seed, jitter=0.06, start=0.0):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        a = start + 2 * math.pi * i / count + rnd.uniform(-0.25, 0.25) * 2 * math.pi / count
        k = 1 + rnd.uniform(-jitter, jitter)
        out.append((a, k))
    out.sort()
    return [(cx + rx * k * math.cos(a), cy + ry * k * math.sin(a), a, k) for a, k in out]


def fuzzy_path(cx, cy, rx, ry, count=18, amp=0.12, seed=1, jitter=0.05, start=0.0):
    """A closed blob whose edge is a ring of soft bumps (a fuzzy mould outline)."""
    p = fuzzy_points(cx, cy, rx, ry, count, seed, jitter, start)
    d = 'M%s,%s' % (n(p[0][0]), n(p[0][1]))
    m = len(p)
    for i in range(m):
        x0, y0, a0, k0 = p[i]
        x1, y1, a1, k1 = p[(i + 1) % m]
        if a1 < a0:
            a1 += 2 * math.pi
        am = (a0 + a1) / 2
        km = (k0 + k1) / 2 + amp * 2.2
        qx = cx + rx * km * math.cos(am)
        qy = cy + ry * km * math.sin(am)
        d += ' Q%s,%s %s,%s' % (n(qx), n(qy), n(x1), n(y1))
    return d + ' Z'


def half_fuzzy_path(cx, cy, rx, ry, count, amp, seed, jitter, split_x, side=1, start=0.0):
    """The part of the same fuzzy blob that lies right (side=1) of x=split_x, as a closed path.

    The bumps are kept; the cut is a straight vertical line."""
    p = fuzzy_points(cx, cy, rx, ry, count, seed, jitter, start)
    m = len(p)
    segs = []
    for i in range(m):
        x0, y0, a0, k0 = p[i]
        x1, y1, a1, k1 = p[(i + 1) % m]
        if a1 < a0:
            a1 += 2 * math.pi
        am = (a0 + a1) / 2
        km = (k0 + k1) / 2 + amp * 2.2
        segs.append(((x0, y0), (cx + rx * km * math.cos(am), cy + ry * km * math.sin(am)), (x1, y1)))
    keep = [s for s in segs if (s[0][0] - split_x) * side >= 0 and (s[2][0] - split_x) * side >= 0]
    # order: find the run of kept segments that is contiguous
    idx = [i for i, s in enumerate(segs) if s in keep]
    if not idx:
        return ''
    # rotate so the run starts after a gap
    start_i = idx[0]
    for j in idx:
        if (j - 1) % m not in idx:
            start_i = j
            break
    run = []
    j = start_i
    while j in idx:
        run.append(segs[j])
        j = (j + 1) % m
        if j == start_i:
            break
    d = 'M%s,%s L%s,%s' % (n(split_x), n(run[0][0][1]), n(run[0][0][0]), n(run[0][0][1]))
    for a, c, b in run:
        d += ' Q%s,%s %s,%s' % (n(c[0]), n(c[1]), n(b[0]), n(b[1]))
    d += ' L%s,%s Z' % (n(split_x), n(run[-1][2][1]))
    return d


def star4(cx, cy, r, inner=0.28):
    """Four-pointed sparkle with softly curved sides."""
    k = r * inner
    return ('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        n(cx), n(cy - r), n(cx + k), n(cy - k), n(cx + r), n(cy),
        n(cx + k), n(cy + k), n(cx), n(cy + r),
        n(cx - k), n(cy + k), n(cx - r), n(cy),
        n(cx - k), n(cy - k), n(cx), n(cy - r)))


def star5(cx, cy, r, inner=0.45, rot=0):
    p = []
    for i in range(10):
        a = math.radians(rot - 90 + 36 * i)
        rr = r if i % 2 == 0 else r * inner
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return p


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = set()

    def add(self, *parts):
        for p in parts:
            if isinstance(p, (list, tuple)):
                self.body.extend(p)
            else:
                self.body.append(p)

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        if gid in self._ids:
            return 'url(#%s)' % gid
        self._ids.add(gid)
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            o, c, (' stop-opacity="%s"' % op) if op is not None else '') for o, c, op in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, n(x1), n(y1), n(x2), n(y2), units, s))
        return 'url(#%s)' % gid

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        if gid in self._ids:
            return 'url(#%s)' % gid
        self._ids.add(gid)
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            o, c, (' stop-opacity="%s"' % op) if op is not None else '') for o, c, op in _stops(stops))
        f = ''
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fx, fy)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, cx, cy, r, f, s))
        return 'url(#%s)' % gid

    def glow(self, gid, color, inner=0.9, mid=None):
        """Round glow: opaque-ish centre fading to nothing (objectBoundingBox units)."""
        stops = [(0, color, inner)]
        if mid is not None:
            stops.append((0.45, color, mid))
        stops.append((1, color, 0))
        return self.rad(gid, stops)

    def define(self, did, content):
        if did not in self._ids:
            self._ids.add(did)
            self.defs.append('<g id="%s">%s</g>' % (did, content))
        return did

    def use(self, did, x=0, y=0, transform=None):
        t = transform or ('translate(%s,%s)' % (n(x), n(y)) if (x or y) else None)
        return '<use xlink:href="#%s"%s/>' % (did, (' transform="%s"' % t) if t else '')

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'version="1.2" baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
                    self.w, self.h, self.w, self.h))
        defs = '<defs>\n%s\n</defs>\n' % '\n'.join(self.defs) if self.defs else ''
        return head + defs + '\n'.join(self.body) + '\n</svg>\n'

    def save(self, filename):
        with open(filename, 'w', encoding='utf-8') as fh:
            fh.write(self.text())


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s
