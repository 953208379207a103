#!/usr/bin/env python3
"""Main-thread holds and memory of the recovery copy of an edited plain600k drawing.

  tools/measure-recovery-copy.py LABEL=PROGRAM [LABEL=PROGRAM ...]     (ROUNDS=n, default 2)

For each program given (label=path), in turn, on one Xvfb display (1600x1000, openbox): starts the
program with plain600k.dxf as a user does, answers the DXF options with Return, waits until it is
quiet, reads its settled resident memory, then edits: a click on the drawing (picks an object) and
a Right arrow (nudges it), three times, each followed by 9 s without input (the quiet spell of 3 s
makes the copy); then a Shift key, which changes nothing, and the same pause, whose processor time
is that of a copy made again for nothing (none is made). The main thread (tid == pid) is traced
with strace (poll and ppoll alone): a hold is the time from the end of one call to the start of
the next, in which its event loop does not turn; the longest hold between 2.5 s after the edit and the
end of the wait is the copy's hold. VmRSS is read every ~2 ms: the peak in that window against
the settled figure before the edit.
"""
import importlib.util, os, subprocess, sys, tempfile, time, shutil, statistics

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
spec = importlib.util.spec_from_file_location("mr", os.path.join(ROOT, "tools/measure-running.py"))
mr = importlib.util.module_from_spec(spec); spec.loader.exec_module(mr)

def runtime_ns(pid):
    with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
        return int(f.read().split()[0])

def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for row in f:
            if row.startswith("VmRSS:"):
                return int(row.split()[1])

def cpu_s(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / mr.TICK

def probe(pid, seconds, trace):
    """(longest hold s, peak rss KiB, holds list) over `seconds`: the main thread's calls of poll
    (where its event loop waits for the next event) are traced with strace; a hold is the time
    from the end of one call to the start of the next, in which the event loop is not turning."""
    tracer = subprocess.Popen(["strace", "-qq", "-ttt", "-T", "-e", "trace=poll,ppoll", "-o", trace, "-p", str(pid)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + seconds
    peak = 0
    while time.monotonic() < end:
        peak = max(peak, rss_kib(pid))
        time.sleep(0.002)
    tracer.send_signal(2); tracer.wait()
    calls = []
    with open(trace) as f:
        for row in f:
            parts = row.split()
            if len(parts) < 2 or "<" not in row or "resumed" in row:
                continue
            try:
                start = float(parts[0]); took = float(row.rsplit("<", 1)[1].rstrip(">\n"))
            except ValueError:
                continue
            calls.append((start, start + took))
    holds = [b[0] - a[1] for a, b in zip(calls, calls[1:])]
    longest = max(holds, default=0.0)
    return longest, peak, sorted(round(h, 3) for h in holds if h > 0.02)

def measure(label, rnd, proc, env, home, display, folder, path, results):
    deadline = time.monotonic() + 120
    while not mr.answer_dxf_options_with_ok(env, display.screen):
        if time.monotonic() > deadline: raise SystemExit("no options window")
        time.sleep(0.05)
    time.sleep(3)
    mr.wait_quiet(proc.pid, time.monotonic() + 90)
    time.sleep(6)
    mr.wait_quiet(proc.pid, time.monotonic() + 30)
    settled = rss_kib(proc.pid)
    for edit in range(3):
        c0 = cpu_s(proc.pid)
        subprocess.run(["xdotool", "mousemove", str(700 + 40 * edit), "500", "click", "1"], env=env)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Right"], env=env)
        mr.park_pointer(env, display.screen)
        time.sleep(2.5)
        hold, peak, holds = probe(proc.pid, 6.5, os.path.join(folder, 'trace'))
        c1 = cpu_s(proc.pid)
        copies = []
        for base, dirs, files in os.walk(home):
            copies += [os.path.join(base, f) for f in files if f.endswith(".vrkd")]
        size = sum(os.path.getsize(c) for c in copies)
        row = (hold, settled / 1024, peak / 1024, peak / settled, c1 - c0, size, holds)
        results.setdefault(label, []).append(row)
        print("%-6s round %d edit %d: hold %.3f s, settled %.0f MiB, peak %.0f MiB (%.3fx), cpu %.2f s, copy %d bytes, holds %s"
              % ((label, rnd, edit) + row), flush=True)
    # A key that changes nothing, and the same pause: the copy in place is the drawing already.
    c0 = cpu_s(proc.pid)
    subprocess.run(["xdotool", "key", "shift"], env=env)
    time.sleep(2.5)
    hold, peak, holds = probe(proc.pid, 6.5, os.path.join(folder, 'trace'))
    c1 = cpu_s(proc.pid)
    results.setdefault(label + " shift", []).append((hold, c1 - c0))
    print("%-6s round %d shift: hold %.3f s, cpu %.2f s, holds %s" % (label, rnd, hold, c1 - c0, holds), flush=True)

def main():
    programs = [a.split("=", 1) for a in sys.argv[1:]]
    folder = tempfile.mkdtemp(prefix="copymeas")
    path = os.path.join(folder, "plain600k.dxf")
    mr.write_file(path, mr.FILES["plain600k"][0])
    display = mr.Display((1600, 1000), folder)
    results = {}
    try:
        for rnd in range(int(os.environ.get("ROUNDS", "2"))):
            for label, program in programs:
                home = tempfile.mkdtemp(dir=folder)
                env = dict(display.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local/share"), TMPDIR=home)
                proc = subprocess.Popen([program, path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    measure(label, rnd, proc, env, home, display, folder, path, results)
                finally:
                    proc.kill(); proc.wait()
                    shutil.rmtree(home, ignore_errors=True)
    finally:
        display.close()
        shutil.rmtree(folder, ignore_errors=True)
    for label, rows in results.items():
        if label.endswith(" shift"):
            print("%-6s median hold %.3f s, median cpu of the pause after the Shift key %.2f s (max %.2f)"
                  % (label[:-6], statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows),
                     max(r[1] for r in rows)))
            continue
        print("%-6s median hold %.3f s (max %.3f), median peak/settled %.3f (max %.3f), median cpu from edit %.2f s"
              % (label, statistics.median(r[0] for r in rows), max(r[0] for r in rows),
                 statistics.median(r[3] for r in rows), max(r[3] for r in rows), statistics.median(r[4] for r in rows)))

main()
