#!/usr/bin/env bash
# Captures what the game tells a newcomer beside its rules, by playing the headless game:
# the help page (F1 or ?) over the map, the menus, the route desk, the ticket prices and the
# slogan; the fare guide of the ticket dialog as fares are typed; the save and load questions
# with what the slots hold and the lasting "Save Successful"; the paused map; the notice log
# after a year of play. Writes PNG files into OUTDIR:
#   help_01_map ... help_12_slogan      the help pages
#   help_20_guide_empty ... _22_guide_second_leg   the fare guide
#   help_30_save_empty ... _33_load_question        the save slots
#   help_40_paused, help_50_notices, help_51_notices_more
#   bash scripts/capture-help.sh [OUTDIR]   (default build/dev/captures/help)
# Uses the dev build (cmake --preset dev && cmake --build --preset dev); VELANTRIX=PATH and
# VELANTRIX_ASSETS=DIR name another build's game and files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/dev/captures/help}
game=${VELANTRIX:-$root/build/dev/apps/velantrix/velantrix}
assets=${VELANTRIX_ASSETS:-$root/build/dev/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/help.txt" <<'EOF'
# start, past the introduction: the game menu and its help
key 3
enter
enter
enter
key ?
shot help_02_game_menu
key space
key space
f1
shot help_01_map
key space
# Routes: the help with the price of a negotiation, then rights at a second site
key r
f1
shot help_03_routes_menu
key space
key n
key n
f1
shot help_04_negotiator
key space
key a
key y
key space
wait 12000
# Planes and Finances: the refit and research prices
key p
f1
shot help_05_planes_menu
key space
key space
key f
f1
shot help_06_finances_menu
key space
key space
# The route desk and the route plan
key r
key a
f1
shot help_07_route_desk
key space
key m
f1
shot help_08_route_plan
key space
key 1
key o
key 2
key n
key o
key o
key a
# The ticket prices: the guide as the fares are typed, and the help over them
key t
shot help_20_guide_empty
key 1
key 5
key 0
enter
key 1
key 2
key 0
enter
key 9
key 0
shot help_21_guide_typed
f1
shot help_09_tickets
key space
down
shot help_22_guide_second_leg
key o
key space
# The slogan: ? is typed there, F1 shows its help
key f
key a
key s
f1
shot help_12_slogan
key space
enter
key space
# The save question on an empty slot, the save, the slot again, the load question
key v
key 4
shot help_30_save_empty
key y
wait 100
shot help_31_save_successful
key space
key 4
shot help_32_save_filled
key n
key 1
shot help_33_load_question
key n
key space
# Paused on the map
pause
wait 200
shot help_40_paused
pause
# A year at Turbo, then the notice log
key v
key g
key t
key space
wait 60000
# the year end's newspaper, awards, statements and routes, and the notices of January
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key space
wait 20
key v
key n
shot help_50_notices
key m
shot help_51_notices_more
quit
EOF
"$game" --headless --script "$work/help.txt" --shots "$out" --seed 7 --assets "$assets" --save-dir "$work"
echo "help captures in $out"
