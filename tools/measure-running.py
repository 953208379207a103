#!/usr/bin/env python3
"""The memory and idle processor time of the running program, as a user's machine sees them.

The program is started as a user starts it (the release build of ./run.sh, the file named on the
command line) on a virtual X server with a window manager, its DXF options window answered with
OK (Return); LibreCAD, where installed, is started the same way with the same file. Both
drawing surfaces (the area of the drawing's background colour) have the size asked for: the
program's window fills the screen as it does for a user, so the screen is set to the size that
gives it that surface, and LibreCAD's window is; both sizes are found by opening a nearly empty
drawing first and looking at the picture, and the surfaces found are printed. The program's
vertical scroll bar, shown once a drawing is, takes 15 pixels of its surface. Each process is
read every 50 ms
from /proc (resident memory, private memory: Private_Clean + Private_Dirty of smaps_rollup,
processor time; private dirty, which leaves out the code of libraries that no other process
maps), and its drawing surface from the X server's frame buffer:

  first paint  the first reading at which the drawing surface (less a strip of 20 pixels at its
               right and foot, where scroll bars come and go) shows the picture it keeps to
               the end: the first whole picture the user sees;
  paint start  when the paint that drew that picture started: each process runs with a small
               library preloaded (built here with cc) that notes the time and resident memory at
               the start and end of each paint of a window's backing store (QBackingStore's
               beginPaint and endPaint); the paint whose end came with the picture is the first
               paint (without the library's notes, the first paint's end stands for its start);
  settled      resident memory that stayed within 1 % for 3 s at most 5 % busy, at least 10 s after
               the first paint (or the last figure at --seconds);
  peak         the highest resident, private and private dirty memory from the paint's start to
               the end of the reading, beside the settled figures;
  grown        settled minus the figure at the paint's start, in MiB and bytes per entity;
  idle cpu     processor seconds spent from the paint's start to the end of the reading.

On the offscreen platform (--platforms) only the settled memory and its peak can be read: each
program opens the DXF file as on the X server, the program's options window answered with Return
by a second library preloaded into it (built here with c++ against Qt 6, as nothing from outside
reaches a window there), its screen of the size of its window on the X server; LibreCAD opens it
at the window size found there. There the first paint is the longest, and the peak is counted
from its start.

Files, generated in a temporary folder (the random one from a fixed seed, the same each run):
  plain120k, plain600k  lines and arcs on a grid, three lines to an arc, one layer;
  circles10k            10,000 circles on a grid;
  random120k            100,000 lines (1 to 100 units long), 10,000 circles and 10,000 arcs
                        (radius 1 to 50) at random in a square of 10,000 units, on ten layers;
  mixed120k             100,000 lines, 10,000 circles and 10,000 arcs on a grid, one layer, an
                        R2000 file written with ezdxf (python3-ezdxf);
  e120k                 100,000 lines, 10,000 circles and 10,000 arcs at random in a square of
                        10,000 units on ten coloured layers, an R2000 file as ezdxf writes it
                        (handles, owners, subclass markers, its tables and objects; in metres).
Needs tools/install-deps.sh peer (LibreCAD, Xvfb, openbox, xdotool, xwininfo, python3-ezdxf).
Several --programs (a change and the commit before it) take turns in one run, each beside LibreCAD.

  tools/measure-running.py [--program [NAME=]PATH ...]
                           [--files plain120k,plain600k,circles10k,random120k,mixed120k,e120k]
                           [--size 1600x1000] [--seconds 60] [--no-peer] [--pictures FOLDER]
                           [--platforms xcb,offscreen]
"""

import argparse
import math
import mmap
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICK = os.sysconf("SC_CLK_TCK")
PERIOD = 0.05
ROUNDS = 5
SCROLL_BARS = 20
# The reading goes on at least this long after the first paint.
AFTER_PAINT = 10.0

# Preloaded into each process: notes "b <monotonic seconds> <resident KiB> <thread cpu seconds>"
# at the start of each paint of a backing store, "e <seconds> 0 <cpu>" at its end and
# "k <seconds> 0 <cpu>" at the start of the delivery of each key or button event that is not
# within another event's, in the file named by VK_MEASURE_PAINTS (the processor time is the
# noting thread's: the main thread's, for these).
PAINT_PROBE = r'''
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void note(char what)
{
    static int out = -2;
    if (out == -2) {
        const char* path = getenv("VK_MEASURE_PAINTS");
        out = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }
    if (out < 0)
        return;
    struct timespec now, cpu;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    long resident = 0;
    if (what == 'b') {
        FILE* statm = fopen("/proc/self/statm", "re");
        if (statm) {
            long size;
            if (fscanf(statm, "%ld %ld", &size, &resident) != 2)
                resident = 0;
            fclose(statm);
        }
        resident *= sysconf(_SC_PAGESIZE) / 1024;
    }
    char line[112];
    const int n = snprintf(line, sizeof line, "%c %ld.%09ld %ld %ld.%09ld\n", what, (long)now.tv_sec, now.tv_nsec,
        resident, (long)cpu.tv_sec, cpu.tv_nsec);
    if (write(out, line, n) < 0)
        return;
}

// QEvent's type follows its table of virtual functions: a button's press or release, a key's
// press or the shortcut it may be.
static int input(const void* event)
{
    const unsigned short type = *(const unsigned short*)((const char*)event + sizeof(void*));
    return type == 2 || type == 3 || type == 6 || type == 51;
}

static __thread int depth;

static int deliver(int (*next)(void*, void*), void* receiver, void* event)
{
    if (depth == 0 && event && input(event))
        note('k');
    ++depth;
    const int done = next(receiver, event);
    --depth;
    return done;
}

// The window system's events reach the widgets through these, from the GUI library.
int _ZN16QCoreApplication20sendSpontaneousEventEP7QObjectP6QEvent(void* receiver, void* event)
{
    static int (*next)(void*, void*);
    if (!next)
        next = (int (*)(void*, void*))dlsym(RTLD_NEXT, "_ZN16QCoreApplication20sendSpontaneousEventEP7QObjectP6QEvent");
    return deliver(next, receiver, event);
}

int _ZN16QCoreApplication9sendEventEP7QObjectP6QEvent(void* receiver, void* event)
{
    static int (*next)(void*, void*);
    if (!next)
        next = (int (*)(void*, void*))dlsym(RTLD_NEXT, "_ZN16QCoreApplication9sendEventEP7QObjectP6QEvent");
    return deliver(next, receiver, event);
}

void _ZN13QBackingStore10beginPaintERK7QRegion(void* store, const void* region)
{
    static void (*next)(void*, const void*);
    if (!next)
        next = (void (*)(void*, const void*))dlsym(RTLD_NEXT, "_ZN13QBackingStore10beginPaintERK7QRegion");
    note('b');
    next(store, region);
}

void _ZN13QBackingStore8endPaintEv(void* store)
{
    static void (*next)(void*);
    if (!next)
        next = (void (*)(void*))dlsym(RTLD_NEXT, "_ZN13QBackingStore8endPaintEv");
    next(store);
    note('e');
}
'''

# Preloaded into the program on the offscreen platform, where nothing from outside reaches its
# windows: once its DXF options window is shown, a Return is given to it as the user gives it on
# the X server (to the focused control, whence it goes to the window's default button), so that
# the program opens the DXF file there too. Built against the program's Qt (6).
ANSWER_PROBE = r'''
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

namespace {

void answer(QWidget* window)
{
    QPointer<QWidget> shown(window);
    QTimer::singleShot(0, window, [shown] {
        if (!shown || !shown->isVisible())
            return;
        QWidget* target = shown->focusWidget() ? shown->focusWidget() : shown.data();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(target, &press);
        if (shown)
            QCoreApplication::sendEvent(shown->focusWidget() ? shown->focusWidget() : shown.data(), &release);
    });
}

} // namespace

bool QCoreApplication::sendEvent(QObject* receiver, QEvent* event)
{
    using Next = bool (*)(QObject*, QEvent*);
    static const Next next = reinterpret_cast<Next>(dlsym(RTLD_NEXT, "_ZN16QCoreApplication9sendEventEP7QObjectP6QEvent"));
    if (event && event->type() == QEvent::Show && receiver && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        if (widget->isWindow() && widget->windowTitle() == QLatin1StringView("Options DWG-DXF"))
            answer(widget);
    }
    return next(receiver, event);
}
'''


# ---- The files

def pair(out, code, value):
    out.append("%3d\n%s\n" % (code, value))


def dxf(entities, extent, layers=("0",), grid=True):
    """An R12 DXF text of the given entity writers over a square of `extent` units."""
    out = []
    pair(out, 0, "SECTION"); pair(out, 2, "HEADER")
    pair(out, 9, "$ACADVER"); pair(out, 1, "AC1009")
    if not grid:
        pair(out, 9, "$GRIDMODE"); pair(out, 70, 0)
    pair(out, 9, "$INSUNITS"); pair(out, 70, 4)
    pair(out, 9, "$EXTMIN"); pair(out, 10, 0.0); pair(out, 20, 0.0); pair(out, 30, 0.0)
    pair(out, 9, "$EXTMAX"); pair(out, 10, extent); pair(out, 20, extent); pair(out, 30, 0.0)
    pair(out, 0, "ENDSEC")
    pair(out, 0, "SECTION"); pair(out, 2, "TABLES")
    pair(out, 0, "TABLE"); pair(out, 2, "LAYER"); pair(out, 70, len(layers))
    for i, name in enumerate(layers):
        pair(out, 0, "LAYER"); pair(out, 2, name); pair(out, 70, 0); pair(out, 62, 7 if i == 0 else i % 7 + 1)
        pair(out, 6, "CONTINUOUS")
    pair(out, 0, "ENDTAB"); pair(out, 0, "ENDSEC")
    pair(out, 0, "SECTION"); pair(out, 2, "ENTITIES")
    for write in entities:
        write(out)
    pair(out, 0, "ENDSEC"); pair(out, 0, "EOF")
    return "".join(out)


def line(layer, x1, y1, x2, y2):
    def write(out):
        pair(out, 0, "LINE"); pair(out, 8, layer)
        pair(out, 10, x1); pair(out, 20, y1); pair(out, 30, 0.0)
        pair(out, 11, x2); pair(out, 21, y2); pair(out, 31, 0.0)
    return write


def circle(layer, x, y, radius):
    def write(out):
        pair(out, 0, "CIRCLE"); pair(out, 8, layer)
        pair(out, 10, x); pair(out, 20, y); pair(out, 30, 0.0)
        pair(out, 40, radius)
    return write


def arc(layer, x, y, radius, start, end):
    def write(out):
        pair(out, 0, "ARC"); pair(out, 8, layer)
        pair(out, 10, x); pair(out, 20, y); pair(out, 30, 0.0)
        pair(out, 40, radius); pair(out, 50, start); pair(out, 51, end)
    return write


def plain(count):
    """Lines and arcs, three lines to an arc, on a grid of cells of 10 units."""
    side = int(math.ceil(math.sqrt(count)))

    def entity(i):
        x = (i % side) * 10.0
        y = (i // side) * 10.0
        if i % 4 == 3:
            return arc("0", x + 5, y + 5, 3.5, (i * 7) % 360, (i * 7 + 120) % 360)
        return line("0", x + 1, y + 1 + i % 3, x + 9, y + 8 - i % 5)

    return [entity(i) for i in range(count)], side * 10.0


def circles(count):
    side = int(math.ceil(math.sqrt(count)))
    return [circle("0", (i % side) * 10.0 + 5, (i // side) * 10.0 + 5, 2.0 + (i % 7) * 0.4)
            for i in range(count)], side * 10.0


def scattered(lines, rounds, arcs, extent=10000.0, layers=10, seed=1):
    """Lines, circles and arcs at random in a square, spread over the layers, from a fixed seed."""
    rng = random.Random(seed)
    names = ["Layer%d" % i for i in range(1, layers + 1)]
    clamp = lambda v: min(max(v, 0.0), extent)
    out = []
    for _ in range(lines):
        x, y = rng.uniform(0, extent), rng.uniform(0, extent)
        angle, length = rng.uniform(0, 2 * math.pi), rng.uniform(1, 100)
        out.append(line(rng.choice(names), round(x, 3), round(y, 3), round(clamp(x + length * math.cos(angle)), 3),
                        round(clamp(y + length * math.sin(angle)), 3)))
    for _ in range(rounds):
        r = rng.uniform(1, 50)
        out.append(circle(rng.choice(names), round(rng.uniform(r, extent - r), 3), round(rng.uniform(r, extent - r), 3),
                          round(r, 3)))
    for _ in range(arcs):
        r = rng.uniform(1, 50)
        start = rng.uniform(0, 360)
        out.append(arc(rng.choice(names), round(rng.uniform(r, extent - r), 3), round(rng.uniform(r, extent - r), 3),
                       round(r, 3), round(start, 3), round((start + rng.uniform(10, 350)) % 360, 3)))
    return out, extent, names


def nearly_empty():
    """Two short lines in opposite corners, without a grid: the drawing surface stays its
    background but for them."""
    return [line("0", 0.0, 0.0, 1.0, 0.0), line("0", 999.0, 1000.0, 1000.0, 1000.0)], 1000.0, ("0",), False


def import_ezdxf():
    try:
        import ezdxf
    except ImportError:
        sys.exit("ezdxf writes the R2000 files: run tools/install-deps.sh peer (python3-ezdxf), with the python3"
                 " that has it")
    return ezdxf


def mixed_r2000(path, lines=100000, rounds=10000, arcs=10000):
    """An R2000 file written with ezdxf: the lines, circles and arcs on a grid of cells of 10 units,
    one to a cell, a circle and an arc among every twelve, on one layer."""
    ezdxf = import_ezdxf()
    doc = ezdxf.new("R2000")
    # Layer 0 alone: the empty layer ezdxf adds would bring the program's note that it deleted an
    # empty layer, a window over the drawing that the offscreen platform's save waits behind.
    doc.layers.remove("Defpoints")
    space = doc.modelspace()
    count = lines + rounds + arcs
    side = int(math.ceil(math.sqrt(count)))
    made = {"line": 0, "circle": 0, "arc": 0}
    for i in range(count):
        x, y = (i % side) * 10.0, (i // side) * 10.0
        kind = "circle" if i % 12 == 5 else "arc" if i % 12 == 11 else "line"
        if made[kind] >= {"line": lines, "circle": rounds, "arc": arcs}[kind]:
            kind = next(k for k, n in (("line", lines), ("circle", rounds), ("arc", arcs)) if made[k] < n)
        made[kind] += 1
        if kind == "line":
            space.add_line((x + 1, y + 1 + i % 3), (x + 9, y + 8 - i % 5))
        elif kind == "circle":
            space.add_circle((x + 5, y + 5), 2.0 + (i % 7) * 0.4)
        else:
            space.add_arc((x + 5, y + 5), 3.5, (i * 7) % 360, (i * 7 + 120) % 360)
    doc.header["$EXTMIN"] = (0, 0, 0)
    doc.header["$EXTMAX"] = (side * 10.0, side * 10.0, 0)
    doc.saveas(path)


def scattered_r2000(path):
    """The mixed drawing as ezdxf writes it (R2000): 100,000 lines, 10,000 circles and 10,000 arcs
    at random places in a square of 10,000 units (in metres, as ezdxf's header names them), on ten
    layers of colours 1 to 10 taken in turn, with ezdxf's handles, owners, subclass markers, tables
    and objects, from a fixed seed."""
    ezdxf = import_ezdxf()
    rng = random.Random(12345)
    doc = ezdxf.new("R2000")
    space = doc.modelspace()
    for i in range(10):
        doc.layers.add("L%d" % i, color=i + 1)
    side = 10000.0
    for i in range(100000):
        x, y = rng.uniform(0, side), rng.uniform(0, side)
        space.add_line((x, y), (x + rng.uniform(-50, 50), y + rng.uniform(-50, 50)), dxfattribs={"layer": "L%d" % (i % 10)})
    for i in range(10000):
        space.add_circle((rng.uniform(0, side), rng.uniform(0, side)), rng.uniform(1, 40),
                         dxfattribs={"layer": "L%d" % (i % 10)})
    for i in range(10000):
        a = rng.uniform(0, 360)
        space.add_arc((rng.uniform(0, side), rng.uniform(0, side)), rng.uniform(1, 40), a, a + rng.uniform(10, 300),
                      dxfattribs={"layer": "L%d" % (i % 10)})
    doc.saveas(path)


FILES = {
    "plain120k": (lambda: plain(120000), 120000),
    "plain600k": (lambda: plain(600000), 600000),
    "circles10k": (lambda: circles(10000), 10000),
    "random120k": (lambda: scattered(100000, 10000, 10000), 120000),
    "mixed120k": (mixed_r2000, 120000),
    "e120k": (scattered_r2000, 120000),
}

# Written by ezdxf into the file's path, where the others give their entities to dxf().
EZDXF_FILES = (mixed_r2000, scattered_r2000)


def write_file(path, make):
    if make in EZDXF_FILES:
        make(path)
        return
    made = make()
    with open(path, "w") as f:
        f.write(dxf(made[0], made[1], *made[2:]))


# ---- The processes

def read_proc(pid):
    """(resident MiB, private MiB, processor seconds, private dirty MiB) of the process, or None
    once it is gone."""
    try:
        with open("/proc/%d/status" % pid) as f:
            rss = next((int(line.split()[1]) / 1024.0 for line in f if line.startswith("VmRSS:")), 0.0)
        private = dirty = 0.0
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for row in f:
                if row.startswith("Private_Clean:") or row.startswith("Private_Dirty:"):
                    private += int(row.split()[1]) / 1024.0
                if row.startswith("Private_Dirty:"):
                    dirty += int(row.split()[1]) / 1024.0
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return rss, private, (int(fields[11]) + int(fields[12])) / TICK, dirty
    except (OSError, IndexError, StopIteration, ValueError):
        return None


def build_paint_probe(folder):
    """The paint probe as a library to preload, or None where no C compiler builds it."""
    source = os.path.join(folder, "paint-probe.c")
    library = os.path.join(folder, "paint-probe.so")
    with open(source, "w") as f:
        f.write(PAINT_PROBE)
    compiler = shutil.which("cc")
    if not compiler or subprocess.run([compiler, "-shared", "-fPIC", "-O2", source, "-o", library, "-ldl"],
                                      capture_output=True).returncode != 0:
        return None
    return library


def build_answer_probe(folder):
    """The library that answers the program's DXF options window on the offscreen platform, or
    None where no C++ compiler and Qt 6's headers build it."""
    source = os.path.join(folder, "answer-probe.cpp")
    library = os.path.join(folder, "answer-probe.so")
    with open(source, "w") as f:
        f.write(ANSWER_PROBE)
    compiler = shutil.which("c++")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], capture_output=True, text=True) \
        if shutil.which("pkg-config") else None
    if not compiler or not flags or flags.returncode != 0:
        return None
    if subprocess.run([compiler, "-std=c++17", "-shared", "-fPIC", "-O2", source, "-o", library]
                      + flags.stdout.split() + ["-ldl"], capture_output=True).returncode != 0:
        return None
    return library


def read_paints(path, start):
    """The paint passes the probe noted in `path`: (start, end, resident MiB at its start), in
    seconds from `start` (time.monotonic()); a pass not ended yet is left out."""
    passes = []
    begun = None
    try:
        with open(path) as f:
            for row in f:
                fields = row.split()
                if len(fields) < 3:
                    continue
                if fields[0] == "b":
                    begun = (float(fields[1]) - start, int(fields[2]) / 1024.0)
                elif fields[0] == "e" and begun:
                    passes.append((begun[0], float(fields[1]) - start, begun[1]))
                    begun = None
    except OSError:
        pass
    return passes


def settled_now(samples, now, shown, changed):
    """Whether the reading may stop at `now` (seconds from the start): at least 5 s after the window
    was shown and AFTER_PAINT after the picture last changed (`changed`), with the last 3 s of
    samples (at least 10) within 1 % of resident memory, the program busy at most 5 % of the time
    and one picture among them."""
    last = [s for s in samples if s[0] >= now - 3]
    if now - shown < 5 or len(last) < 10 or now - changed < AFTER_PAINT:
        return False
    low = min(s[1] for s in last)
    high = max(s[1] for s in last)
    busy = (last[-1][3] - last[0][3]) / (last[-1][0] - last[0][0])
    return low > 0 and high <= low * 1.01 and busy <= 0.05 and all(s[4] == last[-1][4] for s in last)


def first_paint(samples, passes):
    """The paint pass that drew the first whole picture (the last picture the samples hold, first
    seen at a sample): of the passes that ended since the sample before it, less a period for the
    X server to show it, the one that started first; where none did, or the picture was there from
    the first look at the window, the longest that ended before it. None without passes."""
    final = samples[-1][4]
    k = next((i for i, s in enumerate(samples) if s[4] == final), None)
    if k is None or final is None:
        return None
    seen = samples[k][0]
    before = [p for p in passes if p[1] <= seen]
    if k > 0 and samples[k - 1][4] is not None:
        ended = [p for p in before if p[1] > samples[k - 1][0] - PERIOD]
        if ended:
            return min(ended, key=lambda p: p[0])
    return max(before, key=lambda p: p[1] - p[0], default=None)


def peaks(samples, since):
    """The highest resident, private and private dirty MiB of the samples from `since` on."""
    after = [s for s in samples if s[0] >= since] or samples[-1:]
    return max(s[1] for s in after), max(s[2] for s in after), max(s[5] for s in after)


def windows(env, name):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env,
                         capture_output=True, text=True).stdout
    return [w for w in out.split() if w]


def geometry(env, window):
    """(x, y, width, height) of the window's inside on the screen, or None once it is gone."""
    out = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True).stdout
    values = {}
    for row in out.splitlines():
        key, _, value = row.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            values[key] = int(value)
    if len(values) < 4:
        return None
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"])


def answer_dxf_options_with_ok(env, screen):
    """Answers the program's DXF options window with OK when it is shown (Return, its default
    button, wherever the window lays its buttons out), then takes the pointer off every window."""
    for w in windows(env, "Options DWG-DXF"):
        subprocess.run(["xdotool", "windowactivate", "--sync", w, "key", "Return"], env=env)
        park_pointer(env, screen)
        return True
    return False


def wait_quiet(pid, deadline):
    """Until the process has spent at most 10 ms of processor time in 500 ms."""
    before = read_proc(pid)
    while before and time.monotonic() < deadline:
        time.sleep(0.5)
        now = read_proc(pid)
        if now is None or now[2] - before[2] <= 0.01:
            return
        before = now


def park_pointer(env, screen):
    subprocess.run(["xdotool", "mousemove", str(screen[0] - 1), str(screen[1] - 1)], env=env)


class Framebuffer:
    """The X server's screen as Xvfb keeps it in a file (-fbdir): an XWD image mapped in memory."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header = struct.unpack(">25I", self.map[:100])
        self.width, self.height = header[4], header[5]
        if header[11] != 32:
            raise RuntimeError("the virtual screen has %d bits a pixel, 32 expected" % header[11])
        self.stride = header[12]
        self.offset = header[0] + header[19] * 12

    def region(self, rect):
        """The pixels of (x, y, width, height), clipped to the screen, as bytes."""
        x, y, w, h = rect
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        if x1 <= x0 or y1 <= y0:
            return b""
        rows = (self.map[self.offset + r * self.stride + x0 * 4:self.offset + r * self.stride + x1 * 4]
                for r in range(y0, y1))
        return b"".join(rows)

    def close(self):
        self.map.close()
        self.file.close()


def drawing_surface(image, width, height):
    """(x, y, width, height) inside the window of the drawing surface: the run of columns, then of
    rows, around the window's middle that hold the colour found there (the drawing's background,
    the drawing itself being nearly empty) nearly as often as the middle one does (a grid's dots
    aside; a bar beside the surface holds it less)."""
    pixels = memoryview(image).cast("I")
    cx, cy = width // 2, height // 2
    patch = [pixels[(cy + dy) * width + cx + dx] for dy in range(-10, 11) for dx in range(-10, 11)]
    background = max(set(patch), key=patch.count)

    def run(shares, middle):
        low = shares[middle] * 0.9
        first = middle
        while first > 0 and shares[first - 1] >= low:
            first -= 1
        last = middle
        while last + 1 < len(shares) and shares[last + 1] >= low:
            last += 1
        return first, last - first + 1

    columns = [pixels[x::width].tolist().count(background) for x in range(width)]
    x, w = run(columns, cx)
    rows = [pixels[y * width + x:y * width + x + w].tolist().count(background) for y in range(height)]
    y, h = run(rows, cy)
    return x, y, w, h


class Run:
    """One program started on one file, read until its memory settles or `seconds` pass."""

    def __init__(self, command, env, screen, framebuffer, window_name, window_size, dialog, seconds):
        self.command, self.env, self.screen, self.framebuffer = command, env, screen, framebuffer
        self.window_name, self.window_size, self.dialog, self.seconds = window_name, window_size, dialog, seconds
        self.passes = []

    def read(self, surface=None, stable_picture=None):
        """Samples (time, rss, private, cpu, picture hash) until memory settles (or, with
        `stable_picture`, until the picture has not changed for that many seconds); the window
        geometry; the last picture of the whole window."""
        park_pointer(self.env, self.screen)
        proc = subprocess.Popen(self.command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start = time.monotonic()
        samples = []
        since = None  # when the surface took the picture it shows
        self.shown = None
        self.window = None
        self.settled = None
        inside = None
        answered = not self.dialog
        try:
            while time.monotonic() - start < self.seconds:
                time.sleep(PERIOD)
                got = read_proc(proc.pid)
                if got is None:
                    break
                now = time.monotonic() - start
                if not answered:
                    answered = answer_dxf_options_with_ok(self.env, self.screen)
                if self.window is None and (answered or self.window_size is None):
                    found = windows(self.env, self.window_name)
                    if found:
                        self.window = found[-1]
                        self.shown = now
                        self.geometry = None
                        if self.window_size:
                            # xdotool sets the size of the window's inside.
                            subprocess.run(["xdotool", "windowmove", self.window, "0", "0"], env=self.env)
                            subprocess.run(["xdotool", "windowsize", self.window, str(self.window_size[0]),
                                            str(self.window_size[1])], env=self.env)
                if self.window is not None and inside is None:
                    # The window is where it stays once it has the size asked for, or where one
                    # is not, once it reads the same twice.
                    before, self.geometry = self.geometry, geometry(self.env, self.window)
                    if self.geometry and (self.geometry[2:] == tuple(self.window_size) if self.window_size
                                          else self.geometry == before):
                        inside = self.geometry
                picture = None
                if inside is not None:
                    rect = inside
                    if surface is not None:
                        # Less a strip at the right and the foot, where the program's scroll bars
                        # come once the drawing is shown, after its picture.
                        rect = (inside[0] + surface[0], inside[1] + surface[1], surface[2] - SCROLL_BARS,
                                surface[3] - SCROLL_BARS)
                    picture = zlib.crc32(self.framebuffer.region(rect))
                if picture is None or len(samples) == 0 or samples[-1][4] != picture:
                    since = now
                samples.append((now, got[0], got[1], got[2], picture, got[3]))
                if inside is None:
                    continue
                if stable_picture is not None:
                    same = [s for s in samples if s[4] is not None]
                    if now - self.shown >= 2 and len(same) > 1 and \
                            all(s[4] == same[-1][4] for s in same if s[0] >= now - stable_picture):
                        break
                    continue
                if settled_now(samples, now, self.shown, since):
                    self.settled = samples[-1]
                    break
            self.image = self.framebuffer.region(inside) if inside else b""
        finally:
            proc.kill()
            proc.wait()
        self.inside = inside
        self.passes = read_paints(self.env.get("VK_MEASURE_PAINTS", ""), start)
        return samples


class Display:
    """A virtual X server of the given screen size with openbox on it, its screen kept in a file."""

    def __init__(self, screen, folder):
        self.screen = screen
        self.folder = tempfile.mkdtemp(dir=folder)
        # The server takes the first free display number and writes it back.
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % screen,
                                        "-nolisten", "tcp", "-fbdir", self.folder], pass_fds=(write_end,),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            self.number = int(f.readline())
        self.env = dict(os.environ, DISPLAY=":%d" % self.number, QT_QPA_PLATFORM="xcb")
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        self.framebuffer = Framebuffer(os.path.join(self.folder, "Xvfb_screen0"))

    def close(self):
        self.framebuffer.close()
        for p in (self.manager, self.server):
            p.terminate()
            p.wait()


class Program:
    """How one program is started and where its drawing is: `fills_screen` for a program whose
    window fills the screen (its surface is set by the screen's size), else its window is sized."""

    def __init__(self, name, command, dialog, window_name, fills_screen, probe=None):
        self.name, self.command, self.dialog = name, command, dialog
        self.window_name, self.fills_screen = window_name, fills_screen
        self.probe = probe
        self.answer = None  # the answer probe, for a program with the DXF options window

    def window_name_for(self, key):
        return self.window_name or key

    def environment(self, base, folder):
        """`base` with a new empty home of the program's own."""
        home = tempfile.mkdtemp(dir=folder)
        os.makedirs(os.path.join(home, ".config", "LibreCAD"))
        with open(os.path.join(home, ".config", "LibreCAD", "LibreCAD.conf"), "w") as f:
            f.write("[Startup]\nFirstLoad=0\n")
            if not self.fills_screen:
                # Started at its size, LibreCAD draws its first picture there.
                f.write("[Geometry]\nWindowWidth=%d\nWindowHeight=%d\nWindowX=0\nWindowY=0\n" % self.window)
        env = dict(base, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        if self.probe:
            env["LD_PRELOAD"] = ":".join(p for p in (self.probe, base.get("LD_PRELOAD")) if p)
            env["VK_MEASURE_PAINTS"] = os.path.join(home, "paints")
        return env

    def run(self, display, folder, path, key, seconds, stable_picture=None):
        env = self.environment(display.env, folder)
        run = Run(self.command + [path], env, display.screen, display.framebuffer, self.window_name_for(key),
                  None if self.fills_screen else self.window, self.dialog, seconds)
        run.samples = run.read(self.surface, stable_picture)
        run.surface = self.surface
        if run.inside:
            self.inside = run.inside
        shutil.rmtree(env["HOME"], ignore_errors=True)
        return run

    def run_offscreen(self, folder, path, seconds):
        """The settled memory of the program started with the file on the offscreen platform,
        its screen (for the program) or window (for LibreCAD) of the size found on the X server;
        the program's DXF options window is answered by the answer probe."""
        base = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        platform = "offscreen"
        if self.fills_screen:
            config = os.path.join(folder, "offscreen-screen.json")
            with open(config, "w") as f:
                f.write('{"screens": [{"name": "screen", "x": 0, "y": 0, "width": %d, "height": %d, '
                        '"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' % self.inside[2:])
            platform = "offscreen:configfile=" + config
        env = self.environment(dict(base, QT_QPA_PLATFORM=platform), folder)
        if self.dialog:
            env["LD_PRELOAD"] = ":".join(p for p in (self.answer, env.get("LD_PRELOAD")) if p)
        proc = subprocess.Popen(self.command + [path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start = time.monotonic()
        samples = []
        settled = None
        longest = None
        try:
            while time.monotonic() - start < seconds:
                time.sleep(PERIOD)
                got = read_proc(proc.pid)
                if got is None:
                    break
                now = time.monotonic() - start
                samples.append((now, got[0], got[1], got[2], None, got[3]))
                passes = read_paints(env.get("VK_MEASURE_PAINTS", ""), start)
                longest = max(passes, key=lambda p: p[1] - p[0], default=None)
                if settled_now(samples, now, 0, longest[0] if longest else 0):
                    settled = samples[-1]
                    break
        finally:
            proc.kill()
            proc.wait()
            shutil.rmtree(env["HOME"], ignore_errors=True)
        if not samples:
            return None
        end = settled or samples[-1]
        peak = peaks(samples, longest[0] if longest else 0)
        return {"settled_MiB": end[1], "settled_private_MiB": end[2], "settled_dirty_MiB": end[5],
                "cpu_s": end[3], "settled": settled is not None, "paint_start_s": longest[0] if longest else None,
                "peak_MiB": peak[0], "peak_private_MiB": peak[1], "peak_dirty_MiB": peak[2]}

    def calibrate(self, folder, size, seconds):
        """Finds the screen or window size that gives the drawing surface `size` (the surface at a
        first guess, then the guess moved by what was missing, at most ROUNDS rounds) and returns
        the display to measure on, with the surface found there; (None, the last surface found)
        when no round gives that size."""
        path = os.path.join(folder, "nearly-empty.dxf")
        write_file(path, nearly_empty)
        screen = (size[0] + 700, size[1] + 300)
        self.window = (size[0] + 300, size[1] + 200)
        for round in range(ROUNDS):
            display = Display(screen, folder)
            self.surface = None
            run = self.run(display, folder, path, "nearly-empty", seconds, stable_picture=1.0)
            if not run.inside:
                display.close()
                return None, None
            found = drawing_surface(run.image, run.inside[2], run.inside[3])
            missing = (size[0] - found[2], size[1] - found[3])
            if missing == (0, 0):
                self.surface = found
                return display, found
            if round == ROUNDS - 1:
                # A surface far from the one asked for is another picture than the drawing's (a
                # window left up over it): what it would measure is not what the user sees.
                display.close()
                return None, found
            display.close()
            if self.fills_screen:
                screen = (screen[0] + missing[0], screen[1] + missing[1])
            else:
                self.window = (self.window[0] + missing[0], self.window[1] + missing[1])
                screen = (max(screen[0], self.window[0] + 100), max(screen[1], self.window[1] + 100))


def write_picture(path, image, width, height):
    """The window's picture as a PPM file (the frame buffer holds blue, green, red, unused)."""
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = image[2::4], image[1::4], image[0::4]
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(rgb)


def summary(run, entities):
    samples = run.samples
    if not samples or run.inside is None:
        return None
    end = run.settled or samples[-1]
    final = samples[-1][4]
    painted = next((s for s in samples if s[4] == final), end)
    # Where the surface showed its last picture from the first look on, the paint came earlier.
    early = painted is next(s for s in samples if s[4] is not None)
    # The figures at the paint's start: its resident memory as the probe read it, the rest from
    # the last reading before it.
    paint = first_paint(samples, run.passes)
    started = painted[0] if paint is None else paint[0]
    before = [s for s in samples if s[0] <= started] or samples[:1]
    at_start = (started, paint[2] if paint else painted[1], before[-1][2], before[-1][3])
    peak = peaks(samples, started)
    return {
        "shown_s": run.shown,
        "paint_start_s": at_start[0],
        "paint_start_probed": paint is not None,
        "paint_s": painted[0],
        "paint_seen": not early,
        "paint_start_MiB": at_start[1],
        "paint_MiB": painted[1],
        "paint_private_MiB": painted[2],
        "cpu_to_paint_start_s": at_start[3],
        "settled_MiB": end[1],
        "settled_private_MiB": end[2],
        "settled_dirty_MiB": end[5],
        "settled": run.settled is not None,
        "read_after_paint_s": samples[-1][0] - at_start[0],
        "peak_MiB": peak[0],
        "peak_private_MiB": peak[1],
        "peak_dirty_MiB": peak[2],
        "grown_MiB": end[1] - at_start[1],
        "grown_B_per_entity": (end[1] - at_start[1]) * 1024 * 1024 / entities,
        "idle_cpu_s": end[3] - at_start[3],
    }


def print_rows(keys, rows):
    """The table of the readings on the X server."""
    print("%-11s %-9s %7s %7s %9s %9s %8s %7s %7s %6s %7s %8s %7s %7s %7s %7s" % (
        "file", "program", "start s", "paint s", "start MiB", "settled", "private", "dirty", "peak", "/settl",
        "grown", "B/entity", "idle s", "vs peer", "private", "dirty"))
    peers = {k: r for k, n, r in rows if r and n == "librecad"}
    for key in keys:
        for k, name, r in rows:
            if k != key:
                continue
            if not r:
                print("%-11s %-9s %s" % (key, name, "no window shown"))
                continue
            other = peers.get(key) if name != "librecad" else None
            ratios = ["%.2f" % (r[m] / other[m]) if other else ""
                      for m in ("settled_MiB", "settled_private_MiB", "settled_dirty_MiB")]
            print("%-11s %-9s %s%6.2f %s%6.2f %9.1f %9.1f%s %8.1f %7.1f %7.1f %6.2f %7.1f %8.1f %7.2f %7s %7s %7s" % (
                key, name, " " if r["paint_start_probed"] else "~", r["paint_start_s"],
                " " if r["paint_seen"] else "<", r["paint_s"], r["paint_start_MiB"], r["settled_MiB"],
                "" if r["settled"] else "*", r["settled_private_MiB"], r["settled_dirty_MiB"], r["peak_MiB"],
                r["peak_MiB"] / r["settled_MiB"], r["grown_MiB"], r["grown_B_per_entity"], r["idle_cpu_s"],
                *ratios))
    print("(start and paint: the first whole picture's paint started and was seen, seconds from the start;"
          " ~ no probe of the paint: its end stands for its start; < shown from the first look at the window"
          " on: earlier; start MiB: resident at the paint's start; settled, private (clean and dirty) and"
          " dirty: MiB once memory settles, * not settled within --seconds: the last figure; peak: the highest"
          " resident MiB from the paint's start on, and its ratio to the settled figure; grown and idle: from"
          " the paint's start to the end; the ratios: to LibreCAD's)")


def release_program():
    build = os.path.join(ROOT, "build", "release")
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DVK_BUILD_TESTS=OFF", "-DVK_BUILD_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "vorkanda"], check=True)
    return os.path.join(build, "src", "vorkanda")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", action="append",
                        help="[NAME=]PATH, the program to start (default: the release build of ./run.sh); several"
                             " take turns, each with its own name, in one run")
    parser.add_argument("--files", default="plain120k,plain600k,circles10k,random120k,mixed120k,e120k")
    parser.add_argument("--size", default="1600x1000", help="the drawing surfaces' size")
    parser.add_argument("--seconds", type=float, default=60, help="longest reading of one run")
    parser.add_argument("--no-peer", action="store_true", help="leave LibreCAD out")
    parser.add_argument("--pictures", help="a folder to keep each window's last picture in (PPM)")
    parser.add_argument("--platforms", default="xcb,offscreen",
                        help="xcb: on the X server; offscreen: settled memory on the offscreen platform too")
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xdpyinfo", "xwininfo"):
        if not shutil.which(tool):
            sys.exit("%s is missing: run tools/install-deps.sh peer" % tool)
    keys = args.files.split(",")
    platforms = args.platforms.split(",")
    for key in keys:
        if key not in FILES:
            sys.exit("no file %s: choose among %s" % (key, ", ".join(FILES)))
    size = tuple(int(v) for v in args.size.split("x"))
    named = [p.split("=", 1) if "=" in p else ["vorkanda", p] for p in args.program or [release_program()]]
    if len({n for n, _ in named}) < len(named) or "librecad" in (n for n, _ in named):
        sys.exit("give each --program a name of its own (NAME=PATH), none of them librecad")
    peer = None if args.no_peer else shutil.which("librecad")
    if not args.no_peer and not peer:
        print("LibreCAD is not installed (tools/install-deps.sh peer): not measured")

    # The program fills the screen with its window and shows the drawing in a window of its own
    # beside its palettes; LibreCAD names its window after the file.
    folder = tempfile.mkdtemp(prefix="measure-running-")
    probe = build_paint_probe(folder)
    if not probe:
        print("the paint probe could not be built (no cc): the first paint's end stands for its start")
    answer = build_answer_probe(folder) if "offscreen" in platforms else None
    programs = [Program(name, [path], True, "^Vorkanda$", True, probe) for name, path in named]
    for p in programs:
        p.answer = answer
    if peer:
        programs.append(Program("librecad", [peer], False, None, False, probe))
    try:
        paths = {}
        for key in keys:
            paths[key] = os.path.join(folder, key + ".dxf")
            write_file(paths[key], FILES[key][0])
        rows = []
        offscreen = []
        failed = False
        for p in programs:
            display, surface = p.calibrate(folder, size, args.seconds)
            if display is None:
                print(p.name, "no window shown" if surface is None else
                      "no drawing surface of %dx%d found (%dx%d after %d rounds): not measured" % (
                          size[0], size[1], surface[2], surface[3], ROUNDS), flush=True)
                failed = True
                continue
            print("%s: drawing surface %dx%d at %d,%d of its window, screen %dx%d%s" % (
                p.name, surface[2], surface[3], surface[0], surface[1], display.screen[0], display.screen[1],
                "" if p.fills_screen else ", window %dx%d" % p.window), flush=True)
            try:
                for key in keys if "xcb" in platforms else []:
                    run = p.run(display, folder, paths[key], key, args.seconds)
                    result = summary(run, FILES[key][1])
                    if args.pictures and run.inside:
                        os.makedirs(args.pictures, exist_ok=True)
                        write_picture(os.path.join(args.pictures, "%s-%s.ppm" % (key, p.name)), run.image,
                                      run.inside[2], run.inside[3])
                        x, y, w, h = run.surface
                        stride = run.inside[2] * 4
                        surface = b"".join(run.image[r * stride + x * 4:r * stride + (x + w) * 4]
                                           for r in range(y, y + h))
                        write_picture(os.path.join(args.pictures, "%s-%s-surface.ppm" % (key, p.name)), surface,
                                      w, h)
                    rows.append((key, p.name, result))
                    print(key, p.name, result if result else "no window shown", flush=True)
                for key in keys if "offscreen" in platforms else []:
                    if p.dialog and not p.answer:
                        print(key, p.name, "offscreen: not measured, no answer probe to its DXF options window"
                              " (c++ and Qt 6's headers build it)", flush=True)
                        continue
                    result = p.run_offscreen(folder, paths[key], args.seconds)
                    offscreen.append((key, p.name, result))
                    print(key, p.name, "offscreen", result, flush=True)
            finally:
                display.close()
        print()
        if rows:
            print_rows(keys, rows)
        if offscreen:
            print()
            print("offscreen platform (the DXF file, the program's options window answered by the answer probe):")
            print("%-11s %-9s %9s %8s %7s %7s %6s %7s %7s %7s %7s" % (
                "file", "program", "settled", "private", "dirty", "peak", "/settl", "cpu s", "vs peer", "private",
                "dirty"))
            peers = {k: r for k, n, r in offscreen if r and n == "librecad"}
            for key in keys:
                for k, name, r in offscreen:
                    if k != key or not r:
                        continue
                    other = peers.get(key) if name != "librecad" else None
                    ratios = ["%.2f" % (r[m] / other[m]) if other else ""
                              for m in ("settled_MiB", "settled_private_MiB", "settled_dirty_MiB")]
                    print("%-11s %-9s %9.1f%s %8.1f %7.1f %7.1f %6.2f %7.2f %7s %7s %7s" % (
                        key, name, r["settled_MiB"], "" if r["settled"] else "*", r["settled_private_MiB"],
                        r["settled_dirty_MiB"], r["peak_MiB"], r["peak_MiB"] / r["settled_MiB"], r["cpu_s"],
                        *ratios))
        results = {(k, n): r for k, n, r in rows if r}
        for name in [p.name for p in programs]:
            small, large = results.get(("plain120k", name)), results.get(("plain600k", name))
            if small and large:
                extra = FILES["plain600k"][1] - FILES["plain120k"][1]
                print("%s: growth after the first paint beyond that of plain120k, plain120k to plain600k: %.1f B"
                      " an entity" % (name, (large["grown_MiB"] - small["grown_MiB"]) * 1024 * 1024 / extra))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
