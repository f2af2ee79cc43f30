#!/usr/bin/env bash
# Runs every fuzz_* program in BUILD_DIR for FUZZ_SECONDS each (default 30), starting from its seed
# corpus in fuzz/corpus/<name>/; new inputs go to a scratch folder, so the repository stays as it is.
# A crash leaves its input in BUILD_DIR/fuzz-findings/ and fails the run.
set -euo pipefail
build="${1:-build-fuzz}"
seconds="${FUZZ_SECONDS:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
findings="$build/fuzz-findings"
mkdir -p "$findings"
status=0
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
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
