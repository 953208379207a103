#!/usr/bin/env python3
"""Compiles sources one by one, each alone, as a build without batches compiles them.

The unity builds compile a folder's sources in batches, where a source that forgets an include
still compiles through what the sources before it included; an IDE, a single file's rebuild or a
build without the unity option compiles it alone and stops there. This compiles each source
named (its syntax only: no code is made) with the options of a plain configuration, without
batches and without precompiled headers, so that it sees only what it includes itself. A header
stands for its own source (of the same name beside it), else it is compiled alone, with the
options of a source beside it.

    tools/compile_alone.py              # what the change touched since its merge base with main
    tools/compile_alone.py --all        # every source of src/, tests/, bench/ and tools/
    tools/compile_alone.py FILE...      # the files named

The change is what differs from the merge base with main (or origin/main), the uncommitted
changes included; on main itself, or where there is no such base, the last commit. The plain
configuration is made in build/plain when it has no compile commands yet. The number of
compilers run at once is --jobs, else CMAKE_BUILD_PARALLEL_LEVEL, else the number of processors.
Exits 1 when a file does not compile alone, naming it with the compiler's first errors.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "bench", "tools")
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
HEADER_SUFFIXES = (".h", ".hpp")
COMPILERS = ("c++", "g++", "gcc", "cc", "clang++", "clang")


def git(*arguments):
    result = subprocess.run(["git", "-C", str(ROOT), *arguments], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def touched_files():
    """The files of the change: since the merge base with main, or the last commit."""
    head = git("rev-parse", "HEAD")
    base = None
    for branch in ("main", "origin/main"):
        found = git("merge-base", "HEAD", branch)
        if found and found != head:
            base = found
            break
    if base is None:
        base = git("rev-parse", "--verify", "--quiet", "HEAD~1")
    names = set()
    if base:
        names.update((git("diff", "--name-only", "--diff-filter=d", base, "HEAD") or "").splitlines())
    # What is not committed yet belongs to the change too.
    names.update((git("diff", "--name-only", "--diff-filter=d", "HEAD") or "").splitlines())
    return sorted(ROOT / n for n in names if n)


def configure(build):
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                    "-DVK_BUILD_TESTS=ON", "-DVK_BUILD_BENCH=ON", "-DCMAKE_UNITY_BUILD=OFF",
                    "-DVK_PRECOMPILE_HEADERS=OFF", "-DVK_SANITIZE=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                   check=True, stdout=subprocess.DEVNULL)


def compile_commands(build):
    """Each source's compiler and options, without what makes an object or its dependency file."""
    commands = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        words = shlex.split(entry["command"])
        # The compiler itself, after the launchers (cmake -E env, ccache).
        start = next(i for i, w in enumerate(words) if os.path.basename(w) in COMPILERS)
        kept, skip = [], False
        for w in words[start:]:
            if skip:
                skip = False
            elif w in ("-o", "-MT", "-MF", "-MQ"):
                skip = True
            elif w not in ("-c", "-MD", "-MMD", entry["file"]):
                kept.append(w)
        commands[Path(entry["file"]).resolve()] = (kept, entry["directory"])
    return commands


def stand_ins(path):
    """A header's own source, which includes it, where it has one: compiling that compiles the
    header in the place it is used. Else the file itself."""
    if path.suffix in HEADER_SUFFIXES:
        for suffix in SOURCE_SUFFIXES:
            own = path.with_suffix(suffix)
            if own.is_file():
                return own
    return path


def command_for_header(header, commands):
    """The options of a source that includes the header, else of one beside it or in the
    nearest folder above it (a header of tests/support takes those of a test program)."""
    include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
    for source in sorted(commands):
        if not source.is_relative_to(ROOT) or source.parent.name.endswith("_autogen"):
            continue
        try:
            names = include.findall(source.read_text(errors="replace"))
        except OSError:
            continue
        if any(header.as_posix().endswith("/" + name) for name in names):
            return commands[source]
    folder = header.parent
    while folder != ROOT.parent:
        beside = sorted(f for f in commands if f.parent == folder)
        if beside:
            return commands[beside[0]]
        folder = folder.parent
    return None


def check(path, commands):
    """None when the file compiles alone, else the compiler's first errors."""
    if path.suffix in SOURCE_SUFFIXES:
        found = commands.get(path)
        if found is None:
            return None  # not built in this configuration (the fuzzing harnesses' clang build)
        words, folder = found
        words = words + ["-fsyntax-only", str(path)]
        stdin = None
    else:
        found = command_for_header(path, commands)
        if found is None:
            return None
        words, folder = found
        # The header as the first thing of an empty source.
        words = words + ["-fsyntax-only", "-include", str(path), "-x", "c++", "-"]
        stdin = ""
    result = subprocess.run(["nice", "-n", "5", *words], cwd=folder, input=stdin if stdin is not None else None,
                            stdin=subprocess.DEVNULL if stdin is None else None, capture_output=True, text=True)
    if result.returncode == 0:
        return None
    errors = [line for line in result.stderr.splitlines() if "error" in line or "required from" in line]
    return "\n".join((errors or result.stderr.splitlines())[:12])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="*", type=Path)
    parser.add_argument("--all", action="store_true", help="every source and header of the folders")
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "plain")
    parser.add_argument("--jobs", type=int,
                        default=int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count() or 1))
    args = parser.parse_args()

    if args.all:
        files = sorted(f for d in FOLDERS for f in (ROOT / d).rglob("*")
                       if f.suffix in SOURCE_SUFFIXES + HEADER_SUFFIXES)
    elif args.files:
        files = [f.resolve() for f in args.files]
    else:
        files = touched_files()
    files = list(dict.fromkeys(stand_ins(f) for f in files if f.suffix in SOURCE_SUFFIXES + HEADER_SUFFIXES
                               and f.is_file() and any(f.is_relative_to(ROOT / d) for d in FOLDERS)))
    if not files:
        print("compile alone: no source touched")
        return 0
    if not (args.build / "compile_commands.json").exists():
        configure(args.build)
    commands = compile_commands(args.build)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for path, errors in zip(files, pool.map(lambda f: check(f, commands), files)):
            if errors is not None:
                failed += 1
                print(f"FAILED: {path.relative_to(ROOT)} does not compile alone:\n{errors}\n", flush=True)
    print(f"compile alone: {len(files) - failed} of {len(files)} files compile alone")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
