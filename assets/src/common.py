"""Small helpers shared by the asset generators (Debian python3-pil)."""
from PIL import Image


def hexrgb(s):
    s = s.lstrip('#')
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def save_rgb(path, rows):
    """rows: list of lists of (r,g,b)."""
    h, w = len(rows), len(rows[0])
    img = Image.new('RGB', (w, h))
    img.putdata([px for row in rows for px in row])
    img.save(path, optimize=True)


def coverage(inside, x, y, n=8):
    """Fraction of pixel (x,y) whose sample points satisfy inside(px,py)."""
    hit = 0
    for j in range(n):
        for i in range(n):
            if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hit += 1
    return hit / (n * n)

