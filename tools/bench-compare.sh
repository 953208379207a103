#!/usr/bin/env bash
# The benchmarks before and after a change, in one run: the merge base of BASE and HEAD and the
# working tree (committed or not) are built as release builds of the benchmarks, each in a folder
# of its own, and the benchmarks of the code the change reaches run on both, several runs at once,
# each run's base and change one right after the other, a row's passes only while its time is
# open, and then under an instruction count of the timed part of each row whose time does not
# clear it. Prints each row's ratio of processor time (the median of the passes, with their spread)
# and of instructions (change over base), and for a benchmark run in turn with its floor the ratio
# to that floor on each side, and names every row more than 5 % worse by instructions, or by
# processor time or by its ratio to its floor in the median and in every pass, timed again alone
# (exit status 2). The rows only the change has are timed once on it and listed as new.
#
#   tools/bench-compare.sh BASE [--all] [--filter REGEX] [--repeat N] [--min-time S]
#                               [--objects N] [--jobs N] [--timing-jobs N] [PROGRAM…]
#
#   BASE           a commit, branch or tag (usually main); its merge base with HEAD is built.
#   PROGRAM…       benchmark programs to run (e.g. Selection_bench); default: those the change
#                  reaches (see tools/bench_compare.py), all of them with --all.
#   --filter REGEX only the rows whose name matches (Google Benchmark's filter).
#   --repeat N     timing passes at most of each side, base and change in turn, alternating
#                  which goes first (default 3).
#   --min-time S   the time each row runs at least in a timing pass (Google Benchmark's own
#                  default when not given).
#   --objects N    the size of the generated drawings in the instruction counts (default
#                  20000, 0 for the full size); the timings use the full size.
#   --jobs N       processors for the builds and the instruction counts (default: all).
#   --timing-jobs N timing runs at once (default: half of --jobs).
#
# The builds are build/compare (the change) and build/compare-base/build/compare (the merge
# base, its sources put in build/compare-base): the two lie as far from their sources, so ccache
# serves the base from what any build of the same sources left, and the change from build/bench.
# The instructions are counted with callgrind (valgrind), from the start of the benchmark's loop
# to its end, leaving out what runs while its timer is paused: one row a process.
set -euo pipefail

root=$(git rev-parse --show-toplevel)
[[ $# -ge 1 && $1 != -* ]] || {
  sed -n '2,33p' "$0" | sed 's/^# \{0,1\}//'
  exit 1
}
base=$1
shift
jobs=$(nproc)
args=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --jobs=*) jobs=${1#--jobs=}; shift ;;
    *) args+=("$1"); shift ;;
  esac
done

merge_base=$(git -C "$root" merge-base "$base" HEAD)
base_src="$root/build/compare-base"
change_build="$root/build/compare"
base_build="$base_src/build/compare"

# The merge base's sources, written again only when it is another commit (its build folder stays).
if [[ "$(cat "$base_src/.commit" 2>/dev/null || true)" != "$merge_base" ]]; then
  mkdir -p "$base_src"
  find "$base_src" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
  # Extracted as new (tar -m), so that the build folder does not take them for older than its
  # outputs of another commit.
  git -C "$root" archive "$merge_base" | tar -x -m -C "$base_src"
  echo "$merge_base" >"$base_src/.commit"
fi

# The programs to run, chosen before the builds so that they make just those.
mapfile -t programs < <(python3 "$root/tools/bench_compare.py" --root "$root" --merge-base "$merge_base" \
  --choose ${args[@]+"${args[@]}"})
if [[ ${#programs[@]} -eq 0 ]]; then
  echo "no benchmark program to run"
  exit 0
fi

# Each side as its own test.sh builds its benchmarks: a unity build where it makes one (an
# older tree may have sources that clash in one). $3… the programs, those the side has.
configure_and_build() {
  local unity=OFF source=$1 build=$2
  shift 2
  local targets=()
  for program in "$@"; do
    [[ -e "$source/bench/$program.cpp" ]] && targets+=("$program")
  done
  grep -q CMAKE_UNITY_BUILD=ON "$source/test.sh" && unity=ON
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_SANITIZE=OFF \
    -DVK_SHARED_CORE=ON -DVK_BUILD_TESTS=OFF -DVK_BUILD_BENCH=ON -DVK_BUILD_PROGRAM=OFF \
    -DCMAKE_UNITY_BUILD=$unity >/dev/null
  [[ ${#targets[@]} -gt 0 ]] || return 0
  if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$build/compare-build.log" 2>&1; then
    echo "The build in $build failed (log: $build/compare-build.log):" >&2
    grep -E 'error|FAILED' "$build/compare-build.log" | head -20 >&2
    exit 1
  fi
}
echo "base: $(git -C "$root" log -1 --format='%h %s' "$merge_base" | cut -c1-100)"
echo "change: the working tree at $(git -C "$root" log -1 --format='%h' HEAD)," \
  "$(git -C "$root" rev-list --count "$merge_base"..HEAD) commits after the base$(git -C "$root" diff --quiet HEAD -- || echo ', with changes not committed')"
start=$SECONDS
configure_and_build "$base_src" "$base_build" "${programs[@]}"
configure_and_build "$root" "$change_build" "${programs[@]}"
echo "built ${#programs[@]} programs in $((SECONDS - start)) s"

exec python3 "$root/tools/bench_compare.py" --root "$root" --merge-base "$merge_base" \
  --base-build "$base_build" --change-build "$change_build" --jobs "$jobs" ${args[@]+"${args[@]}"}
