"""Builds the Latin face that stands in for the Song face's letters and digits.

Inconsolata's letters and digits are half the width of a Chinese character,
as the Song face's Latin letters that the forms were laid out for; its "l",
a stem with a flag and a foot, is at 9 pt all but its "1" ("mmo1/1"). This
face is Inconsolata with the "l" of DejaVu Sans Mono, whose tail turns
right, fitted to Inconsolata's "l": same advance, same height, same box.
Renamed, as the licences of both faces ask of a changed face.

Usage: latin_face.py OUT.otf
Needs Debian's python3-fonttools, fonts-inconsolata and fonts-dejavu-core.
"""

import sys

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

BODY = "/usr/share/fonts/truetype/inconsolata/Inconsolata.otf"
TAILED_L = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FAMILY = "Calc Latin"
POSTSCRIPT = "CalcLatin-Medium"


def bounds(glyph_set, name):
    pen = BoundsPen(glyph_set)
    glyph_set[name].draw(pen)
    return pen.bounds


def main(out):
    font = TTFont(BODY, recalcTimestamp=False)
    donor = TTFont(TAILED_L)
    body_set = font.getGlyphSet()
    donor_set = donor.getGlyphSet()

    # Fit the donor's "l" to Inconsolata's: its height, unstretched (a
    # narrower tail is less of a tail), centred in the same box.
    bx0, by0, bx1, by1 = bounds(body_set, "l")
    dx0, dy0, dx1, dy1 = bounds(donor_set, "l")
    sy = (by1 - by0) / (dy1 - dy0)
    sx = sy
    x = (bx0 + bx1) / 2 - sx * (dx0 + dx1) / 2
    y = by0 - sy * dy0
    width = font["hmtx"]["l"][0]

    cff = font["CFF "].cff
    top = cff.topDictIndex[0]
    pen = T2CharStringPen(width, body_set)
    donor_set["l"].draw(TransformPen(pen, (sx, 0, 0, sy, x, y)))
    charstring = pen.getCharString(private=top.Private, globalSubrs=cff.GlobalSubrs)
    top.CharStrings["l"] = charstring
    charstring.compile()
    font["hmtx"]["l"] = (width, round(sx * dx0 + x))

    # Only the mapped characters: the face stands in for Latin text.
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=font.getBestCmap().keys())
    subsetter.subset(font)

    names = font["name"]
    copyright = str(names.getName(0, 3, 1, 0x409)) + (
        " The letter l: Copyright (c) 2003 Bitstream, Inc. (Bitstream Vera),"
        " DejaVu changes public domain; changed and renamed as both licences allow."
    )
    for record in list(names.names):
        if record.nameID in (0, 1, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    for platform in ((1, 0, 0), (3, 1, 0x409)):
        names.setName(copyright, 0, *platform)
        names.setName(FAMILY, 1, *platform)
        names.setName(FAMILY + " Medium", 3, *platform)
        names.setName(FAMILY + " Medium", 4, *platform)
        names.setName(POSTSCRIPT, 6, *platform)
    top.FullName = FAMILY + " Medium"
    top.FamilyName = FAMILY
    cff.fontNames = [POSTSCRIPT]
    font.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
