"""Makes fonts of the design's own names out of Debian's stand-ins, as a machine that has the
design's fonts installed would have them, for the page's font test.

Usage: /usr/bin/python3 design_fonts.py FOLDER FACES_JSON
FACES_JSON: [{"file": stand-in path, "family", "style", "full", "postscript"}, ...]
"""
import json
import os
import sys

from fontTools.ttLib import TTFont

# The name table entries a font is found by: family, style, full name, PostScript name, and the
# typographic family and style that newer systems read first.
FAMILY, STYLE, FULL, POSTSCRIPT, TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_STYLE = 1, 2, 4, 6, 16, 17
WINDOWS, UNICODE_BMP, ENGLISH = 3, 1, 0x409


def rename(face, folder):
    font = TTFont(face["file"])
    names = font["name"]
    wanted = {FAMILY: face["family"], STYLE: face["style"], FULL: face["full"],
              POSTSCRIPT: face["postscript"], TYPOGRAPHIC_FAMILY: face["family"],
              TYPOGRAPHIC_STYLE: face["style"]}
    names.names = [record for record in names.names if record.nameID not in wanted]
    for name_id, text in wanted.items():
        names.setName(text, name_id, WINDOWS, UNICODE_BMP, ENGLISH)
    font.save(os.path.join(folder, face["postscript"] + ".ttf"))


def main():
    folder, faces = sys.argv[1], json.loads(sys.argv[2])
    for face in faces:
        rename(face, folder)


if __name__ == "__main__":
    main()
