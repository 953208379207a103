#!/usr/bin/env python3
"""The memory and idle processor time of the running program, as a user's machine sees them.

The program is started as a user starts it (the release build of ./run.sh, the file named on the
command line) on a virtual X server with a window manager, its DXF options window answered with
OK by a click, its main window (which holds the drawing) set to the given size; LibreCAD, where
installed, is started the same way with the same file and its window set to the same size. Each
process is read every 100 ms from /proc (resident memory, processor time):

  first rest   the first 300 ms after the window was shown (for the program: after the options
               window was answered) in which the process spent at most 10 ms of processor time:
               the file is read and shown, the program waits;
  settled      resident memory that stayed within 1 % for 3 s at most 5 % busy (or the last figure
               at --seconds);
  grown        settled minus the figure at the first rest, in MiB and bytes per entity;
  idle cpu     processor seconds spent from the first rest to the end of the reading.

Files, generated in a temporary folder: plain lines and arcs of 120,000 and 600,000 entities and
10,000 circles (choose with --files). Needs tools/install-deps.sh peer (LibreCAD, Xvfb, openbox,
xdotool, xwininfo).

  tools/measure-running.py [--program PATH] [--files plain120k,plain600k,circles10k]
                           [--size 1600x1000] [--seconds 60] [--no-peer]
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICK = os.sysconf("SC_CLK_TCK")


# ---- The files

def pair(out, code, value):
    out.append("%3d\n%s\n" % (code, value))


def dxf(entities, extent):
    """An R12 DXF text of the given entity writers over a square of `extent` units."""
    out = []
    pair(out, 0, "SECTION"); pair(out, 2, "HEADER")
    pair(out, 9, "$ACADVER"); pair(out, 1, "AC1009")
    pair(out, 9, "$INSUNITS"); pair(out, 70, 4)
    pair(out, 9, "$EXTMIN"); pair(out, 10, 0.0); pair(out, 20, 0.0); pair(out, 30, 0.0)
    pair(out, 9, "$EXTMAX"); pair(out, 10, extent); pair(out, 20, extent); pair(out, 30, 0.0)
    pair(out, 0, "ENDSEC")
    pair(out, 0, "SECTION"); pair(out, 2, "TABLES")
    pair(out, 0, "TABLE"); pair(out, 2, "LAYER"); pair(out, 70, 1)
    pair(out, 0, "LAYER"); pair(out, 2, "0"); pair(out, 70, 0); pair(out, 62, 7); pair(out, 6, "CONTINUOUS")
    pair(out, 0, "ENDTAB"); pair(out, 0, "ENDSEC")
    pair(out, 0, "SECTION"); pair(out, 2, "ENTITIES")
    for write in entities:
        write(out)
    pair(out, 0, "ENDSEC"); pair(out, 0, "EOF")
    return "".join(out)


def plain(count):
    """Lines and arcs, three lines to an arc, on a grid of cells of 10 units."""
    side = int(math.ceil(math.sqrt(count)))

    def entity(i):
        x = (i % side) * 10.0
        y = (i // side) * 10.0

        def write(out):
            if i % 4 == 3:
                pair(out, 0, "ARC"); pair(out, 8, "0")
                pair(out, 10, x + 5); pair(out, 20, y + 5); pair(out, 30, 0.0)
                pair(out, 40, 3.5); pair(out, 50, (i * 7) % 360); pair(out, 51, (i * 7 + 120) % 360)
            else:
                pair(out, 0, "LINE"); pair(out, 8, "0")
                pair(out, 10, x + 1); pair(out, 20, y + 1 + i % 3); pair(out, 30, 0.0)
                pair(out, 11, x + 9); pair(out, 21, y + 8 - i % 5); pair(out, 31, 0.0)
        return write

    return [entity(i) for i in range(count)], side * 10.0


def circles(count):
    side = int(math.ceil(math.sqrt(count)))

    def entity(i):
        def write(out):
            pair(out, 0, "CIRCLE"); pair(out, 8, "0")
            pair(out, 10, (i % side) * 10.0 + 5); pair(out, 20, (i // side) * 10.0 + 5); pair(out, 30, 0.0)
            pair(out, 40, 2.0 + (i % 7) * 0.4)
        return write

    return [entity(i) for i in range(count)], side * 10.0


FILES = {
    "plain120k": (lambda: plain(120000), 120000),
    "plain600k": (lambda: plain(600000), 600000),
    "circles10k": (lambda: circles(10000), 10000),
}


# ---- The processes

def read_proc(pid):
    """(resident MiB, processor seconds) of the process, or None once it is gone."""
    try:
        with open("/proc/%d/status" % pid) as f:
            rss = next((int(line.split()[1]) / 1024.0 for line in f if line.startswith("VmRSS:")), 0.0)
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return rss, (int(fields[11]) + int(fields[12])) / TICK
    except (OSError, IndexError, StopIteration):
        return None


def windows(env, name):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                         capture_output=True, text=True).stdout
    return [w for w in out.split() if w]


def click_ok_of_dxf_options(env):
    """Clicks the OK button of the program's DXF options window when it is shown."""
    for w in windows(env, "Options DWG-DXF"):
        subprocess.run(["xdotool", "mousemove", "--window", w, "137", "314", "click", "1"], env=env)
        return True
    return False


def measure(command, env, window_name, size, seconds, entities, dialog):
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start = time.monotonic()
    samples = []  # (time, rss, cpu)
    shown = None
    sized = False
    rest = None
    settled = None
    answered = False
    try:
        while time.monotonic() - start < seconds:
            time.sleep(0.1)
            got = read_proc(proc.pid)
            if got is None:
                break
            now = time.monotonic() - start
            samples.append((now, got[0], got[1]))
            if dialog and not answered:
                answered = click_ok_of_dxf_options(env)
            if shown is None:
                found = windows(env, window_name) if answered or not dialog else []
                if found:
                    shown = now
                    for w in found:
                        subprocess.run(["xdotool", "windowsize", w, str(size[0]), str(size[1])], env=env)
                    sized = True
                continue
            # The first rest: 300 ms (three readings) with at most 10 ms of processor time.
            if rest is None and len(samples) >= 4 and samples[-4][0] >= shown:
                if samples[-1][2] - samples[-4][2] <= 0.01:
                    rest = samples[-1]
            if rest is not None and len(samples) >= 31:
                last = samples[-31:]
                low = min(s[1] for s in last)
                high = max(s[1] for s in last)
                busy = (last[-1][2] - last[0][2]) / (last[-1][0] - last[0][0])
                if low > 0 and high <= low * 1.01 and busy <= 0.05 and samples[-1][0] - rest[0] >= 5:
                    settled = samples[-1]
                    break
    finally:
        proc.kill()
        proc.wait()
    if not samples or shown is None or not sized:
        return None
    end = settled or samples[-1]
    first = rest or end
    return {
        "opened_s": shown,
        "rest_s": first[0],
        "rest_MiB": first[1],
        "settled_MiB": end[1],
        "settled": settled is not None,
        "grown_MiB": end[1] - first[1],
        "grown_B_per_entity": (end[1] - first[1]) * 1024 * 1024 / entities,
        "idle_cpu_s": end[2] - first[2],
        "cpu_to_rest_s": first[2],
    }


class Display:
    """A virtual X server of the screen's size with openbox on it."""

    def __init__(self, screen):
        self.number = 90 + os.getpid() % 500
        self.server = subprocess.Popen(["Xvfb", ":%d" % self.number, "-screen", "0", "%dx%dx24" % screen, "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=":%d" % self.number, QT_QPA_PLATFORM="xcb")
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)

    def close(self):
        for p in (self.manager, self.server):
            p.terminate()
            p.wait()


def release_program():
    build = os.path.join(ROOT, "build", "release")
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DVK_BUILD_TESTS=OFF", "-DVK_BUILD_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "vorkanda"], check=True)
    return os.path.join(build, "src", "vorkanda")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", help="the program to start (default: the release build of ./run.sh)")
    parser.add_argument("--files", default="plain120k,plain600k,circles10k")
    parser.add_argument("--size", default="1600x1000", help="the drawing windows' size")
    parser.add_argument("--seconds", type=float, default=60, help="longest reading of one run")
    parser.add_argument("--no-peer", action="store_true", help="leave LibreCAD out")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xdpyinfo"):
        if not shutil.which(tool):
            sys.exit("%s is missing: run tools/install-deps.sh peer" % tool)
    size = tuple(int(v) for v in args.size.split("x"))
    program = args.program or release_program()
    peer = None if args.no_peer else shutil.which("librecad")
    if not args.no_peer and not peer:
        print("LibreCAD is not installed (tools/install-deps.sh peer): not measured")

    folder = tempfile.mkdtemp(prefix="measure-running-")
    display = Display((size[0] + 400, size[1] + 400))
    try:
        rows = []
        for key in args.files.split(","):
            make, entities = FILES[key]
            path = os.path.join(folder, key + ".dxf")
            with open(path, "w") as f:
                f.write(dxf(*make()))
            # The program shows its drawing inside its main window, named after it; LibreCAD
            # names its window after the file.
            runs = [("vorkanda", [program, path], True, "^Vorkanda$")]
            if peer:
                runs.append(("librecad", [peer, path], False, key))
            for name, command, dialog, window in runs:
                home = tempfile.mkdtemp(dir=folder)
                os.makedirs(os.path.join(home, ".config", "LibreCAD"))
                with open(os.path.join(home, ".config", "LibreCAD", "LibreCAD.conf"), "w") as f:
                    f.write("[Startup]\nFirstLoad=0\n")
                env = dict(display.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
                result = measure(command, env, window, size, args.seconds, entities, dialog)
                rows.append((key, name, result))
                print(key, name, result if result else "no window shown", flush=True)
        print()
        print("%-11s %-9s %9s %9s %8s %9s %8s %9s" % ("file", "program", "rest MiB", "settled", "grown", "B/entity",
                                                  "idle s", "vs peer"))
        settled = {(k, n): r["settled_MiB"] for k, n, r in rows if r}
        for key, name, r in rows:
            if not r:
                print("%-11s %-9s %s" % (key, name, "no window shown"))
                continue
            other = settled.get((key, "librecad"))
            ratio = "%.2f" % (r["settled_MiB"] / other) if name == "vorkanda" and other else ""
            print("%-11s %-9s %9.1f %9.1f%s %8.1f %9.1f %8.2f %9s" % (
                key, name, r["rest_MiB"], r["settled_MiB"], "" if r["settled"] else "*", r["grown_MiB"],
                r["grown_B_per_entity"], r["idle_cpu_s"], ratio))
        print("(* not settled within --seconds: the last figure)")
    finally:
        display.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
