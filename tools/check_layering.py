#!/usr/bin/env python3
"""Keeps the folders of src/ on their floors.

Reads every `#include "top/…"` of src/ (top being one of its folders), and every include written
from the including file's folder (`"../top/…"`), and fails on an include from a folder to one on
a higher floor that the list of exceptions does not hold. The list holds the includes that reach
up today: it can only shrink. An entry that no longer reaches up (the include went, or the file
moved) fails too, so that the list shrinks with the code; --shrink writes the list again without
those entries, and never adds one.

The floors, from the bottom:

    platform                                   what stands in for the framework
    common                                     the module globals, shared helpers
    geometry, model                            the geometry and the drawing objects
    fileio                                     the drawing files, the clipboard
    drawing | dxf, pdf, xmlimport, scripting   the drawing window; beside it, what it imports,
                                               exports and runs
    palettes, dialogs                          the palettes and the windows
    app                                        the application, its menus and commands
    (main.cpp, in src/ itself)                 the program

A folder may include any folder on a lower floor and any on its own floor, with one limit: dxf,
pdf, xmlimport and scripting stand beside drawing, each may include drawing and drawing may
include each of them, but they do not include one another.

The three lowest floors (platform, common, geometry and model) stand out of the window's circle:
no exception is allowed for them, and an include of theirs that reaches up fails even when the
list holds it. What they need of a higher floor goes through a door of their own floor that the
higher one fills (common/DrawingWindowDoor.h, common/Palettes_Fenetre.h).

--by-floors prints, after the check, how many includes reach up from each folder to each other.

Usage: check_layering.py SRC EXCEPTIONS [--shrink] [--by-floors]
"""

import collections
import os
import re
import sys

FLOORS = [
    ["platform"],
    ["common"],
    ["geometry", "model"],
    ["fileio"],
    ["drawing", "dxf", "pdf", "xmlimport", "scripting"],
    ["palettes", "dialogs"],
    ["app"],
]
BESIDE_DRAWING = {"dxf", "pdf", "xmlimport", "scripting"}
# The floors for which no exception is allowed.
SEALED = {"platform", "common", "geometry", "model"}
# The files in src/ itself (the program's main) stand above every folder.
ROOT = "(src)"
FLOOR = {folder: n for n, floors in enumerate(FLOORS) for folder in floors}
FLOOR[ROOT] = len(FLOORS)

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp", ".inc")


def allowed(source, target):
    """Whether a file of folder `source` may include one of folder `target`."""
    if FLOOR[target] != FLOOR[source]:
        return FLOOR[target] < FLOOR[source]
    return source == target or not (source in BESIDE_DRAWING and target in BESIDE_DRAWING)


def included(relative, name):
    """The file an include names, as a path from src/: an include written from the including
    file's folder (`../`, `./`) is resolved against it; None when it leaves src/."""
    if not name.startswith(("../", "./")):
        return name
    resolved = os.path.normpath(os.path.join(os.path.dirname(relative), name)).replace(os.sep, "/")
    return None if resolved.startswith("../") else resolved


def up_reaches(src):
    """The includes that reach up, as `file: included` with paths from src/, and the problems
    that stop the check (a folder with no floor)."""
    tops = {name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name))}
    problems = [f"src/{name}/ has no floor: give it one in {os.path.basename(__file__)}"
                for name in sorted(tops - FLOOR.keys())]
    found = set()
    for folder, subfolders, files in os.walk(src):
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            source = relative.split("/")[0] if "/" in relative else ROOT
            if source not in FLOOR:
                continue
            with open(path, encoding="utf-8", errors="replace") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    name = included(relative, match.group(1)) if match else None
                    if name is None or "/" not in name:
                        continue
                    target = name.split("/")[0]
                    if target in FLOOR and not allowed(source, target):
                        found.add(f"{relative}: {name}")
    return found, problems


def read_exceptions(path):
    """The listed entries, and the comment lines that open the list."""
    entries, header = [], []
    with open(path, encoding="utf-8") as text:
        for line in text:
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                if not entries:
                    header.append(line)
                continue
            entries.append(line.strip())
    return entries, header


def by_floors(found):
    """The up-reaches counted by the folder they come from and the folder they reach."""
    pairs = collections.Counter(
        (source.split("/")[0] if "/" in source else ROOT, target.split("/")[0])
        for source, target in (entry.split(": ") for entry in found))
    return "".join(f"{count:5}  {source} -> {target}\n" for (source, target), count in
                   sorted(pairs.items(), key=lambda item: (-item[1], item[0])))


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    options = ("--shrink", "--by-floors")
    if len(args) != 2 or any(a not in options for a in argv[1:] if a.startswith("--")):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    src, exceptions_path = args
    found, problems = up_reaches(src)
    entries, header = read_exceptions(exceptions_path)
    listed = set(entries)
    duplicates = sorted({e for e in entries if entries.count(e) > 1})
    sealed = sorted(e for e in found if e.split("/")[0] in SEALED)
    new = sorted(found - listed - set(sealed))
    stale = sorted(listed - found)

    if "--shrink" in argv:
        kept = sorted((listed & found) - set(sealed))
        with open(exceptions_path, "w", encoding="utf-8") as out:
            out.write("".join(line + "\n" for line in header) + "".join(e + "\n" for e in kept))
        print(f"{len(stale)} entries gone, {len(kept)} kept")
        stale, duplicates = [], []

    for problem in problems:
        print(problem)
    if sealed:
        print(f"{len(sealed)} includes of {', '.join(sorted(SEALED))} reach a higher floor, which "
              f"no exception allows (see {os.path.basename(__file__)}):")
        print("".join(f"  {e}\n" for e in sealed), end="")
    if new:
        print(f"{len(new)} includes reach a higher floor (see {os.path.basename(__file__)}):")
        print("".join(f"  {e}\n" for e in new), end="")
    if stale:
        print(f"{len(stale)} entries of {exceptions_path} no longer reach up; remove them "
              f"(--shrink does):")
        print("".join(f"  {e}\n" for e in stale), end="")
    if duplicates:
        print(f"entries listed twice: {', '.join(duplicates)}")
    if "--by-floors" in argv:
        print(f"{len(found)} includes reach up, by the folders they come from and reach:")
        print(by_floors(found), end="")
    if problems or sealed or new or stale or duplicates:
        return 1
    print(f"every include keeps to its floor ({len(found)} listed exceptions)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
