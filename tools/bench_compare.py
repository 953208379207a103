#!/usr/bin/env python3
"""The runs and the table of tools/bench-compare.sh, once both builds are made.

Which programs: those named, every one with --all, else those the change reaches. A benchmark
program is reached when its source, or a header it includes (directly or through others), is
changed, or includes a header whose code the change touches: a changed source counts as a change
of its own headers (the header of its name, and those of src/ it includes whose name begins its
own, as WDessin.h for WDessin_Selection.cpp), and so does every source reached in turn. A change
of a CMake file reaches every program.

The timings: several runs at once, as many as --timing-jobs (half the processors by default) and
as their memory (the peak of their rows' last runs, kept from the last check in the change's build
folder with the time each row took, two gigabytes when unknown) fits in what the machine has free,
the runs of the longest work first. A program's rows are shared out over runs of about
RUN_SECONDS each by the time each row took (a row that takes longer alone, a row not yet timed
counted as a quarter of a run), each run's two sides one right after the other, and a run's next
pass, in the other order, as soon as its own pass is done. A row that took longer than
ROW_SECONDS in many iterations, its set-up repeated in each (a repaint paused in every iteration
of a step that takes milliseconds), runs with a shorter minimum time, so fewer iterations of the
same timed work. A pass runs only the rows whose time is still open: a row with a pass where the
change took no more processor time than the base cannot be named worse by time, and has no more
passes. A row's time ratio is the median of its passes' own ratios, change over base; the spread
is the lowest and the highest of them. LibreCAD's memory beside the DXF import's is left out
(VK_BENCH_NO_PEER): it is the same on both sides.

The instruction counts: only of the rows whose time does not clear them (a median of more than
2 % worse, a failed or missing timing), each row alone in a process of its own, on a drawing of
--objects objects (fewer for the programs that take long under callgrind), several at once as long
as the memory they are expected to take fits in what the machine has free; only the instructions of
the timed part are counted (between the start of the benchmark's loop and its end, without what
runs while its timer is paused), per iteration, so that a row's set-up, which may be many times
its timed work, does not hide a change of that work.

A row slower by time in every pass is timed again, alone on the machine this time, before it is
named: other programs' timings beside it may have slowed one side of it. With its instructions
counted and unchanged, it is named only when more than 15 % slower (a move of the code around the
same instructions gives up to a tenth), and listed apart otherwise.

A row is named worse when its instructions grow by more than 5 %, or when its processor time does
by more than 5 % in the median of the passes and in every pass. A row that runs the program's work
in turn with its floor (…OverFloor, …OverFlagWrite: it gives their ratio of processor time) is
judged by that ratio too, the same way: the change's ratio over the base's, in the median of the
passes and in every pass; it is that ratio which a busy machine moves least.

The rows only the change has (a new row of a program both sides have, every row of a new program)
are timed once on the change and listed apart as new, with their times and floor ratio.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import FIRST_COMPLETED, ThreadPoolExecutor, wait
from pathlib import Path

WORSE = 1.05
# A row whose time is worse by no more than this in the median of its passes is not counted.
COUNT_ABOVE = 1.02
# A row slower by time whose instructions did not grow (by no more than SAME) is named worse only
# past MOVED: the same instructions run up to a tenth slower or faster when the code around them
# moves, as a change of a common header moves every function of the program (an unchanged undo
# step took 1.09-1.14 times as long in passes timed alone, at 1.001 times the instructions).
SAME = 1.01
MOVED = 1.15
# What a program's timing is expected to take before one of its runs has ended (its peak of the
# last check is kept in the change's build folder).
FIRST_PEAK = 2 * 2**30
# What the rows of one timing run take, each side, in seconds: a long program's rows are timed in
# several runs at once. A row not timed yet counts as a quarter of a run.
RUN_SECONDS = 20
ROWS_A_RUN = 4
# A row that took longer than this in many iterations runs with a shorter minimum time, halved
# until it is expected within it, never below MIN_TIME_FLOOR (at 0.05 s, the zoom to fit again,
# whose floor copies a 25 MB picture into new memory, swung from 0.34 to 2.56 times between
# passes with the machine's page faults); Google Benchmark's own minimum time when none is asked
# is GB_MIN_TIME.
ROW_SECONDS = 10
MIN_TIME_FLOOR = 0.1
GB_MIN_TIME = 0.5
# The programs whose rows take long under callgrind at the size of the counts, with the size
# their counts take instead (a repaint of 100,000 objects took 17 minutes there, the exact picture
# of a zoom of 20,000 objects in turn with its floor a minute and a half).
COUNT_OBJECTS = {"SceneRendering_bench": 5000, "ZoomFrame_bench": 5000}
COUNT_TIMEOUT_S = 900
TIME_TIMEOUT_S = 1800
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def git(root, *args):
    return subprocess.run(["git", "-C", str(root), *args], check=True, capture_output=True, text=True).stdout


def changed_files(root, merge_base):
    names = git(root, "diff", "--name-only", merge_base).split()
    names += git(root, "ls-files", "--others", "--exclude-standard").split()
    return sorted(set(names))


def includes_of(root):
    """Every source and header of src/ and bench/ with the files it includes, as paths from root."""
    files = [p for folder in ("src", "bench") for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp")]
    known = {p.relative_to(root).as_posix() for p in files}
    graph = {}
    for path in files:
        name = path.relative_to(root).as_posix()
        found = []
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            for candidate in (f"src/{included}", (Path(name).parent / included).as_posix(), f"bench/{included}"):
                if candidate in known:
                    found.append(candidate)
                    break
        graph[name] = found
    return graph


def own_headers(source, includes):
    """The headers whose code a source holds: the one of its name, and the included ones of src/
    whose name begins its own."""
    stem = Path(source).stem
    own = [h for h in includes.get(source, []) if h.endswith(".h") and stem.startswith(Path(h).stem)]
    sibling = str(Path(source).with_suffix(".h"))
    if sibling in includes:
        own.append(sibling)
    return own


def reached_programs(root, merge_base, programs):
    changed = changed_files(root, merge_base)
    if any(Path(c).name == "CMakeLists.txt" or c.startswith("cmake/") for c in changed):
        return programs, "a CMake file changed: every program"
    includes = includes_of(root)
    included_by = {}
    for name, found in includes.items():
        for h in found:
            included_by.setdefault(h, []).append(name)
    reached = set()
    todo = [c for c in changed if c in includes]
    while todo:
        name = todo.pop()
        if name in reached:
            continue
        reached.add(name)
        todo += included_by.get(name, [])
        if name.endswith(".cpp"):
            todo += own_headers(name, includes)
    chosen = [p for p in programs if f"bench/{p}.cpp" in reached]
    return chosen, f"{len(chosen)} of {len(programs)} programs reached by {len(changed)} changed files"


def rows_of(program, env):
    out = subprocess.run([program, "--benchmark_list_tests=true"], capture_output=True, text=True, env=env,
                         timeout=300)
    return [line.strip() for line in out.stdout.splitlines() if line.strip()]


def milliseconds(value, unit):
    return value * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]


def only(rows):
    """Google Benchmark's filter of exactly these rows."""
    return "^(" + "|".join(re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", r) for r in rows) + ")$"


def timed_run(program, filter_regex, env, log, min_time):
    """Each row's processor and elapsed milliseconds of one run of the program, or its error, with
    the seconds the row took in the run (its set-up and its untimed parts included) and its
    iterations; the run's error, and its peak resident memory in bytes."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out = f.name
    peak = 0
    ended = {}
    try:
        cmd = [str(program), f"--benchmark_out={out}", "--benchmark_out_format=json"]
        if filter_regex:
            cmd.append(f"--benchmark_filter={filter_regex}")
        if min_time:
            cmd.append(f"--benchmark_min_time={min_time}")
        with open(log, "a") as logfile:
            peak = run_measured(cmd, logfile, env, TIME_TIMEOUT_S, ended, re.compile(filter_regex or "^BM_"))
        data = json.loads(Path(out).read_text() or "{}")
    except (subprocess.TimeoutExpired, json.JSONDecodeError) as e:
        return {}, f"{program.name}: {e}", peak
    finally:
        os.unlink(out)
    rows = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration":
            continue
        if b.get("error_occurred"):
            rows[b["name"]] = {"error": b.get("error_message", "error")}
            continue
        unit = b.get("time_unit", "ns")
        rows[b["name"]] = {"cpu": milliseconds(b["cpu_time"], unit), "real": milliseconds(b["real_time"], unit)}
        # A benchmark that runs the program's work in turn with its floor gives their ratio.
        if "cpu_ratio" in b:
            rows[b["name"]]["floor"] = b["cpu_ratio"]
        if b["name"] in ended:
            rows[b["name"]].update(seconds=ended[b["name"]], iterations=b.get("iterations", 0))
    return rows, None, peak


def run_measured(cmd, output, env, timeout, ended=None, row=None):
    """Runs a command to its end (killed past the time-out, which is then raised) and gives its
    peak resident memory in bytes. With `ended`, its output is read as it comes: a line that begins
    with a row's name (one that the pattern `row` finds; Google Benchmark prints the line as the
    row ends) gives that row in `ended` the seconds since the last row ended, or since the start."""
    start = time.monotonic()
    child = subprocess.Popen(cmd, stdout=output if ended is None else subprocess.PIPE, stderr=subprocess.STDOUT,
                             env=env)
    timer = threading.Timer(timeout, child.kill)
    timer.start()
    try:
        if ended is not None:
            last = start
            for line in child.stdout:
                output.buffer.write(line)
                words = line.split(maxsplit=1)
                name = words[0].decode(errors="replace") if words else ""
                if name and row.search(name):
                    now = time.monotonic()
                    ended[name] = now - last
                    last = now
            output.flush()
        _, status, usage = os.wait4(child.pid, 0)
    finally:
        timed_out = not timer.is_alive()
        timer.cancel()
    child.returncode = os.waitstatus_to_exitcode(status)
    if timed_out:
        raise subprocess.TimeoutExpired(cmd, timeout)
    return usage.ru_maxrss * 1024


def passes_of(base_runs, change_runs):
    """Each row's figures over the passes: the means of both sides, and the median, lowest and
    highest of the passes' own ratios (change over base), of processor and of elapsed time."""
    names = dict.fromkeys(n for runs in (base_runs, change_runs) for rows in runs for n in rows)
    out = {}
    for name in names:
        pairs = [(b.get(name), c.get(name)) for b, c in zip(base_runs, change_runs)]
        errors = [r["error"] for pair in pairs for r in pair if r and "error" in r]
        if errors:
            out[name] = {"error": errors[0]}
            continue
        pairs = [(b, c) for b, c in pairs if b and c]
        if not pairs:
            continue
        row = {}
        for side, index in (("base", 0), ("change", 1)):
            figures = [p[index] for p in pairs]
            row[side] = {k: sum(f[k] for f in figures) / len(figures) for k in figures[0]
                         if all(k in f for f in figures)}
        for k in ("cpu", "real", "floor"):
            if not all(k in b and k in c for b, c in pairs):
                continue
            ratios = sorted(ratio(c[k], b[k]) for b, c in pairs)
            row[k] = {"median": statistics.median(ratios), "low": ratios[0], "high": ratios[-1]}
        out[name] = row
    return out


# Where callgrind closes a part of the run: the benchmark's timed loop starts when its first
# ResumeTiming returns (StartKeepRunning calls it) and stops when PauseTiming or
# FinishKeepRunning is entered. A part is kept in a file of its own that names the call that
# closed it, so a part closed on entering PauseTiming or FinishKeepRunning was timed.
TIMED_STOPS = ("*benchmark::State::PauseTiming()", "*benchmark::State::FinishKeepRunning()")
TIMED_STARTS = ("*benchmark::State::ResumeTiming()", "*benchmark::State::StartKeepRunning()")
TIMED_STOP_NAMES = tuple(f.lstrip("*") for f in TIMED_STOPS)
TRIGGER = re.compile(r"^desc: Trigger: --dump-before=(.*)$", re.M)
TOTAL = re.compile(r"^(?:totals|summary):\s+(\d+)", re.M)


def counted_instructions(program, row, env, folder, side):
    """The instructions of one iteration of one row's timed part (None when the run failed), and
    the peak memory of the run."""
    only_row = [f"--benchmark_filter={only([row])}", "--benchmark_min_time=0.000000001"]
    # One folder for each side and row: the two sides of a row, counted at once, write apart.
    own = folder / side / re.sub(r"[^\w.-]", "_", f"{program.name}-{row}")
    own.mkdir(parents=True, exist_ok=True)
    result = own / "result.json"
    cmd = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={own / 'count'}",
           *[f"--dump-before={f}" for f in TIMED_STOPS], *[f"--dump-after={f}" for f in TIMED_STARTS],
           str(program), *only_row, f"--benchmark_out={result}", "--benchmark_out_format=json"]
    try:
        with open(own / "log", "w") as log:
            peak = run_measured(cmd, log, env, COUNT_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        return None, 0
    try:
        runs = [b for b in json.loads(result.read_text()).get("benchmarks", [])
                if b.get("run_type", "iteration") == "iteration" and not b.get("error_occurred")]
    except (OSError, json.JSONDecodeError):
        return None, peak
    iterations = sum(b.get("iterations", 0) for b in runs)
    timed = 0
    for part in own.glob("count*"):
        text = part.read_text(errors="replace")
        trigger = TRIGGER.search(text)
        total = TOTAL.search(text)
        if trigger and total and trigger.group(1).endswith(TIMED_STOP_NAMES):
            timed += int(total.group(1))
    return (timed / iterations if iterations > 0 and timed > 0 else None), peak


def worse_by(figures, kind):
    """Whether a row's figure (processor time, "cpu", or its ratio to its floor, "floor") is
    worse: by more than 5 % in the median of its passes, and in every pass."""
    ratios = figures.get(kind)
    return bool(ratios) and ratios["median"] > WORSE and ratios["low"] > 1


def slower(figures):
    """Whether a row is worse by time: by its processor time, or by its ratio to its floor."""
    return worse_by(figures, "cpu") or worse_by(figures, "floor")


def settled(base_runs, change_runs, row):
    """Whether a row's time verdict is reached: it failed or is missing, or one of its passes
    took no more processor time on the change than on the base (it cannot be named worse by
    time then)."""
    for b, c in zip(base_runs, change_runs):
        if row not in b or row not in c or "error" in b[row] or "error" in c[row]:
            return True
        if c[row]["cpu"] <= b[row]["cpu"] and c[row].get("floor", 0) <= b[row].get("floor", 0):
            return True
    return False


def needs_count(figures):
    """Whether a row's instructions are counted: its timing (or its floor ratio) does not clear it."""
    return not figures or "error" in figures or any(
        figures[k]["median"] > COUNT_ABOVE for k in ("cpu", "floor") if k in figures)


def row_min_time(row, known, asked):
    """The minimum time in seconds that a row runs with, from what it took the last time (`known`,
    its seconds at the minimum time asked and its iterations, or None): the time asked, halved
    until the row is expected within ROW_SECONDS for a row that took longer in many iterations; a
    row whose iterations are set (named ".../iterations:N") runs them whatever the time."""
    if not known or known.get("iterations", 0) <= 1 or "/iterations:" in row:
        return asked
    least = min(asked, MIN_TIME_FLOOR)
    time_ = asked
    while time_ / 2 >= least and known["seconds"] * time_ / asked > ROW_SECONDS:
        time_ /= 2
    return time_


def expected_seconds(row, known, asked, unknown):
    """What a row is expected to take in a run, one side: its time at the minimum time it runs
    with (`unknown` for a row not timed yet)."""
    if not known:
        return unknown
    return known["seconds"] * row_min_time(row, known, asked) / asked


def units_of(rows, known, asked, unknown):
    """A program's rows shared out over timing runs: the rows of one minimum time in a run, in
    their order, as long as they are expected within RUN_SECONDS (a longer row alone). Gives each
    run's rows and their minimum time."""
    units = []
    by_time = {}
    for row in rows:
        by_time.setdefault(row_min_time(row, known.get(row), asked), []).append(row)
    for time_, group in by_time.items():
        current, spent = [], 0.0
        for row in group:
            cost = expected_seconds(row, known.get(row), asked, unknown)
            if current and spent + cost > RUN_SECONDS:
                units.append((current, time_))
                current, spent = [], 0.0
            current.append(row)
            spent += cost
        if current:
            units.append((current, time_))
    return units


def min_time_flag(time_, asked, min_time):
    """The --benchmark_min_time of a run: as asked (Google Benchmark's own default when nothing
    was), or the shorter time a row was given."""
    return min_time if time_ == asked else f"{time_:g}"


def time_passes(chosen, sides, env, logs, repeat, min_time, rows_of_program, timing_jobs, gate, kept):
    """The timing passes of the programs (see the top): each program's rows shared out over runs
    by the time they took, a run's next pass, with its rows whose time is still open, as soon as
    its own pass is done; several runs at once, the longest work first; each run's base and change
    one right after the other. Gives each program's runs of both sides, a {row: figures} a pass
    each. `kept` holds, and gains, each program's peak memory ("peaks") and the elapsed time of its
    runs ("seconds"), and each row's seconds at the minimum time asked, iterations and peak
    memory ("rows")."""
    asked = float(min_time) if min_time else GB_MIN_TIME
    peaks, seconds = kept.setdefault("peaks", {}), kept.setdefault("seconds", {})
    known = kept.setdefault("rows", {})
    runs = {name: {"base": [], "change": []} for name in chosen}
    taken = {}
    # A row not timed yet: its share of the time its program's runs took in the last check (both
    # sides, every pass), a quarter of a run when that is unknown.
    unknown = {name: seconds[name] / (2 * len(rows_of_program[name])) if seconds.get(name) and rows_of_program[name]
               else RUN_SECONDS / ROWS_A_RUN for name in chosen}
    units_left = {name: 0 for name in chosen}
    # The peaks of this check, which take the place of the last check's at the end.
    found_peaks = {}

    def memory(name, rows):
        with gate.lock:
            row_peaks = [known.get(name, {}).get(r, {}).get("peak") for r in rows]
            if all(row_peaks):
                return 1.2 * max(row_peaks)
            return 1.2 * peaks[name] if name in peaks else FIRST_PEAK

    def run(unit):
        name, rows, n, time_ = unit
        results = {}
        expected = memory(name, rows)
        for side in (("base", "change") if n % 2 == 0 else ("change", "base")):
            def work():
                start = time.monotonic()
                result = timed_run(sides[side] / name, only(rows), env, logs / f"{name}.{side}.log",
                                   min_time_flag(time_, asked, min_time))
                with gate.lock:
                    taken[name] = taken.get(name, 0) + time.monotonic() - start
                return result

            results[side], error, peak = gate.run(expected, work)
            if error:
                print(f"  {error}", flush=True)
            with gate.lock:
                found_peaks[name] = max(found_peaks.get(name, 0), peak)
                for row, figures in results[side].items():
                    if "seconds" in figures:
                        # What the row would have taken at the minimum time asked.
                        scale = asked / time_ if figures.get("iterations", 0) > 1 else 1
                        known.setdefault(name, {})[row] = {"seconds": figures["seconds"] * scale,
                                                           "iterations": figures["iterations"], "peak": peak}
        return unit, results

    def next_units(name, rows, n):
        """The runs of a program's next pass over `rows`, of which `n` passes are done."""
        base, change = runs[name]["base"], runs[name]["change"]
        open_rows = [r for r in rows if not settled(base[:n], change[:n], r)]
        if n >= repeat or not open_rows:
            return []
        while len(base) <= n:
            base.append({})
            change.append({})
        with gate.lock:
            shared = units_of(open_rows, known.get(name, {}), asked, unknown[name])
        return [(name, group, n, time_) for group, time_ in shared]

    def cost(unit):
        name, rows, n, time_ = unit
        with gate.lock:
            each = sum(expected_seconds(r, known.get(name, {}).get(r), asked, unknown[name]) for r in rows)
        return each * (repeat - n)

    ready = [unit for name in chosen for unit in next_units(name, rows_of_program[name], 0)]
    for unit in ready:
        units_left[unit[0]] += 1
    running = set()
    with ThreadPoolExecutor(max_workers=max(1, timing_jobs)) as pool:
        while ready or running:
            ready.sort(key=cost)
            while ready and len(running) < max(1, timing_jobs):
                running.add(pool.submit(run, ready.pop()))
            done, running = wait(running, return_when=FIRST_COMPLETED)
            for future in done:
                (name, rows, n, _), results = future.result()
                for side, figures in results.items():
                    runs[name][side][n].update(figures)
                more = next_units(name, rows, n + 1)
                ready += more
                units_left[name] += len(more) - 1
                if units_left[name] == 0:
                    print(f"  timed {name} ({len(runs[name]['base'])} passes)", flush=True)
    seconds.update(taken)
    peaks.update(found_peaks)
    return runs


def count_memory(name, row, counted_peaks, kept):
    """What a row's count is expected to take: a little more than its other side's count took, or
    twice its peak in the timings (valgrind's own memory, on drawings of the full size), or a
    little more than the most one of its program's counts took, or twice its program's peak in the
    timings. A row's own figure comes first: one row of a program may take gigabytes where the
    others take megabytes (LibreCAD's memory beside the DXF import's), and a count expected to take
    more than the machine has free runs alone."""
    if (name, row) in counted_peaks:
        return 1.2 * counted_peaks[name, row]
    timed = kept.get("rows", {}).get(name, {}).get(row, {}).get("peak")
    if timed:
        return 2 * timed
    if name in counted_peaks:
        return 1.2 * counted_peaks[name]
    return 2 * kept.get("peaks", {}).get(name, 0)


def longest_first(tasks, kept):
    """The counts (program, row, side) in the order they start: the longest first, by what they
    took in the last check (`kept`, its "counts" and the timings' "rows"), so that none starts
    last and runs on alone; a count not taken before as long as the longest (it may be), those by
    the time of their timings."""
    last_counts = kept.get("counts", {})
    longest = max((s for rows in last_counts.values() for s in rows.values()), default=0)

    def length(task):
        name, row, _ = task
        return (last_counts.get(name, {}).get(row, longest), kept.get("rows", {}).get(name, {}).get(row, {}).get(
            "seconds", 0))

    return sorted(tasks, key=length, reverse=True)


def to_time_again(timings, counts):
    """The rows slower by time, by program ({program: {row: figures}}), that are timed again alone
    before they are named, but for those whose instructions grew past WORSE ({(program, row,
    side): instructions}): they are named by them whatever their time."""
    again = {}
    for name, rows in timings.items():
        for row, figures in rows.items():
            base, change = counts.get((name, row, "base")), counts.get((name, row, "change"))
            if "error" in figures or not slower(figures) or (base and change and change > base * WORSE):
                continue
            again.setdefault(name, []).append(row)
    return again


def named_by_time(figures, base_instructions, change_instructions):
    """Whether a row slower by time is named worse: unless its instructions were counted and did
    not grow, and its time (and its floor ratio) grew by no more than what a move of the code
    around it gives."""
    if not (base_instructions and change_instructions) or change_instructions > base_instructions * SAME:
        return True
    return any(figures[k]["median"] > MOVED for k in ("cpu", "floor") if k in figures)


def said_slower(figures):
    """How a row slower by time is told: its processor time, and its floor ratio where that is
    what is worse."""
    cpu = figures["cpu"]
    said = f"{cpu['median']:.3f} times the processor time (passes {cpu['low']:.2f}-{cpu['high']:.2f})"
    if worse_by(figures, "floor"):
        floor = figures["floor"]
        said += (f", its ratio to its floor {figures['base']['floor']:.3f} -> {figures['change']['floor']:.3f}"
                 f" ({floor['median']:.3f} times, passes {floor['low']:.2f}-{floor['high']:.2f})")
    return said


def new_rows_table(rows_of_new, timed):
    """The lines of the rows only the change has ({program: [row]}), with their figures of one run
    on the change ({program: (rows, error)})."""
    lines = []
    for name, rows in rows_of_new.items():
        figures, error = timed.get(name, ({}, "not timed"))
        for row in rows:
            f = figures.get(row)
            if f is None:
                lines.append(f"{row[:52]:<52} {'not timed: ' + (error or 'no figure')[:40]:>47}")
            elif "error" in f:
                lines.append(f"{row[:52]:<52} {'error: ' + f['error'][:40]:>47}")
            else:
                floor = f" {f['floor']:>7.3f}" if "floor" in f else ""
                lines.append(f"{row[:52]:<52} {f['cpu']:>9.3f} {f['real']:>9.3f}{floor}  ({name})")
    return lines


def memory_free():
    """The memory the machine has free for another process, in bytes."""
    for line in Path("/proc/meminfo").read_text().splitlines():
        if line.startswith("MemAvailable:"):
            return int(line.split()[1]) * 1024
    return 0


class MemoryGate:
    """Lets a task start when the memory expected of the tasks running, its own included, fits in
    what was free at the start (with a margin); a task that alone takes more runs alone."""

    def __init__(self, free):
        self.free = free * 0.8
        self.taken = 0
        self.lock = threading.Condition()

    def run(self, expected, work):
        with self.lock:
            while self.taken > 0 and self.taken + expected > self.free:
                self.lock.wait()
            self.taken += expected
        try:
            return work()
        finally:
            with self.lock:
                self.taken -= expected
                self.lock.notify_all()


def ratio(after, before):
    return after / before if before else float("nan")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", type=Path, required=True)
    p.add_argument("--merge-base", required=True)
    p.add_argument("--base-build", type=Path)
    p.add_argument("--change-build", type=Path)
    # Only the names of the programs to run, a line each, for the builds to make just those.
    p.add_argument("--choose", action="store_true")
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    p.add_argument("--timing-jobs", type=int, default=0)
    p.add_argument("--all", action="store_true")
    p.add_argument("--filter", default="")
    p.add_argument("--repeat", type=int, default=3)
    p.add_argument("--min-time", default="")
    p.add_argument("--objects", type=int, default=20000)
    p.add_argument("programs", nargs="*")
    a = p.parse_args()
    a.timing_jobs = a.timing_jobs or max(1, a.jobs // 2)

    every = sorted(s.stem for s in (a.root / "bench").glob("*_bench.cpp"))
    if a.programs:
        unknown = [n for n in a.programs if n not in every]
        if unknown:
            sys.exit(f"no such benchmark program: {' '.join(unknown)}")
        chosen, why = a.programs, "the programs named"
    elif a.all:
        chosen, why = every, "every program"
    else:
        chosen, why = reached_programs(a.root, a.merge_base, every)
    if a.choose:
        print(f"benchmarks: {why}", file=sys.stderr)
        print("\n".join(chosen))
        return 0
    print(f"benchmarks: {why}" + (f": {' '.join(chosen)}" if chosen and len(chosen) < len(every) else ""))
    if not chosen:
        return 0
    if shutil.which("valgrind") is None:
        sys.exit("valgrind counts the instructions: apt-get install valgrind")

    # LibreCAD's memory beside the DXF import's is the same on both sides: left out.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", VK_BENCH_NO_PEER="1")
    logs = a.change_build / "compare-logs"
    shutil.rmtree(logs, ignore_errors=True)
    logs.mkdir(parents=True)
    sides = {"base": a.base_build / "bench", "change": a.change_build / "bench"}
    missing = [n for n in chosen if not (sides["base"] / n).exists()]
    if missing:
        print(f"not in the base (new programs, timed on the change alone): {' '.join(missing)}")
    row_filter = re.compile(a.filter) if a.filter else None

    # The rows of each program that both sides have (and --filter takes), and those only the
    # change has.
    rows_of_program = {}
    rows_of_new = {}
    for name in chosen:
        base_rows = set() if name in missing else set(rows_of(sides["base"] / name, env))
        taken = [r for r in rows_of(sides["change"] / name, env) if not (row_filter and not row_filter.search(r))]
        if name not in missing:
            rows_of_program[name] = [r for r in taken if r in base_rows]
        if any(r not in base_rows for r in taken):
            rows_of_new[name] = [r for r in taken if r not in base_rows]
    chosen = [n for n in chosen if n not in missing]

    gate = MemoryGate(memory_free())
    # Each program's peak memory and the time its runs took, and each row's time, iterations and
    # peak, kept from the last check.
    kept_file = a.change_build / "compare-programs.json"
    try:
        last = json.loads(kept_file.read_text())
        kept = {part: dict(last.get(part, {})) for part in ("peaks", "seconds", "rows", "counts")}
    except (OSError, ValueError, TypeError, AttributeError):
        kept = {}
    started = time.monotonic()
    runs = time_passes(chosen, sides, env, logs, a.repeat, a.min_time, rows_of_program, a.timing_jobs, gate, kept)
    kept_file.write_text(json.dumps(kept))
    print(f"timed in {time.monotonic() - started:.0f} s", flush=True)
    timings = {name: passes_of(runs[name]["base"], runs[name]["change"]) for name in chosen}

    # Instructions: the rows whose time does not clear them, both sides, one a process, as many
    # at once as the memory allows.
    tasks = []
    for name in chosen:
        for row in rows_of_program[name]:
            if needs_count(timings[name].get(row)):
                tasks += [(name, row, "base"), (name, row, "change")]
    total = sum(len(r) for r in rows_of_program.values())
    print(f"counting the timed instructions of {len(tasks) // 2} of {total} rows with callgrind"
          f"{f' on drawings of {a.objects} objects' if a.objects > 0 else ''}", flush=True)
    counts = {}
    # What the counts took, by program and by program and row (see count_memory).
    counted_peaks = {}
    with tempfile.TemporaryDirectory() as folder:
        # The rows a program has on the counts' smaller drawings: a row named by its drawing's size
        # (BM_SendToBack/65536) is another row there, and is counted at its full size.
        small_rows = {}

        def count(task):
            name, row, side = task
            count_env = dict(env)
            objects = min(a.objects, COUNT_OBJECTS.get(name, a.objects)) if a.objects > 0 else 0
            if objects > 0:
                count_env["VK_BENCH_OBJECTS"] = str(objects)
                with gate.lock:
                    if (name, side) not in small_rows:
                        small_rows[name, side] = set(rows_of(sides[side] / name, count_env))
                    if row not in small_rows[name, side]:
                        del count_env["VK_BENCH_OBJECTS"]

            def work():
                start = time.monotonic()
                n, peak = counted_instructions(sides[side] / name, row, count_env, Path(folder), side)
                with gate.lock:
                    counted_peaks[name] = max(counted_peaks.get(name, 0), peak)
                    counted_peaks[name, row] = max(counted_peaks.get((name, row), 0), peak)
                    took.setdefault(name, {})[row] = max(took.get(name, {}).get(row, 0), time.monotonic() - start)
                return n

            with gate.lock:
                expected = count_memory(name, row, counted_peaks, kept)
            return task, gate.run(expected, work)

        took = {}
        last_counts = kept.setdefault("counts", {})
        tasks = longest_first(tasks, kept)
        started = time.monotonic()
        with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
            for task, n in pool.map(count, tasks):
                counts[task] = n
        print(f"counted in {time.monotonic() - started:.0f} s", flush=True)
        for name, rows in took.items():
            last_counts.setdefault(name, {}).update(rows)
        kept_file.write_text(json.dumps(kept))

    # The rows slower by time, timed again alone on the machine: those passes are their figures.
    again = to_time_again(timings, counts)
    if again:
        print(f"timing again, alone, the {sum(len(r) for r in again.values())} rows slower by time", flush=True)
        alone = MemoryGate(memory_free())
        started = time.monotonic()
        again_runs = time_passes(list(again), sides, env, logs, a.repeat, a.min_time, again, 1, alone,
                                 {"peaks": dict(kept["peaks"]), "seconds": {}, "rows": kept["rows"]})
        print(f"timed again in {time.monotonic() - started:.0f} s", flush=True)
        for name in again:
            timings[name].update(passes_of(again_runs[name]["base"], again_runs[name]["change"]))

    # The rows only the change has: one run each program, on the change.
    new_timed = {}
    if rows_of_new:
        print(f"timing the {sum(len(r) for r in rows_of_new.values())} rows only the change has", flush=True)
        started = time.monotonic()

        def time_new(name):
            work = lambda: timed_run(sides["change"] / name, only(rows_of_new[name]), env,  # noqa: E731
                                     logs / f"{name}.new.log", a.min_time)
            rows, error, _ = gate.run(kept.get("peaks", {}).get(name, FIRST_PEAK), work)
            return name, (rows, error)

        with ThreadPoolExecutor(max_workers=a.timing_jobs) as pool:
            new_timed = dict(pool.map(time_new, list(rows_of_new)))
        print(f"timed in {time.monotonic() - started:.0f} s", flush=True)

    # The table.
    lines = [f"{'row':<52} {'cpu ms':>9} {'after':>9} {'ratio':>6} {'spread':>11} {'elapsed':>7} "
             f"{'instr/it':>10} {'after':>10} {'ratio':>6} {'floor x':>7} {'after':>6}"]
    worse = []
    moved = []
    for name in chosen:
        rows = timings[name]
        names = list(rows) + [r for r in rows_of_program[name] if r not in rows]
        for row in dict.fromkeys(names):
            figures = rows.get(row, {})
            ib, ic = counts.get((name, row, "base")), counts.get((name, row, "change"))
            floors = ""
            if "error" in figures:
                timing = f"{'error: ' + figures['error'][:40]:>47}"
            elif figures:
                b, c, cpu, real = figures["base"], figures["change"], figures["cpu"], figures["real"]
                spread = f"{cpu['low']:.2f}-{cpu['high']:.2f}"
                timing = (f"{b['cpu']:>9.3f} {c['cpu']:>9.3f} {cpu['median']:>6.3f} {spread:>11} "
                          f"{real['median']:>7.3f}")
                if "floor" in b and "floor" in c:
                    floors = f" {b['floor']:>7.3f} {c['floor']:>6.3f}"
                if slower(figures):
                    said = f"{row} ({name}): {said_slower(figures)}"
                    (worse if named_by_time(figures, ib, ic) else moved).append(said)
            else:
                timing = f"{'not timed':>47}"
            if ib and ic:
                instr = f"{ib / 1e6:>10.3f} {ic / 1e6:>10.3f} {ratio(ic, ib):>6.3f}"
                if ic > ib * WORSE:
                    worse.append(f"{row} ({name}): {ratio(ic, ib):.3f} times the instructions")
            elif (name, row, "base") in counts:
                instr = f"{'count failed':>28}"
            else:
                instr = f"{'not needed':>28}"
            lines.append(f"{row[:52]:<52} {timing} {instr}{floors}")
    if rows_of_new:
        lines += ["", "new rows, only the change has them (one run on the change):",
                  f"{'row':<52} {'cpu ms':>9} {'elapsed':>9} {'floor x':>7}"] + new_rows_table(rows_of_new, new_timed)
    table = "\n".join(lines)
    print(table)
    print("(cpu ms: the means of the passes; ratio: the median of the passes' own ratios, spread their"
          " lowest and highest; instr/it: millions of instructions of one iteration's timed part; floor x:"
          " the row's processor time over its floor's, base and change)")
    (a.change_build / "compare.txt").write_text(table + "\n")
    print(f"(the table is kept in {a.change_build / 'compare.txt'}; the runs' output in {logs})")
    if moved:
        print(f"slower by time alone, by no more than {round((MOVED - 1) * 100)} %, with the same instructions "
              "(the code around them moved; not named):")
        for m in moved:
            print(f"  {m}")
    if worse:
        print(f"more than {round((WORSE - 1) * 100)} % worse:")
        for w in worse:
            print(f"  {w}")
        return 2
    print(f"no row more than {round((WORSE - 1) * 100)} % worse by instructions or by time")
    return 0


if __name__ == "__main__":
    sys.exit(main())
