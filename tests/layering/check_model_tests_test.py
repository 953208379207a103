"""The check of the objects' tests on small trees: a window reached through a support header
fails it, one the test names passes.

Usage: check_model_tests_test.py TOOLS_FOLDER
"""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(sys.argv.pop(1) if len(sys.argv) > 1 else "tools", "check_model_tests.py")


class CheckModelTests(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.folder.name, "src")
        self.tests = os.path.join(self.folder.name, "tests")
        self.file("src/drawing/WDessin.h", '"model/Objet.h"')
        self.file("src/model/Objet.h", '"geometry/Geometrie.h"')
        self.file("src/geometry/Geometrie.h", '"common/Globals.h"')
        self.file("src/common/Globals.h")
        self.file("tests/model/ModelWindowTestSupport.h", '"model/ModelTestSupport.h"', '"drawing/WDessin.h"')

    def tearDown(self):
        self.folder.cleanup()

    def file(self, path, *includes):
        full = os.path.join(self.folder.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write("".join(f"#include {i}\n" for i in includes))

    def check(self):
        run = subprocess.run([sys.executable, TOOL, self.src, self.tests], capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_a_window_the_test_names_passes(self):
        self.file("tests/model/ModelTestSupport.h", '"model/Objet.h"', "<gtest/gtest.h>")
        self.file("tests/model/Objet_test.cpp", '"model/ModelTestSupport.h"')
        self.file("tests/model/Handles_test.cpp", '"model/ModelWindowTestSupport.h"')
        self.file("tests/geometry/Cut_test.cpp", '"drawing/WDessin.h"', '"Missing.h"')
        self.assertEqual(self.check(), (0, "the objects' tests reach the window only where they name it\n"))

    def test_a_window_reached_through_a_support_header_fails_at_any_depth(self):
        self.file("tests/model/ModelTestSupport.h", '"model/Objet.h"', '"support/Deeper.h"')
        self.file("tests/support/Deeper.h", '"../src/drawing/WDessin.h"')
        self.file("tests/geometry/Cut_test.cpp", '"model/ModelTestSupport.h"')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn("  geometry/Cut_test.cpp: tests/model/ModelTestSupport.h -> tests/support/Deeper.h"
                      " -> src/drawing/WDessin.h\n", out)
        self.assertIn("  model/ModelTestSupport.h: tests/support/Deeper.h -> src/drawing/WDessin.h\n", out)


if __name__ == "__main__":
    unittest.main()
