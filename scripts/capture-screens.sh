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
  echo "key r"; echo "shot routes_menu"; echo "escape"
  # each screen from its menu; Escape closes the screen, a second Escape its menu
  shot() { echo "key $1"; echo "key $2"; echo "wait 5"; echo "shot $3"; echo "escape"; echo "wait 5"; echo "escape"; }
  shot r n site_chooser; shot r a route_desk; shot r v view_routes; shot r t ticket_price; shot r s site_trade
  echo "key p"; echo "shot planes_menu"; echo "escape"
  shot p l fleet_list; shot f p plane_income; shot f c cargo_income; shot f s service_income
  shot f b bottom_line; shot f m graph_month; shot f y graph_year; shot f v graph_worth; shot f f graph_fleet
  echo "wait 5"; echo "shot map_after"
  echo "quit"
} > "$work/screens.txt"
play "$work/screens.txt"
