#!/usr/bin/python3
"""Makes the fonts the layout names installed, for a test.

Debian's stand-ins are renamed with fontTools into "MS Sans Serif", "Verdana" and "Calibri" (their
family, style, full and PostScript names, as "Verdana Bold" and "Verdana-Bold") in a private
folder, beside a fonts.conf that adds that folder to the machine's own; with FONTCONFIG_FILE naming
it, Qt and chromium find them as installed fonts.
Usage: with_design_fonts.py COMMAND [ARGUMENT ...]   runs the command with them, then removes them
       with_design_fonts.py --into FOLDER             makes them in FOLDER (FOLDER/fonts.conf)
"""
import logging
import os
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

# The design's family and style, and the stand-in it is made of.
FONTS = [
    ("MS Sans Serif", "Regular", "Liberation Sans"),
    ("MS Sans Serif", "Bold", "Liberation Sans"),
    ("Verdana", "Regular", "DejaVu Sans"),
    ("Verdana", "Bold", "DejaVu Sans"),
    ("Calibri", "Regular", "Carlito"),
    ("Calibri", "Bold", "Carlito"),
]


def installed_file(family, style):
    pattern = f"{family}:style={style}"
    found = subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                           check=True).stdout
    if family.replace(" ", "") not in os.path.basename(found):
        sys.exit(f"with_design_fonts.py: {pattern} is not installed (fc-match gives {found})")
    return found


def make(folder, family, style, stand_in):
    font = TTFont(installed_file(stand_in, style))
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    names = {1: family, 2: style, 4: full, 6: postscript, 16: family, 17: style}
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in names]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode, English
        table.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English
    font.save(os.path.join(folder, postscript + ".ttf"))


def make_all(folder):
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # the stand-ins' dates are old
    for family, style, stand_in in FONTS:
        make(folder, family, style, stand_in)
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as out:
        out.write(
            '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
            '<fontconfig>\n  <include ignore_missing="no">/etc/fonts/fonts.conf</include>\n'
            f"  <dir>{folder}</dir>\n  <cachedir>{folder}/cache</cachedir>\n</fontconfig>\n"
        )
    return conf


def main():
    if sys.argv[1:2] == ["--into"]:
        make_all(sys.argv[2])
        return 0
    with tempfile.TemporaryDirectory(prefix="design-fonts-") as folder:
        env = dict(os.environ, FONTCONFIG_FILE=make_all(folder))
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
