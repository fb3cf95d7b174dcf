#!/usr/bin/env bash
# The player sweep: headless games in which human airlines act at random, each
# played twice from one script, once with the rules' caches and once without
# (VELANTRIX_NO_CACHES=1, the rules working from the records alone). The saved
# games and the shots of both plays must be the same byte for byte.
#
#   bash scripts/player-sweep.sh            # GAMES=200 games from seed FIRST=1
#   GAMES=1000 FIRST=5000 MONTHS=60 bash scripts/player-sweep.sh
#
# JOBS (default: one per processor) games run at once. A failing game's script
# is kept as build/player-sweep/failed/seed-N.txt, and the first difference is
# named (file, byte, field of the saved game). The last line reads
# "N passed, N failed"; the exit status is 1 when a game failed.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${GAMES:-200}
first=${FIRST:-1}
months=${MONTHS:-48}
jobs=${JOBS:-$(nproc)}
build=build/release

cmake --preset release >/dev/null
cmake --build --preset release --target velantrix velantrix-assets velantrix-player-script >/dev/null

work=$build/player-sweep
rm -rf "$work"
mkdir -p "$work/runs" "$work/failed" "$work/results"

export VX_GAME=$build/apps/velantrix/velantrix
export VX_WRITER=$build/tools/playerscript/velantrix-player-script
export VX_WORK=$work
export VX_MONTHS=$months

# One game: writes results/N (the outcome line); the run's files are removed when it passes.
play_one() {
  local seed=$1 dir=$VX_WORK/runs/$1 result=$VX_WORK/results/$1
  mkdir -p "$dir/cached" "$dir/plain"
  local script=$dir/script.txt
  if ! "$VX_WRITER" --seed "$seed" --months "$VX_MONTHS" >"$script"; then
    echo "FAIL seed $seed: the script writer failed" >"$result"
    return 0
  fi
  local lines
  lines=$(wc -l <"$script")
  local status_c=0 status_p=0
  env -u VELANTRIX_NO_CACHES "$VX_GAME" --headless --script "$script" --shots "$dir/cached" --seed "$seed" \
    --save-dir "$dir/cached" >"$dir/cached.log" 2>&1 || status_c=$?
  VELANTRIX_NO_CACHES=1 "$VX_GAME" --headless --script "$script" --shots "$dir/plain" --seed "$seed" \
    --save-dir "$dir/plain" >"$dir/plain.log" 2>&1 || status_p=$?
  local problem=""
  if [ "$status_c" -ne 0 ] || [ "$status_p" -ne 0 ]; then
    problem="the game exited with status $status_c (caches) and $status_p (no caches)"
  elif [ ! -e "$dir/cached/GAMEC.VLX" ] && [ ! -e "$dir/cached/AUTOSAVE.VLX" ]; then
    problem="no game was saved"
  else
    local a b name
    # The same files on both sides, each the same byte for byte; saved games first.
    for a in "$dir"/cached/*.VLX "$dir"/cached/*.png; do
      [ -e "$a" ] || continue
      name=$(basename "$a")
      b=$dir/plain/$name
      if [ ! -e "$b" ]; then
        problem="$name was written with the caches only"
        break
      fi
      if ! cmp -s "$a" "$b"; then
        problem=$("$VX_WRITER" --compare "$a" "$b" || true)
        problem=${problem//$dir\//}
        break
      fi
    done
    if [ -z "$problem" ]; then
      for b in "$dir"/plain/*.VLX "$dir"/plain/*.png; do
        [ -e "$b" ] || continue
        [ -e "$dir/cached/$(basename "$b")" ] || { problem="$(basename "$b") was written without the caches only"; break; }
      done
    fi
  fi
  if [ -n "$problem" ]; then
    cp "$script" "$VX_WORK/failed/seed-$seed.txt"
    echo "FAIL seed $seed (script of $lines lines): $problem" >"$result"
  else
    echo "ok seed $seed" >"$result"
    rm -rf "$dir"
  fi
}
export -f play_one

start=$(date +%s)
seq "$first" $((first + games - 1)) | xargs -P "$jobs" -I{} bash -c 'play_one {}'
elapsed=$(($(date +%s) - start))

passed=0
failed=0
for seed in $(seq "$first" $((first + games - 1))); do
  line=$(cat "$work/results/$seed" 2>/dev/null || echo "FAIL seed $seed: no result")
  case $line in
    ok*) passed=$((passed + 1)) ;;
    *) failed=$((failed + 1)); echo "$line" ;;
  esac
done
echo "player sweep: $games games of $months months from seed $first on $jobs jobs in ${elapsed}s"
echo "player-sweep: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
