#!/usr/bin/env bash
# Runs one fuzz target for a number of inputs:
#   fuzz/run-target.sh BUILD_DIR TARGET RUNS [more libFuzzer options]
# Inputs that reach new code go to BUILD_DIR/fuzz-corpus/TARGET; the seeds and the regression
# inputs are read, never written. An input that fails is written to
# BUILD_DIR/fuzz-artifacts/TARGET/ and ends the run with a non-zero status.
set -euo pipefail
build=$1 target=$2 runs=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
corpus=$build/fuzz-corpus/$target
artifacts=$build/fuzz-artifacts/$target
mkdir -p "$corpus" "$artifacts"

options=(-runs="$runs" -timeout=2 -rss_limit_mb=2048 -malloc_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$artifacts/")
case $target in
  # The game writes every error it reports to standard error, thousands a second here;
  # libFuzzer's own output and the sanitizers' reports still show.
  replay) options+=(-close_fd_mask=2) ;;
  # These keep one game across inputs, and every input adds to what it records (its error
  # log, its media commands), so libFuzzer would take each for a leak and scan the whole heap
  # after it. LeakSanitizer checks the whole campaign at its end instead.
  level | slot) options+=(-close_fd_mask=2 -detect_leaks=0) ;;
esac

inputs=("$corpus" "$here/seeds/$target")
[[ -d $here/regressions/$target ]] && inputs+=("$here/regressions/$target")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=suppressions=$here/../scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The files each input is written to, in memory where the system offers it.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
exec "$build/fuzz/fuzz_$target" "${options[@]}" "$@" "${inputs[@]}"
