"""The layering check on small trees: what it lets through, what fails it, and what --shrink
does to the list of exceptions.

Usage: check_layering_test.py TOOLS_FOLDER
"""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(sys.argv.pop(1) if len(sys.argv) > 1 else "tools", "check_layering.py")


class CheckLayering(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.folder.name, "src")
        self.exceptions = os.path.join(self.folder.name, "exceptions.txt")
        self.listed("# today's up-reaches")

    def tearDown(self):
        self.folder.cleanup()

    def file(self, path, *includes, spelled="#include {}"):
        full = os.path.join(self.src, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write("".join(spelled.format(i) + "\n" for i in includes))

    def listed(self, *lines):
        with open(self.exceptions, "w", encoding="utf-8") as out:
            out.write("".join(line + "\n" for line in lines))

    def check(self, *extra):
        run = subprocess.run([sys.executable, TOOL, self.src, self.exceptions, *extra],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_includes_down_and_across_a_floor_pass(self):
        self.file("app/App.cpp", '"drawing/WDessin.h"', '"platform/base/Array.h"', "<QString>")
        self.file("model/Objet.cpp", '"geometry/Geometrie.h"', '"Objet.h"')
        self.file("geometry/Geometrie.cpp", '"model/Objet.h"')
        self.file("dxf/Import.cpp", '"drawing/WDessin.h"')
        # A folder of its own includer's folder is no floor.
        self.file("drawing/WDessin.cpp", '"dxf/Import.h"', '"scripting/Script.h"', '"window/Slots.h"')
        self.file("palettes/Edit.cpp", '"dialogs/Window.h"')
        self.file("main.cpp", '"app/App.h"')
        self.assertEqual(self.check(), (0, "every include keeps to its floor (0 listed exceptions)\n"))

    def test_an_unlisted_up_reach_fails_a_listed_one_passes_and_one_listed_twice_fails(self):
        cases = [
            ("fileio/File.cpp", '"drawing/WDessin.h"', "#include {}"),
            ("drawing/WDessin.cpp", '"palettes/edit/Edit_Palette.h"', "#include {}"),
            # Beside drawing, not beside each other.
            ("dxf/Import.cpp", '"pdf/Export.h"', "#include {}"),
            # The preprocessor takes blanks before and after the '#'.
            ("xmlimport/Cut.cpp", '"dialogs/Window.h"', "  #  include {}"),
            ("palettes/Tabs.cpp", '"app/App.h"', "\t#\tinclude\t{}"),
        ]
        for path, include, spelled in cases:
            with self.subTest(path=path, include=include, spelled=spelled):
                self.file(path, include, spelled=spelled)
                entry = f"{path}: {include.strip(chr(34))}"
                try:
                    code, out = self.check()
                    self.assertEqual(code, 1, out)
                    self.assertIn(f"  {entry}\n", out)
                    self.listed(entry)
                    self.assertEqual(self.check(),
                                     (0, "every include keeps to its floor (1 listed exceptions)\n"))
                    self.listed(entry, entry)
                    self.assertEqual(self.check(), (1, f"entries listed twice: {entry}\n"))
                finally:
                    os.remove(os.path.join(self.src, path))
                    self.listed()

    def test_the_lowest_floors_reach_up_nowhere_even_when_listed(self):
        sealed = "includes of common, geometry, model, platform reach a higher floor"
        cases = [
            ("platform/base/Array.h", '"common/Module1.h"', "common/Module1.h"),
            ("common/Module1_Colors.cpp", '"drawing/WDessin.h"', "drawing/WDessin.h"),
            ("geometry/Cut.cpp", '"fileio/File.h"', "fileio/File.h"),
            ("model/arcs/Objet.cpp", '"../../app/App.h"', "app/App.h"),
        ]
        for path, include, reached in cases:
            with self.subTest(path=path, include=include):
                self.file(path, include)
                entry = f"{path}: {reached}"
                try:
                    for listed in ((), (entry,)):
                        self.listed(*listed)
                        code, out = self.check()
                        self.assertEqual(code, 1, out)
                        self.assertIn(f"1 {sealed}", out)
                        self.assertIn(f"  {entry}\n", out)
                    # --shrink keeps no such entry: it allows nothing.
                    self.check("--shrink")
                    with open(self.exceptions, encoding="utf-8") as text:
                        self.assertEqual(text.read(), "")
                finally:
                    os.remove(os.path.join(self.src, path))
                    self.listed()

    def test_an_entry_that_no_longer_reaches_up_fails_until_shrink_removes_it(self):
        self.file("drawing/WDessin.cpp", '"dialogs/Window.h"')
        self.file("fileio/File.cpp", '"model/Objet.h"')
        self.listed("# header", "drawing/WDessin.cpp: dialogs/Window.h", "fileio/File.cpp: app/App.h")
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertIn("  fileio/File.cpp: app/App.h\n", out)
        self.assertEqual(self.check("--shrink")[0], 0)
        with open(self.exceptions, encoding="utf-8") as text:
            self.assertEqual(text.read(), "# header\ndrawing/WDessin.cpp: dialogs/Window.h\n")

    def test_shrink_never_adds_an_entry(self):
        self.file("common/Module1.cpp", '"app/App.h"')
        code, out = self.check("--shrink")
        self.assertEqual(code, 1)
        self.assertIn("  common/Module1.cpp: app/App.h\n", out)
        with open(self.exceptions, encoding="utf-8") as text:
            self.assertEqual(text.read(), "# today's up-reaches\n")

    def test_an_include_written_from_the_files_folder_is_read_where_it_leads(self):
        self.file("palettes/edit/Edit.cpp", '"../../palettes/base/Small.h"', '"../../../Outside.h"')
        self.file("model/texts/Objet_String.cpp", '"../../app/menus/Menu.h"', '"./Lines.h"')
        self.file("model/arcs/Objet_Arc.cpp", '"../../drawing/WDessin.h"')
        code, out = self.check("--by-floors")
        self.assertEqual(code, 1)
        self.assertIn("2 includes of common, geometry, model, platform reach a higher floor", out)
        self.assertIn("  model/texts/Objet_String.cpp: app/menus/Menu.h\n", out)
        self.assertIn("  model/arcs/Objet_Arc.cpp: drawing/WDessin.h\n", out)
        self.assertIn("    1  model -> app\n    1  model -> drawing\n", out)

    def test_a_folder_without_a_floor_fails(self):
        self.file("newfolder/Thing.cpp", '"platform/base/Array.h"')
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/newfolder/ has no floor", out)


if __name__ == "__main__":
    unittest.main()
