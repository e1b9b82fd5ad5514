"""Tavrel's drawn title strip: body (1x26), end pieces (5x26) and the three
looks of the close button (16x26), written pixel by pixel."""
import math
import sys
from common import hexrgb, mix, save_rgb, coverage

H = 26
WHITE = (255, 255, 255)

# Vertical gradient of the strip, top to bottom: a dark blue line, light blue
# darkening a little towards the middle, lighter again down to light grey.
ANCHORS = [
    (0, '#1F4D9C'),   # dark blue top line
    (1, '#EEF4FD'),   # highlight just under it
    (2, '#DDEAFA'),
    (13, '#BBD2F0'),  # a little darker in the middle
    (23, '#E6EDF6'),
    (24, '#EEF0F3'),
    (25, '#D9DCE0'),  # light grey bottom row
]


def gradient():
    rows = []
    for y in range(H):
        for (y0, c0), (y1, c1) in zip(ANCHORS, ANCHORS[1:]):
            if y0 <= y <= y1:
                t = 0 if y1 == y0 else (y - y0) / (y1 - y0)
                rows.append(mix(hexrgb(c0), hexrgb(c1), t))
                break
    return rows


GRAD = gradient()
EDGE_TOP = hexrgb('#1F4D9C')
EDGE_SIDE = hexrgb('#3A68B4')
EDGE_LOW = hexrgb('#8FA3C2')


def edge_colour(y):
    """Colour of the rounded outer edge at pixel row y."""
    if y <= 0:
        return EDGE_TOP
    if y < 5:
        return mix(EDGE_TOP, EDGE_SIDE, y / 5)
    if y < 21:
        return EDGE_SIDE
    return mix(EDGE_SIDE, EDGE_LOW, (y - 21) / 4)


R_TOP, R_BOT = 5.0, 2.0


def sdf_left(px, py):
    """Signed distance to a strip that starts at x=0 and runs far to the right,
    rows 0..26, with rounded left corners (negative inside)."""
    if py < R_TOP and px < R_TOP:
        return math.hypot(px - R_TOP, py - R_TOP) - R_TOP
    if py > H - R_BOT and px < R_BOT:
        return math.hypot(px - R_BOT, py - (H - R_BOT)) - R_BOT
    return -min(px, py, H - py)


def end_piece(mirror):
    n = 8
    rows = []
    for y in range(H):
        row = []
        for x in range(5):
            acc = [0.0, 0.0, 0.0]
            for j in range(n):
                for i in range(n):
                    sx, sy = x + (i + 0.5) / n, y + (j + 0.5) / n
                    if mirror:
                        sx = 5 - sx
                    d = sdf_left(sx, sy)
                    if d > 0:
                        c = WHITE
                    elif d > -1.0 or sy < 1.0:
                        c = edge_colour(y)
                    else:
                        c = GRAD[y]
                    for k in range(3):
                        acc[k] += c[k]
            row.append(tuple(round(v / (n * n)) for v in acc))
        rows.append(row)
    return rows


# The close button: 16 x 26, centred at (8, 13) in pixel-edge coordinates.
CX, CY = 8.0, 13.0


# The "x" glyph, pixel by pixel (columns 4..11, rows 9..16); '#' is the
# glyph, '+' a softening pixel blended half-way into the background.
CROSS = [
    '##+..+##',
    '+##..##+',
    '.+####+.',
    '..+##+..',
    '..+##+..',
    '.+####+.',
    '+##..##+',
    '##+..+##',
]
CROSS_X, CROSS_Y = 4, 9


def cross_cov(x, y):
    gy, gx = y - CROSS_Y, x - CROSS_X
    if 0 <= gy < len(CROSS) and 0 <= gx < len(CROSS[0]):
        return {'#': 1.0, '+': 0.3, '.': 0.0}[CROSS[gy][gx]]
    return 0.0


def disc_cov(x, y, r):
    return coverage(lambda px, py: math.hypot(px - CX, py - CY) <= r, x, y, 8)


def close_button(disc, ring, cross):
    rows = []
    for y in range(H):
        row = []
        for x in range(16):
            c = GRAD[y]
            if disc:
                outer = disc_cov(x, y, 7.5)
                inner = disc_cov(x, y, 6.5)
                c = mix(c, hexrgb(ring), outer)
                c = mix(c, hexrgb(disc), inner)
            c = mix(c, hexrgb(cross), cross_cov(x, y))
            row.append(c)
        rows.append(row)
    return rows


def main(out):
    save_rgb(f'{out}/title_body.png', [[c] for c in GRAD])
    save_rgb(f'{out}/title_left.png', end_piece(False))
    save_rgb(f'{out}/title_right.png', end_piece(True))
    save_rgb(f'{out}/close_rest.png', close_button(None, None, '#14275A'))
    save_rgb(f'{out}/close_over.png', close_button('#E3EFFE', '#7FA6DC', '#1B4A9E'))
    save_rgb(f'{out}/close_down.png', close_button('#2F7DEB', '#1A55B8', '#FFFFFF'))


if __name__ == '__main__':
    main(sys.argv[1])
