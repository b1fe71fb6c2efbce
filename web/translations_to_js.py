#!/usr/bin/env python3
"""Writes the page's translations as small ES modules, from the window's own .ts files.

Usage: translations_to_js.py OUTPUT_FOLDER corvell_en.ts [corvell_de.ts ...]

strings.js's default export lists the languages, each named as its file is (corvell_en.ts is "en"),
and strings_<language>.js's holds that language's finished translations by context and designed
text: {"Refusal": {"Overflow": "..."}}, all but the dialogs' sentences (the Wording context), which
wording_<language>.js holds. A page fetches only the language its user reads, so every language
added costs a first visit nothing, and the sentences only when a dialog first opens. An unfinished, obsolete or empty translation is left
out, so the page shows the designed text, as the window does; so is one that only repeats the
designed text (English's own captions), which the page would show anyway.
"""
import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

LEFT_OUT = {"unfinished", "obsolete", "vanished"}


def text_of(element):
    """The element's text, with the characters the .ts format writes as <byte value="xd"/>."""
    parts = [element.text or ""]
    for byte in element.findall("byte"):
        parts.append(chr(int(byte.get("value").lstrip("x"), 16)))
        parts.append(byte.tail or "")
    return "".join(parts)


def translations(ts_file):
    by_context = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in LEFT_OUT:
                continue
            source = text_of(message.find("source"))
            translated = text_of(translation)
            if translated and translated != source:
                by_context.setdefault(name, {})[source] = translated
    return by_context


def write_module(path, value):
    module = "export default " + json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    path.write_text(module + ";\n", encoding="utf-8")


# The context of the sentences the dialogs compose, which the window does without.
WORDING = "Wording"


def main(folder, ts_files):
    languages = []
    for ts_file in ts_files:
        language = pathlib.Path(ts_file).stem.split("_", 1)[1]
        languages.append(language)
        translated = translations(ts_file)
        wording = {WORDING: translated.pop(WORDING)} if WORDING in translated else {}
        write_module(pathlib.Path(folder, f"strings_{language}.js"), translated)
        write_module(pathlib.Path(folder, f"wording_{language}.js"), wording)
    write_module(pathlib.Path(folder, "strings.js"), sorted(languages))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
