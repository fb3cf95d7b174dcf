#!/usr/bin/env bash
# The long checks, not part of CI (about 45 minutes on a 16-thread machine):
#   1. every fuzzer for FUZZ_MINUTES minutes (default 10), FUZZ_PARALLEL at a time (default 4);
#   2. GAMES seeded whole games (default 100) under AddressSanitizer + UndefinedBehaviorSanitizer;
#   3. the processor time the windowed release game takes while it waits for the player on its title
#      screen (needs xvfb-run; the sanitizer build's leak check of the windowed game is a test of
#      the test command, tests/ui/windowed_run.sh);
#   4. saves killed at random moments: the slot always holds a whole, loadable game, and the next
#      load removes the temporary file a killed save left.
# It prints one line of figures per check and a summary, and exits 1 when any check failed.
# The logs are kept in build/long-checks/.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build/long-checks
rm -rf "$out"
mkdir -p "$out"
minutes=${FUZZ_MINUTES:-10}
parallel=${FUZZ_PARALLEL:-4}
games=${GAMES:-100}
failed=0
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

bash scripts/setup.sh
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j6 >"$out/build-fuzz.log" 2>&1 || { echo "fuzz build failed"; exit 1; }
cmake --preset asan >/dev/null && cmake --build --preset asan -j6 >"$out/build-asan.log" 2>&1 || { echo "asan build failed"; exit 1; }
cmake --preset release >/dev/null && cmake --build --preset release -j6 >"$out/build-release.log" 2>&1 || { echo "release build failed"; exit 1; }

# ---- 1. fuzzers
echo "== fuzzers, ${minutes} min each, ${parallel} at a time"
fuzz_one() {
  local target=$1 name
  name=$(basename "$target")
  mkdir -p "build/fuzz/corpus/$name" "$out/crashes-$name"
  "$target" -max_total_time=$((minutes * 60)) -print_final_stats=1 -artifact_prefix="$out/crashes-$name/" \
    "build/fuzz/corpus/$name" >"$out/$name.log" 2>&1
  echo $? >"$out/$name.status"
}
export -f fuzz_one
export out minutes
ls build/fuzz/fuzz/fuzz_* | xargs -P "$parallel" -I{} bash -c 'fuzz_one {}'
for target in build/fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$name.log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$out/$name.log" | tail -1)
  findings=$(find "$out/crashes-$name" -type f | wc -l)
  status=$(cat "$out/$name.status")
  echo "fuzz $name: ${execs:-?} executions (${speed:-?}/s), ${cov:-cov: ?}, ${findings} findings, status ${status}"
  [ "$status" = 0 ] && [ "$findings" = 0 ] || failed=1
done

# ---- 2. whole games under the sanitizers
echo "== ${games} seeded whole games under the sanitizers"
start=$(date +%s.%N)
build/asan/apps/velantrix-sim/velantrix-sim --seeds 1-"$games" --until-end \
  --csv "$out/games.csv" >"$out/games.txt" 2>"$out/games.err"
status=$?
end=$(date +%s.%N)
ended=$(grep -c ' checksum ' "$out/games.txt")
reports=$(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error' "$out/games.err")
seconds=$(echo "$end - $start" | bc)
echo "games: ${ended}/${games} played to their end in ${seconds} s, ${reports} sanitizer reports, status ${status}"
echo "games: end reasons $(sed -n 's/.* reason \([0-9]\).*/\1/p' "$out/games.txt" | sort | uniq -c | tr -s ' ' | tr '\n' ';')"
[ "$status" = 0 ] && [ "$ended" = "$games" ] && [ "$reports" = 0 ] || failed=1
# The same games in the release build: the simulator's speed for balance studies.
start=$(date +%s.%N)
build/release/apps/velantrix-sim/velantrix-sim --seeds 1-"$games" --until-end >"$out/games-release.txt"
end=$(date +%s.%N)
seconds=$(echo "$end - $start" | bc)
echo "games (release, $(nproc) threads): ${games} whole games in ${seconds} s = $(echo "scale=1; $games / $seconds" | bc) games/s"
cmp -s <(cut -d' ' -f1- "$out/games.txt") "$out/games-release.txt" || { echo "games: release and asan results differ"; failed=1; }

# ---- 3. the windowed game waiting for the player
echo "== idle processor time of the windowed game"
if command -v xvfb-run >/dev/null; then
  for build in release; do
    rm -f "$out/idle.pid"
    xvfb-run -a sh -c "echo \$\$ > '$out/idle.pid'; exec build/$build/apps/velantrix/velantrix --save-dir '$out/idle-saves'" \
      >"$out/idle-$build.log" 2>&1 &
    runner=$!
    sleep 5
    pid=$(cat "$out/idle.pid" 2>/dev/null)
    if [ -n "$pid" ] && [ -r "/proc/$pid/stat" ]; then
      a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
      sleep 30
      b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
      hz=$(getconf CLK_TCK)
      echo "idle ($build, title screen): $(echo "scale=2; ($b - $a) * 100 / $hz / 30" | bc) % of one processor over 30 s"
      kill -TERM "$pid"   # as a window closed by the desktop: the game ends cleanly
      wait "$runner"
      status=$?
      echo "idle ($build): exit status ${status} after SIGTERM"
      [ "$status" = 0 ] || failed=1
    else
      echo "idle ($build): the game did not start"; cat "$out/idle-$build.log"; failed=1
    fi
  done
else
  echo "idle: skipped (xvfb-run is not installed: apt-get install xvfb)"
fi

# ---- 4. killed saves
echo "== saves killed at random moments"
dir=$out/killed
mkdir -p "$dir"
sim=build/release/apps/velantrix-sim/velantrix-sim
$sim --seed 1 --months 1 --quiet --save "$dir/GAMEA.VLX" >/dev/null
kills=0 whole=0 stranded=0
for i in $(seq 1 200); do
  $sim --seed "$i" --months 0 --quiet --save "$dir/GAMEA.VLX" >/dev/null 2>&1 &
  pid=$!
  sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null && kills=$((kills + 1))
  wait "$pid" 2>/dev/null
  # a save killed after it made its temporary file leaves it; the next load removes it
  [ -n "$(find "$dir" -name '.GAMEA.VLX.*.tmp')" ] && stranded=$((stranded + 1))
  size=$(stat -c %s "$dir/GAMEA.VLX" 2>/dev/null || echo 0)
  if [ "$size" = 55043 ] && $sim --load "$dir/GAMEA.VLX" --months 0 >/dev/null 2>&1; then whole=$((whole + 1)); fi
done
left=$(find "$dir" -name '.GAMEA.VLX.*.tmp' | wc -l)
echo "killed saves: 200 saves, ${kills} killed while running, the slot whole and loadable after ${whole}/200, ${stranded} killed saves left a temporary file, ${left} left after the next load"
[ "$whole" = 200 ] && [ "$left" = 0 ] || failed=1

echo "== long checks: $([ $failed = 0 ] && echo passed || echo FAILED) (logs in $out)"
exit $failed
