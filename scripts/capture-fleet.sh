#!/usr/bin/env bash
# Captures the fleet desk and the reports by playing the headless game the way
# the README's "A second aircraft on a route of its own" describes: rights at a
# second site, a DC-3 bought, refitted, given a route with its fares, listed,
# reported and sold; then the maintenance level, the cargo jobs and the cargo
# demand map. Writes PNG files into OUTDIR:
#   fleet_01_purchase ... fleet_16_sold    the path, screen by screen (with 09b, the route desk
#                                          showing the new route, and 12b, View Routes)
#   fleet_20_maintenance, _21_cargo_jobs_a, _b, _22_cargo_jobs_more, _23_cargo_demand
#   bash scripts/capture-fleet.sh [OUTDIR]   (default build/dev/captures)
# Uses the dev build: cmake --preset dev && cmake --build --preset dev
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/dev/captures}
game=$root/build/dev/apps/velantrix/velantrix
assets=$root/build/dev/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

cat > "$work/fleet.txt" <<'EOF'
# start, past the introduction; the game menu: Game Speed, Turbo
key 3
enter
enter
enter
key g
key t
key space
# Routes, Negotiate New Site: the next site, Acquire, Yes; the month runs out
key r
key n
key n
key a
key y
key space
wait 560
shot fleet_00_rights_granted
wait 140
key space
# Planes, Buy: the DC-3, then the DC-4, back, buy
key p
key b
shot fleet_01_purchase
key n
shot fleet_02_purchase_next
key p
key b
shot fleet_03_refit
key s
shot fleet_04_refit_changed
key o
shot fleet_05_route_dialog
key m
shot fleet_06_route_plan
key 1
shot fleet_07_site_chooser
key o
key 2
key n
shot fleet_08_site_chooser_second
key o
shot fleet_09_route_plan_two_stops
key o
shot fleet_09b_route_desk_with_route
key a
shot fleet_10_fares_new
key 1
key 2
key 0
enter
key 8
key 0
enter
key 4
key 0
enter
key 1
key 2
key 0
enter
key 8
key 0
enter
key 4
key 0
shot fleet_11_fares_set
key o
key l
shot fleet_12_list
click 100 45
key space
# Routes, View Routes: the new route on the map; a key closes it, Space the menu
key r
key v
shot fleet_12b_view_routes
key space
key space
key f
key p
shot fleet_13_plane_income
key o
key s
shot fleet_14_service_income
key o
key c
shot fleet_15_cargo_income
key o
key space
key p
key s
shot fleet_16_sell
key y
shot fleet_17_sold
key m
shot fleet_20_maintenance
key x
key space
key c
key j
wait 8
shot fleet_21_cargo_jobs_a
wait 30
shot fleet_21_cargo_jobs_b
key m
shot fleet_22_cargo_jobs_more
key o
key d
shot fleet_23_cargo_demand
quit
EOF
"$game" --headless --script "$work/fleet.txt" --shots "$out" --seed 7 --assets "$assets"
echo "fleet captures in $out"
