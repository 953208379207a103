#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs them all through CTest on Qt's offscreen platform; then runs each test
# program shuffled, three times in all, so that a test that depends on what another one left
# behind fails here (tools/shuffled_runs.py: the long programs in shards over the processors).
# Each source that the change touched is also compiled alone (tools/compile_alone.py).
# Meanwhile, at a lower priority, it builds the fuzzing harnesses, whose smoke tests run once
# they are built, and the benchmarks, once, optimised and without sanitizers, which then run
# briefly. Every part runs even when one before it failed; the exit status tells whether all
# passed.
#
# The number of jobs is CMAKE_BUILD_PARALLEL_LEVEL for the builds and CTEST_PARALLEL_LEVEL for
# the runs when they are set (for a shared machine), else the number of processors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/install-deps.sh" test

build="$root/build/test"
bench="$root/build/bench"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
runs="${CTEST_PARALLEL_LEVEL:-$jobs}"
failed=0
started=$SECONDS
# The time since the start, for the log of each part.
took() { echo "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }
# The test and benchmark programs load one shared build of the core library. Its debugging
# information is the line tables, compressed: enough for the file and line of each frame of a
# failure's stack, in less than half the disk space of the full information. Both builds are
# unity builds, a few sources to a compiler's run.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON \
  -DVK_COMPACT_BUILD=ON -DVK_SHARED_CORE=ON -DVK_BUILD_TESTS=ON -DVK_BUILD_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON
cmake --build "$build" -j "$jobs"
echo "The build: done ($(took))"
# The sources that the change touched, each compiled alone as a build without the unity option
# compiles it (their syntax, in a plain configuration of build/plain): a source that compiles
# only beside the others of its batch fails here.
CMAKE_BUILD_PARALLEL_LEVEL="$jobs" "$root/tools/compile_alone.py" || failed=1
cmake -S "$root" -B "$bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_SANITIZE=OFF \
  -DVK_SHARED_CORE=ON -DVK_BUILD_TESTS=OFF -DVK_BUILD_BENCH=ON -DVK_BUILD_PROGRAM=OFF \
  -DCMAKE_UNITY_BUILD=ON >/dev/null

# The fuzzing harnesses (their own build of the core, with clang) and then the benchmarks build
# at a lower priority while the tests run, on half the jobs, which bounds the memory they take
# beside the tests. Once the tests are done, what is left of them goes on at the usual priority on
# every processor: at the lower one, on a machine that other work keeps busy, they would take
# longer than all the tests. Their outcome is in side-builds.done: 1 the harnesses did not build,
# 2 the benchmarks.
fuzzBuilt="$build/fuzz-build.status"
sideStopped="$build/side-builds.stopped"
sideDone="$build/side-builds.done"
rm -f "$fuzzBuilt" "$sideStopped" "$sideDone" "$build/fuzz-build.log" "$bench/build.log"
# $1 the niceness, $2 the jobs. A run stopped to go on at the usual priority leaves no outcome.
side_builds() {
  local status=0
  # (Without clang and its fuzzing runtime the configuration leaves the harnesses out.)
  if grep -q '^build vorkanda_fuzzers: phony' "$build/build.ninja"; then
    CMAKE_BUILD_PARALLEL_LEVEL="$2" nice -n "$1" \
      cmake --build "$build" --target vorkanda_fuzzers >>"$build/fuzz-build.log" 2>&1 || status=1
  fi
  if [[ "$1" != 0 && -e "$sideStopped" ]]; then return 0; fi
  echo "$status" >"$fuzzBuilt"
  nice -n "$1" cmake --build "$bench" -j "$2" >>"$bench/build.log" 2>&1 || status=$((status + 2))
  if [[ "$1" != 0 && -e "$sideStopped" ]]; then return 0; fi
  echo "$status" >"$sideDone"
}
# In a process group of its own, which can be stopped whole.
set -m
side_builds 10 $(((jobs + 1) / 2)) &
sideBuilds=$!
set +m
trap 'kill -TERM -- "-$sideBuilds" 2>/dev/null || true' EXIT

export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest -j "$runs" --output-on-failure --timeout 300 -LE fuzz) || failed=1
# What each test took there shares the shuffled runs out (before the fuzzers' tests write their own).
cp "$build/Testing/Temporary/LastTest.log" "$build/ctest-times.log" 2>/dev/null || true
echo "CTest: done ($(took))"

# The fuzzers' smoke tests run beside the shuffled runs, once the fuzzers are built.
(
  while [[ ! -e "$fuzzBuilt" && ! -e "$sideDone" ]]; do sleep 2; done
  [[ "$(cat "$fuzzBuilt" 2>/dev/null)" == 0 ]] || exit 0
  cd "$build" && ctest -j 4 --output-on-failure --timeout 400 -L fuzz >"$build/fuzz-tests.log" 2>&1
) &
fuzzTests=$!

"$root/tools/shuffled_runs.py" "$build" "$build/shuffled" "$runs" "$build/ctest-times.log" || failed=1
echo "The shuffled runs: done ($(took))"

if kill -0 "$sideBuilds" 2>/dev/null; then
  echo "The side builds go on at the usual priority ($(took))"
  touch "$sideStopped"
  kill -TERM -- "-$sideBuilds" 2>/dev/null || true
  wait "$sideBuilds" 2>/dev/null || true
  side_builds 0 "$jobs"
else
  wait "$sideBuilds" || true
fi
[[ -e "$sideDone" ]] || echo 3 >"$sideDone"
sideStatus=$(cat "$sideDone")
echo "The side builds: done ($(took))"
if (((sideStatus & 1) != 0)); then
  echo "FAILED: the fuzzing harnesses did not build (log: $build/fuzz-build.log)"
  grep -E 'error|FAILED' "$build/fuzz-build.log" | head -40 || true
  failed=1
fi
if wait "$fuzzTests"; then
  grep -E "tests passed" "$build/fuzz-tests.log" 2>/dev/null || true
elif (((sideStatus & 1) == 0)); then
  echo "FAILED: the fuzzing harnesses' smoke tests (log: $build/fuzz-tests.log)"
  grep -E -A3 'Failed|\*\*\*|Timeout' "$build/fuzz-tests.log" | head -60 || true
  failed=1
fi

# Each benchmark runs briefly, as a check that it still works.
if (((sideStatus & 2) == 0)); then
  (cd "$bench" && ctest -j "$runs" --output-on-failure --timeout 300) || failed=1
else
  echo "FAILED: the benchmarks did not build (log: $bench/build.log)"
  grep -E 'error|FAILED' "$bench/build.log" | head -40 || true
  failed=1
fi
echo "All: $(took)"
exit "$failed"
