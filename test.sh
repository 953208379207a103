#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (installing what is
# missing) and runs them all through CTest on Qt's offscreen platform; then runs each test
# program whole, shuffled three times, all programs at once, so that a test that depends on what
# another one left behind fails here. Meanwhile it builds the benchmarks, once, optimised and
# without sanitizers, and then runs each briefly.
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
# The test and benchmark programs load one shared build of the core library. Its debugging
# information is the line tables, compressed: enough for the file and line of each frame of a
# failure's stack, in less than half the disk space of the full information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON \
  -DVK_COMPACT_BUILD=ON -DVK_SHARED_CORE=ON -DVK_BUILD_TESTS=ON -DVK_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
(cd "$build" && ctest -j "$runs" --output-on-failure --timeout 300)

# The benchmarks build at a lower priority while the test programs run whole and shuffled, which
# keeps only a few processors busy.
cmake -S "$root" -B "$bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_SANITIZE=OFF \
  -DVK_SHARED_CORE=ON -DVK_BUILD_TESTS=OFF -DVK_BUILD_BENCH=ON -DVK_BUILD_PROGRAM=OFF >/dev/null
nice -n 10 cmake --build "$bench" -j "$jobs" >"$bench/build.log" 2>&1 &
benchBuild=$!

logs="$build/shuffled"
rm -rf "$logs" && mkdir -p "$logs"
pids=()
programs=()
# The end-to-end program, by far the longest, makes its three shuffled passes in three processes
# at once, each with its own order; every other program makes them one after the other.
for program in "$build"/tests/*_tests; do
  [[ -x "$program" ]] || continue
  name="$(basename "$program")"
  if [[ "$name" == e2e_tests ]]; then
    for pass in 1 2 3; do
      seed=$((RANDOM + 1))
      echo "Shuffled with --gtest_random_seed=$seed" >"$logs/$name.$pass.log"
      timeout 2400 "$program" --gtest_shuffle --gtest_random_seed=$seed --gtest_brief=1 \
        >>"$logs/$name.$pass.log" 2>&1 &
      pids+=("$!")
      programs+=("$name.$pass")
    done
  else
    seed=$((RANDOM + 1))
    echo "Shuffled with --gtest_random_seed=$seed (and the next seeds for the repeats)" >"$logs/$name.log"
    timeout 2400 "$program" --gtest_shuffle --gtest_random_seed=$seed --gtest_repeat=3 --gtest_brief=1 \
      >>"$logs/$name.log" 2>&1 &
    pids+=("$!")
    programs+=("$name")
  fi
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "FAILED when run whole and shuffled: ${programs[$i]} (log: $logs/${programs[$i]}.log)"
    grep -E -A3 '^\[  FAILED  \]|Failure|Shuffled with' "$logs/${programs[$i]}.log" | head -60 || true
    failed=1
  fi
done
if [[ $failed -eq 0 ]]; then
  echo "Every test program passed run whole and shuffled three times."
fi

# Each benchmark runs briefly, as a check that it still works.
if wait "$benchBuild"; then
  (cd "$bench" && ctest -j "$runs" --output-on-failure --timeout 300) || failed=1
else
  echo "FAILED: the benchmarks did not build (log: $bench/build.log)"
  grep -E 'error|FAILED' "$bench/build.log" | head -40 || true
  failed=1
fi
exit "$failed"
