"""The layout check on small trees: how nested items name their folders, and what fails it.

Usage: check_doc_layout_test.py TOOLS_FOLDER
"""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(sys.argv.pop(1) if len(sys.argv) > 1 else "tools", "check_doc_layout.py")

GUIDE = """# Guide

- `src/a/` — not the layout yet.

## Layout

- `src/main.cpp` — the entry.
- `src/dxf/` — exchange:
  - `import/` — the reader, with a word on `export/` that names nothing
    - `sections/` — the sections.
  - `export/` — the writer.
- `src/x/`, `src/y/` — two at once:
  - `z/` — under the first.
- `tests/b/` — not in src.

## After

- `src/a/` — past the layout.
"""


class CheckDocLayout(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.folder.name, "src")
        self.guide = os.path.join(self.folder.name, "guide.md")
        with open(self.guide, "w", encoding="utf-8") as out:
            out.write(GUIDE)
        for path in ("dxf/import/sections", "dxf/export", "x/z", "y", ".hidden/deep",
                     "dxf/__pycache__"):
            os.makedirs(os.path.join(self.src, path))

    def tearDown(self):
        self.folder.cleanup()

    def check(self):
        run = subprocess.run([sys.executable, TOOL, self.src, self.guide],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_nested_items_name_their_folders_from_the_item_above(self):
        self.assertEqual(self.check(), (0, "the layout names every folder of src/ (7 folders)\n"))

    def test_a_folder_named_elsewhere_or_at_another_depth_fails(self):
        for path in ("a", "y/z", "dxf/import/export"):
            os.makedirs(os.path.join(self.src, path))
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(sorted(line.split()[0] for line in out.splitlines()),
                         ["src/a/", "src/dxf/import/export/", "src/y/z/"])

    def test_a_folder_named_but_absent_is_told_without_failing(self):
        os.rmdir(os.path.join(self.src, "dxf/export"))
        code, out = self.check()
        self.assertEqual(code, 0)
        self.assertIn("note: the layout names src/dxf/export/, which src/ does not hold\n", out)


if __name__ == "__main__":
    unittest.main()
