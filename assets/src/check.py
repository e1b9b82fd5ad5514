"""Checks the rendered assets: names, pixel sizes and the rules the programs
rely on (colour key of the button pictures, seamless close button, hot spot
of the link hand)."""
import sys
from PIL import Image

SIZES = {
    'common/link_hand.png': (32, 32),
    'common/about_toolbox.png': (32, 32),
    'common/about_folder.png': (32, 32),
    'tavrel/title_left.png': (5, 26),
    'tavrel/title_body.png': (1, 26),
    'tavrel/title_right.png': (5, 26),
    'tavrel/close_rest.png': (16, 26),
    'tavrel/close_over.png': (16, 26),
    'tavrel/close_down.png': (16, 26),
    'tavrel/wand.png': (24, 24),
    'tavrel/door.png': (16, 16),
    'tavrel/info.png': (24, 24),
    'tavrel/explain.png': (16, 16),
    'tavrel/joints.png': (296, 485),
    'tavrel/tavrel_icon.png': (32, 32),
    'ovidan/ovidan_icon.png': (32, 32),
    'lunfar/lunfar_icon.png': (32, 32),
}
KEYED = ['tavrel/wand.png', 'tavrel/door.png', 'tavrel/info.png', 'tavrel/explain.png']
KEY = (255, 0, 255)


def main(root):
    bad = []
    img = {p: Image.open(f'{root}/{p}') for p in SIZES}
    for p, size in SIZES.items():
        if img[p].size != size:
            bad.append(f'{p}: {img[p].size}, want {size}')
    for p in KEYED:
        im = img[p]
        if im.mode != 'RGB':
            bad.append(f'{p}: mode {im.mode}, want RGB without alpha')
        if im.convert('RGB').getpixel((0, 0)) != KEY:
            bad.append(f'{p}: top-left pixel is not the key colour')
    body = img['tavrel/title_body.png'].convert('RGB')
    rest = img['tavrel/close_rest.png'].convert('RGB')
    for y in range(26):
        row = body.getpixel((0, y))
        # the top row and the bottom rows, away from the "x", must match exactly
        if y < 8 or y > 18:
            if any(rest.getpixel((x, y)) != row for x in range(16)):
                bad.append(f'close_rest.png row {y} differs from title_body.png')
        if rest.getpixel((0, y)) != row or rest.getpixel((15, y)) != row:
            bad.append(f'close_rest.png edge at row {y} differs from title_body.png')
    hand = img['common/link_hand.png'].convert('RGBA')
    if hand.getpixel((0, 0))[3] != 255:
        bad.append('link_hand.png: the hot spot pixel (0,0) is not opaque')
    if bad:
        sys.exit('\n'.join(bad))
    print('assets: all', len(SIZES), 'pictures checked')


if __name__ == '__main__':
    main(sys.argv[1])
