#!/usr/bin/env python3
"""corvell-jam --format svg, read back as XML: every input of the wiring sheet and every cell of
the chart says the level the csv table gives, at both edges of each mode's limit; the drawing is
labelled for a screen reader; a chart names every row's N, repeats its header on every page of a
long list, lists a channel --skip-unfit leaves out with its reason, and keeps a list's names whole
through XML's escapes; an image read back draws its chart too.

Usage: wiring_sheet_test.py CORVELL_JAM
"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

JAM = sys.argv[1]
SVG = "{http://www.w3.org/2000/svg}"
INPUTS = [f"J{j}" for j in range(1, 17)] + ["Ka", "Kb", "Kc"]
# A fixed day, so that every run draws the same sheet.
ENVIRONMENT = dict(os.environ, SOURCE_DATE_EPOCH="1800000000")
DAY = "2027-01-15"
failures = []


def run(args, status=0):
    done = subprocess.run([JAM, *args], capture_output=True, env=ENVIRONMENT, check=False)
    if done.returncode != status:
        raise AssertionError(
            f"corvell-jam {' '.join(args)} ended with {done.returncode}, wanted {status}:\n"
            f"{done.stderr.decode(errors='replace')}")
    return done.stdout.decode()


def check(condition, what, evidence=""):
    if not condition:
        failures.append(f"{what}\n{evidence[:2000]}")


def table(args):
    """The levels of every row as the csv format gives them, in its order."""
    rows = list(csv.DictReader(io.StringIO(run(["--format", "csv", *args]))))
    for row in rows:
        row["levels"] = {name: "high" if row[name.lower()] == "1" else "low" for name in INPUTS}
    return rows


def drawing(args, status=0):
    text = run(["--format", "svg", *args], status)
    try:
        return ET.fromstring(text), text
    except ET.ParseError as error:
        raise AssertionError(f"corvell-jam --format svg {' '.join(args)} is no XML: {error}\n"
                             f"{text[:2000]}") from error


def text_of(element):
    return "".join(element.itertext())


def check_labelled(root, text, words):
    """role="img", labelled by its title and desc, which name what the drawing is of."""
    check(root.get("role") == "img", "the drawing has no role img", text)
    labels = (root.get("aria-labelledby") or "").split()
    ids = {element.get("id"): element for element in root.iter() if element.get("id")}
    title = root.find(f"{SVG}title")
    desc = root.find(f"{SVG}desc")
    check(title is not None and desc is not None, "no title or desc", text)
    check(labels == ["sheet-title", "sheet-desc"] and ids.get("sheet-title") is title
          and ids.get("sheet-desc") is desc, f"aria-labelledby names {labels}", text)
    for word in words:
        check(word in text_of(title) + text_of(desc), f"title and desc do not name {word!r}",
              text_of(title) + "\n" + text_of(desc))
    every_id = [element.get("id") for element in root.iter() if element.get("id")]
    check(len(every_id) == len(set(every_id)), "an id is given twice", str(sorted(every_id)))
    check(not any(element.tag == f"{SVG}script" for element in root.iter()), "a script", text)
    check(DAY in text, f"the sheet is not dated {DAY}", text[:2000])


def test_sheet_levels():
    """Each mode at its smallest N, a middle one, its largest, and the one past it refused."""
    for mode, largest in ((2, 15999), (4, 15999), (5, 9999), (8, 15999), (10, 9999)):
        for n in (1, 1234, largest):
            args = ["--mode", str(mode), str(n)]
            wanted = table(args)[0]["levels"]
            root, text = drawing(args)
            check_labelled(root, text, [f"N {n}", f"mode {mode}"])
            for name in INPUTS:
                element = root.find(f".//*[@id='{name}']")
                got = element.get("class") if element is not None else None
                check(got == wanted[name], f"mode {mode} N {n}: {name} is {got}, wanted "
                      f"{wanted[name]}", text)
                if element is not None:
                    words = text_of(element)
                    level = "H" if wanted[name] == "high" else "L"
                    rail = "HIGH" if wanted[name] == "high" else "LOW"
                    check(level in words.split() and rail in words.split(),
                          f"mode {mode} N {n}: {name} says {words!r}", text)
        run(["--format", "svg", "--mode", str(mode), str(largest + 1)], 1)


def rows_of(root):
    return [element for element in root.iter(f"{SVG}g")
            if (element.get("id") or "").startswith("row-")]


def check_chart(args, wanted_rows):
    """Every row's N and each cell's level as the csv table has them, in its order."""
    root, text = drawing(args)
    rows = [row for row in rows_of(root) if row.get("class") == "channel"]
    check(len(rows) == len(wanted_rows), f"{' '.join(args)}: {len(rows)} rows, wanted "
          f"{len(wanted_rows)}", text)
    for row, wanted in zip(rows, wanted_rows):
        cells = [text_of(cell) for cell in row.iter(f"{SVG}text")]
        check(wanted["n"] in cells, f"{row.get('id')} does not name N {wanted['n']}", str(cells))
        for name in INPUTS:
            found = [cell.get("class").split()[1] for cell in row.iter(f"{SVG}text")
                     if (cell.get("class") or "").split()[:1] == [name]]
            check(found == [wanted["levels"][name]], f"{row.get('id')}: {name} is {found}, "
                  f"wanted {wanted['levels'][name]}", str(cells))
    return root, text


def test_chart_of_several_n():
    for mode in ("2", "10"):
        args = ["--mode", mode, "9990-9999", "1"]
        root, text = check_chart(args, table(args))
        check_labelled(root, text, [f"mode {mode}", "9990", "9999"])


def test_long_chart_pages():
    """200 channels: every page a page-N of the same size, headed by the title block and the
    chart's header, its rows within it, every row once."""
    args = ["--ref", "12.5k", "--offset", "-10.7M", "144M:146.4875M:12.5k"]
    wanted = table(args)
    check(len(wanted) == 200, f"the list gives {len(wanted)} rows")
    root, text = check_chart(args, wanted)
    pages = [g for g in root.iter(f"{SVG}g") if (g.get("id") or "").startswith("page-")]
    check(len(pages) > 1, f"200 rows on {len(pages)} page", text[:2000])
    check([g.get("id") for g in pages] == [f"page-{i}" for i in range(1, len(pages) + 1)],
          "the pages are not numbered in order", str([g.get("id") for g in pages]))
    check(root.get("viewBox") == f"0 0 2100 {2790 * len(pages)}" and
          root.get("height") == f"{279 * len(pages)}mm" and root.get("width") == "210mm",
          "the pages are not 210 by 279 mm each", str(root.attrib))
    seen = []
    for number, page in enumerate(pages, 1):
        headers = [g for g in page.iter(f"{SVG}g") if g.get("class") == "header"]
        words = text_of(headers[0]).split() if headers else []
        check(len(headers) == 1 and all(name in words for name in ["Channel", "N", *INPUTS]),
              f"page {number} has no chart header", str(words))
        check(f"Page {number} of {len(pages)}" in text_of(page), f"page {number} not numbered")
        for row in rows_of(page):
            seen.append(row.get("id"))
            lowest = max(int(t.get("y")) for t in row.iter(f"{SVG}text"))
            check(lowest < 2790, f"{row.get('id')} is drawn past its page's foot")
    check(seen == [f"row-{i}" for i in range(200)], "the rows are not each drawn once", str(seen))


def test_list_names_and_refusals():
    """Names that XML must escape come back whole; a channel left out is listed with why."""
    name = "A<B & \"q\" 'x'</t>"
    with tempfile.TemporaryDirectory() as folder:
        listed = os.path.join(folder, "odd & <names>.csv")
        with open(listed, "w", encoding="utf-8") as file:
            quoted = name.replace('"', '""')
            file.write(f'Location,Name,Frequency,Duplex,Offset\n1,"{quoted}",145.5,off,\n'
                       '2,far,1450,off,\n3,"Rpt ""&""",145.6,-,0.6\n')
        args = ["--ref", "12.5k", "--offset", "-10.7M", "--skip-unfit", "--channels", listed]
        root, text = drawing(args, 4)
        check_labelled(root, text, ["odd & <names>.csv", "mode 2"])
        rows = {row.get("id"): row for row in rows_of(root)}
        check(sorted(rows) == ["row-1", "row-2", "row-3", "row-3-tx"], "rows", str(sorted(rows)))
        check(name in [text_of(t) for t in rows["row-1"].iter(f"{SVG}text")],
              "the name does not come back whole", text)
        check('Rpt "&"' in [text_of(t) for t in rows["row-3-tx"].iter(f"{SVG}text")],
              "the transmit row does not carry its name", text)
        refused = rows["row-2"]
        check(refused.get("class") == "refused" and
              "refused: N 115144: mode 2 takes N up to 15999" in text_of(refused)
              and not any(t.get("class") for t in refused.iter(f"{SVG}text")),
              "the channel left out is not listed with its reason", text)


def test_image_read_back():
    with tempfile.TemporaryDirectory() as folder:
        image = os.path.join(folder, "rig.hex")
        loop = ["--ref", "12.5k", "--offset", "-10.7M"]
        with open(image, "w", encoding="ascii") as file:
            file.write(run([*loop, "--format", "ihex", "145.5M", "145.6M"]))
        wanted = table([*loop, "--from-image", image])
        check([row["n"] for row in wanted] == ["10784", "10792"], "the table read back",
              str(wanted))
        check_chart([*loop, "--from-image", image], wanted)


for test in (test_sheet_levels, test_chart_of_several_n, test_long_chart_pages,
             test_list_names_and_refusals, test_image_read_back):
    try:
        test()
    except AssertionError as error:
        failures.append(f"{test.__name__}: {error}")
if failures:
    print(f"{len(failures)} failed:\n\n" + "\n\n".join(failures))
    sys.exit(1)
print("every wiring sheet reads back as the table says")
