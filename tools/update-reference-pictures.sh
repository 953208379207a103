#!/usr/bin/env bash
# Writes the reference pictures of tests/data/pictures anew, after a wanted change of the
# rendering: builds the picture tests in the test build and runs them with
# VK_WRITE_REFERENCE_PICTURES=1, on the offscreen platform the tests always use.
# Usage: tools/update-reference-pictures.sh [build folder, build/test by default]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/test}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "$build is no configured build: run ./test.sh once, or configure it with -DVK_BUILD_TESTS=ON" >&2
  exit 2
fi
cmake --build "$build" --target pictures_tests
QT_QPA_PLATFORM=offscreen VK_WRITE_REFERENCE_PICTURES=1 "$build/tests/pictures_tests"
# A second run compares with what was just written: the pictures must come out the same twice.
QT_QPA_PLATFORM=offscreen "$build/tests/pictures_tests"
git -C "$root" status --short -- tests/data/pictures
