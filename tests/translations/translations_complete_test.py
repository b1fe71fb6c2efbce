#!/usr/bin/env python3
"""Every translation file gives every text in its language, whole.

Usage: translations_complete_test.py corvell_en.ts [corvell_de.ts ...]

Each message of each file must be translated (none unfinished or empty) and keep what a reader
types or sees the same in every language: the %1 a number or a name goes in, a menu's & shortcut
letter, the line breaks, the console tool's options (--skip-unfit), the file patterns of a file
dialog (*.hex), and the names of the chip's inputs (J1 to J16, Ka, Kb, Kc). Every file holds the
same texts, and the language it names is the one its file name gives, which the page goes by.
Each fault is printed with its file and its designed text.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
from translations_to_js import LEFT_OUT, text_of  # noqa: E402

# What a translation keeps as the designed text has it, each counted; the inputs' names it may add
# to, as the refusals' English does ("Set Ka, Kb and Kc").
KEPT = {
    "placeholders": re.compile(r"%\d"),
    "shortcut letters": re.compile(r"&(?=[^&\s])"),
    "line breaks": re.compile(r"\r?\n"),
    "options": re.compile(r"--[a-z][a-z-]*"),
    "file patterns": re.compile(r"\*(?:\.\w+)?"),
}
INPUT_NAMES = re.compile(r"\b(?:J\d{1,2}|K[abc])\b")


def messages(ts_file):
    """Each shown message of the file as (context, designed text, translation element)."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            # A text the code no longer has is shown nowhere.
            if translation is not None and translation.get("type") in LEFT_OUT - {"unfinished"}:
                continue
            yield context.findtext("name"), text_of(message.find("source")), translation


def faults_of(source, translation):
    if translation is None or translation.get("type") == "unfinished":
        return ["unfinished"]
    translated = text_of(translation)
    if not translated:
        return ["empty"]
    faults = [f"{what} {pattern.findall(source)} become {pattern.findall(translated)}"
              for what, pattern in KEPT.items()
              if sorted(pattern.findall(source)) != sorted(pattern.findall(translated))]
    lost = set(INPUT_NAMES.findall(source)) - set(INPUT_NAMES.findall(translated))
    return faults + ([f"input names {sorted(lost)} lost"] if lost else [])


def main(ts_files):
    faults = []
    texts = {}
    for ts_file in ts_files:
        name = pathlib.Path(ts_file).name
        language = pathlib.Path(ts_file).stem.split("_", 1)[1]
        named = ElementTree.parse(ts_file).getroot().get("language")
        if named != language:
            faults.append(f"{name}: names its language {named!r}, its file name {language!r}")
        texts[name] = set()
        for context, source, translation in messages(ts_file):
            texts[name].add((context, source))
            faults += [f"{name}: {context} {source!r}: {fault}"
                       for fault in faults_of(source, translation)]
    every = set().union(*texts.values())
    for name, held in texts.items():
        faults += [f"{name}: {context} {source!r}: missing"
                   for context, source in sorted(every - held)]
    print("\n".join(faults) if faults else f"{len(every)} texts, each translated in {len(texts)} files")
    return 1 if faults or not ts_files else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
