#!/usr/bin/env python3
"""Keeps the tests of the drawing objects and the geometry away from the window.

The tests of tests/model and tests/geometry, and the support headers they share, compile against
the objects, their contexts and the geometry alone. A test that drives the drawing window or a
palette says so where it starts: it includes the window's support (model/ModelWindowTestSupport.h,
model/PaletteTestSupport.h, support/TestDrawing.h) or a header of the window's floors itself.
The check fails on a file of those folders that reaches a folder of src/ above model's floor
(tools/check_layering.py gives the floors) any other way: through a support header, at any
depth. model/ModelTestSupport.cpp, which makes the front drawing behind the support's
functions, is the one file that may.

Usage: check_model_tests.py SRC TESTS
"""

import os
import re
import sys

FOLDERS = ("model", "geometry")
# The support headers that bring the window and the palettes in.
WINDOW_SUPPORT = {"model/ModelWindowTestSupport.h", "model/PaletteTestSupport.h", "support/TestDrawing.h"}
# The file that makes the front drawing for the support's functions.
DOOR = "model/ModelTestSupport.cpp"
# The folders of src/ that the objects' tests may reach: model's floor and those below it.
LOW = {"platform", "common", "geometry", "model"}
SOURCES = (".h", ".cpp", ".inc")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Includes:
    def __init__(self, src, tests):
        self.src = os.path.abspath(src)
        self.tests = os.path.abspath(tests)
        self.memo = {}

    def resolve(self, including, name):
        """The file an include names: beside the including file, else from tests/, else from
        src/; None when it is none of ours."""
        for base in (os.path.dirname(including), self.tests, self.src):
            path = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(path):
                return path
        return None

    def direct(self, path):
        with open(path, encoding="utf-8", errors="replace") as text:
            names = [m.group(1) for m in map(INCLUDE.match, text) if m]
        return [(name, self.resolve(path, name)) for name in names]

    def high(self, path):
        """The folder above model's floor in src/ that a file is in, or None."""
        if not path.startswith(self.src + os.sep):
            return None
        top = os.path.relpath(path, self.src).split(os.sep)[0]
        return top if os.sep in os.path.relpath(path, self.src) and top not in LOW else None

    def reaches_up(self, path, seen=None):
        """The first chain of includes from `path` that ends in a file above model's floor."""
        seen = set() if seen is None else seen
        if path in seen:
            return None
        seen.add(path)
        if self.high(path):
            return [path]
        for _, target in self.direct(path):
            if target is not None:
                chain = self.reaches_up(target, seen)
                if chain:
                    return [path] + chain
        return None


def faults(src, tests):
    includes = Includes(src, tests)
    found = []
    for folder in FOLDERS:
        for root, subfolders, files in os.walk(os.path.join(tests, folder)):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(root, name)
                relative = os.path.relpath(path, tests).replace(os.sep, "/")
                if relative in WINDOW_SUPPORT or relative == DOOR:
                    continue
                for include, target in includes.direct(path):
                    if target is None or include in WINDOW_SUPPORT or includes.high(target):
                        continue
                    chain = includes.reaches_up(target)
                    if chain:
                        shown = " -> ".join(os.path.relpath(p, os.path.dirname(tests)) for p in chain)
                        found.append(f"{relative}: {shown}")
    return found


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = faults(argv[1], argv[2])
    if found:
        print(f"{len(found)} includes of the objects' tests bring in the window unnamed; include "
              "the window's support (model/ModelWindowTestSupport.h) where the test drives it:")
        print("".join(f"  {line}\n" for line in found), end="")
        return 1
    print("the objects' tests reach the window only where they name it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
