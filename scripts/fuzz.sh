#!/usr/bin/env bash
# Short run of every libFuzzer target (built with the fuzz preset).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
shopt -s nullglob
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  # A crash, leak or slow input is written beside the log, not into the work tree.
  "$target" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="build/fuzz/$name-" "$corpus" \
    2>"build/fuzz/$name.log" \
    || { tail -40 "build/fuzz/$name.log"; exit 1; }
done
