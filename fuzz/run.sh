#!/usr/bin/env bash
# Runs every fuzz_* program in BUILD_DIR from its seed corpus in fuzz/corpus/<name>/; new inputs go
# to a scratch folder, so the repository stays as it is. Each runs FUZZ_SECONDS (default 30), and
# all together at most FUZZ_BUDGET_SECONDS (default 900, a sixth of CI's 90 minutes): with many
# harnesses each gets its share of the budget, never less than 10 s.
# A crash leaves its input in BUILD_DIR/fuzz-findings/ and fails the run.
set -euo pipefail
build="${1:-build-fuzz}"
seconds="${FUZZ_SECONDS:-30}"
budget="${FUZZ_BUDGET_SECONDS:-900}"
here="$(cd "$(dirname "$0")" && pwd)"
findings="$build/fuzz-findings"
mkdir -p "$findings"
programs=()
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] && programs+=("$program")
done
[ "${#programs[@]}" -gt 0 ] || { echo "fuzz: no fuzz_* programs in $build/fuzz"; exit 1; }
share=$(( budget / ${#programs[@]} ))
[ "$share" -lt "$seconds" ] && seconds=$share
[ "$seconds" -lt 10 ] && seconds=10
status=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  name="${name#fuzz_}"
  scratch="$(mktemp -d)"
  seeds=()
  [ -d "$here/corpus/$name" ] && seeds=("$here/corpus/$name")
  echo "fuzz: $name for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$program" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "$scratch" "${seeds[@]}" > "$findings/$name.log" 2>&1; then
    echo "fuzz: $name FAILED (see $findings/$name.log)"
    tail -40 "$findings/$name.log"
    status=1
  fi
  rm -rf "$scratch"
done
exit $status
