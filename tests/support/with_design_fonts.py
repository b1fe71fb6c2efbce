#!/usr/bin/python3
"""Runs a command on a machine that has the fonts the layout names installed.

Debian's stand-ins are renamed with fontTools into "MS Sans Serif", "Verdana" and "Calibri" in a
private folder, and the command runs with FONTCONFIG_FILE naming a fonts.conf that adds that folder
to the system's own, so Qt and chromium find them as installed fonts. The folder is removed after.
Usage: with_design_fonts.py COMMAND [ARGUMENT ...]
"""
import logging
import os
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

# The name each file takes: family, style, full name and PostScript name.
FONTS = [
    ("liberation2/LiberationSans-Regular.ttf", "MS Sans Serif", "Regular"),
    ("liberation2/LiberationSans-Bold.ttf", "MS Sans Serif", "Bold"),
    ("dejavu/DejaVuSans.ttf", "Verdana", "Regular"),
    ("dejavu/DejaVuSans-Bold.ttf", "Verdana", "Bold"),
    ("crosextra/Carlito-Regular.ttf", "Calibri", "Regular"),
    ("crosextra/Carlito-Bold.ttf", "Calibri", "Bold"),
]
SYSTEM_FONTS = "/usr/share/fonts/truetype"


def rename(source, target, family, style):
    font = TTFont(source)
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    names = {1: family, 2: style, 4: full, 6: postscript, 16: family, 17: style}
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in names]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)  # Windows, Unicode, English
        table.setName(text, name_id, 1, 0, 0)  # Macintosh, Roman, English
    font.save(target)


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # the stand-ins' dates are old
    with tempfile.TemporaryDirectory(prefix="design-fonts-") as folder:
        for file, family, style in FONTS:
            target = os.path.join(folder, f"{family.replace(' ', '')}-{style}.ttf")
            rename(os.path.join(SYSTEM_FONTS, file), target, family, style)
        conf = os.path.join(folder, "fonts.conf")
        with open(conf, "w", encoding="utf-8") as out:
            out.write(
                '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
                f"  <include>/etc/fonts/fonts.conf</include>\n  <dir>{folder}</dir>\n"
                f"  <cachedir>{folder}/cache</cachedir>\n</fontconfig>\n"
            )
        env = dict(os.environ, FONTCONFIG_FILE=conf)
        return subprocess.run(sys.argv[1:], env=env, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
