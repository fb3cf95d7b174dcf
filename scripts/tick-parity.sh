#!/usr/bin/env bash
# What one tick of the clock costs in the game and in the simulator, in instructions counted by
# callgrind on the same saved game: seed 1, all four airlines played by the computer, from January
# 1949 six months on (no year end, whose statements wait for a key). Not part of the tests; it
# takes about ten minutes and needs valgrind.
#
# It prints, per tick of the clock:
#   rules    the tick less everything it hands to the screen frontend (drawing, the retrace wait,
#            the notices): in the simulator (which skips the ticks on which nothing happens), in
#            a replay that plays every tick without a screen as the game must, and in the game;
#   display  the game's frontend work with the sound left out, and the sound on its own (the FM
#            chip rendered for every frame waited: the window does this on its audio thread);
# the ticks each program played, a few rules functions side by side, and whether the game ended
# in exactly the state the rules reach in as many ticks without a screen (the game's saved file
# against a replay, the two fields the route drawing keeps in the world left out).
# Usage: bash scripts/tick-parity.sh [WORK_DIR]   (default build/tick-parity)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
prof=$root/build/prof
work=${1:-$root/build/tick-parity}
# The frames of waiting that bring the game to the first tick of July 1949 (the notices of these
# months take their frames too); the printed tick counts show whether it still does.
wait_frames=${WAIT_FRAMES:-63237}

command -v valgrind >/dev/null || { echo "tick-parity: valgrind is needed"; exit 1; }
if [ ! -f "$prof/build.ninja" ]; then
  cmake -S . -B "$prof" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g >/dev/null
fi
cmake --build "$prof" -j6 >/dev/null
rm -rf "$work"
mkdir -p "$work/game-sound" "$work/game-quiet"
cd "$work"

sim=$prof/apps/velantrix-sim/velantrix-sim
game=$prof/apps/velantrix/velantrix
"$sim" --seed 1 --months 27 --save start.vlx --quiet >/dev/null

# Replays the rules from start.vlx as the simulator does, tick by tick, until the date and tick
# of the given saved game, and compares the two worlds.
cat >replay.cpp <<'EOF'
#include <cstdio>
#include <memory>
#include "core/clock.h"
#include "core/flight.h"
#include "core/new_game.h"
#include "save/save_image.h"
#include "save/savegame.h"
#include "world/rules_cache.h"
int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    auto target = std::make_unique<vx::World>();
    auto w = std::make_unique<vx::World>();
    auto cache = std::make_unique<vx::RulesCache>();
    vx::attach_cache(*w, *cache);
    // As the simulator and the game started with --seed 1 and --load begin.
    w->rng.seed(1);
    vx::init_world(*w);
    w->max_game_tick = 10000;
    if (!vx::loadgame(*w, argv[1]).ok() || !vx::loadgame(*target, argv[2]).ok()) return 2;
    long ticks = 0;
    while (!w->game_finished && ticks < 10000000 &&
           (w->year != target->year || w->month != target->month || w->game_tick != target->game_tick)) {
        w->redo_screen = 0;
        vx::run_game(*w);
        ++ticks;
    }
    vx::catch_up_flights(*w);
    auto a = std::make_unique<vx::SaveImage>();
    auto b = std::make_unique<vx::SaveImage>();
    vx::write_save_image(*w, *a);
    vx::write_save_image(*target, *b);
    int differ = 0;
    for (std::size_t i = 0; i < a->size(); ++i) {
        // Where the route drawing starts its lines: the screen's, not the rules'.
        if (i >= vx::save_layout::xstart && i < vx::save_layout::old_dest_code) continue;
        if (i >= vx::save_layout::redo_screen && i < vx::save_layout::game_tick) continue;
        differ += (*a)[i] != (*b)[i];
    }
    std::printf("replay: %ld ticks to %d/%d tick %u; %d bytes of the world differ\n", ticks, w->month, w->year,
                w->game_tick, differ);
    return differ == 0 ? 0 : 1;
}
EOF
libs=$prof/src
g++ -std=c++20 -O1 -I"$root/src" replay.cpp "$libs/save/libvelantrix_save.a" "$libs/core/libvelantrix_core.a" \
  "$libs/finance/libvelantrix_finance.a" "$libs/world/libvelantrix_world.a" -o replay

# The game: close the game menu, let the clock run, then save into slot A.
printf 'key space\nwait %d\nkey v\nkey 4\nkey y\nwait 200\nquit\n' "$wait_frames" >wait.txt
run_game() {  # $1: directory, the rest: callgrind options
  local dir=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" "$@" "$game" --headless --script wait.txt \
    --shots "$dir" --seed 1 --assets "$prof/assets" --load start.vlx --save-dir "$dir" --no-autosave \
    >"$dir/log" 2>&1
}
valgrind --tool=callgrind --callgrind-out-file=sim.out "$sim" --load start.vlx --months 6 --quiet >sim.log 2>&1 &
run_game game-sound &
# Collection starts on and stops inside the sound's callback (the options in this order).
run_game game-quiet '--toggle-collect=vx::music_audio_callback*' --collect-atstart=yes &
wait

# Inclusive instructions of the functions whose names match, summed over the files their code
# comes from (code inlined from a header is listed under the header's name).
incl() {
  callgrind_annotate --inclusive=yes --auto=no --threshold=100 "$1" 2>/dev/null |
    awk -v pat="$2" '$0 ~ "^ *[0-9,]+ +\\([ 0-9.]+%\\) +[^ ]+:" pat { gsub(",", "", $1); s += $1 } END { printf "%.0f\n", s }'
}
# How often the function was called from anywhere.
calls() {
  callgrind_annotate --inclusive=yes --auto=no --tree=calling --threshold=100 "$1" 2>/dev/null |
    awk -v pat="$2" '$0 ~ ">   [^ ]+:" pat { if (match($0, /\(([0-9,]+)x\)/)) { c = substr($0, RSTART + 1, RLENGTH - 3); gsub(",", "", c); n += c } } END { printf "%.0f\n", n }'
}
frontend='vx::ScreenFrontend::[a-z_]+\('
# The simulator plays six months of 10,000 ticks (Normal speed) and runs only the busy ones.
sim_ticks=60000
sim_busy=$(calls sim.out 'vx::fly_to\(')
sim_tick=$(incl sim.out 'vx::run_headless_month\(')
game_ticks=$(calls game-quiet/callgrind.out 'vx::run_game\(')
quiet_tick=$(incl game-quiet/callgrind.out 'vx::run_game\(')
quiet_front=$(incl game-quiet/callgrind.out "$frontend")
sound_tick=$(incl game-sound/callgrind.out 'vx::run_game\(')
sound_front=$(incl game-sound/callgrind.out "$frontend")
per() { awk -v a="$1" -v n="$2" 'BEGIN { printf "%12.1f", n ? a / n : 0 }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", a - b }'; }

valgrind --tool=callgrind --callgrind-out-file=replay.out ./replay start.vlx game-quiet/GAMEA.VLX >replay.log 2>&1 || true
replay_tick=$(incl replay.out 'vx::run_game\(')

echo "ticks of the clock: simulator $sim_ticks ($sim_busy of them run), game $game_ticks"
echo "instructions per tick           simulator       replay         game"
echo "rules                        $(per "$sim_tick" "$sim_ticks") $(per "$replay_tick" "$game_ticks") $(per "$(minus "$quiet_tick" "$quiet_front")" "$game_ticks")"
echo "rules (game run with sound)                            $(per "$(minus "$sound_tick" "$sound_front")" "$game_ticks")"
echo "display, sound left out                                $(per "$quiet_front" "$game_ticks")"
echo "sound                                                  $(per "$(minus "$sound_front" "$quiet_front")" "$game_ticks")"
echo "rules functions (inclusive, whole run)    simulator        game"
for f in fly_planned_legs arrive set_journey_value run_computer_timetable computer_checkroute generate_cargo \
  catch_up_flights; do
  printf '  %-28s %14s %14s\n' "$f" "$(incl sim.out "vx::${f}\\(")" "$(incl game-quiet/callgrind.out "vx::${f}\\(")"
done
./replay start.vlx game-quiet/GAMEA.VLX
