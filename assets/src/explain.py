"""Picture of the explanation button (16x16, colour-keyed on magenta):
a dotted frame around a letter "a" with a small red plus, pixel by pixel."""
import sys
from PIL import Image

COLOURS = {
    '.': (255, 0, 255),      # key colour, transparent on the button
    'k': (0x50, 0x50, 0x58),  # dotted frame
    'a': (0x10, 0x10, 0x10),  # the letter
    's': (0x9A, 0x9A, 0x9A),  # soft pixel of the letter
    'r': (0xE0, 0x18, 0x18),  # red plus
}

PICTURE = [
    '................',
    '.k.k.k.k.k.k....',
    '................',
    '.k.........k....',
    '....saaas.......',
    '.k.....aa..k....',
    '....saaaa.......',
    '.k.aa..aa..k....',
    '...aa..aa.......',
    '.k.saaasaa.k....',
    '............rr..',
    '.k.k.k.k.k.krr..',
    '..........rrrrrr',
    '..........rrrrrr',
    '............rr..',
    '............rr..',
]

assert all(len(row) == 16 for row in PICTURE), [len(r) for r in PICTURE]


def main(dst):
    img = Image.new('RGB', (16, 16))
    img.putdata([COLOURS[ch] for row in PICTURE for ch in row])
    img.save(dst, optimize=True)


if __name__ == '__main__':
    main(sys.argv[1])
