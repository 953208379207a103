#!/usr/bin/env python3
"""The runs and the table of tools/bench-compare.sh, once both builds are made.

Which programs: those named, every one with --all, else those the change reaches. A benchmark
program is reached when its source, or a header it includes (directly or through others), is
changed, or includes a header whose code the change touches: a changed source counts as a change
of its own headers (the header of its name, and those of src/ it includes whose name begins its
own, as WDessin.h for WDessin_Selection.cpp), and so does every source reached in turn. A change
of a CMake file reaches every program.

The timings: each program runs whole (its rows, or those of --filter) on the base and then on
the change, the next pass in the other order, several programs at once on a quarter of the
processors; a row's figures are the means of its passes. The instruction counts: each row alone
in a process of its own, one iteration, on a drawing of --objects objects, many at once (the count
does not depend on the load).
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

WORSE = 1.05
COUNT_TIMEOUT_S = 1800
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


def timed_run(program, filter_regex, env, log):
    """Each row's processor and elapsed milliseconds of one run of the program, or its error."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out = f.name
    try:
        cmd = [str(program), f"--benchmark_out={out}", "--benchmark_out_format=json"]
        if filter_regex:
            cmd.append(f"--benchmark_filter={filter_regex}")
        with open(log, "a") as logfile:
            subprocess.run(cmd, stdout=logfile, stderr=subprocess.STDOUT, env=env, timeout=TIME_TIMEOUT_S)
        data = json.loads(Path(out).read_text() or "{}")
    except (subprocess.TimeoutExpired, json.JSONDecodeError) as e:
        return {}, f"{program.name}: {e}"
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
    return rows, None


def mean_of(runs):
    merged = {}
    for rows in runs:
        for name, figures in rows.items():
            merged.setdefault(name, []).append(figures)
    out = {}
    for name, runs_of_row in merged.items():
        errors = [r["error"] for r in runs_of_row if "error" in r]
        if errors:
            out[name] = {"error": errors[0]}
        else:
            out[name] = {k: sum(r[k] for r in runs_of_row) / len(runs_of_row) for k in runs_of_row[0]
                         if all(k in r for r in runs_of_row)}
    return out


def perf_counts_instructions():
    if shutil.which("perf") is None:
        return False
    out = subprocess.run(["perf", "stat", "-x,", "-e", "instructions:u", "true"], capture_output=True, text=True)
    return out.returncode == 0 and re.search(r"^\d+,", out.stderr, re.M) is not None


def counted_instructions(program, row, env, use_perf, folder):
    """The instructions of one iteration of one row (with what the benchmark readies for it), or
    None when the run failed."""
    only = ["--benchmark_filter=^" + re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", row) + "$",
            "--benchmark_min_time=0.000000001"]
    out = folder / (re.sub(r"[^\w.-]", "_", f"{program.parent.parent.parent.name}-{row}") + ".count")
    if use_perf:
        cmd = ["perf", "stat", "-x,", "-e", "instructions:u", "-o", str(out), str(program), *only]
    else:
        # Inside the benchmark's own function (BM_…, given the state alone or with the arguments
        # of BENCHMARK_CAPTURE): the program's start and Qt's are left out.
        cmd = ["valgrind", "--tool=callgrind", "--collect-atstart=no",
               "--toggle-collect=*BM_*(benchmark::State&)", "--toggle-collect=*BM_*(benchmark::State&, *",
               f"--callgrind-out-file={out}", str(program), *only]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=COUNT_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        return None
    if done.returncode != 0 or not out.exists():
        return None
    text = out.read_text(errors="replace")
    found = re.search(r"^(\d+),,instructions", text, re.M) if use_perf else re.search(
        r"^(?:totals|summary):\s+(\d+)", text, re.M)
    return int(found.group(1)) if found else None


def ratio(after, before):
    return after / before if before else float("nan")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", type=Path, required=True)
    p.add_argument("--merge-base", required=True)
    p.add_argument("--base-build", type=Path, required=True)
    p.add_argument("--change-build", type=Path, required=True)
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    p.add_argument("--all", action="store_true")
    p.add_argument("--filter", default="")
    p.add_argument("--repeat", type=int, default=2)
    p.add_argument("--objects", type=int, default=100000)
    p.add_argument("programs", nargs="*")
    a = p.parse_args()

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
    print(f"benchmarks: {why}" + (f": {' '.join(chosen)}" if chosen and len(chosen) < len(every) else ""))
    if not chosen:
        return 0

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    logs = a.change_build / "compare-logs"
    shutil.rmtree(logs, ignore_errors=True)
    logs.mkdir(parents=True)
    sides = {"base": a.base_build / "bench", "change": a.change_build / "bench"}
    missing = [n for n in chosen if not (sides["base"] / n).exists()]
    if missing:
        print(f"not in the base (new programs, left out): {' '.join(missing)}")
    chosen = [n for n in chosen if n not in missing]
    row_filter = re.compile(a.filter) if a.filter else None

    # Timings: both sides of a program one right after the other, the order turned each pass.
    def time_program(name):
        runs = {"base": [], "change": []}
        for n in range(a.repeat):
            for side in (("base", "change") if n % 2 == 0 else ("change", "base")):
                rows, error = timed_run(sides[side] / name, a.filter, env, logs / f"{name}.{side}.log")
                if error:
                    print(f"  {error}", flush=True)
                runs[side].append(rows)
        print(f"  timed {name}", flush=True)
        return name, mean_of(runs["base"]), mean_of(runs["change"])

    timings = {}
    with ThreadPoolExecutor(max_workers=max(1, a.jobs // 4)) as pool:
        for name, base_rows, change_rows in pool.map(time_program, chosen):
            timings[name] = (base_rows, change_rows)

    # Instructions: every row of both sides, one a process.
    use_perf = perf_counts_instructions()
    if not use_perf and shutil.which("valgrind") is None:
        sys.exit("neither perf stat -e instructions:u nor valgrind can count instructions here")
    count_env = dict(env)
    if a.objects > 0:
        count_env["VK_BENCH_OBJECTS"] = str(a.objects)
    tasks = []
    for name in chosen:
        base_rows = set(rows_of(sides["base"] / name, env))
        for row in rows_of(sides["change"] / name, env):
            if row_filter and not row_filter.search(row):
                continue
            if row in base_rows:
                tasks += [(name, row, "base"), (name, row, "change")]
    print(f"counting the instructions of {len(tasks) // 2} rows with "
          f"{'perf' if use_perf else 'callgrind'}"
          f"{f' on drawings of {a.objects} objects' if a.objects > 0 else ''}", flush=True)
    counts = {}
    with tempfile.TemporaryDirectory() as folder:
        def count(task):
            name, row, side = task
            return task, counted_instructions(sides[side] / name, row, count_env, use_perf, Path(folder))

        with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
            for task, n in pool.map(count, tasks):
                counts[task] = n

    # The table.
    lines = [f"{'row':<52} {'cpu ms':>9} {'after':>9} {'ratio':>6} {'elapsed':>7} "
             f"{'M instr':>10} {'after':>10} {'ratio':>6} {'floor x':>7} {'after':>6}"]
    worse = []
    for name in chosen:
        base_rows, change_rows = timings[name]
        names = [r for r in change_rows if r in base_rows] + [r for (n, r, s) in tasks if n == name and s == "base"
                                                               and r not in change_rows]
        for row in dict.fromkeys(names):
            b, c = base_rows.get(row, {}), change_rows.get(row, {})
            ib, ic = counts.get((name, row, "base")), counts.get((name, row, "change"))
            floors = ""
            if "error" in b or "error" in c:
                timing = f"{'error: ' + (b.get('error') or c.get('error'))[:33]:>34}"
            elif b and c:
                timing = (f"{b['cpu']:>9.3f} {c['cpu']:>9.3f} {ratio(c['cpu'], b['cpu']):>6.3f} "
                          f"{ratio(c['real'], b['real']):>7.3f}")
                if "floor" in b and "floor" in c:
                    floors = f" {b['floor']:>7.3f} {c['floor']:>6.3f}"
            else:
                timing = f"{'not timed':>34}"
            if ib and ic:
                instr = f"{ib / 1e6:>10.1f} {ic / 1e6:>10.1f} {ratio(ic, ib):>6.3f}"
                if ic > ib * WORSE:
                    worse.append(f"{row} ({name}): {ratio(ic, ib):.3f} times the instructions")
            else:
                instr = f"{'not counted':>28}"
            lines.append(f"{row[:52]:<52} {timing} {instr}{floors}")
    table = "\n".join(lines)
    print(table)
    (a.change_build / "compare.txt").write_text(table + "\n")
    print(f"(the table is kept in {a.change_build / 'compare.txt'}; the runs' output in {logs})")
    if worse:
        print(f"more than {round((WORSE - 1) * 100)} % worse by instructions:")
        for w in worse:
            print(f"  {w}")
        return 2
    print(f"no row more than {round((WORSE - 1) * 100)} % worse by instructions")
    return 0


if __name__ == "__main__":
    sys.exit(main())
