#!/usr/bin/env python3
"""Takes the screens a new user meets, at each screen size asked for, from the release program.

The program is started as a user starts it (./run.sh, which builds the release program) on a virtual X server
with the openbox window manager, each screen in a new empty home folder of its own; xdotool types
the keys and makes the clicks, and `import -window root` takes the picture of the whole screen.
Every step waits for the window it needs by its title; a window that does not come within the
timeout stops that screen with a sentence naming what was awaited (the other screens go on), and
the script ends with status 1 if any screen failed.

  tools/take-screens.py OUT [--sizes 1024x768,1600x1000] [--only NAME,NAME] [--program PATH]
                             [--timeout SECONDS] [--display :NNN]

writes OUT/<width>x<height>/<screen>.png for each screen (some screens write a second picture,
named after the first with what it shows).
Needs Xvfb, openbox, xdotool, wmctrl, xprop, xwd, ImageMagick's import and poppler's pdftoppm.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PEER_DXF = os.path.join(ROOT, "tests", "data", "dxf", "peer.dxf")
TOOLS = ("Xvfb", "openbox", "xdotool", "wmctrl", "xprop", "xwd", "xdpyinfo", "import", "pdftoppm")


class Failed(Exception):
    """A step that did not come: the sentence says what was awaited."""


class Screen:
    """One virtual X server with openbox, and the program started on it in a home of its own."""

    def __init__(self, size, display, work, timeout):
        self.size, self.timeout = size, timeout
        self.home = tempfile.mkdtemp(prefix="home-", dir=work)
        self.env = dict(os.environ, DISPLAY=display, HOME=self.home, QT_QPA_PLATFORM="xcb",
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="run-", dir=work), LANG="C.UTF-8")
        self.env.pop("SESSION_MANAGER", None)
        self.manager = self.program = self.server = None
        if self.run(["xdpyinfo"]).returncode == 0:
            raise Failed("the display %s is in use: choose another with --display" % display)
        self.server = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % size, "-nolisten", "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.until(self.server_ready, "the X server %s" % display)
            self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            # openbox owns the screen once it has set its supporting window on the root.
            self.until(lambda: b"_NET_SUPPORTING_WM_CHECK" in self.run(["xprop", "-root"]).stdout,
                       "openbox on the X server")
        except Failed:
            self.close()
            raise

    def server_ready(self):
        if self.server.poll() is not None:
            raise Failed("Xvfb could not start on %s (is that display in use? choose another with --display)"
                         % self.env["DISPLAY"])
        return self.run(["xdpyinfo"]).returncode == 0

    def run(self, args):
        return subprocess.run(args, env=self.env, capture_output=True)

    def until(self, test, what, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            value = test()
            if value:
                return value
            if self.program is not None and self.program.poll() is not None:
                raise Failed("the program ended (status %d) while waiting for %s" % (self.program.returncode, what))
            if time.monotonic() > deadline:
                raise Failed("%s did not come within %g s" % (what, timeout or self.timeout))
            time.sleep(0.1)

    def start(self, program, files=()):
        # Its output goes beside the home, where no file window of the program lists it.
        with open(self.home + ".log", "w") as log:
            self.program = subprocess.Popen([program, *files], env=self.env, cwd=self.home, stdout=log,
                                            stderr=subprocess.STDOUT)

    def windows(self, title):
        """The windows on screen whose title matches the regular expression, oldest first: the
        window manager's list (xdotool's search misses the windows whose WM_NAME is empty beside
        their _NET_WM_NAME, as the program's message boxes are)."""
        out = self.run(["wmctrl", "-l"]).stdout.decode(errors="replace")
        found = []
        for line in out.splitlines():
            parts = line.split(None, 3)
            if len(parts) >= 3 and re.search(title, parts[3] if len(parts) == 4 else ""):
                found.append(str(int(parts[0], 16)))
        return found

    def window(self, title, what=None):
        """The newest visible window whose title matches, once it is there and mapped."""
        found = self.until(lambda: self.windows(title), what or "a window titled %r" % title)
        return found[-1]

    def gone(self, title, what=None):
        self.until(lambda: not self.windows(title), what or "the window titled %r to close" % title)

    def title(self, window):
        return self.run(["xprop", "-id", window, "_NET_WM_NAME"]).stdout.decode().partition("= ")[2].strip().strip('"')

    def focused(self):
        return self.run(["xdotool", "getwindowfocus", "-f"]).stdout.decode().strip()

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", window])
        self.until(lambda: self.focused() == window or self.is_active(window),
                   "the keyboard focus on %r" % self.title(window))

    def is_active(self, window):
        # The window manager's active window, where the focus is on a child of the window.
        return self.run(["xdotool", "getactivewindow"]).stdout.decode().strip() == window

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "60", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "60", text])

    def click(self, window, x, y, button="1"):
        self.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", button])

    def geometry(self, window):
        out = self.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout.decode()
        values = dict(line.split("=") for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def settle(self):
        """Waits until the screen's picture stays the same for half a second: what was asked for
        is drawn."""
        last, since = None, time.monotonic()
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            picture = self.run(["xwd", "-root", "-silent"]).stdout
            if picture != last:
                last, since = picture, time.monotonic()
            elif time.monotonic() - since >= 0.5:
                return
            time.sleep(0.1)

    def picture(self, path):
        # The pointer parked in the screen's corner, where it covers nothing.
        self.run(["xdotool", "mousemove", str(self.size[0] - 1), str(self.size[1] - 1)])
        self.settle()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        result = self.run(["import", "-window", "root", path])
        if result.returncode != 0:
            raise Failed("import could not take %s: %s" % (path, result.stderr.decode().strip()))
        print("  wrote", path)

    def close(self):
        for p in (self.program, self.manager, self.server):
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


# ---- The steps shared by the screens

def start_drawing(s, program, files=()):
    """Starts the program and waits for its frame and its palettes, the frame in front."""
    s.start(program, files)
    frame = s.window("^Vorkanda$", "the program's frame")
    s.window("^Snap$", "the snap palette (the palettes come once the drawing is there)")
    s.settle()
    s.activate(frame)
    return frame


def command_line(s, *lines):
    """Opens the command line with Alt+C, types each line and Return, and closes it again."""
    s.key("alt+c")
    s.window("^Command line$", "the command line window (Alt+C)")
    s.settle()
    for line in lines:
        s.type(line)
        s.key("Return")
    s.key("alt+c")
    s.gone("^Command line$", "the command line window to close (Alt+C)")


def message_box(s, before):
    """The new box titled "Vorkanda" (the frame's own title), one not among `before`."""
    return s.until(lambda: [w for w in s.windows("^Vorkanda$") if w not in before], "a message box")[-1]


def menu_save_as(s, frame, row):
    """File > Save as > the submenu's row (0 Vorkanda file, 3 DXF file), by the keyboard."""
    s.activate(frame)
    s.key("alt+f")
    # The menu opens on its first item, New; Save as is the sixth.
    s.key(*["Down"] * 5, "Right", *["Down"] * row, "Return")


def file_dialog(s, title, path):
    dialog = s.window(title, "the file window %r" % title)
    s.activate(dialog)
    s.key("ctrl+a")
    s.type(path)
    s.key("Return")
    s.gone(title, "the file window %r to close" % title)


def answer_dxf_options(s, scale=None, meters=False):
    """Answers the DXF options window with OK, the scale and the unit set first where given."""
    options = s.window("^Options DWG-DXF$", "the DXF options window")
    s.activate(options)
    s.settle()
    if scale is not None:
        s.key("ctrl+a")
        s.type(str(scale))
    if meters:
        # The unit's list, meters first.
        s.click(options, 190, 123)
        s.key("Home", "Return")
        s.settle()
    s.key("Return")
    s.gone("^Options DWG-DXF$", "the DXF options window to close")


# ---- The screens

def command_line_second_opening(s, program, out):
    start_drawing(s, program)
    command_line(s, "Goto 2 9", "DLine 4 0")
    s.key("alt+c")
    s.window("^Command line$", "the command line window opened a second time (Alt+C)")
    s.settle()
    s.type("Goto 2 9")
    s.picture(out + "-typed.png")
    s.key("Return")
    s.picture(out + ".png")


def print_past_the_page(s, program, out):
    frame = start_drawing(s, program)
    # A new drawing is at 1:50 on an A4 page 10.5 m wide: one shape inside, one at 9 to 12 m.
    command_line(s, "Rect 1 1 5 3", "Rect 9 2 3 1")
    # Escape in the print's Page Setup ends the print: the picture shows what is left on screen.
    s.key("ctrl+p")
    setup = s.window("^Page Setup$", "the print's Page Setup (Ctrl+P)")
    s.activate(setup)
    s.key("Escape")
    s.gone("^Page Setup$", "the Page Setup to close on Escape")
    s.settle()
    left = [s.title(w) for w in s.windows("^(Print|Drawing size.*)$")]
    if left:
        print("  after Escape in Page Setup, still on screen:", ", ".join(left))
    s.picture(out + "-page-setup-escape.png")
    s.activate(frame)
    for title in ("^Print$", "^Drawing size"):
        for window in s.windows(title):
            s.activate(window)
            s.key("Escape")
            s.gone(title)
    s.key("ctrl+p")
    setup = s.window("^Page Setup$", "the print's Page Setup (Ctrl+P)")
    s.activate(setup)
    s.key("Return")
    size = s.window("^Drawing size", "the drawing size window after Page Setup")
    s.activate(size)
    s.key("Return")
    dialog = s.window("^Print$", "the Print window")
    s.activate(dialog)
    s.settle()
    s.picture(out + "-print-window.png")
    before = s.windows("^Vorkanda$")
    s.key("Return")
    box = message_box(s, before)
    s.picture(out + ".png")
    # Print As It Is, the box's first button, writes the proposed file; its page is shown too.
    s.activate(box)
    s.key("Return")
    pdf = os.path.join(s.home, "Untitled.pdf")
    documents = os.path.join(s.home, "Documents", "Untitled.pdf")
    printed = s.until(lambda: next((p for p in (pdf, documents) if os.path.exists(p) and os.path.getsize(p) > 0),
                                   None), "the printed file Untitled.pdf")
    s.settle()
    page = out + "-page"
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", printed, page], check=True)
    print("  wrote", page + ".png")


def save_as_after_a_symbol(s, program, out):
    frame = start_drawing(s, program)
    command_line(s, "Rect 1 1 1 2")
    s.key("ctrl+a", "ctrl+c", "alt+b")
    library = s.window("^Vorkanda Library$", "the library window (Alt+B)")
    s.settle()
    s.activate(library)
    # Its "+" at the foot of the libraries' tree.
    height = s.geometry(library)[3]
    s.click(library, 62, height - 11)
    s.until(lambda: len(s.windows("^Vorkanda Library$")) > 1, "the library's question after +")
    s.activate(s.windows("^Vorkanda Library$")[-1])
    s.key("Return")  # Create a new file
    name = s.window("^Name of new library$")
    s.activate(name)
    s.type("Doors")
    s.key("Return")
    symbol = s.window("^Symbol$", "the symbol's name window")
    s.activate(symbol)
    s.type("Door")
    s.key("Return")
    s.gone("^Symbol$")
    s.settle()
    s.activate(frame)
    s.key("ctrl+n")
    s.settle()
    s.key("ctrl+s")
    dialog = s.window("^Save As$", "the Save As window of the new drawing (Ctrl+S)")
    s.activate(dialog)
    s.settle()
    s.picture(out + ".png")


def missing_file(s, program, out):
    missing = os.path.join(s.home, "nonexistent", "file.vrkd")
    s.start(program, [missing])
    s.until(lambda: [w for w in s.windows("^Vorkanda$") if s.geometry(w)[2] < s.size[0] * 0.8],
            "the box that says the file cannot be opened")
    s.picture(out + ".png")


def dxf_with_a_dimension(s, program, out):
    shutil.copy(PEER_DXF, s.home)
    s.start(program, [os.path.join(s.home, "peer.dxf")])
    answer_dxf_options(s)
    frame = s.window("^Vorkanda$")
    s.window("^Snap$")
    s.settle()
    s.activate(frame)
    s.key("ctrl+l")
    s.until(lambda: any(s.geometry(w)[3] > 60 for w in s.windows("^Layers")), "the layers window (Ctrl+L)")
    s.picture(out + ".png")


def dxf_round_trip_at_1_to_50(s, program, out):
    frame = start_drawing(s, program)
    # A new drawing is at 1:50: a room, and a square in it hatched with the hatch window's first
    # hatch (Action > Hatches, Ctrl+Alt+H, on the square just made, which is selected).
    command_line(s, "Rect 1 1 6 4", "Oval 1.5 1.5 1.2 0.7", "Rect 4 1.5 2 2")
    s.activate(frame)
    s.key("ctrl+alt+h")
    hatches = s.window("^Hatches", "the hatch window (Action > Hatches, Ctrl+Alt+H)")
    s.activate(hatches)
    s.key("Return")
    s.gone("^Hatches")
    s.settle()
    s.picture(out + "-before.png")
    saved = os.path.join(s.home, "plan.dxf")
    menu_save_as(s, frame, 3)
    file_dialog(s, "^DXF file", saved)
    s.until(lambda: os.path.exists(saved), "the DXF file plan.dxf")
    s.settle()
    s.activate(frame)
    s.key("ctrl+o")
    file_dialog(s, "^Open", saved)
    answer_dxf_options(s)
    s.settle()
    s.picture(out + ".png")


def start_window(s, program, out):
    start_drawing(s, program)
    s.picture(out + ".png")


def new_twice(s, program, out):
    start_drawing(s, program)
    s.key("ctrl+n")
    s.settle()
    s.key("ctrl+n")
    s.settle()
    s.picture(out + ".png")


SCREENS = {
    "command-line-second-opening-keys-go-to-the-drawing": command_line_second_opening,
    "print-cuts-at-a-page-edge-the-screen-hides": print_past_the_page,
    "save-as-opens-in-the-library-folder": save_as_after_a_symbol,
    "missing-file-blames-authorizations": missing_file,
    "dxf-import-makes-defpoints-active": dxf_with_a_dimension,
    "dxf-round-trip-at-1-to-50-hatch-solid": dxf_round_trip_at_1_to_50,
    "start-window": start_window,
    "file-new-twice": new_twice,
}


def release_program():
    """./run.sh, which builds the release program (installing what is missing) and starts it:
    built here once with --version, which opens no window, so that no screen waits on the build."""
    run = os.path.join(ROOT, "run.sh")
    subprocess.run([run, "--version"], check=True)
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out", help="the folder the pictures go to, one folder per screen size")
    parser.add_argument("--sizes", default="1024x768,1600x1000")
    parser.add_argument("--only", help="the screens to take, by name (default: all)")
    parser.add_argument("--program", help="the program to start (default: ./run.sh, as a user starts it)")
    parser.add_argument("--timeout", type=float, default=60, help="longest wait for one window, in seconds")
    parser.add_argument("--display", default=":108", help="the X display to use (one no one else uses)")
    args = parser.parse_args()
    for tool in TOOLS:
        if not shutil.which(tool):
            sys.exit("%s is missing: apt-get install xvfb openbox xdotool wmctrl x11-utils "
                     "x11-apps imagemagick poppler-utils" % tool)
    names = args.only.split(",") if args.only else list(SCREENS)
    for name in names:
        if name not in SCREENS:
            sys.exit("no screen %s: choose among %s" % (name, ", ".join(SCREENS)))
    program = os.path.abspath(args.program) if args.program else release_program()
    failures = []
    with tempfile.TemporaryDirectory(prefix="take-screens-") as work:
        for size_text in args.sizes.split(","):
            size = tuple(int(v) for v in size_text.split("x"))
            for name in names:
                print("%s %s" % (size_text, name))
                out = os.path.join(args.out, size_text, name)
                try:
                    s = Screen(size, args.display, work, args.timeout)
                except Failed as failure:
                    sys.exit(str(failure))
                try:
                    SCREENS[name](s, program, out)
                except Failed as failure:
                    failures.append("%s %s: %s" % (size_text, name, failure))
                    print("  FAILED:", failure)
                    # What the screen showed then, and what the program said.
                    try:
                        s.picture(out + "-FAILED.png")
                    except Failed:
                        pass
                    if os.path.exists(s.home + ".log"):
                        shutil.copy(s.home + ".log", out + "-FAILED.log")
                finally:
                    s.close()
    if failures:
        print("\n".join(["Screens not taken:"] + failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
