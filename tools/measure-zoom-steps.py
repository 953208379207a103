#!/usr/bin/env python3
"""How long each zoom step takes in the running program, as a user zooms a drawing in and out.

The program is started as a user starts it (the release build of ./run.sh, the file named on the
command line) on a virtual X server of 1600 x 1000 with a window manager (tools/measure-running.py's
display), at the window it gives itself. Once it has drawn the file and gone quiet, the zoom keys
are pressed one step at a time (Ctrl++ zooms in about the last click, the origin right after the
opening; Ctrl+- zooms out about the middle of the view), each step once the one before it is
painted and the program has gone quiet again (its idle painting of the reserve around the view
done). The paint probe of tools/measure-running.py, preloaded into the program, notes with the
monotonic time and the processor time of the thread that notes it (the main thread):

  k  the start of the delivery of each key or button event that is not within another event;
  b  the start of each paint of a window's backing store (QBackingStore::beginPaint);
  e  its end (QBackingStore::endPaint).

A step's elapsed time runs from the start of the delivery of its key (the last key event before
the first paint that follows, the Ctrl key's press coming a few milliseconds earlier) to the end
of the last paint that followed it before the program went quiet; its processor time is what the
main thread spent over the same stretch. With several programs (--program A --program B) each
takes its turn in each round, so that base and change meet the same load of the machine; the
figures are medians over the rounds of each step, and the sequence's mean, median and worst step
(the mean is what bench/HatchedZigZag_bench.cpp's BM_ZigZagFileZoomSequence reports for the same
sequence). Needs tools/install-deps.sh peer (Xvfb, openbox, xdotool) and a C compiler.

  tools/measure-zoom-steps.py FILE [--program PATH]... [--rounds 3]
                              [--steps in:7,out:14,in:7] [--size 1600x1000]
"""

import argparse
import importlib.util
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
spec = importlib.util.spec_from_file_location("measure_running", os.path.join(ROOT, "tools", "measure-running.py"))
running = importlib.util.module_from_spec(spec)
spec.loader.exec_module(running)

def read_notes(path):
    notes = []
    try:
        with open(path) as f:
            for row in f:
                fields = row.split()
                if len(fields) == 4:
                    notes.append((fields[0], float(fields[1]), float(fields[3])))
    except OSError:
        pass
    return notes


def wait_quiet(pid, deadline, period=0.3):
    """Until the process has spent at most 5 ms of processor time in `period` seconds."""
    before = running.read_proc(pid)
    while before and time.monotonic() < deadline:
        time.sleep(period)
        now = running.read_proc(pid)
        if now is None or now[2] - before[2] <= 0.005:
            return
        before = now


def steps_of(text):
    out = []
    for part in text.split(","):
        way, _, count = part.partition(":")
        out += [way] * int(count or 1)
    return out


def one_run(display, folder, probe, program, path, steps):
    """[(way, elapsed ms, processor ms)] of each step, and the picture's crc after each."""
    home = tempfile.mkdtemp(dir=folder)
    notes = os.path.join(home, "steps")
    env = dict(display.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               LD_PRELOAD=probe, VK_MEASURE_PAINTS=notes)
    running.park_pointer(env, display.screen)
    proc = subprocess.Popen([program, path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    results = []
    try:
        deadline = time.monotonic() + 60
        # The drawing's window lies within the program's main window, which takes the keys.
        name = "^Vorkanda$"
        window = None
        while window is None and time.monotonic() < deadline:
            time.sleep(0.2)
            found = running.windows(env, name)
            window = found[-1] if found else None
        if window is None:
            raise RuntimeError("the program showed no window")
        time.sleep(1)
        wait_quiet(proc.pid, deadline)
        subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env)
        time.sleep(1)
        wait_quiet(proc.pid, deadline)
        for way in steps:
            seen = len(read_notes(notes))
            subprocess.run(["xdotool", "key", "ctrl+plus" if way == "in" else "ctrl+minus"], env=env)
            time.sleep(0.1)
            wait_quiet(proc.pid, time.monotonic() + 30)
            fresh = read_notes(notes)[seen:]
            # The key that zoomed is the last delivered before the first paint (the Ctrl key's
            # press comes first, a few milliseconds before).
            first = next((i for i, n in enumerate(fresh) if n[0] == "b"), None)
            keys = [n for n in fresh[:first] if n[0] == "k"] if first is not None else []
            ends = [n for n in fresh if n[0] == "e"]
            if not keys or not ends:
                results.append((way, None, None))
                continue
            results.append((way, (ends[-1][1] - keys[-1][1]) * 1000, (ends[-1][2] - keys[-1][2]) * 1000))
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(home, ignore_errors=True)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("file")
    parser.add_argument("--program", action="append", help="a program to start (default: ./run.sh's)")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--steps", default="in:7,out:14,in:7")
    parser.add_argument("--size", default="1600x1000")
    args = parser.parse_args()
    programs = args.program or [running.release_program()]
    steps = steps_of(args.steps)
    screen = tuple(int(v) for v in args.size.split("x"))
    folder = tempfile.mkdtemp(prefix="vk-zoom-steps-")
    display = running.Display(screen, folder)
    try:
        probe = running.build_paint_probe(folder)
        if not probe:
            raise RuntimeError("the paint probe could not be built (no cc)")
        runs = {p: [] for p in programs}
        for r in range(args.rounds):
            order = programs if r % 2 == 0 else list(reversed(programs))
            for p in order:
                runs[p].append(one_run(display, folder, probe, p, os.path.abspath(args.file), steps))
    finally:
        display.close()
        shutil.rmtree(folder, ignore_errors=True)
    for p in programs:
        print("%s (%d rounds; per step: median elapsed ms / median main-thread processor ms)" % (p, args.rounds))
        elapsed_all, cpu_all = [], []
        row = []
        for i, way in enumerate(steps):
            e = [run[i][1] for run in runs[p] if run[i][1] is not None]
            c = [run[i][2] for run in runs[p] if run[i][2] is not None]
            if not e:
                row.append("%2d %-3s  (no paint)" % (i + 1, way))
                continue
            me, mc = statistics.median(e), statistics.median(c)
            elapsed_all.append(me)
            cpu_all.append(mc)
            row.append("%2d %-3s %6.1f / %6.1f   (elapsed of the rounds: %s)" %
                       (i + 1, way, me, mc, " ".join("%.1f" % v for v in e)))
        print("\n".join(row))
        if elapsed_all:
            print("steps: mean %.1f / %.1f ms, median %.1f / %.1f ms, worst %.1f / %.1f ms, %d of %d within 50 ms"
                  " (elapsed)\n" %
                  (statistics.mean(elapsed_all), statistics.mean(cpu_all), statistics.median(elapsed_all),
                   statistics.median(cpu_all), max(elapsed_all), max(cpu_all),
                   sum(1 for v in elapsed_all if v <= 50), len(elapsed_all)))


if __name__ == "__main__":
    sys.exit(main())
