#!/usr/bin/env bash
# Plays every game of tests/apps/cache_sweep.txt twice, with the rules' caches
# and from the records alone, side by side (velantrix-sim --check-caches), and
# holds each game's final line against the file: a game that differs between
# the two ways is named with its first differing field, and a changed result
# shows as a changed checksum even when both ways changed alike.
#
#   bash scripts/cache-sweep.sh SIM [--jobs N] [--update]
#
# --update writes the lines the simulator prints now into the file, once every
# game agrees both ways (for a change of the rules that is meant).
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:?usage: cache-sweep.sh SIM [--jobs N] [--update]}
shift
jobs=$(nproc)
update=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --update) update=1; shift ;;
    *) echo "cache-sweep.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
golden=tests/apps/cache_sweep.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0 failed=0 group=0
: > "$work/new"
while IFS= read -r line; do
  case "$line" in
    "#"*|"") echo "$line" >> "$work/new"; continue ;;
    "seed "*) echo "$line" >> "$work/expected.$group"; continue ;;
    "group "*) ;;
    *) echo "cache-sweep.sh: $golden: cannot read '$line'" >&2; exit 2 ;;
  esac
  group=$((group + 1))
  echo "$line" > "$work/args.$group"
  : > "$work/expected.$group"
done < "$golden"

start=$SECONDS
# The groups run at once, so that the slow games of one overlap the others.
pids=()
for g in $(seq 1 "$group"); do
  read -r -a args < <(sed 's/^group //' "$work/args.$g")
  ( status=0
    "$sim" "${args[@]}" --check-caches --jobs "$jobs" > "$work/got.$g" || status=$?
    echo "$status" > "$work/status.$g" ) &
  pids+=($!)
done
wait "${pids[@]}"
for g in $(seq 1 "$group"); do
  status=$(cat "$work/status.$g")
  if [ "$status" -gt 1 ]; then
    echo "cache-sweep.sh: velantrix-sim $(cat "$work/args.$g") failed with status $status" >&2
    exit 2
  fi
  cat "$work/args.$g" "$work/got.$g" >> "$work/new"
  games=$(wc -l < "$work/got.$g")
  bad=$(grep -c -v -x -F -f "$work/expected.$g" "$work/got.$g" || true)
  if [ "$(wc -l < "$work/expected.$g")" -ne "$games" ]; then bad=$games; fi
  passed=$((passed + games - bad))
  failed=$((failed + bad))
  if [ "$bad" -ne 0 ]; then
    echo "differs from $golden: $(cat "$work/args.$g")"
    diff "$work/expected.$g" "$work/got.$g" | grep '^[<>]' | head -n 20 || true
  fi
done
echo "cache sweep: $((passed + failed)) games in $((SECONDS - start)) s on $jobs jobs"
if [ "$update" -eq 1 ]; then
  if grep -q DIFFERS "$work/new"; then
    echo "cache-sweep.sh: not updated: some game differs with and without the caches" >&2
    exit 1
  fi
  cp "$work/new" "$golden"
  echo "cache-sweep.sh: $golden written"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] || [ "$update" -eq 1 ]
