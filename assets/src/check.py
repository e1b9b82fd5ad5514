"""Checks the rendered assets: names, pixel sizes and the rules the programs
rely on (colour key of the button pictures, seamless close button, hot spot
of the link hand), the twice-size NAME@2x.png beside every picture, the
desktop icons of the hicolor theme, and that every picture of a resource
group is listed in assets/CMakeLists.txt."""
import filecmp
import os
import re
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
    'mirobel/mirobel_icon.png': (32, 32),
    'kestrane/kestrane_icon.png': (32, 32),
}
KEYED = ['tavrel/wand.png', 'tavrel/door.png', 'tavrel/info.png', 'tavrel/explain.png']
KEY = (255, 0, 255)
THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]


def listed_programs():
    """The programs' names, from programs.list (the name, then the folder)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'programs.list')
    with open(path, encoding='utf-8') as f:
        return [line.split()[0] for line in f if line.strip() and not line.startswith('#')]


PROGRAMS = listed_programs()
# The resource groups: the shared one, and one a program named after it.
GROUPS = ['common'] + [program.lower() for program in PROGRAMS]


def at2x(p):
    return p[:-len('.png')] + '@2x.png'


def check_pictures(root, bad):
    """The 1x pictures and their @2x versions at twice the size."""
    img = {}
    for p, (w, h) in SIZES.items():
        for name, size in ((p, (w, h)), (at2x(p), (2 * w, 2 * h))):
            if not os.path.exists(f'{root}/{name}'):
                bad.append(f'{name}: missing')
                continue
            img[name] = Image.open(f'{root}/{name}')
            if img[name].size != size:
                bad.append(f'{name}: {img[name].size}, want {size}')
    return img


def check_rules(img, scale, bad):
    def get(p):
        return img.get(p if scale == 1 else at2x(p))

    for p in KEYED:
        im = get(p)
        if im is None:
            continue
        if im.mode != 'RGB':
            bad.append(f'{p} at {scale}x: mode {im.mode}, want RGB without alpha')
        if im.convert('RGB').getpixel((0, 0)) != KEY:
            bad.append(f'{p} at {scale}x: top-left pixel is not the key colour')
    body, rest = get('tavrel/title_body.png'), get('tavrel/close_rest.png')
    if body is not None and rest is not None and rest.size == (16 * scale, 26 * scale):
        body, rest = body.convert('RGB'), rest.convert('RGB')
        right = 16 * scale - 1
        for y in range(26 * scale):
            row = body.getpixel((0, y))
            # the top rows and the bottom rows, away from the "x", must match exactly
            if y < 8 * scale or y >= 19 * scale:
                if any(rest.getpixel((x, y)) != row for x in range(16 * scale)):
                    bad.append(f'close_rest at {scale}x: row {y} differs from title_body')
            if rest.getpixel((0, y)) != row or rest.getpixel((right, y)) != row:
                bad.append(f'close_rest at {scale}x: edge at row {y} differs from title_body')
    hand = get('common/link_hand.png')
    if hand is not None and hand.convert('RGBA').getpixel((0, 0))[3] != 255:
        bad.append(f'link_hand at {scale}x: the hot spot pixel (0,0) is not opaque')


def check_theme(root, bad):
    """Desktop icons: every program at every size, and the scalable drawing."""
    count = 0
    for program in PROGRAMS:
        name = f'example.quenlor.{program}'
        for size in THEME_SIZES:
            p = f'hicolor/{size}x{size}/apps/{name}.png'
            if not os.path.exists(f'{root}/{p}'):
                bad.append(f'{p}: missing')
                continue
            im = Image.open(f'{root}/{p}')
            if im.size != (size, size) or im.mode != 'RGBA':
                bad.append(f'{p}: {im.size} {im.mode}, want ({size}, {size}) RGBA')
            count += 1
        svg = f'hicolor/scalable/apps/{name}.svg'
        source = f'{root}/src/svg/{program.lower()}_icon.svg'
        if not os.path.exists(f'{root}/{svg}') or not filecmp.cmp(f'{root}/{svg}', source,
                                                                  shallow=False):
            bad.append(f'{svg}: not a copy of {source}')
        count += 1
    return count


def check_listed(root, bad):
    """Every picture of a resource group is compiled in."""
    with open(f'{root}/CMakeLists.txt', encoding='utf-8') as f:
        listed = set(re.findall(r'[\w/@.-]+\.png', f.read()))
    for group in GROUPS:
        for name in sorted(os.listdir(f'{root}/{group}')):
            if name.endswith('.png') and f'{group}/{name}' not in listed:
                bad.append(f'{group}/{name}: not listed in assets/CMakeLists.txt')


def main(root):
    bad = []
    img = check_pictures(root, bad)
    for scale in (1, 2):
        check_rules(img, scale, bad)
    themed = check_theme(root, bad)
    check_listed(root, bad)
    if bad:
        sys.exit('\n'.join(bad))
    print(f'assets: all {len(img)} pictures and {themed} desktop icons checked')


if __name__ == '__main__':
    main(sys.argv[1])
