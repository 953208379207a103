"""The before-and-after check of the benchmarks on a small program and on made figures: the count
is that of the timed part alone, a row is named worse by time only when every pass is, the rows
are shared out over runs by the time they took, each run with its own passes, and the counts wait
for the memory they are expected to take.

Usage: bench_compare_test.py TOOLS_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else "tools")
import bench_compare  # noqa: E402

# Set-up far larger than the timed work, a part paused in every iteration, and timed work that a
# macro sets: what a change of the timed work does must show whatever the set-up costs.
PROGRAM = r"""
#include <benchmark/benchmark.h>
#include <vector>
static long sum(const std::vector<long>& v, long n) { long s = 0; for (long i = 0; i < n; ++i) s += v[i % v.size()]; return s; }
static void BM_Work(benchmark::State& state)
{
    std::vector<long> v(4096, 1);
    benchmark::DoNotOptimize(sum(v, 20000000));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sum(v, TIMED));
        state.PauseTiming();
        benchmark::DoNotOptimize(sum(v, 5000000));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Work)->Iterations(3);
BENCHMARK_MAIN();
"""


@unittest.skipUnless(shutil.which("valgrind") and shutil.which("g++"), "needs valgrind and g++")
class TimedCount(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        source = Path(cls.folder.name) / "work.cpp"
        source.write_text(PROGRAM)
        cls.programs = {}
        for side, timed in (("base", 100000), ("change", 400000)):
            program = Path(cls.folder.name) / side / "Work_bench"
            program.parent.mkdir()
            subprocess.run(["g++", "-O1", f"-DTIMED={timed}", str(source), "-o", str(program), "-lbenchmark",
                            "-lpthread"], check=True)
            cls.programs[side] = program

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def count(self, side, folder):
        [row] = bench_compare.rows_of(self.programs[side], dict(os.environ))
        n, peak = bench_compare.counted_instructions(self.programs[side], row, dict(os.environ), Path(folder), side)
        self.assertGreater(peak, 0)
        return n

    def test_counts_one_iteration_of_the_timed_part_alone(self):
        # Both sides at once, as the check counts them, in one folder.
        with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(2) as pool:
            base, change = pool.map(lambda side: self.count(side, folder), ("base", "change"))
        # A few instructions a step of the timed loop, for one of the three iterations; the set-up
        # and the paused part, 200 and 150 times the base's timed work, are left out.
        self.assertGreater(base, 3 * 100000)
        self.assertLess(base, 15 * 100000)
        self.assertAlmostEqual(change / base, 4, delta=0.2)


# A benchmark program's output as Google Benchmark gives it: a row's line once the row has ended,
# the program's own messages between them.
FAKE_PROGRAM = r"""#!/usr/bin/env python3
import json, sys, time
out = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out="))
print("Running Fake_bench", flush=True)
time.sleep(1.0)
print("QStandardPaths: XDG_RUNTIME_DIR not set", flush=True)
print("BM_A        10.0 ms        10.0 ms          100", flush=True)
time.sleep(0.05)
print("BM_B/7      10.0 ms        10.0 ms            5", flush=True)
rows = [{"name": n, "run_type": "iteration", "iterations": i, "cpu_time": 10, "real_time": 10, "time_unit": "ms"}
        for n, i in (("BM_A", 100), ("BM_B/7", 5))]
json.dump({"benchmarks": rows}, open(out, "w"))
"""


class Streamed(unittest.TestCase):
    def test_each_row_takes_the_seconds_from_the_end_of_the_row_before(self):
        with tempfile.TemporaryDirectory() as folder:
            program = Path(folder) / "Fake_bench"
            program.write_text(FAKE_PROGRAM)
            program.chmod(0o755)
            rows, error, _ = bench_compare.timed_run(program, bench_compare.only(["BM_A", "BM_B/7"]),
                                                     dict(os.environ), Path(folder) / "log", "")
            self.assertIsNone(error)
            self.assertIn("BM_B/7", (Path(folder) / "log").read_text())
        # The first row from the start, the program's own line within it; the second from the
        # first's end.
        self.assertGreaterEqual(rows["BM_A"]["seconds"], 1.0)
        self.assertLess(rows["BM_B/7"]["seconds"], 1.0)
        self.assertEqual((rows["BM_A"]["iterations"], rows["BM_B/7"]["iterations"]), (100, 5))


def passes(base_cpu, change_cpu):
    runs = lambda figures: [{"BM_Row": {"cpu": c, "real": c}} for c in figures]  # noqa: E731
    return bench_compare.passes_of(runs(base_cpu), runs(change_cpu))["BM_Row"]


class ByTime(unittest.TestCase):
    def test_a_row_is_worse_when_its_median_and_every_pass_are(self):
        cases = [
            ((10, 10, 10), (12, 12.5, 11), True),
            # One pass slowed by the machine moves the median little.
            ((10, 10, 10), (10, 30, 10.1), False),
            # Worse in the median but not in every pass: the machine, not the change.
            ((10, 10, 10), (12, 12, 9.9), False),
            ((10, 10, 10), (10.4, 10.4, 10.4), False),
        ]
        for base, change, worse in cases:
            with self.subTest(change=change):
                figures = passes(base, change)
                self.assertEqual(bench_compare.slower(figures), worse)

    def test_a_row_slower_with_the_same_instructions_is_named_only_far_past_a_move_of_its_code(self):
        cases = [
            ((10, 10, 10), (11, 11, 11), (100, 100.5), False),
            ((10, 10, 10), (12, 12, 12), (100, 100.5), True),
            ((10, 10, 10), (11, 11, 11), (100, 103), True),
            # Not counted, or the count failed: the time decides.
            ((10, 10, 10), (11, 11, 11), (None, None), True),
        ]
        for base, change, (ib, ic), named in cases:
            with self.subTest(change=change, instructions=(ib, ic)):
                figures = passes(base, change)
                self.assertTrue(bench_compare.slower(figures))
                self.assertEqual(bench_compare.named_by_time(figures, ib, ic), named)

    def test_a_row_slower_by_time_is_timed_again_unless_its_instructions_name_it(self):
        slow, same = passes((10, 10, 10), (12, 12, 12)), passes((10, 10, 10), (10, 10, 10))
        timings = {"P_bench": {"BM_Grown": slow, "BM_Same": slow, "BM_Uncounted": slow, "BM_Even": same,
                               "BM_Failed": {"error": "no drawing"}}}
        counts = {("P_bench", "BM_Grown", "base"): 100, ("P_bench", "BM_Grown", "change"): 106,
                  ("P_bench", "BM_Same", "base"): 100, ("P_bench", "BM_Same", "change"): 104,
                  ("P_bench", "BM_Uncounted", "base"): None, ("P_bench", "BM_Uncounted", "change"): None}
        self.assertEqual(bench_compare.to_time_again(timings, counts), {"P_bench": ["BM_Same", "BM_Uncounted"]})

    def test_the_ratio_is_the_median_of_the_passes_own_ratios(self):
        figures = passes((10, 20, 10), (11, 20, 30))
        self.assertAlmostEqual(figures["cpu"]["median"], 1.1)
        self.assertAlmostEqual(figures["cpu"]["low"], 1.0)
        self.assertAlmostEqual(figures["cpu"]["high"], 3.0)

    def test_a_failed_pass_names_its_error(self):
        base = [{"BM_Row": {"cpu": 1, "real": 1}}, {"BM_Row": {"error": "no drawing"}}]
        change = [{"BM_Row": {"cpu": 1, "real": 1}}, {"BM_Row": {"cpu": 1, "real": 1}}]
        self.assertEqual(bench_compare.passes_of(base, change)["BM_Row"], {"error": "no drawing"})


def floor_passes(base, change):
    """A row run in turn with its floor: (processor ms, ratio to the floor) of each pass."""
    runs = lambda figures: [{"BM_RowOverFloor": {"cpu": c, "real": c, "floor": f}} for c, f in figures]  # noqa: E731
    return bench_compare.passes_of(runs(base), runs(change))["BM_RowOverFloor"]


class ByFloor(unittest.TestCase):
    def test_a_row_run_with_its_floor_is_worse_when_its_ratio_to_it_is(self):
        steady = ((10, 1.11), (10, 1.12), (10, 1.10))
        cases = [
            # Select All made 1.5 times as slow: its floor ratio shows it, its time little.
            ("the ratio worse in every pass", ((10.4, 1.67), (10.3, 1.60), (10.4, 1.70)), True),
            ("the ratio worse in two passes of three", ((10.4, 1.67), (10.3, 1.60), (10.4, 1.09)), False),
            ("the ratio the same, the time slower", ((12, 1.11), (12, 1.12), (12, 1.10)), True),
            ("both the same", steady, False),
        ]
        for name, change, worse in cases:
            with self.subTest(name):
                figures = floor_passes(steady, change)
                self.assertEqual(bench_compare.slower(figures), worse)
                if worse:
                    self.assertTrue(bench_compare.named_by_time(figures, None, None))
        # Timed again alone, with the same instructions: the ratio is named past a move of the code.
        figures = floor_passes(steady, ((10, 1.67), (10, 1.60), (10, 1.70)))
        self.assertIn("its ratio to its floor 1.110 -> 1.657", bench_compare.said_slower(figures))
        self.assertTrue(bench_compare.named_by_time(figures, 100, 100.5))
        self.assertTrue(bench_compare.needs_count(figures))

    def test_a_pass_faster_by_time_but_worse_by_its_floor_ratio_keeps_the_row_open(self):
        runs = lambda cpu, floor: [{"BM_RowOverFloor": {"cpu": cpu, "real": cpu, "floor": floor}}]  # noqa: E731
        self.assertFalse(bench_compare.settled(runs(10, 1.1), runs(9.9, 1.6), "BM_RowOverFloor"))
        self.assertTrue(bench_compare.settled(runs(10, 1.1), runs(9.9, 1.1), "BM_RowOverFloor"))


# A benchmark program of fixed figures: the rows it lists, each with its processor time and, for a
# row named …OverFloor, its ratio to its floor.
FIXED_PROGRAM = r"""#!/usr/bin/env python3
import json, re, sys
ROWS = %r
if "--benchmark_list_tests=true" in sys.argv:
    print("\n".join(ROWS))
    sys.exit(0)
out = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out="))
wanted = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_filter=")), ".")
rows = []
for name, (cpu, floor) in ROWS.items():
    if re.search(wanted, name):
        print("%%s %%.1f ms %%.1f ms 10" %% (name, cpu, cpu), flush=True)
        row = {"name": name, "run_type": "iteration", "iterations": 10, "cpu_time": cpu, "real_time": cpu,
               "time_unit": "ms"}
        if floor:
            row["cpu_ratio"] = floor
        rows.append(row)
json.dump({"benchmarks": rows}, open(out, "w"))
"""


class WholeCheck(unittest.TestCase):
    def run_check(self, sides):
        """The check's table and exit status on programs of fixed figures ({side: {program: rows}})."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name in sides["change"]:
                (root / "bench").mkdir(exist_ok=True)
                (root / "bench" / f"{name}.cpp").write_text("")
            for side, programs in sides.items():
                for name, rows in programs.items():
                    program = root / side / "bench" / name
                    program.parent.mkdir(parents=True, exist_ok=True)
                    program.write_text(FIXED_PROGRAM % rows)
                    program.chmod(0o755)
            out = subprocess.run([sys.executable, str(Path(bench_compare.__file__)), "--root", folder,
                                  "--merge-base", "HEAD", "--base-build", str(root / "base"), "--change-build",
                                  str(root / "change"), "--repeat", "2", "--jobs", "2", *sides["change"]],
                                 capture_output=True, text=True, timeout=120)
            return out.stdout + out.stderr, out.returncode

    @unittest.skipUnless(shutil.which("valgrind"), "the check needs valgrind")
    def test_rows_only_the_change_has_are_listed_as_new_with_their_times(self):
        base = {"Old_bench": {"BM_Kept": (5.0, 0), "BM_Gone": (1.0, 0)}}
        change = {"Old_bench": {"BM_Kept": (5.0, 0), "BM_Added": (7.25, 0), "BM_AddedOverFloor": (3.0, 1.75)},
                  "New_bench": {"BM_OfANewProgram": (2.5, 0)}}
        text, status = self.run_check({"base": base, "change": change})
        self.assertEqual(status, 0, text)
        new = text[text.index("new rows, only the change has them"):]
        for row, figures in (("BM_Added", "7.250"), ("BM_AddedOverFloor", "1.750"), ("BM_OfANewProgram", "2.500")):
            line = next((line for line in new.splitlines() if line.startswith(row + " ")), "")
            self.assertIn(figures, line, new)
        self.assertNotIn("BM_Kept", new)
        self.assertNotIn("BM_Gone", new)

    @unittest.skipUnless(shutil.which("valgrind"), "the check needs valgrind")
    def test_a_row_worse_by_its_floor_ratio_alone_is_named(self):
        base = {"Sel_bench": {"BM_SelectAllOverFlagWrite": (10.0, 1.11)}}
        change = {"Sel_bench": {"BM_SelectAllOverFlagWrite": (10.0, 1.67)}}
        text, status = self.run_check({"base": base, "change": change})
        self.assertEqual(status, 2, text)
        self.assertIn("BM_SelectAllOverFlagWrite (Sel_bench)", text[text.index("worse:"):])


def fake_passes(timed_run, rows_of_program, jobs, kept=None):
    """The timing passes with `timed_run` in the place of the benchmark programs' runs."""
    real = bench_compare.timed_run
    bench_compare.timed_run = timed_run
    try:
        sides = {"base": Path("base"), "change": Path("change")}
        return bench_compare.time_passes(list(rows_of_program), sides, {}, Path("logs"), 3, "", rows_of_program,
                                         jobs, bench_compare.MemoryGate(2**40), {} if kept is None else kept)
    finally:
        bench_compare.timed_run = real


class Passes(unittest.TestCase):
    def test_a_row_has_passes_while_its_time_is_open(self):
        # The processor time of each row on each side in each pass: the first row gains at once,
        # the second is slower in every pass, the third gains in its second; passes past those
        # would make them slower.
        script = {"BM_Gains": ((10, 9), (10, 12), (10, 12)), "BM_Slower": ((10, 12), (10, 12), (10, 12)),
                  "BM_Later": ((10, 11), (10, 9), (10, 12))}
        asked = []

        def timed_run(program, row_filter, env, log, min_time):
            side = program.parent.name
            n = sum(1 for s, _ in asked if s == side)
            asked.append((side, row_filter))
            rows = {r: {"cpu": figures[n][side == "change"], "real": 1} for r, figures in script.items()
                    if bench_compare.re.fullmatch(row_filter, r)}
            return rows, None, 1

        runs = fake_passes(timed_run, {"P_bench": list(script)}, 1)
        figures = bench_compare.passes_of(runs["P_bench"]["base"], runs["P_bench"]["change"])
        passes = {row: sum(1 for b in runs["P_bench"]["base"] if row in b) for row in script}
        self.assertEqual(passes, {"BM_Gains": 1, "BM_Slower": 3, "BM_Later": 2})
        self.assertTrue(bench_compare.slower(figures["BM_Slower"]))
        self.assertFalse(bench_compare.slower(figures["BM_Later"]))
        # Base and change one after the other, the order turned each pass.
        self.assertEqual([side for side, _ in asked], ["base", "change", "change", "base", "base", "change"])

    def test_a_run_has_its_next_pass_while_another_run_of_its_program_is_still_at_its_first(self):
        # BM_Long runs alone (the last check kept its time), the short rows together; each pass
        # of theirs is slower on the change, so they take every pass.
        kept = {"rows": {"P_bench": {"BM_Long": {"seconds": 30, "iterations": 1, "peak": 1},
                                     "BM_A": {"seconds": 1, "iterations": 5, "peak": 1},
                                     "BM_B": {"seconds": 1, "iterations": 5, "peak": 1}}}}
        order = []
        lock = threading.Lock()
        long_ended = threading.Event()

        def timed_run(program, row_filter, env, log, min_time):
            rows = [r for r in ("BM_Long", "BM_A", "BM_B") if bench_compare.re.fullmatch(row_filter, r)]
            if "BM_Long" in rows:
                # The long run ends only once the short ones have had every pass.
                long_ended.wait(10)
            with lock:
                order.append(tuple(rows))
                if order.count(("BM_A", "BM_B")) == 6:
                    long_ended.set()
            cpu = 12 if program.parent.name == "change" else 10
            return {r: {"cpu": cpu, "real": cpu, "seconds": 1, "iterations": 5} for r in rows}, None, 1

        runs = fake_passes(timed_run, {"P_bench": ["BM_Long", "BM_A", "BM_B"]}, 2, kept)
        self.assertEqual(order[:6], [("BM_A", "BM_B")] * 6)
        self.assertEqual(len(runs["P_bench"]["base"]), 3)
        self.assertTrue(all("BM_Long" in b and "BM_A" in b for b in runs["P_bench"]["base"]))

    def test_a_row_long_in_many_iterations_runs_its_next_passes_with_a_shorter_minimum_time(self):
        asked = []

        def timed_run(program, row_filter, env, log, min_time):
            asked.append(min_time)
            # Set-up paused in every iteration: 90 s at the minimum time asked, about a tenth of
            # that at an eighth of it.
            seconds = 90 if min_time == "" else 90 * float(min_time) / bench_compare.GB_MIN_TIME
            cpu = 12 if program.parent.name == "change" else 10
            return {"BM_Step": {"cpu": cpu, "real": cpu, "seconds": seconds, "iterations": 300}}, None, 1

        kept = {}
        fake_passes(timed_run, {"P_bench": ["BM_Step"]}, 1, kept)
        self.assertEqual(asked, ["", "", "0.125", "0.125", "0.125", "0.125"])
        # Kept for the next check as it would take at the time asked.
        self.assertAlmostEqual(kept["rows"]["P_bench"]["BM_Step"]["seconds"], 90)

    def test_the_minimum_time_of_a_row_and_the_runs_of_a_program(self):
        asked = bench_compare.GB_MIN_TIME
        cases = [
            ("BM_Step", None, asked),
            ("BM_Step", {"seconds": 8, "iterations": 300}, asked),
            ("BM_Step", {"seconds": 15, "iterations": 300}, asked / 2),
            ("BM_Step", {"seconds": 30, "iterations": 300}, asked / 4),
            # Never below the floor.
            ("BM_Step", {"seconds": 900, "iterations": 3000}, asked / 4),
            # One iteration already passes the minimum time, or the iterations are set.
            ("BM_Step", {"seconds": 90, "iterations": 1}, asked),
            ("BM_Step/iterations:5", {"seconds": 90, "iterations": 5}, asked),
        ]
        for row, known, time_ in cases:
            with self.subTest(row=row, known=known):
                self.assertEqual(bench_compare.row_min_time(row, known, asked), time_)
        known = {"BM_Heavy": {"seconds": 25, "iterations": 1}, "BM_Step": {"seconds": 90, "iterations": 300},
                 "BM_A": {"seconds": 8, "iterations": 9}, "BM_B": {"seconds": 8, "iterations": 9},
                 "BM_C": {"seconds": 8, "iterations": 9}}
        rows = ["BM_Heavy", "BM_A", "BM_Step", "BM_B", "BM_C", "BM_New1", "BM_New2", "BM_New3", "BM_New4", "BM_New5"]
        units = bench_compare.units_of(rows, known, asked, bench_compare.RUN_SECONDS / bench_compare.ROWS_A_RUN)
        # The long row alone, the others in runs of up to RUN_SECONDS, a row not timed yet as a
        # quarter of one; the row of a shorter minimum time in a run of its own.
        self.assertEqual(units, [(["BM_Heavy"], asked), (["BM_A", "BM_B"], asked),
                                 (["BM_C", "BM_New1", "BM_New2"], asked), (["BM_New3", "BM_New4", "BM_New5"], asked),
                                 (["BM_Step"], asked / 4)])

    def test_the_rows_that_time_does_not_clear_are_counted(self):
        cases = [((10, 10, 10), (10.1, 10.2, 10.1), False),
                 ((10, 10, 10), (9, 10.3, 11), True),
                 ((10, 10, 10), (20, 20, 20), True)]
        for base, change, counted in cases:
            with self.subTest(change=change):
                self.assertEqual(bench_compare.needs_count(passes(base, change)), counted)
        self.assertTrue(bench_compare.needs_count({"error": "no drawing"}))
        self.assertTrue(bench_compare.needs_count(None))


class Counts(unittest.TestCase):
    def test_the_longest_counts_start_first_and_one_not_taken_before_with_them(self):
        kept = {"counts": {"P_bench": {"BM_Long": 120, "BM_Short": 5}},
                "rows": {"P_bench": {"BM_New": {"seconds": 3}, "BM_Short": {"seconds": 40}}}}
        tasks = [("P_bench", row, side) for row in ("BM_Short", "BM_New", "BM_Long") for side in ("base", "change")]
        order = [row for _, row, _ in bench_compare.longest_first(tasks, kept)]
        self.assertEqual(order, ["BM_New", "BM_New", "BM_Long", "BM_Long", "BM_Short", "BM_Short"])


    def test_a_count_expects_its_own_rows_memory_before_its_programs(self):
        kept = {"peaks": {"P_bench": 7000}, "rows": {"P_bench": {"BM_Small": {"seconds": 1, "peak": 100}}}}
        cases = [
            ("BM_Small", {}, 200),
            # The other side's count of the row, then the row's timing.
            ("BM_Small", {("P_bench", "BM_Small"): 50, "P_bench": 3000}, 60),
            # A row not timed: what the program's counts took, else twice its program's peak.
            ("BM_New", {("P_bench", "BM_Small"): 50, "P_bench": 3000}, 3600),
            ("BM_New", {}, 14000),
        ]
        for row, counted, expected in cases:
            with self.subTest(row=row, counted=counted):
                self.assertAlmostEqual(bench_compare.count_memory("P_bench", row, counted, kept), expected)


class Memory(unittest.TestCase):
    def test_tasks_that_do_not_fit_together_run_one_after_the_other(self):
        gate = bench_compare.MemoryGate(free=100 / 0.8)
        running, most = [0], [0]
        lock = threading.Lock()

        def work():
            with lock:
                running[0] += 1
                most[0] = max(most[0], running[0])
            time.sleep(0.05)
            with lock:
                running[0] -= 1

        for expected, together in ((60, 1), (40, 2), (500, 1)):
            most[0] = 0
            threads = [threading.Thread(target=gate.run, args=(expected, work)) for _ in range(2)]
            for t in threads:
                t.start()
            for t in threads:
                t.join()
            with self.subTest(expected=expected):
                self.assertEqual(most[0], together)


if __name__ == "__main__":
    unittest.main()
