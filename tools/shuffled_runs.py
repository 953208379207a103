#!/usr/bin/env python3
"""Runs every test program of a build three times in all, shuffled, so that a test that depends on
what another one left behind fails.

A program runs whole, its three passes in one process, unless that would hold one processor for
longer than its share of the whole work: then its passes run in processes of their own, and a
program whose one pass is longer than that share runs each pass in shards of about half a share
(every N-th test of its list), its three passes in N, N+1 and N+2 shards so that a test meets
other neighbours in each. What a pass of a program costs comes from the times of CTest's run
of its tests (its Testing/Temporary/LastTest.log, or a copy of it); without them, every program
runs whole. Each process has a seed of its own, written with the command that runs it again at
the top of its log, and at most `jobs` run at once, the longest first.

Usage: shuffled_runs.py BUILD_DIR LOG_DIR JOBS [CTEST_LOG]
"""

import math
import os
import random
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PASSES = 3
TIMEOUT_S = 2400


def pass_estimates(log):
    """Seconds of one whole pass of each program, by its file name: the sum of the times its tests
    took in CTest's last run, each as GoogleTest measured it in its own process (which leaves out
    the start of the process)."""
    estimates = {}
    if not log.exists():
        return estimates
    for block in re.split(r"\n(?=\d+/\d+ Testing: )", log.read_text(errors="replace")):
        command = re.search(r'^Command: "([^"]+)"', block, re.M)
        took = re.search(r"^\[ +(?:OK|FAILED) +\] \S+ \((\d+) ms\)", block, re.M)
        if command and took:
            name = Path(command.group(1)).name
            estimates[name] = estimates.get(name, 0.0) + int(took.group(1)) / 1000
    return estimates


def test_names(program):
    """The full names of a program's tests, in the order it lists them."""
    listing = subprocess.run([str(program), "--gtest_list_tests"], capture_output=True, text=True,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=300)
    names, suite = [], ""
    for line in listing.stdout.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split()[0]
        else:
            names.append(suite + line.split()[0])
    return names


def plan(programs, estimates, jobs):
    """The runs, each (program, seconds expected, the tests of its shard or None for all, the
    shard's index, the number of shards or of repeats of the whole program, label)."""
    total = PASSES * sum(estimates.values())
    share = total / jobs if total > 0 else math.inf
    runs = []
    for program in programs:
        name = program.name
        one_pass = estimates.get(program.name, 0.0)
        if PASSES * one_pass <= share:
            runs.append((program, PASSES * one_pass, None, 0, PASSES, name))
        elif one_pass <= share:
            for p in range(1, PASSES + 1):
                runs.append((program, one_pass, None, 0, 1, f"{name}.pass{p}"))
        else:
            # Shards of half a share each leave the pool room to even out the end of the runs.
            shards = math.ceil(2 * one_pass / share)
            names = test_names(program)
            for p in range(PASSES):
                count = shards + p
                for index in range(min(count, len(names))):
                    runs.append((program, one_pass / count, names[index::count], index, count,
                                 f"{name}.pass{p + 1}.shard{index + 1}of{count}"))
    runs.sort(key=lambda r: -r[1])
    return runs


def run(one, logs):
    program, _, tests, index, count, label = one
    seed = random.randint(1, 99999)
    log = logs / f"{label}.log"
    command = [str(program), "--gtest_shuffle", f"--gtest_random_seed={seed}", "--gtest_brief=1"]
    what = f"--gtest_random_seed={seed}"
    if tests is None:
        command.append(f"--gtest_repeat={count}")
        if count > 1:
            what += " (and the next seeds for the repeats)"
    else:
        # A shard names its tests in a filter rather than through GoogleTest's sharding variables,
        # which the tests that run a test of their own program in a child would pass on to it.
        # A character the filter reads as a pattern or a separator matches any there.
        command.append("--gtest_filter=" + ":".join(re.sub(r"[-:*?]", "?", t) for t in tests))
        what += f", shard {index + 1} of {count}: the tests {index + 1}, {index + 1 + count}, … of the program's list"
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.monotonic()
    with open(log, "w") as out:
        out.write(f"Shuffled with {what}\nRun again: QT_QPA_PLATFORM=offscreen {shlex.join(command)}\n")
        out.flush()
        try:
            status = subprocess.run(command, stdout=out, stderr=subprocess.STDOUT, env=env,
                                    timeout=TIMEOUT_S).returncode
        except subprocess.TimeoutExpired:
            out.write(f"\nStopped after {TIMEOUT_S} s\n")
            status = -1
    return label, log, status, time.monotonic() - start


def main():
    build, logs, jobs = Path(sys.argv[1]), Path(sys.argv[2]), max(1, int(sys.argv[3]))
    ctest_log = Path(sys.argv[4]) if len(sys.argv) > 4 else build / "Testing" / "Temporary" / "LastTest.log"
    logs.mkdir(parents=True, exist_ok=True)
    programs = sorted(p for p in (build / "tests").glob("*_tests") if os.access(p, os.X_OK))
    runs = plan(programs, pass_estimates(ctest_log), jobs)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda one: run(one, logs), runs))
    failed = [r for r in results if r[2] != 0]
    for label, log, status, _ in failed:
        print(f"FAILED when run shuffled: {label} (log: {log})")
        lines = log.read_text(errors="replace").splitlines()
        shown = []
        for i, line in enumerate(lines):
            if (line.startswith(("Shuffled with", "[  FAILED  ]", "Stopped after")) or "Failure" in line
                    or "ERROR: AddressSanitizer" in line or "runtime error:" in line):
                shown.extend(l for l in lines[i:i + 4] if l not in shown[-4:])
        print("\n".join(shown[:60]))
    longest = max(results, key=lambda r: r[3]) if results else None
    if not failed:
        print(f"Every test program passed run shuffled three times, in {len(runs)} processes"
              + (f" (the longest {longest[0]}, {longest[3]:.0f} s)." if longest else "."))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
