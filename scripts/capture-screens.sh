#!/usr/bin/env bash
# Captures the menus, questions, desks and reports a newcomer meets first, by playing the headless
# game from scripts. Writes PNG files into OUTDIR:
#   game_menu, exit_question, load_question     the game menu and two of its questions
#   routes_menu, site_chooser, route_desk, view_routes, ticket_price, site_trade
#   planes_menu, fleet_list, plane_income, cargo_income, service_income, bottom_line
#   graph_month, graph_year, graph_worth, graph_fleet
#   bash scripts/capture-screens.sh [OUTDIR]   (default build/dev/captures/screens)
# Uses the dev build: cmake --preset dev && cmake --build --preset dev
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/dev/captures/screens}
game=$root/build/dev/apps/velantrix/velantrix
assets=$root/build/dev/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

play() {  # play SCRIPT-FILE: the game in the work folder, where it finds no saved game
  (cd "$work" && "$game" --headless --script "$1" --shots "$out" --seed 1 --assets "$assets" --no-autosave)
}
start() { echo "key 3"; echo "enter"; echo "enter"; echo "enter"; }  # title, introduction

{
  start; echo "shot game_menu"
  echo "key e"; echo "shot exit_question"; echo "key n"
  echo "key v"; echo "key 1"; echo "shot load_question"; echo "key n"
  echo "key v"; echo "key space"  # the game menu closed: the map of October 1946
  echo "key r"; echo "shot routes_menu"
  echo "key n"; echo "wait 5"; echo "shot site_chooser"; echo "escape"; echo "wait 5"
  echo "key r"; echo "key a"; echo "wait 5"; echo "shot route_desk"; echo "escape"; echo "wait 5"
  echo "key r"; echo "key v"; echo "wait 5"; echo "shot view_routes"; echo "escape"; echo "wait 5"
  echo "key r"; echo "key t"; echo "wait 5"; echo "shot ticket_price"; echo "escape"; echo "wait 5"
  echo "key r"; echo "key s"; echo "wait 5"; echo "shot site_trade"; echo "escape"; echo "wait 5"
  echo "key p"; echo "shot planes_menu"; echo "key l"; echo "wait 5"; echo "shot fleet_list"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key p"; echo "wait 5"; echo "shot plane_income"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key c"; echo "wait 5"; echo "shot cargo_income"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key s"; echo "wait 5"; echo "shot service_income"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key b"; echo "wait 5"; echo "shot bottom_line"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key m"; echo "wait 5"; echo "shot graph_month"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key y"; echo "wait 5"; echo "shot graph_year"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key v"; echo "wait 5"; echo "shot graph_worth"; echo "escape"
  echo "wait 5"; echo "key f"; echo "key f"; echo "wait 5"; echo "shot graph_fleet"; echo "escape"
  echo "wait 5"; echo "shot map_after"
  echo "quit"
} > "$work/screens.txt"
play "$work/screens.txt"
