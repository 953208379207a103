"""The running program's measure on made readings: the first paint is found by its start among
the paint passes the probe notes, and the peak and growth count from there.

Usage: measure_running_test.py TOOLS_FOLDER
"""

import importlib.util
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
folder = sys.argv.pop(1) if len(sys.argv) > 1 else "tools"
spec = importlib.util.spec_from_file_location("measure_running", os.path.join(folder, "measure-running.py"))
measure = importlib.util.module_from_spec(spec)
spec.loader.exec_module(measure)


def readings(pictures, rss=None):
    """Samples every 50 ms from 1 s on, with the given pictures and resident MiB."""
    rss = rss or [100.0] * len(pictures)
    return [(1.0 + 0.05 * i, rss[i], rss[i] - 10, 0.01 * i, picture, rss[i] - 20)
            for i, picture in enumerate(pictures)]


class FirstPaint(unittest.TestCase):
    def test_the_pass_that_drew_the_last_picture_from_its_start(self):
        # The picture "B" is first seen at 1.20 s (sample 4), after "A" at 1.15 s.
        samples = readings([None, "A", "A", "A", "B", "B", "B"])
        long_paint = (0.95, 1.18, 150.0)
        cases = [
            ("the long paint alone", [(0.5, 0.52, 80.0), long_paint], long_paint),
            ("a small paint after it, before the picture is seen", [long_paint, (1.185, 1.19, 151.0)], long_paint),
            ("a paint after the picture is seen is not it", [long_paint, (1.21, 1.4, 160.0)], long_paint),
            ("none ended since the sample before: the longest before it",
             [(0.2, 0.9, 90.0), (0.95, 0.97, 95.0)], (0.2, 0.9, 90.0)),
            ("no probe", [], None),
        ]
        for name, passes, expected in cases:
            with self.subTest(name):
                self.assertEqual(measure.first_paint(samples, passes), expected)

    def test_a_picture_there_from_the_first_look_takes_the_longest_pass(self):
        samples = readings([None, "B", "B"])
        self.assertEqual(measure.first_paint(samples, [(0.1, 0.3, 70.0), (0.5, 0.6, 71.0), (1.2, 1.3, 72.0)]),
                         (0.1, 0.3, 70.0))

    def test_peak_and_growth_count_from_the_paints_start(self):
        class Run:
            pass
        run = Run()
        # Resident memory grows inside the paint (from 120 to 170), peaks at 230 after it and
        # settles at 160.
        run.samples = readings([None, "A", "A", "A", "B", "B", "B", "B"],
                               [90.0, 118.0, 140.0, 160.0, 170.0, 230.0, 160.0, 160.0])
        run.passes = [(1.04, 1.18, 120.0)]
        run.inside = (0, 0, 10, 10)
        run.settled = run.samples[-1]
        run.shown = 1.0
        result = measure.summary(run, 1000)
        self.assertAlmostEqual(result["paint_start_s"], 1.04)
        self.assertTrue(result["paint_start_probed"])
        self.assertAlmostEqual(result["paint_s"], 1.2)
        self.assertEqual(result["paint_start_MiB"], 120.0)
        self.assertEqual((result["peak_MiB"], result["peak_private_MiB"], result["peak_dirty_MiB"]),
                         (230.0, 220.0, 210.0))
        self.assertAlmostEqual(result["grown_MiB"], 40.0)
        # Processor time from the reading before the start (1.00 s, 0.00 s) to the end.
        self.assertAlmostEqual(result["idle_cpu_s"], 0.07)


class Settling(unittest.TestCase):
    def test_the_reading_goes_on_after_the_last_change_of_the_picture(self):
        # Steady memory and an idle program from 1 s on; the picture last changed at 2 s, the
        # window shown at 1 s.
        samples = [(1.0 + 0.05 * i, 100.0, 90.0, 0.001 * i, "A", 80.0) for i in range(400)]
        cases = [
            ("5 s after the change", 7.0, False),
            ("just before the reading's length", 11.9, False),
            ("past it", 12.1, True),
        ]
        for name, now, expected in cases:
            with self.subTest(name):
                upto = [s for s in samples if s[0] <= now]
                self.assertEqual(measure.settled_now(upto, now, 1.0, 2.0), expected)

    def test_a_busy_program_or_a_moving_picture_is_not_settled(self):
        busy = [(1.0 + 0.05 * i, 100.0, 90.0, 0.04 * i, "A", 80.0) for i in range(300)]
        self.assertFalse(measure.settled_now(busy, 15.0, 1.0, 2.0))
        moving = [(1.0 + 0.05 * i, 100.0, 90.0, 0.0, "AB"[i % 2], 80.0) for i in range(300)]
        self.assertFalse(measure.settled_now(moving, 15.0, 1.0, 2.0))
        growing = [(1.0 + 0.05 * i, 100.0 + i, 90.0, 0.0, "A", 80.0) for i in range(300)]
        self.assertFalse(measure.settled_now(growing, 15.0, 1.0, 2.0))


class PaintNotes(unittest.TestCase):
    def test_passes_are_read_in_seconds_from_the_start_and_an_unended_or_unbegun_one_is_left_out(self):
        with tempfile.NamedTemporaryFile("w", suffix=".paints", delete=False) as f:
            # A pass, an end without its start (the probe came in within a pass), another
            # pass, and one begun but not ended.
            f.write("b 100.250000000 2048\ne 100.500000000 0\ne 100.600000000 0\n"
                    "b 100.700000000 3072\ne 100.800000000 0\nb 101.000000000 4096\nb 10")
        try:
            passes = measure.read_paints(f.name, 100.0)
            self.assertEqual([(round(a, 6), round(b, 6), m) for a, b, m in passes], [(0.25, 0.5, 2.0), (0.7, 0.8, 3.0)])
        finally:
            os.unlink(f.name)
        self.assertEqual(measure.read_paints(f.name, 100.0), [])


if __name__ == "__main__":
    unittest.main()
