"""Writes the SVG of Tavrel's joints picture (296 x 485): a human skeleton
seen from behind, the 28 counted joints as red dots, "左"/"右" at the top and
labelled arrows to the joints of the right side.

Seen from behind, the person's left is on the image's left.  Each bone is a
group of primitives drawn twice, first as a dark silhouette grown by the
outline width, then as a white body, so that every bone reads as one outlined
shape lying over the bones drawn before it."""
import math
import sys

W, H = 296, 485
CX = 116                      # body midline
INK = '#3A3A3A'               # bone outline
BONE = '#FFFFFF'              # bone body
DETAIL = '#6A6A6A'            # sutures, holes
OUT = 1.1                     # outline width
DOT = '#E4222B'
DOT_EDGE = '#8E0C10'
ARROW = '#1D4696'
LABEL = '#111111'
FONT = "'Noto Sans CJK SC', 'Noto Sans CJK', sans-serif"

svg = []


def f(v):
    return f'{v:.2f}'.rstrip('0').rstrip('.')


def path_of(points):
    return 'M' + ' L'.join(f'{f(x)} {f(y)}' for x, y in points)


class Bone:
    """A bone: lines (stroked with round caps) and shapes (filled paths)."""

    def __init__(self):
        self.items = []

    def line(self, points, width):
        self.items.append(('line', path_of(points), width))
        return self

    def curve(self, d, width):
        self.items.append(('line', d, width))
        return self

    def shape(self, d):
        self.items.append(('shape', d, 0))
        return self

    def ellipse(self, cx, cy, rx, ry, angle=0.0):
        self.items.append(('ellipse', (cx, cy, rx, ry, angle), 0))
        return self

    def draw(self):
        for layer in ('ink', 'bone'):
            colour = INK if layer == 'ink' else BONE
            grow = 2 * OUT if layer == 'ink' else 0
            for kind, geo, width in self.items:
                if kind == 'line':
                    svg.append(f'<path d="{geo}" fill="none" stroke="{colour}" '
                               f'stroke-width="{f(width + grow)}" stroke-linecap="round" '
                               f'stroke-linejoin="round"/>')
                else:
                    stroke = (f'stroke="{colour}" stroke-width="{f(grow)}" stroke-linejoin="round"'
                              if grow else 'stroke="none"')
                    if kind == 'shape':
                        svg.append(f'<path d="{geo}" fill="{colour}" {stroke}/>')
                    else:
                        cx, cy, rx, ry, a = geo
                        svg.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
                                   f'transform="rotate({f(a)} {f(cx)} {f(cy)})" fill="{colour}" {stroke}/>')


def detail(d, width=0.8, colour=DETAIL):
    svg.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')


def mirror_x(x):
    return 2 * CX - x


def sides():
    """(sign, mirror function): sign -1 is the image's left (the person's left)."""
    return [(-1, lambda x: x), (1, mirror_x)]


dots = []        # (x, y, r)
targets = {}     # joint name -> (x, y) on the image's right side


# ---------------------------------------------------------------- skull
def skull():
    jaw = Bone().shape(f'M{CX-17} 68 C{CX-18} 80 {CX-15} 88 {CX-8} 91 '
                       f'L{CX+8} 91 C{CX+15} 88 {CX+18} 80 {CX+17} 68 Z')
    jaw.draw()
    # cervical vertebrae below the skull
    for i in range(6):
        y = 86 + 3.4 * i
        Bone().shape(f'M{CX-5.5} {y} h11 v2.6 h-11 Z').draw()
    cranium = Bone().ellipse(CX, 54, 23.5, 28.5)
    for s, m in sides():
        cranium.ellipse(m(CX - 17.5), 78, 3.2, 4.5)           # mastoid processes
    cranium.draw()
    # sutures on the back of the head: sagittal and lambdoid
    detail(f'M{CX} 27 C{CX-1.5} 33 {CX+1.5} 38 {CX} 44')
    detail(f'M{CX-21} 64 C{CX-15} 58 {CX-10} 52 {CX} 44 C{CX+10} 52 {CX+15} 58 {CX+21} 64')
    detail(f'M{CX-12} 76 Q{CX} 72 {CX+12} 76', 0.7)         # occipital ridge


# ---------------------------------------------------------------- trunk
RIB_HALF = [21, 29, 35, 39.5, 42.5, 44.5, 45.5, 45.5, 44.5, 42, 35, 28]


def ribs():
    for s, m in sides():
        for i, hw in enumerate(RIB_HALF):
            y = 106 + 7 * i
            x0 = CX + s * 6
            if i < 10:
                end = (CX + s * (hw + 1), y + 11 + 0.9 * i)
                ctrl = (CX + s * hw, y - 6)
            else:
                end = (CX + s * hw, y + 8)
                ctrl = (CX + s * (hw - 6), y - 2)
            Bone().curve(f'M{f(x0)} {y} Q{f(ctrl[0])} {f(ctrl[1])} {f(end[0])} {f(end[1])}',
                         2.3).draw()


def clavicles():
    for s, m in sides():
        Bone().curve(f'M{m(CX-9)} 100 Q{m(CX-26)} 97 {m(CX-46)} 104', 3.4).draw()


def spine():
    for i in range(12):                                   # thoracic
        y = 104 + 7 * i
        Bone().shape(f'M{CX-6.5} {y} h13 v5.2 h-13 Z').line([(CX, y + 4), (CX, y + 7.3)], 1.8).draw()
    for i in range(5):                                    # lumbar
        y = 189 + 9.2 * i
        b = Bone().shape(f'M{CX-8.5} {f(y)} h17 v7.4 h-17 Z')
        b.line([(CX - 12, y + 3.7), (CX + 12, y + 3.7)], 2.2)   # transverse processes
        b.draw()
        detail(f'M{CX} {f(y + 1.2)} V{f(y + 6.2)}', 1.4, INK)


def scapulae():
    for s, m in sides():
        b = Bone().shape(f'M{m(CX-15)} 106 C{m(CX-16)} 124 {m(CX-18)} 144 {m(CX-19)} 160 '
                         f'C{m(CX-28)} 150 {m(CX-36)} 134 {m(CX-40)} 118 '
                         f'C{m(CX-33)} 112 {m(CX-24)} 107 {m(CX-15)} 106 Z')
        b.curve(f'M{m(CX-16)} 119 Q{m(CX-32)} 112 {m(CX-47)} 107', 3.2)   # spine and acromion
        b.draw()


def pelvis():
    for s, m in sides():
        Bone().shape(
            f'M{m(CX-13)} 238 C{m(CX-20)} 220 {m(CX-42)} 212 {m(CX-49)} 224 '
            f'C{m(CX-52)} 234 {m(CX-44)} 246 {m(CX-40)} 254 '
            f'L{m(CX-39)} 266 C{m(CX-39)} 280 {m(CX-31)} 289 {m(CX-24)} 285 '
            f'C{m(CX-18)} 281 {m(CX-11)} 279 {m(CX-3)} 279 '
            f'L{m(CX-6)} 266 L{m(CX-11)} 258 Z').draw()
        detail(f'M{m(CX-27)} 263 C{m(CX-33)} 264 {m(CX-33)} 276 {m(CX-27)} 279 '
               f'C{m(CX-20)} 280 {m(CX-19)} 268 {m(CX-27)} 263 Z', 0.9, INK)   # obturator foramen
        detail(f'M{m(CX-46)} 225 C{m(CX-38)} 222 {m(CX-26)} 226 {m(CX-19)} 236', 0.7)  # gluteal line
    sac = Bone().shape(f'M{CX-17} 236 L{CX+17} 236 C{CX+15} 252 {CX+8} 266 {CX} 276 '
                       f'C{CX-8} 266 {CX-15} 252 {CX-17} 236 Z')
    sac.line([(CX, 276), (CX, 283)], 2.4)
    sac.draw()
    for i in range(4):
        y = 242 + 7 * i
        for s in (-1, 1):
            svg.append(f'<circle cx="{f(CX + s * (9 - 1.6 * i))}" cy="{y}" r="1.2" fill="none" '
                       f'stroke="{DETAIL}" stroke-width="0.8"/>')
    detail(f'M{CX} 240 V268', 1.2, INK)                    # median sacral crest


# ---------------------------------------------------------------- limbs
SHOULDER = (CX - 44, 115)     # image-left side; the right side is mirrored
ELBOW = (CX - 59, 187)
WRIST = (CX - 75, 255.5)
HAND_SCALE = 1.1


def arms():
    for s, m in sides():
        (shx, shy), (ex, ey), (wx, wy) = SHOULDER, ELBOW, WRIST
        hum = Bone()
        hum.ellipse(m(shx), shy, 6.5, 6.5)
        hum.line([(m(shx - 1), shy + 4), (m(ex + 1.5), ey - 5)], 5.6)
        hum.ellipse(m(ex), ey - 1, 8, 4.4, -s * 13)
        hum.draw()
        radius = Bone().line([(m(ex - 4), ey + 5), (m(wx - 5), wy - 3.5)], 3.4)
        radius.ellipse(m(wx - 5.5), wy - 1.5, 5, 3.2, -s * 15)
        radius.draw()
        ulna = Bone().line([(m(ex + 3), ey + 3), (m(wx + 4), wy - 2.5)], 3.2)
        ulna.ellipse(m(ex + 2.5), ey + 3, 4.2, 5, -s * 15)    # olecranon
        ulna.ellipse(m(wx + 3.5), wy - 1.5, 2.8, 2.4)
        ulna.draw()
        for name, (x, y) in (('肩', (shx + 1, shy + 1)), ('肘', (ex, ey + 1)), ('腕', (wx, wy + 1))):
            dots.append((m(x), y, 3.4))
            if s > 0:
                targets[name] = (m(x), y)
        hand(s, m)


# Fingers in hand coordinates: u along the forearm, v across it (negative v
# towards the thumb, which lies on the outer side).  Points: base of the
# metacarpal, MCP joint, PIP joint (the thumb: its IP joint), [DIP], tip.
FINGERS = [
    [(4, -6.5), (14, -15), (23.5, -20.5), (30, -23)],                  # thumb
    [(6, -3.2), (22, -7.4), (34.5, -10), (42, -11.5), (47.5, -12.5)],   # index
    [(7, 0), (23.5, 0), (37, 0), (45.5, 0), (51.5, 0)],                 # middle
    [(6.5, 3.2), (22.5, 7.2), (34.5, 9.8), (42, 11.2), (47.5, 12.2)],   # ring
    [(5.5, 6), (20.5, 14), (30, 17.8), (35.5, 19.3), (40, 20.3)],       # little
]


def hand(s, m):
    """s = -1: the hand on the image's left; s = +1: on its right."""
    (ex, ey), (wx, wy) = ELBOW, WRIST
    dx, dy = s * (ex - wx), wy - ey          # along the forearm, away from the elbow
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    px, py = -s * dy, s * dx                 # across the hand, towards the body
    hx, hy = m(wx - 1), wy + 6

    def at(u, v):
        u, v = u * HAND_SCALE, v * HAND_SCALE
        return hx + u * dx + v * px, hy + u * dy + v * py

    carpus = Bone().ellipse(*at(3.5, 0), 10, 6.2, math.degrees(math.atan2(dy, dx)) - 90)
    carpus.draw()
    for i, pts in enumerate(FINGERS):
        meta = Bone().line([at(*pts[0]), at(*pts[1])], 3.0 if i else 3.2)
        meta.ellipse(*at(*pts[1]), 2.2, 2.2)
        meta.draw()
        phal = Bone()
        for a, b in zip(pts[1:], pts[2:]):
            phal.line([at(*a), at(*b)], 2.5 if i else 2.8)
        phal.draw()
        mcp, pip = at(*pts[1]), at(*pts[2])
        dots.append((*mcp, 2.5))
        dots.append((*pip, 2.5))
        if s > 0 and i == 0:
            targets['掌指'] = mcp
        if s > 0 and i == 1:
            targets['近端指间'] = pip


def legs():
    for s, m in sides():
        fem = Bone()
        fem.ellipse(m(CX - 32), 256, 6.2, 6.2)
        fem.line([(m(CX - 32), 257), (m(CX - 42), 263)], 5.5)
        fem.ellipse(m(CX - 44), 264, 5, 7.5, s * 8)
        fem.line([(m(CX - 42), 268), (m(CX - 27), 346)], 7)
        fem.ellipse(m(CX - 30.5), 351, 6, 5.5)
        fem.ellipse(m(CX - 20), 351, 5.5, 5.5)
        fem.draw()
    pelvis()
    for s, m in sides():
        fib = Bone().ellipse(m(CX - 36), 369, 3.4, 3.6)
        fib.line([(m(CX - 36), 370), (m(CX - 33), 447)], 3.2)
        fib.ellipse(m(CX - 33), 449, 3, 4.5)
        fib.draw()
        tib = Bone().ellipse(m(CX - 25.5), 363, 11, 4.2)
        tib.line([(m(CX - 26), 365), (m(CX - 23), 443)], 7.5)
        tib.ellipse(m(CX - 20.5), 446, 3.2, 4)
        tib.draw()
        foot = Bone().shape(f'M{m(CX - 36)} 470 C{m(CX - 37)} 464 {m(CX - 31)} 461 {m(CX - 25)} 461 '
                            f'C{m(CX - 19)} 461 {m(CX - 14)} 464 {m(CX - 14)} 470 Z')
        foot.draw()
        heel = Bone().ellipse(m(CX - 24.5), 451, 5.5, 3.5)       # talus
        heel.ellipse(m(CX - 24.5), 461, 6, 7.5)                 # calcaneus
        heel.draw()
        dots.append((m(CX - 25.5), 357, 3.4))
        if s > 0:
            targets['膝'] = (m(CX - 25.5), 357)


# ---------------------------------------------------------------- labels
LABEL_X = 233
LABEL_ROWS = [('肩', 113), ('肘', 187), ('腕', 250), ('掌指', 270), ('近端指间', 301), ('膝', 357)]


def labels():
    for name, y in LABEL_ROWS:
        tx, ty = targets[name]
        r = 3.4 if name in ('肩', '肘', '腕', '膝') else 2.5
        sx, sy = LABEL_X - 3, y
        vx, vy = tx - sx, ty - sy
        n = math.hypot(vx, vy)
        ux, uy = vx / n, vy / n
        ex, ey = tx - ux * (r + 1.6), ty - uy * (r + 1.6)     # tip just off the dot
        bx, by = ex - ux * 6, ey - uy * 6                    # base of the head
        nx, ny = -uy, ux
        svg.append(f'<path d="M{f(sx)} {f(sy)} L{f(bx)} {f(by)}" stroke="{ARROW}" '
                   f'stroke-width="1.3" fill="none"/>')
        svg.append(f'<path d="M{f(ex)} {f(ey)} L{f(bx + nx * 3)} {f(by + ny * 3)} '
                   f'L{f(bx - nx * 3)} {f(by - ny * 3)} Z" fill="{ARROW}"/>')
        svg.append(f'<text x="{LABEL_X}" y="{f(y + 5)}" font-family="{FONT}" font-size="14" '
                   f'font-weight="bold" fill="{LABEL}">{name}</text>')
    svg.append(f'<text x="8" y="24" font-family="{FONT}" font-size="20" font-weight="bold" '
               f'fill="{LABEL}">左</text>')
    svg.append(f'<text x="{W - 8}" y="24" font-family="{FONT}" font-size="20" font-weight="bold" '
               f'fill="{LABEL}" text-anchor="end">右</text>')


def main():
    svg.append(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
               f'viewBox="0 0 {W} {H}">')
    svg.append(f'<rect width="{W}" height="{H}" fill="#FFFFFF"/>')
    clavicles()
    ribs()
    spine()
    skull()
    scapulae()
    legs()
    arms()
    for x, y, r in dots:
        svg.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{DOT}" '
                   f'stroke="{DOT_EDGE}" stroke-width="0.8"/>')
    labels()
    svg.append('</svg>')
    sys.stdout.write('\n'.join(svg) + '\n')


if __name__ == '__main__':
    main()
