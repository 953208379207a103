#!/usr/bin/env python3
"""Keeps the layout of the developer guide whole: every folder of src/, at any depth, must be
named in the guide's "## Layout" section.

A folder is named at the start of a list item, in backquotes and ending in "/", before the
item's dash (" — "). An item's folder is written from the checkout's top (`src/dxf/`) or from
the folder of the item it is nested in (`import/` under `src/dxf/`, `sections/` under that):

    - `src/dxf/` — DXF exchange:
      - `import/` — the import's entry …
        - `sections/` — the group pairs …

Hidden folders and Python's caches are left out. A folder the list names that src/ does not
hold is told, not failed: the list may run ahead of a move.

Usage: check_doc_layout.py SRC GUIDE
"""

import os
import re
import sys

SECTION = "## Layout"
ITEM = re.compile(r"^( *)- (.*)$")
FOLDER = re.compile(r"`([^`\s]+/)`")
DASH = " — "
SKIPPED = {"__pycache__"}


def layout_lines(guide):
    """The lines of the guide's layout section, or None when it has none."""
    with open(guide, encoding="utf-8") as text:
        lines = text.read().splitlines()
    if SECTION not in lines:
        return None
    start = lines.index(SECTION) + 1
    end = next((n for n in range(start, len(lines)) if lines[n].startswith("## ")), len(lines))
    return lines[start:end]


def named_folders(lines):
    """The folders the list items name, as paths from the checkout's top ending in "/"."""
    named = set()
    parents = []  # (indent, folder) of the items that hold the current one
    for line in lines:
        item = ITEM.match(line)
        if not item:
            continue
        indent, text = len(item.group(1)), item.group(2)
        while parents and parents[-1][0] >= indent:
            parents.pop()
        within = parents[-1][1] if parents else ""
        head = text.split(DASH, 1)[0] if DASH in text else ""
        folders = [name if not parents or name.startswith("src/") else within + name
                   for name in FOLDER.findall(head)]
        named.update(folders)
        parents.append((indent, folders[0] if folders else within))
    return named


def src_folders(src):
    """Every folder below src/, as "src/…/" paths."""
    found = set()
    for folder, subfolders, _ in os.walk(src):
        subfolders[:] = sorted(name for name in subfolders
                               if not name.startswith(".") and name not in SKIPPED)
        relative = os.path.relpath(folder, src).replace(os.sep, "/")
        if relative != ".":
            found.add(f"src/{relative}/")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    src, guide = argv[1], argv[2]
    lines = layout_lines(guide)
    if lines is None:
        print(f"{guide} has no {SECTION!r} section")
        return 1
    named = named_folders(lines)
    present = src_folders(src)
    missing = sorted(present - named)
    for folder in missing:
        print(f"{folder} is not in the layout of {os.path.basename(guide)}: give it a line there")
    for folder in sorted(f for f in named - present if f.startswith("src/")):
        print(f"note: the layout names {folder}, which src/ does not hold")
    if missing:
        return 1
    print(f"the layout names every folder of src/ ({len(present)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
