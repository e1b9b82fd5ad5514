"""Turn an RGBA rendering into a colour-keyed picture for the skinned push
button, which treats the colour of the top-left pixel as transparent.

Pixels at least half covered become opaque, their partial coverage blended
with the neutral button face #ECE9D8 (so no pink fringes); all others become
the key colour magenta #FF00FF.  The drawing never uses the key colour."""
import sys
from PIL import Image

KEY = (255, 0, 255)
FACE = (0xEC, 0xE9, 0xD8)


def keyed(src, dst):
    img = Image.open(src).convert('RGBA')
    out = Image.new('RGB', img.size)
    px = []
    for r, g, b, a in img.getdata():
        if a < 128:
            px.append(KEY)
            continue
        t = a / 255
        c = tuple(round(v * t + f * (1 - t)) for v, f in zip((r, g, b), FACE))
        if c == KEY:
            c = (254, 0, 254)
        px.append(c)
    out.putdata(px)
    if out.getpixel((0, 0)) != KEY:
        sys.exit(f'{src}: the top-left pixel is part of the drawing')
    out.save(dst, optimize=True)


if __name__ == '__main__':
    keyed(sys.argv[1], sys.argv[2])
