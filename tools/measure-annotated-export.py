#!/usr/bin/env python3
"""The memory and time of File > PDF > Export as pdf... of an annotated PDF, as a user meets them.

Each program (--program NAME=PATH, several in turn: base and change one right after the other in
each round, their order swapped every other round) is started as a user starts it, on a virtual X
server of 1600 x 1000 with a window manager (tools/measure-running.py's display), with a new home
of its own each run. For each PDF given and each case of drawing, the user's steps are taken:

  1. File > PDF > Annotate a pdf... by keys (Alt+F, P, A), the path typed into the file dialog;
  2. the drawing: a user script of the home's scripts folder (Documents/Vorkanda/Scripts) run
     from its button on the scripts palette (one click), which adds the lines:
       none   nothing drawn (no click);
       few    a short line on the first page and one on the last;
       all    one tall line down through every page's band (the pages lie one under the other,
              page i from y = t_i to t_i + H_i, t_1 = 10, t_(i+1) = t_i + H_i + 10, in points);
  3. File > PDF > Export as pdf... by keys (Alt+F, P, Up to the last item, Return), the
     destination typed into the save dialog and Return pressed.

Read from /proc (status, stat) of the program:

  before   resident memory once settled after the drawing (within 1 % for 3 s at most 5 % busy,
           at most --settle seconds, else the last figure, marked *);
  peak     VmHWM after the export, its peak reset (echo 5 > clear_refs) just before the Return
           that starts it; the highest VmRSS of a reading every 5 ms beside it as a check;
  elapsed  from just before that Return is sent to the moment the program hands the finished
           file on: it opens it with the desktop's viewer (QDesktopServices::openUrl, which on
           an X server without a desktop session runs xdg-open from PATH), and a fake xdg-open
           first in the program's PATH notes the time and the address and does nothing else;
  cpu      the program's processor time (utime + stime) over the same span, from the 5 ms
           readings;
  after    resident memory 6 s after the hand-off.

The written file is checked: `qpdf --check` passes, `qpdf --show-npages` gives the original's
page count, and the pages carrying the drawing (a content stream more than the original's) are
the case's: none, 2 (1 for a single page) or all. A step that does not happen in time (a window
not shown, the file not handed on) ends that run with a message saying which; the table leaves
it out and the tool ends with status 1. The table gives medians over the rounds.

Files: any PDF (--pdf, several), and files this tool makes:
  --make-pages N PATH            N pages of 612 x 792 sharing one small content stream, as
                                 the annotation benchmarks make them (then exits);
  --variants aes,annots          beside each --pdf, measured too: the file encrypted with
                                 AES-128 and an empty user password (qpdf --encrypt "" owner
                                 128 --use-aes=y), and the file with a square annotation with an
                                 appearance stream on every page (written here as an update
                                 of the file, then rewritten by qpdf);
  --make-variants PATH           those variants of PATH written beside it (then exits).
Needs Xvfb, openbox, xdotool, xwininfo (tools/install-deps.sh peer), qpdf and pdfinfo.

  tools/measure-annotated-export.py --pdf FILE... [--program NAME=PATH]... [--rounds 3]
                                    [--cases none,few,all] [--variants aes,annots]
                                    [--json OUT] [--pictures DIR] [--display N] [--export-seconds 600]
  tools/measure-annotated-export.py --make-pages 20000 PATH
  tools/measure-annotated-export.py --make-variants PATH [--variants aes,annots]
"""

import argparse
import importlib.util
import json
import os
import re
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
spec = importlib.util.spec_from_file_location("measure_running", os.path.join(ROOT, "tools", "measure-running.py"))
running = importlib.util.module_from_spec(spec)
spec.loader.exec_module(running)

SCREEN = (1600, 1000)
MiB = 1024.0
# Bounds of the steps that come before the export, in seconds.
WINDOW_SECONDS = 60
DIALOG_SECONDS = 20
ANNOTATE_SECONDS = 600
AFTER_SECONDS = 6.0
SAMPLE_PERIOD = 0.005
# The first script button of the scripts palette, from the top left of the palette's inside: the
# palette shows its "+" above a column of buttons.
SCRIPT_BUTTON = (14, 41)


class StepFailed(Exception):
    pass


# ---- The files

def pages_sharing_one_content(count):
    """`count` pages of 612 x 792 that share one small content stream."""
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [" + b" ".join(b"%d 0 R" % (3 + i) for i in range(count)) +
               b"] /Count %d >>" % count]
    page = b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents %d 0 R >>" % (count + 3)
    objects += [page] * count
    content = b"0 0 m 100 100 l S\n"
    objects.append(b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
    return write_objects(objects)


def write_objects(objects):
    out = bytearray(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for i, body in enumerate(objects):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % (i + 1) + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def with_annotations(source, target, folder):
    """`source` with a square annotation with an appearance stream on every page: the file made
    plain by qpdf (no object streams), every page object given /Annots in an update, then the
    whole rewritten by qpdf."""
    plain = os.path.join(folder, "plain.pdf")
    run_qpdf(["--object-streams=disable", "--decode-level=none", source, plain])
    data = open(plain, "rb").read()
    pages = []
    for match in re.finditer(rb"(?m)^(\d+) 0 obj\n?(.*?)endobj", data, re.S):
        body = match.group(2)
        if re.search(rb"/Type\s*/Page(?![a-zA-Z])", body) and b"/Annots" not in body:
            pages.append((int(match.group(1)), body.strip()))
    if not pages:
        raise StepFailed("%s: no page objects found to annotate" % source)
    size = int(re.findall(rb"/Size (\d+)", data)[-1])
    root = re.findall(rb"/Root (\d+ \d+ R)", data)[-1]
    appearance = b"0 0 1 RG 2 w 1 1 98 48 re S\n"
    update = bytearray()
    offsets = {}
    form = size
    offsets[form] = len(data) + len(update)
    update += (b"%d 0 obj\n<< /Type /XObject /Subtype /Form /BBox [0 0 100 50] /Length %d >>\nstream\n"
               % (form, len(appearance)) + appearance + b"\nendstream\nendobj\n")
    number = size + 1
    for page, body in pages:
        annot = number
        number += 1
        offsets[annot] = len(data) + len(update)
        update += (b"%d 0 obj\n<< /Type /Annot /Subtype /Square /Rect [40 40 140 90] /F 4 /P %d 0 R "
                   b"/C [0 0 1] /AP << /N %d 0 R >> >>\nendobj\n" % (annot, page, form))
        offsets[page] = len(data) + len(update)
        update += b"%d 0 obj\n" % page + body[:body.rindex(b">>")] + b" /Annots [%d 0 R] >>\nendobj\n" % annot
    previous = int(re.findall(rb"startxref\s+(\d+)", data)[-1])
    xref = len(data) + len(update)
    update += b"xref\n"
    for n in sorted(offsets):
        update += b"%d 1\n%010d 00000 n \n" % (n, offsets[n])
    update += b"trailer\n<< /Size %d /Root %s /Prev %d >>\nstartxref\n%d\n%%%%EOF\n" % (number, root, previous, xref)
    updated = os.path.join(folder, "updated.pdf")
    with open(updated, "wb") as f:
        f.write(data if data.endswith(b"\n") else data + b"\n")
        f.write(update)
    run_qpdf([updated, target])
    os.remove(plain)
    os.remove(updated)


def run_qpdf(args):
    done = subprocess.run(["qpdf"] + args, capture_output=True, text=True)
    # 3: warnings only, the file written.
    if done.returncode not in (0, 3):
        raise StepFailed("qpdf %s: %s" % (" ".join(args), done.stderr.strip()))


def make_variants(path, variants, folder):
    """[(name, path)] of the file and of the variants asked for, made in `folder`."""
    stem = os.path.splitext(os.path.basename(path))[0]
    out = [(stem, path)]
    for variant in variants:
        target = os.path.join(folder, "%s-%s.pdf" % (stem, variant))
        if variant == "aes":
            run_qpdf(["--encrypt", "", "owner", "128", "--use-aes=y", "--", path, target])
        elif variant == "annots":
            with_annotations(path, target, folder)
        else:
            raise StepFailed("no variant %s: choose among aes, annots" % variant)
        out.append(("%s-%s" % (stem, variant), target))
    return out


def page_frames(path):
    """[(width, height)] of each page as the drawing shows it (swapped for a page turned by 90 or
    270 degrees), from pdfinfo."""
    done = subprocess.run(["pdfinfo", "-f", "1", "-l", "1000000000", path], capture_output=True, text=True)
    if done.returncode != 0:
        raise StepFailed("pdfinfo %s: %s" % (path, done.stderr.strip()))
    sizes, turns = {}, {}
    for row in done.stdout.splitlines():
        m = re.match(r"Page\s+(\d+) size:\s+([\d.]+) x ([\d.]+)", row)
        if m:
            sizes[int(m.group(1))] = (float(m.group(2)), float(m.group(3)))
        m = re.match(r"Page\s+(\d+) rot:\s+(\d+)", row)
        if m:
            turns[int(m.group(1))] = int(m.group(2)) % 360
    frames = []
    for i in sorted(sizes):
        w, h = sizes[i]
        frames.append((h, w) if turns.get(i, 0) in (90, 270) else (w, h))
    if not frames:
        raise StepFailed("pdfinfo found no pages in %s" % path)
    return frames


def case_lines(case, frames):
    """The lines (x1, y1, x2, y2) the case draws, in the drawing's points."""
    tops = []
    t = 0.0
    for w, h in frames:
        t += 10
        tops.append(t)
        t += h
    if case == "none":
        return []
    if case == "few":
        chosen = sorted({0, len(frames) - 1})
        return [(10 + frames[i][0] * 0.2, tops[i] + frames[i][1] * 0.2, 10 + frames[i][0] * 0.4,
                 tops[i] + frames[i][1] * 0.3) for i in chosen]
    if case == "all":
        x = 10 + min(w for w, _ in frames) / 2
        return [(x, tops[0] + 5, x, tops[-1] + frames[-1][1] - 5)]
    raise StepFailed("no case %s: choose among none, few, all" % case)


def expected_drawn(case, count):
    return {"none": 0, "few": min(2, count), "all": count}[case]


def write_script(home, lines):
    """The user script that adds the lines, in the home's scripts folder: its header (the name,
    no pictures, no prompts, run at once), then the program. The lines take colour 7, black on
    the page, the objects' own default (colour 0 is white, unseen on a white page)."""
    folder = os.path.join(home, "Documents", "Vorkanda", "Scripts")
    os.makedirs(folder)
    header = ["VRKD script", "1.00", "lines", "", "", "0", "1", "0"] + [""] * 20
    body = " ".join("Add_Line(%.3f, %.3f, %.3f, %.3f, 1, 7, false, false, false, 100);" % l for l in lines)
    with open(os.path.join(folder, "lines.js"), "w") as f:
        f.write("\n".join(header) + "\n" + body + " Ordonne_Liste();\n")


def check_output(path, pages, drawn):
    """None when the file passes qpdf's check with the page count and the pages drawn on that
    are expected, else what is wrong."""
    if not os.path.exists(path):
        return "no file written"
    check = subprocess.run(["qpdf", "--check", path], capture_output=True, text=True)
    if check.returncode not in (0, 3) or "No syntax or stream encoding errors" not in check.stdout:
        return "qpdf --check failed: %s" % (check.stdout + check.stderr).strip().splitlines()[-1]
    count = subprocess.run(["qpdf", "--show-npages", path], capture_output=True, text=True).stdout.strip()
    if count != str(pages):
        return "%s pages, %d expected" % (count, pages)
    got = pages_drawn_on(path)
    if got != drawn:
        return "%d pages drawn on, %d expected" % (got, drawn)
    return None


def pages_drawn_on(path):
    """How many pages carry the drawing: the program lays it over a page as a form XObject of
    the page's resources named /VkDrawing... (the page's content streams do not tell: it draws
    the original's annotations into them too)."""
    out = subprocess.run(["qpdf", "--json=2", "--json-key=pages", "--json-key=qpdf", path], capture_output=True,
                         text=True).stdout
    data = json.loads(out)
    objects = data["qpdf"][1]

    def resolve(value):
        while isinstance(value, str) and re.fullmatch(r"\d+ \d+ R", value):
            value = objects.get("obj:" + value, {}).get("value", {})
        return value if isinstance(value, dict) else {}

    drawn = 0
    for page in data["pages"]:
        xobjects = resolve(resolve(resolve(page["object"]).get("/Resources")).get("/XObject"))
        drawn += any(name.startswith("/VkDrawing") for name in xobjects)
    return drawn


# ---- The display and the program

class Display(running.Display):
    """measure-running.py's display, or one of a given number."""

    def __init__(self, screen, folder, number=None):
        if number is None:
            super().__init__(screen, folder)
            return
        self.screen = screen
        self.folder = tempfile.mkdtemp(dir=folder)
        self.number = number
        self.server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "%dx%dx24" % screen, "-nolisten",
                                        "tcp", "-fbdir", self.folder], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=":%d" % number, QT_QPA_PLATFORM="xcb")
        for _ in range(100):
            if self.server.poll() is not None:
                raise StepFailed("Xvfb could not start on display :%d (taken?)" % number)
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        time.sleep(1)
        self.framebuffer = running.Framebuffer(os.path.join(self.folder, "Xvfb_screen0"))


def write_screen(path, framebuffer):
    """The whole screen as a PNG file (the frame buffer holds blue, green, red, unused)."""
    width, height = framebuffer.width, framebuffer.height
    pixels = framebuffer.region((0, 0, width, height))
    rows = bytearray()
    for y in range(height):
        row = pixels[y * width * 4:(y + 1) * width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 1)) + chunk(b"IEND", b""))


def wait_for(what, test, seconds, proc):
    deadline = time.monotonic() + seconds
    while True:
        got = test()
        if got:
            return got
        if proc.poll() is not None:
            raise StepFailed("the program ended (status %s) waiting for %s" % (proc.returncode, what))
        if time.monotonic() > deadline:
            raise StepFailed("%s: not within %g s" % (what, seconds))
        time.sleep(0.1)


def window_named(env, pattern):
    found = running.windows(env, pattern)
    return found[-1] if found else None


def keys(env, window, *names):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env)
    for name in names:
        subprocess.run(["xdotool", "key", name], env=env)
        time.sleep(0.3)


def quiet(proc, seconds, what, must=True):
    """Until the program has spent at most 10 ms of processor time in each of two half seconds
    in a row: True; False where it did not within `seconds` and need not."""
    deadline = time.monotonic() + seconds
    calm = 0
    before = cpu_seconds(proc.pid)
    while calm < 2:
        time.sleep(0.5)
        if proc.poll() is not None:
            raise StepFailed("the program ended (status %s) during %s" % (proc.returncode, what))
        if time.monotonic() > deadline:
            if not must:
                return False
            raise StepFailed("%s: the program still busy after %g s" % (what, seconds))
        now = cpu_seconds(proc.pid)
        calm = calm + 1 if now - before <= 0.01 else 0
        before = now
    return True


def settle_dialog(env, window, proc):
    """The dialog given the keys once it has drawn itself and its name field has the focus (a
    file dialog keeps the program busy while the folders it shows change: then after a while)."""
    time.sleep(0.5)
    calm = quiet(proc, DIALOG_SECONDS / 2, "the dialog's showing", must=False)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env)
    time.sleep(0.2)
    return calm


def status_kib(pid, field):
    with open("/proc/%d/status" % pid) as f:
        for row in f:
            if row.startswith(field + ":"):
                return int(row.split()[1])
    return 0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / running.TICK


def settle(pid, seconds):
    """(resident MiB, settled): once it stayed within 1 % for 3 s at most 5 % busy."""
    samples = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = time.monotonic()
        samples.append((now, status_kib(pid, "VmRSS") / MiB, cpu_seconds(pid)))
        last = [s for s in samples if s[0] >= now - 3]
        if now - samples[0][0] < 3 or len(last) < 10:
            continue
        low = min(s[1] for s in last)
        busy = (last[-1][2] - last[0][2]) / (last[-1][0] - last[0][0])
        if max(s[1] for s in last) <= low * 1.01 and busy <= 0.05:
            return samples[-1][1], True
    return samples[-1][1], False


class Sampler(threading.Thread):
    """(time.time(), VmRSS KiB, processor seconds) of the process every 5 ms until stopped."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid, self.samples, self.stop = pid, [], threading.Event()

    def run(self):
        while not self.stop.is_set():
            try:
                self.samples.append((time.time(), status_kib(self.pid, "VmRSS"), cpu_seconds(self.pid)))
            except (OSError, IndexError, ValueError):
                return
            time.sleep(SAMPLE_PERIOD)


def handed_on(path):
    """(time, address) the fake xdg-open noted, or None."""
    try:
        with open(path) as f:
            row = f.readline().split(None, 1)
        return (float(row[0]), row[1].strip()) if len(row) == 2 else None
    except OSError:
        return None


FAKE_OPENER = """#!/bin/sh
# Notes when and what the program hands on to the desktop's viewer, and opens nothing.
printf '%s %s\\n' "$(date +%s.%N)" "$1" >> "$VK_MEASURE_HANDED"
"""


def one_run(display, folder, program, pdf, frames, case, args):
    """The figures of one export, or raises StepFailed."""
    home = tempfile.mkdtemp(dir=folder)
    bin_folder = os.path.join(home, "bin")
    os.makedirs(bin_folder)
    opener = os.path.join(bin_folder, "xdg-open")
    with open(opener, "w") as f:
        f.write(FAKE_OPENER)
    os.chmod(opener, 0o755)
    write_script(home, case_lines(case, frames))
    handed = os.path.join(home, "handed")
    target = os.path.join(home, "exported.pdf")
    env = dict(display.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               PATH=bin_folder + os.pathsep + os.environ.get("PATH", ""), VK_MEASURE_HANDED=handed)
    for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"):
        env.pop(name, None)
    running.park_pointer(env, display.screen)
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return measure_export(display, proc, env, pdf, frames, case, args, handed, target)
    except StepFailed:
        if args.pictures and proc.poll() is None:
            os.makedirs(args.pictures, exist_ok=True)
            picture = os.path.join(args.pictures, "failed-%d.png" % int(time.time() * 1000))
            write_screen(picture, display.framebuffer)
            print("the screen when the step failed: %s" % picture)
        raise
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(home, ignore_errors=True)


def measure_export(display, proc, env, pdf, frames, case, args, handed, target):
    """The user's steps on the started program and the export's figures."""
    sampler = None
    try:
        main = wait_for("the program's window", lambda: window_named(env, "^Vorkanda$"), WINDOW_SECONDS, proc)
        time.sleep(1)
        quiet(proc, WINDOW_SECONDS, "the program's start")

        keys(env, main, "alt+f", "p", "a")
        dialog = wait_for("the file dialog of File > PDF > Annotate", lambda: window_named(env, "^Open$"),
                          DIALOG_SECONDS, proc)
        settle_dialog(env, dialog, proc)
        subprocess.run(["xdotool", "type", "--delay", "5", pdf], env=env)
        subprocess.run(["xdotool", "key", "Return"], env=env)
        # The drawing's windows lie within the main window, which keeps its name: the reading is
        # over once the dialog has gone and the program has been quiet for a second. Where it
        # read nothing, the export's menu item shows no save dialog, and the run fails there.
        wait_for("the file dialog closed", lambda: not window_named(env, "^Open$"), DIALOG_SECONDS, proc)
        quiet(proc, ANNOTATE_SECONDS, "the annotation's reading of the file")

        if case != "none":
            palette = wait_for("the scripts palette", lambda: window_named(env, "^Scripts$"), DIALOG_SECONDS, proc)
            inside = running.geometry(env, palette)
            if inside is None:
                raise StepFailed("the scripts palette has no place on the screen")
            subprocess.run(["xdotool", "mousemove", str(inside[0] + SCRIPT_BUTTON[0]),
                            str(inside[1] + SCRIPT_BUTTON[1]), "click", "1"], env=env)
            running.park_pointer(env, display.screen)
            time.sleep(0.5)
            quiet(proc, ANNOTATE_SECONDS, "the script's run")
        before, settled = settle(proc.pid, args.settle)

        keys(env, main, "alt+f", "p", "Up")
        subprocess.run(["xdotool", "key", "Return"], env=env)
        save = wait_for("the save dialog of File > PDF > Export as pdf", lambda: window_named(env, "^Save As$"),
                        DIALOG_SECONDS, proc)
        calm = settle_dialog(env, save, proc)
        subprocess.run(["xdotool", "type", "--delay", "5", target], env=env)
        time.sleep(0.3)
        calm = quiet(proc, DIALOG_SECONDS / 2, "the typing of the destination", must=False) and calm

        with open("/proc/%d/clear_refs" % proc.pid, "w") as f:
            f.write("5")
        sampler = Sampler(proc.pid)
        sampler.start()
        time.sleep(0.05)
        start = time.time()
        subprocess.run(["xdotool", "key", "Return"], env=env)
        got = wait_for("the exported file handed on to the viewer", lambda: handed_on(handed),
                       args.export_seconds, proc)
        peak = status_kib(proc.pid, "VmHWM") / MiB
        time.sleep(0.05)
        sampler.stop.set()
        sampler.join()
        during = [s for s in sampler.samples if start <= s[0] <= got[0]]
        first = max((s for s in sampler.samples if s[0] <= start), key=lambda s: s[0])
        last = max((s for s in sampler.samples if s[0] <= got[0]), key=lambda s: s[0])
        if got[1] not in ("file://" + target, target):
            raise StepFailed("the program handed on %s, not the exported file" % got[1])
        time.sleep(max(0.0, got[0] + AFTER_SECONDS - time.time()))
        after = status_kib(proc.pid, "VmRSS") / MiB
    finally:
        if sampler:
            sampler.stop.set()
    wrong = check_output(target, len(frames), expected_drawn(case, len(frames)))
    if wrong:
        raise StepFailed("the exported file: " + wrong)
    return {"before_MiB": before, "settled": settled, "peak_MiB": peak,
            "peak_sampled_MiB": max(s[1] for s in during + [last]) / MiB, "after_MiB": after,
            "elapsed_s": got[0] - start, "cpu_s": last[2] - first[2], "samples": len(during),
            "dialog_quiet": calm}


# ---- The table

def median(runs, key):
    values = [r[key] for r in runs]
    return statistics.median(values) if values else None


def print_table(programs, files, cases, results, rounds):
    print("medians over %d rounds; MiB resident: before (settled, * not within --settle) / peak (VmHWM) "
          "[highest 5 ms reading] / 6 s after; seconds from the export's Return to the file handed on: "
          "elapsed / processor, ! the save dialog kept the program busy in a run (the folders it shows changing)"
          % rounds)
    print("%-8s %-22s %-5s %9s %9s %9s %9s %9s %9s %s" % (
        "program", "file", "case", "before", "peak", "[sampled]", "after", "elapsed", "cpu", "runs"))
    for name, stem, case in ((n, f, c) for f in files for c in cases for n in programs):
        runs = results.get((name, stem, case), [])
        if not runs:
            print("%-8s %-22s %-5s %s" % (name, stem, case, "no run completed"))
            continue
        print("%-8s %-22s %-5s %8.1f%s %9.1f %9.1f %9.1f %9.3f%s %8.3f %d" % (
            name, stem, case, median(runs, "before_MiB"), "" if all(r["settled"] for r in runs) else "*",
            median(runs, "peak_MiB"), median(runs, "peak_sampled_MiB"), median(runs, "after_MiB"),
            median(runs, "elapsed_s"), "" if all(r["dialog_quiet"] for r in runs) else "!", median(runs, "cpu_s"),
            len(runs)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--pdf", action="append", default=[], help="a PDF to annotate and export")
    parser.add_argument("--program", action="append", default=[],
                        help="NAME=PATH of a program to measure (default: ./run.sh's release build)")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--cases", default="none,few,all")
    parser.add_argument("--variants", default="", help="aes,annots: the variants of each --pdf measured too")
    parser.add_argument("--json", help="write the readings of every run and the medians here")
    parser.add_argument("--pictures", help="a folder to keep the screen in when a step fails (PNG)")
    parser.add_argument("--display", type=int, help="the X display number to use (default: the first free)")
    parser.add_argument("--settle", type=float, default=60, help="longest wait for the memory to settle")
    parser.add_argument("--export-seconds", type=float, default=600,
                        help="longest wait from the export's Return to the file handed on")
    parser.add_argument("--make-pages", nargs=2, metavar=("N", "PATH"),
                        help="write N pages sharing one content stream to PATH and exit")
    parser.add_argument("--make-variants", metavar="PATH",
                        help="write the variants of --variants (by default both) of PATH beside it and exit")
    args = parser.parse_args()
    if args.make_variants:
        try:
            for stem, path in make_variants(os.path.abspath(args.make_variants),
                                            [v for v in (args.variants or "aes,annots").split(",") if v],
                                            os.path.dirname(os.path.abspath(args.make_variants)))[1:]:
                print(path)
        except StepFailed as e:
            sys.exit(str(e))
        return 0
    if args.make_pages:
        with open(args.make_pages[1], "wb") as f:
            f.write(pages_sharing_one_content(int(args.make_pages[0])))
        return 0
    if not args.pdf:
        parser.error("give at least one --pdf (or --make-pages N PATH)")
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xdpyinfo", "qpdf", "pdfinfo"):
        if not shutil.which(tool):
            sys.exit("%s is missing: run tools/install-deps.sh peer (qpdf, poppler-utils)" % tool)
    programs = {}
    for given in args.program or ["change=" + running.release_program()]:
        name, sep, path = given.partition("=")
        if not sep or not name or not os.access(path, os.X_OK):
            sys.exit("--program %s: NAME=PATH of a program that can be run, expected" % given)
        programs[name] = os.path.abspath(path)
    cases = [c for c in args.cases.split(",") if c]
    for c in cases:
        if c not in ("none", "few", "all"):
            sys.exit("no case %s: choose among none, few, all" % c)
    for pdf in args.pdf:
        if not os.path.isfile(pdf):
            sys.exit("%s: no such file" % pdf)

    # A signal ends the tool through its clean-up below.
    def stop(number, frame):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)

    folder = tempfile.mkdtemp(prefix="vk-annotated-export-")
    display = None
    results, failures, readings = {}, [], []
    try:
        files = []
        for pdf in args.pdf:
            files += make_variants(os.path.abspath(pdf), [v for v in args.variants.split(",") if v], folder)
        frames = {stem: page_frames(path) for stem, path in files}
        for stem, path in files:
            print("%s: %d pages (%s)" % (stem, len(frames[stem]), path), flush=True)
        display = Display(SCREEN, folder, args.display)
        names = list(programs)
        for r in range(args.rounds):
            for stem, path in files:
                for case in cases:
                    for name in names if r % 2 == 0 else list(reversed(names)):
                        begun = time.monotonic()
                        try:
                            got = one_run(display, folder, programs[name], path, frames[stem], case, args)
                        except StepFailed as e:
                            failures.append((name, stem, case, r + 1, str(e)))
                            print("round %d %s %s %s: FAILED: %s" % (r + 1, name, stem, case, e), flush=True)
                            continue
                        results.setdefault((name, stem, case), []).append(got)
                        readings.append(dict(got, program=name, file=stem, case=case, round=r + 1))
                        print("round %d %s %s %s: before %.1f peak %.1f [%.1f] after %.1f MiB, %.3f s, cpu %.3f s"
                              " (the run: %.0f s)" % (r + 1, name, stem, case, got["before_MiB"], got["peak_MiB"],
                                                      got["peak_sampled_MiB"], got["after_MiB"], got["elapsed_s"],
                                                      got["cpu_s"], time.monotonic() - begun), flush=True)
    except StepFailed as e:
        sys.exit(str(e))
    finally:
        if display:
            display.close()
        shutil.rmtree(folder, ignore_errors=True)
    print()
    print_table(names, [stem for stem, _ in files], cases, results, args.rounds)
    for failure in failures:
        print("failed: round %d %s %s %s: %s" % (failure[3], failure[0], failure[1], failure[2], failure[4]))
    if args.json:
        medians = [{"program": n, "file": f, "case": c, "runs": len(v),
                    **{k: median(v, k) for k in ("before_MiB", "peak_MiB", "peak_sampled_MiB", "after_MiB",
                                                 "elapsed_s", "cpu_s")}}
                   for (n, f, c), v in results.items()]
        with open(args.json, "w") as f:
            json.dump({"programs": programs, "rounds": args.rounds, "medians": medians, "runs": readings,
                       "failures": [dict(zip(("program", "file", "case", "round", "message"), x))
                                    for x in failures]}, f, indent=1)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
